// The scripted run of the desktop host through the baccarat create road against a paced
// world, both as processes of their own over real TCP and HTTP, in one start of the host: a
// new player registers and, in the same session, opens the games tab's game-kind chooser by
// its public create button, chooses baccarat, names a room on the room page and creates it,
// which leads into the room; there one chip goes on each of the seven bet areas, the confirm
// sends them all and the world deals the round; the creator's menu closes the room. Each
// step ends in a screenshot in the build folder that is checked for a render error and a
// blank frame, and the world's console says what the person did.
#include "world/WorldRunSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace world::run;

bool has(const Context& c, const std::string& text)
{
    return c.world.log().find(text) != std::string::npos;
}

bool hostSaid(const Context& c, const std::string& text)
{
    return c.host.console.find(text) != std::string::npos;
}

// The chip of 100 (the third of the row), then each area in turn: banker, player, tie, the
// two pairs and the two dragon bonuses. The first room mode takes 10 to 500 on the last five.
std::string chipOnEveryArea()
{
    std::string lines = "tap PageView/chip_3\n";
    for (int area = 1; area <= 7; ++area)
        lines += "tap Radio_" + std::to_string(area) + "/Betarea\n";
    return lines + "wait 1\n";
}

const std::vector<Step> kSteps = {
    // The registration's own sign-in is enough for every create page: no second start.
    { "bjl-create-01-game-chooser",
        signUpScript("13900000023") + "tap bottom_bar/tab_home\ntap game_page/create_public_btn\nwait 0.5\n",
        [](const Context& c) {
            EXPECT_TRUE(has(c, "[world] web: account 1 signed in")) << c.world.log();
            EXPECT_FALSE(hostSaid(c, "GamePage:")) << c.host.console;
        } },
    // "百家乐" hides the chooser and opens the room page; the name typed, the first mode chosen.
    { "bjl-create-02-room-page",
        "tap game_page/baccaratBtn\ntap room_name_box\ntype Dragon hall\nkey return\n"
        "tap checkBox\nframes 1\n",
        [](const Context& c) { EXPECT_FALSE(hostSaid(c, "CreateBaccaratPage:")) << c.host.console; } },
    // The create button asks the game server for the room, and the player enters it.
    { "bjl-create-03-room",
        "tap yesBtn\n" + worldSays("[world] game: account 1 entered baccarat room 1")
            + "waitready Button_muen\nwait 1\n",
        [](const Context& c) {
            EXPECT_TRUE(has(c, "[world] game: account 1 created baccarat room 1")) << c.world.log();
            EXPECT_TRUE(has(c, "[world] game: account 1 entered baccarat room 1")) << c.world.log();
            EXPECT_FALSE(hostSaid(c, "[message box]")) << c.host.console;
        } },
    // Nothing is sent before the confirm; an area that refused its chip would send nothing.
    { "bjl-create-04-a-chip-on-every-area", chipOnEveryArea(), {} },
    // The confirm sends the seven bets; the player being the room's only member, the world
    // deals the round at once. Its notices reach the host after its line: the result panel
    // they open is waited for, then the cards' flights and turns.
    { "bjl-create-05-dealt",
        "tap bac_yes\n" + worldSays("[world] baccarat room 1 round 1: ")
            + "waitready Settlement_Panel\nwait 3\n",
        [](const Context& c) {
            const std::string log = c.world.log();
            EXPECT_EQ(linesWith(log, "[world] baccarat: account 1 bet ").size(), 7u) << log;
            for (int area = 1; area <= 7; ++area) {
                SCOPED_TRACE(area);
                EXPECT_TRUE(
                    has(c, "[world] baccarat: account 1 bet 100 on area " + std::to_string(area) + "\n"))
                    << log;
            }
            EXPECT_EQ(linesWith(log, "[world] baccarat room 1 round 1: ").size(), 1u) << log;
        } },
    // The creator's menu closes the room and leads back to the lobby.
    { "bjl-create-06-closed-and-back-to-the-lobby",
        "tap Button_muen\ntap Button_closeroom\n"
            + worldSays("[world] game: baccarat room 1 closed by account 1") + "waitready bottom_bar\n",
        [](const Context& c) { EXPECT_TRUE(has(c, "[world] game: baccarat room 1 closed by account 1")); } },
};

class WorldBaccaratCreateRun : public RunFolder { };

TEST_F(WorldBaccaratCreateRun, ARoomMadeOnTheRoomPageTakesABetOnEachArea)
{
    WorldProcess world(folder / "world", { "--baccarat-paced" });
    ASSERT_TRUE(world.ready()) << world.log();
    const HostRun host = runHost(folder, world.writable(), scriptOf(kSteps));
    checkSteps(kSteps, world, host, world.writable());
}

} // namespace
