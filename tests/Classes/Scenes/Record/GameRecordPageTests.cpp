// The monthly game records against the stand-in front-end server: the month's two requests
// in order, the answers drawn (totals, rows newest first with their day markers, results,
// the commission lines), the only-my-tables filter, a row opening its bill, the commission
// button, month steps bounded by the current month, a refused month; the month steps and
// the day markers as tables.
#include "RecordPagesFixture.h"

#include "Scenes/Record/GameRecordPage.h"
#include "base/Display.h"
#include "base/TextFormat.h"
#include "common/TextTable.h"
#include "engine/render/Sprite.h"
#include "kit/Screenshot.h"

#include <map>

using namespace recordtest;

namespace {

struct MonthBill {
    long long id;
    int kind;
    std::string creator;
    unsigned int creatorId;
    long long time;
    int minutes, smallBlind, bigBlind, win;
};

// Writes one bill in the field order of the list reply. The position and C++ type of each value
// make up the format, so a changed type here shifts all the fields behind it.
void writeMonthBill(QMessage& m, const MonthBill& b)
{
    // The text "second" and 3000 + id (3021 for bill 21) fill fields that no test here checks.
    m << b.id << b.kind << b.creator << b.creatorId << std::string("second") << 3000LL + b.id << b.time;
    m << 0 << b.minutes << 0 << b.smallBlind << b.bigBlind << b.win << 0;
}

// Sets just the time, since the day marker cases differ in nothing else.
tagPlayerBillInfo billAt(long long time)
{
    tagPlayerBillInfo bill;
    bill.billTime = time;
    return bill;
}

// Runs the page against scripted answers: March has bills and commissions, other months are
// refused. The clock is fixed as well, so the current month does not depend on the day the tests
// run.
class GameRecordPageTest : public RecordPageTest {
protected:
    void SetUp() override
    {
        RecordPageTest::SetUp();
        // Makes March 2026 the current month, the last one the page can step to. The clock is
        // static and outlives the test, so TearDown has to put it back.
        GameRecordPage::setClock([] { return fixture::localTime(2026, 3, 15, 12, 0); });
        // The month bills, then the owner commission history, per requested month.
        front.onFrame(frontmsg::kBillListRequest, [this](const ReceivedFrame& frame, StandInServer& server) {
            // Both requests start with the year and the month. The answer depends on the month
            // alone, so March of another year would get the same bills.
            QMessage ask = frame.message();
            int year = 0, month = 0;
            ask >> year >> month;
            server.send(StandInServer::frame(frontmsg::kBillListReply, [&](QMessage& m) {
                // A refusal is a non-zero result code with nothing behind it.
                if (month != 3) {
                    m << 1;
                    return;
                }
                // After the result code 0 come the month's hands, score and total commission, then
                // the number of bills. The page shows these totals as sent; it does not add up the
                // rows.
                m << 0 << 120 << -350 << 4567 << static_cast<int>(march.size());
                for (const MonthBill& b : march)
                    writeMonthBill(m, b);
            }));
        });
        front.onFrame(
            frontmsg::kCommissionHistoryRequest, [](const ReceivedFrame& frame, StandInServer& server) {
                QMessage ask = frame.message();
                int year = 0, month = 0;
                ask >> year >> month;
                server.send(StandInServer::frame(frontmsg::kCommissionHistoryReply, [&](QMessage& m) {
                    if (month != 3) {
                        m << 2 << 0;
                        return;
                    }
                    // Result 0 and two tables. The last number of each line is its commission:
                    // 1000 + 2500 gives the 3,500 expected on the page.
                    m << 0 << 2;
                    m << 0 << 0 << 14 << 100 << 90 << 5 << 10 << 1000;
                    m << 0 << 0 << 12 << 200 << 60 << 5 << 10 << 2500;
                }));
            });
    }
    void TearDown() override
    {
        GameRecordPage::setClock(nullptr);
        RecordPageTest::TearDown();
    }

    // Lists the year and month of both kinds of request in the order they arrived, so one showing
    // of a month adds the same pair twice.
    std::vector<std::pair<int, int>> monthsAsked()
    {
        std::vector<std::pair<int, int>> months;
        for (const ReceivedFrame& frame : front.frames())
            if (frame.msgId == frontmsg::kBillListRequest
                || frame.msgId == frontmsg::kCommissionHistoryRequest) {
                QMessage m = frame.message();
                int year = 0, month = 0;
                m >> year >> month;
                months.push_back({ year, month });
            }
        return months;
    }
    // Reads one named text from each row, top row first. A row without a cell gives "<no cell>",
    // which makes the comparison fail with a readable text instead of a null access.
    std::vector<std::string> rowTexts(GameRecordPage* page, const char* name)
    {
        std::vector<std::string> texts;
        for (ssize_t i = 0; i < page->numberOfCellsInTableView(page->getList()); ++i) {
            engine::Node* cell = page->getList()->cellAtIndex(i);
            texts.push_back(cell ? text(cell, name) : "<no cell>");
        }
        return texts;
    }
    // Tells for each row, from the top, whether its day marker is visible.
    std::vector<bool> markers(GameRecordPage* page)
    {
        std::vector<bool> shown;
        for (ssize_t i = 0; i < page->numberOfCellsInTableView(page->getList()); ++i)
            shown.push_back(shows(page->getList()->cellAtIndex(i), "date_day_text"));
        return shown;
    }

    // Listed out of time order, so the page has to sort them. The second id is above 32 bits,
    // which shows up any narrowing, and Bo's table belongs to another player, so the filter must
    // drop it.
    const std::vector<MonthBill> march = {
        { 21, 2, "Ann", kSelfId, fixture::localTime(2026, 3, 12, 9, 0), 60, 1, 2, -40 },
        { 0x100000009LL, 3, "Ann", kSelfId, fixture::localTime(2026, 3, 14, 22, 0), 90, 5, 10, 1 },
        { 20, 1, "Bo", 2002, fixture::localTime(2026, 3, 14, 10, 0), 0, 1, 2, 0 },
    };
};

TEST_F(GameRecordPageTest, AMonthOfTablesWithTheFilterAndTheOpenings)
{
    HomeScene* lobby = enterLobby();
    ASSERT_NE(lobby, nullptr);
    GameRecordPage* page = GameRecordPage::create();
    ASSERT_NE(page, nullptr);
    page->setName("GameRecordPage");
    lobby->addChild(page, HomeScene::kZSubPage);
    std::vector<long long> opened;
    std::vector<std::pair<int, int>> commissions;
    page->setCellCallback([&](long long id) { opened.push_back(id); });
    page->setShowMonthCommissionPageCallback([&](int year, int month) {
        commissions.push_back({ year, month });
    });
    TextTable* texts = TextTable::getInstance();
    // The title is right before show(): the month comes from the clock, not from an answer.
    EXPECT_EQ(text(page, "timenum"), formatText(texts->getTextByID("bill_record_year_moth"), 2026, 3));

    page->show();
    ASSERT_TRUE(stepUntil([&] { return page->getRows().size() == 3; }));
    const std::vector<unsigned int> asked = requestIds(front);
    const std::vector<unsigned int> twoAsks { frontmsg::kBillListRequest,
        frontmsg::kCommissionHistoryRequest };
    // Looks for the two ids side by side and in this order anywhere in the traffic, so that
    // requests sent while entering the lobby do not matter.
    EXPECT_TRUE(std::search(asked.begin(), asked.end(), twoAsks.begin(), twoAsks.end()) != asked.end());
    EXPECT_EQ(monthsAsked(), (std::vector<std::pair<int, int>> { { 2026, 3 }, { 2026, 3 } }));
    kit.step();

    EXPECT_EQ(text(page, "totalhandnum"), "120");
    EXPECT_EQ(text(page, "totalscorenum"), "-350");
    // Searched for as a part of the text, because the number stands inside a caption.
    EXPECT_NE(text(page, "text_choushui_total").find("4,567"), std::string::npos);
    EXPECT_NE(text(page, "text_choushui_month").find("3,500"), std::string::npos);
    // March is the current month under the fixed clock, so there is no later month to go to.
    EXPECT_FALSE(dynamic_cast<engine::ui::Button*>(kit.find(page, "buttonright"))->isEnabled());
    EXPECT_FALSE(shows(page, "button_choushui_total"));
    EXPECT_EQ(page->getList()->getViewSize(), engine::Size(720, 882));
    EXPECT_EQ(rowTexts(page, "cretetor_name_text"), (std::vector<std::string> { "Ann", "Bo", "Ann" }));
    // A win gets a plus sign, a nought stands bare and a loss keeps its minus.
    EXPECT_EQ(rowTexts(page, "winlost_text"), (std::vector<std::string> { "+1", "0", "-40" }));
    // Minutes become hours with one decimal: 90 / 60 = 1.5H, and 0 minutes still gives 0.0H.
    EXPECT_EQ(rowTexts(page, "match_duation"), (std::vector<std::string> { "1.5H", "0.0H", "1.0H" }));
    EXPECT_EQ(rowTexts(page, "bets_text")[0], formatText(texts->getTextByID("club_match_blind"), 5, 10));
    EXPECT_EQ(rowTexts(page, "date_day_text")[2],
        formatText(texts->getTextByID("game_record_page_day_of_month"), 12));
    // The marker sits on the lowest row of each day. Rows 0 and 1 are both of the 14th, so row 1
    // carries it; row 2 is alone on the 12th.
    EXPECT_EQ(markers(page), (std::vector<bool> { false, true, true }));
    engine::Node* first = page->getList()->cellAtIndex(0);
    engine::Node* second = page->getList()->cellAtIndex(1);
    EXPECT_EQ(dynamic_cast<engine::ui::ImageView*>(kit.find(first, "winLostBg"))->getFile(),
        "myscore/his_bgzjred.png");
    EXPECT_EQ(dynamic_cast<engine::ui::ImageView*>(kit.find(second, "winLostBg"))->getFile(),
        "myscore/his_bgzjgrey.png");
    EXPECT_EQ(dynamic_cast<engine::ui::ImageView*>(kit.find(first, "icon_person"))->getFile(),
        "homeGame/icon_club.png");
    EXPECT_FALSE(shows(first, "head_person"));
    // The settlement tab page lays its title bar over the page's top: the month, its arrows
    // and the totals stay below the bar.
    engine::Sprite* titleBar = engine::Sprite::create("titlebg.png");
    ASSERT_NE(titleBar, nullptr);
    // World y grows upwards, so the bar's lower edge is the screen height less the height of the
    // bar.
    const float barBottom = Display::height - titleBar->getContentSize().height;
    for (const char* name : { "timenum", "buttonleft", "buttonright", "totalhandnum", "totalscorenum" }) {
        engine::Node* node = kit.find(page, name);
        ASSERT_NE(node, nullptr) << name;
        const engine::Size size = node->getContentSize();
        // Guards the check below: with no height, the point taken as the node's top would be its
        // bottom edge.
        EXPECT_GT(size.height, 0) << name;
        const float top = node->convertToWorldSpace(engine::Vec2(0, size.height)).y;
        EXPECT_LE(top, barBottom) << name << " reaches under the title bar";
    }
    EXPECT_TRUE(engine::testkit::screenshot(kit, "GameRecordPage"));

    // A touched row opens its bill by the whole 64-bit id.
    kit.tap(first->convertToWorldSpace(engine::Vec2(360, 78)));
    // Cut to 32 bits, the id 0x100000009 would arrive here as 9.
    EXPECT_EQ(opened, std::vector<long long> { 0x100000009LL });

    // Only my tables: the commission button, the shorter list, no new request.
    const size_t framesBefore = front.frames().size();
    ASSERT_TRUE(kit.tap("GameRecordPage/choosemygame"));
    EXPECT_EQ(rowTexts(page, "winlost_text"), (std::vector<std::string> { "+1", "-40" }));
    // Markers are worked out again on the filtered rows. With Bo's row gone, Ann's table is the
    // last of the 14th and takes over the marker.
    EXPECT_EQ(markers(page), (std::vector<bool> { true, true }));
    EXPECT_TRUE(shows(page, "button_choushui_total"));
    // The list gives up 882 - 784 = 98 in height while the commission button is shown.
    EXPECT_EQ(page->getList()->getViewSize(), engine::Size(720, 784));
    EXPECT_FLOAT_EQ(kit.find(page, "his_iconline_2")->getPositionY(), 431);
    // The totals belong to the whole month as answered; the filter leaves them alone.
    EXPECT_EQ(text(page, "totalhandnum"), "120");
    ASSERT_TRUE(kit.tap("GameRecordPage/button_choushui_total"));
    EXPECT_EQ(commissions, (std::vector<std::pair<int, int>> { { 2026, 3 } }));
    EXPECT_TRUE(engine::testkit::screenshot(kit, "GameRecordPageMine"));
    settle(front, SERVER_TYPE_FEP);
    // Counts bill requests among the frames that came after framesBefore was taken. Zero means the
    // filter worked on rows the page already had.
    size_t monthRequests = 0;
    for (size_t i = framesBefore; i < front.frames().size(); ++i)
        monthRequests += front.frames()[i].msgId == frontmsg::kBillListRequest ? 1 : 0;
    EXPECT_EQ(monthRequests, 0u);

    // A month back: asked again, refused, drawn empty; the next-month button comes back.
    ASSERT_TRUE(kit.tap("GameRecordPage/buttonleft"));
    // The title and the next-month button are checked right after the tap, without waiting for the
    // answer.
    EXPECT_EQ(text(page, "timenum"), formatText(texts->getTextByID("bill_record_year_moth"), 2026, 2));
    EXPECT_TRUE(dynamic_cast<engine::ui::Button*>(kit.find(page, "buttonright"))->isEnabled());
    ASSERT_TRUE(stepUntil([&] { return page->getRows().empty(); }));
    EXPECT_EQ(text(page, "totalhandnum"), "0");
    EXPECT_EQ(text(page, "totalscorenum"), "0");
    // The filter stays on across a month step, which is also why the return to March below waits
    // for two rows and not three.
    EXPECT_TRUE(shows(page, "button_choushui_total"));
    EXPECT_NE(text(page, "text_choushui_month").find('0'), std::string::npos);
    ASSERT_TRUE(kit.tap("GameRecordPage/buttonright"));
    EXPECT_FALSE(dynamic_cast<engine::ui::Button*>(kit.find(page, "buttonright"))->isEnabled());
    ASSERT_TRUE(stepUntil([&] { return page->getRows().size() == 2; }));
    const std::vector<std::pair<int, int>> months = monthsAsked();
    using Months = std::vector<std::pair<int, int>>;
    // Six requests have been listed by now, two each for March, February and March again; the last
    // four cover the two steps.
    const Months lastFour(months.end() - 4, months.end());
    EXPECT_EQ(lastFour, (Months { { 2026, 2 }, { 2026, 2 }, { 2026, 3 }, { 2026, 3 } }));
}

// Tests the month and marker rules as plain functions, with no page, lobby or server.
TEST(GameRecordRules, MonthStepsAndDayMarkers)
{
    // Each line holds the month shown, the one before and the one after. The first two cross the
    // year's end in both directions: back from January 2026 to December 2025, and forward again.
    const std::tuple<YearMonth, YearMonth, YearMonth> months[] = {
        { { 2026, 1 }, { 2025, 12 }, { 2026, 2 } },
        { { 2025, 12 }, { 2025, 11 }, { 2026, 1 } },
        { { 2026, 6 }, { 2026, 5 }, { 2026, 7 } },
    };
    for (const auto& [shown, before, after] : months) {
        SCOPED_TRACE(shown.year * 100 + shown.month);
        EXPECT_EQ(previousMonth(shown), before);
        EXPECT_EQ(nextMonth(shown), after);
    }

    struct Case {
        const char* what;
        std::vector<tagPlayerBillInfo> rows;
        std::vector<bool> markers;
    };
    // A row carries the marker when no row below it shares its calendar day. The second case has
    // rows one minute apart, 0:00 on the 2nd and 23:59 on the 1st, that still fall on different
    // days. The last two show that the whole date counts, not just the day of the month.
    const Case cases[] = {
        { "one row", { billAt(fixture::localTime(2026, 3, 1, 0, 0)) }, { true } },
        { "two on a day, then another day",
            { billAt(fixture::localTime(2026, 3, 2, 23, 59)), billAt(fixture::localTime(2026, 3, 2, 0, 0)),
                billAt(fixture::localTime(2026, 3, 1, 23, 59)) },
            { false, true, true } },
        { "the same day of another month",
            { billAt(fixture::localTime(2026, 4, 2, 8, 0)), billAt(fixture::localTime(2026, 3, 2, 8, 0)) },
            { true, true } },
        { "the same day of another year",
            { billAt(fixture::localTime(2026, 3, 2, 8, 0)), billAt(fixture::localTime(2025, 3, 2, 8, 0)) },
            { false, true } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<bool> shown;
        // The rule gets the whole list and an index because it depends on the neighbouring row,
        // not on the bill alone.
        for (size_t i = 0; i < c.rows.size(); ++i)
            shown.push_back(showsDayMarker(c.rows, i));
        EXPECT_EQ(shown, c.markers);
    }
}

} // namespace
