/*
 * Checks rectangle, transform and colour arithmetic against values worked out by hand. The three
 * tests share no state and need no fixture or engine set-up. Exact comparison serves whole-number
 * results, and a tolerance is used where the rotation brings in rounding.
 */
#include "engine/math/AffineTransform.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

TEST(Rect, ContainsIntersectsAndUnites)
{
    const Rect box(10, 20, 100, 50);
    struct Case {
        const char* what;
        Vec2 point;
        bool inside;
    };
    // All edges belong to the rectangle, the far ones too: x runs from 10 to 110 and y from 20 to
    // 70.
    const Case cases[] = {
        { "middle", { 60, 45 }, true },
        { "bottom-left corner", { 10, 20 }, true },
        { "top-right corner", { 110, 70 }, true },
        { "just right", { 110.01f, 45 }, false },
        { "just below", { 60, 19.99f }, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(box.containsPoint(c.point), c.inside);
    }
    EXPECT_TRUE(box.intersectsRect(Rect(110, 70, 5, 5))); // touching edges
    EXPECT_FALSE(box.intersectsRect(Rect(111, 20, 5, 5)));
    // The union runs from the lower corner (0, 0) to the upper corner (110, 70).
    EXPECT_EQ(box.unionWithRect(Rect(0, 0, 5, 5)), Rect(0, 0, 110, 70));
    EXPECT_FLOAT_EQ(box.getMidX(), 60);
    EXPECT_FLOAT_EQ(box.getMaxY(), 70);
}

TEST(AffineTransform, ComposesInvertsAndBoundsRectangles)
{
    // The rightmost factor acts on a point first.
    AffineTransform t = AffineTransform::translation(100, 50) * AffineTransform::rotation(std::acos(-1.f) / 2)
        * AffineTransform::scaling(2, 3);
    Vec2 p = t.apply(Vec2(1, 1)); // scale (2, 3), turn a quarter left (-3, 2), move
    EXPECT_TRUE(p.fuzzyEquals(Vec2(97, 52), 1e-4f));
    EXPECT_TRUE(t.inverted().apply(p).fuzzyEquals(Vec2(1, 1), 1e-4f));
    // Scaling makes the square 20 by 30, and the quarter turn swaps the sides.
    Rect bounds = t.apply(Rect(0, 0, 10, 10));
    EXPECT_NEAR(bounds.size.width, 30, 1e-3);
    EXPECT_NEAR(bounds.size.height, 20, 1e-3);
    // No inverse of a node scaled to nothing: points are left alone rather than made NaN.
    EXPECT_EQ(AffineTransform::scaling(0, 1).inverted(), AffineTransform::IDENTITY);
}

TEST(Color, ConvertsBetweenBytesAndFloats)
{
    // Rounded, not cut off: 0.5 * 255 = 127.5 gives 128.
    EXPECT_EQ(Color4B(Color4F(1, 0.5f, 0, 0.2f)), Color4B(255, 128, 0, 51));
    EXPECT_EQ(Color4B(Color4F(2, -1, 0, 1)), Color4B(255, 0, 0, 255)); // clamped
    EXPECT_EQ(Color3B(Color4B(35, 40, 47, 230)), Color3B(35, 40, 47));
    EXPECT_FLOAT_EQ(Color4F(Color4B(0, 0, 0, 150)).a, 150 / 255.f);
    EXPECT_EQ(Color4B(Color3B::GRAY, 150), Color4B(166, 166, 166, 150));
}
