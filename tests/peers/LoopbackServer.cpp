// One accept thread and one reader thread per connection; the test's thread sends.
#include "peers/LoopbackServer.h"

#include <arpa/inet.h>
#include <cstring>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace peers {
namespace {

int listenOn(LoopbackServer::Family family, int* port, int backlog)
{
    const bool v6 = family == LoopbackServer::Family::IPv6;
    const int fd = ::socket(v6 ? AF_INET6 : AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return -1;
    const int on = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    sockaddr_storage addr;
    std::memset(&addr, 0, sizeof(addr));
    socklen_t length = 0;
    if (v6) {
        sockaddr_in6& a = reinterpret_cast<sockaddr_in6&>(addr);
        a.sin6_family = AF_INET6;
        a.sin6_addr = in6addr_loopback;
        length = sizeof(a);
    } else {
        sockaddr_in& a = reinterpret_cast<sockaddr_in&>(addr);
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        length = sizeof(a);
    }
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), length) != 0 ||
        (backlog > 0 && ::listen(fd, backlog) != 0) ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &length) != 0) {
        ::close(fd);
        return -1;
    }
    *port = ntohs(v6 ? reinterpret_cast<sockaddr_in6&>(addr).sin6_port
                     : reinterpret_cast<sockaddr_in&>(addr).sin_port);
    return fd;
}

} // namespace

LoopbackServer::~LoopbackServer()
{
    stop();
}

const char* LoopbackServer::host() const
{
    return m_family == Family::IPv6 ? "::1" : "127.0.0.1";
}

bool LoopbackServer::start(Family family)
{
    m_family = family;
    m_listenFd = listenOn(family, &m_port, 16);
    if (m_listenFd < 0)
        return false;
    m_acceptor = std::thread([this] { acceptLoop(); });
    return true;
}

void LoopbackServer::stop()
{
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        if (m_stopping || m_listenFd < 0)
            return;
        m_stopping = true;
        ::shutdown(m_listenFd, SHUT_RDWR);
        for (auto& connection : m_connections)
            ::shutdown(connection->fd, SHUT_RDWR);
    }
    if (m_acceptor.joinable())
        m_acceptor.join();
    for (auto& connection : m_connections) {
        if (connection->reader.joinable())
            connection->reader.join();
        ::close(connection->fd);
    }
    ::close(m_listenFd);
}

void LoopbackServer::acceptLoop()
{
    for (;;) {
        const int fd = ::accept(m_listenFd, nullptr, nullptr);
        std::lock_guard<std::mutex> guard(m_mutex);
        if (fd < 0 || m_stopping) {
            if (fd >= 0)
                ::close(fd);
            if (m_stopping)
                return;
            continue;
        }
        const int on = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
        m_connections.push_back(std::make_unique<Connection>());
        Connection* connection = m_connections.back().get();
        connection->fd = fd;
        connection->reader = std::thread([this, connection] { readLoop(connection); });
        m_changed.notify_all();
    }
}

void LoopbackServer::readLoop(Connection* connection)
{
    uint8_t chunk[4096];
    for (;;) {
        const ssize_t n = ::recv(connection->fd, chunk, sizeof(chunk), 0);
        std::lock_guard<std::mutex> guard(m_mutex);
        if (n <= 0) {
            connection->ended = true;
            m_changed.notify_all();
            return;
        }
        connection->bytes.insert(connection->bytes.end(), chunk, chunk + n);
        m_changed.notify_all();
    }
}

size_t LoopbackServer::connectionCount() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_connections.size();
}

bool LoopbackServer::waitForConnections(size_t count, std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> guard(m_mutex);
    return m_changed.wait_for(guard, timeout, [&] { return m_connections.size() >= count; });
}

bool LoopbackServer::send(const void* data, size_t size)
{
    int fd = -1;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        if (m_connections.empty())
            return false;
        fd = m_connections.back()->fd;
    }
    const char* at = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::send(fd, at, size, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        at += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

void LoopbackServer::disconnectAll()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    for (auto& connection : m_connections)
        ::shutdown(connection->fd, SHUT_RDWR);
}

void LoopbackServer::closeClient()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    if (!m_connections.empty())
        ::shutdown(m_connections.back()->fd, SHUT_WR);
}

LoopbackServer::Bytes LoopbackServer::received() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_connections.empty() ? Bytes() : m_connections.back()->bytes;
}

bool LoopbackServer::waitForReceived(size_t count, std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> guard(m_mutex);
    return m_changed.wait_for(guard, timeout, [&] {
        return !m_connections.empty() && m_connections.back()->bytes.size() >= count;
    });
}

bool LoopbackServer::waitForClientEnd(std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> guard(m_mutex);
    return m_changed.wait_for(guard, timeout, [&] {
        return !m_connections.empty() && m_connections.back()->ended;
    });
}

int LoopbackServer::unusedPort(Family family)
{
    int port = 0;
    const int fd = listenOn(family, &port, 0);
    if (fd < 0)
        return -1;
    ::close(fd);
    return port;
}

} // namespace peers
