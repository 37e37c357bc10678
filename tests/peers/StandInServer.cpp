// The stand-in server: each connection's bytes cut into frames on its reader thread; the
// scripts run there too, outside the lock, so that they may send.
#include "peers/StandInServer.h"

#include <sys/socket.h>

namespace peers {

// Ends the reader threads before the cutters, frames and scripts they use are destroyed.
StandInServer::~StandInServer()
{
    stop();
}

bool StandInServer::start()
{
    return listenOn(false, 0);
}

void StandInServer::stopListening()
{
    LoopbackPeer::stopListening();
}

bool StandInServer::resumeListening()
{
    // port() keeps its value after stopListening(), so the same port is asked for again. When
    // still listening this changes nothing and returns true.
    return isListening() || listenOn(false, port());
}

void StandInServer::stop()
{
    stopAll();
}

void StandInServer::onConnected(size_t index)
{
    m_cutters.resize(index + 1);
    // Each connection has its own cutter, so a partial frame on one never mixes with bytes of
    // another. The accept loop already holds the lock here.
    m_cutters[index] = std::make_unique<QSystem::Net::FrameCutter>();
}

// Works in two phases: under the lock it cuts and records frames and copies the matching scripts,
// then it runs those scripts unlocked. The reader does not call recv again until they return, so a
// slow script delays the frames behind it on that connection.
void StandInServer::onReceived(size_t index, const uint8_t* data, size_t size)
{
    std::vector<ReceivedFrame> arrived;
    std::vector<Script> scripts;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        using namespace QSystem::Net;
        FrameCutter& cutter = *m_cutters[index];
        size_t offset = 0;
        while (offset < size) {
            // feed() may take fewer bytes than offered, so the whole frames are popped after each
            // call to make room before the rest is offered.
            const size_t taken = cutter.feed(data + offset, size - offset);
            offset += taken;
            size_t frameSize = 0;
            while (const uint8_t* at = cutter.frontFrame(&frameSize)) {
                ReceivedFrame frame;
                frame.connection = index;
                frame.msgId = readFrameWord(at + kFrameIdOffset);
                frame.thirdWord
                    = frameSize >= kFrameHeaderSize ? readFrameWord(at + kFrameThirdWordOffset) : 0;
                // The bytes are copied out before popFrame() gives up the front frame, so the
                // record does not depend on the cutter.
                frame.bytes.assign(at, at + frameSize);
                cutter.popFrame();
                m_frames.push_back(frame);
                // Looked up once, as the frame is recorded: a script set later does not run for
                // earlier frames. The two lists grow together, so entry i of one belongs to entry
                // i of the other, and the copy stays valid if onFrame() replaces the script
                // meanwhile.
                auto script = m_scripts.find(frame.msgId);
                if (script != m_scripts.end()) {
                    arrived.push_back(frame);
                    scripts.push_back(script->second);
                }
            }
            // A length word over the frame limit: nothing after it can be cut.
            if (cutter.refused()) {
                // Only the cutting stops: frames cut earlier from this chunk stay recorded and
                // their scripts still run below.
                m_badStream = true;
                break;
            }
            if (taken == 0) // no room: cannot happen once whole frames are taken
                break;
        }
        // Waiters can wake before the scripts have run, so a recorded frame does not mean that its
        // answer has been sent.
        m_changed.notify_all();
    }
    // Outside the lock, so that a script may send.
    for (size_t i = 0; i < arrived.size(); ++i)
        scripts[i](arrived[i], *this);
}

void StandInServer::dropConnection(size_t index)
{
    shutdownOn(index, SHUT_RDWR);
}

void StandInServer::dropNewest()
{
    shutdownOn(kNewest, SHUT_RDWR);
}

bool StandInServer::waitForClientEnd(size_t index, std::chrono::milliseconds timeout)
{
    return LoopbackPeer::waitForClientEnd(index, timeout);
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
    // framesOn() takes the lock itself; holding it here as well would deadlock.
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
    // Recounts all recorded frames at each wake, so frames that arrived before the call count too.
    // To wait for one more of an id, pass countOf() + 1.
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

// Without a body function the result is the bare message with no fields added. The bytes are
// copied because the message is destroyed on return.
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
    // Returns false when no connection has been accepted yet, so wait for one before sending.
    return LoopbackPeer::sendOn(kNewest, bytes.data(), bytes.size());
}

bool StandInServer::sendOn(size_t connection, const Bytes& bytes)
{
    return LoopbackPeer::sendOn(connection, bytes.data(), bytes.size());
}

void StandInServer::onFrame(unsigned int msgId, Script script)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_scripts[msgId] = std::move(script);
}

void StandInServer::answer(unsigned int msgId, Bytes reply)
{
    // The script keeps its own copy of the reply and sends it for each matching frame. It uses the
    // frame's connection rather than the newest, so with two clients each gets its own answer.
    // This shares the script slot with onFrame(), so either replaces the other.
    onFrame(msgId, [reply](const ReceivedFrame& frame, StandInServer& server) {
        server.sendOn(frame.connection, reply);
    });
}

} // namespace peers
