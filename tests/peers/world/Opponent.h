// The world's simple opponents: a decision from the cards, the board and the bet to call,
// with a little chance in it, and always one the dealer accepts in the end.
#pragma once

#include "world/HoldemDealer.h"

#include <random>

namespace world {

struct Decision {
    Act act = Act::Fold;
    int amount = 0;
};

Decision decideFor(const HoldemDealer& dealer, int seat, std::mt19937_64& random);
// Plays the decision, falling back to calling, checking or folding when the dealer
// refuses it.
void playFor(HoldemDealer& dealer, int seat, std::mt19937_64& random);

} // namespace world
