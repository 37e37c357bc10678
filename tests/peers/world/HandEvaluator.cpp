// Every five of the given cards are ranked on their own and the highest kept: 21 fives at
// most, which is simple enough to trust and fast enough for a table.
#include "world/HandEvaluator.h"

#include <algorithm>

namespace world {

namespace {

// Ace high: 2 for a deuce .. 14 for an ace.
int highRank(int card)
{
    const int rank = card / 4;
    return rank == 0 ? 14 : rank + 1;
}

} // namespace

HandValue evaluateFive(const int* cards)
{
    int counts[15] = {};
    bool flush = true;
    for (int i = 0; i < 5; ++i) {
        ++counts[highRank(cards[i])];
        flush = flush && cards[i] % 4 == cards[0] % 4;
    }

    // Cards ordered by how many share their rank, then by rank: that is the order in
    // which ties are decided, and the order the client lists them in.
    int order[5] = { cards[0], cards[1], cards[2], cards[3], cards[4] };
    std::sort(order, order + 5, [&counts](int a, int b) {
        const int ra = highRank(a), rb = highRank(b);
        if (counts[ra] != counts[rb])
            return counts[ra] > counts[rb];
        if (ra != rb)
            return ra > rb;
        return a % 4 > b % 4;
    });

    int distinct = 0;
    for (int r = 2; r <= 14; ++r)
        distinct += counts[r] > 0;
    const int top = highRank(order[0]);
    const bool wheel = distinct == 5 && top == 14 && highRank(order[1]) == 5;
    const bool straight = distinct == 5 && (top - highRank(order[4]) == 4 || wheel);
    if (wheel)
        std::rotate(order, order + 1, order + 5); // 5, 4, 3, 2, ace

    int category;
    const int first = counts[highRank(order[0])];
    const int second = counts[highRank(order[first])];
    if (straight && flush)
        category = wheel || top != 14 ? 8 : 9;
    else if (first == 4)
        category = 7;
    else if (first == 3 && second == 2)
        category = 6;
    else if (flush)
        category = 5;
    else if (straight)
        category = 4;
    else if (first == 3)
        category = 3;
    else if (first == 2 && second == 2)
        category = 2;
    else if (first == 2)
        category = 1;
    else
        category = 0;

    HandValue hand;
    hand.category = category;
    hand.value = static_cast<uint32_t>(category) << 20;
    for (int i = 0; i < 5; ++i) {
        hand.best[i] = order[i];
        const int rank = wheel && i == 4 ? 1 : highRank(order[i]);
        hand.value |= static_cast<uint32_t>(rank) << (16 - 4 * i);
    }
    return hand;
}

HandValue evaluateBest(const int* cards, int count)
{
    HandValue best;
    if (count < 5 || count > 7)
        return best;
    bool found = false;
    // Every set of five among the cards, as a bit mask over their places.
    for (unsigned mask = 0; mask < (1u << count); ++mask) {
        if (__builtin_popcount(mask) != 5)
            continue;
        int five[5];
        int n = 0;
        for (int i = 0; i < count; ++i) {
            if (mask & (1u << i))
                five[n++] = cards[i];
        }
        const HandValue hand = evaluateFive(five);
        if (!found || hand.value > best.value) {
            best = hand;
            found = true;
        }
    }
    return best;
}

} // namespace world
