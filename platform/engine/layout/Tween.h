// The easing of a key frame: how the value moves from this key frame to the next one.
// Names as layout files write them:
//   "linear"                         t
//   "constant"                       holds this key's value until the next key frame
//   "quadIn" / "quadOut"             t^2 / 1 - (1 - t)^2
//   "quadInOut"                      2t^2 below 1/2, else 1 - (2 - 2t)^2 / 2
//   "sineIn" / "sineOut" / "sineInOut"  as engine::easing
//   "cubicIn" / "cubicOut"           t^3 / 1 - (1 - t)^3
#pragma once

#include <string>

namespace engine {

enum class Tween {
    LINEAR,
    CONSTANT,
    QUAD_IN,
    QUAD_OUT,
    QUAD_IN_OUT,
    SINE_IN,
    SINE_OUT,
    SINE_IN_OUT,
    CUBIC_IN,
    CUBIC_OUT,
};

// False for a name that is not in the list above.
bool tweenFromName(const std::string& name, Tween* out);
const char* tweenName(Tween tween);
// Eased progress for t in [0, 1].
float applyTween(Tween tween, float t);

} // namespace engine
