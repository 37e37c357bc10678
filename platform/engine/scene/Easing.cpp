/*
 * Maps linear progress to eased progress with stateless functions that neither clamp nor check
 * their input, so callers keep t within 0 to 1 and rate above zero.
 */
#include "engine/scene/Easing.h"

#include <cmath>

namespace engine::easing {

namespace {
constexpr float kPi = 3.14159265358979323846f;
} // namespace

float easeIn(float t, float rate)
{
    return std::pow(t, rate);
}

float easeOut(float t, float rate)
{
    return std::pow(t, 1 / rate);
}

float easeInOut(float t, float rate)
{
    // With rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875; both halves meet at 0.5.
    t *= 2;
    if (t < 1)
        return 0.5f * std::pow(t, rate);
    return 1.0f - 0.5f * std::pow(2 - t, rate);
}

float sineIn(float t)
{
    return 1 - std::cos(t * kPi / 2);
}

float sineOut(float t)
{
    return std::sin(t * kPi / 2);
}

float sineInOut(float t)
{
    return (1 - std::cos(kPi * t)) / 2;
}

float quadraticOut(float t)
{
    return 1 - (1 - t) * (1 - t);
}

} // namespace engine::easing
