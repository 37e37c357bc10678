/*
 * Samples each easing curve at seven points from 0 to 1, both ends included, and compares it with
 * its closed formula.
 */
#include "engine/scene/Easing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace easing = engine::easing;

TEST(Easing, CurvesMatchTheirFormulas)
{
    const double pi = 3.14159265358979323846;
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas capture nothing and each fixes its own rate.
        float (*curve)(float);
        double (*formula)(double);
    };
    // The formulas work in double to keep their own rounding well below the 1e-6 tolerance.
    // Ease-out uses the inverse of the rate as exponent, 1 / 0.2 = 5. Ease-in-out at rate 2
    // mirrors its halves: 0.25 gives 0.125 and 0.75 gives 0.875.
    const Case cases[] = {
        { "ease in 0.2", [](float t) { return easing::easeIn(t, 0.2f); },
            [](double t) { return std::pow(t, 0.2); } },
        { "ease out 0.2", [](float t) { return easing::easeOut(t, 0.2f); },
            [](double t) { return std::pow(t, 5.0); } },
        { "ease in 1.5", [](float t) { return easing::easeIn(t, 1.5f); },
            [](double t) { return std::pow(t, 1.5); } },
        { "ease in-out 2", [](float t) { return easing::easeInOut(t, 2); },
            [](double t) { return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); } },
        { "sine in", easing::sineIn, [](double t) { return 1 - std::cos(t * 3.14159265358979323846 / 2); } },
        { "sine out", easing::sineOut, [](double t) { return std::sin(t * 3.14159265358979323846 / 2); } },
        { "sine in-out", easing::sineInOut,
            [](double t) { return (1 - std::cos(3.14159265358979323846 * t)) / 2; } },
        { "quadratic out", easing::quadraticOut, [](double t) { return t * (2 - t); } },
    };
    (void)pi;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (double t : { 0.0, 0.1, 0.25, 0.5, 0.75, 0.9, 1.0 })
            EXPECT_NEAR(c.curve(static_cast<float>(t)), c.formula(t), 1e-6) << "t = " << t;
    }
    // Rate below 1 makes ease-in start fast and ease-out start slow.
    EXPECT_GT(easing::easeIn(0.1f, 0.2f), 0.6f);
    // 0.1 to the power 5 is 0.00001, whereas ease-in above gives 0.1 to the power 0.2, about 0.63.
    EXPECT_LT(easing::easeOut(0.1f, 0.2f), 0.0001f);
}
