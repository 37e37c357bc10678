// The hold-to-talk control: presses and releases by touch on the frame clock, the one
// second lockout, and a trip off the stage and back.
#include "common/UIPressNode.h"
#include "engine/scene/Scene.h"
#include "kit/TestKit.h"

#include <gtest/gtest.h>

namespace {

// Puts one control on the stage and counts its two callbacks, each of which also checks that the
// sender is the control. The plain pointer does not keep the control alive; the scene does, so a
// test that takes it off the stage must retain it first.
class UIPressNodeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        kit.runScene();
        talk = UIPressNode::create("button_talk_392.png", "button_over_392.png");
        ASSERT_NE(talk, nullptr);
        talk->setPosition(engine::Vec2(360, 100));
        talk->pressCallback = [this](engine::Ref* sender) {
            EXPECT_EQ(sender, talk);
            ++presses;
        };
        talk->releaseCallback = [this](engine::Ref* sender) {
            EXPECT_EQ(sender, talk);
            ++releases;
        };
        kit.scene()->addChild(talk);
        kit.step();
    }

    bool showsPressed() const
    {
        // The first child is the normal picture and the second the pressed one. The size is
        // checked first so that the indexing stays in range.
        const auto& pictures = talk->getChildren();
        return pictures.size() == 2 && !pictures[0]->isVisible() && pictures[1]->isVisible();
    }

    // Down, held for the time, up.
    void hold(double seconds)
    {
        // The spot is worked out once, so the finger goes up where it went down. Time passes in
        // whole frames: 0.1 s is 6 of them.
        const engine::Vec2 at = engine::testkit::TestKit::centreOf(talk);
        kit.touchBegan(at);
        kit.stepSeconds(seconds);
        kit.touchEnded(at);
    }

    engine::testkit::TestKit kit;
    UIPressNode* talk = nullptr;
    int presses = 0;
    int releases = 0;
};

TEST_F(UIPressNodeTest, TakesItsNormalPicturesSizeAndShowsIt)
{
    EXPECT_EQ(talk->getContentSize(), engine::Size(392, 80));
    EXPECT_EQ(talk->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_FALSE(showsPressed());
    EXPECT_TRUE(talk->isReady());
}

TEST_F(UIPressNodeTest, ReportsPressAndReleaseSeparately)
{
    const engine::Vec2 at = engine::testkit::TestKit::centreOf(talk);
    kit.touchBegan(at);
    // No step lies between the touch and this check: the callback runs within the touch itself.
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 0);
    EXPECT_TRUE(showsPressed());
    // Longer than the lockout, so the hold shows that the passing of time releases nothing, and
    // the next press below is accepted.
    kit.stepSeconds(3);
    kit.touchMoved(at + engine::Vec2(300, 300)); // sliding off changes nothing
    EXPECT_TRUE(showsPressed());
    kit.touchEnded(at + engine::Vec2(300, 300));
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(showsPressed());

    kit.touchBegan(at);
    // A cancelled touch has to report a release too, or a listener that began something on the
    // press would never hear its end.
    kit.touchCancelled(at);
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(releases, 2);
}

TEST_F(UIPressNodeTest, ANewPressWaitsOneSecondFromTheLastOne)
{
    hold(0.1);
    kit.stepSeconds(0.4); // 0.5 s after the first press began
    hold(0.1);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 1) << "a declined touch is not released either";

    // The hold, the pause and the second hold took 6 + 24 + 6 = 36 frames. The control is still
    // locked at frame 59 and ready at frame 60. The declined touch at frame 30 did not start the
    // second anew, or the lock would last until frame 90.
    kit.step(59 - 36); // frame 59 after the first press
    EXPECT_FALSE(talk->isReady());
    kit.step();
    EXPECT_TRUE(talk->isReady());
    hold(0.1);
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(releases, 2);
}

TEST_F(UIPressNodeTest, DeclinesTouchesOutsideOrWhileHidden)
{
    // The control is 80 high, so 41 above its centre is just past the edge.
    kit.tap(engine::testkit::TestKit::centreOf(talk) + engine::Vec2(0, 41));
    talk->setVisible(false);
    kit.tap(engine::testkit::TestKit::centreOf(talk));
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(releases, 0);
    // A declined touch starts no lockout.
    EXPECT_TRUE(talk->isReady());
}

TEST_F(UIPressNodeTest, StillReactsAfterLeavingTheStageAndComingBack)
{
    // Without this reference the removal could destroy the control. It is given back only once the
    // scene holds the control again.
    talk->retain();
    talk->removeFromParent();
    kit.tap(engine::Vec2(360, 100));
    EXPECT_EQ(presses, 0) << "off the stage it hears nothing";
    kit.scene()->addChild(talk);
    talk->release();
    hold(0.1);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 1);
}

TEST_F(UIPressNodeTest, ARemovalDuringTheLockoutDoesNotLeaveItDead)
{
    hold(0.1);
    talk->retain();
    talk->removeFromParent(); // with cleanup: the lockout's timer goes
    kit.stepSeconds(0.2);
    kit.scene()->addChild(talk);
    talk->release();
    // The control left at frame 6 and came back at frame 18, so this second ends at frame 78, well
    // past the lockout. A ready state that hung only on the removed timer would never come back.
    kit.stepSeconds(1);
    hold(0.1);
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(releases, 2);
}

TEST_F(UIPressNodeTest, AMissingPictureGivesNoNode)
{
    EXPECT_EQ(UIPressNode::create("button_talk_392.png", "no_such.png"), nullptr);
    EXPECT_EQ(UIPressNode::create("no_such.png", "button_over_392.png"), nullptr);
}

} // namespace
