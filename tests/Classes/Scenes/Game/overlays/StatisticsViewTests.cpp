// The table's scoreboard over the real table scene: opened by the action bar's button once
// and kept, a fresh chip-status request at each show, the answer's lines with their texts,
// colours and signs, the watchers three to a row, the time or hands left from the table's
// step, the ways it closes and the touches it keeps from the table, and its picture.
#include "ScoreboardFixture.h"

#include "Scenes/Game/overlays/LookerTable.h"
#include "base/KeyboardDispatcher.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "kit/Screenshot.h"
#include "network/AvartarView.h"

#include <climits>
#include <iterator>

namespace {

using namespace tabletest;
using engine::Color4B;
using engine::Vec2;
using engine::testkit::TestKit;

// The text colours expected in the score rows: gold for the own name and total, grey for other
// players and a net of zero, red for a gain, green for a loss.
const Color4B kRed(232, 72, 64, 255);
const Color4B kGrey(146, 153, 176, 255);
const Color4B kGreen(0, 153, 68, 255);
const Color4B kGold(192, 163, 117, 255);

// Null when the list has no cell for the row, whether it is out of sight or past the end, so the
// row tests assert on it before reading labels.
ScoreCell* scoreCell(StatisticsView* board, ssize_t row)
{
    return dynamic_cast<ScoreCell*>(board->getScoreList()->cellAtIndex(row));
}

// The watchers have a list of their own inside the board, and one of its rows holds up to three of
// them.
LookerCell* lookerCell(StatisticsView* board, ssize_t row)
{
    return dynamic_cast<LookerCell*>(board->getLookerTable()->getList()->cellAtIndex(row));
}

TEST_F(ScoreboardTest, OpensFromItsButtonOnceAndAsksForScoresAtEachShow)
{
    Snapshot s = hostedTable();
    // hostedTable() makes the own player the owner, which would show the detail button; another
    // owner is needed to see it hidden.
    s.match.ownerId = 2002; // Bob's table
    GameScene* table = openTable(s);
    ASSERT_NE(table, nullptr);
    StatisticsView* board = openBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->getLocalZOrder(), 256);
    EXPECT_TRUE(TestKit::isShown(board->getPanel()));
    EXPECT_TRUE(board->isTouchEnabled());
    EXPECT_EQ(board->getFillColor(), Color4B(0, 0, 0, 150));
    EXPECT_EQ(board->getMatchName()->getString(), "Friday table");
    EXPECT_FALSE(board->getDetailButton()->isVisible()) << "only the creator sees the commission records";
    EXPECT_TRUE(KeyboardDispatcher::getInstance()->hasDelegate(board));
    std::vector<peers::ReceivedFrame> requests = sent(gamemsg::kScoreboardRequest, 1);
    ASSERT_EQ(requests.size(), 1u);
    // The request has no fields at all: an empty body is the whole question.
    EXPECT_EQ(requests[0].bodySize(), 0u);

    kit.pressBack();
    EXPECT_FALSE(board->isVisible());
    EXPECT_FALSE(board->isTouchEnabled());
    EXPECT_FALSE(KeyboardDispatcher::getInstance()->hasDelegate(board));

    ASSERT_EQ(openBoard(), board) << "kept and shown again";
    EXPECT_TRUE(board->isVisible());
    // The count covers the whole test, so 2 means one request for each of the two shows.
    requests = sent(gamemsg::kScoreboardRequest, 2);
    EXPECT_EQ(requests.size(), 2u);
    // Shown twice by the table, one back key still takes it away.
    table->showStatistics();
    kit.pressBack();
    EXPECT_FALSE(board->isVisible());
    EXPECT_FALSE(KeyboardDispatcher::getInstance()->hasDelegate(board));
}

TEST_F(ScoreboardTest, TheAnswerDrawsALinePerPlayerWhoBroughtChipsIn)
{
    ASSERT_NE(openTable(hostedTable()), nullptr);
    StatisticsView* board = openBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->numberOfCellsInTableView(board->getScoreList()), 0) << "no lines before the answer";
    // Sent neither in order of result nor only with valid rows: the board has to sort by net, and
    // Dee's buy-in of 0 has to keep her out although she holds 300 chips. Four lines in, three
    // rows out.
    ASSERT_TRUE(answerScores({ { 2003, "Cid", 1000, 400 }, { kSelfId, "Ann", 1000, 1500 },
        { 2004, "Dee", 0, 300 }, { 2002, "Bob", 2000, 2000 } }));
    ASSERT_EQ(board->numberOfCellsInTableView(board->getScoreList()), 3);

    struct Row {
        const char* name;
        const char* total;
        const char* net;
        Color4B nameColour;
        Color4B netColour;
    };
    // Best first, from the top; the own line gold in name and total only.
    const Row rows[] = {
        { "Ann", "1000", "+500", kGold, kRed },
        { "Bob", "2000", "0", kGrey, kGrey },
        { "Cid", "1000", "-600", kGrey, kGreen },
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].name);
        ScoreCell* cell = scoreCell(board, static_cast<ssize_t>(i));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getNameLabel()->getString(), rows[i].name);
        EXPECT_EQ(cell->getTotalLabel()->getString(), rows[i].total);
        EXPECT_EQ(cell->getNetLabel()->getString(), rows[i].net);
        EXPECT_EQ(cell->getNameLabel()->getTextColor(), rows[i].nameColour);
        EXPECT_EQ(cell->getTotalLabel()->getTextColor(), rows[i].nameColour);
        // The net's colour comes from the result alone, so the own line's net is red and not gold.
        EXPECT_EQ(cell->getNetLabel()->getTextColor(), rows[i].netColour);
        EXPECT_EQ(cell->getNameLabel()->getPosition(), Vec2(47, 29));
        EXPECT_EQ(cell->getNameLabel()->getAnchorPoint(), Vec2(0, 0.5f));
        EXPECT_EQ(cell->getNetLabel()->getPosition(), Vec2(516, 29));
    }
    EXPECT_GT(scoreCell(board, 0)->getPositionY(), scoreCell(board, 2)->getPositionY())
        << "filled from the top";

    // A refused answer leaves the lines; an answer while hidden redraws them for later.
    ASSERT_TRUE(answerScores({}, 1));
    EXPECT_EQ(board->numberOfCellsInTableView(board->getScoreList()), 3);
    board->hide();
    // 2147483647 - (-2147483648) = 4294967295, which needs a long long all the way to the label.
    // The negative buy-in still gets its row; it is not treated like Dee's 0.
    ASSERT_TRUE(answerScores({ { 2002, "Bob", INT_MIN, INT_MAX } }));
    ASSERT_EQ(board->numberOfCellsInTableView(board->getScoreList()), 1);
    EXPECT_EQ(scoreCell(board, 0)->getNetLabel()->getString(), "+4294967295") << "no overflow";
    ASSERT_TRUE(answerScores({}));
    EXPECT_EQ(board->numberOfCellsInTableView(board->getScoreList()), 0);
}

TEST_F(ScoreboardTest, WatchersFillRowsOfThreeAndAreTakenAtEachShow)
{
    ASSERT_NE(openTable(hostedTable()), nullptr);
    StatisticsView* board = openBoard();
    ASSERT_NE(board, nullptr);
    // Dee, Eve, Fay and Gus: four watchers need two rows, the second with one filled slot.
    ASSERT_EQ(board->getLookerTable()->watchers().size(), 4u);
    engine::extension::TableView* list = board->getLookerTable()->getList();
    ASSERT_EQ(board->getLookerTable()->numberOfCellsInTableView(list), 2);

    struct Slot {
        ssize_t row;
        size_t slot;
        const char* name; // null: hidden
        long long photo;
    };
    // Photo ids here are ten times the player id, so 2004 gives 20040. The last two slots have no
    // watcher and must be hidden, not left with whatever the cell showed before.
    const Slot slots[] = {
        { 0, 0, "Dee", 20040 },
        { 0, 1, "Eve", 20050 },
        { 0, 2, "Fay", 20060 },
        { 1, 0, "Gus", 20070 },
        { 1, 1, nullptr, 0 },
        { 1, 2, nullptr, 0 },
    };
    for (const Slot& s : slots) {
        SCOPED_TRACE(std::to_string(s.row) + "/" + std::to_string(s.slot));
        LookerCell* cell = lookerCell(board, s.row);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getAvatar(s.slot)->isVisible(), s.name != nullptr);
        EXPECT_EQ(cell->getName(s.slot)->isVisible(), s.name != nullptr);
        // Slots are 192 apart, which puts their centres at x = 115, 307 and 499. Hidden slots keep
        // their places too.
        EXPECT_EQ(cell->getAvatar(s.slot)->getPosition(), Vec2(115 + 192 * static_cast<float>(s.slot), 96));
        EXPECT_EQ(cell->getName(s.slot)->getPosition(), Vec2(115 + 192 * static_cast<float>(s.slot), 21));
        // An empty slot has no text or photo to compare, and a null name must not be compared with
        // a string.
        if (!s.name)
            continue;
        EXPECT_EQ(cell->getName(s.slot)->getString(), s.name);
        EXPECT_EQ(cell->getAvatar(s.slot)->getPhotoId(), s.photo);
        EXPECT_FALSE(cell->getAvatar(s.slot)->isClub());
    }
    EXPECT_GT(lookerCell(board, 0)->getPositionY(), lookerCell(board, 1)->getPositionY())
        << "filled from the top";

    // Someone who comes in while the board is open shows at its next show.
    ASSERT_TRUE(deliver(gamemsg::kMemberInRoom, [](QMessage& m) { writeMember(m, 2008, "Hal"); }));
    // The list was copied when the board was shown, so the newcomer is not in it yet.
    EXPECT_EQ(board->getLookerTable()->watchers().size(), 4u);
    kit.pressBack();
    ASSERT_EQ(openBoard(), board);
    ASSERT_EQ(board->getLookerTable()->watchers().size(), 5u);
    // Hal is the fifth watcher, index 4: 4 / 3 = 1 gives the row and 4 % 3 = 1 the slot.
    EXPECT_EQ(lookerCell(board, 1)->getName(1)->getString(), "Hal");
    EXPECT_FALSE(lookerCell(board, 1)->getName(2)->isVisible());
}

TEST_F(ScoreboardTest, ATouchOutsideThePanelClosesItAndReachesNothingUnderIt)
{
    ASSERT_NE(openTable(hostedTable()), nullptr);
    StatisticsView* board = openBoard();
    ASSERT_NE(board, nullptr);
    // Fourteen rows, so that the list is longer than its window and has something to scroll.
    std::vector<ScoreLine> lines;
    for (int i = 0; i < 14; ++i)
        lines.push_back({ 3000 + i, "P" + std::to_string(i), 100, 100 + i });
    ASSERT_TRUE(answerScores(lines));

    // Inside the panel: it stays, and its list scrolls.
    kit.tap(Vec2(400, 1240));
    EXPECT_TRUE(board->isVisible());
    // Dragging up by 150 raises the content, so its y offset must grow. This shows that the board
    // takes touches inside the panel without stopping its own list from getting them.
    const float before = board->getScoreList()->getContentOffset().y;
    ASSERT_TRUE(kit.drag("UIGameRecord/score_list", Vec2(0, 150)));
    kit.stepSeconds(1);
    EXPECT_GT(board->getScoreList()->getContentOffset().y, before);
    EXPECT_TRUE(board->isVisible());

    // Outside it, on the table's review button: the board goes, the button is not pressed.
    const ssize_t children = kit.scene()->getChildrenCount();
    kit.tap(Vec2(50, 130));
    EXPECT_FALSE(board->isVisible());
    EXPECT_EQ(kit.scene()->getChildrenCount(), children);
    // Hidden, it claims nothing: the same touch now reaches the table.
    kit.tap(Vec2(50, 130));
    // The same point now adds a child, which proves that the button really lies there and that the
    // first touch was held back by the board.
    EXPECT_GT(kit.scene()->getChildrenCount(), children);
}

TEST_F(ScoreboardTest, TheTablesStepWritesTheTimeOrHandsLeft)
{
    struct Case {
        const char* what;
        int mode;
        int length;
        std::string text; // the snapshot says 3 hands played, started at 1700000000
    };
    // 90 minutes are 5400 s; with 61 s gone 5339 s remain, which is 1 h 28 min 59 s. Mode 1 counts
    // time down, while mode 2 shows hands played out of the match's length.
    const Case cases[] = {
        { "90 minutes, 61 s gone", 1, 90, "剩余时间 01:28:59" },
        { "6 hands", 2, 6, "已打手数 3/6" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Snapshot s = hostedTable();
        s.match.mode = c.mode;
        s.match.length = c.length;
        // Set before the table opens so that the remaining time is computed from a fixed clock and
        // not from the real one.
        setWallTime(1700000000 + 61);
        ASSERT_NE(openTable(s), nullptr);
        StatisticsView* board = openBoard();
        ASSERT_NE(board, nullptr);
        // The table's step writes this label, so one must run before the text is read.
        kit.step();
        EXPECT_EQ(board->getTimeLabel()->getString(), c.text);
        // Anchored at its right edge, so a longer text grows to the left and the right end stays
        // at x = 599.
        EXPECT_EQ(board->getTimeLabel()->getAnchorPoint(), Vec2(1, 0.5f));
        EXPECT_EQ(board->getTimeLabel()->getPosition(), Vec2(599, 1191.5f));
    }
    // Hidden, the board still follows the clock.
    StatisticsView* board = childrenOf<StatisticsView>().at(0);
    board->hide();
    // The notice raises the hands played from 3 to 4. The hidden board must show it after the next
    // step, without being opened again.
    ASSERT_TRUE(deliver(kMatchStatusNotice, [](QMessage& m) { m << 0 << 2 << 1700000000LL << 4 << 0; }));
    kit.step();
    EXPECT_EQ(board->getTimeLabel()->getString(), "已打手数 4/6");
}

TEST_F(ScoreboardTest, RendersOverTheTable)
{
    Snapshot s = hostedTable();
    s.match.mode = 1;
    s.match.length = 90;
    // A fixed clock keeps the remaining time in the picture the same in each run.
    setWallTime(1700000000 + 61);
    ASSERT_NE(openTable(s), nullptr);
    StatisticsView* board = openBoard();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(answerScores(
        { { kSelfId, "Ann", 1000, 1500 }, { 2002, "Bob", 2000, 2000 }, { 2003, "Cid", 1000, 400 } }));
    kit.step();
    // Here the own player is the table's owner, so the button that was hidden at Bob's table must
    // show.
    EXPECT_TRUE(board->getDetailButton()->isVisible());
    EXPECT_TRUE(engine::testkit::screenshot(kit, "StatisticsView"));
}

} // namespace
