// The hand review over the table: opened by the action bar's review button, the requests
// read back from the stand-in game server, the replies' lines, index and collect state on
// the screen, paging with its ends, rows between a page change and its reply, collecting,
// and the ways it closes.
#include "HostToolsFixture.h"

#include "Scenes/Game/overlays/PlayerInteractivePanel.h"
#include "Scenes/Game/overlays/ReviewCell.h"
#include "Scenes/Game/overlays/ReviewRules.h"
#include "Scenes/Game/overlays/ReviewView.h"
#include "Scenes/Game/seats/PlayerView.h"
#include "Scenes/Game/seats/PokerFunctions.h"
#include "base/KeyboardDispatcher.h"
#include "base/TextFormat.h"
#include "kit/Screenshot.h"

#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <array>
#include <string>
#include <vector>

namespace {

using namespace tabletest;
using engine::testkit::TestKit;

// One player's line of a review reply, as reply() writes it. The tests give the id, name and chips
// in braces and let the defaults fill the rest, so a new field belongs after these three or every
// short initializer shifts.
struct Line {
    int id;
    std::string name;
    int chips;
    bool folded = false;
    // The two hole cards also open the default best five below; change them together.
    int card1 = card(0, 1);
    int card2 = card(0, 2);
    std::array<int, 5> board { card(0, 0), card(9, 1), card(12, 2), card(3, 3), card(5, 0) };
    int category = 3;
    // Made of both hole cards and three of the board. The board's card(3, 3) and card(5, 0) are
    // left out on purpose: the opening test needs a board card outside the best five to see it
    // greyed.
    std::array<int, 5> best { card(0, 1), card(0, 2), card(0, 0), card(12, 2), card(9, 1) };
    int fee = 5;
};

class ReviewTest : public HostToolsTest {
protected:
    // Presses the real button and gives back the view only when exactly one exists, null
    // otherwise. A later openReview() that returns the same pointer therefore also proves that
    // reopening added no second view.
    ReviewView* openReview()
    {
        EXPECT_TRUE(kit.tap("interactive_layer/BUTTON_REVIEW"));
        const std::vector<ReviewView*> views = childrenOf<ReviewView>();
        return views.size() == 1 ? views[0] : nullptr;
    }

    // Sends a successful review reply. The defaults stand for two hands collected so far and the
    // shown hand not among them; the line count comes from the vector, so count and lines can't
    // disagree.
    bool reply(int hand, int handCount, const std::vector<Line>& lines, int collected = 2,
        bool handCollected = false)
    {
        return deliver(gamemsg::kReviewReply, [&](QMessage& m) {
            // The leading 0 is the result; a refusal sends 1 here and nothing after it. The 10 is
            // the collect limit, so collected = 2 shows as "2/10". The size is cast so that the
            // count goes out as an int.
            m << 0 << hand << collected << 10 << handCount << handCollected << static_cast<int>(lines.size());
            for (const Line& l : lines) {
                // The values follow each other without names, so their order and types are the
                // format itself. The board has to go out before the category and the best five
                // after it.
                m << 0 << l.name << 0LL << l.id << l.folded << l.card1 << l.card2;
                for (int c : l.board)
                    m << c;
                m << l.category;
                for (int c : l.best)
                    m << c;
                m << l.chips << l.fee;
            }
        });
    }

    // Builds lines with the own player first. The other ids start at 2003 and the chips rise by
    // ten: players(3) gives Ann 0, Bob 10 and Cid 20. Names repeat from the tenth line on.
    static std::vector<Line> players(int count)
    {
        static const char* const names[] = { "Ann", "Bob", "Cid", "Dan", "Eve", "Fay", "Gus", "Hal", "Ivy" };
        std::vector<Line> lines;
        for (int i = 0; i < count; ++i)
            lines.push_back({ i == 0 ? kSelfId : 2002 + i, names[i % 9], 10 * i });
        return lines;
    }

    // The hand numbers asked for, in order.
    std::vector<int> asked()
    {
        std::vector<int> hands;
        for (const peers::ReceivedFrame& frame : server.frames()) {
            // A request holds the match id and then the hand, so index 1 is the hand; 0 there
            // means the latest one.
            if (frame.msgId == gamemsg::kReviewRequest)
                hands.push_back(ints(frame, 2)[1]);
        }
        return hands;
    }
    // Steps until the game server has count review requests.
    std::vector<int> askedAfter(size_t count)
    {
        // Waits for at least count requests instead of exactly count, so a surplus one doesn't
        // stall the wait but turns up in the list the caller compares.
        EXPECT_TRUE(stepUntil([&] { return server.countOf(gamemsg::kReviewRequest) >= count; }));
        return asked();
    }

    // Finds the node within the view and touches the screen at its centre, so the touch goes the
    // way a player's would and whatever lies on top can take it. ASSERT_NE leaves only this helper
    // on a missing node; the calling test goes on.
    void tapIn(ReviewView* view, const char* name)
    {
        engine::Node* node = kit.find(view, name);
        ASSERT_NE(node, nullptr) << name;
        kit.tap(TestKit::centreOf(node));
    }

    // A missing node and a node of another kind both give "(none)", since dynamic_cast turns
    // either into null. The comparison then fails with a readable value instead of crashing.
    std::string textOf(ReviewView* view, const char* name)
    {
        auto* text = dynamic_cast<engine::ui::Text*>(kit.find(view, name));
        return text ? text->getString() : std::string("(none)");
    }

    // Null when the list holds no cell for that row, which is normal for rows outside its visible
    // part. Check the result before using it unless the row is known to be in sight.
    static ReviewCell* row(ReviewView* view, ssize_t i)
    {
        return dynamic_cast<ReviewCell*>(view->getList()->cellAtIndex(i));
    }
    // Asks the view as the list's data source, not the list itself. Between a page change and its
    // reply the two differ: the source may already say 0 while the old cells are still on the
    // screen.
    static ssize_t rowCount(ReviewView* view) { return view->numberOfCellsInTableView(view->getList()); }

    static std::string label(engine::Node* cell, const char* name)
    {
        auto* l = dynamic_cast<engine::Label*>(cell->getChildByName(name));
        // Some labels hang on the cell and others one level down inside name_bg. The direct child
        // is tried first, so callers needn't know which it is.
        if (!l && cell->getChildByName("name_bg"))
            l = dynamic_cast<engine::Label*>(cell->getChildByName("name_bg")->getChildByName(name));
        return l ? l->getString() : std::string("(none)");
    }
};

TEST_F(ReviewTest, OpeningAsksForTheLatestHandAndShowsItsLines)
{
    GameScene* scene = openTable(table(6, 0));
    ASSERT_NE(scene, nullptr);
    ReviewView* view = openReview();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getLocalZOrder(), 256);
    EXPECT_TRUE(TestKit::isShown(view));
    const std::vector<peers::ReceivedFrame> requests = sent(gamemsg::kReviewRequest);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(ints(requests[0], 2), (std::vector<int> { 7, 0 })) << "the match id, then 0: the latest hand";
    EXPECT_EQ(view->getCurrentHand(), 0);
    // No reply has come yet, so the list must be empty and not filled with placeholder rows.
    EXPECT_EQ(rowCount(view), 0);
    // Nothing to collect before the answer names the hand.
    EXPECT_FALSE(TestKit::isShown(kit.find(view, "BUTTON_COLLECT")));
    EXPECT_FALSE(TestKit::isShown(kit.find(view, "TEXT_COLLECT_CNT")));

    // Ann lost, Bob won with the best five, Cid folded.
    std::vector<Line> lines = { { kSelfId, "Ann", -150 }, { 2002, "Bob", 150 }, { 2003, "Cid", 0 } };
    lines[2].folded = true;
    // The folded line has no hand category, hence -1; its label must show the discard text in
    // place of a category name.
    lines[2].category = -1;
    ASSERT_TRUE(reply(12, 12, lines));
    // The request asked for 0, and the reply's own number replaces it, so paging starts from 12
    // and not from 0.
    EXPECT_EQ(view->getCurrentHand(), 12);
    EXPECT_EQ(textOf(view, "TEXT_CUR_INDEX"), "12/12");
    EXPECT_EQ(textOf(view, "TEXT_COLLECT_CNT"), "2/10");
    auto* collect = dynamic_cast<engine::ui::Button*>(kit.find(view, "BUTTON_COLLECT"));
    ASSERT_NE(collect, nullptr);
    EXPECT_TRUE(TestKit::isShown(collect));
    EXPECT_TRUE(collect->isEnabled());
    ASSERT_EQ(rowCount(view), 3);
    const char* names[] = { "Ann", "Bob", "Cid" };
    // Only a gain gets an added plus; a loss brings its own minus and zero stays bare.
    const char* chips[] = { "-150", "+150", "0" };
    for (ssize_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ReviewCell* cell = row(view, i);
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(cell->isVisible());
        EXPECT_EQ(label(cell, "name"), names[i]);
        EXPECT_EQ(label(cell, "chips"), chips[i]);
        // The y axis points up, so each earlier row must have the greater y. The fee label serves
        // as the measuring point since it is found in each row.
        if (i > 0) {
            EXPECT_GT(TestKit::centreOf(row(view, i - 1)->getChildByName("fee")).y,
                TestKit::centreOf(cell->getChildByName("fee")).y);
        }
    }
    EXPECT_EQ(label(row(view, 2), "category"), texts("GAME_REVIEW_DISCARD"));
    // The board names count from 0, so board_3 is the fourth card, card(3, 3) by default. Bob's
    // row is used because he did not fold.
    auto* board = dynamic_cast<engine::Sprite*>(row(view, 1)->getChildByName("board_3"));
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->getPictureName(), getPokerImageName(card(3, 3)));
    EXPECT_EQ(board->getColor(), engine::Color3B::GRAY) << "not in the best five";
    kit.step();
    EXPECT_TRUE(engine::testkit::screenshot(kit, "ReviewView"));
}

// Paging needs the hand count of an earlier reply to know its last hand, so the test first
// delivers hand 9 of 9.
TEST_F(ReviewTest, PagingAsksForTheTargetShowsItsIndexAtOnceAndStopsAtTheEnds)
{
    ASSERT_NE(openTable(table(6, 0)), nullptr);
    ReviewView* view = openReview();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(reply(9, 9, players(3)));

    // At the last hand, forward goes nowhere.
    tapIn(view, "BUTTON_R");
    tapIn(view, "BUTTON_RR");
    // asked() sees only what has already reached the server, so fence() comes before a check that
    // nothing more was sent. askedAfter() can't do this, as it waits for requests to arrive.
    fence();
    EXPECT_EQ(asked(), (std::vector<int> { 0 }));

    // One back: the index at once, the lines only with the reply.
    tapIn(view, "BUTTON_L");
    EXPECT_EQ(textOf(view, "TEXT_CUR_INDEX"), "8/9");
    EXPECT_EQ(askedAfter(2), (std::vector<int> { 0, 8 }));
    EXPECT_EQ(rowCount(view), 0) << "hand 8 has no lines stored yet";
    EXPECT_EQ(label(row(view, 0), "name"), "Ann") << "the list is not reloaded before the reply";
    // A refused reply changes nothing shown.
    ASSERT_TRUE(deliver(gamemsg::kReviewReply, [](QMessage& m) { m << 1; }));
    EXPECT_EQ(textOf(view, "TEXT_CUR_INDEX"), "8/9");
    EXPECT_EQ(label(row(view, 0), "name"), "Ann");
    // Hand 8 gets a single line that starts with Bob, while hand 9 started with Ann. The first
    // row's name therefore shows whether the list was really reloaded.
    ASSERT_TRUE(reply(8, 9, { { 2002, "Bob", 40 } }));
    ASSERT_EQ(rowCount(view), 1);
    EXPECT_EQ(label(row(view, 0), "name"), "Bob");

    // A thousand back stops at hand 1, where back goes nowhere; a thousand forward stops at 9.
    tapIn(view, "BUTTON_LL");
    EXPECT_EQ(textOf(view, "TEXT_CUR_INDEX"), "1/9");
    tapIn(view, "BUTTON_L");
    tapIn(view, "BUTTON_LL");
    tapIn(view, "BUTTON_RR");
    EXPECT_EQ(textOf(view, "TEXT_CUR_INDEX"), "9/9");
    fence();
    // The two back taps at hand 1 add nothing: from 8 the jump asks for 1, and the forward jump
    // from there asks for 9.
    EXPECT_EQ(asked(), (std::vector<int> { 0, 8, 1, 9 }));
}

// Guards the time when the list still holds the old number of rows but the new hand has fewer
// lines or none. A cell drawn then must not read past the stored lines.
TEST_F(ReviewTest, RowsBetweenAPageChangeAndItsReplyDrawOnlyTheNewHandsLines)
{
    ASSERT_NE(openTable(table(9, 0)), nullptr);
    ReviewView* view = openReview();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(reply(9, 9, players(9)));
    ASSERT_EQ(rowCount(view), 9);
    ASSERT_EQ(row(view, 8), nullptr) << "the last rows lie below the list's edge";

    // Hand 8 has no lines yet while the list still holds nine rows; scrolling down asks
    // for the rows past them.
    tapIn(view, "BUTTON_L");
    engine::extension::TableView* list = view->getList();
    const engine::Vec2 middle = TestKit::centreOf(list);
    // Drags 600 units upward in eight moves, which brings the lower rows into sight and makes the
    // list ask for cells it has not built so far.
    kit.drag(middle - engine::Vec2(0, 300), middle + engine::Vec2(0, 300), 8);
    // Lets the scrolling come to rest before the rows are looked up.
    kit.stepSeconds(1);
    ASSERT_NE(row(view, 8), nullptr);
    // The cells exist because the list was not reloaded, but with no line behind them they must
    // stay hidden.
    EXPECT_FALSE(row(view, 8)->isVisible());
    EXPECT_FALSE(row(view, 7)->isVisible());

    // Two lines replace the nine rows. Cells hidden a moment ago may be used again for them, so
    // drawing a line has to make its cell visible too.
    ASSERT_TRUE(reply(8, 9, players(2)));
    ASSERT_EQ(rowCount(view), 2);
    EXPECT_TRUE(row(view, 0)->isVisible());
    EXPECT_TRUE(row(view, 1)->isVisible());
    EXPECT_EQ(label(row(view, 1), "name"), "Bob");
}

TEST_F(ReviewTest, CollectingCountsUpAndDisablesTheButtonForThatHandOnly)
{
    ASSERT_NE(openTable(table(6, 0)), nullptr);
    ReviewView* view = openReview();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(reply(5, 5, players(2)));
    auto* collect = dynamic_cast<engine::ui::Button*>(kit.find(view, "BUTTON_COLLECT"));
    ASSERT_NE(collect, nullptr);
    tapIn(view, "BUTTON_COLLECT");
    const std::vector<peers::ReceivedFrame> requests = sent(gamemsg::kCollectRequest);
    ASSERT_EQ(requests.size(), 1u);
    // The request names hand 5, the number the reply gave, and not the 0 with which the view
    // opened.
    EXPECT_EQ(ints(requests[0], 2), (std::vector<int> { 7, 5 }));
    // The count was 2 and this reply carries no 3, so the view itself must add one to reach
    // "3/10".
    ASSERT_TRUE(deliver(gamemsg::kCollectReply, [](QMessage& m) { m << 0 << 5; }));
    EXPECT_EQ(textOf(view, "TEXT_COLLECT_CNT"), "3/10");
    EXPECT_FALSE(collect->isEnabled());

    tapIn(view, "BUTTON_L");
    // Hand 4 comes with three collected but is not collected itself, so the button has to come
    // back.
    ASSERT_TRUE(reply(4, 5, players(2), 3));
    EXPECT_TRUE(collect->isEnabled());
    tapIn(view, "BUTTON_R");
    // Back at hand 5 the reply's own flag disables the button. The count is still below 10, so the
    // limit can't be the cause.
    ASSERT_TRUE(reply(5, 5, players(2), 3, true));
    EXPECT_FALSE(collect->isEnabled());
    EXPECT_EQ(textOf(view, "TEXT_COLLECT_CNT"), "3/10");
}

TEST_F(ReviewTest, ARefusedCollectIsBoxedAndTheViewKeepsItsState)
{
    ASSERT_NE(openTable(table(6, 0)), nullptr);
    ReviewView* view = openReview();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(reply(5, 5, players(2)));
    auto* collect = dynamic_cast<engine::ui::Button*>(kit.find(view, "BUTTON_COLLECT"));
    ASSERT_NE(collect, nullptr);
    struct Case {
        int result;
        std::string text;
    };
    // Codes 100 to 102 each have a text of their own. 55 stands for the codes without one, which
    // share a format that takes the number.
    const Case cases[] = {
        { 100, texts("GAME_COLLECT_ERROR_END") },
        { 101, texts("GAME_COLLECT_ERROR_YET") },
        { 102, texts("GAME_COLLECT_ERROR_MAX") },
        { 55, formatText(texts("GAME_COLLECT_ERROR_FORMAT"), 55) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        // Emptied before each pass so that the comparison sees this reply's box alone.
        boxTexts.clear();
        ASSERT_TRUE(deliver(gamemsg::kCollectReply, [&](QMessage& m) { m << c.result; }));
        EXPECT_EQ(boxTexts, std::vector<std::string> { c.text });
        EXPECT_EQ(c.text.find('@'), std::string::npos) << "a text of the text table";
        EXPECT_EQ(textOf(view, "TEXT_COLLECT_CNT"), "2/10");
        EXPECT_TRUE(collect->isEnabled());
        EXPECT_TRUE(view->isVisible());
    }
    // The case for 55 compares one formatted text with another and would also pass if the format
    // dropped its argument. This check makes sure the number is really in it.
    EXPECT_NE(formatText(texts("GAME_COLLECT_ERROR_FORMAT"), 55).find("55"), std::string::npos);
}

TEST_F(ReviewTest, WithNoHandPlayedItShowsNothingToPage)
{
    ASSERT_NE(openTable(table(6, 0)), nullptr);
    ReviewView* view = openReview();
    ASSERT_NE(view, nullptr);
    // The collected count still defaults to 2 here, so the count text must be hidden because there
    // is no hand, not because there is nothing to write.
    ASSERT_TRUE(reply(0, 0, {}));
    EXPECT_EQ(textOf(view, "TEXT_CUR_INDEX"), "0/0");
    EXPECT_EQ(rowCount(view), 0);
    EXPECT_FALSE(kit.find(view, "BUTTON_COLLECT")->isVisible());
    EXPECT_FALSE(kit.find(view, "TEXT_COLLECT_CNT")->isVisible());
    // With 0 of 0 the view stands at both ends at once, so none of the four buttons may send a
    // request; the opening one stays the only one.
    for (const char* button : { "BUTTON_L", "BUTTON_LL", "BUTTON_R", "BUTTON_RR" })
        tapIn(view, button);
    fence();
    EXPECT_EQ(asked(), (std::vector<int> { 0 }));
}

TEST_F(ReviewTest, ClosesByTheBackKeyAndATouchOutsideAndSwallowsTouchesInside)
{
    GameScene* scene = openTable(table(6, 0));
    ASSERT_NE(scene, nullptr);
    ReviewView* view = openReview();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(reply(3, 3, players(2)));
    EXPECT_TRUE(KeyboardDispatcher::getInstance()->hasDelegate(view));

    // A touch inside the panel on Bob's seat: nothing under the review hears it.
    const engine::Vec2 seat = TestKit::centreOf(scene->getPlayerView(1));
    engine::Node* panel = view->getPanel();
    // A bounding box is in the parent's coordinates, so the seat's screen position is converted
    // first. Without this precondition the tap might fall outside the panel and simply close the
    // review.
    ASSERT_TRUE(panel->getBoundingBox().containsPoint(panel->getParent()->convertToNodeSpace(seat)));
    kit.tap(seat);
    EXPECT_TRUE(TestKit::isShown(view));
    // The seat's panel may not have been created yet or may exist unseen; either shows that the
    // touch did not get through.
    EXPECT_TRUE(scene->getInteractivePanel() == nullptr || !TestKit::isShown(scene->getInteractivePanel()));

    kit.pressBack();
    EXPECT_FALSE(view->isVisible());
    EXPECT_FALSE(KeyboardDispatcher::getInstance()->hasDelegate(view));
    // The review used up the back key, so the table scene under it must still be running.
    EXPECT_EQ(kit.scene(), scene);

    // Shown again: the same view, back at the latest hand.
    EXPECT_EQ(openReview(), view);
    EXPECT_TRUE(view->isVisible());
    // Hand 3 was showing when the view closed. Showing it again resets the hand to 0 and asks
    // anew, which gives the second 0 in the list of requests.
    EXPECT_EQ(view->getCurrentHand(), 0);
    EXPECT_EQ(askedAfter(2), (std::vector<int> { 0, 0 }));

    // A touch beginning left of the panel.
    kit.tap(engine::Vec2(20, 640));
    EXPECT_FALSE(view->isVisible());
    EXPECT_FALSE(KeyboardDispatcher::getInstance()->hasDelegate(view));
    // Hidden, it takes no touches: the review button under it opens it again.
    EXPECT_EQ(openReview(), view);
    EXPECT_TRUE(view->isVisible());
    // Shown again while shown, one back key still takes it off the stack.
    scene->showReview();
    kit.pressBack();
    EXPECT_FALSE(view->isVisible());
    EXPECT_FALSE(KeyboardDispatcher::getInstance()->hasDelegate(view));
    // With the review hidden, the same touch on Bob's seat opens his panel.
    kit.tap(seat);
    ASSERT_NE(scene->getInteractivePanel(), nullptr);
    EXPECT_TRUE(TestKit::isShown(scene->getInteractivePanel()));
}

} // namespace
