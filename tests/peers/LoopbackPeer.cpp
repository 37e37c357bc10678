// One accept thread, one reader thread per connection; the test's thread sends.
#include "peers/LoopbackPeer.h"

#include "peers/LoopbackSocket.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace peers {

// A server whose own destructor has already called stopAll() makes this a repeat: by then no
// thread is joinable and the descriptors are -1, so nothing is closed twice.
LoopbackPeer::~LoopbackPeer()
{
    stopAll();
}

size_t LoopbackPeer::connectionCount() const
{
    // Ended connections count too, because entries are never removed from the list.
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_connections.size();
}

bool LoopbackPeer::waitForConnections(size_t count, std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> guard(m_mutex);
    return m_changed.wait_for(guard, timeout, [&] { return m_connections.size() >= count; });
}

bool LoopbackPeer::listenOn(bool ipv6, int port)
{
    const int fd = listenOnLoopback(ipv6, port, 16, &m_port);
    if (fd < 0)
        return false;
    // The thread gets fd by value and compares it with m_listenFd after each accept;
    // stopListening() ends the loop by changing the member.
    m_listenFd = fd;
    m_acceptor = std::thread([this, fd] { acceptLoop(fd); });
    return true;
}

void LoopbackPeer::stopListening()
{
    int fd = -1;
    {
        // Clearing m_listenFd before the shutdown lets the woken accept loop see that it must end.
        // The lock is released before the join because that loop needs it to finish, and the
        // descriptor is closed only after the join, so its number cannot be reused while accept
        // still has it.
        std::lock_guard<std::mutex> guard(m_mutex);
        fd = m_listenFd;
        m_listenFd = -1;
        if (fd >= 0)
            ::shutdown(fd, SHUT_RDWR); // wakes the accept
    }
    if (m_acceptor.joinable())
        m_acceptor.join();
    if (fd >= 0)
        ::close(fd);
}

void LoopbackPeer::stopAll()
{
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        // Set under the same lock as the shutdowns: a connection is either in the list and shut
        // here, or accepted later and closed by acceptLoop().
        m_stopping = true;
        for (auto& connection : m_connections)
            ::shutdown(connection->fd, SHUT_RDWR);
    }
    // Joins the acceptor, after which the list no longer grows and can be walked without the lock.
    // Holding the lock while joining a reader would deadlock, since readLoop() takes it to mark
    // the end.
    stopListening();
    for (auto& connection : m_connections) {
        if (connection->reader.joinable())
            connection->reader.join();
        if (connection->fd >= 0)
            ::close(connection->fd);
        connection->fd = -1;
    }
}

void LoopbackPeer::acceptLoop(int listenFd)
{
    for (;;) {
        const int fd = ::accept(listenFd, nullptr, nullptr);
        std::lock_guard<std::mutex> guard(m_mutex);
        // Checked under the lock after each accept, so a connection that slips in during a stop is
        // closed, not listed. A failed accept while still listening just tries again.
        const bool ending = m_stopping || m_listenFd != listenFd;
        if (fd < 0 || ending) {
            if (fd >= 0)
                ::close(fd);
            if (ending)
                return;
            continue;
        }
        const int on = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
        m_connections.push_back(std::make_unique<Connection>());
        // The list holds pointers, so this address stays valid for the reader when the vector
        // grows.
        Connection* connection = m_connections.back().get();
        connection->fd = fd;
        const size_t index = m_connections.size() - 1;
        // Must come before the reader starts, because onReceived() uses the slot the server makes
        // here. The lock is held and is not recursive, so the hook must not take it.
        onConnected(index);
        connection->reader = std::thread([this, index, connection] { readLoop(index, connection); });
        m_changed.notify_all();
    }
}

void LoopbackPeer::readLoop(size_t index, Connection* connection)
{
    uint8_t chunk[4096];
    for (;;) {
        const ssize_t n = ::recv(connection->fd, chunk, sizeof(chunk), 0);
        // 0 is the end of the stream and a negative result an error; both count as ended. Shutting
        // the receiving side from here also brings the reader to this point.
        if (n <= 0) {
            std::lock_guard<std::mutex> guard(m_mutex);
            connection->ended = true;
            m_changed.notify_all();
            return;
        }
        onReceived(index, chunk, static_cast<size_t>(n));
    }
}

LoopbackPeer::Connection* LoopbackPeer::connectionAt(size_t index) const
{
    // With three connections, kNewest gives the one at index 2, while index 3 gives null.
    if (m_connections.empty())
        return nullptr;
    if (index == kNewest)
        return m_connections.back().get();
    return index < m_connections.size() ? m_connections[index].get() : nullptr;
}

bool LoopbackPeer::sendOn(size_t index, const void* data, size_t size)
{
    int fd = -1;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        const Connection* connection = connectionAt(index);
        if (!connection)
            return false;
        // Only the descriptor is read under the lock. A send that blocks on a full socket would
        // otherwise hold up the readers and the shutdown calls that could wake it.
        fd = connection->fd;
    }
    return sendAll(fd, data, size);
}

void LoopbackPeer::shutdownOn(size_t index, int how)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    if (const Connection* connection = connectionAt(index))
        ::shutdown(connection->fd, how);
}

void LoopbackPeer::shutdownAll(int how)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    for (auto& connection : m_connections)
        ::shutdown(connection->fd, how);
}

bool LoopbackPeer::waitForClientEnd(size_t index, std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> guard(m_mutex);
    // The index is looked up again at every wake, so kNewest follows a connection accepted
    // meanwhile, and an index not yet accepted is waited for instead of failing at once.
    return m_changed.wait_for(guard, timeout, [&] {
        const Connection* connection = connectionAt(index);
        return connection && connection->ended;
    });
}

} // namespace peers
