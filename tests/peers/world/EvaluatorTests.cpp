// The world's evaluator on named hands, and against the client's evaluator on random deals:
// both must name the same category and order any two hands on one board alike.
#include "world/HandEvaluator.h"

#include "Scenes/Game/model/CH_TexasAlgorithm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace world {
namespace {

// Rank times 4 plus suit, with the ace as rank 0 and the king as rank 12: "Ah" is 1, "5h" is 17.
// Dividing by 4 gives the rank back, which the checks below rely on.
int card(const std::string& name)
{
    static const std::string ranks = "A23456789TJQK";
    static const std::string suits = "shdc";
    return static_cast<int>(ranks.find(name[0]) * 4 + suits.find(name[1]));
}

std::vector<int> hand(std::initializer_list<const char*> names)
{
    std::vector<int> out;
    for (const char* n : names)
        out.push_back(card(n));
    return out;
}

TEST(HandEvaluator, NamedHands)
{
    // The hands have five, six or seven cards, so the choice of the best five is tested as well as
    // the category. The order of best matters: the made group comes first, then the kickers from
    // high to low, and in a wheel the ace comes last.
    struct Case {
        const char* what;
        std::vector<int> cards;
        int category;
        std::vector<int> best;
    };
    const Case cases[] = {
        { "royal flush", hand({ "As", "Ks", "Qs", "Js", "Ts", "2d", "3c" }), 9,
            hand({ "As", "Ks", "Qs", "Js", "Ts" }) },
        { "wheel straight flush", hand({ "Ah", "2h", "3h", "4h", "5h", "Kd" }), 8,
            hand({ "5h", "4h", "3h", "2h", "Ah" }) },
        { "six-high straight, not the wheel", hand({ "As", "2d", "3h", "4c", "5s", "6d" }), 4,
            hand({ "6d", "5s", "4c", "3h", "2d" }) },
        { "flush beats the straight", hand({ "2s", "5s", "7s", "9s", "Js", "8d", "Tc" }), 5,
            hand({ "Js", "9s", "7s", "5s", "2s" }) },
        { "three pairs play two", hand({ "As", "Ad", "Ks", "Kd", "Qs", "Qd", "2c" }), 2,
            hand({ "As", "Ad", "Ks", "Kd", "Qs" }) },
        { "two threes make a full house", hand({ "9s", "9d", "9h", "4s", "4d", "4h", "2c" }), 6,
            hand({ "9h", "9d", "9s", "4h", "4d" }) },
        { "quads take the highest kicker", hand({ "7s", "7d", "7h", "7c", "Ks", "Kd", "Ac" }), 7,
            hand({ "7c", "7d", "7h", "7s", "Ac" }) },
        { "pair with three kickers", hand({ "Ts", "Td", "2h", "5c", "9s" }), 1,
            hand({ "Td", "Ts", "9s", "5c", "2h" }) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HandValue value = evaluateBest(c.cards.data(), static_cast<int>(c.cards.size()));
        EXPECT_EQ(value.category, c.category);
        // Ranks are compared, not cards, because suits within a group may come in any order, and
        // two threes leave a free choice of which pair fills the house. The wheel gives 4, 3, 2,
        // 1, 0.
        std::vector<int> ranks, expectedRanks;
        for (int i = 0; i < 5; ++i) {
            ranks.push_back(value.best[i] / 4);
            expectedRanks.push_back(c.best[i] / 4);
        }
        EXPECT_EQ(ranks, expectedRanks);
    }
}

TEST(HandEvaluator, WheelLosesToTheSixHighStraight)
{
    const std::vector<int> wheel = hand({ "As", "2d", "3h", "4c", "5s" });
    const std::vector<int> six = hand({ "6s", "2d", "3h", "4c", "5s" });
    // The ace counts low here. Taken as the highest card it would wrongly lift the wheel above the
    // six-high straight. Suits must not count either: the same ranks in other suits give an equal
    // value.
    EXPECT_LT(evaluateFive(wheel.data()).value, evaluateFive(six.data()).value);
    const std::vector<int> otherSuits = hand({ "Ad", "2s", "3c", "4h", "5d" });
    EXPECT_EQ(evaluateFive(wheel.data()).value, evaluateFive(otherSuits.data()).value);
}

// Reduces a difference to -1, 0 or 1, the form in which it is compared with the client's result.
int sign(long long v)
{
    return (v > 0) - (v < 0);
}

// Two players on one board; each pair is two hands.
TEST(HandEvaluator, AgreesWithTheClientsEvaluator)
{
#ifdef QV_SANITIZED
    const int pairs = 20000;
#else
    const int pairs = 500000;
#endif
    // The seed is fixed, so each run deals the same hands, and the deal number in a failure is
    // enough to find it again.
    std::mt19937_64 random(20240601);
    std::vector<int> deck(52);
    for (int c = 0; c < 52; ++c)
        deck[c] = c;
    int disagreements = 0;
    // Stops after five disagreements, so a broken evaluator does not print hundreds of thousands
    // of failures.
    for (int n = 0; n < pairs && disagreements < 5; ++n) {
        // The first nine of a partial shuffle: a board and two hands.
        for (int i = 0; i < 9; ++i)
            std::swap(deck[i], deck[i + random() % (52 - i)]);
        // Cards 4 to 8 are the shared board, 0 and 1 the first hand, 2 and 3 the second. The deck
        // is never put back in order, which does no harm, since the partial shuffle draws evenly
        // from any starting order.
        int a[7] = { deck[0], deck[1], deck[4], deck[5], deck[6], deck[7], deck[8] };
        int b[7] = { deck[2], deck[3], deck[4], deck[5], deck[6], deck[7], deck[8] };
        const HandValue mineA = evaluateBest(a, 7);
        const HandValue mineB = evaluateBest(b, 7);

        CH_TexasAlgorithm clientA, clientB;
        const int typeA = clientA.calc_best_texas_card(a, 7);
        const int typeB = clientB.calc_best_texas_card(b, 7);
        int bestA[5], bestB[5];
        // Reads back the five cards the calculation above left in the object, so it has to come
        // after it.
        clientA.get_best_texas_card(bestA);
        clientB.get_best_texas_card(bestB);
        const int theirs = CH_TexasAlgorithm::card_compare(bestA, typeA, bestB, typeB);
        // Widened to a signed type before subtracting, so a smaller first value gives a negative
        // result instead of wrapping round.
        const int ours = sign(static_cast<long long>(mineA.value) - static_cast<long long>(mineB.value));
        // The categories are checked besides the order, because two evaluators can rank a pair
        // alike and still name the hands differently.
        if (typeA != mineA.category || typeB != mineB.category || theirs != ours) {
            ++disagreements;
            ADD_FAILURE() << "deal " << n << ": client " << typeA << "/" << typeB << " compare " << theirs
                          << ", world " << mineA.category << "/" << mineB.category << " compare " << ours;
        }
    }
    EXPECT_EQ(disagreements, 0);
}

} // namespace
} // namespace world
