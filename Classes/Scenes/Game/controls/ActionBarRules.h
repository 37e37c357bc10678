// The action bar's rules, apart from its widgets: which raise amounts the slider offers,
// what the call button and the automatic-action toggles show, and what the three
// quick-raise buttons raise to. Pure functions of the bet status, the pot and the
// pre-selected action, so that every case can be checked without a table.
//
// Throughout: call = the highest bet on the street minus the player's own, chips = the
// player's chips, unit = the raise unit (the big blind).
#pragma once

#include <array>
#include <string>
#include <vector>

namespace actionbar {

// The chip amounts of the slider's positions, position 0 first: 0, then the runs of
// call + unit × k strictly below the chips, then the chips themselves (all in). At least
// two entries; the last is all in.
std::vector<int> raiseSteps(int call, int unit, int chips);

// The raise control can raise at all: unit + call <= chips.
bool canRaise(int call, int unit, int chips);

enum class CallFace { CHECK, CALL, ALL_IN };
CallFace callFace(int call, int chips);
const char* callPicture(CallFace face);
// The countdown ring's picture on the call button.
const char* ringPicture(CallFace face);

struct QuickRaise {
    bool potMode = false;
    std::array<int, 3> amounts {}; // what a press raises to
    std::array<bool, 3> enabled {};
    std::array<std::string, 3> normalPictures;
    std::array<std::string, 3> pressedPictures;
};
// Blind mode (pot <= 1.5 units): two, three and four units. Pot mode: half, two thirds
// and the whole pot, in single precision, truncated for the amount.
QuickRaise quickRaises(int call, int unit, int chips, int pot);

// The two toggles' pictures and the auto-call label for a pre-selected action
// (-1 none, 4 fold, 0 check, 1 call, 3 all in).
struct AutoFaces {
    std::string foldPicture;
    std::string callPicture;
    std::string callLabel; // empty unless the toggle stands for a call of some chips
};
AutoFaces autoFaces(int call, int chips, int autoOperation);

} // namespace actionbar
