// The baccarat table settlement history on the lobby: the stand-alone page (request type 0)
// asking for the current period at each showing, its rows, sum and periods from an answer of
// its own type only, the captions and sum boxes of both types, the help icon's panel, and a
// chosen period's request; screenshot.
#include "SettleFixture.h"

#include "Scenes/Record/DeskSettlementPage.h"
#include "Scenes/Record/UnfoldedTimeNode.h"

#include "engine/ui/Button.h"

#include <climits>

using namespace settletest;

namespace {

// One settlement line as the server sends it. sendSettlement writes the fields in this order, and
// the page's sum is built from chips alone; count is just displayed.
struct Row {
    std::string label;
    int count;
    int chips;
};

} // namespace

// Adds the two directions of the settlement traffic to the shared fixture: sendSettlement plays
// the server's answer, asked reads back what the page requested.
class DeskSettlementPageTest : public SettleTest {
protected:
    // Sends one answer and returns once the client has raised its settlement event, so a test can
    // check the page straight after the call. The ASSERTs sit in a helper, so a failure here
    // leaves the helper but does not end the calling test.
    void sendSettlement(int type, const std::string& period, const std::vector<Row>& rows,
        const std::vector<std::pair<std::string, int>>& periods = {})
    {
        // The baseline is taken before the send. Without it, an event counted for an earlier
        // answer would satisfy the wait below at once.
        const size_t before = kit.eventCount(events::kGetBaccaratSettlement);
        ASSERT_TRUE(front.send(StandInServer::frame(frontmsg::kBaccaratSettlementReply, [&](QMessage& m) {
            // The C++ type of each value sets its width on the wire: type, the byte after the
            // period and each period's state are single bytes, while both list lengths are ints.
            // Dropping a cast would shift everything after it for the reader.
            m << static_cast<unsigned char>(type) << period << static_cast<unsigned char>(0)
              << static_cast<int>(rows.size());
            for (const Row& r : rows)
                m << r.label << r.count << r.chips;
            m << static_cast<int>(periods.size());
            for (const auto& [label, state] : periods)
                m << label << static_cast<unsigned char>(state);
        })));
        ASSERT_TRUE(stepUntil([&] { return kit.eventCount(events::kGetBaccaratSettlement) > before; }));
        kit.step();
    }

    // The settlement requests on the wire: (type, period) in order.
    std::vector<std::pair<int, std::string>> asked(size_t count)
    {
        // The count is the total expected since the test began, not the number of new requests.
        // That is why the callers pass 1, 2 and 3 in turn and look at back() for the newest.
        const std::vector<ReceivedFrame> frames
            = received(front, frontmsg::kBaccaratSettlementRequest, count);
        std::vector<std::pair<int, std::string>> out;
        for (const ReceivedFrame& frame : frames) {
            QMessage m = frame.message();
            // Read as one byte, the width the request uses for its type; an int here would swallow
            // the start of the period. The pair widens it to int so that it compares with plain
            // numbers.
            unsigned char type = 0;
            std::string period;
            m >> type >> period;
            out.emplace_back(type, period);
        }
        return out;
    }
};

TEST_F(DeskSettlementPageTest, TheStandAlonePageShowsItsRowsAndSumAndAsksAgainAtEachShowing)
{
    lobby->showDeskSettlementPage();
    auto* desk = page<DeskSettlementPage>("DeskSettlementPage");
    ASSERT_NE(desk, nullptr);
    EXPECT_EQ(desk->getLocalZOrder(), HomeScene::kZOverSubPage);
    kit.stepSeconds(0.5f);
    // An empty period stands for the current one; the server's answer then names it, as "2026-12"
    // does below.
    EXPECT_EQ(asked(1), (std::vector<std::pair<int, std::string>> { { 0, "" } }));

    EXPECT_EQ(textOf(desk, "time_txt"), "日期");
    EXPECT_EQ(textOf(desk, "hands_txt"), "局数");
    EXPECT_EQ(textOf(desk, "day_winnings_txt"), "获胜筹码");
    // Each type has its own sum box. Type 0 shows ticketsShow with the sum in match_chips_number;
    // type 1 shows chipsShow with the sum in winnings_Number.
    EXPECT_TRUE(getUINode<engine::Node>(desk, "ticketsShow")->isVisible());
    EXPECT_FALSE(getUINode<engine::Node>(desk, "chipsShow")->isVisible());
    EXPECT_FALSE(getUINode<engine::Node>(desk, "generalize_txt")->isVisible());
    EXPECT_FALSE(getUINode<engine::Node>(desk, "settling_txt")->isVisible());

    sendSettlement(0, "2026-12", { { "12-27", 12, 100 }, { "12-28", 3, -40 }, { "12-29", 7, 15 } },
        { { "2026-11", 2 } });
    // 100 - 40 + 15 = 75: losses are subtracted, and the sum is worked out from the rows because
    // the answer carries none.
    EXPECT_EQ(textOf(desk, "match_chips_number"), "75");
    const std::vector<engine::extension::TableViewCell*> rows = cellsTopDown(desk->getTable());
    ASSERT_EQ(rows.size(), 3u);
    const std::vector<std::vector<std::string>> expected
        = { { "12-27", "12", "100" }, { "12-28", "3", "-40" }, { "12-29", "7", "15" } };
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(textOf(rows[i], "timeText"), expected[i][0]);
        EXPECT_EQ(textOf(rows[i], "roundText"), expected[i][1]);
        EXPECT_EQ(textOf(rows[i], "valueText"), expected[i][2]);
    }
    // The answer's own period comes first and the listed ones follow: button 0 is "2026-12",
    // button 1 is "2026-11".
    EXPECT_EQ(desk->getTimeNode()->getDateButtons().size(), 2u);
    EXPECT_EQ(textOf(desk->getTimeNode(), "currentDate"), "2026-12");
    EXPECT_TRUE(engine::testkit::screenshot(kit, "DeskSettlementPage"));

    // A chosen period asks for it with the page's type.
    ASSERT_TRUE(kit.tap("DeskSettlementPage/time_node/unfoldedBtn"));
    kit.tap(engine::testkit::TestKit::centreOf(desk->getTimeNode()->getDateButtons()[1]));
    kit.step();
    EXPECT_EQ(asked(2).back(), (std::pair<int, std::string>(0, "2026-11")));

    // The help icon opens panel 1.
    ASSERT_TRUE(kit.tap("DeskSettlementPage/Baccarat_history/questionIcon"));
    kit.step();
    EXPECT_EQ(lobby->getPageCalls().back().operation, "showSettleHelperPage");
    EXPECT_EQ(lobby->getPageCalls().back().arguments, "1");

    // Back, then showing again asks for the current period again.
    kit.pressBack();
    kit.stepSeconds(0.5f);
    EXPECT_FALSE(desk->isVisible());
    lobby->showDeskSettlementPage();
    kit.stepSeconds(0.5f);
    // The period chosen earlier, "2026-11", is not kept across a back and a new showing.
    EXPECT_EQ(asked(3).back(), (std::pair<int, std::string>(0, "")));
}

TEST_F(DeskSettlementPageTest, EachPageTakesOnlyTheAnswersOfItsOwnType)
{
    lobby->showDeskSettlementPage();
    auto* desk = page<DeskSettlementPage>("DeskSettlementPage");
    ASSERT_NE(desk, nullptr);
    sendSettlement(0, "2026-12", { { "12-27", 12, 100 } });
    ASSERT_EQ(desk->getRows().size(), 1u);

    // The tab's answer (type 1) leaves the stand-alone page as it was.
    sendSettlement(1, "2026-12-29", { { "10:00", 4, 9 }, { "11:00", 5, 8 } }, { { "2026-12-28", 1 } });
    // sendSettlement has already waited for the event of the type 1 answer, so these checks run
    // after it was delivered, not before it arrived.
    EXPECT_EQ(desk->getRows().size(), 1u);
    EXPECT_EQ(textOf(desk, "match_chips_number"), "100");
    EXPECT_EQ(textOf(desk->getTimeNode(), "currentDate"), "2026-12");
    EXPECT_EQ(desk->getTimeNode()->getDateButtons().size(), 1u);

    // An empty answer of its type: no rows and a sum of 0.
    sendSettlement(0, "2026-12", {});
    EXPECT_TRUE(cellsTopDown(desk->getTable()).empty());
    EXPECT_EQ(textOf(desk, "match_chips_number"), "0");
}

TEST_F(DeskSettlementPageTest, RequestTypeOneHasItsOwnCaptionsBoxAndHelpPanel)
{
    // This page is built by hand and not through the lobby, so the test supplies the helper
    // callback and the request type that it needs.
    DeskSettlementPage* tabPage = DeskSettlementPage::create();
    ASSERT_NE(tabPage, nullptr);
    lobby->addChild(tabPage, HomeScene::kZSubPage);
    // The name is the first part of the path used for the tap on the question icon below.
    tabPage->setName("tab_desk");
    std::vector<int> panels;
    tabPage->setHelperCallback([&panels](int panel) { panels.push_back(panel); });
    // The type has to be set before show(), which sends the request; the request checked below
    // carries type 1.
    tabPage->setRequestType(DeskSettlementPage::kPerTable);
    tabPage->setVisible(false);
    tabPage->show();
    kit.step();
    // Shown in place, without a slide.
    EXPECT_TRUE(tabPage->isVisible());
    // Checked after a single step, when a sliding page would still be off its place.
    EXPECT_FLOAT_EQ(tabPage->getPositionX(), 0.f);
    EXPECT_EQ(asked(1), (std::vector<std::pair<int, std::string>> { { 1, "" } }));
    EXPECT_EQ(textOf(tabPage, "time_txt"), "时间");
    EXPECT_EQ(textOf(tabPage, "hands_txt"), "手数");
    EXPECT_EQ(textOf(tabPage, "day_winnings_txt"), "筹码收益");
    EXPECT_TRUE(getUINode<engine::Node>(tabPage, "chipsShow")->isVisible());
    EXPECT_FALSE(getUINode<engine::Node>(tabPage, "ticketsShow")->isVisible());
    EXPECT_FALSE(getUINode<engine::Node>(tabPage, "currentState")->isVisible());

    sendSettlement(1, "2026-12-29", { { "10:00", 4, 9 }, { "11:00", 5, -8 } });
    // 9 - 8 = 1, written to the box of type 1.
    EXPECT_EQ(textOf(tabPage, "winnings_Number"), "1");
    ASSERT_TRUE(kit.tap("tab_desk/Baccarat_history/questionIcon"));
    EXPECT_EQ(panels, std::vector<int>({ 0 }));
    tabPage->hide();
    EXPECT_FALSE(tabPage->isVisible());
}

TEST_F(DeskSettlementPageTest, WinningsAtTheEndsOfIntAddUpWhole)
{
    struct Case {
        const char* what;
        std::vector<int> chips;
        const char* sum;
    };
    // The sums need more than 32 bits: INT_MAX and 1 must give 2147483648, where an int would
    // overflow. Unlike the commission pages' totals, these are written without digit groups.
    const Case cases[] = {
        { "INT_MAX alone", { INT_MAX }, "2147483647" },
        { "INT_MIN alone", { INT_MIN }, "-2147483648" },
        { "INT_MAX + 1", { INT_MAX, 1 }, "2147483648" },
        { "INT_MIN - 1", { INT_MIN, -1 }, "-2147483649" },
        { "INT_MAX + INT_MIN", { INT_MAX, INT_MIN }, "-1" },
    };
    lobby->showDeskSettlementPage();
    auto* desk = page<DeskSettlementPage>("DeskSettlementPage");
    ASSERT_NE(desk, nullptr);
    kit.stepSeconds(0.5f);
    // All cases run on the same open page, so each answer must replace the rows before it. If rows
    // piled up, the second case would show -1 instead of -2147483648.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Row> rows;
        for (int chips : c.chips)
            rows.push_back({ "12-27", 1, chips });
        sendSettlement(0, "2026-12", rows);
        EXPECT_EQ(textOf(desk, "match_chips_number"), c.sum);
    }
}
