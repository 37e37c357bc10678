/*
 * Checks the dealing rules, the returns and the shoe without a server or a store. The first two
 * tests feed fixed card sequences through the same dealing code the shoe uses, so each coup is
 * known in advance and its points, pairs, dragons and payouts can be compared exactly. The last
 * test draws from a seeded shoe and checks only counts and ranges, not a particular order.
 */
#include "world/BaccaratRules.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace world {
namespace {

// A card of a rank (ace 1 .. king 13) in a suit 0 to 3.
constexpr int card(int rank, int suit = 0)
{
    // The inverse of the rules' rank formula: card(4, 1) is 14, and (14 - 1) / 4 + 1 gives 4
    // again. The range runs from card(1) = 1 to card(13, 3) = 52.
    return (rank - 1) * 4 + 1 + suit;
}

TEST(BaccaratRules, TheDrawingRulesDealEachCoup)
{
    struct Case {
        const char* what;
        std::vector<int> shoe; // player, banker, player, banker, then thirds
        size_t playerCards, bankerCards;
        int playerPoints, bankerPoints, winner;
        bool playerPair, bankerPair, playerDragon, bankerDragon;
        int dragonPoints;
    };
    // The order of the cards decides who gets them. In the second case the player holds 2 and 3,
    // the banker 1 and 2; the player draws the 8 on five and ends on 3, and the banker's three
    // stands, which makes a 3 to 3 tie.
    const Case cases[] = {
        { "a natural nine stands both", { card(4), card(10), card(5), card(13) }, 2, 2, 9, 0, 1, false, false,
            true, false, 9 },
        { "the banker's three stands on the player's third eight",
            { card(2), card(1), card(3), card(2), card(8) }, 3, 2, 3, 3, 3, false, false, false, false, 0 },
        { "the player stands on six; the banker draws on five",
            { card(3), card(2), card(3, 1), card(3), card(4) }, 2, 3, 6, 9, 2, true, false, false, false, 0 },
        { "the banker's six draws on the player's third seven",
            { card(1), card(3), card(1, 1), card(3, 2), card(7), card(2) }, 3, 3, 9, 8, 1, true, true, false,
            false, 0 },
        { "the banker's four stands on the player's third ace",
            { card(2), card(2, 2), card(2, 1), card(2, 3), card(1) }, 3, 2, 5, 4, 1, true, true, false, false,
            0 },
        { "a win by nine on three cards is a dragon",
            { card(10), card(11), card(10, 1), card(12), card(9), card(13) }, 3, 3, 9, 0, 1, true, false,
            true, false, 9 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BaccaratCoup coup = dealBaccaratCoup(c.shoe);
        EXPECT_EQ(coup.player.size(), c.playerCards);
        EXPECT_EQ(coup.banker.size(), c.bankerCards);
        EXPECT_EQ(coup.playerPoints, c.playerPoints);
        EXPECT_EQ(coup.bankerPoints, c.bankerPoints);
        EXPECT_EQ(coup.winner, c.winner);
        EXPECT_EQ(coup.playerPair, c.playerPair);
        EXPECT_EQ(coup.bankerPair, c.bankerPair);
        EXPECT_EQ(coup.playerDragon, c.playerDragon);
        EXPECT_EQ(coup.bankerDragon, c.bankerDragon);
        // At most one side has a dragon. With none, this reads the banker's points, which stay 0,
        // so it also checks that no margin was left behind.
        EXPECT_EQ(coup.playerDragon ? coup.playerDragonPoints : coup.bankerDragonPoints, c.dragonPoints);
        EXPECT_EQ(coup.dealt.size(), c.playerCards + c.bankerCards);
        EXPECT_EQ(coup.dealt[1].first, 2) << "cards alternate from the player";
    }
}

TEST(BaccaratRules, EachAreaReturnsItsStakeAndWinnings)
{
    const BaccaratCoup bankerWin
        = dealBaccaratCoup({ card(3), card(2), card(3, 1), card(3), card(4) }); // 6 - 9, player pair
    const BaccaratCoup tie = dealBaccaratCoup({ card(2), card(1), card(3), card(2), card(8) });
    // A natural that wins by less than 4, the one dragon paid outside the table of multiples.
    const BaccaratCoup naturalEight = dealBaccaratCoup({ card(4), card(3), card(4, 1), card(2) }); // 8 - 5
    const BaccaratCoup byNine
        = dealBaccaratCoup({ card(10), card(11), card(10, 1), card(12), card(9), card(13) });
    struct Case {
        const char* what;
        // A reference, so the coups above must outlive the table of cases.
        const BaccaratCoup& coup;
        int area;
        long long back;
    };
    const Case cases[] = {
        { "banker wins, less five in a hundred", bankerWin, 1, 195 },
        { "player loses", bankerWin, 2, 0 },
        { "player pair", bankerWin, 5, 1200 },
        { "no banker pair", bankerWin, 4, 0 },
        { "a tie returns the banker bet", tie, 1, 100 },
        { "a tie returns the player bet", tie, 2, 100 },
        { "the tie pays eight to one", tie, 3, 900 },
        { "a natural dragon by three pays one to one", naturalEight, 6, 200 },
        { "a dragon by nine pays thirty", byNine, 6, 3100 },
        { "the other dragon loses", byNine, 7, 0 },
        { "no such area", byNine, 9, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(baccaratReturn(c.area, 100, c.coup), c.back);
    }
}

TEST(BaccaratRules, TheShoeHoldsEightDecksAndRefills)
{
    BaccaratShoe shoe(7);
    std::multiset<int> seen;
    // These 364 draws leave 52 cards, just short of a reshuffle, so they all come from one shoe
    // and no value can turn up more than eight times.
    for (int i = 0; i < 8 * 52 - 52; ++i)
        seen.insert(shoe.draw());
    for (int value : { 1, 26, 52 })
        EXPECT_LE(seen.count(value), 8u);
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 52);
    // Goes past the refill: the second of these draws finds 51 cards and reshuffles, and two more
    // refills follow within the thousand.
    for (int i = 0; i < 1000; ++i) {
        const int value = shoe.draw();
        ASSERT_GE(value, 1);
        ASSERT_LE(value, 52);
    }
}

} // namespace
} // namespace world
