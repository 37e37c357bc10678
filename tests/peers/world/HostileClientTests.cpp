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
#include <sqlite3.h>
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

// Requests one after another on one kept connection: quick enough for thousands.
class KeptConnection {
public:
    explicit KeptConnection(int port)
        : m_fd(connectRaw(port))
    {
    }
    ~KeptConnection()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool connected() const { return m_fd >= 0; }

    // The answer's body; empty when there is none.
    std::string post(const std::string& page, const std::string& body)
    {
        const std::string head = "POST /" + page
            + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
              "Content-Length: "
            + std::to_string(body.size()) + "\r\n\r\n";
        if (!sendText(m_fd, head + body))
            return std::string();
        const auto until = std::chrono::steady_clock::now() + kPatience;
        char buffer[4096];
        while (std::chrono::steady_clock::now() < until) {
            const size_t end = m_buffer.find("\r\n\r\n");
            const size_t length = m_buffer.find("Content-Length: ");
            if (end != std::string::npos && length != std::string::npos && length < end) {
                const size_t size = std::stoul(m_buffer.substr(length + 16));
                if (m_buffer.size() >= end + 4 + size) {
                    std::string answer = m_buffer.substr(end + 4, size);
                    m_buffer.erase(0, end + 4 + size);
                    return answer;
                }
            }
            pollfd p { m_fd, POLLIN, 0 };
            if (::poll(&p, 1, 200) <= 0)
                continue;
            const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            m_buffer.append(buffer, static_cast<size_t>(n));
        }
        return std::string();
    }

private:
    int m_fd = -1;
    std::string m_buffer;
};

// Six digits, none of them the code.
std::string wrongCode(int i, const std::string& code)
{
    std::string guess = std::to_string(100000 + i);
    return guess == code ? std::to_string(100000 + i + 500000) : guess;
}

// A reset code had no limit on tries: 663,674 guesses in a minute reset another account's
// password. Now a code takes a few tries; after them even the right code is refused, and a
// new one is given only once a minute.
TEST_F(WorldHostile, TenThousandWrongCodesResetNothing)
{
    const int port = world->webPort();
    const std::string phone = "8613800000201";
    signUp(phone, "secret7");
    auto login = [&](const std::string& password) {
        return jsonMember(httpPost(port, "login.aspx",
                              "gameid=1001&username=" + phone + "&password=" + password + "&platform=1&imei=")
                              .body,
            "code");
    };
    auto askCode = [&]() {
        return httpPost(port, "RequestVerifyCode.aspx", "gameid=1001&tel=" + phone + "&meth=1").body;
    };
    ASSERT_EQ(askCode(), "{\"code\":0}");
    const std::string code = world->lastCode(phone);
    KeptConnection attacker(port);
    ASSERT_TRUE(attacker.connected());
    int wrong = 0, usedUp = 0;
    for (int i = 0; i < 10000; ++i) {
        const std::string answer = attacker.post(
            "ChangePass.aspx", "userName=" + phone + "&password=stolen99&verifyCode=" + wrongCode(i, code));
        wrong += answer == "{\"code\":-1}" ? 1 : 0;
        usedUp += answer == "{\"code\":-5}" ? 1 : 0;
    }
    EXPECT_EQ(wrong, WorldStore::kCodeAttempts);
    EXPECT_EQ(usedUp, 10000 - WorldStore::kCodeAttempts);
    // The right code is refused too, as a code past its time; the password is the old one.
    EXPECT_EQ(
        httpPost(port, "ChangePass.aspx", "userName=" + phone + "&password=stolen99&verifyCode=" + code).body,
        "{\"code\":-5}");
    EXPECT_EQ(login("stolen99"), "-8");
    EXPECT_EQ(login("secret7"), "0");

    // A new code, once the client's countdown has run: a fresh set of tries.
    EXPECT_EQ(askCode(), "{\"code\":1}");
    clock.advance(59000);
    EXPECT_EQ(askCode(), "{\"code\":1}");
    clock.advance(1000);
    ASSERT_EQ(askCode(), "{\"code\":0}");
    const std::string fresh = world->lastCode(phone);
    EXPECT_EQ(httpPost(port, "ChangePass.aspx",
                  "userName=" + phone + "&password=better9&verifyCode=" + wrongCode(0, fresh))
                  .body,
        "{\"code\":-1}");
    EXPECT_EQ(
        httpPost(port, "ChangePass.aspx", "userName=" + phone + "&password=better9&verifyCode=" + fresh).body,
        "{\"code\":0}");
    EXPECT_EQ(login("better9"), "0");
    // A code is taken once, and expires unused.
    EXPECT_EQ(
        httpPost(port, "ChangePass.aspx", "userName=" + phone + "&password=other99&verifyCode=" + fresh).body,
        "{\"code\":-1}");
    clock.advance(60000);
    ASSERT_EQ(askCode(), "{\"code\":0}");
    const std::string late = world->lastCode(phone);
    clock.advance((world->options().codeSeconds + 1) * 1000LL);
    EXPECT_EQ(
        httpPost(port, "ChangePass.aspx", "userName=" + phone + "&password=other99&verifyCode=" + late).body,
        "{\"code\":-5}");
    EXPECT_EQ(login("better9"), "0");
}

// The same for a registration code: guessing it registers nobody's number.
TEST_F(WorldHostile, TenThousandWrongCodesRegisterNothing)
{
    const int port = world->webPort();
    const std::string phone = "8613800000202";
    auto askCode = [&]() {
        return httpPost(port, "RequestVerifyCode.aspx", "gameid=1001&tel=" + phone + "&meth=0").body;
    };
    auto registration = [&](const std::string& code) {
        return "gameid=1001&userName=" + phone + "&password=secret7&platform=1&imei=&verifyCode=" + code;
    };
    ASSERT_EQ(askCode(), "{\"code\":0}");
    const std::string code = world->lastCode(phone);
    KeptConnection attacker(port);
    ASSERT_TRUE(attacker.connected());
    int refused = 0;
    for (int i = 0; i < 10000; ++i)
        refused
            += attacker.post("register.aspx", registration(wrongCode(i, code))) == "{\"code\":-2}" ? 1 : 0;
    EXPECT_EQ(refused, 10000);
    EXPECT_EQ(httpPost(port, "register.aspx", registration(code)).body, "{\"code\":-2}");
    EXPECT_EQ(jsonMember(httpPost(port, "login.aspx",
                             "gameid=1001&username=" + phone + "&password=secret7&platform=1&imei=")
                             .body,
                  "code"),
        "-1");

    EXPECT_EQ(askCode(), "{\"code\":1}");
    clock.advance(60000);
    ASSERT_EQ(askCode(), "{\"code\":0}");
    EXPECT_EQ(httpPost(port, "register.aspx", registration(world->lastCode(phone))).body, "{\"code\":0}");
}

// Codes asked for many numbers do not pile up in the store: those past their time go as
// the next is given.
TEST_F(WorldHostile, CodesPastTheirTimeAreLetGo)
{
    const int port = world->webPort();
    auto codes = [&]() {
        std::lock_guard<std::mutex> guard(world->lock());
        sqlite3_stmt* count = nullptr;
        sqlite3_prepare_v2(world->store().db(), "SELECT COUNT(*) FROM verify_codes", -1, &count, nullptr);
        const int n = count && sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int(count, 0) : -1;
        sqlite3_finalize(count);
        return n;
    };
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(httpPost(port, "RequestVerifyCode.aspx",
                      "gameid=1001&tel=86139000" + std::to_string(10000 + i) + "&meth=0")
                      .body,
            "{\"code\":0}");
    EXPECT_EQ(codes(), 50);
    clock.advance((world->options().codeSeconds + 1) * 1000LL);
    ASSERT_EQ(httpPost(port, "RequestVerifyCode.aspx", "gameid=1001&tel=8613900020000&meth=0").body,
        "{\"code\":0}");
    EXPECT_EQ(codes(), 1);
}

// The sign-in's hash ran under the world's one lock, so that eight clients guessing
// passwords held every other request. Every hash the world makes now runs on a thread that
// does not hold it: the sign-up, a right and a wrong sign-in, and a password change.
TEST_F(WorldHostile, PasswordsAreHashedOutsideTheLock)
{
    std::atomic<int> hashes { 0 };
    std::atomic<int> underLock { 0 };
    world->setHashProbe([&] {
        ++hashes;
        if (World::lockedHere())
            ++underLock;
    });
    const int port = world->webPort();
    const std::string phone = "8613800000203";
    signUp(phone, "secret7");
    EXPECT_EQ(jsonMember(httpPost(port, "login.aspx",
                             "gameid=1001&username=" + phone + "&password=wrong77&platform=1&imei=")
                             .body,
                  "code"),
        "-8");
    ASSERT_EQ(httpPost(port, "RequestVerifyCode.aspx", "gameid=1001&tel=" + phone + "&meth=1").body,
        "{\"code\":0}");
    EXPECT_EQ(httpPost(port, "ChangePass.aspx",
                  "userName=" + phone + "&password=better9&verifyCode=" + world->lastCode(phone))
                  .body,
        "{\"code\":0}");
    EXPECT_EQ(hashes.load(), 4);
    EXPECT_EQ(underLock.load(), 0);
    // The guard the servers take does mark its thread.
    {
        WorldLockGuard guard(*world);
        EXPECT_TRUE(World::lockedHere());
    }
    EXPECT_FALSE(World::lockedHere());
}

const char kBoundary[] = "2389jhrwfjsjd9823";
const std::string kMultipart = std::string("multipart/form-data; boundary=") + kBoundary;

// A form as the client sends it: text parts, then the file as "filedata".
std::string multipartForm(
    const std::vector<std::pair<std::string, std::string>>& texts, const std::string& file)
{
    std::string body;
    for (const auto& [name, value] : texts)
        body += std::string("--") + kBoundary + "\r\nContent-Disposition: form-data; name=\"" + name
            + "\"\r\n\r\n" + value + "\r\n";
    body += std::string("--") + kBoundary
        + "\r\nContent-Disposition: form-data; name=\"filedata\"; filename=\"image.jpg\"\r\n"
          "Content-Type: image/gif\r\n\r\n"
        + file + "\r\n--" + kBoundary + "--";
    return body;
}

// Few uploads an hour and a small store, so that a flood reaches both.
class WorldUploads : public WorldFixture {
protected:
    static constexpr int kPerHour = 20;
    static constexpr long long kStoreBytes = 8000000;
    WorldOptions options() const override
    {
        WorldOptions o = WorldFixture::options();
        o.uploadsPerHour = kPerHour;
        o.uploadBytes = kStoreBytes;
        return o;
    }
    long long storedBytes()
    {
        std::lock_guard<std::mutex> guard(world->lock());
        return world->store().storedUploadBytes();
    }
    bool uploadPicture(const std::string& bytes)
    {
        const HttpAnswer answer
            = httpPost(world->webPort(), "UploadClubImg.aspx", multipartForm({}, bytes), kMultipart);
        return jsonMember(answer.body, "code") == "0" && !jsonMember(answer.body, "imgId").empty();
    }
    bool uploadVoice(const std::string& bytes)
    {
        const HttpAnswer answer
            = httpPost(world->webPort(), "UploadVoice.aspx", multipartForm({}, bytes), kMultipart);
        return jsonMember(answer.body, "code") == "0";
    }
};

// 4,179 pictures of 250 KB in 20 s grew the store to a gigabyte. The client's upload forms
// carry no sign-in, so uploads without one are counted together, each kind on its own, by
// the hour; and whatever the hour, the store holds so many bytes of them and no more.
TEST_F(WorldUploads, AnUploadFloodIsCountedByTheHourAndCappedInTotal)
{
    const std::string picture(250000, 'p');
    int taken = 0;
    for (int i = 0; i < 100; ++i)
        taken += uploadPicture(picture) ? 1 : 0;
    EXPECT_EQ(taken, kPerHour);
    EXPECT_EQ(storedBytes(), kPerHour * 250000LL);
    // Voice messages have a count of their own.
    EXPECT_TRUE(uploadVoice("ID3 a short voice message"));

    // The next hour takes pictures again, up to what the store may hold.
    clock.advance(3600 * 1000);
    taken = 0;
    for (int i = 0; i < 100; ++i)
        taken += uploadPicture(picture) ? 1 : 0;
    EXPECT_EQ(taken, (kStoreBytes - kPerHour * 250000LL - 25) / 250000);
    EXPECT_LE(storedBytes(), kStoreBytes);
    clock.advance(3600 * 1000);
    EXPECT_FALSE(uploadPicture(picture));
    EXPECT_FALSE(uploadVoice(std::string(400000, 'v')));
    EXPECT_LE(storedBytes(), kStoreBytes);
    // A small one still fits.
    EXPECT_TRUE(uploadVoice("ID3 another"));
}

// The profile photo comes with the account's sign-in: each account has its own count.
TEST_F(WorldUploads, ProfilePhotosAreCountedPerAccount)
{
    const Session ann = signUp("8613800000204");
    const Session bob = signUp("8613800000205");
    auto update = [&](const Session& who, const std::string& photo) {
        return jsonMember(httpPost(world->webPort(), "UpdatePlayerInfo.aspx",
                              multipartForm({ { "id", std::to_string(who.id) }, { "token", who.token },
                                                { "nickname", "Player" + std::to_string(who.id) },
                                                { "sex", "1" }, { "gameId", "1001" } },
                                  photo),
                              kMultipart)
                              .body,
            "code");
    };
    for (int i = 0; i < kPerHour; ++i)
        ASSERT_EQ(update(ann, "JPEG " + std::to_string(i)), "0") << i;
    const long long before = storedBytes();
    EXPECT_EQ(update(ann, "JPEG one too many"), "-1");
    EXPECT_EQ(storedBytes(), before);
    // Bob's own count, and the uploads without a sign-in, are untouched by Ann's.
    EXPECT_EQ(update(bob, "JPEG of Bob"), "0");
    EXPECT_TRUE(uploadPicture("a broadcaster picture"));
    clock.advance(3600 * 1000);
    EXPECT_EQ(update(ann, "JPEG an hour later"), "0");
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
#if defined(QV_SANITIZED)
    // The undefined-behaviour sanitizer checks a dynamic type it has not cached by writing
    // it through a pipe of its own, which a full descriptor table cannot give: every such
    // check would be reported as a bad object.
    GTEST_SKIP() << "the sanitizer's type checks need free descriptors";
#endif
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
