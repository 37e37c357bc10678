// The desktop host shows the table: its own process, started headless with a script against
// stand-in web, front-end and game servers, signs in, joins a table by its invitation code on
// the lobby's games tab and reaches the table scene, whose frame it writes as a PNG.
#include "Classes/Scenes/Game/model/GameTableFixture.h"

#include "network/FrontMsgIds.h"
#include "peers/WebStandIn.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <stb_image.h>

namespace {

using namespace tabletest;

constexpr unsigned kLocalVersion = 40;
constexpr int kGameId = 9;
constexpr int kInviteCode = 424242;
constexpr long long kMatch = 0x100000031LL;

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// More than one colour: something was drawn.
bool drawn(const std::string& png)
{
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load(png.c_str(), &width, &height, &channels, 4);
    if (!pixels)
        return false;
    std::set<uint32_t> colours;
    for (int i = 0; i < width * height && colours.size() < 2; ++i) {
        const stbi_uc* p = pixels + static_cast<size_t>(i) * 4;
        colours.insert(uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]);
    }
    stbi_image_free(pixels);
    return colours.size() > 1;
}

TEST(TableHostRun, TheDesktopHostSignsInJoinsByCodeAndShowsTheTable)
{
    if (std::string(QV_TABLE_HOST).empty())
        GTEST_SKIP() << "no desktop host in this build";
    peers::WebStandIn web;
    StandInServer front;
    StandInServer game;
    ASSERT_TRUE(web.start());
    ASSERT_TRUE(front.start());
    ASSERT_TRUE(game.start());
    web.answer("RequestVersion.aspx",
        "{\"version\": \"" + std::to_string(kLocalVersion)
            + "\", \"resouceUrl\": \"http://127.0.0.1:1/config/\", \"downloadApp\": "
              "\"https://example.org/q.apk\","
              " \"showVip\": true, \"sms_content\": \"s\", \"wechat_share_title\": \"t\","
              " \"wechat_share_content\": \"c\", \"wechat_share_url\": \"u\"}");
    web.answer("login.aspx",
        "{\"code\": 0, \"userToken\": \"dG9rZW4=\", \"id\": " + std::to_string(kSelfId)
            + ", \"unionIP\": \"127.0.0.1\", \"unionPort\": " + std::to_string(front.port()) + "}");
    // The front-end server signs the player in and finds the table of the code, on the game
    // stand-in; the game server answers the join with a table of three.
    front.answer(
        0x100201, StandInServer::frame(frontmsg::kLoginReply, [](QMessage& m) { m << 0LL << 0 << true; }));
    front.onFrame(frontmsg::kPrivateMatchRequest, [&](const peers::ReceivedFrame&, StandInServer& s) {
        s.send(StandInServer::frame(frontmsg::kPrivateMatchReply, [&](QMessage& m) {
            m << 0 << kMatch << std::string("Friday table") << 2002u << std::string("Bob") << 555LL
              << std::string(game.host()) << game.port() << 1 << 1 << 0 << 60 << kInviteCode << 0 << 5 << 10
              << 2 << 1700000000LL << 1700000000LL << 2 << 6 << 1 << 0LL;
        }));
    });
    game.onFrame(gamemsg::kJoinRequest, [](const peers::ReceivedFrame&, StandInServer& s) {
        Snapshot table;
        table.match.matchId = kMatch;
        table.match.ownerId = 2002;
        table.match.ownerName = "Bob";
        table.match.inviteCode = kInviteCode;
        table.members = { { static_cast<int>(kSelfId), "Ann" }, { 2002, "Bob" }, { 2003, "Cid" } };
        table.seated
            = { { 2002, "Bob", 1, 4, 5000, 0, -1, -1, 0 }, { 2003, "Cid", 4, 5, 1200, 0, -1, -1, 0 } };
        s.send(StandInServer::frame(gamemsg::kJoinReply, [&](QMessage& m) { writeSnapshot(m, table); }));
    });

    engine::testkit::TempFolder folder("qv-table-host");
    ASSERT_TRUE(folder.isValid());
    const std::string writable = folder.file("writable");
    fixture::writeResource(folder, "writable/client.json",
        "{\"LocalVersion\": " + std::to_string(kLocalVersion)
            + ", \"SelectSvr\": false, \"AppName\": \"app\", \"Apps\": [{\"Name\": \"app\", "
              "\"ResourcesPath\": "
              "\"res/\", \"WeXinAppID\": \"wx\", \"GameID\": 3}], \"DefaultSvr\": \"Local\", "
              "\"ServerAddrs\": "
              "[{\"Name\": \"Local\", \"WebSvr\": \""
            + web.webSvr() + "\", \"GameID\": " + std::to_string(kGameId) + "}]}");
    const std::string table = folder.file("table.png");
    // Each step waits for the state it needs: the login form the launch's answers bring, the
    // lobby, whose busy overlay waits for answers the stand-in does not give until its time-out
    // (180 s of frames, a minute or more of real time on a busy machine), the games tab's
    // code box, and the table scene the join opens.
    std::ofstream(folder.file("script.txt"))
        << "waitfor login_phone\nwaitready login_phone\n"
           "tap login_phone\ntype 13800138000\n"
           "tap login_password\ntype secret1\n"
           "tap btn_login\nwaitfor bottom_bar\nwaitgone LoadingView 900\n"
           "tap bottom_bar/tab_home\nwaitready code_box\n"
           "tap code_box\ntype "
        << kInviteCode
        << "\nkey return\ntap Button_1\nwaitready blinds\n"
           "waitgone LoadingView\ntap blinds\nframes 1\nscreenshot "
        << table << "\n";
    const std::string command = std::string("'") + QV_TABLE_HOST + "' --headless --writable '" + writable
        + "' --script '" + folder.file("script.txt") + "' > '" + folder.file("host.txt") + "' 2>&1";
    const int status = std::system(command.c_str());
    const std::string console = readAll(folder.file("host.txt"));
    ASSERT_TRUE(WIFEXITED(status)) << console;
    EXPECT_EQ(WEXITSTATUS(status), 0) << console;

    // The code went to the front-end server, the join to the game server, and the table's
    // blinds label was there to be touched (the script fails on a missing name).
    const std::vector<peers::ReceivedFrame> asked = front.frames();
    bool codeAsked = false;
    for (const peers::ReceivedFrame& frame : asked) {
        if (frame.msgId != frontmsg::kPrivateMatchRequest)
            continue;
        QMessage m = frame.message();
        int code = 0;
        m >> code;
        codeAsked = code == kInviteCode;
    }
    EXPECT_TRUE(codeAsked) << console;
    EXPECT_EQ(game.countOf(gamemsg::kJoinRequest), 1u) << console;
    EXPECT_TRUE(drawn(table)) << console;
    EXPECT_EQ(console.find("script line"), std::string::npos) << console;
    // The picture stays in the build folder to be looked at.
    std::ifstream in(table, std::ios::binary);
    std::ofstream(std::string(QV_TABLE_SCREENSHOTS) + "/TableHostRun.png", std::ios::binary) << in.rdbuf();
}

} // namespace
