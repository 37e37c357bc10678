// The address family every new socket uses, and the address helpers that choose and
// convert between IPv4 and IPv6.
#pragma once

#include <atomic>

// 2 (IPv4) at start; 10 (IPv6) once SetIPType finds the servers reached over IPv6.
// Read by the socket threads while a worker may set it, hence atomic.
extern std::atomic<int> QIP_TYPE;

namespace QSystem {
namespace Net {

struct _tagAddress {
    char text[52]; // host text, NUL-terminated, at most 51 characters
    unsigned char addr[16];
    int port;
};

} // namespace Net

namespace tos {

// Blocks while resolving: run it off the main thread.
bool SetIPType(const char* host);
// Resolves the name held in buffer and writes back the numeric text of the first
// result of that family; the buffer keeps the name when no result has it. Null
// when the name does not resolve.
char* qtGetHostIP(int family, char* buffer, int size);
bool qtIP2N(int family, const char* text, void* out);
bool qtN2IP(int family, const void* addr, char* text, int size);
bool qtParseAddress(char* text, Net::_tagAddress* address);

} // namespace tos
} // namespace QSystem
