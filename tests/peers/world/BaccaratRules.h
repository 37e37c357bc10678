// The world's baccarat dealing and settling, no sockets, no store: a coup dealt from a
// shoe by the drawing rules (naturals on 8 and 9, the player's third card on 0 to 5, the
// banker's by the tableau), its result as the room's messages carry it, and what each bet
// area returns. Cards are 1 to 52 as the client draws them: rank (v - 1) / 4 + 1, ace 1.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace world {

// A shuffled eight-deck shoe, reshuffled when it runs low.
class BaccaratShoe {
public:
    explicit BaccaratShoe(uint64_t seed);
    int draw();

private:
    void shuffle();
    std::mt19937_64 m_random;
    std::vector<int> m_cards;
};

struct BaccaratCoup {
    std::vector<int> player; // in the order dealt (player, banker, player, banker, ...)
    std::vector<int> banker;
    // The order the cards leave the shoe: side 1 player, 2 banker.
    std::vector<std::pair<int, int>> dealt;
    int playerPoints = 0;
    int bankerPoints = 0;
    int winner = 0; // 1 player, 2 banker, 3 tie
    bool playerPair = false;
    bool bankerPair = false;
    // A dragon win: a natural win, or a win by 4 points or more; its points are the margin.
    bool playerDragon = false;
    bool bankerDragon = false;
    int playerDragonPoints = 0;
    int bankerDragonPoints = 0;
};

int baccaratPoints(const std::vector<int>& cards);
BaccaratCoup dealBaccaratCoup(BaccaratShoe& shoe);
// From the cards as given (tests): the same rules over a fixed sequence.
BaccaratCoup dealBaccaratCoup(const std::vector<int>& sequence);

// What a bet of amount on the area returns (stake included; 0 when lost). Areas: 1 banker
// (pays 0.95, cut down), 2 player, 3 tie (8 to 1; banker and player bets are returned on a
// tie), 4 banker pair and 5 player pair (11 to 1), 6 player dragon and 7 banker dragon (a
// natural win 1 to 1, a margin of 4 to 9 by the room's multiples 1, 2, 4, 6, 10, 30).
long long baccaratReturn(int area, long long amount, const BaccaratCoup& coup);

} // namespace world
