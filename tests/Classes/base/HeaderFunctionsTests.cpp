#include "base/HeaderFunctions.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

namespace {

TEST(HeaderFunctions, CountDigits)
{
    struct Case {
        long long value;
        int digits;
    };
    const Case cases[] = {
        { 0, 1 },
        { 7, 1 },
        { -120, 3 },
        { 1000000, 7 },
        { LLONG_MAX, 19 },
        { LLONG_MIN, 19 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(countDigits(c.value), c.digits);
    }
}

TEST(HeaderFunctions, ParseInt64SkipsNonDigitsAndLeadingZeros)
{
    struct Case {
        const char* text;
        long long value;
    };
    const Case cases[] = {
        { "000120", 120 }, { "", 0 }, { "00", 0 }, { "1a2", 12 }, { "-42", 42 },
        { "12345678901234567890", 1234567890123456789LL }, // 20 digits: the first 19 count
        { "0012345678901234567890", 1234567890123456789LL }, // leading zeros do not count
        { "9223372036854775807", LLONG_MAX },
        { "9999999999999999999", static_cast<long long>(9999999999999999999ULL) }, // wraps negative
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseInt64(c.text), c.value);
    }
    EXPECT_LT(parseInt64("9999999999999999999"), 0);
}

TEST(HeaderFunctions, MakeHeadImageName)
{
    EXPECT_EQ(makeHeadImageName(0), "0.jpg");
    EXPECT_EQ(makeHeadImageName(10086), "10086.jpg");
    EXPECT_EQ(makeHeadImageName(-7), "-7.jpg");
}

TEST(HeaderFunctions, CopyBoundedZeroFillsAndNeverOverruns)
{
    struct Case {
        const char* what;
        const char* source;
        int srcLen;
        const char expected[6];
    };
    const Case cases[] = {
        { "empty source", "xyz", 0, { 0, 0, 0, 0, 0, 0 } },
        { "shorter source", "ab", 2, { 'a', 'b', 0, 0, 0, 0 } },
        { "equal length", "abcdef", 6, { 'a', 'b', 'c', 'd', 'e', 'f' } },
        { "longer source", "abcdefgh", 8, { 'a', 'b', 'c', 'd', 'e', 'f' } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        char field[8];
        std::memset(field, '#', sizeof field);
        copyBounded(field, 6, c.source, c.srcLen);
        EXPECT_EQ(std::memcmp(field, c.expected, 6), 0);
        EXPECT_EQ(field[6], '#'); // nothing written past the field
    }
}

TEST(HeaderFunctions, PushMsgIds)
{
    const int pushIds[] = {
        0x10020e,
        0x100307,
        0x100310,
        0x100313,
        0x100509,
        0x10050e,
        0x102003,
        0x102004,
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
        // Answers without a result code.
        0x102207,
        0x10220b,
        0x102213,
        0x102215,
    };
    for (int id : pushIds) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(isPushMsgId(id));
    }
    for (int id : { 0x100202, 0x100001, 0x10350b, 0x103702, 0, -1 }) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(isPushMsgId(id));
    }
}

TEST(HeaderFunctions, CustomEventNames)
{
    EXPECT_EQ(MakeCustomEventName(0x100202UL), "1049090");
    EXPECT_EQ(MakeCustomEventName(std::string("CLUB_LIST_CHANGED")), "CLUB_LIST_CHANGED");
}

} // namespace
