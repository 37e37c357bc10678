// The scripted run of the desktop host through the club pages against the world, both as
// processes of their own over real TCP and HTTP, in three starts of the host: the owner
// registers, opens the club tab, creates a club with its name and city; a second player on
// a phone of their own registers, searches the club by name, opens it from the results and
// asks to join; the owner comes back, opens the club's join requests from the club tab and
// agrees. Each step ends in a screenshot in the build folder that is checked for a render
// error and a blank frame, and the world's console says what the person did.
#include "world/WorldRunSteps.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace world::run;

bool has(const Context& c, const std::string& text)
{
    return c.world.log().find(text) != std::string::npos;
}

const std::string kOwnerSignsUp = signUpScript("13900000061");
const std::string kPlayerSignsUp = signUpScript("13900000062");

// The owner's phone: account 1 of the fresh store. The registration's own sign-in loaded
// the configuration tables, so the create page, which counts the clubs the VIP level
// allows, is opened in the same session.
const std::vector<Step> kOwnerSteps = {
    { "club-01-sign-in", kOwnerSignsUp,
        [](const Context& c) { EXPECT_TRUE(has(c, "[world] web: account 1 signed in")) << c.world.log(); } },
    // No clubs yet: the tab's picture with its join and create buttons.
    { "club-02-club-tab", "tap bottom_bar/tab_club\n",
        [](const Context& c) { EXPECT_FALSE(has(c, "no handler for 0x1004")) << c.world.log(); } },
    { "club-03-create-page", "tap BUTTON_CREATE_CLUB\ntap name_box\ntype World Aces\nkey return\n", {} },
    { "club-04-city-select", "tap button_area\n", {} },
    // Beijing, the first city of the first region; the page goes back to the create page.
    { "club-05-city-chosen", "tap city_101\n", {} },
    // The world's answer closes the create page over the club tab, which lists the club.
    { "club-06-club-created",
        "tap button_create\n"
            + worldSays("[world] club 100001 \"World Aces\" created by account 1 in city 101")
            + "waitready club_table/club_avatar\n",
        [](const Context& c) {
            EXPECT_TRUE(has(c, "[world] club 100001 \"World Aces\" created by account 1 in city 101"))
                << c.world.log();
        } },
};

const std::vector<Step> kPlayerSteps = {
    { "club-07-second-player", kPlayerSignsUp,
        [](const Context& c) { EXPECT_TRUE(has(c, "[world] web: account 2 signed in")) << c.world.log(); } },
    { "club-08-search-page",
        "tap bottom_bar/tab_club\ntap BUTTON_JOIN_CLUB\ntap search_box\ntype World "
        "Aces\n",
        {} },
    { "club-09-search-results", "tap button_search\n",
        [](const Context& c) {
            EXPECT_TRUE(has(c, "[world] club search by name \"World Aces\": club 100001")) << c.world.log();
        } },
    // The result's row opens the application page, which asks for the members.
    { "club-10-application", "tap result_table/text_club_name\n", {} },
    // The overlay the request shows is no wait here: the members' answer the page asked for
    // hides it. The world's line comes as late as its answer.
    { "club-11-applied", "tap button_quit\n" + worldSays("[world] club 100001: account 2 asks to join"),
        [](const Context& c) {
            EXPECT_TRUE(has(c, "[world] club 100001: account 2 asks to join")) << c.world.log();
        } },
};

// The owner's phone again: the club list asks for each club's requests, and the row shows
// the requests button. The sign-in reads the list and its requests once, the club tab again:
// the tab's list, under the overlay, comes without them until their answer is there too.
const std::vector<Step> kOwnerAgreesSteps = {
    { "club-12-owner-back",
        signInScript() + worldSays("[world] club 100001: account 1 read 1 requests")
            + "tap bottom_bar/tab_club\nwaitgone LoadingView\nwaitready club_table/join_apply_button\n",
        [](const Context& c) {
            EXPECT_TRUE(has(c, "[world] club 100001: account 1 read 1 requests")) << c.world.log();
        } },
    { "club-13-join-requests", "tap club_table/join_apply_button\n", {} },
    // After the world's answer the host reads the club list and then the club's requests
    // again: the request's row goes once the last answer, without it, has come.
    { "club-14-agreed",
        "tap ask_table/button_yes\n" + worldSays("[world] club 100001: account 1 read 0 requests")
            + "waitgone ask_table/button_yes\n",
        [](const Context& c) {
            EXPECT_TRUE(has(c, "[world] club 100001: account 1 admitted account 2")) << c.world.log();
        } },
    // Back on the club tab, the club's row opens its page; its option button (the title
    // bar's right end: every page has one of that name) the club's information, whose
    // members button the members: the new one among them.
    { "club-15-club-page", "tap btn_back\ntap club_table/club_avatar\n", {} },
    { "club-16-club-information", "tap 662,1220\n", {} },
    { "club-17-members",
        "tap button_member\n" + worldSays("[world] club 100001: 2 members listed")
            + "waitready member_table/member_avatar\n",
        [](const Context& c) {
            EXPECT_TRUE(has(c, "[world] club 100001: 2 members listed")) << c.world.log();
        } },
};

class WorldClubRun : public RunFolder { };

TEST_F(WorldClubRun, AClubIsCreatedFoundAskedForAndJoined)
{
    WorldProcess world(folder / "world", {});
    ASSERT_TRUE(world.ready()) << world.log();
    // The second player's phone: a writable folder of its own, pointed at the same world.
    const fs::path second = folder / "world" / "writable-second";
    fs::create_directories(second);
    fs::copy(world.writable(), second, fs::copy_options::recursive);
    fs::remove_all(second / "Log");

    struct Start {
        const char* name;
        fs::path writable;
        const std::vector<Step>& steps;
    };
    const Start starts[] = { { "owner", world.writable(), kOwnerSteps }, { "player", second, kPlayerSteps },
        { "owner-agrees", world.writable(), kOwnerAgreesSteps } };
    for (const Start& start : starts) {
        SCOPED_TRACE(start.name);
        const HostRun host = runHost(folder, start.writable, scriptOf(start.steps), start.name);
        checkSteps(start.steps, world, host, start.writable);
        if (HasFatalFailure())
            return;
    }
}

} // namespace
