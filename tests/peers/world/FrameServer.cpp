// One poll loop: the listening socket, a wake pipe and every connection. Frames are copied
// out under the lock and handled after it is released, so a handler may send freely.
#include "world/FrameServer.h"

#include "peers/LoopbackSocket.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace world {

namespace {

// The loop accepts, reads and drains its pipe until the call would block. On a blocking descriptor
// the last of those calls would hang the thread while it holds the lock. The old flags are read
// first so that the others are kept.
void setNonBlocking(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL, 0);
    ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
}

// In all four cases accept fails for want of resources while the connection stays in the queue, so
// they share one way out.
bool outOfDescriptors(int error)
{
    return error == EMFILE || error == ENFILE || error == ENOBUFS || error == ENOMEM;
}

int openSpare()
{
    return ::open("/dev/null", O_RDONLY | O_CLOEXEC);
}

} // namespace

// The name is kept as a pointer and printed later, so it has to outlive the server, as a string
// literal does.
FrameServer::FrameServer(const char* name, const WorldClock& clock)
    : m_name(name)
    , m_clock(clock)
{
}

FrameServer::~FrameServer()
{
    stop();
}

// At least 1 ms: a timeout of 0 would make the poll spin, and a negative one would let it wait
// without end. Set it before start, as the loop reads both fields without the lock.
void FrameServer::setTickHandler(TickHandler handler, int tickMs)
{
    m_onTick = std::move(handler);
    m_tickMs = std::max(1, tickMs);
}

// A server already running answers true and ignores the port. The thread is started last, once
// every descriptor it uses is in place, and a failure before that leaves nothing open.
bool FrameServer::start(int port)
{
    if (m_listenFd >= 0)
        return true;
    const int fd = peers::listenOnLoopback(false, port, 64, &m_port);
    if (fd < 0)
        return false;
    if (::pipe(m_wakeFds) != 0) {
        ::close(fd);
        return false;
    }
    setNonBlocking(fd);
    setNonBlocking(m_wakeFds[0]);
    setNonBlocking(m_wakeFds[1]);
    m_listenFd = fd;
    m_spareFd = openSpare();
    m_stopping = false;
    m_thread = std::thread([this] { loop(); });
    return true;
}

// The flag is set under the lock, the wake ends a poll in progress, and the join waits with the
// lock released, because the loop needs it to see the flag. Descriptors are closed after the join,
// when nothing polls them any more. Must not be called from a handler: the thread would join
// itself. Unsent bytes are lost and the close handler is not called for the connections left.
void FrameServer::stop()
{
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        if (m_listenFd < 0)
            return;
        m_stopping = true;
    }
    wake();
    if (m_thread.joinable())
        m_thread.join();
    std::lock_guard<std::mutex> guard(m_mutex);
    for (auto& entry : m_connections)
        ::close(entry.second->fd);
    m_connections.clear();
    ::close(m_listenFd);
    ::close(m_wakeFds[0]);
    ::close(m_wakeFds[1]);
    if (m_spareFd >= 0)
        ::close(m_spareFd);
    m_spareFd = -1;
    m_listenFd = -1;
    m_wakeFds[0] = m_wakeFds[1] = -1;
}

void FrameServer::wake()
{
    if (m_wakeFds[1] >= 0) {
        const char byte = 1;
        // A full pipe already wakes the loop.
        [[maybe_unused]] const ssize_t n = ::write(m_wakeFds[1], &byte, 1);
    }
}

// True means queued, not delivered: the loop's thread does the writing. Without the wake the frame
// could wait a whole tick, since the poll in progress does not ask whether this socket can be
// written.
bool FrameServer::send(int connection, const Bytes& frame)
{
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        auto it = m_connections.find(connection);
        if (it == m_connections.end() || it->second->closing)
            return false;
        const char* bytes = reinterpret_cast<const char*>(frame.data());
        if (m_sendDelay.count() > 0)
            it->second->delayed.emplace_back(
                std::chrono::steady_clock::now() + m_sendDelay, std::string(bytes, frame.size()));
        else
            it->second->pending.append(bytes, frame.size());
    }
    wake();
    return true;
}

// Marks the connection and leaves the closing to the loop, which first sends what is queued or
// delayed. From here on send refuses it; an unknown id is ignored.
void FrameServer::close(int connection)
{
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        auto it = m_connections.find(connection);
        if (it != m_connections.end())
            it->second->closing = true;
    }
    wake();
}

size_t FrameServer::connectionCount() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_connections.size();
}

int FrameServer::droppedCount() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_dropped;
}

int FrameServer::refusedCount() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_refused;
}

// At the descriptor limit a waiting connection cannot be taken and keeps the listening
// socket readable, which would wake the poll at once for ever: the descriptor kept in
// reserve is given up to take it, and unless one can be had again it is closed on the spot.
bool FrameServer::acceptWaiting()
{
    // Called with the lock held, as it adds to the connections. False means no descriptor and no
    // reserve, and the caller then leaves the listening socket out of one poll.
    for (;;) {
        int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0 && errno == EINTR)
            continue;
        // That client left while it waited; others may still be in the queue.
        if (fd < 0 && errno == ECONNABORTED)
            continue;
        if (fd < 0 && outOfDescriptors(errno)) {
            if (m_spareFd < 0 && (m_spareFd = openSpare()) < 0)
                return false;
            ::close(m_spareFd);
            fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
            m_spareFd = openSpare();
            if (fd < 0) {
                // Taken by another thread between the two calls, or nothing waits after all.
                return !outOfDescriptors(errno);
            }
            // The new connection took the last free descriptor. Closing it makes room for the
            // reserve again, without which the next one could not be turned away.
            if (m_spareFd < 0) {
                ::close(fd);
                m_spareFd = openSpare();
                ++m_refused;
                // Printed for the first refusal of a run, not for each; the next connection taken
                // ends the run.
                if (!m_refusing) {
                    std::printf("[world] %s: out of descriptors: new connections are closed\n", m_name);
                    std::fflush(stdout);
                }
                m_refusing = true;
                continue;
            }
        }
        if (fd < 0)
            return true;
        if (m_refusing) {
            std::printf("[world] %s: descriptors free again: connections are taken\n", m_name);
            std::fflush(stdout);
        }
        m_refusing = false;
        // Lost in a race with another thread for the last descriptor: kept again when one is free.
        if (m_spareFd < 0)
            m_spareFd = openSpare();
        setNonBlocking(fd);
        const int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        auto connection = std::make_unique<Connection>();
        connection->fd = fd;
        connection->bucket = m_limits.burstFrames;
        connection->bucketTime = m_clock.nowMs();
        // Ids count up and are not reused, so a late send to a closed connection finds nothing
        // instead of reaching a newer one.
        m_connections[m_nextId++] = std::move(connection);
    }
}

// Needs the lock. Erasing destroys the Connection, so a caller holding a reference to it must
// return at once. The id goes to m_closed, and its close handler runs later, outside the lock.
void FrameServer::drop(int id, const char* why)
{
    auto it = m_connections.find(id);
    if (it == m_connections.end())
        return;
    std::printf("[world] %s: connection %d dropped: %s\n", m_name, id, why);
    std::fflush(stdout);
    ::close(it->second->fd);
    m_connections.erase(it);
    m_closed.push_back(id);
    ++m_dropped;
}

void FrameServer::flush(Connection& connection)
{
    // Writes until the socket takes no more and keeps the rest for the next pass. MSG_NOSIGNAL
    // turns a write to a vanished peer into an error; otherwise the signal would end the process.
    while (!connection.pending.empty()) {
        const ssize_t n
            = ::send(connection.fd, connection.pending.data(), connection.pending.size(), MSG_NOSIGNAL);
        if (n > 0) {
            connection.pending.erase(0, static_cast<size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        // The peer is gone: nothing more can be written.
        connection.pending.clear();
        connection.closing = true;
        return;
    }
}

// False when the peer has closed or the read failed, and the caller then removes the connection.
// True when everything waiting was read, but also after a drop, when the connection no longer
// exists and must not be touched.
bool FrameServer::readFrom(int id, Connection& connection, std::vector<std::pair<int, Bytes>>& frames)
{
    uint8_t buffer[16384];
    for (;;) {
        const ssize_t n = ::recv(connection.fd, buffer, sizeof buffer, 0);
        if (n == 0)
            return false;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno == EAGAIN || errno == EWOULDBLOCK;
        }
        size_t offset = 0;
        while (offset < static_cast<size_t>(n)) {
            // The cutter may take fewer bytes than it is offered, so complete frames are popped
            // before the rest is fed.
            offset += connection.cutter.feed(buffer + offset, static_cast<size_t>(n) - offset);
            size_t size = 0;
            while (const uint8_t* frame = connection.cutter.frontFrame(&size)) {
                // The bucket refills with the world's clock.
                const int64_t now = m_clock.nowMs();
                // Each frame costs one token. At 20 frames a second a pause of 250 ms brings back
                // 5, never filling above burstFrames, so a client may send a short burst but not
                // keep it up.
                connection.bucket = std::min<double>(m_limits.burstFrames,
                    connection.bucket + (now - connection.bucketTime) * m_limits.framesPerSecond / 1000.0);
                connection.bucketTime = now;
                if (connection.bucket < 1) {
                    drop(id, "flooding");
                    return true; // already gone
                }
                connection.bucket -= 1;
                if (size < sizeof(uint32_t) * 3) {
                    drop(id, "a frame shorter than its header");
                    return true;
                }
                // Copied before popFrame, because the pointer leads into the cutter's own data,
                // and handled after the lock is gone.
                frames.emplace_back(id, Bytes(frame, frame + size));
                connection.cutter.popFrame();
            }
            if (connection.cutter.refused()) {
                drop(id, "a frame the cutter refuses");
                return true;
            }
        }
    }
}

void FrameServer::loop()
{
    // Out of descriptors with none in reserve: the listening socket sits out one poll (a tick
    // at most) instead of waking it at once.
    bool listenPaused = false;
    for (;;) {
        std::vector<pollfd> fds;
        std::vector<int> ids;
        int timeoutMs = m_tickMs;
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            if (m_stopping)
                return;
            const auto now = std::chrono::steady_clock::now();
            // Entries 0 and 1 are the listening socket and the wake pipe, so connection ids[i]
            // belongs to fds[i + 2]. Keep both lists in step when adding another descriptor.
            fds.push_back({ m_listenFd, static_cast<short>(listenPaused ? 0 : POLLIN), 0 });
            listenPaused = false;
            fds.push_back({ m_wakeFds[0], POLLIN, 0 });
            for (auto& entry : m_connections) {
                Connection& c = *entry.second;
                while (!c.delayed.empty() && c.delayed.front().first <= now) {
                    c.pending += c.delayed.front().second;
                    c.delayed.pop_front();
                }
                if (!c.delayed.empty()) {
                    // Rounded up: with 0.4 ms left, rounding down would give a timeout of 0 and
                    // spin until the frame is due.
                    const auto left
                        = std::chrono::ceil<std::chrono::milliseconds>(c.delayed.front().first - now);
                    timeoutMs = std::min(timeoutMs, static_cast<int>(left.count()));
                }
                short events = POLLIN;
                // Asked for only with bytes waiting, since an idle socket can nearly always be
                // written and would wake the poll at once.
                if (!c.pending.empty())
                    events |= POLLOUT;
                fds.push_back({ c.fd, events, 0 });
                ids.push_back(entry.first);
            }
        }
        ::poll(fds.data(), fds.size(), timeoutMs);

        std::vector<std::pair<int, Bytes>> frames;
        std::vector<int> closed;
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            if (fds[1].revents & POLLIN) {
                char sink[256];
                while (::read(m_wakeFds[0], sink, sizeof sink) > 0) { }
            }
            if ((fds[0].revents & POLLIN) && !acceptWaiting())
                listenPaused = true;
            for (size_t i = 0; i < ids.size(); ++i) {
                auto it = m_connections.find(ids[i]);
                if (it == m_connections.end())
                    continue;
                Connection& c = *it->second;
                const short revents = fds[i + 2].revents;
                if (revents & (POLLIN | POLLHUP | POLLERR)) {
                    if (!readFrom(ids[i], c, frames)) {
                        ::close(c.fd);
                        m_connections.erase(it);
                        m_closed.push_back(ids[i]);
                        continue;
                    }
                }
            }
            for (auto it = m_connections.begin(); it != m_connections.end();) {
                Connection& c = *it->second;
                flush(c);
                // Checked after the flush, so only what the socket would not take counts against
                // the limit.
                if (c.pending.size() > m_limits.maxPending) {
                    const int id = it->first;
                    // Moved on first, because drop erases the entry the iterator stands on.
                    ++it;
                    drop(id, "not reading what it is sent");
                    continue;
                }
                if (c.closing && c.pending.empty() && c.delayed.empty()) {
                    ::close(c.fd);
                    m_closed.push_back(it->first);
                    it = m_connections.erase(it);
                    continue;
                }
                ++it;
            }
            closed.swap(m_closed);
        }

        // The lock is free here, so handlers may call send and close. Frames go before the close
        // calls, so a client's last frames are handled before its close handler runs. One that
        // QMessage rejects is skipped and its connection stays.
        for (auto& entry : frames) {
            QSystem::Net::QMessage message;
            if (!message.Init(entry.second.data(), static_cast<unsigned int>(entry.second.size())))
                continue;
            if (m_onFrame)
                m_onFrame(entry.first, message.msgId, message);
        }
        for (int id : closed) {
            if (m_onClose)
                m_onClose(id);
        }
        // Runs once per pass, and traffic or a wake also ends the poll, so calls can come much
        // closer together than m_tickMs. A handler must measure time itself, not count calls.
        if (m_onTick)
            m_onTick();
    }
}

} // namespace world
