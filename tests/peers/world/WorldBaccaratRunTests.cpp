// The scripted run of the desktop host through the baccarat room against the world, both
// as processes of their own over real TCP and HTTP: a new player registers and signs in,
// goes from the lobby's hot list into a room, bets on two areas by touch, confirms, sees
// the cards and the result, opens the roads and leaves back to the lobby. Each step ends in
// a screenshot in the build folder that is checked for a render error and a blank frame.
// The world runs its rounds paced by the room's members (--baccarat-paced): the host's
// waits run on its frame clock, faster than real time, so a round on the world's clock
// could not be timed by a script.
#include "world/WorldHostRun.h"
#include "world/WorldTestClient.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace world::run;
using QSystem::Net::QMessage;

struct Context {
    const WorldProcess& world;
    const HostRun& host;
};

struct Step {
    const char* name; // of its screenshot
    std::string script; // the host's script lines up to the screenshot
    const char* waitsFor; // the page or control the step needs; null when it runs today
    std::function<void(const Context&)> check;
};

// The room's creator is registered first by the run itself (account 1); the host's player
// is account 2.
constexpr const char* kCreatorPhone = "8613900000022";

bool has(const Context& c, const std::string& text)
{
    return c.world.log().find(text) != std::string::npos;
}

const Step kSteps[] = {
    // A new player, as the hold'em road registers one: the code by the world's SMS (its
    // fixed code), then the sign-in the registration starts once its box is closed.
    { "bjl-01-register",
        "waitfor btn_register\n"
        "tap btn_register\nwait 0.5\n"
        "tap register_page/reg_phone\ntype 13900000021\n"
        "tap register_page/btn_get_code\n"
            + worldSays("[world] verification code for 8613900000021: 246810")
            + "tap register_page/reg_code\ntype 246810\n"
              "tap register_page/reg_password\ntype secret12\n"
              "tap register_page/btn_reg\nwaitfor btn_first\nwait 0.5\n",
        nullptr,
        [](const Context& c) {
            EXPECT_TRUE(has(c, "[world] verification code for 8613900000021: 246810")) << c.world.log();
            EXPECT_TRUE(has(c, "[world] web: account 2 registered")) << c.world.log();
        } },
    { "bjl-02-sign-in", "tap btn_first\nwaitfor bottom_bar\n", nullptr,
        [](const Context& c) {
            EXPECT_TRUE(has(c, "[world] web: account 2 signed in")) << c.world.log();
            EXPECT_EQ(c.host.console.find("secret12"), std::string::npos) << "the password is never logged";
        } },
    // The discover tab again: its hot list asks the world, which lists the open room.
    { "bjl-03-hot-list", "tap bottom_bar/tab_record\nwait 0.5\ntap bottom_bar/tab_found\n", nullptr,
        [](const Context& c) {
            EXPECT_EQ(
                c.host.console.find("HomeScene: the discover page could not be built"), std::string::npos)
                << c.host.console;
        } },
    // A room made through the games tab's create road is WorldBaccaratCreateRunTests.cpp's.
    // The room's row at the top of the hot list, once the world's list has brought it;
    // entering opens the betting at once: the room's menu button is there once the
    // world's answer has built the room.
    { "bjl-05-enter-the-room",
        "waitready hot_list/MATCHCELL\ntap 360,930\n"
            + worldSays("[world] game: account 2 entered baccarat room 1") + "waitready Button_muen\n",
        nullptr,
        [](const Context& c) {
            EXPECT_TRUE(has(c, "[world] game: account 2 entered baccarat room 1")) << c.world.log();
            EXPECT_EQ(c.host.console.find("script line"), std::string::npos) << c.host.console;
        } },
    // A chip of 500 on area 1 (the banker), one of 100 on area 3 (the tie): the chips fly
    // onto the table, nothing is sent yet.
    { "bjl-06-bet-on-two-areas",
        "tap PageView/chip_4\ntap Radio_1/Betarea\nwait 0.5\ntap PageView/chip_3\ntap Radio_3/Betarea\nwait "
        "1\n",
        nullptr, {} },
    // The confirm sends both bets at once; the player being the room's only member, the
    // world deals the round: the cards fly to their places and turn. The world's line comes
    // before its notices reach the host: the cards' panel the deal opens is waited for.
    { "bjl-07-confirm-and-deal",
        "tap bac_yes\n" + worldSays("[world] baccarat room 1 round 1: ") + "waitready open_bg\n", nullptr,
        [](const Context& c) {
            const std::string log = c.world.log();
            EXPECT_EQ(linesWith(log, "[world] baccarat: account 2 bet ").size(), 2u) << log;
            EXPECT_NE(log.find("[world] baccarat: account 2 bet 500 on area 1"), std::string::npos) << log;
            EXPECT_NE(log.find("[world] baccarat: account 2 bet 100 on area 3"), std::string::npos) << log;
            EXPECT_EQ(linesWith(log, "[world] baccarat room 1 round 1: ").size(), 1u) << log;
            EXPECT_EQ(c.host.console.find("GameCard: no slot"), std::string::npos) << c.host.console;
        } },
    // The cards turned, the points and the winning side lit; the room stays on the result
    // (one round in the whole run: nothing is dealt by the clock). The world's line comes
    // before its notices reach the host: the result panel they open is waited for, then the
    // cards' flights and turns.
    { "bjl-08-result", "waitready Settlement_Panel\nwait 3\n", nullptr,
        [](const Context& c) {
            EXPECT_EQ(linesWith(c.world.log(), "[world] baccarat room 1 round ").size(), 1u) << c.world.log();
        } },
    // The roads: the panel asks for the record, which holds the round just dealt; the
    // world then opens the next round. The roads are drawn when the record has come, which
    // no node shows but the host's console says ("host" is runHost's name for its start).
    { "bjl-09-roads",
        "tap Button_Baccarat_Record\n"
            + worldSays("[world] baccarat: account 2 read the road of room 1, 1 rounds")
            + hostSays("host", "_gameResult.count: 1") + "tap Railway_button\n",
        nullptr,
        [](const Context& c) {
            EXPECT_TRUE(has(c, "[world] baccarat: account 2 read the road of room 1, 1 rounds"))
                << c.world.log();
            EXPECT_EQ(c.host.console.find("script line"), std::string::npos) << c.host.console;
        } },
    // The panel closed by a touch beside it; the menu's exit leads back to the lobby, whose
    // tab bar the last touch finds (a missing node stops the script).
    { "bjl-10-back-to-the-lobby",
        "tap 360,100\nwait 0.5\ntap Button_muen\nwait 0.5\ntap Button_exitroom\ntap "
        "bottom_bar/tab_home\n"
            + worldSays("[world] game: account 2 left baccarat room 1"),
        nullptr,
        [](const Context& c) {
            EXPECT_TRUE(has(c, "[world] game: account 2 left baccarat room 1")) << c.world.log();
            EXPECT_EQ(c.host.console.find("script line"), std::string::npos) << c.host.console;
        } },
};

fs::path screenshotFolder()
{
    const fs::path folder = fs::path(QV_WORLD_SCREENSHOTS);
    fs::create_directories(folder);
    return folder;
}

// The creator's room, made over the world's own protocols before the host starts; the
// creator's connection then closes, leaving the room to its players.
void createRoom(const WorldProcess& world)
{
    using namespace world::testing;
    const int web = world.webPort();
    ASSERT_EQ(
        httpPost(web, "RequestVerifyCode.aspx", std::string("gameid=1001&meth=0&tel=") + kCreatorPhone).body,
        "{\"code\":0}");
    ASSERT_EQ(httpPost(web, "register.aspx",
                  std::string("gameid=1001&password=secret12&verifyCode=246810&platform=1&imei=&userName=")
                      + kCreatorPhone)
                  .body,
        "{\"code\":0}");
    const HttpAnswer login = httpPost(web, "login.aspx",
        std::string("gameid=1001&password=secret12&platform=1&imei=x&username=") + kCreatorPhone);
    ASSERT_EQ(jsonMember(login.body, "code"), "0") << login.body;
    FrameClient game;
    ASSERT_TRUE(game.connect(world.gamePort()));
    game.send(0x103201, [&](QMessage& m) { writeToken(m, jsonMember(login.body, "userToken")); });
    Frame reply;
    ASSERT_TRUE(game.waitFor(0x103202, reply));
    game.send(0x103901, [](QMessage& m) { m << std::string("Dragon hall") << 0LL << 1; });
    ASSERT_TRUE(game.waitFor(0x103902, reply));
    QMessage m = reply.message();
    int code = -1;
    m >> code;
    ASSERT_EQ(code, 0);
}

class WorldBaccaratRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = "/tmp/qv-world-bjl-run-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    fs::path folder;
};

TEST_F(WorldBaccaratRun, ThroughTheRoomAndBackToTheLobby)
{
    WorldProcess world(folder / "world", { "--baccarat-paced" });
    ASSERT_TRUE(world.ready()) << world.log();
    createRoom(world);
    if (HasFatalFailure())
        return;
    std::string script;
    std::vector<const Step*> steps;
    for (const Step& step : kSteps) {
        if (step.waitsFor)
            continue;
        const fs::path shot = screenshotFolder() / (std::string(step.name) + ".png");
        fs::remove(shot);
        script += step.script + ("screenshot " + shot.string() + "\n");
        steps.push_back(&step);
    }
    const HostRun host = runHost(folder, world.writable(), script);
    ASSERT_EQ(host.status, 0) << host.console;
    EXPECT_EQ(renderErrors(host.console), "");
    for (const Step* step : steps) {
        SCOPED_TRACE(step->name);
        const fs::path shot = screenshotFolder() / (std::string(step->name) + ".png");
        ASSERT_TRUE(fs::exists(shot));
        EXPECT_TRUE(notBlank(shot));
        if (step->check)
            step->check({ world, host });
    }
}

// The steps still waiting, each named with what it needs.
class WorldBaccaratWaitingStep : public ::testing::TestWithParam<const Step*> { };
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(WorldBaccaratWaitingStep);

TEST_P(WorldBaccaratWaitingStep, WaitsForItsPage)
{
    GTEST_SKIP() << GetParam()->name << " waits for " << GetParam()->waitsFor;
}

std::vector<const Step*> waitingSteps()
{
    std::vector<const Step*> out;
    for (const Step& step : kSteps) {
        if (step.waitsFor)
            out.push_back(&step);
    }
    return out;
}

void PrintTo(const Step* step, std::ostream* os)
{
    *os << step->name;
}

INSTANTIATE_TEST_SUITE_P(Room, WorldBaccaratWaitingStep, ::testing::ValuesIn(waitingSteps()),
    [](const ::testing::TestParamInfo<const Step*>& info) {
        std::string name;
        for (const char* c = info.param->name; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

} // namespace
