// A TCP server on 127.0.0.1 for the framed messages of the front-end and the game server:
// one thread polls every connection, cuts what arrives into frames and hands each frame to
// the handler on that thread. A client that sends a frame the cutter refuses, floods the
// server or stops reading what it is sent is dropped; the server goes on. Out of
// descriptors, a new connection is closed at once. Sends may come from any thread.
#pragma once

#include "world/WorldClock.h"

#include "Net/Net/FrameCutter.h"
#include "Net/Net/QMessage.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace world {

using Bytes = std::vector<uint8_t>;

class FrameServer {
public:
    struct Limits {
        // A bucket of frames refilled at this rate (world clock): a client that empties
        // it is flooding.
        int burstFrames = 400;
        int framesPerSecond = 100;
        // Bytes waiting for a client that does not read.
        size_t maxPending = 1 << 20;
    };
    // The message reads the frame in place, its reader at the body.
    using FrameHandler
        = std::function<void(int connection, unsigned int msgId, QSystem::Net::QMessage& message)>;
    using CloseHandler = std::function<void(int connection)>;
    // Called on the server's thread at least every tickMs; returns nothing.
    using TickHandler = std::function<void()>;

    FrameServer(const char* name, const WorldClock& clock);
    ~FrameServer();
    FrameServer(const FrameServer&) = delete;
    FrameServer& operator=(const FrameServer&) = delete;

    void setLimits(const Limits& limits) { m_limits = limits; }
    void setFrameHandler(FrameHandler handler) { m_onFrame = std::move(handler); }
    void setCloseHandler(CloseHandler handler) { m_onClose = std::move(handler); }
    void setTickHandler(TickHandler handler, int tickMs);
    // Every frame sent waits this long (real time) before it goes out, in order: scripted runs
    // that must wait for each answer rather than a number of frames are checked with it.
    void setSendDelay(int ms) { m_sendDelay = std::chrono::milliseconds(ms); }

    // Listens on 127.0.0.1 (port 0: the system picks one); false when that fails.
    bool start(int port = 0);
    void stop();
    int port() const { return m_port; }

    // Queues a frame for a connection; false when the connection is gone.
    bool send(int connection, const Bytes& frame);
    // Closes after what is queued has been written (or at once when it cannot be).
    void close(int connection);
    // Wakes the thread so that the tick runs now.
    void wake();
    size_t connectionCount() const;
    // Clients dropped for a refused frame, a flood or a full send queue.
    int droppedCount() const;
    // Connections closed as they came for want of a descriptor.
    int refusedCount() const;

private:
    struct Connection {
        int fd = -1;
        QSystem::Net::FrameCutter cutter;
        std::string pending;
        // Frames held back by the send delay, each with when it goes out.
        std::deque<std::pair<std::chrono::steady_clock::time_point, std::string>> delayed;
        bool closing = false;
        double bucket = 0;
        int64_t bucketTime = 0;
    };

    void loop();
    // Reads what arrived; false when the connection is to go.
    bool readFrom(int id, Connection& connection, std::vector<std::pair<int, Bytes>>& frames);
    // Takes the connections waiting; false when the table of descriptors is full and none
    // could be taken or refused, so that the listening socket waits for the next tick.
    bool acceptWaiting();
    void flush(Connection& connection);
    void drop(int id, const char* why);

    const char* m_name;
    const WorldClock& m_clock;
    Limits m_limits;
    FrameHandler m_onFrame;
    CloseHandler m_onClose;
    TickHandler m_onTick;
    int m_tickMs = 50;
    std::chrono::milliseconds m_sendDelay { 0 };

    mutable std::mutex m_mutex;
    std::map<int, std::unique_ptr<Connection>> m_connections;
    std::vector<int> m_closed; // ids whose close handler is still to run
    int m_nextId = 1;
    int m_dropped = 0;
    int m_refused = 0;
    bool m_refusing = false;
    int m_listenFd = -1;
    int m_spareFd = -1; // given up to take (and close) a connection when out of descriptors
    int m_wakeFds[2] = { -1, -1 };
    int m_port = 0;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace world
