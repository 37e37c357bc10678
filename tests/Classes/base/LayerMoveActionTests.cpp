// Layers sliding in and out, stepped frame by frame against the sine curves.
#include "base/LayerMoveAction.h"
#include "engine/scene/Easing.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "kit/TestKit.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr float kPi = 3.14159265358979f;

class LayerMoveActionTest : public ::testing::Test {
protected:
    // The parent hangs in the running scene so that its children get their actions stepped. The
    // layer starts without a parent, as the slides in must add it themselves.
    void SetUp() override
    {
        kit.runScene();
        parent = engine::Layer::create();
        kit.scene()->addChild(parent);
        layer = engine::Layer::create();
        layer->retain(); // the test looks at it after it has left its parent
    }
    // Gives back the reference taken in SetUp, whether or not the layer still has a parent.
    void TearDown() override { layer->release(); }

    engine::testkit::TestKit kit;
    engine::Layer* parent = nullptr;
    engine::Layer* layer = nullptr;
};

TEST_F(LayerMoveActionTest, SlidesInAlongTheSineEaseOut)
{
    // The start position is also the whole distance, as the slides in end at the origin.
    struct Case {
        const char* what;
        void (*move)(engine::Layer*, engine::Layer*);
        engine::Vec2 from;
    };
    const Case cases[] = {
        { "from below", LayerMoveAction::MoveInFromDown, engine::Vec2(0, -1024) },
        { "from the right, by the height", LayerMoveAction::MoveInFromLeft, engine::Vec2(1024, 0) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both cases share one layer, so leftover actions and the old parent must go before the
        // next slide adds it again.
        layer->stopAllActions();
        layer->removeFromParent();
        c.move(parent, layer);
        ASSERT_EQ(layer->getParent(), parent);
        EXPECT_EQ(layer->getLocalZOrder(), 255);
        // The start position is set at once, before any frame has passed.
        EXPECT_FLOAT_EQ(layer->getPositionX(), c.from.x);
        EXPECT_FLOAT_EQ(layer->getPositionY(), c.from.y);
        for (int frame = 1; frame <= 24; ++frame) {
            kit.step();
            const float t = frame / 24.0f;
            // The part of the way still to go. At frame 12 of 24, t is 0.5 and the share 1 -
            // 0.7071 = 0.2929, so a slide from -1024 stands near -299.9: most of the way is
            // covered early.
            const float share = 1 - std::sin(t * kPi / 2);
            EXPECT_NEAR(layer->getPositionX(), c.from.x * share, 0.01f) << "frame " << frame;
            EXPECT_NEAR(layer->getPositionY(), c.from.y * share, 0.01f) << "frame " << frame;
        }
        // Exact, unlike the checks in the loop: the slide must end on the target itself, with no
        // rounding left over.
        EXPECT_EQ(layer->getPosition(), engine::Vec2::ZERO);
        EXPECT_EQ(layer->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(LayerMoveActionTest, SlidesOutAlongTheSineEaseInOutThenLeavesItsParent)
{
    struct Case {
        const char* what;
        void (*move)(engine::Layer*, engine::Layer*);
        engine::Vec2 to;
    };
    const Case cases[] = {
        { "to the right", LayerMoveAction::MoveOutToLeft, engine::Vec2(720, 0) },
        { "down", LayerMoveAction::MoveOutToDown, engine::Vec2(0, -1280) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Works for the second case too, because the first slide has taken the layer off its
        // parent by then.
        parent->addChild(layer);
        layer->setPosition(engine::Vec2::ZERO);
        c.move(nullptr, layer); // the parent argument is not needed
        // Stops at frame 17, because the 18th step both finishes the slide and removes the layer.
        for (int frame = 1; frame < 18; ++frame) {
            kit.step();
            const float t = frame / 18.0f;
            // The part of the way already covered, slow at both ends. At frame 9 of 18 it is (1 -
            // 0) / 2 = 0.5, so a slide to 720 stands at 360.
            const float share = (1 - std::cos(kPi * t)) / 2;
            EXPECT_NEAR(layer->getPositionX(), c.to.x * share, 0.01f) << "frame " << frame;
            EXPECT_NEAR(layer->getPositionY(), c.to.y * share, 0.01f) << "frame " << frame;
            // The removal must wait for the end of the slide; an early one would make the layer
            // vanish on its way.
            ASSERT_EQ(layer->getParent(), parent) << "frame " << frame;
        }
        kit.step();
        // The layer can still be read here because the fixture holds its own reference.
        EXPECT_EQ(layer->getPosition(), c.to);
        EXPECT_EQ(layer->getParent(), nullptr);
        EXPECT_FALSE(layer->isRunning());
    }
}

TEST_F(LayerMoveActionTest, ARemovalMidSlideEndsIt)
{
    parent->addChild(layer);
    LayerMoveAction::MoveOutToDown(parent, layer);
    // Nine of the 18 frames, where the curve gives exactly half of -1280.
    kit.step(9);
    const engine::Vec2 halfway = layer->getPosition();
    EXPECT_NEAR(halfway.y, -640, 0.01f);
    layer->removeFromParent();

    // Added somewhere else, it is not moved nor taken away again.
    kit.scene()->addChild(layer);
    // Gives a leftover move or removal time to show itself under the new parent.
    kit.stepSeconds(1);
    EXPECT_EQ(layer->getPosition(), halfway);
    EXPECT_EQ(layer->getParent(), kit.scene());
}

TEST_F(LayerMoveActionTest, NullArgumentsDoNothing)
{
    // A position that none of the slides starts from or ends at, so a changed position would show.
    layer->setPosition(engine::Vec2(5, 6));
    // Sliding in needs a parent to add the layer to, while sliding out can do without one. The
    // null parent is therefore tried on the slides in, and the null layer on all four.
    LayerMoveAction::MoveInFromDown(nullptr, layer);
    LayerMoveAction::MoveInFromLeft(nullptr, layer);
    LayerMoveAction::MoveInFromDown(parent, nullptr);
    LayerMoveAction::MoveOutToLeft(parent, nullptr);
    LayerMoveAction::MoveOutToDown(parent, nullptr);
    // Longer than both slides, 24 and 18 frames, so one that had started would be seen.
    kit.step(30);
    EXPECT_EQ(layer->getParent(), nullptr);
    EXPECT_EQ(layer->getPosition(), engine::Vec2(5, 6));
    EXPECT_EQ(layer->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

} // namespace
