#include "base/HeaderFunctions.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

std::string makeHeadImageName(long long photoId)
{
    char name[32];
    std::snprintf(name, sizeof name, "%lld.jpg", photoId);
    return name;
}

void copyBounded(void* dst, int dstLen, const void* src, int srcLen)
{
    if (!dst || dstLen <= 0)
        return;
    std::memset(dst, 0, static_cast<size_t>(dstLen));
    const int count = std::min(srcLen, dstLen);
    if (src && count > 0)
        std::memcpy(dst, src, static_cast<size_t>(count));
}

int countDigits(long long value)
{
    if (value == 0)
        return 1;
    int digits = 0;
    // Division truncates toward zero, so the smallest value needs no negation.
    while (value != 0) {
        value /= 10;
        ++digits;
    }
    return digits;
}

long long parseInt64(const std::string& text)
{
    constexpr int kMaxDigits = 19;
    uint64_t value = 0;
    int counted = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            continue;
        if (c == '0' && value == 0)
            continue;
        value = value * 10 + static_cast<uint64_t>(c - '0');
        if (++counted == kMaxDigits)
            break;
    }
    return static_cast<long long>(value);
}

bool isPushMsgId(int msgId)
{
    static constexpr int kPushIds[] = {
        0x10020e,
        0x100307,
        0x100310,
        0x100313,
        0x100509,
        0x10050e,
        0x102003,
        0x102004,
        // Answers whose first field is no result code: the cash-out records, the baccarat
        // statistics (a figure) and the baccarat settlement (a request type).
        0x102207,
        0x10220b,
        0x102213,
        0x102215,
        0x103307,
        0x10330a,
        0x10330d,
        0x103316,
        0x103327,
        0x103328,
        0x103509,
        0x10350a,
        0x10350d,
        0x10350e,
        0x10350f,
        0x103514,
        0x103517,
        0x103703,
    };
    return std::find(std::begin(kPushIds), std::end(kPushIds), msgId) != std::end(kPushIds);
}

std::string MakeCustomEventName(const std::string& name)
{
    return name;
}

std::string MakeCustomEventName(unsigned long msgId)
{
    char name[32];
    std::snprintf(name, sizeof name, "%lu", msgId);
    return name;
}
