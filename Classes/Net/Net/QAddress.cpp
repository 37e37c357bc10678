// Name resolution and address texts in the family of QIP_TYPE.
#include "Net/Net/QAddress.h"

#include <arpa/inet.h>
#include <cctype>
#include <cstring>
#include <netdb.h>
#include <sys/socket.h>

std::atomic<int> QIP_TYPE { AF_INET };

namespace QSystem {
namespace tos {
namespace {

bool isDottedQuad(const char* host)
{
    int dots = 0;
    for (const char* p = host; *p; ++p) {
        if (*p == '.')
            ++dots;
        else if (!std::isdigit(static_cast<unsigned char>(*p)))
            return false;
    }
    return dots == 3;
}

// Returns a list the caller must release with freeaddrinfo, or null when the lookup fails.
addrinfo* resolve(const char* host)
{
    addrinfo hints;
    std::memset(&hints, 0, sizeof(hints));
    // Both families are asked for, because SetIPType learns the family from the answer and
    // qtGetHostIP filters the list itself.
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    addrinfo* result = nullptr;
    if (getaddrinfo(host, nullptr, &hints, &result) != 0)
        return nullptr;
    return result;
}

} // namespace

// On failure QIP_TYPE keeps its earlier value.
bool SetIPType(const char* host)
{
    if (!host)
        return false;
    // A numeric IPv4 host settles the family without a lookup.
    if (isDottedQuad(host)) {
        QIP_TYPE = AF_INET;
        return true;
    }
    addrinfo* result = resolve(host);
    if (!result)
        return false;
    QIP_TYPE = result->ai_family;
    freeaddrinfo(result);
    return true;
}

char* qtGetHostIP(int family, char* buffer, int size)
{
    if (!buffer || size <= 0)
        return nullptr;
    addrinfo* result = resolve(buffer);
    if (!result)
        return nullptr;
    for (addrinfo* entry = result; entry; entry = entry->ai_next) {
        if (entry->ai_family != family)
            continue;
        const void* addr = family == AF_INET6
            ? static_cast<const void*>(&reinterpret_cast<sockaddr_in6*>(entry->ai_addr)->sin6_addr)
            : static_cast<const void*>(&reinterpret_cast<sockaddr_in*>(entry->ai_addr)->sin_addr);
        char text[INET6_ADDRSTRLEN];
        // The strict comparison leaves room for the NUL. A text that does not fit leaves the name
        // in the buffer, and the function still returns the buffer.
        if (inet_ntop(family, addr, text, sizeof(text)) && std::strlen(text) < static_cast<size_t>(size))
            std::strcpy(buffer, text);
        break;
    }
    freeaddrinfo(result);
    return buffer;
}

bool qtIP2N(int family, const char* text, void* out)
{
    if ((family != AF_INET && family != AF_INET6) || !text || !out)
        return false;
    return inet_pton(family, text, out) == 1;
}

bool qtN2IP(int family, const void* addr, char* text, int size)
{
    if ((family != AF_INET && family != AF_INET6) || !addr || !text || size <= 0)
        return false;
    return inet_ntop(family, addr, text, static_cast<socklen_t>(size)) != nullptr;
}

bool qtParseAddress(char* text, Net::_tagAddress* address)
{
    if (!text || !address)
        return false;
    // IPv6 texts contain colons themselves, so there the port follows "@" instead.
    const char separator = QIP_TYPE == AF_INET6 ? '@' : ':';
    const char* host = text;
    while (*host == ' ')
        ++host;
    if (!*host)
        return false;
    const char* hostEnd = host;
    while (*hostEnd && *hostEnd != ' ' && *hostEnd != separator)
        ++hostEnd;
    // A text that ends with the host has no port and is refused.
    if (!*hostEnd)
        return false;
    const char* digits = hostEnd;
    while (*digits && !std::isdigit(static_cast<unsigned char>(*digits)))
        ++digits;
    if (!*digits)
        return false;
    const size_t hostLength = static_cast<size_t>(hostEnd - host);
    if (hostLength >= sizeof(address->text))
        return false;

    std::memcpy(address->text, host, hostLength);
    address->text[hostLength] = '\0';
    // An IPv4 address fills only 4 of the 16 bytes, so the rest must be zeroed first. A host name
    // is not converted here and still counts as parsed.
    std::memset(address->addr, 0, sizeof(address->addr));
    qtIP2N(QIP_TYPE, address->text, address->addr);
    int port = 0;
    // The bound keeps the int from overflowing on long digit runs: "1234567" stops at 123456.
    for (const char* p = digits; std::isdigit(static_cast<unsigned char>(*p)) && port < 100000; ++p)
        port = port * 10 + (*p - '0');
    address->port = port;
    return true;
}

} // namespace tos
} // namespace QSystem
