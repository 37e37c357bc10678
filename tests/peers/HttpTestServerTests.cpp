// The loopback HTTP server itself, spoken to over a raw socket: what the client tests
// and the application's stand-in web server rely on.
#include "peers/HttpTestServer.h"
#include "peers/LoopbackSocket.h"

#include <arpa/inet.h>
#include <chrono>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace peers;
using namespace std::chrono_literals;

namespace {

class RawClient {
public:
    explicit RawClient(int port)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(port));
        m_connected = ::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        timeval limit { 10, 0 };
        ::setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    }
    ~RawClient() { ::close(m_fd); }

    bool connected() const { return m_connected; }
    void send(const std::string& bytes)
    {
        ASSERT_EQ(::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
    }
    // Reads until the text has arrived, the peer closes or 10 s pass.
    std::string readUntil(const std::string& text)
    {
        char chunk[4096];
        while (m_received.find(text) == std::string::npos) {
            ssize_t n = ::recv(m_fd, chunk, sizeof chunk, 0);
            if (n <= 0)
                break;
            m_received.append(chunk, static_cast<size_t>(n));
        }
        return m_received;
    }
    // True when the peer closed the connection.
    bool closedByPeer()
    {
        char byte;
        return ::recv(m_fd, &byte, 1, 0) == 0;
    }

private:
    int m_fd = -1;
    bool m_connected = false;
    std::string m_received;
};

TEST(HttpTestServer, AnswersPagesOnOneKeptConnectionAndRecordsTheRequests)
{
    HttpTestServer server;
    ASSERT_TRUE(server.start());
    server.setPage("/a", 200, "first");
    server.setHandler("/echo", [](const HttpTestRequest& request) {
        return HttpTestReply::text(request.method + ":" + request.body, 201)
            .withHeader("X-Seen", request.query);
    });
    RawClient client(server.port());
    ASSERT_TRUE(client.connected());
    // Two requests in one write: the second must wait in the buffer, not be lost.
    client.send("GET /a HTTP/1.1\r\nHost: x\r\n\r\n"
                "POST /echo?k=v HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\n\r\nhello");
    std::string answers = client.readUntil("POST:hello");
    EXPECT_NE(answers.find("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n"), std::string::npos) << answers;
    EXPECT_NE(answers.find("\r\n\r\nfirst"), std::string::npos);
    EXPECT_NE(answers.find("HTTP/1.1 201 Created\r\n"), std::string::npos);
    EXPECT_NE(answers.find("X-Seen: k=v\r\n"), std::string::npos);

    client.send("GET /nothing HTTP/1.1\r\nConnection: close\r\n\r\n");
    answers = client.readUntil("not found");
    EXPECT_NE(answers.find("HTTP/1.1 404 Not Found"), std::string::npos);
    EXPECT_TRUE(client.closedByPeer());

    ASSERT_TRUE(server.waitForRequests(3, 5s));
    std::vector<HttpTestRequest> seen = server.requests();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[1].path, "/echo");
    EXPECT_EQ(seen[1].query, "k=v");
    EXPECT_EQ(seen[1].body, "hello");
    EXPECT_EQ(seen[1].header("content-length"), "5");
    EXPECT_EQ(seen[2].header("connection"), "close");
}

TEST(HttpTestServer, HeldDelayedAndDroppedAnswers)
{
    HttpTestServer server;
    ASSERT_TRUE(server.start());
    server.setHandler("/held", [](const HttpTestRequest&) { return HttpTestReply::text("released").held(); });
    server.setHandler(
        "/slow", [](const HttpTestRequest&) { return HttpTestReply::text("slow").delayed(200ms); });
    server.setHandler("/drop", [](const HttpTestRequest&) { return HttpTestReply::dropped(); });

    RawClient held(server.port());
    held.send("GET /held HTTP/1.1\r\n\r\n");
    ASSERT_TRUE(server.waitForHeld(1, 5s));
    server.releaseHeld();
    EXPECT_NE(held.readUntil("released").find("released"), std::string::npos);

    RawClient slow(server.port());
    auto started = std::chrono::steady_clock::now();
    slow.send("GET /slow HTTP/1.1\r\n\r\n");
    EXPECT_NE(slow.readUntil("slow").find("\r\n\r\nslow"), std::string::npos);
    EXPECT_GE(std::chrono::steady_clock::now() - started, 200ms);

    RawClient dropped(server.port());
    dropped.send("GET /drop HTTP/1.1\r\n\r\n");
    EXPECT_TRUE(dropped.closedByPeer());

    // stop() ends a held answer without answering it.
    RawClient waiting(server.port());
    waiting.send("GET /held HTTP/1.1\r\n\r\n");
    ASSERT_TRUE(server.waitForHeld(1, 5s));
    server.stop();
    EXPECT_TRUE(waiting.closedByPeer());
}

// A connection's thread is joined once the connection has ended, not kept until stop();
// connections held open keep theirs. With recording off nothing of the requests is kept.
TEST(HttpTestServer, EndedConnectionsThreadsAreJoined)
{
    HttpTestServer server;
    ASSERT_TRUE(server.start());
    server.setRecording(false);
    server.setPage("/a", 200, "page");
    RawClient open1(server.port()), open2(server.port());
    open1.send("GET /a HTTP/1.1\r\n\r\n");
    open2.send("GET /a HTTP/1.1\r\n\r\n");
    ASSERT_NE(open1.readUntil("page").find("page"), std::string::npos);
    ASSERT_NE(open2.readUntil("page").find("page"), std::string::npos);
    for (int i = 0; i < 300; ++i) {
        RawClient client(server.port());
        client.send("GET /a HTTP/1.1\r\nConnection: close\r\n\r\n");
        ASSERT_NE(client.readUntil("page").find("page"), std::string::npos);
        // The server closes, and lists the thread as ended, before the client sees the end.
        ASSERT_TRUE(client.closedByPeer());
        // The two held open, and the one that just ended (joined at the next connection).
        ASSERT_LE(server.threadCount(), 3u) << "after connection " << i;
    }
    EXPECT_GE(server.threadCount(), 2u);
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_EQ(server.refusedCount(), 0u);
}

TEST(HttpTestServer, ARefusingPortRefusesConnectionsAndStaysTakenWhileItLives)
{
    for (const bool ipv6 : { false, true }) {
        SCOPED_TRACE(ipv6 ? "IPv6" : "IPv4");
        const peers::RefusingPort refusing(ipv6);
        ASSERT_GT(refusing.port(), 0);
        if (!ipv6) {
            RawClient client(refusing.port());
            EXPECT_FALSE(client.connected());
        }
        // A server of a test running beside this one cannot take the port meanwhile, not
        // even with address reuse.
        int bound = 0;
        const int fd = peers::listenOnLoopback(ipv6, refusing.port(), 16, &bound);
        EXPECT_LT(fd, 0) << "port " << refusing.port() << " was taken by another socket";
        if (fd >= 0)
            ::close(fd);
    }
}

} // namespace
