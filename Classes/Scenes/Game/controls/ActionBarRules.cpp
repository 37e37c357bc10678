/*
 * Turns the bet status into amounts, button states and picture names, keeping no state between
 * calls. callFace sorts a call into check, call or all in, and the two picture functions translate
 * that face into file names. raiseSteps and quickRaises work in wider types and narrow to int at
 * the end, because a unit times a large multiple can leave the int range. autoFaces makes the same
 * split as callFace and lays the pre-selected action over it.
 */
#include "Scenes/Game/controls/ActionBarRules.h"

#include "Scenes/Game/model/GameData.h"

#include <algorithm>
#include <initializer_list>
#include <limits>

namespace actionbar {

namespace {

// The multiples of the unit the slider offers above the call, run by run.
const std::initializer_list<int> kRuns[] = {
    { 1, 2, 3, 4, 5 },
    { 10, 15, 20, 25, 30, 35, 40, 45 },
    { 50, 70, 90, 110, 130, 150 },
    { 200, 250, 300, 350, 400 },
    { 600, 800, 1000 },
    { 2000, 3000 },
};

// Half, two thirds and the whole pot; single precision, as the amounts are worked out.
constexpr float kPotFractions[3] = { 0.5f, 0.6666667f, 1.0f };
// Held as a double because a float cannot represent this value and would round it up past the int
// range.
constexpr double kIntMax = std::numeric_limits<int>::max();

} // namespace

// With call 20, unit 10 and chips 100, the first run gives 30 to 70, the second stops at once at
// 120, and the result is 0, 30, 40, 50, 60, 70, 100.
std::vector<int> raiseSteps(int call, int unit, int chips)
{
    std::vector<int> steps { 0 };
    bool firstRun = true;
    for (const std::initializer_list<int>& run : kRuns) {
        for (int k : run) {
            // In 64 bits: 3000 units of a large blind do not fit an int.
            const long long amount = static_cast<long long>(call) + static_cast<long long>(unit) * k;
            if (firstRun && amount <= 0)
                break;
            // Leaves only the current run. An amount equal to the chips stops it too, since that
            // position is appended once after the loops.
            if (amount >= chips)
                break;
            steps.push_back(static_cast<int>(amount));
        }
        firstRun = false;
    }
    steps.push_back(chips);
    return steps;
}

// Equality counts, as the raise is then all in: call 20 and unit 10 need 30 chips. The sum is made
// in 64 bits so it cannot overflow.
bool canRaise(int call, int unit, int chips)
{
    return static_cast<long long>(unit) + call <= chips;
}

// Zero is tested first, so a player without chips can still check. A call of 50 with 50 chips is
// ALL_IN, not CALL.
CallFace callFace(int call, int chips)
{
    if (call == 0)
        return CallFace::CHECK;
    if (call < chips)
        return CallFace::CALL;
    return CallFace::ALL_IN;
}

const char* callPicture(CallFace face)
{
    switch (face) {
    case CallFace::CHECK:
        return "game_op_check.png";
    case CallFace::CALL:
        return "game_op_follow.png";
    case CallFace::ALL_IN:
        break;
    }
    return "game_op_allin.png";
}

const char* ringPicture(CallFace face)
{
    return face == CallFace::CALL ? "self_thinking.png" : "allinthinking.png";
}

// With unit 10, a pot of 15 is still blind mode and 16 is pot mode. With pot 100, call 20 and
// chips 60 the amounts are 50, 66 and 100, and only 50 lies between the lowest raise of 30 and the
// chips.
QuickRaise quickRaises(int call, int unit, int chips, int pot)
{
    QuickRaise quick;
    quick.potMode = !(static_cast<double>(pot) <= 1.5 * static_cast<double>(unit));
    const long long lowest = static_cast<long long>(unit) + call;
    for (int i = 0; i < 3; ++i) {
        const std::string number = std::to_string(i + 1);
        if (quick.potMode) {
            const float product = static_cast<float>(pot) * kPotFractions[i];
            // A pot near the int limit rounds up in single precision: held to the limit.
            quick.amounts[i] = static_cast<int>(std::min(static_cast<double>(product), kIntMax));
            quick.enabled[i] = !(product < static_cast<float>(lowest) || product > static_cast<float>(chips));
            quick.normalPictures[i] = "btn_pool_" + number + "_0.png";
            quick.pressedPictures[i] = "btn_pool_" + number + "_1.png";
        } else {
            const long long amount = static_cast<long long>(unit) * (i + 2);
            quick.amounts[i] = static_cast<int>(amount);
            // A product beyond the int range is also above the chips, so a button whose amount was
            // cut by the cast stays disabled.
            quick.enabled[i] = !(amount < lowest || amount > chips);
            // The suffixes differ between the modes: _0 is the normal picture of a pot button but
            // the pressed one of a blind button.
            quick.normalPictures[i] = "btn_blind_" + number + ".png";
            quick.pressedPictures[i] = "btn_blind_" + number + "_0.png";
        }
    }
    return quick;
}

// A toggle is lit only if the stored action fits the present face: a pre-selected call shows the
// unlit check picture once the call is 0.
AutoFaces autoFaces(int call, int chips, int autoOperation)
{
    AutoFaces faces;
    faces.foldPicture
        = autoOperation == GameData::kActionFold ? "game_auto_giveup_1.png" : "game_auto_giveup_0.png";
    if (call == 0) {
        faces.callPicture
            = autoOperation == GameData::kActionCheck ? "game_auto_pass_1.png" : "game_auto_pass_0.png";
    } else if (call < chips) {
        faces.callPicture
            = autoOperation == GameData::kActionCall ? "game_auto_follow_1.png" : "game_auto_follow_0.png";
        faces.callLabel = std::to_string(call);
    } else {
        faces.callPicture
            = autoOperation == GameData::kActionAllIn ? "game_auto_allin_1.png" : "game_auto_allin_0.png";
    }
    return faces;
}

} // namespace actionbar
