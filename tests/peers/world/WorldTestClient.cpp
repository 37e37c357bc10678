/*
 * Opens loopback TCP connections and speaks two protocols over them: one-shot HTTP requests, whose
 * answer is gathered until its announced length has come, and framed messages cut out of a byte
 * stream. Both go through connectTo and sendAll. On the framed side readSome does the receiving:
 * it feeds the cutter and queues whole frames in m_ready, next moves them from there to m_seen,
 * and waitFor calls next until the id matches. connect has to come first, since without a
 * descriptor sends fail and nothing is read.
 */
#include "world/WorldTestClient.h"

#include "Net/Net/QBase64.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace world::testing {

namespace {

// Returns a connected descriptor that the caller must close, or -1 with nothing left open.
int connectTo(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return -1;
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    // Without this, a small frame could be held back until the peer acknowledges the one before
    // it.
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return fd;
}

bool sendAll(int fd, const void* data, size_t size)
{
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a closed peer
        // into a failed return instead of a SIGPIPE that would end the process.
        const ssize_t n = ::send(fd, p, size, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

HttpAnswer request(int port, const std::string& head, const std::string& body)
{
    HttpAnswer answer;
    const int fd = connectTo(port);
    if (fd < 0)
        return answer;
    // The head must already end in a line break, because the Host line is appended straight to it.
    // A GET announces length 0.
    const std::string text = head + "Host: 127.0.0.1\r\nConnection: close\r\nContent-Length: "
        + std::to_string(body.size()) + "\r\n\r\n" + body;
    std::string reply;
    if (sendAll(fd, text.data(), text.size())) {
        const auto until = std::chrono::steady_clock::now() + kPatience;
        char buffer[8192];
        while (std::chrono::steady_clock::now() < until) {
            pollfd p { fd, POLLIN, 0 };
            // Waiting in slices of 200 ms brings the loop back to its deadline check even when
            // nothing arrives.
            if (::poll(&p, 1, 200) <= 0)
                continue;
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            reply.append(buffer, static_cast<size_t>(n));
            // Whole once the body has the length the head announced.
            const size_t end = reply.find("\r\n\r\n");
            const size_t length = reply.find("Content-Length: ");
            // The header must lie before the blank line, so the same words in a body don't count.
            // With the blank line at offset 60 and "Content-Length: 5", the reply is whole at 60 +
            // 4 + 5 = 69 bytes. Without the header, reading goes on until the peer closes or time
            // runs out.
            if (end != std::string::npos && length != std::string::npos && length < end
                && reply.size() >= end + 4 + std::stoul(reply.substr(length + 16)))
                break;
        }
    }
    ::close(fd);
    const size_t end = reply.find("\r\n\r\n");
    // "HTTP/1.1 " is 9 characters long, so "HTTP/1.1 200 OK" yields 200 below. A reply without
    // that start or without a finished head keeps status 0.
    if (reply.rfind("HTTP/1.1 ", 0) != 0 || end == std::string::npos)
        return answer;
    answer.status = std::atoi(reply.c_str() + 9);
    answer.body = reply.substr(end + 4);
    return answer;
}

} // namespace

HttpAnswer httpPost(
    int port, const std::string& page, const std::string& body, const std::string& contentType)
{
    return request(port, "POST /" + page + " HTTP/1.1\r\nContent-Type: " + contentType + "\r\n", body);
}

HttpAnswer httpGet(int port, const std::string& page)
{
    return request(port, "GET /" + page + " HTTP/1.1\r\n", std::string());
}

std::string jsonMember(const std::string& json, const std::string& name)
{
    // The quotes and colon keep a name from matching inside a longer one. In {"a":"x","b":12}, "a"
    // gives x without its quotes and "b" gives 12, which ends at the brace.
    const std::string key = "\"" + name + "\":";
    const size_t at = json.find(key);
    if (at == std::string::npos)
        return std::string();
    size_t begin = at + key.size();
    if (begin < json.size() && json[begin] == '"') {
        const size_t close = json.find('"', begin + 1);
        return json.substr(begin + 1, close - begin - 1);
    }
    size_t end = json.find_first_of(",}", begin);
    return json.substr(begin, end - begin);
}

FrameClient::~FrameClient()
{
    close();
}

bool FrameClient::connect(int port)
{
    // A client can be connected again: the old descriptor is closed first, and the cutter drops
    // any half frame that would otherwise be joined to the new stream.
    close();
    m_fd = connectTo(port);
    m_ended = false;
    m_cutter.clear();
    return m_fd >= 0;
}

void FrameClient::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool FrameClient::send(unsigned int id, const std::function<void(QSystem::Net::QMessage&)>& body)
{
    QSystem::Net::QMessage message(id, 0);
    if (body)
        body(message);
    const unsigned char* data = message.GetData();
    return sendRaw(data, message.GetDatalength());
}

bool FrameClient::sendRaw(const void* bytes, size_t size)
{
    return m_fd >= 0 && sendAll(m_fd, bytes, size);
}

// True once at least one new frame is queued; false at the deadline, when the connection ends, or
// when the cutter refuses the stream.
bool FrameClient::readSome(std::chrono::steady_clock::time_point until)
{
    while (m_fd >= 0 && !m_ended) {
        const auto left
            = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd p { m_fd, POLLIN, 0 };
        if (::poll(&p, 1, static_cast<int>(std::min<long long>(left.count(), 200))) <= 0)
            continue;
        uint8_t buffer[16384];
        const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
        if (n <= 0) {
            m_ended = true;
            return false;
        }
        size_t offset = 0;
        bool any = false;
        // feed may take fewer bytes than offered, so finished frames are drained before the rest
        // is handed over.
        while (offset < static_cast<size_t>(n)) {
            offset += m_cutter.feed(buffer + offset, static_cast<size_t>(n) - offset);
            size_t size = 0;
            while (const uint8_t* f = m_cutter.frontFrame(&size)) {
                Frame frame;
                // The frame is copied out before popFrame, and its id is read from its first four
                // bytes in host byte order.
                frame.bytes.assign(f, f + size);
                std::memcpy(&frame.id, f, 4);
                m_ready.push_back(std::move(frame));
                m_cutter.popFrame();
                any = true;
            }
            if (m_cutter.refused())
                return false;
        }
        if (any)
            return true;
    }
    return false;
}

bool FrameClient::next(Frame& out, std::chrono::milliseconds patience)
{
    const auto until = std::chrono::steady_clock::now() + patience;
    // The socket is read only when the queue is empty, so frames that came before the connection
    // ended are still delivered.
    while (m_ready.empty()) {
        if (!readSome(until))
            return false;
    }
    out = m_ready.front();
    m_ready.erase(m_ready.begin());
    m_seen.push_back(out);
    return true;
}

bool FrameClient::waitFor(unsigned int id, Frame& out, std::chrono::milliseconds patience)
{
    // One deadline covers the whole search: frames of other ids use up the time but don't extend
    // it, and each overwrites out.
    const auto until = std::chrono::steady_clock::now() + patience;
    for (;;) {
        const auto left
            = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !next(out, left))
            return false;
        if (out.id == id)
            return true;
    }
}

bool FrameClient::waitForEnd(std::chrono::milliseconds patience)
{
    const auto until = std::chrono::steady_clock::now() + patience;
    while (!m_ended && std::chrono::steady_clock::now() < until) {
        readSome(until);
        // Frames that arrive while waiting are dropped without reaching m_seen.
        m_ready.clear();
    }
    return m_ended;
}

void writeToken(QSystem::Net::QMessage& m, const std::string& base64Token)
{
    unsigned char decoded[512];
    // A token that fails to decode is written as a blob of length 0.
    unsigned int length = sizeof decoded - 4;
    if (!QSystem::Text::QBase64::Decode(reinterpret_cast<const unsigned char*>(base64Token.data()),
            static_cast<unsigned int>(base64Token.size()), decoded, &length))
        length = 0;
    char blob[512 + 4];
    QSystem::Net::QMessage::BufferToMsgBuffer(
        blob, reinterpret_cast<char*>(decoded), static_cast<int>(length));
    m << static_cast<const char*>(blob);
}

} // namespace world::testing
