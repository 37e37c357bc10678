// The scripted run of the desktop host through the pages a table's controls open, against
// the world, both as processes of their own over real TCP and HTTP: two phones at once. The
// owner registers and, in the session the registration signed in, creates a table whose
// buy-ins wait for approval, starts it, sits and buys in; then opens in turn the scoreboard
// with its watchers, the host's commission by hand (the owner's alone), the gifts, the
// share card, the host settings and the invitations from the menu, and, once the second
// player has asked for a buy-in, the buy-in approvals, where the owner agrees. The second
// player registers, joins by the table's invitation code, sits and asks for the buy-in,
// which holds every chip a new account of this world has; on the owner's player panel the
// paid style analysis opens, and a magic emote the chips cannot pay for opens the in-table
// store. Each step ends in a screenshot in the build folder that is checked for a render
// error and a blank frame, and the world's console says what the person did; each page is
// waited for by its node and closed the way a person closes it before the next.
#include "world/WorldRunSteps.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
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

// The host's line when the back key reaches the scoreboard on top of the back-key stack,
// which hides it then and there.
const char* const kScoreboardTookBack = "onKeyBackClicked className:StatisticsView";

const std::vector<Step> kOwnerSteps = {
    // The registration's own sign-in loaded the table presets: the private create page makes
    // the table at once (its buy-ins wait for approval: the advanced switch is on by default).
    { "table-01-created-in-the-first-session",
        signUpScript("13900000041")
            + "tap bottom_bar/tab_home\ntap create_private_btn\ntap name_box\ntype Overlays\nkey return\n"
              "tap button_create_match\n"
            + worldSays("[world] game: account 1 joined match 1")
            + "waitready UIGameStart/BACKGROUND/BUTTON_START\n",
        [](const Context& c) {
            EXPECT_TRUE(has(c, "[world] game: account 1 created match 1 (9 seats, blinds 1/2"))
                << c.world.log();
            EXPECT_FALSE(hostSaid(c, "牌局配置缺失")) << c.host.console;
            EXPECT_EQ(linesWith(c.world.log(), "[world] web: account 1 signed in").size(), 1u);
        } },
    // The world says the buy-in before its answer reaches the host, which shows the seat's
    // chips in place of the buy-in wait.
    { "table-02-seated",
        startAndBuyIn(0) + worldSays("[world] game: account 1 bought in 200 at match 1")
            + "waitready seat_0/chips_bg/chips_label\n",
        [](const Context& c) { EXPECT_TRUE(has(c, "[world] game: account 1 bought in 200 at match 1")); } },
    // The record button: the players' buy-ins and results, the watchers below them. The
    // board opens before the answer, whose rows bring the players' names.
    { "table-03-scoreboard-and-watchers",
        "tap interactive_layer/BUTTON_RECORD\n"
            + worldSays("[world] game: account 1 read the scoreboard of match 1")
            + "waitready score_list/name\nwaitfor looker_table\nwait 0.5\n",
        [](const Context& c) {
            EXPECT_TRUE(has(c, "[world] game: account 1 read the scoreboard of match 1, 1 players"))
                << c.world.log();
        } },
    // The owner's own button on the scoreboard: the commission of each hand. The page opens
    // before the answer, whose filling hides the search's clear button (no name chosen).
    { "table-04-host-commission-records",
        "tap UIGameRecord/detail_button\n"
            + worldSays("[world] game: account 1 read the host's commission of match 1")
            + "waitready record_list\nwaitgone search_clear\nwait 0.5\n",
        [](const Context& c) { EXPECT_FALSE(hostSaid(c, "RecordDetail:")) << c.host.console; } },
    // The back key closes the records, then the scoreboard; the gift button opens the gifts.
    // The table behind this page and the next two is the same on every run: the second phone
    // has asked to buy in (the applications button its request brings shows), and is pictured
    // at rest, once its arrival banner has passed over the head.
    { "table-05-gifts",
        "key back\nwaitgone record_list\nkey back\nwaitgone score_list\n"
            + worldSays("[world] game: account 2 asks to buy in 200 at match 1")
            + "waitready interactive_layer/btn_apply\n"
              "tap interactive_layer/BUTTON_GIFT\nwaitready GiftView\n"
            + tableAtRest(),
        {} },
    { "table-06-share-card",
        "key back\nwaitgone GiftView\ntap interactive_layer/BUTTON_SHARE\nwaitready BUTTON_WX\n"
            + tableAtRest(),
        {} },
    // The menu's host entry: the approval switch and the buy-in range.
    { "table-07-host-settings",
        "key back\nwaitgone BUTTON_WX\ntap interactive_layer/BUTTON_SETTING\n"
        "tap interactive_layer/BACKGROUND/BUTTON_1\nwaitready approval_switch\n"
            + tableAtRest(),
        {} },
    // A touch beside the host settings closes them (the back key does not); the menu's
    // invitation entry lists the friends to ask to the table (none yet).
    { "table-08-invitations",
        "tap 360,1200\nwaitgone approval_switch\ntap interactive_layer/BUTTON_SETTING\n"
        "tap interactive_layer/BACKGROUND/BUTTON_5\nwaitready inv_list\nwait 0.5\n",
        {} },
    // The applications button shows once the second player has asked; the owner answers
    // once the second player is done with the pages a box would cover: the answer's box
    // over the second player's scoreboard would take its back key, and the board stay.
    { "table-09-buy-in-approvals",
        "key back\nwaitgone inv_list\n" + worldSays("[world] game: account 2 read the scoreboard of match 1")
            + "tap interactive_layer/btn_apply\nwaitready apply_list\nwait 0.5\n",
        {} },
    { "table-10-approved",
        hostSays("player", kScoreboardTookBack) + "tap apply_list/btn_yes\n"
            + worldSays("[world] game: account 2 bought in 200 at match 1") + "waitgone LoadingView\n",
        [](const Context& c) {
            EXPECT_TRUE(has(c, "[world] game: account 2 bought in 200 at match 1"));
            EXPECT_FALSE(hostSaid(c, "no config text")) << c.host.console;
        } },
};

// The second player's steps, the table's invitation code typed on the games tab.
std::vector<Step> playerSteps(const std::string& code)
{
    return {
        { "table-11-joined-by-code",
            signUpScript("13900000042") + "tap bottom_bar/tab_home\ntap code_box\ntype " + code
                + "\nkey return\ntap Button_1\n" + worldSays("[world] game: account 2 joined match 1")
                + "waitready seat_4/sit_button\n",
            {} },
        // The buy-in of 200 is every chip the account has; it waits for the owner.
        { "table-12-asks-to-buy-in",
            "tap seat_4/sit_button\ntap bring_chips/BUTTON_OK\n"
                + worldSays("[world] game: account 2 asks to buy in 200 at match 1") + tableAtRest(),
            {} },
        // The owner's avatar opens the player panel; its analysis button pays 10 diamonds for
        // the owner's statistic and opens the style analysis over the table.
        { "table-13-style-analysis",
            worldSays("[world] game: account 1 bought in 200 at match 1")
                + "tap seat_0/avatar_button\ntap player_panel/BUTTON_DETAIL_DATA\n"
                + worldSays("[world] records: account 2 opened the statistic of account 1")
                + "waitready UserPreferencePage\nwait 0.5\n",
            [](const Context& c) {
                EXPECT_TRUE(has(c, "[world] records: account 2 opened the statistic of account 1 (cost type"))
                    << c.world.log();
            } },
        // The back key closes the analysis; the panel's first magic emote costs more than the
        // chips left: the in-table store opens instead.
        { "table-14-in-table-store",
            "key back\nwaitgone UserPreferencePage\ntap player_panel/emote_list/emote_icon\n"
            "waitready StoreView\nwait 0.5\n",
            [](const Context& c) { EXPECT_FALSE(hostSaid(c, "StoreView:")) << c.host.console; } },
        // The store closed, the scoreboard as a player sees it (no commission button): the
        // owner agrees once the back key has closed it.
        { "table-15-scoreboard-of-a-player",
            "key back\nwaitgone StoreView\ntap interactive_layer/BUTTON_RECORD\n"
                + worldSays("[world] game: account 2 read the scoreboard of match 1")
                + "waitready score_list/name\nwait 0.5\n",
            [](const Context& c) {
                EXPECT_TRUE(has(c, "[world] game: account 2 read the scoreboard of match 1, 1 players"))
                    << c.world.log();
            } },
        // The owner's agreement seats the chips, and a box says so; the seat's chips may come a
        // frame after the box, and the hand the world then deals is pictured at rest.
        { "table-16-approved",
            "key back\nwaitgone score_list\n" + worldSays("[world] game: account 2 bought in 200 at match 1")
                + "waitready btn_first\nwaitready seat_4/chips_bg/chips_label\n" + tableAtRest(),
            [](const Context& c) { EXPECT_FALSE(hostSaid(c, "no config text")) << c.host.console; } },
    };
}

// The table's invitation code from the world's line of its creation, waited for in real
// time; empty when it did not come.
std::string invitationCode(const WorldProcess& world)
{
    const std::string marker = "[world] game: account 1 created match 1 (";
    for (int i = 0; i < 1200; ++i) {
        const std::string log = world.log();
        const size_t line = log.find(marker);
        const size_t code = line == std::string::npos ? line : log.find(", code ", line);
        if (code != std::string::npos && log.size() >= code + 13)
            return log.substr(code + 7, 6);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return std::string();
}

class WorldTableOverlaysRun : public RunFolder { };

TEST_F(WorldTableOverlaysRun, EveryPageATableControlOpensIsReachedByTouch)
{
    // Without opponents the two phones are the table; every account starts with the chips
    // of one buy-in.
    WorldProcess world(
        folder / "world", { "--table-seats", "9", "--opponents", "0", "--start-chips", "200" });
    ASSERT_TRUE(world.ready()) << world.log();
    const fs::path second = folder / "world" / "writable-second";
    fs::create_directories(second);
    fs::copy(world.writable(), second, fs::copy_options::recursive);
    fs::remove_all(second / "Log");

    const std::string ownerScript = scriptOf(kOwnerSteps);
    HostRun owner;
    std::thread ownerPhone([&] { owner = runHost(folder, world.writable(), ownerScript, "owner"); });
    const std::string code = invitationCode(world);
    HostRun player;
    const std::vector<Step> steps = playerSteps(code.empty() ? "000000" : code);
    player = runHost(folder, second, scriptOf(steps), "player");
    ownerPhone.join();

    ASSERT_FALSE(code.empty()) << world.log();
    {
        SCOPED_TRACE("owner");
        checkSteps(kOwnerSteps, world, owner, world.writable());
    }
    {
        SCOPED_TRACE("player");
        checkSteps(steps, world, player, second);
    }
}

} // namespace
