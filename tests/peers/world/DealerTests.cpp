// The dealer on its own: pots of a table of all-ins, the minimum raise, the short all-in,
// blinds and turns, the uncalled bet, a player folded out of turn.
#include "world/HoldemDealer.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

namespace world {
namespace {

// "As" = ace of suit 0, "Td" = ten of suit 1 ... in the table's card values.
int card(const char* name)
{
    // The value is rank times 4 plus suit, both counted from 0 in these strings: "As" is 0, "Td"
    // is 9 * 4 + 2 = 38, "Kc" is 51. A letter outside them is not caught, so a name must be spelt
    // exactly, with T for ten.
    static const std::string ranks = "A23456789TJQK";
    static const std::string suits = "shdc";
    return static_cast<int>(ranks.find(name[0]) * 4 + suits.find(name[1]));
}

std::vector<int> cards(std::initializer_list<const char*> names)
{
    std::vector<int> out;
    for (const char* n : names)
        out.push_back(card(n));
    return out;
}

// Keeps what the dealer reported.
struct Recorder : DealerListener {
    std::vector<std::string> events;
    std::vector<int> turns;
    // Overwritten at each hand's end, so a test must read it before it plays another hand.
    HandResult last;
    int hands = 0;
    void onTurn(int seat) override { turns.push_back(seat); }
    void onAction(int seat, int code, int amount) override
    {
        events.push_back(std::to_string(seat) + ":" + std::to_string(code) + ":" + std::to_string(amount));
    }
    void onStreet(int street) override { events.push_back("street " + std::to_string(street)); }
    void onHandEnded(const HandResult& result) override
    {
        last = result;
        ++hands;
    }
};

// Each distinct amount put in by a live seat makes one level, and each seat pays its share of
// every level it reaches. With five seats in for 100, 100, 250, 250 and 30 the levels are 30 * 5 =
// 150, 70 * 4 = 280 and 150 * 2 = 300. Folded seats pay into the levels but appear in no pot's
// seat list.
TEST(SplitPots, LevelsOfTheAllIns)
{
    struct Case {
        const char* what;
        // A case names just its first seats; the rest of both arrays is zero and false, so an
        // empty seat has put in nothing and must turn up in no pot.
        std::array<int, kMaxSeats> putIn;
        std::array<bool, kMaxSeats> folded;
        std::vector<int> amounts;
        std::vector<std::vector<int>> seats;
    };
    const Case cases[] = {
        { "two equal", { 50, 50 }, {}, { 100 }, { { 0, 1 } } },
        { "three stacks", { 100, 200, 300 }, {}, { 300, 200, 100 }, { { 0, 1, 2 }, { 1, 2 }, { 2 } } },
        { "folded chips stay in the pots", { 100, 40, 100 }, { false, true, false }, { 240 }, { { 0, 2 } } },
        { "a fold above the live seats is dead money on top", { 30, 80, 30 }, { false, true, false }, { 140 },
            { { 0, 2 } } },
        { "equal all-ins share a level", { 100, 100, 250, 250, 0, 0, 0, 0, 30 }, {}, { 150, 280, 300 },
            { { 0, 1, 2, 3, 8 }, { 0, 1, 2, 3 }, { 2, 3 } } },
        { "nine seats, nine levels", { 10, 20, 30, 40, 50, 60, 70, 80, 90 }, {},
            { 90, 80, 70, 60, 50, 40, 30, 20, 10 },
            { { 0, 1, 2, 3, 4, 5, 6, 7, 8 }, { 1, 2, 3, 4, 5, 6, 7, 8 }, { 2, 3, 4, 5, 6, 7, 8 },
                { 3, 4, 5, 6, 7, 8 }, { 4, 5, 6, 7, 8 }, { 5, 6, 7, 8 }, { 6, 7, 8 }, { 7, 8 }, { 8 } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Pot> pots = splitPots(c.putIn, c.folded);
        // Asserted rather than expected: with more pots than listed amounts the loop below would
        // read past the end of the case's vectors.
        ASSERT_EQ(pots.size(), c.amounts.size());
        for (size_t i = 0; i < pots.size(); ++i) {
            EXPECT_EQ(pots[i].amount, c.amounts[i]) << "pot " << i;
            EXPECT_EQ(pots[i].seats, c.seats[i]) << "pot " << i;
        }
        // Whatever the levels, the pots must add up to what the seats put in, folded chips
        // included, so no chip is lost or made.
        int total = 0;
        for (const Pot& p : pots)
            total += p.amount;
        EXPECT_EQ(total, std::accumulate(c.putIn.begin(), c.putIn.end(), 0));
    }
}

// Every seat goes all-in (or calls all-in) as its turn comes: the board runs out and the
// pots are settled by the hands.
TEST(HoldemDealer, TableOfAllIns)
{
    // Seat 0 is the button, so the deck deals seat 1 its two cards first and seat 0 its two last.
    // In the first case seat 0 holds the aces and wins 100 * 4 = 400, seat 1's kings win 100 * 3 =
    // 300 and seat 2's queens win 100 * 2 = 200.
    struct Case {
        const char* what;
        std::vector<int> stacks; // seats 0.. ; seat 0 is the first button
        std::vector<int> deck; // hole cards from the seat left of the button, then the board
        std::vector<int> after;
        // What the pots paid, without chips nobody called: in the first case seat 3 gets its last
        // 100 back, so it ends with 100 but has won 0.
        std::vector<int> won;
    };
    const Case cases[] = {
        { "each stack wins the pot it can reach", { 100, 200, 300, 400 },
            cards({ "Kh", "Kd", "Qh", "Qd", "Jh", "Jd", "Ah", "Ad", "2c", "7d", "9h", "3s", "4c" }),
            { 400, 300, 200, 100 }, { 400, 300, 200, 0 } },
        { "the big stack takes everything", { 100, 200, 300, 400 },
            cards({ "Kh", "Kd", "Qh", "Qd", "Ah", "Ad", "Jh", "Jd", "2c", "7d", "9h", "3s", "4c" }),
            { 0, 0, 0, 1000 }, { 0, 0, 0, 900 } },
        { "a straight on the board splits every pot", { 100, 200, 300, 400 },
            cards({ "2h", "3s", "2d", "3c", "2c", "3d", "2s", "3h", "5c", "6d", "7h", "8s", "9c" }),
            { 100, 200, 300, 400 }, { 100, 200, 300, 300 } },
        { "the odd chip goes to the first winner left of the button", { 101, 101, 101 },
            cards({ "Qh", "Js", "3d", "4h", "Qs", "Jh", "Ac", "Kd", "7h", "8s", "2c" }), { 151, 152, 0 },
            { 151, 152, 0 } },
        { "the short stack wins the main pot, the side pot goes on", { 50, 500, 500 },
            cards({ "Kh", "Kd", "7c", "2d", "Ah", "Ad", "8s", "9d", "5h", "3s", "Jc" }), { 150, 900, 0 },
            { 150, 900, 0 } },
        { "a side pot is won by a hand that loses the main pot", { 300, 100, 300 },
            cards({ "Ah", "Ad", "Kh", "Kd", "Qc", "Qd", "2s", "7d", "9h", "3s", "4c" }), { 0, 300, 400 },
            { 0, 300, 400 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HoldemDealer dealer(static_cast<int>(c.stacks.size()), 5, 10, 7);
        Recorder recorder;
        dealer.setListener(&recorder);
        for (size_t s = 0; s < c.stacks.size(); ++s)
            ASSERT_TRUE(dealer.seatPlayer(static_cast<int>(s), c.stacks[s]));
        // Has to come before startHand, which deals from it. The seed given to the constructor
        // then has no say in the cards checked here.
        dealer.stackDeck(c.deck);
        ASSERT_TRUE(dealer.startHand());
        // Caps the hand at 20 actions, so a dealer that never finishes fails the assertion after
        // the loop instead of hanging the test.
        int guard = 0;
        while (dealer.handRunning() && guard++ < 20)
            ASSERT_EQ(dealer.act(dealer.seatToAct(), Act::AllIn, 0), HoldemDealer::Result::Ok);
        ASSERT_FALSE(dealer.handRunning());
        EXPECT_TRUE(recorder.last.showdown);
        int total = 0;
        for (size_t s = 0; s < c.stacks.size(); ++s) {
            EXPECT_EQ(dealer.chips(static_cast<int>(s)), c.after[s]) << "seat " << s;
            EXPECT_EQ(recorder.last.seats[s].won, c.won[s]) << "seat " << s;
            total += dealer.chips(static_cast<int>(s));
        }
        EXPECT_EQ(total, std::accumulate(c.stacks.begin(), c.stacks.end(), 0));
        // The board follows the hole cards with no card burnt between: with four seats it starts
        // at deck[8].
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(recorder.last.board[i], c.deck[2 * c.stacks.size() + i]);
    }
}

class ThreeSeats : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The listener is set before the hand starts, so the recorder hears it from the first
        // event. Every test of this fixture begins with the blinds posted, seat 0 on the button
        // and all three stacks at 1000 less their blind.
        dealer.setListener(&recorder);
        for (int s = 0; s < 3; ++s)
            dealer.seatPlayer(s, 1000);
        ASSERT_TRUE(dealer.startHand());
    }
    HoldemDealer dealer { 3, 5, 10, 11 };
    Recorder recorder;
};

TEST_F(ThreeSeats, BlindsAndTheFirstTurns)
{
    EXPECT_EQ(dealer.button(), 0);
    EXPECT_EQ(dealer.streetBet(1), 5);
    EXPECT_EQ(dealer.streetBet(2), 10);
    // With three seats the one left of the big blind is the button itself, so seat 0 opens before
    // the flop.
    EXPECT_EQ(dealer.seatToAct(), 0);
    // A refused action changes nothing: after these two it is still seat 0's turn, and its call
    // goes through.
    EXPECT_EQ(dealer.act(1, Act::Call, 5), HoldemDealer::Result::NotYourTurn);
    EXPECT_EQ(dealer.act(0, Act::Check, 0), HoldemDealer::Result::NotAllowed);
    EXPECT_EQ(dealer.act(0, Act::Call, 10), HoldemDealer::Result::Ok);
    EXPECT_EQ(dealer.act(1, Act::Call, 5), HoldemDealer::Result::Ok);
    // The big blind may still raise or check its option.
    EXPECT_EQ(dealer.seatToAct(), 2);
    EXPECT_EQ(dealer.act(2, Act::Check, 0), HoldemDealer::Result::Ok);
    // Street 2 is the flop: three board cards are out and the fourth still reads -1. The pot of 30
    // is 10 from each seat.
    EXPECT_EQ(dealer.street(), 2);
    // After the flop the seat left of the button opens.
    EXPECT_EQ(dealer.seatToAct(), 1);
    EXPECT_EQ(dealer.potTotal(), 30);
    EXPECT_NE(dealer.board()[2], -1);
    EXPECT_EQ(dealer.board()[3], -1);
}

// The amount given to act is what the seat adds now, not the level it raises to. It has to cover
// the call plus the size of the last raise, which is the big blind of 10 at the start.
TEST_F(ThreeSeats, MinimumRaiseFollowsTheLastRaise)
{
    // To call 10, a raise must add at least 10 more.
    EXPECT_EQ(dealer.act(0, Act::Raise, 19), HoldemDealer::Result::TooSmall);
    EXPECT_EQ(dealer.act(0, Act::Raise, 30), HoldemDealer::Result::Ok); // to 30: a raise of 20
    EXPECT_EQ(dealer.minRaise(), 20);
    // Seat 1 has 5 in: calling is 25, so a raise must add at least 45.
    EXPECT_EQ(dealer.act(1, Act::Raise, 44), HoldemDealer::Result::TooSmall);
    EXPECT_EQ(dealer.act(1, Act::Raise, 45), HoldemDealer::Result::Ok);
    EXPECT_EQ(dealer.currentBet(), 50);
    // The big blind has 10 of the 50 in already.
    EXPECT_EQ(dealer.toCall(2), 40);
}

TEST_F(ThreeSeats, UncalledBetGoesBack)
{
    ASSERT_EQ(dealer.act(0, Act::Raise, 200), HoldemDealer::Result::Ok);
    ASSERT_EQ(dealer.act(1, Act::Fold, 0), HoldemDealer::Result::Ok);
    ASSERT_EQ(dealer.act(2, Act::Fold, 0), HoldemDealer::Result::Ok);
    EXPECT_FALSE(dealer.handRunning());
    EXPECT_FALSE(recorder.last.showdown);
    // Seat 0 gets its own 200 back uncounted and wins the blinds.
    EXPECT_EQ(dealer.chips(0), 1015);
    // The 25 are the blinds, 5 and 10, plus the 10 of seat 0's bet that the big blind had matched.
    // The other 190 come back without counting as won: 1000 - 200 + 190 + 25 = 1015.
    EXPECT_EQ(recorder.last.seats[0].won, 25);
    // The hand ended before the flop, and a board card that was not dealt reads -1.
    EXPECT_EQ(recorder.last.board[0], -1);
}

TEST_F(ThreeSeats, FoldedOutOfTurnEndsTheHandWhenOneIsLeft)
{
    dealer.foldSeat(1); // dropped while seat 0 is to act
    EXPECT_TRUE(dealer.handRunning());
    EXPECT_EQ(dealer.seatToAct(), 0);
    dealer.foldSeat(0);
    EXPECT_FALSE(dealer.handRunning());
    // Seat 2 is the last one in and takes both blinds: its own 10 comes back with the small
    // blind's 5, which seat 1 loses.
    EXPECT_EQ(dealer.chips(2), 1005);
    EXPECT_EQ(dealer.chips(1), 995);
}

TEST(HoldemDealer, ShortAllInDoesNotReopenTheBetting)
{
    HoldemDealer short3(3, 5, 10, 3);
    short3.seatPlayer(0, 1000);
    short3.seatPlayer(1, 1000);
    short3.seatPlayer(2, 150);
    ASSERT_TRUE(short3.startHand());
    ASSERT_EQ(short3.act(0, Act::Raise, 100), HoldemDealer::Result::Ok); // to 100
    ASSERT_EQ(short3.act(1, Act::Call, 95), HoldemDealer::Result::Ok);
    // 150 in all: a raise of 50, short of the 90 a full raise needs.
    ASSERT_EQ(short3.act(2, Act::AllIn, 0), HoldemDealer::Result::Ok);
    // The short all-in still lifts the bet to match, so seats 0 and 1 each owe 50 more, though it
    // does not count as a raise.
    EXPECT_EQ(short3.currentBet(), 150);
    EXPECT_EQ(short3.seatToAct(), 0);
    // Adding 500 would be large enough: 50 to call and 450 on top. It is refused because seat 0
    // has already acted since the last full raise, and so may only call or fold.
    EXPECT_EQ(short3.act(0, Act::Raise, 500), HoldemDealer::Result::NotAllowed);
    EXPECT_EQ(short3.act(0, Act::Call, 50), HoldemDealer::Result::Ok);
    EXPECT_EQ(short3.act(1, Act::Raise, 500), HoldemDealer::Result::NotAllowed);
    EXPECT_EQ(short3.act(1, Act::Call, 50), HoldemDealer::Result::Ok);
    // Both calls bring the bets level at 150, and the street ends without asking seat 2, which has
    // no chips left to act with.
    EXPECT_EQ(short3.street(), 2);
}

TEST(HoldemDealer, HeadsUpButtonPostsTheSmallBlindAndActsFirst)
{
    // Six seats with two taken, and not next to each other: the button, the blinds and the turn
    // all have to skip the empty ones.
    HoldemDealer dealer(6, 1, 2, 5);
    Recorder recorder;
    dealer.setListener(&recorder);
    dealer.seatPlayer(2, 100);
    dealer.seatPlayer(4, 100);
    ASSERT_TRUE(dealer.startHand());
    EXPECT_EQ(dealer.button(), 2);
    EXPECT_EQ(dealer.streetBet(2), 1);
    EXPECT_EQ(dealer.streetBet(4), 2);
    EXPECT_EQ(dealer.seatToAct(), 2);
    dealer.act(2, Act::Call, 1);
    dealer.act(4, Act::Check, 0);
    EXPECT_EQ(dealer.seatToAct(), 4); // after the flop the big blind opens
    // The button moves on the next hand.
    dealer.foldSeat(4);
    // The fold left seat 2 alone, which ended the hand, so the next one can start.
    ASSERT_TRUE(dealer.startHand());
    EXPECT_EQ(dealer.button(), 4);
}

TEST(HoldemDealer, SeatsSittingOutOrBrokeAreNotDealt)
{
    HoldemDealer dealer(4, 5, 10, 9);
    dealer.seatPlayer(0, 100);
    dealer.seatPlayer(1, 0);
    dealer.seatPlayer(3, 100);
    dealer.setSittingOut(3, true);
    // Seat 1 has no chips and seat 3 sits out, which leaves one player, and a hand needs two. The
    // 50 chips added next make seat 1 the second.
    EXPECT_FALSE(dealer.canStartHand());
    dealer.addChips(1, 50);
    ASSERT_TRUE(dealer.startHand());
    EXPECT_TRUE(dealer.isDealt(0));
    EXPECT_TRUE(dealer.isDealt(1));
    EXPECT_FALSE(dealer.isDealt(3));
    EXPECT_EQ(dealer.status(3), kOut);
    // A seat taken mid-hand waits for the next one.
    EXPECT_TRUE(dealer.seatPlayer(2, 100));
    EXPECT_FALSE(dealer.isDealt(2));
    // Leaving gives back just the chips still in the stack; what the seat put in stays in the pot.
    // Seat 1 is then the only dealt seat left, so the hand ends, and seat 2 does not count because
    // it was never dealt in.
    EXPECT_EQ(dealer.removePlayer(0), 100 - dealer.putIn(0));
    EXPECT_FALSE(dealer.handRunning());
}

TEST(HoldemDealer, ASeatLeftDuringItsHandTakesNobodyUntilTheHandEnds)
{
    HoldemDealer dealer(4, 5, 10, 9);
    for (int seat = 0; seat < 3; ++seat)
        dealer.seatPlayer(seat, 100);
    ASSERT_TRUE(dealer.startHand());
    dealer.removePlayer(0);
    // Three were dealt in, so two remain after seat 0 leaves and the hand goes on. Its seat stays
    // blocked until the end, while seat 3, which was not dealt at, is open to a newcomer all
    // along.
    ASSERT_TRUE(dealer.handRunning());
    EXPECT_FALSE(dealer.canSeat(0)) << "its cards are still out";
    EXPECT_FALSE(dealer.seatPlayer(0, 100));
    EXPECT_TRUE(dealer.canSeat(3)) << "a seat nobody was dealt at";
    EXPECT_FALSE(dealer.canSeat(1)) << "taken";
    while (dealer.handRunning())
        ASSERT_EQ(dealer.act(dealer.seatToAct(), Act::Fold, 0), HoldemDealer::Result::Ok);
    EXPECT_TRUE(dealer.canSeat(0));
    EXPECT_TRUE(dealer.seatPlayer(0, 100));
}

TEST(HoldemDealer, SameSeedSameDeal)
{
    auto deal = [](uint64_t seed) {
        HoldemDealer dealer(2, 1, 2, seed);
        dealer.seatPlayer(0, 100);
        dealer.seatPlayer(1, 100);
        dealer.startHand();
        // Both cards of both seats in dealing order, so a shuffle that merely swapped two of them
        // would show.
        return std::vector<int> { dealer.card(0, 0), dealer.card(0, 1), dealer.card(1, 0),
            dealer.card(1, 1) };
    };
    EXPECT_EQ(deal(42), deal(42));
    // Two seeds could deal the same four cards by chance, but with both seeds fixed the outcome is
    // the same on every run.
    EXPECT_NE(deal(42), deal(43));
}

} // namespace
} // namespace world
