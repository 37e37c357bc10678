// One accept thread, one reader thread per connection; scripts run on the reader thread,
// outside the lock, so that they may send.
#include "peers/StandInServer.h"

#include "peers/LoopbackSocket.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace peers {
StandInServer::~StandInServer()
{
    stop();
}

bool StandInServer::listenOn(int port)
{
    const int fd = listenOnLoopback(false, port, 16, &m_port);
    if (fd < 0)
        return false;
    m_listenFd = fd;
    m_acceptor = std::thread([this, fd] { acceptLoop(fd); });
    return true;
}

bool StandInServer::start()
{
    return listenOn(0);
}

void StandInServer::stopListening()
{
    int fd = -1;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        fd = m_listenFd;
        m_listenFd = -1;
        if (fd >= 0)
            ::shutdown(fd, SHUT_RDWR);
    }
    if (m_acceptor.joinable())
        m_acceptor.join();
    if (fd >= 0)
        ::close(fd);
}

bool StandInServer::resumeListening()
{
    if (m_listenFd >= 0)
        return true;
    return listenOn(m_port);
}

void StandInServer::stop()
{
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_stopping = true;
        for (auto& connection : m_connections)
            ::shutdown(connection->fd, SHUT_RDWR);
    }
    stopListening();
    for (auto& connection : m_connections) {
        if (connection->reader.joinable())
            connection->reader.join();
        if (connection->fd >= 0)
            ::close(connection->fd);
        connection->fd = -1;
    }
}

void StandInServer::acceptLoop(int listenFd)
{
    for (;;) {
        const int fd = ::accept(listenFd, nullptr, nullptr);
        std::lock_guard<std::mutex> guard(m_mutex);
        if (fd < 0 || m_stopping || m_listenFd != listenFd) {
            if (fd >= 0)
                ::close(fd);
            if (m_stopping || m_listenFd != listenFd)
                return;
            continue;
        }
        const int on = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
        m_connections.push_back(std::make_unique<Connection>());
        Connection* connection = m_connections.back().get();
        connection->fd = fd;
        const size_t index = m_connections.size() - 1;
        connection->reader = std::thread([this, index, connection] { readLoop(index, connection); });
        m_changed.notify_all();
    }
}

void StandInServer::readLoop(size_t index, Connection* connection)
{
    uint8_t chunk[4096];
    for (;;) {
        const ssize_t n = ::recv(connection->fd, chunk, sizeof(chunk), 0);
        std::vector<ReceivedFrame> arrived;
        std::vector<Script> scripts;
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            if (n <= 0) {
                connection->ended = true;
                m_changed.notify_all();
                return;
            }
            using namespace QSystem::Net;
            FrameCutter& cutter = connection->cutter;
            size_t offset = 0;
            while (offset < static_cast<size_t>(n)) {
                const size_t taken = cutter.feed(chunk + offset, static_cast<size_t>(n) - offset);
                offset += taken;
                size_t size = 0;
                while (const uint8_t* at = cutter.frontFrame(&size)) {
                    ReceivedFrame frame;
                    frame.connection = index;
                    frame.msgId = readFrameWord(at + kFrameIdOffset);
                    frame.thirdWord
                        = size >= kFrameHeaderSize ? readFrameWord(at + kFrameThirdWordOffset) : 0;
                    frame.bytes.assign(at, at + size);
                    cutter.popFrame();
                    m_frames.push_back(frame);
                    auto script = m_scripts.find(frame.msgId);
                    if (script != m_scripts.end()) {
                        arrived.push_back(frame);
                        scripts.push_back(script->second);
                    }
                }
                // A length word over the frame limit: nothing after it can be cut.
                if (cutter.refused()) {
                    m_badStream = true;
                    break;
                }
                if (taken == 0) // no room: cannot happen once whole frames are taken
                    break;
            }
            m_changed.notify_all();
        }
        for (size_t i = 0; i < arrived.size(); ++i)
            scripts[i](arrived[i], *this);
    }
}

size_t StandInServer::connectionCount() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_connections.size();
}

bool StandInServer::waitForConnections(size_t count, std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> guard(m_mutex);
    return m_changed.wait_for(guard, timeout, [&] { return m_connections.size() >= count; });
}

void StandInServer::dropConnection(size_t index)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    if (index < m_connections.size())
        ::shutdown(m_connections[index]->fd, SHUT_RDWR);
}

void StandInServer::dropNewest()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    if (!m_connections.empty())
        ::shutdown(m_connections.back()->fd, SHUT_RDWR);
}

bool StandInServer::waitForClientEnd(size_t index, std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> guard(m_mutex);
    return m_changed.wait_for(
        guard, timeout, [&] { return index < m_connections.size() && m_connections[index]->ended; });
}

std::vector<ReceivedFrame> StandInServer::frames() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_frames;
}

std::vector<ReceivedFrame> StandInServer::framesOn(size_t connection) const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    std::vector<ReceivedFrame> result;
    for (const ReceivedFrame& frame : m_frames) {
        if (frame.connection == connection)
            result.push_back(frame);
    }
    return result;
}

std::vector<unsigned int> StandInServer::idsOn(size_t connection) const
{
    std::vector<unsigned int> ids;
    for (const ReceivedFrame& frame : framesOn(connection))
        ids.push_back(frame.msgId);
    return ids;
}

size_t StandInServer::frameCount() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_frames.size();
}

size_t StandInServer::countOf(unsigned int msgId) const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    size_t count = 0;
    for (const ReceivedFrame& frame : m_frames)
        count += frame.msgId == msgId ? 1 : 0;
    return count;
}

bool StandInServer::waitForFrames(size_t count, std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> guard(m_mutex);
    return m_changed.wait_for(guard, timeout, [&] { return m_frames.size() >= count; });
}

bool StandInServer::waitForFrame(unsigned int msgId, size_t count, std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> guard(m_mutex);
    return m_changed.wait_for(guard, timeout, [&] {
        size_t seen = 0;
        for (const ReceivedFrame& frame : m_frames)
            seen += frame.msgId == msgId ? 1 : 0;
        return seen >= count;
    });
}

bool StandInServer::sawBadStream() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_badStream;
}

Bytes StandInServer::frame(unsigned int msgId, const std::function<void(QSystem::Net::QMessage&)>& body)
{
    auto message = std::make_unique<QSystem::Net::QMessage>(msgId, 0);
    if (body)
        body(*message);
    const unsigned char* data = message->GetData();
    return Bytes(data, data + message->GetDatalength());
}

bool StandInServer::send(const Bytes& bytes)
{
    int fd = -1;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        if (m_connections.empty())
            return false;
        fd = m_connections.back()->fd;
    }
    return sendAll(fd, bytes.data(), bytes.size());
}

bool StandInServer::sendOn(size_t connection, const Bytes& bytes)
{
    int fd = -1;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        if (connection >= m_connections.size())
            return false;
        fd = m_connections[connection]->fd;
    }
    return sendAll(fd, bytes.data(), bytes.size());
}

void StandInServer::onFrame(unsigned int msgId, Script script)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_scripts[msgId] = std::move(script);
}

void StandInServer::answer(unsigned int msgId, Bytes reply)
{
    onFrame(msgId, [reply](const ReceivedFrame& frame, StandInServer& server) {
        server.sendOn(frame.connection, reply);
    });
}

} // namespace peers
