#include "world/Opponent.h"

#include "world/HandEvaluator.h"

namespace world {

namespace {

// 0 weak, 1 fair, 2 strong.
int strength(const HoldemDealer& dealer, int seat)
{
    const int a = dealer.card(seat, 0);
    const int b = dealer.card(seat, 1);
    const int* board = dealer.board();
    int known = 0;
    while (known < 5 && board[known] >= 0)
        ++known;
    if (known == 0) {
        const int ra = a / 4 == 0 ? 13 : a / 4;
        const int rb = b / 4 == 0 ? 13 : b / 4;
        if (ra == rb)
            return 2;
        return (ra >= 9 && rb >= 9) || ((ra == 13 || rb == 13) && a % 4 == b % 4) ? 1 : 0;
    }
    int cards[7] = { a, b };
    for (int i = 0; i < known; ++i)
        cards[2 + i] = board[i];
    const int category = evaluateBest(cards, 2 + known).category;
    return category >= 2 ? 2 : category;
}

} // namespace

Decision decideFor(const HoldemDealer& dealer, int seat, std::mt19937_64& random)
{
    const int call = dealer.toCall(seat);
    const int chips = dealer.chips(seat);
    const int big = dealer.bigBlind();
    const int roll = static_cast<int>(random() % 100);
    const int hand = strength(dealer, seat);
    if (hand == 2 && roll < 55)
        return { Act::Raise, call + dealer.minRaise() * (1 + roll % 3) };
    if (call == 0)
        return { Act::Check, 0 };
    if (hand == 2 || (hand == 1 && (call <= 4 * big || call * 5 <= chips)) || (call <= big && roll < 50)
        || roll < 8)
        return { Act::Call, call };
    return { Act::Fold, 0 };
}

void playFor(HoldemDealer& dealer, int seat, std::mt19937_64& random)
{
    const Decision decision = decideFor(dealer, seat, random);
    if (dealer.act(seat, decision.act, decision.amount) == HoldemDealer::Result::Ok)
        return;
    if (dealer.act(seat, Act::Call, dealer.toCall(seat)) == HoldemDealer::Result::Ok)
        return;
    if (dealer.act(seat, Act::Check, 0) == HoldemDealer::Result::Ok)
        return;
    dealer.act(seat, Act::Fold, 0);
}

} // namespace world
