// Socket pieces the test servers share: a listening (or only bound) socket on the loopback
// address, and a send that writes everything.
#pragma once

#include <cstddef>
#include <string>

namespace peers {

// A socket bound to 127.0.0.1 (or ::1) at port (0: the system picks one), listening when
// backlog > 0; the port it got goes to *boundPort. -1 when any step fails.
int listenOnLoopback(bool ipv6, int port, int backlog, int* boundPort);
// A loopback port that refuses connections for as long as the object lives: a socket bound
// to it that never listens, and without address reuse, so that no other socket, of this test
// or of another running beside it, can bind the port meanwhile (a port closed again at once
// could be handed to another test's server before the connection meant to be refused).
class RefusingPort {
public:
    explicit RefusingPort(bool ipv6 = false);
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    // -1 when no port could be had.
    int port() const { return m_port; }

private:
    int m_fd = -1;
    int m_port = -1;
};
// Sends every byte (retrying after a signal); false when the peer is gone or on error.
bool sendAll(int fd, const void* data, size_t size);
inline bool sendAll(int fd, const std::string& bytes)
{
    return sendAll(fd, bytes.data(), bytes.size());
}

} // namespace peers
