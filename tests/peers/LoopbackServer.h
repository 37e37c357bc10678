// A small TCP server on the loopback address (IPv4 or IPv6) for socket tests: accepts
// connections on an ephemeral port, records what each client sends, and sends, closes
// or resets on the test's word. Every wait has a time-out.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace peers {

class LoopbackServer {
public:
    enum class Family { IPv4, IPv6 };
    using Bytes = std::vector<uint8_t>;

    LoopbackServer() = default;
    ~LoopbackServer();

    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    bool start(Family family = Family::IPv4);
    void stop();

    int port() const { return m_port; }
    // "127.0.0.1" or "::1".
    const char* host() const;

    size_t connectionCount() const;
    bool waitForConnections(size_t count, std::chrono::milliseconds timeout);

    // On the newest connection.
    bool send(const void* data, size_t size);
    bool send(const Bytes& bytes) { return send(bytes.data(), bytes.size()); }
    // Shuts every connection down without closing it, so that a send blocked on a
    // client that no longer reads returns; stop() then closes them.
    void disconnectAll();
    // Ends the newest connection in order (the client reads the end of the stream).
    void closeClient();
    Bytes received() const;
    bool waitForReceived(size_t count, std::chrono::milliseconds timeout);
    // Whether the client ended the newest connection (its reader met the end).
    bool waitForClientEnd(std::chrono::milliseconds timeout);

    // A port on which nothing listens: bound, then closed at once.
    static int unusedPort(Family family);

private:
    struct Connection {
        int fd = -1;
        std::thread reader;
        Bytes bytes;
        bool ended = false;
    };

    void acceptLoop();
    void readLoop(Connection* connection);

    Family m_family = Family::IPv4;
    int m_listenFd = -1;
    int m_port = 0;
    bool m_stopping = false;
    std::thread m_acceptor;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::unique_ptr<Connection>> m_connections;
};

} // namespace peers
