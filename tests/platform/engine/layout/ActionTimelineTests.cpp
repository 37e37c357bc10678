// Timelines on the frame clock: key frames and their tweens, the last-frame callback, loops,
// copies, and callbacks that remove their node or replay.
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "kit/Retained.h"
#include "kit/TestKit.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Holds a reference for the test's inspections after the action manager let go.
using Held = testkit::Retained<Ref>;

// Runs timelines on a small tree in the kit's scene, a node named "root" with a child "chip". Time
// moves only through kit.step, one frame per step at normal speed, so an expected value can be
// worked out from a frame number. The tests hand a timeline to runAction, start it with
// gotoFrameAndPlay and read the node's properties back. Targets are found by name from the node
// that runs the timeline, and an empty name means that node itself. The tween curves are checked
// on their own at the end, without a scene.
class ActionTimelineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        kit.runScene();
        root = Node::create();
        root->setName("root");
        chip = Node::create();
        chip->setName("chip");
        root->addChild(chip);
        kit.scene()->addChild(root);
    }

    // The chip flight of the poker table: a move from frame 0 to e with a quadratic
    // ease-out, and a fade over the last five frames.
    ActionTimeline* flight(int endFrame)
    {
        ActionTimeline* timeline = ActionTimeline::create();
        timeline->addKeyFrame(
            "chip", TrackProperty::POSITION, KeyFrame::position(0, { 0, 0 }, Tween::QUAD_OUT));
        timeline->addKeyFrame(
            "chip", TrackProperty::POSITION, KeyFrame::position(endFrame, { 100, 200 }, Tween::QUAD_OUT));
        // The fade starts five frames before the end, so endFrame has to be at least 5 to keep
        // this key from falling before frame 0; flight(5) puts it exactly on frame 0.
        timeline->addKeyFrame("chip", TrackProperty::OPACITY, KeyFrame::opacity(endFrame - 5, 255));
        timeline->addKeyFrame("chip", TrackProperty::OPACITY, KeyFrame::opacity(endFrame, 0));
        return timeline;
    }

    testkit::TestKit kit;
    // Once SetUp has run, the tree holds both nodes; these plain pointers keep nothing alive.
    Node* root = nullptr;
    Node* chip = nullptr;
};

TEST_F(ActionTimelineTest, PlaysOnceOnTheFrameClockAndCallsBackOnTheLastFrame)
{
    ActionTimeline* timeline = flight(20);
    // The node lets go of a timeline that has ended, so without this reference the isDone check
    // after frame 20 would read a freed object.
    Held held(timeline);
    EXPECT_EQ(timeline->getDuration(), 20);
    int calls = 0;
    int frameAtCall = -1;
    timeline->setLastFrameCallFunc([&] {
        ++calls;
        // Reading the frame inside the callback shows that the timeline still stands on its last
        // frame when the call comes.
        frameAtCall = timeline->getCurrentFrame();
    });
    root->runAction(timeline);
    timeline->gotoFrameAndPlay(0, false);
    EXPECT_EQ(chip->getPosition(), Vec2(0, 0)) << "frame 0 is shown at once";

    kit.step(10);
    // Half way with a quadratic ease-out: 1 - (1 - 0.5)^2 = 0.75 of the way.
    EXPECT_NEAR(chip->getPositionX(), 75, 1e-3);
    EXPECT_NEAR(chip->getPositionY(), 150, 1e-3);
    // Frame 10 comes before the fade's first key at frame 15, so the opacity has not moved yet.
    EXPECT_EQ(chip->getOpacity(), 255);
    kit.step(8);
    // Frame 18 lies 3/5 through the fade from 255 to 0.
    EXPECT_EQ(chip->getOpacity(), 102);
    kit.step(1);
    EXPECT_EQ(calls, 0) << "frame 19 is not the last";
    kit.step(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(frameAtCall, 20);
    EXPECT_EQ(chip->getPosition(), Vec2(100, 200));
    EXPECT_EQ(chip->getOpacity(), 0);
    EXPECT_TRUE(timeline->isDone());
    EXPECT_EQ(root->getNumberOfRunningActions(), 0u) << "a finished timeline leaves its node";
    // Thirty more frames pass to show that a timeline played once does not call back again.
    kit.step(30);
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionTimelineTest, LoopsFromTheStartFrameAndCallsBackEveryRound)
{
    ActionTimeline* timeline = ActionTimeline::create();
    timeline->addKeyFrame("", TrackProperty::ROTATION, KeyFrame::rotation(0, 0));
    // No duration is set, so the last key makes the round 10 frames long.
    timeline->addKeyFrame("", TrackProperty::ROTATION, KeyFrame::rotation(10, 100));
    int calls = 0;
    timeline->setLastFrameCallFunc([&] { ++calls; });
    root->runAction(timeline);
    timeline->gotoFrameAndPlay(0, true);
    // The tenth step shows frame 10 itself and calls back; the jump to the start comes only with
    // the frames after it, or the rotation would read 0 here.
    kit.step(10);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(root->getRotation(), 100) << "the track with no target animates the runner";
    // Thirteen steps are one round of 10 and 3 frames of the next, which gives 100 * 3 / 10 = 30.
    kit.step(3);
    EXPECT_FLOAT_EQ(root->getRotation(), 30);
    // Thirty steps in all end rounds at 10, 20 and 30, hence three calls.
    kit.step(17);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(timeline->isDone());
    EXPECT_TRUE(timeline->isPlaying());
}

TEST_F(ActionTimelineTest, StepTracksSpeedAndAStartInTheMiddle)
{
    ActionTimeline* timeline = ActionTimeline::create();
    timeline->addKeyFrame("chip", TrackProperty::VISIBLE, KeyFrame::visible(0, false));
    timeline->addKeyFrame("chip", TrackProperty::VISIBLE, KeyFrame::visible(6, true));
    timeline->addKeyFrame("chip", TrackProperty::SCALE, KeyFrame::scale(0, { 1, 1 }));
    // A key's tween shapes the stretch that starts at it: frames 0 to 12 stay linear under the
    // first key, and CONSTANT holds frames 12 to 24 until the next key is reached.
    timeline->addKeyFrame("chip", TrackProperty::SCALE, KeyFrame::scale(12, { 2, 3 }, Tween::CONSTANT));
    timeline->addKeyFrame("chip", TrackProperty::SCALE, KeyFrame::scale(24, { 4, 4 }));
    Held held(timeline);
    // Each step now advances two frames, so the ten steps below go from frame 4 to 24.
    timeline->setTimeSpeed(2);
    root->runAction(timeline);
    timeline->gotoFrameAndPlay(4, false);
    // Visibility has no values in between; at frame 4 the key of frame 0 still holds.
    EXPECT_FALSE(chip->isVisible());
    // One third of the way from 1 to 2. The float literal matters, because 4 / 12 in integers
    // would be 0.
    EXPECT_NEAR(chip->getScaleX(), 4.0f / 12 + 1, 1e-5);
    kit.step(1); // frame 6 at double speed
    EXPECT_TRUE(chip->isVisible());
    kit.step(4); // frame 14: the constant tween holds frame 12's scale
    EXPECT_FLOAT_EQ(chip->getScaleX(), 2);
    EXPECT_FLOAT_EQ(chip->getScaleY(), 3);
    kit.step(5); // frame 24
    EXPECT_FLOAT_EQ(chip->getScaleY(), 4);
    EXPECT_TRUE(timeline->isDone());
}

TEST_F(ActionTimelineTest, ACallbackMayRemoveItsNodeOrReplay)
{
    // The emote pattern: remove the node on the last frame.
    ActionTimeline* once = flight(8);
    Node* emote = Node::create();
    Node* inner = Node::create();
    // The same name as the fixture's chip, but the search starts at the running node, so this
    // timeline moves inner and leaves the other chip alone.
    inner->setName("chip");
    emote->addChild(inner);
    root->addChild(emote);
    emote->runAction(once);
    once->gotoFrameAndPlay(0, false);
    // The callback may be set after play has begun, as long as the last frame is still ahead. The
    // pointer is captured by value and is not used again once the node is removed.
    once->setLastFrameCallFunc([emote] { emote->removeFromParent(); });
    kit.step(8);
    // Only the fixture's chip is left under root.
    EXPECT_EQ(root->getChildrenCount(), 1u);

    // A replay from the callback: played twice, then left alone.
    ActionTimeline* twice = flight(5);
    Held heldTwice(twice);
    int calls = 0;
    // Only the first call replays; without the count the timeline would start over at each end and
    // never be done.
    twice->setLastFrameCallFunc([&] {
        if (++calls == 1)
            twice->gotoFrameAndPlay(0, false);
    });
    root->runAction(twice);
    twice->gotoFrameAndPlay(0, false);
    kit.step(5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(chip->getPosition(), Vec2(0, 0)) << "the replay shows frame 0 at once";
    // The replay has to survive the end of the frame that called back: it runs its own 5 frames
    // and ends in a second call.
    kit.step(5);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(twice->isDone());
}

TEST_F(ActionTimelineTest, CopiesPlayApartAndARemovedNodeIsNeverTouched)
{
    ActionTimeline* model = flight(10);
    ActionTimeline* copy = model->clone();
    ASSERT_NE(copy, nullptr);
    // Both outlive their last frame for the isDone checks, and they are wrapped only after the
    // null check on the copy.
    Held heldModel(model), heldCopy(copy);
    EXPECT_EQ(copy->getDuration(), 10);
    Node* other = Node::create();
    Node* otherChip = Node::create();
    otherChip->setName("chip");
    other->addChild(otherChip);
    kit.scene()->addChild(other);

    root->runAction(model);
    model->gotoFrameAndPlay(0, false);
    kit.step(5);
    other->runAction(copy);
    copy->gotoFrameAndPlay(0, false);
    // The model is now at frame 6 and the copy at frame 1. With the quadratic ease-out that is 1 -
    // 0.4^2 = 0.84 against 1 - 0.9^2 = 0.19 of the way, so a frame counter shared by the two would
    // show up here.
    kit.step(1);
    EXPECT_GT(chip->getPositionX(), otherChip->getPositionX());

    // The animated child leaves (and would be freed by its parent) mid-play.
    otherChip->removeFromParent();
    // The copy has 9 frames left and must count them down to its end even though its target is
    // gone. otherChip is not read after this point.
    kit.step(10);
    EXPECT_TRUE(copy->isDone());
    EXPECT_TRUE(model->isDone());
}

TEST_F(ActionTimelineTest, NothingPlaysBeforeGotoFrameAndAZeroLengthTimelineEndsAtOnce)
{
    ActionTimeline* idle = flight(10);
    root->runAction(idle);
    // A position that no key frame holds, so even one frame applied by the idle timeline would be
    // noticed.
    chip->setPosition(7, 7);
    kit.step(20);
    EXPECT_EQ(chip->getPosition(), Vec2(7, 7));
    EXPECT_FALSE(idle->isDone());

    // No key frames means a duration of 0; the end still comes exactly once, with its callback.
    ActionTimeline* empty = ActionTimeline::create();
    Held held(empty);
    int calls = 0;
    empty->setLastFrameCallFunc([&] { ++calls; });
    root->runAction(empty);
    empty->gotoFrameAndPlay(0, false);
    kit.step(1);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(empty->isDone());
}

TEST(Tween, NamesAndCurves)
{
    // The half field is the curve's value at 0.5, such as 0.5^3 = 0.125 for cubicIn or 1 - cos(45
    // degrees) = 0.29289 for sineIn.
    struct Case {
        const char* name;
        float half;
    };
    const Case cases[] = {
        { "linear", 0.5f },
        { "constant", 0.0f },
        { "quadIn", 0.25f },
        { "quadOut", 0.75f },
        { "quadInOut", 0.5f },
        { "sineIn", 0.29289f },
        { "sineOut", 0.70711f },
        { "sineInOut", 0.5f },
        { "cubicIn", 0.125f },
        { "cubicOut", 0.875f },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tween tween;
        ASSERT_TRUE(tweenFromName(c.name, &tween));
        EXPECT_STREQ(tweenName(tween), c.name);
        EXPECT_NEAR(applyTween(tween, 0.5f), c.half, 1e-4);
        // Every curve has to start at 0 and end at 1, or a node would jump at its key frames; the
        // constant curve too reaches 1 at its end.
        EXPECT_NEAR(applyTween(tween, 0), 0, 1e-6);
        EXPECT_NEAR(applyTween(tween, 1), 1, 1e-6);
    }
    Tween tween;
    EXPECT_FALSE(tweenFromName("bounce", &tween));
    // At 0.5 the in-out curves agree with the linear one, so the quarter point tells them apart: 2
    // * 0.25^2 = 0.125.
    EXPECT_NEAR(applyTween(Tween::QUAD_IN_OUT, 0.25f), 0.125f, 1e-6);
}

} // namespace
