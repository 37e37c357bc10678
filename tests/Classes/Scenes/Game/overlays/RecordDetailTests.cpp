// The host's commission records and their player filter over the scoreboard of the real
// table scene: opened by the creator's detail button, a request at each show, the answer's
// rows with their hand numbers, stripes and total, the filter's rows ordered by commission,
// a choice narrowing the rows and the clear button widening them, the choice kept through
// hiding and fresh answers, the ways each closes, and their pictures.
#include "ScoreboardFixture.h"

#include "Scenes/Game/overlays/RecordDetail.h"
#include "Scenes/Game/overlays/RecordFilter.h"
#include "base/KeyboardDispatcher.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "kit/Screenshot.h"

#include <string>
#include <vector>

namespace {

using namespace tabletest;
using engine::Vec2;
using engine::testkit::TestKit;

struct RowView {
    std::string hand; // empty: hidden
    std::string winner;
    std::string won;
    std::string cut;
    bool stripe;
};

class CommissionTest : public ScoreboardTest {
protected:
    // The creator's board, then its detail button.
    RecordDetail* openDetail()
    {
        board = openBoard();
        if (!board || !kit.tap("UIGameRecord/detail_button"))
            return nullptr;
        return board->getRecordDetail();
    }

    // The rows from the bottom of the list, as shown.
    std::vector<RowView> rows(RecordDetail* detail) const
    {
        std::vector<RowView> shown;
        const ssize_t count = detail->numberOfCellsInTableView(detail->getList());
        for (ssize_t i = 0; i < count; ++i) {
            auto* cell = dynamic_cast<GameRecordCell*>(detail->getList()->cellAtIndex(i));
            if (!cell) {
                ADD_FAILURE() << "no cell for row " << i;
                return shown;
            }
            shown.push_back({ cell->getHandLabel()->isVisible() ? cell->getHandLabel()->getString() : "",
                cell->getWinnerLabel()->getString(), cell->getWonLabel()->getString(),
                cell->getCutLabel()->getString(), cell->getStripe()->isVisible() });
        }
        return shown;
    }

    // The filter's rows from the top of its list, as shown.
    static std::vector<std::string> filterNamesFromTop(RecordFilter* filter)
    {
        std::vector<std::string> names;
        for (ssize_t i = filter->numberOfCellsInTableView(filter->getList()) - 1; i >= 0; --i) {
            auto* cell = dynamic_cast<GameFilterCell*>(filter->getList()->cellAtIndex(i));
            names.push_back(cell ? cell->getNameLabel()->getString() : "?");
        }
        return names;
    }

    // Touches the filter's row showing the name.
    bool chooseInFilter(RecordFilter* filter, const std::string& name)
    {
        for (ssize_t i = 0; i < filter->numberOfCellsInTableView(filter->getList()); ++i) {
            auto* cell = dynamic_cast<GameFilterCell*>(filter->getList()->cellAtIndex(i));
            if (cell && cell->getNameLabel()->getString() == name) {
                kit.tap(TestKit::centreOf(cell->getStripe()));
                return true;
            }
        }
        ADD_FAILURE() << "no filter row " << name;
        return false;
    }

    // Hands 1 (P and Q), 2 (P) and 3 (R): P 5 + 4, Q 3, R 9.
    bool answerFourLines()
    {
        return answerCommissions({ { 1, { { "P", 50, 5 }, { "Q", 30, 3 } } }, { 2, { { "P", 40, 4 } } },
            { 3, { { "R", 90, 9 } } } });
    }

    StatisticsView* board = nullptr;
};

bool operator==(const RowView& a, const RowView& b)
{
    return a.hand == b.hand && a.winner == b.winner && a.won == b.won && a.cut == b.cut
        && a.stripe == b.stripe;
}

void PrintTo(const RowView& r, std::ostream* os)
{
    *os << "{" << r.hand << "|" << r.winner << "|" << r.won << "|" << r.cut << "|" << r.stripe << "}";
}

TEST_F(CommissionTest, TheCreatorOpensItAndEachShowAsksForTheLines)
{
    ASSERT_NE(openTable(hostedTable()), nullptr);
    RecordDetail* detail = openDetail();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getParent(), board);
    EXPECT_TRUE(TestKit::isShown(detail->getBackground()));
    std::vector<peers::ReceivedFrame> requests = sent(gamemsg::kOwnerChipsRequest, 1);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].bodySize(), 0u);
    // Before the first answer.
    EXPECT_EQ(detail->getSearchText()->getString(), "玩家昵称");
    EXPECT_TRUE(detail->getClearButton()->isVisible());
    EXPECT_EQ(detail->getTotalLabel()->getString(), "");
    EXPECT_EQ(detail->getBackground()->getPosition(),
        Vec2(720 - detail->getBackground()->getContentSize().width / 2, 640));

    // Two winners in hand 1: its number once, on its top line; stripes hand by hand.
    ASSERT_TRUE(
        answerCommissions({ { 1, { { "Ann", 100, 5 }, { "Bob", 50, 2 } } }, { 2, { { "Ann", 300, 15 } } } }));
    EXPECT_EQ(rows(detail),
        std::vector<RowView>({ { "", "Ann", "100", "5", true }, { "1", "Bob", "50", "2", true },
            { "2", "Ann", "300", "15", false } }));
    EXPECT_GT(
        detail->getList()->cellAtIndex(2)->getPositionY(), detail->getList()->cellAtIndex(0)->getPositionY())
        << "the last line on top";
    EXPECT_EQ(detail->getTotalLabel()->getString(), "服务费合计：22");
    EXPECT_EQ(detail->getSearchText()->getString(), texts("RECORDDETAIL_SEARCH_NOTE"));
    EXPECT_FALSE(detail->getClearButton()->isVisible());

    // A refused answer keeps what is shown; the back button hides; the next show asks again.
    ASSERT_TRUE(answerCommissions({}, 7));
    EXPECT_EQ(rows(detail).size(), 3u);
    ASSERT_TRUE(kit.tap("review_bg/back_button"));
    EXPECT_FALSE(detail->isVisible());
    EXPECT_FALSE(KeyboardDispatcher::getInstance()->hasDelegate(detail));
    EXPECT_TRUE(board->isVisible());
    ASSERT_TRUE(kit.tap("UIGameRecord/detail_button"));
    EXPECT_EQ(board->getRecordDetail(), detail) << "kept";
    EXPECT_TRUE(detail->isVisible());
    EXPECT_EQ(sent(gamemsg::kOwnerChipsRequest, 2).size(), 2u);
    EXPECT_EQ(rows(detail).size(), 3u) << "the lines shown stay until the answer";
}

TEST_F(CommissionTest, TheFilterNarrowsToOneWinnerAndTheClearButtonWidensAgain)
{
    ASSERT_NE(openTable(hostedTable()), nullptr);
    RecordDetail* detail = openDetail();
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(answerFourLines());
    ASSERT_TRUE(kit.tap("review_bg/search_box"));
    RecordFilter* filter = detail->getFilter();
    ASSERT_NE(filter, nullptr);
    EXPECT_TRUE(TestKit::isShown(filter->getList()));
    // R and P tie at 9 in either order, Q (3) at the bottom; nobody twice.
    const std::vector<std::string> names = filterNamesFromTop(filter);
    EXPECT_TRUE(names == std::vector<std::string>({ "R", "P", "Q" })
        || names == std::vector<std::string>({ "P", "R", "Q" }))
        << ::testing::PrintToString(names);
    // Hanging from the search box: the list's top-left corner at (132, 1082), its top row there.
    EXPECT_EQ(filter->listArea().origin, Vec2(132, 1082 - 977));
    EXPECT_FLOAT_EQ(
        TestKit::centreOf(dynamic_cast<GameFilterCell*>(filter->getList()->cellAtIndex(2))->getStripe()).y,
        1082 - 29);
    for (ssize_t i = 0; i < 3; ++i) {
        auto* cell = dynamic_cast<GameFilterCell*>(filter->getList()->cellAtIndex(i));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getStripe()->getPictureName(), i % 2 ? "review_ssklist1.png" : "review_ssklist2.png");
    }

    ASSERT_TRUE(chooseInFilter(filter, "P"));
    EXPECT_FALSE(filter->isVisible());
    EXPECT_EQ(detail->getFilterName(), "P");
    EXPECT_EQ(rows(detail),
        std::vector<RowView>({ { "1", "P", "50", "5", false }, { "2", "P", "40", "4", true } }));
    EXPECT_EQ(detail->getTotalLabel()->getString(), "服务费合计：9");
    EXPECT_EQ(detail->getSearchText()->getString(), "P");
    EXPECT_TRUE(detail->getClearButton()->isVisible());

    ASSERT_TRUE(kit.tap("review_bg/search_clear"));
    EXPECT_EQ(detail->getFilterName(), "");
    EXPECT_EQ(rows(detail).size(), 4u);
    EXPECT_EQ(detail->getTotalLabel()->getString(), "服务费合计：21");
    EXPECT_EQ(detail->getSearchText()->getString(), texts("RECORDDETAIL_SEARCH_NOTE"));
    EXPECT_FALSE(detail->getClearButton()->isVisible());
    EXPECT_EQ(sent(gamemsg::kOwnerChipsRequest, 1).size(), 1u) << "filtering asks nothing";
}

TEST_F(CommissionTest, ATouchOutsideTheFilterClosesItAndKeepsTheChoice)
{
    ASSERT_NE(openTable(hostedTable()), nullptr);
    RecordDetail* detail = openDetail();
    ASSERT_NE(detail, nullptr);
    // No lines: the filter opens empty and only a touch outside its list closes it.
    ASSERT_TRUE(kit.tap("review_bg/search_box"));
    RecordFilter* filter = detail->getFilter();
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->numberOfCellsInTableView(filter->getList()), 0);
    kit.tap(Vec2(400, 600));
    EXPECT_TRUE(filter->isVisible()) << "inside the list";
    kit.tap(Vec2(400, 1200));
    EXPECT_FALSE(filter->isVisible());

    ASSERT_TRUE(answerFourLines());
    ASSERT_TRUE(kit.tap("review_bg/search_box"));
    ASSERT_TRUE(chooseInFilter(filter, "Q"));
    ASSERT_TRUE(kit.tap("review_bg/search_box"));
    EXPECT_EQ(filter, detail->getFilter()) << "kept";
    EXPECT_TRUE(filter->isVisible());
    // Outside the list, on the search box and the back button under it: nothing else happens.
    kit.tap(TestKit::centreOf(detail->getSearchBox()));
    EXPECT_FALSE(filter->isVisible());
    EXPECT_EQ(detail->getFilterName(), "Q");
    ASSERT_TRUE(kit.tap("review_bg/search_box"));
    kit.tap(TestKit::centreOf(kit.find("review_bg/back_button")));
    EXPECT_FALSE(filter->isVisible());
    EXPECT_TRUE(detail->isVisible());
    EXPECT_EQ(rows(detail), std::vector<RowView>({ { "1", "Q", "30", "3", false } }));
}

TEST_F(CommissionTest, TheChoiceStaysThroughHidingAndFreshAnswers)
{
    ASSERT_NE(openTable(hostedTable()), nullptr);
    RecordDetail* detail = openDetail();
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(answerCommissions({ { 1, { { "Pat", 50, 5 }, { "pat", 20, 2 }, { "Pat ", 10, 1 } } } }));
    ASSERT_TRUE(kit.tap("review_bg/search_box"));
    // Letter case and a trailing space make other names.
    EXPECT_EQ(detail->getFilter()->rows().size(), 3u);
    ASSERT_TRUE(chooseInFilter(detail->getFilter(), "Pat"));
    EXPECT_EQ(rows(detail), std::vector<RowView>({ { "1", "Pat", "50", "5", false } }));

    kit.pressBack();
    EXPECT_FALSE(detail->isVisible());
    EXPECT_TRUE(board->isVisible());
    ASSERT_TRUE(kit.tap("UIGameRecord/detail_button"));
    // The winner has no line in the new answer: no rows, a total of 0, the name kept.
    ASSERT_TRUE(answerCommissions({ { 2, { { "Quin", 70, 7 } } } }));
    EXPECT_TRUE(rows(detail).empty());
    EXPECT_EQ(detail->getTotalLabel()->getString(), "服务费合计：0");
    EXPECT_EQ(detail->getSearchText()->getString(), "Pat");
    EXPECT_TRUE(detail->getClearButton()->isVisible());
    ASSERT_TRUE(
        answerCommissions({ { 2, { { "Quin", 70, 7 } } }, { 3, { { "Pat", 80, 8 }, { "Quin", 1, 1 } } } }));
    EXPECT_EQ(rows(detail), std::vector<RowView>({ { "3", "Pat", "80", "8", false } }));
    EXPECT_EQ(detail->getTotalLabel()->getString(), "服务费合计：8");
    ASSERT_TRUE(kit.tap("review_bg/search_clear"));
    EXPECT_EQ(rows(detail).size(), 3u);
}

// The model forgets its lines without an answer when a match is joined: a redraw before
// the next answer draws nothing from past their end.
TEST_F(CommissionTest, ARedrawAfterTheModelForgotItsLinesReadsNothingPastThem)
{
    ASSERT_NE(openTable(hostedTable()), nullptr);
    RecordDetail* detail = openDetail();
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(answerFourLines());
    ASSERT_TRUE(kit.tap("review_bg/search_box"));
    ASSERT_TRUE(chooseInFilter(detail->getFilter(), "P"));
    ASSERT_EQ(detail->shownLines(), std::vector<int>({ 0, 2 }));
    model->GetHostCutList()->clear();
    detail->getList()->reloadData();
    kit.step();
    EXPECT_EQ(detail->numberOfCellsInTableView(detail->getList()), 2);
    ASSERT_TRUE(answerCommissions({ { 5, { { "P", 10, 1 } } } }));
    EXPECT_EQ(rows(detail), std::vector<RowView>({ { "5", "P", "10", "1", false } }));
}

TEST_F(CommissionTest, WhileShownNothingUnderItGetsTouchesAndTheBackKeyGoesInOrder)
{
    ASSERT_NE(openTable(hostedTable()), nullptr);
    RecordDetail* detail = openDetail();
    ASSERT_NE(detail, nullptr);
    // Left of the panels: the scoreboard would close on this touch.
    kit.tap(Vec2(50, 640));
    EXPECT_TRUE(detail->isVisible());
    EXPECT_TRUE(board->isVisible());
    // The filter does not take the back key: the records do, then the board.
    ASSERT_TRUE(kit.tap("review_bg/search_box"));
    kit.pressBack();
    EXPECT_FALSE(detail->isVisible());
    EXPECT_TRUE(board->isVisible());
    kit.pressBack();
    EXPECT_FALSE(board->isVisible());
    EXPECT_FALSE(KeyboardDispatcher::getInstance()->hasDelegate(detail));
    EXPECT_FALSE(KeyboardDispatcher::getInstance()->hasDelegate(board));
}

TEST_F(CommissionTest, RendersOverTheScoreboard)
{
    ASSERT_NE(openTable(hostedTable()), nullptr);
    RecordDetail* detail = openDetail();
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(
        answerCommissions({ { 1, { { "Ann", 100, 5 }, { "Bob", 50, 2 } } }, { 2, { { "Ann", 300, 15 } } },
            { 3, { { "Cid", 120, 6 } } }, { 4, { { "Bob", 80, 4 }, { "Ann", 40, 2 } } } }));
    kit.step();
    EXPECT_TRUE(engine::testkit::screenshot(kit, "RecordDetail"));
    ASSERT_TRUE(kit.tap("review_bg/search_box"));
    kit.step();
    // The filter's drop-down list lies open over the column titles and the rows it filters,
    // as it does while a person chooses.
    EXPECT_TRUE(engine::testkit::screenshot(
        kit, "RecordFilter", { { "review_bg", "the open filter list lies over the rows it filters" } }));
}

} // namespace
