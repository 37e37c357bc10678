// One accept thread and one reader thread per connection; the test's thread sends.
#include "peers/LoopbackServer.h"

#include "peers/LoopbackSocket.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace peers {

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
    m_listenFd = listenOnLoopback(family == Family::IPv6, 0, 16, &m_port);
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
    return sendAll(fd, data, size);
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
    return m_changed.wait_for(guard, timeout,
        [&] { return !m_connections.empty() && m_connections.back()->bytes.size() >= count; });
}

bool LoopbackServer::waitForClientEnd(std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> guard(m_mutex);
    return m_changed.wait_for(
        guard, timeout, [&] { return !m_connections.empty() && m_connections.back()->ended; });
}

int LoopbackServer::unusedPort(Family family)
{
    return unusedLoopbackPort(family == Family::IPv6);
}

} // namespace peers
