// A small TCP server on the loopback address (IPv4 or IPv6) for socket tests: accepts
// connections on an ephemeral port, records what each client sends, and sends, closes
// or resets on the test's word. Every wait has a time-out.
#pragma once

#include "peers/LoopbackPeer.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace peers {

class LoopbackServer : public LoopbackPeer {
public:
    enum class Family { IPv4, IPv6 };
    using Bytes = std::vector<uint8_t>;

    LoopbackServer() = default;
    ~LoopbackServer();

    bool start(Family family = Family::IPv4);
    void stop();

    // "127.0.0.1" or "::1".
    const char* host() const;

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

private:
    void onConnected(size_t index) override;
    void onReceived(size_t index, const uint8_t* data, size_t size) override;

    Family m_family = Family::IPv4;
    std::vector<Bytes> m_received; // by connection
};

} // namespace peers
