// Socket pieces the test servers share: a listening (or only bound) socket on the loopback
// address, and a send that writes everything.
#pragma once

#include <cstddef>
#include <string>

namespace peers {

// A socket bound to 127.0.0.1 (or ::1) at port (0: the system picks one), listening when
// backlog > 0; the port it got goes to *boundPort. -1 when any step fails.
int listenOnLoopback(bool ipv6, int port, int backlog, int* boundPort);
// A loopback port on which nothing listens (bound, then closed again); -1 on failure.
int unusedLoopbackPort(bool ipv6);
// Sends every byte (retrying after a signal); false when the peer is gone or on error.
bool sendAll(int fd, const void* data, size_t size);
inline bool sendAll(int fd, const std::string& bytes)
{
    return sendAll(fd, bytes.data(), bytes.size());
}

} // namespace peers
