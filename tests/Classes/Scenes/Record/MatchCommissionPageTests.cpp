// The table commission page on the lobby: the bill and detail requests on the wire in order
// under the overlay, the header from the asked bill only, the hands with their winners
// smallest win lowest, the player chooser (names by commission paid, its height, a choice
// filtering the hands, the close button bringing them back), a refused bill taking the
// overlay down; screenshots of the page and the chooser.
#include "SettleFixture.h"

#include "Scenes/Record/MatchCommissionPage.h"
#include "base/HeaderFunctions.h"

#include "engine/text/Label.h"
#include "engine/ui/Button.h"

#include <climits>

using namespace settletest;

namespace {

struct Winner {
    std::string name;
    int win;
    int commission;
};

struct Hand {
    int number;
    std::vector<Winner> winners;
};

} // namespace

class MatchCommissionPageTest : public SettleTest {
protected:
    MatchCommissionPage* open(int billId)
    {
        lobby->showMatchCommissionPage(billId);
        auto* found = page<MatchCommissionPage>("MatchCommissionPage");
        kit.stepSeconds(0.5f);
        return found;
    }

    void sendDetail(int result, const std::vector<Hand>& hands)
    {
        const size_t before = kit.eventCount(events::kMatchCommissionBack);
        ASSERT_TRUE(front.send(StandInServer::frame(frontmsg::kCommissionDetailReply, [&](QMessage& m) {
            m << result << static_cast<int>(hands.size());
            for (const Hand& h : hands) {
                m << h.number << static_cast<int>(h.winners.size());
                for (const Winner& w : h.winners)
                    m << 0 << w.name << 9LL << w.win << w.commission;
            }
        })));
        ASSERT_TRUE(stepUntil([&] { return kit.eventCount(events::kMatchCommissionBack) > before; }));
    }

    // A bill answer; result 0 carries the bill of that id.
    void sendBill(int result, long long billId, int commission = 110)
    {
        // The reply is raised under its id in decimal; wait for it, not for a number of frames.
        const std::string raised = MakeCustomEventName(static_cast<unsigned long>(frontmsg::kBillInfoReply));
        const size_t before = kit.eventCount(raised);
        ASSERT_TRUE(front.send(StandInServer::frame(frontmsg::kBillInfoReply, [&](QMessage& m) {
            m << result;
            if (result != 0)
                return;
            m << billId << 3 << std::string("Owner Li") << 5u << std::string("club") << 42LL << 1700000000LL
              << 0 << 90 << 0 << 10 << 20 << 57 << 1234567 << commission << 0;
        })));
        ASSERT_TRUE(stepUntil([&] { return kit.eventCount(raised) > before; }));
        kit.step();
    }

    std::vector<std::string> winnersOf(engine::extension::TableViewCell* row)
    {
        std::vector<std::pair<float, std::string>> lines;
        for (engine::Node* child : row->getChildren())
            if (child->getName() == "MatchCommissionCell")
                lines.emplace_back(child->getPositionY(),
                    textOf(child, "text_hand") + "|" + textOf(child, "text_winer") + "|"
                        + textOf(child, "text_win_chips") + "|" + textOf(child, "text_match_connission"));
        std::sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        std::vector<std::string> out;
        for (const auto& line : lines)
            out.push_back(line.second);
        return out;
    }
};

TEST_F(MatchCommissionPageTest, OpeningAsksForTheBillThenItsDetailAndShowsTheHandsBiggestWinOnTop)
{
    MatchCommissionPage* table = open(77);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getLocalZOrder(), HomeScene::kZSubPage);
    EXPECT_TRUE(overlayShown());
    settle(front, SERVER_TYPE_FEP);
    std::vector<unsigned int> asked;
    for (unsigned int id : requestIds(front))
        if (id == frontmsg::kBillInfoRequest || id == frontmsg::kCommissionDetailRequest)
            asked.push_back(id);
    EXPECT_EQ(
        asked, std::vector<unsigned int>({ frontmsg::kBillInfoRequest, frontmsg::kCommissionDetailRequest }));
    for (unsigned int id : { frontmsg::kBillInfoRequest, frontmsg::kCommissionDetailRequest }) {
        const std::vector<ReceivedFrame> frames = received(front, id);
        ASSERT_EQ(frames.size(), 1u);
        QMessage m = frames[0].message();
        int billId = 0;
        m >> billId;
        EXPECT_EQ(billId, 77) << id;
    }

    sendDetail(0,
        { { 1, { { "Ann", 500, 25 }, { "Bob", 2000, 100 }, { "Cy", 1200, 60 } } },
            { 2, { { "Bob", 1234567, 61728 } } } });
    EXPECT_EQ(textOf(table, "text_match_time_win"), "61,913");
    // The bill comes after the detail: its commission stands until the next filtering.
    sendBill(0, 77);
    EXPECT_FALSE(overlayShown());
    EXPECT_EQ(textOf(table, "text_match_time_cnt"), "1.5H");
    EXPECT_EQ(textOf(table, "text_match_blinds"), "10/20");
    EXPECT_EQ(textOf(table, "text_match_total_bring_in"), "1,234,567");
    EXPECT_EQ(textOf(table, "text_match_time_win"), "110");
    EXPECT_EQ(table->getBill().billId, 77);

    // Row heights: 60 a winner + 8.
    EXPECT_FLOAT_EQ(table->tableCellSizeForIndex(table->getTable(), 0).height, 188.f);
    EXPECT_FLOAT_EQ(table->tableCellSizeForIndex(table->getTable(), 1).height, 68.f);
    const std::vector<engine::extension::TableViewCell*> rows = cellsTopDown(table->getTable());
    ASSERT_EQ(rows.size(), 2u);
    // Bottom-up: hand 2 on top; in hand 1 the biggest win on top with the hand number.
    EXPECT_EQ(winnersOf(rows[0]), std::vector<std::string>({ "2|Bob|1,234,567|61,728" }));
    EXPECT_EQ(
        winnersOf(rows[1]), std::vector<std::string>({ "1|Bob|2,000|100", "|Cy|1,200|60", "|Ann|500|25" }));
    // The stripe on every other hand.
    EXPECT_TRUE(getUINode<engine::Node>(rows[1], "Image_1")->isVisible());
    EXPECT_FALSE(getUINode<engine::Node>(rows[0], "Image_1")->isVisible());
    EXPECT_TRUE(engine::testkit::screenshot(kit, "MatchCommissionPage"));
}

TEST_F(MatchCommissionPageTest, TheChooserListsByCommissionPaidAndFiltersTheHands)
{
    MatchCommissionPage* table = open(78);
    ASSERT_NE(table, nullptr);
    sendBill(0, 78);
    sendDetail(0, { { 1, { { "A", 300, 30 } } }, { 2, { { "A", 100, 20 }, { "B", 900, 60 } } } });
    EXPECT_EQ(table->getPlayers(), std::vector<std::string>({ "B", "A" }));
    EXPECT_EQ(textOf(table, "text_match_time_win"), "110");

    ASSERT_TRUE(kit.tap("MatchCommissionPage/MatchCommissionlPage/Button_choose_player"));
    kit.step();
    auto* chooser = dynamic_cast<PlayerChoiceLayer*>(table->getChildByName("PlayerChoiceLayer"));
    ASSERT_NE(chooser, nullptr);
    EXPECT_FALSE(table->getCloseButton()->isVisible());
    EXPECT_FLOAT_EQ(chooser->getTable()->getViewSize().height, 116.f);
    EXPECT_FLOAT_EQ(chooser->getTable()->getPositionY(), 994.f - 116.f);
    const std::vector<engine::extension::TableViewCell*> names = cellsTopDown(chooser->getTable());
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(dynamic_cast<engine::Label*>(names[0]->getChildByName("name"))->getString(), "B");
    // The open chooser hangs down over the column titles and the rows it filters, as it does
    // while a person chooses.
    EXPECT_TRUE(engine::testkit::screenshot(kit, "MatchCommissionPlayerChooser",
        { { "column_bg", "the open player chooser hangs over the column titles" },
            { "commission_hands", "the open player chooser hangs over the rows it filters" } }));

    // Choosing A: its lines only, with its total; the chooser closes after its fade.
    kit.tap(names[1]->convertToWorldSpace(engine::Vec2(360, 29)));
    kit.stepSeconds(0.3f);
    EXPECT_EQ(table->getChildByName("PlayerChoiceLayer"), nullptr);
    EXPECT_TRUE(table->getCloseButton()->isVisible());
    EXPECT_EQ(table->getFilterLabel()->getString(), "A");
    ASSERT_EQ(table->getShownShares().size(), 2u);
    for (const tagChouShuiInfo& share : table->getShownShares()) {
        ASSERT_EQ(share.players.size(), 1u);
        EXPECT_STREQ(share.players[0].nickName, "A");
    }
    EXPECT_EQ(textOf(table, "text_match_time_win"), "50");

    // The close button brings back every hand and the table's total.
    ASSERT_TRUE(kit.tap("MatchCommissionPage/filter_close"));
    kit.step();
    EXPECT_EQ(table->getFilterLabel()->getString(), uiText("RECORDDETAIL_SEARCH_NOTE"));
    EXPECT_EQ(table->getShownShares().size(), 2u);
    EXPECT_EQ(textOf(table, "text_match_time_win"), "110");

    // A touch on the cover outside the list closes the chooser without a choice: all hands.
    ASSERT_TRUE(kit.tap("MatchCommissionPage/MatchCommissionlPage/Button_choose_player"));
    kit.step();
    ASSERT_NE(table->getChildByName("PlayerChoiceLayer"), nullptr);
    kit.tap(engine::Vec2(360, 200));
    kit.step();
    EXPECT_EQ(table->getChildByName("PlayerChoiceLayer"), nullptr);
    EXPECT_EQ(table->getShownShares().size(), 2u);
}

TEST_F(MatchCommissionPageTest, TheChooserHangsFromItsTopAndScrollsPastSeventeenNames)
{
    struct Case {
        size_t names;
        float height;
    };
    for (const Case& c :
        { Case { 0, 0 }, Case { 8, 464 }, Case { 17, 986 }, Case { 18, 994 }, Case { 40, 994 } }) {
        SCOPED_TRACE(c.names);
        PlayerChoiceLayer* chooser = PlayerChoiceLayer::create();
        ASSERT_NE(chooser, nullptr);
        std::vector<std::string> names;
        for (size_t i = 0; i < c.names; ++i)
            names.push_back("p" + std::to_string(i));
        chooser->setPlayerInfo(names);
        EXPECT_FLOAT_EQ(chooser->getTable()->getViewSize().height, c.height);
        EXPECT_FLOAT_EQ(chooser->getTable()->getPositionY(), 994.f - c.height);
    }
}

TEST_F(MatchCommissionPageTest, OnlyTheAskedBillFillsTheHeaderAndARefusedOneTakesTheOverlayDown)
{
    MatchCommissionPage* table = open(79);
    ASSERT_NE(table, nullptr);
    // The bill page's answer for another table leaves the header and the overlay alone.
    sendBill(0, 80, 999);
    EXPECT_TRUE(overlayShown());
    EXPECT_EQ(table->getBill().billId, 0);
    EXPECT_EQ(textOf(table, "text_match_time_win"), "");
    // A bill id past 32 bits is asked by its low 32 bits and matched on them.
    sendBill(0, (5LL << 32) | 79, 7);
    EXPECT_FALSE(overlayShown());
    EXPECT_EQ(textOf(table, "text_match_time_win"), "7");

    // Reopened for another bill, a refused answer takes the overlay down at once.
    lobby->showMatchCommissionPage(81);
    kit.step();
    EXPECT_TRUE(overlayShown());
    sendBill(3, 0);
    EXPECT_FALSE(overlayShown());
    EXPECT_EQ(table->getBill().billId, (5LL << 32) | 79);

    // A failed detail: no hands and a total of 0.
    sendDetail(1, {});
    EXPECT_TRUE(table->getShownShares().empty());
    EXPECT_EQ(textOf(table, "text_match_time_win"), "0");

    // Hidden, the page ignores a detail answer.
    kit.pressBack();
    kit.stepSeconds(0.5f);
    ASSERT_FALSE(table->isVisible());
    sendDetail(0, { { 1, { { "A", 300, 30 } } } });
    EXPECT_TRUE(table->getShownShares().empty());
}

TEST_F(MatchCommissionPageTest, CommissionsAtTheEndsOfIntAddUpWholeAndOrderTheChooser)
{
    struct Case {
        const char* what;
        std::vector<Hand> hands;
        const char* sum;
        std::vector<std::string> byPaid;
    };
    const Case cases[] = {
        { "INT_MAX alone", { { 1, { { "A", 1, INT_MAX } } } }, "2,147,483,647", { "A" } },
        { "INT_MIN alone", { { 1, { { "A", 1, INT_MIN } } } }, "-2,147,483,648", { "A" } },
        { "INT_MAX + 1 by one player",
            { { 1, { { "A", 1, INT_MAX }, { "B", 1, 5 } } }, { 2, { { "A", 1, 1 } } } }, "2,147,483,653",
            { "A", "B" } },
        { "INT_MIN - 1 by one player",
            { { 1, { { "A", 1, INT_MIN }, { "B", 1, -5 } } }, { 2, { { "A", 1, -1 } } } }, "-2,147,483,654",
            { "B", "A" } },
    };
    MatchCommissionPage* table = open(79);
    ASSERT_NE(table, nullptr);
    sendBill(0, 79);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sendDetail(0, c.hands);
        EXPECT_EQ(textOf(table, "text_match_time_win"), c.sum);
        EXPECT_EQ(table->getPlayers(), c.byPaid);
    }
}
