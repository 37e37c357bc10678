// The stand-in server with a plain blocking client: frames are cut whatever the pieces they
// arrive in, scripts answer by id on the frame's own connection, and listening can stop
// (attempts refused) and resume on the same port.
#include "peers/StandInServer.h"

#include <arpa/inet.h>
#include <chrono>
#include <cstring>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

using namespace std::chrono_literals;
using peers::Bytes;
using peers::StandInServer;
using QSystem::Net::QMessage;

namespace {

// A blocking loopback client; -1 when the connection is refused.
int connectTo(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr;
    std::memset(&addr, 0, sizeof(addr));
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void sendAll(int fd, const uint8_t* data, size_t size)
{
    ASSERT_EQ(::send(fd, data, size, MSG_NOSIGNAL), static_cast<ssize_t>(size));
}

// Reads exactly size bytes (the test knows how many are coming).
Bytes readExactly(int fd, size_t size)
{
    Bytes bytes(size);
    size_t got = 0;
    while (got < size) {
        const ssize_t n = ::recv(fd, bytes.data() + got, size - got, 0);
        if (n <= 0)
            break;
        got += static_cast<size_t>(n);
    }
    bytes.resize(got);
    return bytes;
}

} // namespace

TEST(StandInServer, CutsFramesRecordsThemAndAnswersByScript)
{
    StandInServer server;
    ASSERT_TRUE(server.start());
    const Bytes reply = StandInServer::frame(0x100202, [](QMessage& m) { m << 0 << std::string("ok"); });
    server.answer(0x100201, reply);

    const int client = connectTo(server.port());
    ASSERT_GE(client, 0);
    ASSERT_TRUE(server.waitForConnections(1, 5s));
    const Bytes login = StandInServer::frame(0x100201, [](QMessage& m) { m << 42; });
    const Bytes heartbeat = StandInServer::frame(0x100001);
    Bytes stream = login;
    stream.insert(stream.end(), heartbeat.begin(), heartbeat.end());
    // In three pieces: inside the first header, inside the second, the rest.
    sendAll(client, stream.data(), 5);
    sendAll(client, stream.data() + 5, login.size() + 2 - 5);
    sendAll(client, stream.data() + login.size() + 2, stream.size() - login.size() - 2);
    ASSERT_TRUE(server.waitForFrames(2, 5s));

    EXPECT_EQ(server.idsOn(0), (std::vector<unsigned int> { 0x100201, 0x100001 }));
    const std::vector<peers::ReceivedFrame> frames = server.frames();
    EXPECT_EQ(frames[0].bytes, login);
    EXPECT_EQ(frames[1].bodySize(), 0u);
    QMessage body = frames[0].message();
    int field = 0;
    body >> field;
    EXPECT_EQ(field, 42);
    EXPECT_EQ(readExactly(client, reply.size()), reply) << "the script answered the login";
    EXPECT_EQ(server.countOf(0x100001), 1u);
    EXPECT_FALSE(server.sawBadStream());
    ::close(client);
    EXPECT_TRUE(server.waitForClientEnd(0, 5s));
}

// A frame of the largest length spans several reads; a length word over the limit ends
// the cutting, so a good frame after it is not recorded.
TEST(StandInServer, CutsTheLargestFrameAndStopsAtAnOverLongLengthWord)
{
    StandInServer server;
    ASSERT_TRUE(server.start());
    const int client = connectTo(server.port());
    ASSERT_GE(client, 0);

    auto header = [](unsigned int id, unsigned int length) {
        Bytes bytes(12, 0);
        QSystem::Net::writeFrameWord(bytes.data(), id);
        QSystem::Net::writeFrameWord(bytes.data() + 4, length);
        QSystem::Net::writeFrameWord(bytes.data() + 8, 7);
        return bytes;
    };
    Bytes largest = header(0x100301, QSystem::Net::kMaxFrameLength);
    largest.resize(QSystem::Net::kMaxFrameSize, 0x5a);
    const Bytes small = StandInServer::frame(0x100001);
    Bytes stream = largest;
    stream.insert(stream.end(), small.begin(), small.end());
    const Bytes overLong = header(0x100302, QSystem::Net::kMaxFrameLength + 1);
    stream.insert(stream.end(), overLong.begin(), overLong.end());
    stream.insert(stream.end(), small.begin(), small.end());
    sendAll(client, stream.data(), stream.size());
    ::shutdown(client, SHUT_WR);
    ASSERT_TRUE(server.waitForClientEnd(0, 5s)) << "the reader met the end after every byte";

    const std::vector<peers::ReceivedFrame> frames = server.frames();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].bytes, largest);
    EXPECT_EQ(frames[0].thirdWord, 7u);
    EXPECT_EQ(frames[1].bytes, small);
    EXPECT_TRUE(server.sawBadStream());
    ::close(client);
}

TEST(StandInServer, StopsAndResumesListeningOnTheSamePort)
{
    StandInServer server;
    ASSERT_TRUE(server.start());
    const int port = server.port();
    server.stopListening();
    EXPECT_LT(connectTo(port), 0) << "refused while not listening";
    ASSERT_TRUE(server.resumeListening());
    EXPECT_EQ(server.port(), port);
    const int client = connectTo(port);
    ASSERT_GE(client, 0);
    ASSERT_TRUE(server.waitForConnections(1, 5s));
    server.dropNewest();
    char byte;
    EXPECT_EQ(::recv(client, &byte, 1, 0), 0) << "a dropped connection reads the end";
    ::close(client);
}
