#include "engine/layout/Tween.h"

#include "engine/scene/Easing.h"

#include <algorithm>
#include <iterator>

namespace engine {

namespace {

struct TweenName {
    Tween tween;
    const char* name;
};

constexpr TweenName kTweenNames[] = {
    { Tween::LINEAR, "linear" },
    { Tween::CONSTANT, "constant" },
    { Tween::QUAD_IN, "quadIn" },
    { Tween::QUAD_OUT, "quadOut" },
    { Tween::QUAD_IN_OUT, "quadInOut" },
    { Tween::SINE_IN, "sineIn" },
    { Tween::SINE_OUT, "sineOut" },
    { Tween::SINE_IN_OUT, "sineInOut" },
    { Tween::CUBIC_IN, "cubicIn" },
    { Tween::CUBIC_OUT, "cubicOut" },
};

} // namespace

bool tweenFromName(const std::string& name, Tween* out)
{
    auto found = std::find_if(std::begin(kTweenNames), std::end(kTweenNames),
        [&](const TweenName& entry) { return name == entry.name; });
    if (found == std::end(kTweenNames))
        return false;
    *out = found->tween;
    return true;
}

const char* tweenName(Tween tween)
{
    for (const TweenName& entry : kTweenNames) {
        if (entry.tween == tween)
            return entry.name;
    }
    return "linear";
}

float applyTween(Tween tween, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    switch (tween) {
    case Tween::LINEAR:
        return t;
    case Tween::CONSTANT:
        return t >= 1 ? 1.0f : 0.0f;
    case Tween::QUAD_IN:
        return t * t;
    case Tween::QUAD_OUT:
        return easing::quadraticOut(t);
    case Tween::QUAD_IN_OUT:
        return t < 0.5f ? 2 * t * t : 1 - (2 - 2 * t) * (2 - 2 * t) / 2;
    case Tween::SINE_IN:
        return easing::sineIn(t);
    case Tween::SINE_OUT:
        return easing::sineOut(t);
    case Tween::SINE_IN_OUT:
        return easing::sineInOut(t);
    case Tween::CUBIC_IN:
        return t * t * t;
    case Tween::CUBIC_OUT:
        return 1 - (1 - t) * (1 - t) * (1 - t);
    }
    return t;
}

} // namespace engine
