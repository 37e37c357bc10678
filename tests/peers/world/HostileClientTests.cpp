// Clients that try to bring the world down from the web side or by sheer numbers: tens of
// thousands of connections one after another, a flood at the descriptor limit. The world
// refuses what it cannot take, goes on serving and recovers.
#include "world/WorldFixture.h"

#include "world/FrameServer.h"
#include "world/FrontEndServer.h"
#include "world/WebServer.h"

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace world::testing {
namespace {

using QSystem::Net::QMessage;

int connectRaw(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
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
    return fd;
}

// Closed with a reset, so that tens of thousands of connections leave no port waiting.
void closeAbruptly(int fd)
{
    const linger now { 1, 0 };
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &now, sizeof now);
    ::close(fd);
}

bool sendText(int fd, const std::string& text)
{
    return ::send(fd, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
}

// What arrives until the text is among it, the peer ends the connection or the patience
// runs out.
std::string readUntil(int fd, const std::string& text = std::string())
{
    std::string received;
    const auto until = std::chrono::steady_clock::now() + kPatience;
    char buffer[4096];
    while (std::chrono::steady_clock::now() < until) {
        if (!text.empty() && received.find(text) != std::string::npos)
            break;
        pollfd p { fd, POLLIN, 0 };
        if (::poll(&p, 1, 200) <= 0)
            continue;
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        received.append(buffer, static_cast<size_t>(n));
    }
    return received;
}

const std::string kClosingGet = "GET /nothing.aspx HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
const std::string kKeptGet = "GET /nothing.aspx HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

using WorldHostile = WorldFixture;

// Every connection's thread was kept until the world stopped: some 32,000 in, the next
// could not be made and the world aborted. Four clients make 10,000 connections each, one
// after another, each to its end.
TEST_F(WorldHostile, FortyThousandConnectionsOneAfterAnother)
{
    const int port = world->webPort();
    constexpr int kClients = 4;
    constexpr int kEach = 10000;
    std::atomic<int> answered { 0 };
    std::atomic<int> unconnected { 0 };
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c) {
        clients.emplace_back([&] {
            for (int i = 0; i < kEach; ++i) {
                const int fd = connectRaw(port);
                if (fd < 0) {
                    ++unconnected;
                    continue;
                }
                // To the end of the stream: the world closed its side, so its thread is done.
                if (sendText(fd, kClosingGet) && readUntil(fd).rfind("HTTP/1.1 404", 0) == 0)
                    ++answered;
                closeAbruptly(fd);
            }
        });
    }
    for (std::thread& client : clients)
        client.join();
    EXPECT_EQ(unconnected.load(), 0);
    EXPECT_EQ(answered.load(), kClients * kEach);
    // Each client's last connection's thread at most is still to be joined.
    EXPECT_LE(world->web().connectionThreads(), static_cast<size_t>(kClients));
    EXPECT_EQ(world->web().refusedConnections(), 0u);
    EXPECT_EQ(httpPost(port, "RequestWebPort.aspx", "gameid=1001").body, std::to_string(port));
}

// A world in a child process of its own whose descriptor table holds only `limit`: the
// test's own sockets do not count against it. The child answers on a pipe: "c" asks for
// its counts, "q" stops it.
class LimitedWorld {
public:
    struct Counts {
        int frontEndConnections = -1;
        int frontEndRefused = -1;
        long webThreads = -1;
        long webRefused = -1;
        int openDescriptors = -1; // -1 also when the table is too full to count them
    };

    bool start(const std::string& folder, int limit)
    {
        int toChild[2], fromChild[2];
        if (::pipe2(toChild, O_CLOEXEC) != 0 || ::pipe2(fromChild, O_CLOEXEC) != 0)
            return false;
        std::fflush(stdout);
        m_pid = ::fork();
        if (m_pid < 0)
            return false;
        if (m_pid == 0) {
            ::close(toChild[1]);
            ::close(fromChild[0]);
            ::_exit(runChild(folder, limit, toChild[0], fromChild[1]));
        }
        ::close(toChild[0]);
        ::close(fromChild[1]);
        m_toChild = toChild[1];
        m_fromChild = fromChild[0];
        const std::string ports = readLine();
        return std::sscanf(ports.c_str(), "%d %d", &webPort, &frontEndPort) == 2;
    }

    ~LimitedWorld()
    {
        if (m_pid <= 0)
            return;
        [[maybe_unused]] const ssize_t n = ::write(m_toChild, "q", 1);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        ::close(m_toChild);
        ::close(m_fromChild);
    }

    bool counts(Counts& out)
    {
        if (::write(m_toChild, "c", 1) != 1)
            return false;
        const std::string line = readLine();
        return std::sscanf(line.c_str(), "%d %d %ld %ld %d", &out.frontEndConnections, &out.frontEndRefused,
                   &out.webThreads, &out.webRefused, &out.openDescriptors)
            == 5;
    }

    // Asks for the counts until they are as wanted, within the patience.
    bool waitFor(const std::function<bool(const Counts&)>& wanted, Counts& out)
    {
        const auto until = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < until) {
            if (!counts(out))
                return false;
            if (wanted(out))
                return true;
            std::this_thread::yield();
        }
        return false;
    }

    int webPort = 0;
    int frontEndPort = 0;

private:
    static int openDescriptorCount()
    {
        // Counted by trying each one: opening the folder of them needs a free descriptor.
        int count = 0;
        rlimit limit {};
        ::getrlimit(RLIMIT_NOFILE, &limit);
        for (int fd = 0; fd < static_cast<int>(limit.rlim_cur); ++fd)
            count += ::fcntl(fd, F_GETFD) != -1 ? 1 : 0;
        return count;
    }

    static int runChild(const std::string& folder, int limit, int commands, int answers)
    {
        const rlimit table { static_cast<rlim_t>(limit), static_cast<rlim_t>(limit) };
        if (::setrlimit(RLIMIT_NOFILE, &table) != 0)
            return 2;
        ManualClock clock;
        WorldOptions o;
        o.dataFolder = folder + "/data";
        o.resources = QV_WORLD_RESOURCES;
        o.seed = 7;
        o.hashIterations = 1000;
        World world(o, clock);
        std::string error;
        if (!world.start(error))
            return 3;
        auto say = [&](const std::string& line) {
            return ::write(answers, line.data(), line.size()) == static_cast<ssize_t>(line.size());
        };
        say(std::to_string(world.webPort()) + " " + std::to_string(world.frontEndPort()) + "\n");
        char command = 0;
        while (::read(commands, &command, 1) == 1 && command == 'c') {
            char line[160];
            std::snprintf(line, sizeof line, "%d %d %ld %ld %d\n",
                static_cast<int>(world.frontEnd().server().connectionCount()),
                world.frontEnd().server().refusedCount(), static_cast<long>(world.web().connectionThreads()),
                static_cast<long>(world.web().refusedConnections()), openDescriptorCount());
            if (!say(line))
                break;
        }
        world.stop();
        return 0;
    }

    std::string readLine()
    {
        std::string line;
        const auto until = std::chrono::steady_clock::now() + kPatience;
        char c = 0;
        while (std::chrono::steady_clock::now() < until) {
            pollfd p { m_fromChild, POLLIN, 0 };
            if (::poll(&p, 1, 200) <= 0)
                continue;
            if (::read(m_fromChild, &c, 1) != 1 || c == '\n')
                break;
            line += c;
        }
        return line;
    }

    pid_t m_pid = -1;
    int m_toChild = -1;
    int m_fromChild = -1;
};

// At its descriptor limit the front-end's loop woke at once for ever on the connection it
// could not take, and the web's accept thread ended on the first failure, so that the web
// server never answered again. Now each connection beyond the limit is closed as it comes,
// the others are served, and once descriptors are free again everything is.
TEST(WorldDescriptorLimit, AFloodIsRefusedAndTheWorldRecovers)
{
    std::string pattern = "/tmp/qv-world-limit-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::string folder = pattern;
    {
        LimitedWorld world;
        ASSERT_TRUE(world.start(folder, 64));
        LimitedWorld::Counts counts;
        ASSERT_TRUE(world.counts(counts));
        const int idle = counts.openDescriptors;
        ASSERT_GT(idle, 0);
        ASSERT_LT(idle, 40);

        // Twenty web connections kept open, each served once: they hold a descriptor each.
        std::vector<int> kept;
        for (int i = 0; i < 20; ++i) {
            const int fd = connectRaw(world.webPort);
            ASSERT_GE(fd, 0);
            ASSERT_TRUE(sendText(fd, kKeptGet));
            ASSERT_NE(readUntil(fd, "not found").find("not found"), std::string::npos) << i;
            kept.push_back(fd);
        }

        // More front-end connections than there are descriptors left: all are taken or
        // refused, none left waiting.
        constexpr int kFlood = 60;
        std::vector<std::unique_ptr<FrameClient>> front;
        for (int i = 0; i < kFlood; ++i) {
            front.push_back(std::make_unique<FrameClient>());
            ASSERT_TRUE(front.back()->connect(world.frontEndPort));
        }
        ASSERT_TRUE(world.waitFor(
            [&](const LimitedWorld::Counts& c) {
                return c.frontEndConnections + c.frontEndRefused == kFlood;
            },
            counts))
            << counts.frontEndConnections << " taken, " << counts.frontEndRefused << " refused";
        const int taken = counts.frontEndConnections;
        EXPECT_GE(counts.frontEndRefused, kFlood - (64 - idle - 20));
        // A taken connection hears its login refused; a refused one only its end.
        int heard = 0;
        for (auto& client : front) {
            client->send(0x100201, [](QMessage& m) { writeToken(m, "AAAA"); });
            Frame reply;
            heard += client->waitFor(0x100202, reply) ? 1 : 0;
        }
        EXPECT_EQ(heard, taken);
        front.clear();

        // The same for the web server, with the front-end's descriptors given back.
        std::vector<int> flood;
        for (int i = 0; i < kFlood; ++i) {
            const int fd = connectRaw(world.webPort);
            ASSERT_GE(fd, 0);
            flood.push_back(fd);
        }
        ASSERT_TRUE(world.waitFor(
            [&](const LimitedWorld::Counts& c) { return c.webThreads - 20 + c.webRefused == kFlood; },
            counts))
            << counts.webThreads << " threads, " << counts.webRefused << " refused";
        const long webTaken = counts.webThreads - 20;
        EXPECT_GE(counts.webRefused, 1);
        long answered = 0;
        for (int fd : flood) {
            // A refused connection is closed before it can be sent anything.
            if (sendText(fd, kClosingGet) && readUntil(fd).rfind("HTTP/1.1 404", 0) == 0)
                ++answered;
            closeAbruptly(fd);
        }
        EXPECT_EQ(answered, webTaken);
        for (int fd : kept)
            ::close(fd);

        // Once the descriptors are back (a descriptor kept in reserve may be missing until the
        // next connection), a sign-in attempt and a page are answered as before.
        ASSERT_TRUE(world.waitFor(
            [&](const LimitedWorld::Counts& c) { return c.openDescriptors > 0 && c.openDescriptors <= idle; },
            counts))
            << counts.openDescriptors << " open, " << idle << " at the start";
        EXPECT_EQ(httpPost(world.webPort, "RequestWebPort.aspx", "gameid=1001").body,
            std::to_string(world.webPort));
        FrameClient client;
        ASSERT_TRUE(client.connect(world.frontEndPort));
        client.send(0x100201, [](QMessage& m) { writeToken(m, "AAAA"); });
        Frame reply;
        EXPECT_TRUE(client.waitFor(0x100202, reply));
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

} // namespace
} // namespace world::testing
