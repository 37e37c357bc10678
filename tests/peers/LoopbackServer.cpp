// The plain loopback server: records the bytes of each connection.
#include "peers/LoopbackServer.h"

#include "peers/LoopbackSocket.h"

#include <sys/socket.h>

namespace peers {

// Joins the readers while m_received still exists, as they write to it through onReceived().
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
    return listenOn(family == Family::IPv6, 0);
}

void LoopbackServer::stop()
{
    stopAll();
}

void LoopbackServer::onConnected(size_t index)
{
    // The lock is already held by the accept loop. The new empty entry makes received() turn to
    // this connection before it has sent anything.
    m_received.resize(index + 1);
}

void LoopbackServer::onReceived(size_t index, const uint8_t* data, size_t size)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_received[index].insert(m_received[index].end(), data, data + size);
    m_changed.notify_all();
}

bool LoopbackServer::send(const void* data, size_t size)
{
    return sendOn(kNewest, data, size);
}

void LoopbackServer::disconnectAll()
{
    shutdownAll(SHUT_RDWR);
}

void LoopbackServer::closeClient()
{
    // Only the sending half is shut, so bytes from the client are still received and recorded.
    shutdownOn(kNewest, SHUT_WR);
}

LoopbackServer::Bytes LoopbackServer::received() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_received.empty() ? Bytes() : m_received.back();
}

bool LoopbackServer::waitForReceived(size_t count, std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> guard(m_mutex);
    // Counts the newest connection alone: if 6 of 10 bytes came on one connection and another is
    // accepted, the wait needs 10 on the new one. A count of 0 still waits for a first connection.
    return m_changed.wait_for(
        guard, timeout, [&] { return !m_received.empty() && m_received.back().size() >= count; });
}

bool LoopbackServer::waitForClientEnd(std::chrono::milliseconds timeout)
{
    // Qualified because the one-argument overload here hides the base method of the same name.
    return LoopbackPeer::waitForClientEnd(kNewest, timeout);
}

} // namespace peers
