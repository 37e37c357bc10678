// Nodes carried round an arc, frame by frame, checked against the arc's own angles.
#include "base/ArcMoveBy.h"
#include "engine/scene/Scene.h"
#include "kit/TestKit.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

constexpr double kHalfPi = 1.5707963267948966;
// The sine is -1 here and the cosine practically 0, so this angle is the point straight below the
// centre.
constexpr float kBelow = 4.712389f; // 3 pi / 2

// Angle 0 lies to the left of the centre, and a growing angle climbs over the top, which is
// clockwise on screen with y pointing up. Around (360, 640) with radius 200, angle 0 gives (160,
// 640) and half pi gives (360, 840).
engine::Vec2 onArc(const engine::Vec2& centre, float radius, double angle)
{
    return engine::Vec2(static_cast<float>(centre.x - radius * std::cos(angle)),
        static_cast<float>(centre.y + radius * std::sin(angle)));
}

class ArcMoveByTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        kit.runScene();
        seat = engine::Node::create();
        // Far off the arc, so a seat that was never moved cannot pass for one placed on it.
        seat->setPosition(engine::Vec2(-500, -500));
        kit.scene()->addChild(seat);
    }

    engine::testkit::TestKit kit;
    engine::Node* seat = nullptr;
    const engine::Vec2 centre { 360, 640 };
    const float radius = 200;
};

TEST_F(ArcMoveByTest, FollowsTheArcInTheDirectionAsked)
{
    struct Case {
        const char* what;
        float from, to;
        ArcMoveBy::MoveDirection direction;
        double sweep; // signed turn of the angle over the whole action
    };
    // The direction decides which way round the end angle is reached. Clockwise from kBelow to
    // kBelow - 1 cannot step back 1 radian, so it turns 2 pi - 1, about 5.28, forward.
    // Counter-clockwise from 0.5 to 6.0 turns back about 0.78 to -0.28, the same point as 6.0.
    const Case cases[] = {
        { "left to top, clockwise", 0, static_cast<float>(kHalfPi), ArcMoveBy::Clockwise, kHalfPi },
        { "same angles stay put", 1, 1, ArcMoveBy::Clockwise, 0 },
        { "clockwise the long way", kBelow, kBelow - 1, ArcMoveBy::Clockwise, 6.2831852 - 1 },
        { "counter-clockwise the short way", kBelow, kBelow - 1, ArcMoveBy::CounterClockwise, -1 },
        { "counter-clockwise past zero", 0.5f, 6.0f, ArcMoveBy::CounterClockwise, -(0.5 - 6.0 + 6.2831852) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ArcMoveBy* arc = ArcMoveBy::create(radius, c.from, c.to, centre, c.direction, 1.0f);
        ASSERT_NE(arc, nullptr);
        seat->runAction(arc);
        // Sixty steps cover the one-second action, so t reaches exactly 1 on the last.
        for (int frame = 1; frame <= 60; ++frame) {
            kit.step();
            const double t = frame / 60.0;
            const engine::Vec2 expected = onArc(centre, radius, c.from + t * c.sweep);
            EXPECT_NEAR(seat->getPositionX(), expected.x, 0.01f) << "frame " << frame;
            EXPECT_NEAR(seat->getPositionY(), expected.y, 0.01f) << "frame " << frame;
        }
        // The end point is the end angle's own.
        const engine::Vec2 end = onArc(centre, radius, c.to);
        EXPECT_NEAR(seat->getPositionX(), end.x, 0.01f);
        EXPECT_NEAR(seat->getPositionY(), end.y, 0.01f);
        // A finished action has to be gone by now, or it would go on moving the seat during the
        // next case.
        EXPECT_EQ(seat->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ArcMoveByTest, JumpsToTheStartWhateverItsPosition)
{
    // With equal angles there is no sweep, so update(0) alone must place the seat; the action is
    // driven by hand, without the frame clock.
    ArcMoveBy* arc = ArcMoveBy::create(radius, kBelow, kBelow, centre, ArcMoveBy::Clockwise, 0.5f);
    ASSERT_NE(arc, nullptr);
    arc->startWithTarget(seat);
    arc->update(0);
    EXPECT_NEAR(seat->getPositionX(), 360, 0.01f);
    EXPECT_NEAR(seat->getPositionY(), 440, 0.01f); // below the centre
}

TEST_F(ArcMoveByTest, RefusedDurationsGiveNoAction)
{
    // NaN gets its own check beside the negative duration because every ordered comparison with it
    // is false, so a plain "less than zero" test would let it through.
    EXPECT_EQ(ArcMoveBy::create(radius, 0, 1, centre, ArcMoveBy::Clockwise, -1), nullptr);
    EXPECT_EQ(ArcMoveBy::create(
                  radius, 0, 1, centre, ArcMoveBy::Clockwise, std::numeric_limits<float>::quiet_NaN()),
        nullptr);
    ArcMoveBy* arc = ArcMoveBy::create(radius, 0, 1, centre, ArcMoveBy::Clockwise, 1);
    ASSERT_NE(arc, nullptr);
    EXPECT_EQ(arc->clone(), nullptr);
    EXPECT_EQ(arc->reverse(), nullptr);
    // Without a target a step changes nothing.
    arc->update(0.5f);
    EXPECT_EQ(seat->getPosition(), engine::Vec2(-500, -500));
}

} // namespace
