/*
 * Deals one coup and works out what each bet area gets back. Both public dealing overloads hand a
 * card source to the private deal, which alone applies the third-card rules and fills in the
 * result, so a shoe and a fixed sequence differ only in where the next card comes from.
 * baccaratReturn then reads the finished coup and keeps no state. The shoe is the one object that
 * changes from coup to coup.
 */
#include "world/BaccaratRules.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace world {

namespace {

constexpr int kDecks = 8;
// Checked before each draw, so back() always has a card to read. A full shoe of 416 cards gives
// 365 draws; the next one finds 51 left, drops them and shuffles anew, even in the middle of a
// coup.
constexpr size_t kReshuffleBelow = 52;

int rankOf(int card)
{
    return (card - 1) / 4 + 1;
}

int pointOf(int card)
{
    const int rank = rankOf(card);
    return rank >= 10 ? 0 : rank;
}

BaccaratCoup deal(const std::function<int()>& next)
{
    BaccaratCoup coup;
    auto give = [&](int side) {
        const int card = next();
        (side == 1 ? coup.player : coup.banker).push_back(card);
        coup.dealt.emplace_back(side, card);
        return card;
    };
    give(1);
    give(2);
    give(1);
    give(2);
    const int player = baccaratPoints(coup.player);
    const int banker = baccaratPoints(coup.banker);
    const bool natural = player >= 8 || banker >= 8;
    if (!natural) {
        // -1 marks that the player stood. 0 cannot mark it, because a ten or a court card drawn
        // third counts 0 points.
        int third = -1;
        if (player <= 5)
            third = pointOf(give(1));
        bool bankerDraws = false;
        if (third < 0) {
            bankerDraws = banker <= 5;
        } else {
            switch (banker) {
            case 0:
            case 1:
            case 2:
                bankerDraws = true;
                break;
            case 3:
                bankerDraws = third != 8;
                break;
            case 4:
                bankerDraws = third >= 2 && third <= 7;
                break;
            case 5:
                bankerDraws = third >= 4 && third <= 7;
                break;
            case 6:
                bankerDraws = third == 6 || third == 7;
                break;
            // A banker's 7 stands on every third card; 8 and 9 are naturals and do not get this
            // far.
            default:
                break;
            }
        }
        if (bankerDraws)
            give(2);
    }
    coup.playerPoints = baccaratPoints(coup.player);
    coup.bankerPoints = baccaratPoints(coup.banker);
    coup.winner = coup.playerPoints > coup.bankerPoints ? 1 : coup.bankerPoints > coup.playerPoints ? 2 : 3;
    coup.playerPair = rankOf(coup.player[0]) == rankOf(coup.player[1]);
    coup.bankerPair = rankOf(coup.banker[0]) == rankOf(coup.banker[1]);
    const int margin = std::abs(coup.playerPoints - coup.bankerPoints);
    // The card count matters: 8 or 9 reached with a third card is not a natural and is a dragon
    // only by its margin.
    const bool playerNatural = coup.player.size() == 2 && coup.playerPoints >= 8;
    const bool bankerNatural = coup.banker.size() == 2 && coup.bankerPoints >= 8;
    if (coup.winner == 1 && (playerNatural || margin >= 4)) {
        coup.playerDragon = true;
        coup.playerDragonPoints = margin;
    }
    if (coup.winner == 2 && (bankerNatural || margin >= 4)) {
        coup.bankerDragon = true;
        coup.bankerDragonPoints = margin;
    }
    return coup;
}

long long dragonReturn(long long amount, bool won, bool natural, int margin)
{
    static const int kMultiples[10] = { 0, 0, 0, 0, 1, 2, 4, 6, 10, 30 };
    if (!won)
        return 0;
    // Covers only the narrow natural: 8 against 5 turns 100 into 200. A natural 9 against 0 goes
    // on to the table and turns 100 into 3100.
    if (natural && margin < 4)
        return amount * 2;
    return amount * (1 + kMultiples[std::clamp(margin, 0, 9)]);
}

} // namespace

BaccaratShoe::BaccaratShoe(uint64_t seed)
    : m_random(seed)
{
    shuffle();
}

void BaccaratShoe::shuffle()
{
    m_cards.clear();
    for (int deck = 0; deck < kDecks; ++deck) {
        for (int card = 1; card <= 52; ++card)
            m_cards.push_back(card);
    }
    std::shuffle(m_cards.begin(), m_cards.end(), m_random);
}

int BaccaratShoe::draw()
{
    if (m_cards.size() < kReshuffleBelow)
        shuffle();
    const int card = m_cards.back();
    m_cards.pop_back();
    return card;
}

int baccaratPoints(const std::vector<int>& cards)
{
    int total = 0;
    for (int card : cards)
        total += pointOf(card);
    return total % 10;
}

BaccaratCoup dealBaccaratCoup(BaccaratShoe& shoe)
{
    return deal([&shoe] { return shoe.draw(); });
}

BaccaratCoup dealBaccaratCoup(const std::vector<int>& sequence)
{
    size_t at = 0;
    // A sequence that runs out goes on with card 1, an ace, so a short list still deals a whole
    // coup.
    return deal([&] { return at < sequence.size() ? sequence[at++] : 1; });
}

long long baccaratReturn(int area, long long amount, const BaccaratCoup& coup)
{
    const bool tie = coup.winner == 3;
    const int margin = std::abs(coup.playerPoints - coup.bankerPoints);
    switch (area) {
    case 1:
        // Integer division drops the fraction of the winnings: a bet of 19 wins 1805 / 100 = 18
        // and returns 37.
        return coup.winner == 2 ? amount + amount * 95 / 100 : tie ? amount : 0;
    case 2:
        return coup.winner == 1 ? amount * 2 : tie ? amount : 0;
    case 3:
        return tie ? amount * 9 : 0;
    case 4:
        return coup.bankerPair ? amount * 12 : 0;
    case 5:
        return coup.playerPair ? amount * 12 : 0;
    case 6:
        return dragonReturn(
            amount, coup.playerDragon, coup.player.size() == 2 && coup.playerPoints >= 8, margin);
    case 7:
        return dragonReturn(
            amount, coup.bankerDragon, coup.banker.size() == 2 && coup.bankerPoints >= 8, margin);
    default:
        return 0;
    }
}

} // namespace world
