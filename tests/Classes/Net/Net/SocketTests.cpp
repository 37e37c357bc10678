// The thread socket's hooks over a loopback server, and the address helpers.
#include "Net/Net/QAddress.h"
#include "Net/Net/QThreadSocket.h"

#include "FrameTestBytes.h"
#include "peers/LoopbackServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <sys/socket.h>
#include <vector>

using peers::LoopbackServer;
using QSystem::Net::QThreadSocket;
using namespace std::chrono_literals;
using namespace frametest;

namespace {

// In milliseconds. It bounds a failing run and is no delay: each wait returns as soon as its
// condition holds.
constexpr long kWaitMs = 10000;

// What a socket's hooks saw; outlives the socket, which deletes itself.
struct HookLog {
    // Guards calls, which the socket's hooks fill from its own threads while the test thread reads
    // it.
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> calls;

    void add(const std::string& call)
    {
        std::lock_guard<std::mutex> guard(mutex);
        calls.push_back(call);
        changed.notify_all();
    }
    // Counts every call since the log was made, not just new ones: waitFor(4) after waitFor(1)
    // waits for three more. False means that the time ran out.
    bool waitFor(size_t count)
    {
        std::unique_lock<std::mutex> guard(mutex);
        return changed.wait_for(
            guard, std::chrono::milliseconds(kWaitMs), [&] { return calls.size() >= count; });
    }
    // Returns a copy made under the lock, so a test can compare it while hooks may still be adding
    // entries.
    std::vector<std::string> snapshot()
    {
        std::lock_guard<std::mutex> guard(mutex);
        return calls;
    }
};

// Takes every whole frame and notes its id.
class RecordingSocket : public QThreadSocket {
public:
    // Shares ownership of the log, so a hook can still write to it whichever of the test and the
    // socket ends first.
    explicit RecordingSocket(std::shared_ptr<HookLog> log)
        : m_log(std::move(log))
    {
    }
    void OnConnect(int code) override { m_log->add("connect " + std::to_string(code)); }
    // Shuts down both directions at once instead of leaving that to Close. The first test below
    // waits for the server to see the client's end before it calls Close.
    void OnClose(int code) override
    {
        m_log->add("close " + std::to_string(code));
        Shutdown(SHUT_RDWR);
    }
    // Takes at most one frame in each call: true after taking one, false when the buffer holds no
    // whole frame.
    bool OnReceive(int) override
    {
        size_t size = 0;
        const uint8_t* frame = m_recvBuffer.frontFrame(&size);
        if (!frame)
            return false;
        // Must come before popFrame, which gives up the bytes that frame points at. Only the
        // lowest byte of the id is noted, so the ids sent to this socket stay below 256.
        m_log->add("frame " + std::to_string(frame[0]) + " " + std::to_string(size));
        m_recvBuffer.popFrame();
        return true;
    }

private:
    std::shared_ptr<HookLog> m_log;
};

TEST(QThreadSocket, ConnectsReceivesAndEndsOnceWhenThePeerCloses)
{
    LoopbackServer server;
    ASSERT_TRUE(server.start());
    auto log = std::make_shared<HookLog>();
    auto* socket = new RecordingSocket(log);
    ASSERT_TRUE(socket->Create(server.host(), static_cast<unsigned>(server.port())));
    ASSERT_TRUE(log->waitFor(1));
    ASSERT_TRUE(server.waitForConnections(1, 10s));
    ASSERT_TRUE(server.send(frame(3, 4) + frame(4, 0)));
    server.closeClient();
    // Four entries are due: the connect, frame 3 with 12 + 4 = 16 bytes, frame 4 with 12 + 0 = 12,
    // and the close. Both frames arrive in one send with the close right behind them, and neither
    // may be lost.
    ASSERT_TRUE(log->waitFor(4));
    EXPECT_TRUE(server.waitForClientEnd(10s));
    EXPECT_EQ(
        log->snapshot(), (std::vector<std::string> { "connect 1", "frame 3 16", "frame 4 12", "close 5" }));
    // The socket deletes itself after this call, so the pointer must not be used again. The log is
    // checked once more to show that closing an ended socket calls no further hook.
    socket->Close();
    EXPECT_TRUE(QThreadSocket::WaitForLiveCount(0, kWaitMs));
    EXPECT_EQ(log->snapshot().size(), 4u);
}

TEST(QThreadSocket, CloseWhileBlockedInReceiveEndsWithoutAHook)
{
    LoopbackServer server;
    ASSERT_TRUE(server.start());
    auto log = std::make_shared<HookLog>();
    auto* socket = new RecordingSocket(log);
    ASSERT_TRUE(socket->Create(server.host(), static_cast<unsigned>(server.port())));
    ASSERT_TRUE(log->waitFor(1));
    ASSERT_TRUE(server.waitForConnections(1, 10s));
    socket->Close(); // the receive thread sits in recv, the send thread in its wait
    EXPECT_TRUE(QThreadSocket::WaitForLiveCount(0, kWaitMs));
    EXPECT_TRUE(server.waitForClientEnd(10s));
    // A close asked for by the owner is not reported: OnClose is left for endings that come from
    // the connection.
    EXPECT_EQ(log->snapshot(), std::vector<std::string> { "connect 1" });
}

TEST(QThreadSocket, SendRefusesBadInputAndJoinsPieces)
{
    LoopbackServer server;
    ASSERT_TRUE(server.start());
    auto log = std::make_shared<HookLog>();
    auto* socket = new RecordingSocket(log);
    EXPECT_FALSE(socket->Send("abc", 3)); // no descriptor yet
    ASSERT_TRUE(socket->Create(server.host(), static_cast<unsigned>(server.port())));
    ASSERT_TRUE(log->waitFor(1));

    const Bytes zero = lengthWord(0);
    // One above the largest length allowed, so the test sits right at the limit.
    const Bytes over = lengthWord(QSystem::Net::kMaxFrameLength + 1);
    EXPECT_FALSE(socket->Send(nullptr, 4));
    EXPECT_FALSE(socket->Send("abc", 0));
    EXPECT_FALSE(socket->Send(zero.data()));
    EXPECT_FALSE(socket->Send(over.data()));
    // A null first piece refuses the whole call, although the two pieces behind it are good.
    EXPECT_FALSE(socket->Send(nullptr, 3, "x", 1, "y", 1));

    const Bytes whole = frame(8, 2);
    ASSERT_TRUE(socket->Send(whole.data()));
    // A later piece that is null, or has a negative size as in the next call, is skipped and the
    // rest is still sent. The two calls give "abcd" and "eg".
    ASSERT_TRUE(socket->Send("ab", 2, nullptr, 5, "cd", 2));
    ASSERT_TRUE(socket->Send("e", 1, "f", -1, "g", 1));
    // That is 14 bytes of frame and 6 of pieces. Comparing the whole stream also proves that none
    // of the refused calls above let a byte through.
    const Bytes expected = whole + Bytes { 'a', 'b', 'c', 'd', 'e', 'g' };
    ASSERT_TRUE(server.waitForReceived(expected.size(), 10s));
    EXPECT_EQ(server.received(), expected);
    socket->Close();
    EXPECT_TRUE(QThreadSocket::WaitForLiveCount(0, kWaitMs));
}

TEST(QThreadSocket, CreateRefusesAHostLongerThanItsField)
{
    auto log = std::make_shared<HookLog>();
    auto* socket = new RecordingSocket(log);
    testing::internal::CaptureStdout();
    // At 66 characters the host is one longer than the limit of 65 named in the printed line.
    EXPECT_FALSE(socket->Create(std::string(66, 'a').c_str(), 80));
    EXPECT_FALSE(socket->Create(nullptr, 80));
    const std::string console = testing::internal::GetCapturedStdout();
    EXPECT_NE(console.find("longer than 65"), std::string::npos) << console;
    socket->Close(); // never started: deleted at once
    // Read without waiting, unlike in the other tests, because there is no thread here that has to
    // end first. It relies on each earlier test having waited for its own sockets to go.
    EXPECT_EQ(QThreadSocket::GetLiveCount(), 0);
}

TEST(QThreadSocket, HostTooLongToResolveFailsToConnect)
{
    auto log = std::make_shared<HookLog>();
    auto* socket = new RecordingSocket(log);
    // Sixty characters are within the limit, so Create accepts the host and the failure comes
    // later, as code 3 through OnConnect.
    ASSERT_TRUE(socket->Create(std::string(60, 'a').c_str(), 80));
    ASSERT_TRUE(log->waitFor(1));
    EXPECT_EQ(log->snapshot(), std::vector<std::string> { "connect 3" });
    socket->Close();
    EXPECT_TRUE(QThreadSocket::WaitForLiveCount(0, kWaitMs));
}

TEST(Address, SetIPTypeTakesADottedQuadWithoutResolving)
{
    const int saved = QIP_TYPE;
    // Set to the other family first, so that the check cannot pass on a value left over from
    // before.
    QIP_TYPE = AF_INET6;
    EXPECT_TRUE(QSystem::tos::SetIPType("10.0.0.1"));
    EXPECT_EQ(QIP_TYPE, AF_INET);
    QIP_TYPE = AF_INET;
    EXPECT_TRUE(QSystem::tos::SetIPType("::1")); // resolved: the family of the answer
    EXPECT_EQ(QIP_TYPE, AF_INET6);
    QIP_TYPE = AF_INET;
    EXPECT_TRUE(QSystem::tos::SetIPType("1.2.3")); // two dots: resolved, as IPv4
    EXPECT_EQ(QIP_TYPE, AF_INET);
    QIP_TYPE = saved;
}

TEST(Address, NumericConversionsBothWays)
{
    // Sixteen bytes hold an IPv6 address; an IPv4 address uses only the first four.
    unsigned char raw[16] = {};
    ASSERT_TRUE(QSystem::tos::qtIP2N(AF_INET, "192.168.1.20", raw));
    EXPECT_EQ(raw[0], 192);
    EXPECT_EQ(raw[3], 20);
    char text[64];
    ASSERT_TRUE(QSystem::tos::qtN2IP(AF_INET, raw, text, sizeof(text)));
    EXPECT_STREQ(text, "192.168.1.20");
    EXPECT_FALSE(QSystem::tos::qtIP2N(AF_INET, "300.1.1.1", raw));
    // 7 is neither of the two families, so the call must fail although the address itself is well
    // formed.
    EXPECT_FALSE(QSystem::tos::qtIP2N(7, "1.1.1.1", raw));
    ASSERT_TRUE(QSystem::tos::qtIP2N(AF_INET6, "::1", raw));
    EXPECT_EQ(raw[15], 1);

    // A numeric host goes through the resolver without a name service, so the test does not
    // depend on the machine's /etc/hosts.
    char name[64] = "127.000.000.001";
    // The answer is written over the name in the same buffer, here without the padding zeros.
    EXPECT_NE(QSystem::tos::qtGetHostIP(AF_INET, name, sizeof(name)), nullptr);
    EXPECT_STREQ(name, "127.0.0.1");
    char v6only[64] = "::1";
    // The pointer is not null in this case either, so only the text shows whether an address was
    // found.
    EXPECT_NE(QSystem::tos::qtGetHostIP(AF_INET, v6only, sizeof(v6only)), nullptr);
    EXPECT_STREQ(v6only, "::1"); // no IPv4 answer: the name stays
}

TEST(Address, ParseAddressSplitsHostAndPort)
{
    const int saved = QIP_TYPE;
    QIP_TYPE = AF_INET;
    struct Case {
        const char* text;
        bool ok;
        const char* host;
        int port;
    };
    // Leading blanks are skipped, and the port may follow a colon or the word "port". An empty
    // text, a missing port and an overlong host are refused.
    const Case cases[] = {
        { "  10.1.2.3:8080", true, "10.1.2.3", 8080 },
        { "10.1.2.3 port 99", true, "10.1.2.3", 99 },
        { "", false, "", 0 },
        { "10.1.2.3", false, "", 0 },
        { "10.1.2.3:", false, "", 0 },
        { "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa:1", false, "", 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        char text[128];
        // The parser takes a writable buffer, so it gets a copy of the literal; the check after
        // the call shows that it leaves the text as it was.
        std::strcpy(text, c.text);
        QSystem::Net::_tagAddress address {};
        EXPECT_EQ(QSystem::tos::qtParseAddress(text, &address), c.ok);
        EXPECT_STREQ(text, c.text);
        if (c.ok) {
            EXPECT_STREQ(address.text, c.host);
            EXPECT_EQ(address.port, c.port);
        }
    }
    QIP_TYPE = AF_INET6;
    // An IPv6 address contains colons itself, so the port is set off with an @ here.
    char text[] = "::1@443";
    QSystem::Net::_tagAddress address {};
    ASSERT_TRUE(QSystem::tos::qtParseAddress(text, &address));
    EXPECT_STREQ(address.text, "::1");
    EXPECT_EQ(address.addr[15], 1);
    EXPECT_EQ(address.port, 443);
    QIP_TYPE = saved;
}

} // namespace
