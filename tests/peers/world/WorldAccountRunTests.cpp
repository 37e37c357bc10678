// The scripted run of the desktop host through the account pages against the world, both
// as processes of their own over real TCP and HTTP, in three starts of the host: a player
// registers and opens the personal tab; in the same session opens the store and buys the first VIP
// card with the diamonds every new account has, sees the VIP line of the personal tab and
// its VIP entry, and opens the empty collected hands; then comes back, plays hands at a
// table of their own, collects one at the review, ends the table and finds the hand on the
// collected hands page, whose row slides open and deletes it; last, opens the settings,
// switches the language to English and signs out. Each step ends in a screenshot in the
// build folder that is checked for a render error and a blank frame, and the world's
// console, the host's or its stored preferences say what the person did.
#include "world/WorldRunSteps.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace world::run;

bool has(const Context& c, const std::string& text)
{
    return c.world.log().find(text) != std::string::npos;
}

// A number the world's store holds now (the first column of the first row), -1 when none.
long long inStore(const Context& c, const std::string& sql)
{
    sqlite3* db = nullptr;
    long long value = -1;
    const std::string path = (c.writable.parent_path() / "data" / "world.sqlite").string();
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK
            && sqlite3_step(statement) == SQLITE_ROW)
            value = sqlite3_column_int64(statement, 0);
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return value;
}

bool hostSaid(const Context& c, const std::string& text)
{
    return c.host.console.find(text) != std::string::npos;
}

// The shared first lines of a start (the registration, the login form's sign-in), which
// wait for what the world's answers bring.
const std::string kSignsUp = signUpScript("13900000071");
const std::string kSignsIn = signInScript();

const std::vector<Step> kSignUpSteps = {
    { "account-01-sign-in", kSignsUp,
        [](const Context& c) {
            EXPECT_TRUE(has(c, "[world] web: account 1 signed in")) << c.world.log();
            EXPECT_TRUE(has(c, "[world] front-end: account 1 read its account (VIP level 0, 2000 diamonds"))
                << c.world.log();
        } },
    { "account-02-personal-tab", "tap bottom_bar/tab_person\n",
        [](const Context& c) {
            EXPECT_FALSE(hostSaid(c, "HomeScene: the personal tab could not be built")) << c.host.console;
        } },
    // The registration's own sign-in loaded the configuration tables: the store, which shows
    // the VIP levels, opens in the same session. The world's first VIP card (level 1): 300
    // diamonds, 30 days, 1000 chips given.
    { "account-03-store", "tap my_page/button_shop\n",
        [](const Context& c) {
            EXPECT_FALSE(hostSaid(c, "HomeScene: the store could not be built")) << c.host.console;
        } },
    // The first card is chosen at the start; buying asks first.
    { "account-04-vip-confirmation", "tap store_page/vip_pane/BUTTON_BUY\n",
        [](const Context& c) {
            // The pane had the levels of the configuration the world served.
            EXPECT_FALSE(hostSaid(c, "VIPPurchasePage: the VIP configuration holds 0 levels"))
                << c.host.console;
        } },
    { "account-05-vip-bought", "tap btn_second\nwaitfor btn_first\nwait 0.5\n",
        [](const Context& c) {
            EXPECT_TRUE(
                has(c, "[world] account 1 bought VIP level 1 (card 2) for 300 diamonds, 1000 chips given"))
                << c.world.log();
            EXPECT_EQ(linesWith(c.world.log(), "bought VIP level 1 ").size(), 1u)
                << "one purchase per confirmation";
            EXPECT_TRUE(hostSaid(c, "buy Vip Card:VIP_NAME_1")) << c.host.console;
        } },
    // The second card (level 2, 980 diamonds) replaces the first; the first is then
    // refused while the higher level runs, and the refusal's box shows.
    { "account-06-second-card",
        "tap btn_first\nwait 0.5\ntap store_page/vip_pane/card_1\nwait 0.5\ntap "
        "store_page/vip_pane/BUTTON_BUY\ntap btn_second\nwaitfor btn_first\nwait 0.5\n",
        [](const Context& c) {
            EXPECT_TRUE(
                has(c, "[world] account 1 bought VIP level 2 (card 3) for 980 diamonds, 5000 chips given"))
                << c.world.log();
        } },
    { "account-07-lower-card-refused",
        "tap btn_first\nwait 0.5\ntap store_page/vip_pane/card_0\nwait 0.5\ntap "
        "store_page/vip_pane/BUTTON_BUY\ntap btn_second\nwaitfor btn_first\nwait 0.5\n",
        [](const Context& c) {
            EXPECT_TRUE(has(c, "[world] account 1: VIP card 2 refused (1)")) << c.world.log();
        } },
    // The box closed and the store left: the personal tab's VIP line and card follow the
    // purchases, and its VIP entry opens the store on its VIP pane.
    { "account-08-personal-tab-vip", "tap btn_first\nwait 0.5\ntap store_page/btn_back\n",
        [](const Context& c) {
            // The store keeps the level, the 1280 diamonds paid and the two purchases.
            EXPECT_EQ(inStore(c, "SELECT level FROM vip WHERE account = 1"), 2);
            EXPECT_EQ(inStore(c, "SELECT diamonds FROM accounts WHERE id = 1"), 720);
            EXPECT_EQ(inStore(c, "SELECT COUNT(*) FROM purchases WHERE account = 1 AND kind = 'vip'"), 2);
        } },
    { "account-09-vip-entry", "tap my_page/vip_touch_area\n",
        [](const Context& c) {
            EXPECT_FALSE(hostSaid(c, "VIPPurchasePage: the chosen card has no VIP configuration entry"))
                << c.host.console;
        } },
    { "account-10-no-collected-hands", "tap store_page/btn_back\ntap my_page/button_collect\n",
        [](const Context& c) {
            EXPECT_TRUE(has(c, "[world] account 1 read 0 collected hands")) << c.world.log();
        } },
    // A club of the player's own (the VIP level allows two), its members from its
    // information page, and the member's career from the member's row.
    { "account-11-club-created",
        "tap my_games_page/btn_back\ntap bottom_bar/tab_club\ntap BUTTON_CREATE_CLUB\n"
        ""
        "tap name_box\ntype Account Club\nkey return\ntap button_area\ntap city_101\n"
        "tap button_create\nwaitfor club_table/club_avatar\n",
        [](const Context& c) {
            EXPECT_TRUE(has(c, "[world] club 100001 \"Account Club\" created by account 1 in city 101"))
                << c.world.log();
        } },
    { "account-12-club-members",
        "tap club_table/club_avatar\ntap 662,1220\ntap button_member\nwaitready member_table/member_avatar\n",
        [](const Context& c) {
            EXPECT_TRUE(has(c, "[world] club 100001: 1 members listed")) << c.world.log();
        } },
    // The numbers come with the career's answer; nothing on the page is shown only then.
    { "account-13-member-career",
        "tap member_table/member_avatar\n" + worldSays("[world] records: career of account 1 read"),
        [](const Context& c) {
            EXPECT_TRUE(has(c, "[world] records: career of account 1 read")) << c.world.log();
            EXPECT_FALSE(hostSaid(c, "HomeScene: the member career page could not be built"))
                << c.host.console;
        } },
};

// Signed in through the login form (its version answer loads the table presets), a table
// of the player's own with the world's opponents, seat 5 and the least buy-in.
const std::vector<Step> kTableSteps = {
    { "account-14-table",
        kSignsIn
            + "tap bottom_bar/tab_home\ntap create_private_btn\n"
              "tap name_box\ntype Collectors\nkey return\n"
              "tap button_create_match\nwaitfor BUTTON_START\n"
            + startAndBuyIn(5) + playHands(1) + nextTurn() + tableAtRest(),
        [](const Context& c) {
            EXPECT_TRUE(has(c, "[world] game: account 1 took seat 5 of match 1")) << c.world.log();
            EXPECT_FALSE(linesWith(c.world.log(), "[world] game: match 1 hand ").empty()) << c.world.log();
        } },
    // The collect button comes with the review's answer, which names the hand.
    { "account-15-review", "tap interactive_layer/BUTTON_REVIEW\nwaitready BUTTON_COLLECT\n",
        [](const Context& c) {
            EXPECT_FALSE(linesWith(c.world.log(), "[world] game: account 1 reviews hand ").empty())
                << c.world.log();
        } },
    // The game server keeps it; the collected hands page asks the front-end, so the run waits.
    { "account-16-collected", "tap BUTTON_COLLECT\n" + worldSays("[world] game: account 1 collected hand "),
        [](const Context& c) {
            EXPECT_EQ(linesWith(c.world.log(), "[world] game: account 1 collected hand ").size(), 1u)
                << c.world.log();
        } },
    // The review closed, the owner ends the table from the menu and is back in the lobby;
    // the personal tab's collected hands list the one hand.
    { "account-17-collected-hands",
        "key back\nwait 0.5\ntap interactive_layer/BUTTON_SETTING\nwait 0.5\ntap "
        "interactive_layer/BUTTON_8\nwaitfor bottom_bar\n"
        "tap bottom_bar/tab_person\ntap my_page/button_collect\nwaitfor "
        "collected_list/row_content\n",
        [](const Context& c) {
            EXPECT_TRUE(has(c, "[world] account 1 read 1 collected hands")) << c.world.log();
        } },
    { "account-18-row-opened", "tap my_games_page/btn_open\nwait 0.5\n",
        [](const Context& c) {
            // By the end of the start the store holds the collection without it.
            EXPECT_EQ(inStore(c, "SELECT COUNT(*) FROM collected_hands WHERE account = 1"), 0);
        } },
    // The delete button removes it on the server, which lists the collection again.
    { "account-19-hand-removed", "tap my_games_page/btn_delete\nwaitgone collected_list/row_content\n",
        [](const Context& c) {
            EXPECT_EQ(linesWith(c.world.log(), "[world] account 1 no longer collects hand ").size(), 1u)
                << c.world.log();
            EXPECT_TRUE(has(c, "[world] account 1 read 0 collected hands")) << c.world.log();
        } },
};

// The stored preferences as the host left them: a key and its value on a line.
bool stored(const Context& c, const std::string& key, const std::string& value)
{
    return readFile(c.writable / "UserDefault.prefs").find("\n" + key + "\t" + value + "\n")
        != std::string::npos;
}

std::string deletes(int count)
{
    std::string lines;
    for (int i = 0; i < count; ++i)
        lines += "key delete\n";
    return lines;
}

// The profile and the settings from the personal tab: a suggestion, the language page, English ticked (the
// lobby is built again in it, the language page sliding out over the settings), then signing out. Last, so
// that the other starts sign in as before and in the first language.
const std::vector<Step> kSettingsSteps = {
    // The profile from the personal tab's avatar: the nickname typed over, the other sex
    // chosen; the first change is sent at once and the web server keeps it.
    { "account-20-profile", kSignsIn + "tap bottom_bar/tab_person\ntap my_page/button_userinfo\n",
        [](const Context& c) {
            EXPECT_FALSE(hostSaid(c, "HomeScene: the profile page could not be built")) << c.host.console;
        } },
    { "account-21-profile-typed",
        "tap modify_info_page/nickname_box\n" + deletes(7)
            + "type Lucky Seven\nkey return\ntap modify_info_page/female_button\nwait 0.5\n",
        [](const Context& c) {
            EXPECT_EQ(
                inStore(c, "SELECT COUNT(*) FROM accounts WHERE nickname = 'Lucky Seven' AND sex = 2"), 1);
        } },
    { "account-22-profile-saved", "tap modify_info_page/submit_button\nwaitfor btn_first\nwait 0.5\n",
        [](const Context& c) {
            EXPECT_TRUE(has(c, "[world] web: account 1 changed its profile (new nickname, sex 2, photo 0)"))
                << c.world.log();
            EXPECT_FALSE(has(c, "without its sign-in refused")) << c.world.log();
        } },
    // The box's button asks for the account again: the personal tab shows the new name.
    { "account-23-renamed", "tap btn_first\n" + worldSays(" chips) as \"Lucky Seven\""),
        [](const Context& c) {
            EXPECT_TRUE(has(c, "[world] front-end: account 1 read its account")) << c.world.log();
        } },
    { "account-24-settings", "tap my_page/button_setting\n",
        [](const Context& c) {
            EXPECT_FALSE(hostSaid(c, "HomeScene: the settings page could not be built")) << c.host.console;
        } },
    // The suggestions from the settings, with a contact; the web server keeps it for the
    // account whose token it carries. Back to the settings with the page's back button.
    { "account-25-suggestion-typed",
        "tap setting_page/button_suggestion\ntap suggestions_page/feedback_box\ntype More tables at "
        "night\nkey return\ntap suggestions_page/contact_box\ntype 12345\nkey return\nwait 0.5\n",
        [](const Context& c) {
            EXPECT_EQ(
                inStore(c, "SELECT COUNT(*) FROM suggestions WHERE account = 1 AND contact = '12345'"), 1);
        } },
    // The thanks come as the platform's message box, not on the page: the world's line of it is waited for.
    { "account-26-suggestion-sent",
        "tap suggestions_page/submit_button\n" + worldSays("[world] web: account 1 sent a suggestion"),
        [](const Context& c) {
            EXPECT_TRUE(has(c, "[world] web: account 1 sent a suggestion (20 bytes)")) << c.world.log();
        } },
    { "account-27-languages", "tap suggestions_page/btn_back\ntap setting_page/button_language\n",
        [](const Context& c) {
            EXPECT_FALSE(hostSaid(c, "HomeScene: the language page could not be built")) << c.host.console;
        } },
    { "account-28-in-english", "tap language_page/checkbox_english\n",
        [](const Context& c) { EXPECT_TRUE(stored(c, "LANGUAGE", "2")); } },
    // Signing out forgets the sign-in and leads to the login page.
    { "account-29-signed-out", "tap setting_page/button_exit\n",
        [](const Context& c) { EXPECT_TRUE(stored(c, "autoLogin", "false")); } },
};

class WorldAccountRun : public RunFolder { };

TEST_F(WorldAccountRun, TheStoreSellsAVipCardAndAPlayedHandIsCollectedAndRemoved)
{
    WorldProcess world(folder / "world", { "--table-seats", "9" });
    ASSERT_TRUE(world.ready()) << world.log();
    struct Start {
        const char* name;
        const std::vector<Step>& steps;
    };
    const Start starts[]
        = { { "sign-up-and-shop", kSignUpSteps }, { "table", kTableSteps }, { "settings", kSettingsSteps } };
    for (const Start& start : starts) {
        SCOPED_TRACE(start.name);
        const HostRun host = runHost(folder, world.writable(), scriptOf(start.steps), start.name);
        checkSteps(start.steps, world, host, world.writable());
        if (HasFatalFailure())
            return;
    }
}

} // namespace
