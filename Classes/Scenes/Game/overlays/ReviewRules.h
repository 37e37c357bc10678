// The hand review's rules, apart from its widgets: where a paging button leads and how one
// player's line of a reviewed hand looks (card pictures, which cards show and which are
// greyed, the texts and their colours). Pure functions of the hand count and of one line,
// so that every case can be checked without a table. Main thread (the text table).
#pragma once

#include "Scenes/Game/model/GameRecords.h"
#include "engine/math/Color.h"

#include <array>
#include <string>

namespace review {

// The paging buttons' steps.
inline constexpr int kStepFirst = -1000;
inline constexpr int kStepBack = -1;
inline constexpr int kStepForward = 1;
inline constexpr int kStepLast = 1000;

// The hand a step leads to from the current one: current + step, not below hand 1, then
// not above the hand count. Equal to current when the step goes nowhere.
int pageTarget(int current, int step, int handCount);

struct CardLook {
    std::string picture;
    bool visible = false;
    bool grey = false; // not among the best five of a line with a category
};

struct LineLook {
    std::array<CardLook, 2> hole;
    std::array<CardLook, 5> board;
    std::string category; // "folded", the category's caption, or empty
    std::string chips; // "+150", "0", "-150"
    engine::Color3B chipsColour;
    std::string fee;
    engine::Color3B nameColour;
};

inline const engine::Color3B kWinColour { 254, 74, 75 };
inline const engine::Color3B kLossColour { 156, 229, 156 };
inline const engine::Color3B kSelfNameColour { 192, 130, 4 };
inline const engine::Color3B kNameColour { 255, 249, 227 };

// How the line shows to the player of selfId: another player's hole cards only once a flop
// was dealt, the own ones always.
LineLook lineLook(const ReviewInfo& line, unsigned int selfId);

} // namespace review
