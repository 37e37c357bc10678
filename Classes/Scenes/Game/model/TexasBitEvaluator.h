// The hand evaluator worked out directly on bit sets of the cards, card by card. The
// table-driven evaluator (CH_TexasAlgorithm) builds its tables from it at start-up, so
// both give the same category and the same five in the same order.
#pragma once

namespace texasbits {

// The category (0..9) of the dealt cards among the first count entries (hidden,
// out-of-range and repeated values left out) and their best five in the ace-high coding
// (an ace is 52 + suit), -1 in a place no card fills.
int evaluate(const int* cards, int count, int* best);

} // namespace texasbits
