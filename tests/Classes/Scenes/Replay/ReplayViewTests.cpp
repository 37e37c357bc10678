// Whole recorded hands replayed on the lobby: opened as the collected-hands page opens one,
// the request read back from the stand-in front-end server, its answer played on the frame
// clock with the seats, bubbles, board and pot asserted at the steps, screenshots at the
// flop and the result; a fold-out, a record the lobby model refuses, and the back button.
#include "ReplayFixture.h"

#include "Scenes/Game/seats/PokerFunctions.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "kit/Screenshot.h"

#include <climits>
#include <vector>

using namespace replaytest;

namespace {

constexpr long long kMatch = 0x100000007LL;
constexpr int kHandNo = 12;
constexpr int kStep = 120;

// Three players at a nine-seat table. Before the flop Bo goes all-in for 300 and the two
// others go on to 600 each (a side pot of 600 beside the main pot of 900); on the flop Ann
// goes all-in for 400 more and Cy calls, so every hand is shown and the board runs out.
Hand allInWithSidePot()
{
    Hand hand;
    hand.ownSeat = 0;
    hand.seatCount = 9;
    hand.dealerSeat = 6;
    hand.players = { { 0, "Ann", 1000, 0, 13, false, 1, 200 }, { 3, "Bo", 300, 25, 38, false, 2, 600 },
        { 6, "Cy", 2000, 5, 6, false, 0, -1000 } };
    hand.rounds = {
        { kNoBoard,
            { { 0, 2, 100, 900 }, { 3, 3, 300, 0 }, { 6, 1, 300, 1700 }, { 0, 2, 500, 400 },
                { 6, 1, 300, 1400 } } },
        { { 12, 24, 36, -1, -1 }, { { 0, 3, 400, 0 }, { 6, 1, 400, 1000 } } },
        { { 12, 24, 36, 48, -1 }, {} },
        { { 12, 24, 36, 48, 2 }, {} },
    };
    return hand;
}

class ReplayViewTest : public ReplayTest {
protected:
    ReplayView* openThroughTheLobby(const Hand& hand)
    {
        front.answer(frontmsg::kHandVideoRequest, handFrame(kMatch, kHandNo, hand));
        lobby = enterLobby();
        if (!lobby)
            return nullptr;
        lobby->rePlayInning(kMatch, kHandNo);
        ReplayView* view = nullptr;
        for (engine::Node* child : lobby->getChildren())
            if (auto* found = dynamic_cast<ReplayView*>(child))
                view = found;
        return view;
    }

    // Steps to the frame of the step's number, counted from the record's arrival (at speed
    // 1 a tick is a frame).
    void toStep(ReplayView* view, int step) { kit.step(step * kStep - view->getControl()->getTick()); }

    int boardShown(ReplayView* view) const
    {
        if (!part(view, "board")->isVisible())
            return 0;
        int count = 0;
        for (int i = 0; i < 5; ++i)
            count += part(view, "board/card_" + std::to_string(i))->isVisible() ? 1 : 0;
        return count;
    }
    std::string potText(ReplayView* view) const
    {
        auto* label = part<engine::Label>(view, "pot_label");
        return label && label->isVisible() ? label->getString() : "";
    }
    std::string poolText(ReplayView* view) const
    {
        if (!part(view, "pool_view")->isVisible())
            return "";
        return part<engine::Label>(view, "pool_view/number")->getString();
    }

    HomeScene* lobby = nullptr;
};

TEST_F(ReplayViewTest, AnAllInWithASidePotPlaysToTheShowdown)
{
    ReplayView* view = openThroughTheLobby(allInWithSidePot());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getLocalZOrder(), HomeScene::kZTopPage);
    // Before the answer: an empty table with the controls at full opacity.
    EXPECT_EQ(playPicture(view), "replay_play.png");
    EXPECT_FLOAT_EQ(progress(view), 0);
    for (int seat = 0; seat < 9; ++seat)
        EXPECT_FALSE(seatShows(view, seat, "avatar"));

    const std::vector<ReceivedFrame> asks = received(front, frontmsg::kHandVideoRequest);
    ASSERT_EQ(asks.size(), 1u);
    QMessage ask = asks[0].message();
    long long matchId = 0;
    int handNo = 0;
    ask >> matchId >> handNo;
    EXPECT_EQ(matchId, kMatch);
    EXPECT_EQ(handNo, kHandNo);
    ASSERT_TRUE(stepUntil([&] { return !view->getControl()->isPaused(); }));
    EXPECT_EQ(view->getControl()->getTotalTicks(), 11 * kStep);

    // The opening position: three players, only Ann's cards face up, Cy the dealer.
    for (int seat = 0; seat < 9; ++seat) {
        SCOPED_TRACE(seat);
        const bool seated = seat == 0 || seat == 3 || seat == 6;
        EXPECT_EQ(seatShows(view, seat, "avatar"), seated);
        EXPECT_EQ(seatShows(view, seat, "empty_seat"), !seated);
        EXPECT_EQ(seatShows(view, seat, "dealer_mark"), seat == 6);
    }
    EXPECT_EQ(seatText(view, 3, "name"), "Bo");
    EXPECT_EQ(seatText(view, 6, "chips"), "2000");
    EXPECT_EQ(seatPicture(view, 0, "hole_card_2"), getPokerImageName(13));
    EXPECT_EQ(seatPicture(view, 3, "hole_card_1"), "poker_back_2.png");
    EXPECT_EQ(view->getSeat(6)->getPosition(), engine::Vec2(647, 921));
    EXPECT_EQ(potText(view), "");

    struct Step {
        int step;
        int seat;
        const char* bubble;
        std::string bet, chips, pot, pool;
        int board;
    };
    const Step steps[] = {
        { 1, 0, "bubble_filling_r.png", "100", "900", "底池：100", "", 0 },
        { 2, 3, "bubble_allin_r.png", "300", "0", "底池：400", "", 0 },
        { 3, 6, "bubble_follow_r.png", "300", "1700", "底池：700", "", 0 },
        { 4, 0, "bubble_filling_r.png", "600", "400", "底池：1200", "", 0 },
        { 5, 6, "bubble_follow_r.png", "600", "1400", "底池：1500", "", 0 },
        { 6, 6, "", "", "1400", "底池：1500", "1500", 3 },
        { 7, 0, "bubble_allin_r.png", "400", "0", "底池：1900", "1500", 3 },
        { 8, 6, "bubble_follow_r.png", "400", "1000", "底池：2300", "1500", 3 },
        { 9, 6, "", "", "1000", "底池：2300", "2300", 4 },
        { 10, 6, "", "", "1000", "底池：2300", "2300", 5 },
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.step);
        toStep(view, s.step);
        EXPECT_EQ(seatShows(view, s.seat, "bubble"), *s.bubble != '\0');
        if (*s.bubble) {
            EXPECT_EQ(seatPicture(view, s.seat, "bubble"), s.bubble);
        }
        EXPECT_EQ(seatShows(view, s.seat, "bet"), !s.bet.empty());
        if (!s.bet.empty()) {
            EXPECT_EQ(seatText(view, s.seat, "bet"), s.bet);
        }
        EXPECT_EQ(seatText(view, s.seat, "chips"), s.chips);
        EXPECT_EQ(potText(view), s.pot);
        EXPECT_EQ(poolText(view), s.pool);
        EXPECT_EQ(boardShown(view), s.board);
        // The run-out shows every hand from the close of the flop on.
        for (int seat : { 0, 3, 6 })
            EXPECT_EQ(seatShows(view, seat, "show_card_1"), s.step >= 9);
        // Every seat's bubble and bet at once, after the bubble's fade-in, with the controls
        // faded out.
        if (s.step == 5) {
            kit.step(15);
            EXPECT_TRUE(engine::testkit::screenshot(kit, "ReplayBetting"));
        }
        if (s.step == 6) {
            EXPECT_EQ(part<engine::Sprite>(view, "board/card_2")->getPictureName(), getPokerImageName(36));
            EXPECT_TRUE(engine::testkit::screenshot(kit, "ReplayFlop"));
        }
    }
    EXPECT_EQ(seatPicture(view, 3, "show_card_2"), getPokerImageName(38));
    EXPECT_EQ(part<engine::Sprite>(view, "board/card_4")->getPictureName(), getPokerImageName(2));

    // The result: the pot is handed out, winners marked, every hand named.
    toStep(view, 11);
    EXPECT_TRUE(view->getControl()->isPaused());
    EXPECT_FLOAT_EQ(progress(view), 100);
    EXPECT_EQ(potText(view), "");
    EXPECT_EQ(poolText(view), "");
    EXPECT_EQ(boardShown(view), 5);
    const std::tuple<int, bool, const char*, int> results[]
        = { { 0, true, "+200", 1 }, { 3, true, "+600", 2 }, { 6, false, "", 0 } };
    for (const auto& [seat, won, upper, handType] : results) {
        SCOPED_TRACE(seat);
        EXPECT_EQ(seatShows(view, seat, "win_mark"), won);
        EXPECT_EQ(seatShows(view, seat, "upper_plate"), won);
        if (won) {
            EXPECT_EQ(seatText(view, seat, "upper_text"), upper);
        }
        EXPECT_TRUE(seatShows(view, seat, "lower_plate"));
        EXPECT_EQ(seatText(view, seat, "lower_text"), getHandTypeText(handType));
        EXPECT_FALSE(seatShows(view, seat, "hole_card_1"));
        EXPECT_TRUE(seatShows(view, seat, "show_card_2"));
    }
    EXPECT_EQ(playPicture(view), "replay_play.png");
    EXPECT_TRUE(engine::testkit::screenshot(kit, "ReplayResult"));

    // Back takes the screen away; the record stays cached for the next replay.
    ASSERT_TRUE(kit.tap("back_button"));
    kit.step();
    for (engine::Node* child : lobby->getChildren())
        EXPECT_EQ(dynamic_cast<ReplayView*>(child), nullptr);
    EXPECT_NE(HomeData::getInstance()->GetReplayDataByID("4294967303_12"), nullptr);
}

TEST_F(ReplayViewTest, APotOfBetsAtTheEndsOfIntIsWrittenWhole)
{
    kit.runScene();
    ReplayView* view = ReplayView::create();
    ASSERT_NE(view, nullptr);
    kit.scene()->addChild(view);
    struct Case {
        const char* what;
        std::vector<int> bets;
        long long pot;
        const char* shown;
    };
    const Case cases[] = {
        { "INT_MAX", { INT_MAX }, INT_MAX, "底池：2147483647" },
        { "INT_MAX + 1", { INT_MAX, 1 }, INT_MAX + 1LL, "底池：2147483648" },
        { "three of INT_MAX", { INT_MAX, INT_MAX, INT_MAX }, 3LL * INT_MAX, "底池：6442450941" },
        { "INT_MIN - 1", { INT_MIN, -1 }, INT_MIN - 1LL, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view->reset(nullptr);
        for (int bet : c.bets)
            view->playerOperation({ -1, 2, bet, 0, 0 }); // of no seat: the pot alone
        EXPECT_EQ(view->getPotTotal(), c.pot);
        EXPECT_EQ(potText(view), c.shown);
    }
}

TEST_F(ReplayViewTest, AFoldOutAtASixSeatTableShowsNoBoardAndNoHands)
{
    Hand hand;
    hand.ownSeat = 2;
    hand.seatCount = 6;
    hand.dealerSeat = 2;
    hand.players = { { 1, "Bo", 500, 7, 8, true, 0, -10 }, { 2, "Ann", 500, 9, 10, false, 0, 10 },
        { 4, "Cy", 500, 11, 12, true, 0, -20 } };
    hand.rounds = { { kNoBoard, { { 1, 4, 0, 490 }, { 4, 4, 0, 480 } } } };
    ReplayView* view = openThroughTheLobby(hand);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(stepUntil([&] { return !view->getControl()->isPaused(); }));
    EXPECT_EQ(view->getSeat(4)->getPosition(), engine::Vec2(633, 531));
    EXPECT_FALSE(view->getSeat(6)->isVisible());
    EXPECT_EQ(seatPicture(view, 2, "hole_card_1"), getPokerImageName(9));
    kit.step(kStep);
    EXPECT_EQ(seatPicture(view, 1, "bubble"), "bubble_discard_r.png");
    EXPECT_EQ(seatPart(view, 1, "avatar")->getColor(), engine::Color3B(166, 166, 166));
    kit.step(3 * kStep);
    EXPECT_TRUE(view->getControl()->isPaused());
    EXPECT_FALSE(part(view, "board")->isVisible());
    for (int seat : { 1, 2, 4 }) {
        SCOPED_TRACE(seat);
        EXPECT_FALSE(seatShows(view, seat, "show_card_1"));
        EXPECT_FALSE(seatShows(view, seat, "lower_plate"));
        EXPECT_FALSE(seatShows(view, seat, "hole_card_1"));
        EXPECT_EQ(seatShows(view, seat, "win_mark"), seat == 2);
    }
    EXPECT_EQ(seatText(view, 2, "upper_text"), "+10");
    EXPECT_TRUE(engine::testkit::screenshot(kit, "ReplayFoldOut"));
}

// Six players, each putting chips in before the flop, so that every seat's bubble and bet
// show at once beside the names and chips of the seats next to it.
TEST_F(ReplayViewTest, EverySeatBettingAtASixSeatTable)
{
    Hand hand;
    hand.ownSeat = 0;
    hand.seatCount = 6;
    hand.dealerSeat = 3;
    hand.players = { { 0, "Ann", 1000, 0, 13, false, 0, 0 }, { 1, "Bo", 12000, -1, -1, false, 0, 0 },
        { 2, "Cy", 1000, -1, -1, false, 0, 0 }, { 3, "小明", 1200, -1, -1, false, 0, 0 },
        { 4, "Dee", 2000, -1, -1, false, 0, 0 }, { 5, "Eve", 10000, -1, -1, false, 0, 0 } };
    hand.rounds = { { kNoBoard,
        { { 4, 2, 50, 1950 }, { 5, 2, 100, 9900 }, { 0, 1, 100, 900 }, { 1, 2, 300, 11700 },
            { 2, 1, 300, 700 }, { 3, 3, 1200, 0 } } } };
    ReplayView* view = openThroughTheLobby(hand);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(stepUntil([&] { return !view->getControl()->isPaused(); }));
    toStep(view, 6);
    kit.step(15);
    const char* const bets[] = { "100", "300", "300", "1200", "50", "100" };
    for (int seat = 0; seat < 6; ++seat) {
        SCOPED_TRACE(seat);
        EXPECT_TRUE(seatShows(view, seat, "bubble"));
        EXPECT_EQ(seatText(view, seat, "bet"), bets[seat]);
    }
    EXPECT_TRUE(seatShows(view, 3, "dealer_mark"));
    EXPECT_TRUE(engine::testkit::screenshot(kit, "ReplaySixSeatBetting"));
}

TEST_F(ReplayViewTest, TheScreenKeepsTouchesFromThePagesBelow)
{
    lobby = enterLobby();
    ASSERT_NE(lobby, nullptr);
    int below = 0;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](engine::Touch*, engine::Event*) {
        ++below;
        return true;
    };
    listener->claimTest = [](const engine::Vec2&) { return true; };
    engine::Node* page = engine::Node::create();
    lobby->addChild(page, HomeScene::kZSubPage);
    kit.dispatcher()->addEventListenerWithSceneGraphPriority(listener, page);
    kit.tap(engine::Vec2(360, 640));
    EXPECT_EQ(below, 1);
    ReplayView* view = openScreen(lobby, 1, 1);
    ASSERT_NE(view, nullptr);
    kit.tap(engine::Vec2(360, 640));
    EXPECT_EQ(below, 1);
}

// A record naming a seat the table lacks is refused by the lobby model with a line in the
// error log, so no screen ever plays it.
TEST_F(ReplayViewTest, RecordsWithSeatsOffTheTableAreRefused)
{
    lobby = enterLobby();
    ASSERT_NE(lobby, nullptr);
    struct Case {
        const char* what;
        Hand hand;
    };
    Hand tenSeats = allInWithSidePot();
    tenSeats.seatCount = 10;
    Hand negativeSeats = allInWithSidePot();
    negativeSeats.seatCount = -1;
    Hand playerOff = allInWithSidePot();
    playerOff.players[1].seat = 9;
    Hand dealerOff = allInWithSidePot();
    dealerOff.dealerSeat = -1;
    Hand operationOff = allInWithSidePot();
    operationOff.rounds[1].ops[1].seat = 12;
    const Case cases[] = { { "ten seats", tenSeats }, { "a negative seat count", negativeSeats },
        { "a player at seat 9", playerOff }, { "the dealer at seat -1", dealerOff },
        { "an operation at seat 12", operationOff } };
    int handNo = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ++handNo;
        const size_t linesBefore = fixture::errorLog(kit.writablePath()).size();
        deliver(handFrame(kMatch, handNo, c.hand));
        EXPECT_EQ(
            HomeData::getInstance()->GetReplayDataByID(HomeData::makeReplayKey(kMatch, handNo)), nullptr);
        const std::string log = fixture::errorLog(kit.writablePath());
        EXPECT_GT(log.size(), linesBefore);
        EXPECT_NE(log.find("seat beyond 0..8"), std::string::npos);
    }
    Hand nineSeats = allInWithSidePot();
    nineSeats.players[1].seat = 8;
    deliver(handFrame(kMatch, 99, nineSeats));
    EXPECT_NE(HomeData::getInstance()->GetReplayDataByID(HomeData::makeReplayKey(kMatch, 99)), nullptr);
}

} // namespace
