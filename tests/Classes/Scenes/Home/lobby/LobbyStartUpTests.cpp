// The real start-up: the desktop host as a process of its own, launched into the login
// scene against stand-in web, front-end and game servers running in this test, signs in by
// phone. The front-end server says the player is still in a match; the lobby model's rejoin
// must reach the game server and the table scene, through the links the application makes
// at start-up (no table model existed before).
#include "Net/Net/QMessage.h"
#include "kit/TempFolder.h"
#include "peers/StandInServer.h"
#include "peers/WebStandIn.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

namespace {

using peers::ReceivedFrame;
using peers::StandInServer;
using QSystem::Net::QMessage;

constexpr long long kMatch = 0x4d2; // an int on the status reply's wire
constexpr int kAccount = 12;

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeEntry(QMessage& m, const std::string& host, int port)
{
    m << kMatch << std::string("Friday table") << 77u << std::string("owner") << 555LL << host << port << 1
      << 1 << 0 << 60 << 424242 << 0 << 5 << 10 << 2 << 1700000000LL << 1700000100LL << 3 << 6 << 2 << 42LL;
}

void writeMatchRecord(QMessage& m)
{
    m << 11 << 1 << 1 << 0 << 60 << kMatch << std::string("Friday table") << 0 << 77u << std::string("owner")
      << 77LL << 5u << 100 << 0 << 0 << 0 << 0 << 424242 << 0 << 0 << 0 << 2 << 0LL;
    m << true << 6 << 1 << 10;
}

void writeJoinSnapshot(QMessage& m)
{
    m << 0 << static_cast<int>(kMatch);
    writeMatchRecord(m);
    m << 2 << 6 << 5 << 10 << 0 << 15000;
    m << 2 << 1700000000LL << 3 << 0;
    m << 0;
    m << 0 << 0 << 0 << -1 << 0 << 0 << 0;
    for (int i = 0; i < 5; ++i)
        m << -1;
    for (int i = 0; i < 9; ++i)
        m << false << 0;
    m << 0 << 0;
    m << true << 20 << -1 << -1 << -1;
    m << 0 << 1 << 42u << 420LL << 0 << 0;
}

} // namespace

TEST(LobbyStartUp, ARejoinAtLoginReachesTheTable)
{
    engine::testkit::TempFolder folder("qv-lobby-start");
    ASSERT_TRUE(folder.isValid());
    peers::WebStandIn web;
    StandInServer front;
    StandInServer game;
    ASSERT_TRUE(web.start());
    ASSERT_TRUE(front.start());
    ASSERT_TRUE(game.start());

    const std::string writable = folder.file("writable");
    std::filesystem::create_directories(writable);
    std::ofstream(writable + "/client.json")
        << "{\"LocalVersion\": 100, \"SelectSvr\": false, \"AppName\": \"Quorvane\", \"Apps\": [{\"Name\": "
           "\"Quorvane\", \"ResourcesPath\": \"res/\", \"WeXinAppID\": \"wx0\", \"GameID\": 1001}], "
           "\"DefaultSvr\": \"Local\", \"ServerAddrs\": [{\"Name\": \"Local\", \"WebSvr\": \""
        << web.webSvr() << "\", \"GameID\": -1}]}";
    web.answer("RequestVersion.aspx",
        "{\"version\": \"100\", \"resouceUrl\": \"" + web.webSvr()
            + "/config/\", \"downloadApp\": \"https://example.org/q.apk\", \"showVip\": true, "
              "\"sms_content\": \"s\", \"wechat_share_title\": \"t\", \"wechat_share_content\": \"c\", "
              "\"wechat_share_url\": \"u\"}");
    web.answer("login.aspx",
        "{\"code\": 0, \"userToken\": \"dG9rZW4tZm9yLXRlc3RzLW9ubHk=\", \"id\": " + std::to_string(kAccount)
            + ", \"unionIP\": \"127.0.0.1\", \"unionPort\": " + std::to_string(front.port()) + "}");

    // The lobby's server: the login, a profile it cannot give, the player's matches (which
    // put the match into the lobby's cache) and the status that says the player is in it.
    front.answer(0x100201, StandInServer::frame(0x100202, [](QMessage& m) { m << 0LL << 5 << true; }));
    front.answer(0x100203, StandInServer::frame(0x100204, [](QMessage& m) { m << 1LL; }));
    front.onFrame(0x100305, [&game](const ReceivedFrame&, StandInServer& s) {
        s.send(StandInServer::frame(0x100a02, [&game](QMessage& m) {
            m << 0 << 1;
            writeEntry(m, game.host(), game.port());
        }));
        s.send(StandInServer::frame(0x100306, [&game](QMessage& m) {
            m << 0 << kAccount << true << 1700000200LL << 1 << static_cast<int>(kMatch) << 1
              << std::string(game.host()) << game.port();
        }));
    });
    game.answer(0x103308, StandInServer::frame(0x103309, [](QMessage& m) { writeJoinSnapshot(m); }));

    const std::string script = folder.file("script.txt");
    // The login form the launch's answers bring; the table scene (its blinds label) the join
    // of the cached match opens.
    std::ofstream(script) << "waitfor login_phone\nwaitready login_phone\n"
                             "tap login_phone\ntype 13800138000\n"
                             "tap login_password\ntype secret1\n"
                             "tap btn_login\nwaitfor blinds\n";
    const std::string command = std::string("'") + QV_WORLD_DESKTOP + "' --headless --writable '" + writable
        + "' --script '" + script + "' > '" + folder.file("host.txt") + "' 2>&1";
    const int status = std::system(command.c_str());
    const std::string console = readFile(folder.file("host.txt")) + readFile(writable + "/Log/quorvane.log");
    ASSERT_TRUE(WIFEXITED(status)) << console;
    ASSERT_EQ(WEXITSTATUS(status), 0) << console;

    // Signed in, then the join of the cached match on the game server the status named.
    ASSERT_EQ(front.countOf(0x100201), 1u) << console;
    ASSERT_EQ(front.countOf(0x100305), 1u) << console;
    ASSERT_EQ(game.countOf(0x103308), 1u) << console;
    for (const ReceivedFrame& frame : game.frames()) {
        if (frame.msgId != 0x103308)
            continue;
        QMessage m = frame.message();
        long long matchId = 0;
        int kind = 0, code = 0;
        m >> matchId >> kind >> code;
        EXPECT_EQ(matchId, kMatch);
        EXPECT_EQ(kind, 1);
        EXPECT_EQ(code, 424242);
    }
    EXPECT_EQ(console.find("LobbyLinks: no table model"), std::string::npos) << console;
    // The table model read the join's snapshot, on which it switches to the table scene.
    EXPECT_NE(console.find("GAME PLAYER:0"), std::string::npos) << console;
}
