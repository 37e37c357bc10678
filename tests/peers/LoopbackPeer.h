// What the loopback test servers share: a listening socket with its accept thread, and the
// accepted connections, each read by a thread of its own that hands the bytes to the
// server (onReceived). Connections keep their index for the server's life; every wait has
// a time-out.
//
// NOTE: the reader threads call the server's hooks, so a server's destructor calls
// stopAll() before its own members go.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace peers {

class LoopbackPeer {
public:
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;

    int port() const { return m_port; }
    size_t connectionCount() const;
    bool waitForConnections(size_t count, std::chrono::milliseconds timeout);

protected:
    // As a connection index: the newest connection at the time of the call.
    static constexpr size_t kNewest = std::numeric_limits<size_t>::max();

    LoopbackPeer() = default;
    ~LoopbackPeer();

    // Listens on 127.0.0.1 (or ::1) at port (0: the system picks one) and starts accepting.
    bool listenOn(bool ipv6, int port);
    bool isListening() const { return m_listenFd >= 0; }
    // Closes the listening socket: connection attempts are refused from then on.
    void stopListening();
    // Shuts every connection, stops listening, joins the readers and closes the sockets.
    void stopAll();

    // Under the lock, as a connection is accepted (before its reader starts).
    virtual void onConnected(size_t index) { (void)index; }
    // On the connection's reader thread, without the lock.
    virtual void onReceived(size_t index, const uint8_t* data, size_t size) = 0;

    bool sendOn(size_t index, const void* data, size_t size);
    // ::shutdown with how (SHUT_WR, SHUT_RDWR) on one connection, or on all of them.
    void shutdownOn(size_t index, int how);
    void shutdownAll(int how);
    // Until the client has ended the connection (its reader met the end of the stream).
    bool waitForClientEnd(size_t index, std::chrono::milliseconds timeout);

    mutable std::mutex m_mutex; // also guards what the servers record
    std::condition_variable m_changed; // notified under the lock whenever anything arrives

private:
    struct Connection {
        int fd = -1;
        std::thread reader;
        bool ended = false;
    };

    void acceptLoop(int listenFd);
    void readLoop(size_t index, Connection* connection);
    // Under the lock; null when there is no such connection.
    Connection* connectionAt(size_t index) const;

    int m_listenFd = -1;
    int m_port = 0;
    bool m_stopping = false;
    std::thread m_acceptor;
    std::vector<std::unique_ptr<Connection>> m_connections;
};

} // namespace peers
