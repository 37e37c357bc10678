// The replay table's seat, pot and board views, and the screen's seat tables: what each
// call shows and hides.
#include "ReplayFixture.h"

#include "Scenes/Game/seats/PokerFunctions.h"
#include "kit/Screenshot.h"

#include <climits>
#include <vector>

using namespace replaytest;

namespace {

// Puts a single seat on the lobby, outside any replay view, so its calls can be checked one at a
// time.
class ReplaySeatTest : public ReplayTest {
protected:
    void SetUp() override
    {
        ReplayTest::SetUp();
        lobby = enterLobby();
        ASSERT_NE(lobby, nullptr);
        seat = ReplayPlayer::create();
        ASSERT_NE(seat, nullptr);
        // The fixture's helpers look for "seat_" and a number, so this name lets them find the
        // seat from the lobby as seat 0.
        seat->setName("seat_0");
        seat->setPosition(engine::Vec2(360, 640));
        lobby->addChild(seat, HomeScene::kZTopPage);
    }

    // Names the visible parts in the order of kParts, not in the order they were shown, so
    // expected lists must keep that order. Chips and the plates' texts are not in the list and are
    // checked separately.
    std::vector<std::string> shown() const
    {
        static const char* const kParts[]
            = { "avatar", "hole_card_1", "hole_card_2", "dealer_mark", "bubble", "bet_icon", "name", "bet",
                  "empty_seat", "upper_plate", "lower_plate", "show_card_1", "show_card_2", "win_mark" };
        std::vector<std::string> names;
        for (const char* part : kParts) {
            engine::Node* node = kit.find(seat, part);
            if (node && engine::testkit::TestKit::isShown(node))
                names.push_back(part);
        }
        return names;
    }

    // The arguments are card numbers, with -1 for an unknown card, which is drawn as a back.
    static tagTexasBeginPlayerInfo begin(int cards1, int cards2)
    {
        tagTexasBeginPlayerInfo player;
        player.seat = 0;
        // snprintf stops at the size of the array and always ends the text with a zero.
        std::snprintf(player.name, sizeof player.name, "%s", "Ann");
        player.chips = 1500;
        player.card1 = cards1;
        player.card2 = cards2;
        return player;
    }

    HomeScene* lobby = nullptr;
    ReplayPlayer* seat = nullptr;
};

using Parts = std::vector<std::string>;

TEST_F(ReplaySeatTest, BubblesAreNamedOnlyForTheFiveActions)
{
    // An empty picture name means that no bubble may show. The cases share one seat, so action 5
    // straight after action 4 also proves that the earlier bubble is taken away.
    const std::pair<int, const char*> cases[] = { { -1, "" }, { 0, "bubble_pass_r.png" },
        { 1, "bubble_follow_r.png" }, { 2, "bubble_filling_r.png" }, { 3, "bubble_allin_r.png" },
        { 4, "bubble_discard_r.png" }, { 5, "" }, { 6, "" }, { 1000, "" } };
    seat->sitdown(begin(0, 1));
    for (const auto& [action, picture] : cases) {
        SCOPED_TRACE(action);
        // The rule that picks the name is checked by itself first, then the seat that uses it.
        EXPECT_EQ(replayBubblePicture(action), picture);
        seat->showBubble(action);
        EXPECT_EQ(seatShows(lobby, 0, "bubble"), *picture != '\0');
        if (*picture) {
            EXPECT_EQ(seatPicture(lobby, 0, "bubble"), picture);
        }
    }
}

TEST_F(ReplaySeatTest, ASeatFromBuiltToResult)
{
    // A seat that was only created shows nothing; even the empty chair needs standup().
    EXPECT_EQ(shown(), Parts {});
    seat->standup();
    EXPECT_EQ(shown(), Parts { "empty_seat" });
    // One unknown card and one known card in the same call: the first must be a back, the second
    // its own face.
    seat->sitdown(begin(-1, 51));
    seat->showBanker();
    EXPECT_EQ(shown(), (Parts { "avatar", "hole_card_1", "hole_card_2", "dealer_mark", "name" }));
    EXPECT_EQ(seatText(lobby, 0, "name"), "Ann");
    EXPECT_EQ(seatText(lobby, 0, "chips"), "1500");
    EXPECT_EQ(seatPicture(lobby, 0, "hole_card_1"), "poker_back_2.png");
    EXPECT_EQ(seatPicture(lobby, 0, "hole_card_2"), getPokerImageName(51));

    // Every action adds its bet to the round's bet; a fold greys the avatar and cards.
    seat->doOperation({ 0, 2, 40, 1460, 0 });
    // The second bet is added to the first, 40 + 10 = 50, while the chips are simply set to the
    // recorded 1450. Action 5 has no bubble, so the one from action 2 must be gone.
    seat->doOperation({ 0, 5, 10, 1450, 0 });
    EXPECT_EQ(seat->getRoundBet(), 50);
    EXPECT_EQ(seatText(lobby, 0, "bet"), "50");
    EXPECT_EQ(seatText(lobby, 0, "chips"), "1450");
    EXPECT_FALSE(seatShows(lobby, 0, "bubble"));
    seat->doOperation({ 0, 4, 0, 1450, 0 });
    EXPECT_EQ(seatPicture(lobby, 0, "bubble"), "bubble_discard_r.png");
    EXPECT_EQ(seatPart(lobby, 0, "avatar")->getColor(), engine::Color3B(166, 166, 166));
    EXPECT_EQ(seatPart(lobby, 0, "hole_card_2")->getColor(), engine::Color3B(166, 166, 166));

    struct BetCase {
        int amount;
        bool shown;
    };
    // Zero and negative amounts hide both the icon and the number, and 30 comes last to show that
    // they return.
    for (const BetCase& c : { BetCase { 0, false }, BetCase { -5, false }, BetCase { 30, true } }) {
        SCOPED_TRACE(c.amount);
        seat->setBetChips(c.amount);
        EXPECT_EQ(seatShows(lobby, 0, "bet_icon"), c.shown);
        EXPECT_EQ(seatShows(lobby, 0, "bet"), c.shown);
    }
    seat->roundEnd();
    EXPECT_EQ(seat->getRoundBet(), 0);

    // A recorded round's bets at the ends of int add up whole.
    struct SumCase {
        const char* what;
        std::vector<int> bets;
        long long sum;
        const char* shown;
    };
    // The LL suffix makes the sum a long long before the addition; in plain int, INT_MAX + 1 would
    // overflow, which is undefined.
    const SumCase sums[] = {
        { "INT_MAX", { INT_MAX }, INT_MAX, "2147483647" },
        { "INT_MAX + 1", { INT_MAX, 1 }, INT_MAX + 1LL, "2147483648" },
        { "INT_MIN - 1", { INT_MIN, -1 }, INT_MIN - 1LL, nullptr },
    };
    for (const SumCase& c : sums) {
        SCOPED_TRACE(c.what);
        // Clears the sum of the case before, which would otherwise be added to this one.
        seat->roundEnd();
        for (int bet : c.bets)
            seat->doOperation({ 0, 2, bet, 0, 0 });
        EXPECT_EQ(seat->getRoundBet(), c.sum);
        EXPECT_EQ(seatShows(lobby, 0, "bet"), c.shown != nullptr);
        if (c.shown) {
            EXPECT_EQ(seatText(lobby, 0, "bet"), c.shown);
        }
    }
    // The last sum was negative and already hidden, but the bubble of its action is still up, so
    // roundEnd() has to take that away.
    seat->roundEnd();
    EXPECT_FALSE(seatShows(lobby, 0, "bet"));
    EXPECT_FALSE(seatShows(lobby, 0, "bubble"));

    // Sitting down again takes the grey away.
    seat->sitdown(begin(3, 4));
    // The fold above coloured the avatar, so white here proves a reset. The dealer mark goes as
    // well, and has to be set again after each sitdown().
    EXPECT_EQ(seatPart(lobby, 0, "avatar")->getColor(), engine::Color3B::WHITE);
    EXPECT_FALSE(seatShows(lobby, 0, "dealer_mark"));
}

TEST_F(ReplaySeatTest, ResultsByFoldShowdownAndWin)
{
    // `folded` and `showdown` together decide which parts may show, `win` decides the upper plate
    // and `handType` only the text of the lower one.
    struct Case {
        const char* what;
        bool folded, showdown;
        int handType, win;
        Parts parts;
        std::string upper, lower;
    };
    // A fold wins over a showdown, so the first seat shows no plate and no cards. Winning starts
    // at 0, not 1: the last one standing still gets "+0" and the mark, while -250 gets neither.
    // The unknown category 12 keeps its lower plate with an empty text. The hole cards are gone in
    // all four cases.
    const Case cases[] = {
        { "folded", true, true, 3, -20, { "avatar", "dealer_mark", "name" }, "", "" },
        { "last one standing with nothing won", false, false, 3, 0,
            { "avatar", "dealer_mark", "name", "upper_plate", "win_mark" }, "+0", "" },
        { "showdown winner", false, true, 8, 250,
            { "avatar", "dealer_mark", "name", "upper_plate", "lower_plate", "show_card_1", "show_card_2",
                "win_mark" },
            "+250", getHandTypeText(8) },
        { "showdown loser of an unknown category", false, true, 12, -250,
            { "avatar", "dealer_mark", "name", "lower_plate", "show_card_1", "show_card_2" }, "", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Sitting down clears the plates and cards of the case before, and also the dealer mark,
        // so showBanker() has to come after it.
        seat->sitdown(begin(3, 4));
        seat->showBanker();
        tagTexasEndPlayerInfo end;
        end.folded = c.folded;
        end.handType = c.handType;
        end.winChips = c.win;
        // The last two arguments are the cards to lay open; they differ from the 3 and 4 the seat
        // sat down with, so the pictures must come from this call.
        seat->showResult(end, c.showdown, 12, 25);
        EXPECT_EQ(shown(), c.parts);
        // An empty `upper` means that the plate is hidden, so its text is not looked at.
        if (!c.upper.empty()) {
            EXPECT_EQ(seatText(lobby, 0, "upper_text"), c.upper);
        }
        if (c.showdown && !c.folded) {
            EXPECT_EQ(seatText(lobby, 0, "lower_text"), c.lower);
            EXPECT_EQ(seatPicture(lobby, 0, "show_card_1"), getPokerImageName(12));
            EXPECT_EQ(seatPicture(lobby, 0, "show_card_2"), getPokerImageName(25));
            // The two cards lie 40 apart around the middle of the seat, at half size.
            EXPECT_EQ(seatPart(lobby, 0, "show_card_1")->getPosition(), engine::Vec2(-20, 0));
            EXPECT_EQ(seatPart(lobby, 0, "show_card_2")->getPosition(), engine::Vec2(20, 0));
            EXPECT_FLOAT_EQ(seatPart(lobby, 0, "show_card_2")->getScale(), 0.5f);
        }
    }
}

TEST_F(ReplaySeatTest, PotAndBoard)
{
    PoolView* pool = PoolView::create();
    PublicCardView* board = PublicCardView::create();
    ASSERT_TRUE(pool && board);
    lobby->addChild(pool);
    lobby->addChild(board);
    // The visible case comes last, so the label checked after the loop holds the 5.
    for (const auto& [value, visible] :
        { std::pair { 0, false }, std::pair { -3, false }, std::pair { 5, true } }) {
        SCOPED_TRACE(value);
        pool->setChipsValue(value);
        EXPECT_EQ(pool->isVisible(), visible);
    }
    EXPECT_EQ(dynamic_cast<engine::Label*>(kit.find(pool, "number"))->getString(), "5");

    const int hidden[5] = { -1, -1, -1, -1, -1 };
    // Card 0 is a real card and must show; only -1 means that there is none.
    const int flop[5] = { 0, 13, 51, -1, -1 };
    board->updateCards(flop);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        auto* card = dynamic_cast<engine::Sprite*>(kit.find(board, "card_" + std::to_string(i)));
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->isVisible(), i < 3);
        if (i < 3) {
            EXPECT_EQ(card->getPictureName(), getPokerImageName(flop[i]));
        }
        // Places are fixed by index, 210, 290, 370 and so on, and hold for hidden cards too.
        EXPECT_EQ(card->getPosition(), engine::Vec2(210.0f + 80.0f * i, 612));
    }
    // The second update must hide the three cards that the first one showed.
    board->updateCards(hidden);
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(kit.find(board, "card_" + std::to_string(i))->isVisible());
}

TEST_F(ReplaySeatTest, SeatCountsPickTheTable)
{
    ReplayView* view = openScreen(lobby, 1, 1);
    ASSERT_NE(view, nullptr);
    // This table serves every count tried here except 6: with 4 seats, the first four places are
    // used.
    const engine::Vec2 nine[9] = { { 360, 268 }, { 73, 429 }, { 73, 676 }, { 73, 921 }, { 257, 1122 },
        { 463, 1122 }, { 647, 921 }, { 647, 676 }, { 647, 429 } };
    const engine::Vec2 six[6]
        = { { 360, 214 }, { 633, 1059 }, { 633, 882 }, { 633, 706 }, { 633, 531 }, { 633, 353 } };
    // The order matters. Going from 6 back to 9 proves that the places are set again, and 4, 0 and
    // 7 prove that seats are hidden and brought back as the count changes.
    for (int count : { 9, 4, 0, 6, 9, 7 }) {
        SCOPED_TRACE(count);
        view->setPlayerNum(count);
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(view->getSeat(i)->isVisible(), i < count);
            if (i < count) {
                EXPECT_EQ(view->getSeat(i)->getPosition(), count == 6 ? six[i] : nine[i]);
            }
        }
    }
    // One past either end gives null instead of reading outside the seats.
    EXPECT_EQ(view->getSeat(9), nullptr);
    EXPECT_EQ(view->getSeat(-1), nullptr);
}

// At both tables, with every seat seated, betting a wide amount and marked as the dealer,
// each seat's marks lie wholly on the screen, and no seat's bet lies on another seat.
TEST_F(ReplaySeatTest, EverySeatsMarksLieOnTheScreenAndItsBetOffItsNeighbours)
{
    ReplayView* view = openScreen(lobby, 1, 1);
    ASSERT_NE(view, nullptr);
    // Takes the node's own size from its origin and carries it through all its parents'
    // transforms, so scaled and nested parts are compared in the same screen coordinates.
    const auto box = [&](int seat, const char* part) {
        engine::Node* node = seatPart(view, seat, part);
        return node->getNodeToWorldTransform().apply(
            engine::Rect(engine::Vec2::ZERO, node->getContentSize()));
    };
    tagTexasBeginPlayerInfo player = begin(-1, -1);
    // Six digits here and five for the bet make the labels wide, as it is the long numbers that
    // reach the edges and the neighbours first.
    player.chips = 123456;
    for (int count : { 9, 6 }) {
        view->setPlayerNum(count);
        // All seats are filled before anything is measured, because the checks below compare each
        // seat with all the others.
        for (int i = 0; i < count; ++i) {
            ReplayPlayer* at = view->getSeat(i);
            at->sitdown(player);
            at->showBanker();
            at->setBetChips(12000);
        }
        for (int i = 0; i < count; ++i) {
            SCOPED_TRACE(std::to_string(count) + " seats, seat " + std::to_string(i));
            for (const char* part :
                { "dealer_mark", "bet_icon", "bet", "hole_card_1", "hole_card_2", "chips" }) {
                SCOPED_TRACE(part);
                const engine::Rect r = box(i, part);
                EXPECT_GE(r.getMinX(), 0);
                // The screen is 720 wide.
                EXPECT_LE(r.getMaxX(), 720);
            }
            for (int other = 0; other < count; ++other) {
                // A seat's bet is meant to lie close to its own marks, so only the other seats
                // count.
                if (other == i)
                    continue;
                for (const char* part : { "avatar", "dealer_mark", "chips", "name" }) {
                    SCOPED_TRACE(std::string("seat ") + std::to_string(other) + "'s " + part);
                    EXPECT_FALSE(box(i, "bet").intersectsRect(box(other, part)));
                    EXPECT_FALSE(box(i, "bet_icon").intersectsRect(box(other, part)));
                }
            }
        }
        // Every mark at once, no control over them, for the sight check of their places.
        part(view, "control_panel")->setVisible(false);
        EXPECT_TRUE(engine::testkit::screenshot(kit, "ReplayMarksOf" + std::to_string(count) + "Seats"));
        // The panel is shown again so that the second table starts from the same state as the
        // first.
        part(view, "control_panel")->setVisible(true);
    }
}

} // namespace
