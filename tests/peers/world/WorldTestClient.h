// The tests' side of the world's protocols: an HTTP POST or GET over a plain loopback
// socket, and a framed-message client that sends frames and waits for them by id, each
// wait bounded.
#pragma once

#include "Net/Net/FrameCutter.h"
#include "Net/Net/QMessage.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace world::testing {

using Bytes = std::vector<uint8_t>;
constexpr std::chrono::milliseconds kPatience { 10000 };

struct HttpAnswer {
    int status = 0; // 0: no answer
    std::string body;
};
HttpAnswer httpPost(int port, const std::string& page, const std::string& body,
    const std::string& contentType = "application/x-www-form-urlencoded");
HttpAnswer httpGet(int port, const std::string& page);
// The value of a member of a flat JSON answer ("" when absent), as written.
std::string jsonMember(const std::string& json, const std::string& name);

// A frame as received; message() reads it in place.
struct Frame {
    unsigned int id = 0;
    Bytes bytes;
    QSystem::Net::QMessage message() const { return QSystem::Net::QMessage(bytes.data()); }
};

class FrameClient {
public:
    FrameClient() = default;
    ~FrameClient();
    FrameClient(const FrameClient&) = delete;
    FrameClient& operator=(const FrameClient&) = delete;

    bool connect(int port);
    void close();
    bool send(unsigned int id, const std::function<void(QSystem::Net::QMessage&)>& body = {});
    bool sendRaw(const void* bytes, size_t size);
    // The next frame of that id (frames of other ids go to seen()); false on time-out or
    // when the server closed the connection.
    bool waitFor(unsigned int id, Frame& out, std::chrono::milliseconds patience = kPatience);
    // The next frame whatever its id.
    bool next(Frame& out, std::chrono::milliseconds patience = kPatience);
    // True when the server ends the connection within the patience.
    bool waitForEnd(std::chrono::milliseconds patience = kPatience);
    const std::vector<Frame>& seen() const { return m_seen; }

private:
    bool readSome(std::chrono::steady_clock::time_point until);

    int m_fd = -1;
    bool m_ended = false;
    QSystem::Net::FrameCutter m_cutter;
    std::vector<Frame> m_ready;
    std::vector<Frame> m_seen;
};

// The login body: the token of the web login, decoded, as one blob.
void writeToken(QSystem::Net::QMessage& m, const std::string& base64Token);

} // namespace world::testing
