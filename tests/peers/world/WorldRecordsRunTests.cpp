// The scripted run of the desktop host through the records pages against the world, both as
// processes of their own over real TCP and HTTP, in two starts of the host: a player
// registers; comes back, bets a round in a baccarat room another player made, plays hands at a
// table of their own, collects one at the review and ends the table; then, from the lobby, reads the month's
// records on the records tab, a table's bill and its commission by hand, the owner's commission by month and
// by day, the career record, the style analysis (with the VIP card that opens it bought in the store), the
// collected hand replayed on the replay screen at double speed, and the baccarat settlement
// history on its own and on the records tab. Each step ends in a screenshot in the build
// folder that is checked for a render error and a blank frame, and the world's console or the
// host's says what the person did.
#include "world/WorldRunSteps.h"
#include "world/WorldTestClient.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <functional>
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

// The lines of the host's error log about the answers of the records pages that it could not
// read whole (by their ids in decimal): none is expected.
std::vector<std::string> unreadAnswers(const WorldProcess& world)
{
    const std::string log = readFile(world.writable() / "log_error.txt");
    std::vector<std::string> lines;
    for (unsigned int id : { 0x100210u, 0x101402u, 0x101404u, 0x101407u, 0x101409u, 0x101506u, 0x102215u }) {
        for (const std::string& line : linesWith(log, "message " + std::to_string(id) + ":"))
            lines.push_back(line);
    }
    return lines;
}

// The month the records tab opens on: the host's and the world's today (both in UTC here);
// before: the month before it.
std::string thisMonth(bool before = false)
{
    const std::time_t now = std::time(nullptr);
    std::tm t {};
    gmtime_r(&now, &t);
    int year = t.tm_year + 1900, month = t.tm_mon + 1;
    if (before && --month == 0) {
        month = 12;
        --year;
    }
    return std::to_string(year) + "-" + std::to_string(month);
}

const std::string kSignsUp = signUpScript("13900000091");

const std::vector<Step> kSignUpSteps = {
    { "records-01-sign-in", kSignsUp,
        [](const Context& c) { EXPECT_TRUE(has(c, "[world] web: account 1 signed in")) << c.world.log(); } },
};

// Signed in through the login form (its version answer loads the table presets and the VIP
// levels, which the registration's own sign-in does not).
const std::vector<Step> kRecordsSteps = {
    // The room another player made, at the top of the discover tab's hot list (its row waited
    // for: a touch at its place before the world's list came found nothing): a chip on the
    // banker, confirmed; the only member having bet, the paced world deals the round at once.
    { "records-02-baccarat-round",
        signInScript()
            + "waitready hot_list/MATCHCELL\ntap 360,930\n"
              "tap PageView/chip_3\ntap Radio_1/Betarea\nwait 0.5\ntap bac_yes\n"
            + worldSays("[world] baccarat room 1 round 1: "),
        [](const Context& c) {
            EXPECT_TRUE(has(c, "[world] game: account 1 entered baccarat room 1")) << c.world.log();
            EXPECT_EQ(linesWith(c.world.log(), "[world] baccarat room 1 round 1: ").size(), 1u)
                << c.world.log();
        } },
    { "records-03-hands-played",
        "tap Button_muen\nwait 0.5\ntap Button_exitroom\n"
        "tap bottom_bar/tab_home\ntap create_private_btn\n"
        "tap name_box\ntype Records table\nkey return\n"
        "tap button_create_match\n"
            + startAndBuyIn(5) + playHands(2) + nextTurn() + tableAtRest(),
        [](const Context& c) {
            EXPECT_TRUE(has(c, "[world] game: account 1 took seat 5 of match 1")) << c.world.log();
            EXPECT_GE(linesWith(c.world.log(), "[world] game: match 1 hand ").size(), 2u) << c.world.log();
        } },
    { "records-04-hand-collected",
        "tap interactive_layer/BUTTON_REVIEW\ntap BUTTON_COLLECT\n"
            + worldSays("[world] game: account 1 collected hand "),
        [](const Context& c) {
            EXPECT_EQ(linesWith(c.world.log(), "[world] game: account 1 collected hand ").size(), 1u)
                << c.world.log();
        } },
    // The review closed, the owner ends the table from the menu and is back in the lobby,
    // whose records tab asks for the month's bills and the owner's commission in that order.
    { "records-05-records-tab",
        "key back\nwait 0.5\ntap interactive_layer/BUTTON_SETTING\nwait 0.5\ntap "
        "interactive_layer/BUTTON_8\n"
        "tap bottom_bar/tab_record\nwaitready bill_list/creator_avatar\n"
            + worldSays("[world] records: account 1 read the commission history of " + thisMonth()),
        [](const Context& c) {
            EXPECT_TRUE(has(c, "[world] game: match 1 ended after ")) << c.world.log();
            EXPECT_TRUE(has(c, "[world] records: account 1 read the bills of " + thisMonth() + " (1 tables)"))
                << c.world.log();
            EXPECT_TRUE(has(c,
                "[world] records: account 1 read the commission history of " + thisMonth() + " (1 tables)"))
                << c.world.log();
        } },
    // The month before: nothing played then.
    { "records-06-month-before",
        "tap buttonleft\n"
            + worldSays("[world] records: account 1 read the commission history of " + thisMonth(true)),
        [](const Context& c) {
            EXPECT_TRUE(
                has(c, "[world] records: account 1 read the bills of " + thisMonth(true) + " (0 tables)"))
                << c.world.log();
        } },
    // Back to this month: the table's row opens its bill; the owner's commission button the
    // table's commission by hand. Each page is looked at once its bill has come and it has
    // slid in.
    { "records-07-bill", "tap buttonright\ntap bill_list/creator_avatar\nwaitgone LoadingView\nwait 0.5\n",
        [](const Context& c) {
            EXPECT_TRUE(has(c, "[world] records: the bill of match 1 read (")) << c.world.log();
        } },
    { "records-08-table-commission",
        "tap RecordDetailPage/button_commission\nwaitgone LoadingView\nwait 0.5\n",
        [](const Context& c) {
            EXPECT_TRUE(has(c, "[world] records: account 1 read the commission of match 1 ("))
                << c.world.log();
        } },
    // Back on the records, only the own tables, whose commission button opens the month and
    // a day's row the day.
    { "records-09-month-commission",
        "key back\nwait 0.5\nkey back\nwait 0.5\ntap choosemygame\nwait 0.5\n"
        "tap button_choushui_total\n",
        [](const Context& c) { EXPECT_FALSE(hostSaid(c, "script line")) << c.host.console; } },
    { "records-10-day-commission", "tap commission_days/text_day\n",
        [](const Context& c) { EXPECT_FALSE(hostSaid(c, "script line")) << c.host.console; } },
    // The personal tab's data button: the career record of the hands played.
    { "records-11-career",
        "key back\nwait 0.5\nkey back\nwait 0.5\ntap bottom_bar/tab_person\ntap "
        "my_page/button_data\n"
            + worldSays("[world] records: career of account 1 read"),
        [](const Context& c) {
            const std::vector<std::string> lines
                = linesWith(c.world.log(), "[world] records: career of account 1 read");
            ASSERT_FALSE(lines.empty()) << c.world.log();
            EXPECT_NE(lines.back().find("(1 tables, "), std::string::npos) << lines.back();
        } },
    // The analysis needs a VIP level that may read it: without one the page says so.
    { "records-12-analysis-needs-vip", "tap CareerRecordPage/button_data\n",
        [](const Context& c) {
            // The statistic was opened once, after the card was bought: not from here.
            const std::string log = c.world.log();
            const std::vector<std::string> opened
                = linesWith(log, "[world] records: account 1 opened the statistic");
            ASSERT_EQ(opened.size(), 1u) << log;
            EXPECT_GT(log.find(opened[0]), log.find("[world] account 1 bought VIP level 2")) << log;
        } },
    // The store's second card (level 2 may read it), bought with the new account's diamonds,
    // then the analysis, after the server's consent. The world's line of the sale is waited
    // for before the box that tells of it: a refusal (its line names the result) shows none.
    { "records-13-style-analysis",
        "tap btn_first\nwait 0.5\nkey back\nwait 0.5\n"
        "tap my_page/button_shop\ntap store_page/vip_pane/card_1\nwait 0.5\n"
        "tap store_page/vip_pane/BUTTON_BUY\ntap btn_second\n"
            + worldSays("[world] account 1 bought VIP level 2")
            + "tap btn_first\nwait 0.5\n"
              "key back\nwait 0.5\ntap my_page/button_data\ntap CareerRecordPage/button_data\n"
              "waitready UserPreferencePage/item_0\n",
        [](const Context& c) {
            EXPECT_TRUE(has(c, "[world] account 1 bought VIP level 2")) << c.world.log();
            EXPECT_TRUE(has(c, "[world] records: account 1 opened the statistic of account 1 (cost type 0)"))
                << c.world.log();
            // Its items from the world's "Player_DataAnalysis.json", every text of them known.
            EXPECT_FALSE(hostSaid(c, "ANALYSIS_ITEM_")) << c.host.console;
        } },
    // The collected hand from the personal tab, replayed: its record from the world, the
    // opening position, then at double speed to its result.
    { "records-14-collected-hands",
        "key back\nwait 0.5\nkey back\nwait 0.5\ntap my_page/button_collect\nwaitready "
        "collected_list/row_content\n",
        [](const Context& c) {
            EXPECT_TRUE(has(c, "[world] account 1 read 1 collected hands")) << c.world.log();
        } },
    { "records-15-replay-opening", "tap collected_list/row_content\nwaitready seats/avatar\n",
        [](const Context& c) {
            // The hand collected at the table, with its actions.
            const std::string log = c.world.log();
            const std::vector<std::string> replays
                = linesWith(log, "[world] records: account 1 replays hand ");
            const std::vector<std::string> collected
                = linesWith(log, "[world] game: account 1 collected hand ");
            ASSERT_EQ(replays.size(), 1u) << log;
            ASSERT_EQ(collected.size(), 1u) << log;
            const std::string hand = collected[0].substr(collected[0].find(" hand "));
            EXPECT_NE(replays[0].find(hand.substr(0, hand.find('\n')) + " ("), std::string::npos)
                << replays[0] << " / " << collected[0];
            EXPECT_EQ(replays[0].find("(0 actions"), std::string::npos) << replays[0];
        } },
    // The hand's record comes from the world after the touch: the pot, shown from the first
    // blind the replay plays, is waited for before its frames.
    { "records-16-replay-playing", "waitready pot_label\nwait 5\n",
        [](const Context& c) { EXPECT_TRUE(unreadAnswers(c.world).empty()) << unreadAnswers(c.world)[0]; } },
    { "records-17-replay-result", "tap speed_button\nwait 30\n",
        [](const Context& c) { EXPECT_FALSE(hostSaid(c, "script line")) << c.host.console; } },
    // The baccarat settlement history of the personal tab (the current week, nothing bet),
    // and the records tab's baccarat tab, which asks for the other kind.
    { "records-18-baccarat-settlement",
        "tap back_button\nkey back\nwait 0.5\ntap my_page/button_tablecash\n"
            + worldSays("[world] records: account 1 read the baccarat settlement of "),
        [](const Context& c) {
            EXPECT_TRUE(has(c, "[world] records: account 1 read the baccarat settlement of "))
                << c.world.log();
            // The day of the round bet.
            EXPECT_EQ(linesWith(c.world.log(), "(type 0, 1 rows)").size(), 1u) << c.world.log();
        } },
    { "records-19-baccarat-tab",
        "key back\nwait 0.5\ntap bottom_bar/tab_record\ntap "
        "TotalSettlePage/settle_titlebar/btnNode/baccaratBtn\n"
        // The history keeps its own page's title bar; in the tab the tab's title bar with its
        // two tab buttons stands over it, by design of the tab page.
        "exempt TotalSettlePage/TotalSettlePage/baccarat_settle/titlebar the tab's own title bar lies "
        "over the embedded history's title bar\n"
            + worldSays(" (type 1, "),
        [](const Context& c) {
            // The room of the round bet.
            EXPECT_EQ(linesWith(c.world.log(), "(type 1, 1 rows)").size(), 1u) << c.world.log();
            EXPECT_FALSE(hostSaid(c, "script line")) << c.host.console;
        } },
};

// Another player's baccarat room, made over the world's own protocols; the creator's
// connection then closes, leaving the room to its players.
void createRoom(const WorldProcess& world)
{
    using namespace world::testing;
    using QSystem::Net::QMessage;
    const std::string phone = "8613900000092";
    const int web = world.webPort();
    ASSERT_EQ(
        httpPost(web, "RequestVerifyCode.aspx", "gameid=1001&meth=0&tel=" + phone).body, "{\"code\":0}");
    ASSERT_EQ(httpPost(web, "register.aspx",
                  "gameid=1001&password=secret12&verifyCode=246810&platform=1&imei=&userName=" + phone)
                  .body,
        "{\"code\":0}");
    const HttpAnswer login
        = httpPost(web, "login.aspx", "gameid=1001&password=secret12&platform=1&imei=x&username=" + phone);
    ASSERT_EQ(jsonMember(login.body, "code"), "0") << login.body;
    FrameClient game;
    ASSERT_TRUE(game.connect(world.gamePort()));
    game.send(0x103201, [&](QMessage& m) { writeToken(m, jsonMember(login.body, "userToken")); });
    Frame reply;
    ASSERT_TRUE(game.waitFor(0x103202, reply));
    game.send(0x103901, [](QMessage& m) { m << std::string("Records hall") << 0LL << 1; });
    ASSERT_TRUE(game.waitFor(0x103902, reply));
    QMessage m = reply.message();
    int code = -1;
    m >> code;
    ASSERT_EQ(code, 0);
}

class WorldRecordsRun : public RunFolder { };

TEST_F(WorldRecordsRun, HandsPlayedAreReadBackOnTheRecordsPagesAndReplayed)
{
    WorldProcess world(folder / "world", { "--table-seats", "9", "--baccarat-paced" });
    ASSERT_TRUE(world.ready()) << world.log();
    struct Start {
        const char* name;
        const std::vector<Step>& steps;
    };
    const Start starts[] = { { "sign-up", kSignUpSteps }, { "records", kRecordsSteps } };
    for (const Start& start : starts) {
        SCOPED_TRACE(start.name);
        if (&start.steps == &kRecordsSteps) {
            createRoom(world);
            if (HasFatalFailure())
                return;
        }
        const HostRun host = runHost(folder, world.writable(), scriptOf(start.steps), start.name);
        checkSteps(start.steps, world, host, world.writable());
        if (HasFatalFailure())
            return;
    }
}

} // namespace
