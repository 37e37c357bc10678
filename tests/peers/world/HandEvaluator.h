// The world's own hold'em evaluator: the best five of five to seven cards, as a value
// that orders hands (higher wins, equal splits) and the category 0..9 the client shows.
// Cards are the table's values: 0..51, rank = value / 4 (0 ace .. 12 king), suit = value % 4.
#pragma once

#include <cstdint>

namespace world {

struct HandValue {
    uint32_t value = 0; // category in the top bits, then the five ranks that decide ties
    int category = 0; // 0 high card .. 8 straight flush, 9 royal flush
    int best[5] = { -1, -1, -1, -1, -1 }; // in the order the client lists them
};

// Five card values; no repeats.
HandValue evaluateFive(const int* cards);
// Five to seven card values; the best of every five among them.
HandValue evaluateBest(const int* cards, int count);

} // namespace world
