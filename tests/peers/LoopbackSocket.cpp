/*
 * Makes loopback TCP sockets and writes whole buffers to them. Both the listening socket and the
 * port that refuses connections come from one bind routine, which differs only in address reuse
 * and in whether it listens. The caller owns a descriptor returned by listenOnLoopback(), while
 * RefusingPort closes its own.
 */
#include "peers/LoopbackSocket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace peers {

namespace {

int bindLoopback(bool ipv6, int port, bool reuse, int backlog, int* boundPort)
{
    const int fd = ::socket(ipv6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    if (reuse) {
        const int on = 1;
        // Lets a server bind its earlier port again while old connections on it are still in
        // TIME_WAIT.
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    }
    sockaddr_storage addr;
    std::memset(&addr, 0, sizeof(addr));
    socklen_t length = 0;
    if (ipv6) {
        sockaddr_in6& a = reinterpret_cast<sockaddr_in6&>(addr);
        a.sin6_family = AF_INET6;
        a.sin6_addr = in6addr_loopback;
        a.sin6_port = htons(static_cast<uint16_t>(port));
        length = sizeof(a);
    } else {
        sockaddr_in& a = reinterpret_cast<sockaddr_in&>(addr);
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(static_cast<uint16_t>(port));
        length = sizeof(a);
    }
    // The steps run in order and stop at the first failure; a backlog of 0 skips listen.
    // getsockname overwrites addr with the real port, which matters when port 0 was asked for.
    // *boundPort is written only after all of them succeed.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), length) != 0
        || (backlog > 0 && ::listen(fd, backlog) != 0)
        || ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &length) != 0) {
        ::close(fd);
        return -1;
    }
    *boundPort = ntohs(ipv6 ? reinterpret_cast<sockaddr_in6&>(addr).sin6_port
                            : reinterpret_cast<sockaddr_in&>(addr).sin_port);
    return fd;
}

} // namespace

int listenOnLoopback(bool ipv6, int port, int backlog, int* boundPort)
{
    return bindLoopback(ipv6, port, true, backlog, boundPort);
}

RefusingPort::RefusingPort(bool ipv6)
{
    int port = -1;
    m_fd = bindLoopback(ipv6, 0, false, 0, &port);
    if (m_fd >= 0)
        m_port = port;
}

RefusingPort::~RefusingPort()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

// The kernel may take only part: of 10 bytes with 6 taken, the next round sends the last 4.
// MSG_NOSIGNAL turns a broken connection into an error return instead of a SIGPIPE that would end
// the test process. A size of 0 returns true without touching the socket.
bool sendAll(int fd, const void* data, size_t size)
{
    const char* at = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::send(fd, at, size, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        at += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

} // namespace peers
