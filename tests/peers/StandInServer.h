// A stand-in for the front-end or the game server, for tests of the client's connections:
// listens on 127.0.0.1 on an ephemeral port, cuts what every client sends into frames and
// records each one (connection, message id, the whole frame, and a QMessage reading its
// body), and sends scripted frames: at once, or as the answer whenever a frame of some id
// arrives. It can drop a connection, or stop and resume listening on the same port so that
// connection attempts are refused in between. Every wait has a time-out.
//
//   peers::StandInServer server;
//   server.start();
//   server.answer(0x100201, peers::StandInServer::frame(0x100202, [](QMessage& m) { m << 0; }));
//   ... the client connects to server.host(), server.port() ...
//   server.waitForFrame(0x100001, 1, 5s);               // the first heartbeat
//   EXPECT_EQ(server.idsOn(0).front(), 0x100201u);       // the login came first
//   QMessage login = server.frames()[0].message();       // read its body
#pragma once

#include "Net/Net/FrameCutter.h"
#include "Net/Net/QMessage.h"
#include "peers/LoopbackPeer.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace peers {

using Bytes = std::vector<uint8_t>;

// One frame as the server received it.
struct ReceivedFrame {
    size_t connection = 0; // 0 for the first connection accepted
    unsigned int msgId = 0;
    unsigned int thirdWord = 0;
    Bytes bytes; // the whole frame, header included

    size_t bodySize() const { return bytes.size() > 12 ? bytes.size() - 12 : 0; }
    // A message reading this frame in place, its reader at the body. NOTE: it borrows the
    // bytes, so keep this record alive while reading.
    QSystem::Net::QMessage message() const { return QSystem::Net::QMessage(bytes.data()); }
};

class StandInServer : public LoopbackPeer {
public:
    // Runs on the connection's reader thread when a frame arrives, after it is recorded.
    using Script = std::function<void(const ReceivedFrame& frame, StandInServer& server)>;

    StandInServer() = default;
    ~StandInServer();

    bool start();
    void stop();
    const char* host() const { return "127.0.0.1"; }

    // --- connections (count and wait: LoopbackPeer) ------------------------------------
    // Drops a connection (both directions shut): the client reads the end of the stream.
    void dropConnection(size_t index);
    void dropNewest();
    bool waitForClientEnd(size_t index, std::chrono::milliseconds timeout);
    // Closes the listening socket: connection attempts are refused until resumeListening,
    // which listens on the same port again.
    void stopListening();
    bool resumeListening();

    // --- what arrived -----------------------------------------------------------------
    std::vector<ReceivedFrame> frames() const;
    std::vector<ReceivedFrame> framesOn(size_t connection) const;
    std::vector<unsigned int> idsOn(size_t connection) const;
    size_t frameCount() const;
    size_t countOf(unsigned int msgId) const;
    bool waitForFrames(size_t count, std::chrono::milliseconds timeout);
    // Until count frames of the id have arrived (over all connections).
    bool waitForFrame(unsigned int msgId, size_t count, std::chrono::milliseconds timeout);
    // Bytes that could not be cut into frames (a length word over the frame limit).
    bool sawBadStream() const;

    // --- sending ---------------------------------------------------------------------
    // A frame built the way the client builds one: id, third word 0, body fields.
    static Bytes frame(unsigned int msgId, const std::function<void(QSystem::Net::QMessage&)>& body = {});
    // On the newest connection, or on one by index.
    bool send(const Bytes& bytes);
    bool sendOn(size_t connection, const Bytes& bytes);
    // Scripts by message id; a later script for an id replaces the earlier one.
    void onFrame(unsigned int msgId, Script script);
    // Shorthand: whenever a frame of msgId arrives, send the reply on its connection.
    void answer(unsigned int msgId, Bytes reply);

private:
    void onConnected(size_t index) override;
    void onReceived(size_t index, const uint8_t* data, size_t size) override;

    bool m_badStream = false;
    // By connection: what arrived and is not yet a whole frame.
    std::vector<std::unique_ptr<QSystem::Net::FrameCutter>> m_cutters;
    std::vector<ReceivedFrame> m_frames;
    std::map<unsigned int, Script> m_scripts;
};

} // namespace peers
