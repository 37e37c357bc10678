/*
 * Runs actions on nodes of a live scene, frame by frame at 60 frames a second, and checks both the
 * values they leave and the frame in which things happen. The first tests cover timing,
 * containers, easing, tags and animations; the later ones stop, remove or free actions and nodes
 * in the middle of a step or a teardown and check who still steps, in which order, and who is
 * freed. Each step() also drains the autorelease pool, so an object that must outlive it needs
 * another holder: a parent, a running action, a cache or an explicit retain().
 */
#include "engine/base/Console.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Node.h"

#include "SceneFixture.h"

#include <algorithm>
#include <cmath>
#include <functional>

using namespace engine;

namespace {

// Gives each test a running scene with one empty child node. Actions step only on a node that is
// on the running stage, so the node is added to the scene before any test body starts.
class ActionTest : public scenetest::SceneFixture {
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        scene = runScene();
        node = Node::create();
        scene->addChild(node);
    }
    // Frames until the node has no running action, at most `limit`.
    int framesUntilIdle(int limit = 1000)
    {
        // The count is checked after the step, so an action that ends at once reports 1, not 0. It
        // looks at all the node's actions, so one left over from earlier would distort the result;
        // -1 means the limit was reached.
        for (int frames = 1; frames <= limit; ++frames) {
            step();
            if (node->getNumberOfRunningActions() == 0)
                return frames;
        }
        return -1;
    }

    Scene* scene = nullptr;
    // No reference is taken here: the scene's child list keeps the node alive between steps.
    Node* node = nullptr;
};

} // namespace

TEST_F(ActionTest, DurationsAreExactOnTheFrameClock)
{
    struct Case {
        const char* what;
        // A factory, not a finished action: the steps of the earlier cases drain the pool, which
        // would free actions made in advance.
        std::function<Action*()> make;
        int frames;
    };
    const Case cases[] = {
        { "move 0.2 s", [] { return MoveTo::create(0.2f, Vec2(720, 0)); }, 12 },
        { "delay 1 s", [] { return DelayTime::create(1.0f); }, 60 },
        { "sequence 0.2 + 0.3 s",
            [] {
                // 12 frames of moving plus 18 of waiting make 30; a frame lost at the change of
                // parts would give 31.
                return Sequence::create(MoveBy::create(0.2f, Vec2(1, 0)), DelayTime::create(0.3f), nullptr);
            },
            30 },
        { "spawn: the longest part",
            [] { return Spawn::create(FadeIn::create(0.1f), ScaleTo::create(0.5f, 1.2f), nullptr); }, 30 },
        { "repeat 3 x 0.1 s", [] { return Repeat::create(RotateBy::create(0.1f, 30), 3); }, 18 },
        { "eased move 0.3 s", [] { return EaseSineIn::create(MoveTo::create(0.3f, Vec2(0, 250))); }, 18 },
        { "a call alone", [] { return CallFunc::create([] {}); }, 1 },
        { "delay 2 s, call, fade 0.5 s",
            [] {
                // 120 frames of delay and 30 of fading; the call between them takes no time of its
                // own.
                return Sequence::create(
                    DelayTime::create(2), CallFunc::create([] {}), FadeOut::create(0.5f), nullptr);
            },
            150 },
    };
    // The cases share one node. Each leaves it idle before the next begins, so every count starts
    // from zero.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        node->runAction(c.make());
        EXPECT_EQ(framesUntilIdle(), c.frames);
    }
}

TEST_F(ActionTest, ASequenceHandsOnTheTimeLeftOver)
{
    std::vector<std::pair<std::string, int>> calls;
    // Declared outside the loop because the callbacks capture it by reference and record the frame
    // in which they run.
    int frame = 0;
    // 0.25 s is 15 frames; the 0.1 s move starts in frame 15's leftover: 1/60 - 0 = 0.
    node->runAction(Sequence::create(DelayTime::create(0.25f), CallFunc::create([&] {
        calls.push_back({ "a", frame });
    }),
        MoveBy::create(0.1f, Vec2(60, 0)), CallFunc::create([&] {
            calls.push_back({ "b", frame });
        }),
        nullptr));
    for (frame = 1; frame <= 30; ++frame) {
        step();
        if (frame == 16) {
            // The move takes 6 frames for 60 units, so its first frame, number 16, brings it to
            // 10.
            EXPECT_FLOAT_EQ(node->getPositionX(), 10);
        }
    }
    // The second call comes 6 frames after the first: 15 + 6 = 21, in the same frame in which the
    // move ends.
    EXPECT_EQ(calls, (std::vector<std::pair<std::string, int>> { { "a", 15 }, { "b", 21 } }));
    EXPECT_FLOAT_EQ(node->getPositionX(), 60);
}

TEST_F(ActionTest, LeftoverTimeIsCarriedWithinOneStep)
{
    // A frame of 0.25 s run on a 0.1 s move then a 0.3 s move: 0.15 s of the second one.
    node->runAction(
        Sequence::create(MoveBy::create(0.1f, Vec2(100, 0)), MoveBy::create(0.3f, Vec2(0, 300)), nullptr));
    // Makes one step() last 0.25 s. The first move uses 0.1 s, and 0.15 of the second one's 0.3 s
    // is half of 300.
    director->setAnimationInterval(0.25);
    step();
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
    EXPECT_NEAR(node->getPositionY(), 150, 1e-3);
    MoveBy* move = MoveBy::create(0.1f, Vec2(1, 0));
    move->startWithTarget(node);
    // step() returns the time the action did not need, 0.25 - 0.1 = 0.15. That value is what lets
    // a sequence pass time on to its next part.
    EXPECT_NEAR(move->step(0.25), 0.15, 1e-6);
}

TEST_F(ActionTest, InstantActionsShowHideCallAndRemove)
{
    Node* toast = Node::create();
    scene->addChild(toast);
    // RemoveSelf takes the toast out of its parent, so without this reference the checks after it
    // would read a freed node.
    toast->retain();
    bool called = false;
    toast->runAction(
        Sequence::create(Hide::create(), CallFuncN::create([&](Node* n) { called = n == toast; }),
            DelayTime::create(0.5f), Show::create(), RemoveSelf::create(), nullptr));
    // One frame runs the hide and the call and goes on into the delay, since instant actions use
    // up no time.
    step();
    EXPECT_FALSE(toast->isVisible());
    EXPECT_TRUE(called);
    // The delay already had one frame, so 29 more complete its 30; the show and the removal follow
    // within that last frame.
    step(29);
    EXPECT_TRUE(toast->isVisible());
    EXPECT_EQ(toast->getParent(), nullptr);
    EXPECT_EQ(toast->getReferenceCount(), 1u); // only ours: the actions let go
    toast->release();
}

TEST_F(ActionTest, StopAllCancelsPendingCallsAndTagsFindAndStop)
{
    int calls = 0;
    Action* spinner = node->runAction(RepeatForever::create(RotateBy::create(1, 360)));
    spinner->setTag(99);
    Action* pending = node->runAction(
        Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { ++calls; }), nullptr));
    pending->setTag(889);
    EXPECT_EQ(node->getActionByTag(99), spinner);
    EXPECT_EQ(node->getActionByTag(5), nullptr);
    step(15);
    // 15 frames are a quarter of a second, and a quarter of 360 degrees is 90.
    EXPECT_NEAR(node->getRotation(), 90, 1e-3);
    node->stopActionByTag(99);
    EXPECT_EQ(node->getActionByTag(99), nullptr);
    node->stopAllActions();
    // Goes well past the half second at which the sequence would have made its call, so a count of
    // 0 means the call was cancelled and not merely late.
    step(60);
    EXPECT_EQ(calls, 0);
    EXPECT_NEAR(node->getRotation(), 90, 1e-3);
}

TEST_F(ActionTest, ATagStopsItsFirstActionOrAllOfThem)
{
    // Three actions share tag 7: stopping by tag takes one of them, 4 to 3, and stopping all by
    // tag takes the other two, 3 to 1.
    for (int tag : { 7, 7, 7, 8 })
        node->runAction(DelayTime::create(1))->setTag(tag);
    ASSERT_EQ(node->getNumberOfRunningActions(), 4u);
    node->stopActionByTag(7);
    EXPECT_EQ(node->getNumberOfRunningActions(), 3u);
    node->stopAllActionsByTag(7);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    EXPECT_NE(node->getActionByTag(8), nullptr);
}

TEST_F(ActionTest, TintByClampsEachChannelAndScaleByMultipliesTheStart)
{
    node->setColor(Color3B(250, 10, 100));
    node->setScale(3);
    node->runAction(Spawn::create(TintBy::create(0.5f, 20, -30, 50), ScaleBy::create(0.5f, 2.0f), nullptr));
    step(15);
    // Half way the sums are 250 + 10 = 260, 10 - 15 = -5 and 100 + 25 = 125; the first two are
    // clamped to 255 and 0.
    EXPECT_EQ(node->getColor(), Color3B(255, 0, 125));
    // Scaling by 2 from a start of 3 ends at 6, so half way is 4.5; the factor applies to the
    // start scale, not to 1.
    EXPECT_NEAR(node->getScale(), 4.5, 1e-3);
    step(15);
    EXPECT_EQ(node->getColor(), Color3B(255, 0, 150));
    EXPECT_FLOAT_EQ(node->getScale(), 6);
}

TEST_F(ActionTest, AContainerWithNoPartsIsRefusedAndLogged)
{
    std::vector<std::string> lines;
    setConsoleEcho(false);
    setConsoleSink([&](const std::string& line) { lines.push_back(line); });
    EXPECT_EQ(Sequence::create(nullptr), nullptr);
    EXPECT_EQ(Spawn::createWithVector({}), nullptr);
    // The sink writes into a local vector, so it is taken off before the ASSERT below, which
    // leaves the function when it fails.
    setConsoleSink(nullptr);
    setConsoleEcho(true);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("a sequence needs at least one action"), std::string::npos);
    EXPECT_NE(lines[1].find("a spawn needs at least one action"), std::string::npos);
}

TEST_F(ActionTest, ACallMayStopItsOwnSequence)
{
    int after = 0;
    // Both calls are instant and would run in the same frame. Stopping has to take effect inside
    // the sequence's own step, before it moves on to its second part.
    node->runAction(Sequence::create(
        CallFunc::create([&] { node->stopAllActions(); }), CallFunc::create([&] { ++after; }), nullptr));
    step(3);
    EXPECT_EQ(after, 0);
}

TEST_F(ActionTest, RepeatForeverRestartsEachRoundOnTime)
{
    std::vector<int> frames;
    int frame = 0;
    node->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(0.5f), CallFunc::create([&] { frames.push_back(frame); }), nullptr)));
    for (frame = 1; frame <= 100; ++frame)
        step();
    // A round is 30 frames. The calls stay on multiples of 30 because a restart costs no extra
    // frame; the fourth would fall on frame 120, after the loop.
    EXPECT_EQ(frames, (std::vector<int> { 30, 60, 90 }));
}

TEST_F(ActionTest, MovesScalesRotationsFadesAndTintsReachTheirTargets)
{
    node->setRotation(350);
    node->setOpacity(100);
    node->runAction(Spawn::create(MoveTo::create(0.5f, Vec2(30, 60)), ScaleBy::create(0.5f, 2.0f),
        RotateTo::create(0.5f, 20), // the short way: +30, ending on 20 itself
        FadeIn::create(0.5f), TintTo::create(0.5f, 255, 0, 0), nullptr));
    step(15);
    EXPECT_NEAR(node->getPositionX(), 15, 1e-3);
    EXPECT_NEAR(node->getScale(), 1.5, 1e-3);
    EXPECT_NEAR(std::fmod(node->getRotation(), 360.f), 5, 1e-3); // 350 + 15
    step(15);
    // The end values are compared exactly: an action must land on its target and not a rounding
    // error beside it.
    EXPECT_EQ(node->getPosition(), Vec2(30, 60));
    EXPECT_FLOAT_EQ(node->getScale(), 2);
    EXPECT_FLOAT_EQ(node->getRotation(), 20);
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_EQ(node->getColor(), Color3B(255, 0, 0));

    node->runAction(RotateTo::create(0.5f, Vec3(0, 100, 0))); // a public card turning over
    step(30);
    EXPECT_FLOAT_EQ(node->getRotation3D().y, 100);
}

TEST_F(ActionTest, EasedMovesFollowTheirCurve)
{
    node->setPosition(720, 0);
    node->runAction(EaseIn::create(MoveTo::create(0.2f, Vec2(0, 0)), 0.2f));
    step(6); // half way in time
    // The eased progress is time to the power of the rate: 0.5 to the power 0.2 is about 0.871, so
    // x is about 93 when only half the time is gone.
    EXPECT_NEAR(node->getPositionX(), 720 - 720 * std::pow(0.5, 0.2), 1e-2);
    step(6);
    EXPECT_EQ(node->getPositionX(), 0);
    // An ease over a whole spawn eases every part: t^2 at half time is a quarter.
    node->setPosition(0, 0);
    node->runAction(EaseIn::create(
        Spawn::create(MoveBy::create(0.5f, Vec2(100, 0)), RotateBy::create(0.5f, 40), nullptr), 2));
    step(15);
    // A quarter of 100 is 25, and a quarter of 40 degrees is the 10 checked next.
    EXPECT_NEAR(node->getPositionX(), 25, 1e-3);
    EXPECT_NEAR(node->getRotation(), 10, 1e-3);
    step(15);
    EXPECT_EQ(node->getPositionX(), 100);
    // An ease needs an inner action and a rate other than 0; otherwise create() returns null.
    EXPECT_EQ(EaseIn::create(nullptr, 1), nullptr);
    EXPECT_EQ(EaseOut::create(MoveTo::create(1, Vec2()), 0), nullptr);
}

namespace {
// The arc move of the table's seats: a custom interval action.
class ArcMoveBy : public ActionInterval {
public:
    // The fields are filled in whether or not the duration was accepted; finishCreate() then turns
    // a failed init into null, as the test does with a duration of -1. The angles are in radians.
    static ArcMoveBy* create(float duration, float radius, float from, float to, const Vec2& centre)
    {
        auto* arc = new (std::nothrow) ArcMoveBy();
        bool ok = arc->initWithDuration(duration);
        arc->m_radius = radius;
        arc->m_from = from;
        arc->m_to = to;
        arc->m_centre = centre;
        return finishCreate(arc, ok);
    }
    void update(float t) override
    {
        float a = m_from + (m_to - m_from) * t;
        // The position is worked out from the centre, so where the node stood before plays no
        // part. Angle 0 is to the left of the centre and a quarter turn is above it: with centre
        // (360, 640) and radius 100 the end is (360, 740).
        getTarget()->setPosition(m_centre.x - m_radius * std::cos(a), m_centre.y + m_radius * std::sin(a));
    }

private:
    float m_radius = 0, m_from = 0, m_to = 0;
    Vec2 m_centre;
};
} // namespace

TEST_F(ActionTest, ACustomIntervalActionGetsProgressFromZeroToOne)
{
    EXPECT_EQ(ArcMoveBy::create(-1, 1, 0, 1, Vec2()), nullptr);
    ArcMoveBy* arc = ArcMoveBy::create(0.5f, 100, 0, 3.14159265f / 2, Vec2(360, 640));
    // ArcMoveBy overrides neither clone() nor reverse(), and the inherited ones answer null, so
    // callers must be ready for that.
    EXPECT_EQ(arc->clone(), nullptr);
    EXPECT_EQ(arc->reverse(), nullptr);
    node->runAction(arc);
    step(30);
    EXPECT_TRUE(node->getPosition().fuzzyEquals(Vec2(360, 740), 1e-3f));
}

TEST_F(ActionTest, OrbitCameraTurnsTheCardAboutTheVerticalAxis)
{
    node->setContentSize(Size(100, 140));
    std::vector<float> widths;
    // The first half turns from 0 to -90 and the second from -270 to -360. Both -90 and -270 are
    // edge-on, so the jump between them cannot be seen.
    auto* first = OrbitCamera::create(0.25f, 1, 0, 0, -90, 0, 0);
    node->runAction(Sequence::create(first,
        CallFunc::create([&] { widths.push_back(node->getBoundingBox().size.width); }),
        OrbitCamera::create(0.25f, 1, 0, -270, -90, 0, 0), nullptr));
    step(15);
    EXPECT_FLOAT_EQ(first->getAngleZ(), -90);
    ASSERT_EQ(widths.size(), 1u);
    EXPECT_NEAR(widths[0], 0, 1e-3); // edge-on when the face changes
    step(15);
    // After the full turn the card faces front again and its box has its whole width of 100.
    EXPECT_NEAR(node->getBoundingBox().size.width, 100, 1e-3);
}

namespace {
// A node that shows sprite frames, as a sprite does.
class FrameHolder : public Node {
public:
    ENGINE_CREATE_FUNC(FrameHolder)
    void setSpriteFrame(SpriteFrame* frame) override { shown.push_back(frame); }
    // Null until a first frame is shown, because back() must not be called on an empty vector.
    SpriteFrame* getSpriteFrame() const override { return shown.empty() ? nullptr : shown.back(); }
    std::vector<SpriteFrame*> shown;
};
} // namespace

TEST_F(ActionTest, AnimateShowsEachFrameAtItsDelayAndTheCacheKeepsAnimations)
{
    struct PlainFrame : SpriteFrame { };
    std::vector<SpriteFrame*> frames;
    for (int i = 0; i < 3; ++i) {
        frames.push_back(new PlainFrame());
        frames.back()->autorelease();
    }
    Animation* animation = Animation::createWithSpriteFrames(frames, 0.3f);
    AnimationCache::getInstance()->addAnimation(animation, "ANIMATION_FLIPCARD");
    step(); // the pool drains: the cache's reference keeps it
    Animation* cached = AnimationCache::getInstance()->getAnimation("ANIMATION_FLIPCARD");
    ASSERT_EQ(cached, animation);
    EXPECT_FLOAT_EQ(cached->getDuration(), 0.9f);

    FrameHolder* holder = FrameHolder::create();
    scene->addChild(holder);
    // Only the animation comes from the cache; the frames stay valid through it, which is why the
    // raw pointers in `frames` can still be compared further down.
    holder->runAction(RepeatForever::create(Animate::create(cached)));
    step(); // frame 0 at once
    // 17 frames in all are 0.283 s, just short of the 0.3 s delay, so still one picture; the next
    // step is the 18th.
    step(16);
    EXPECT_EQ(holder->shown.size(), 1u);
    step(); // 0.3 s
    EXPECT_EQ(holder->shown.size(), 2u);
    // Frame 54 ends the round. The third picture came at frame 36 and nothing new is shown until
    // frame 55.
    step(36); // 0.9 s: the last frame stays to the end of the round
    EXPECT_EQ(holder->shown.size(), 3u);
    step(); // round two starts with frame 0
    ASSERT_EQ(holder->shown.size(), 4u);
    EXPECT_EQ(holder->shown[3], frames[0]);
    EXPECT_EQ(Animate::create(nullptr), nullptr);
    EXPECT_EQ(Animate::create(Animation::create()), nullptr);
}

namespace {
// Calls back on every step and never finishes, so each frame shows which nodes stepped
// and in what order.
class Ticker : public Action {
public:
    static Ticker* create(std::function<void()> onStep)
    {
        auto* ticker = new Ticker();
        ticker->m_onStep = std::move(onStep);
        // Gives up the creator's reference to the pool; after the next step the manager's
        // reference is the one that keeps the ticker alive.
        ticker->autorelease();
        return ticker;
    }
    bool isDone() const override { return false; }
    double step(double) override
    {
        m_onStep();
        // No time is left over to hand on.
        return 0;
    }

private:
    std::function<void()> m_onStep;
};
} // namespace

TEST_F(ActionTest, StopsAndRemovalsDuringAStepKeepTheOrderOfTheOthers)
{
    enum class Stop { Actions, RemoveNode };
    struct Case {
        const char* what;
        int actor; // the node whose step stops the others in the third frame
        std::vector<int> stopped;
        Stop how;
        std::vector<int> restarted; // given a new action by the actor
        // Frames count from 1, so 0 means that nothing is restarted.
        int restartFrame;
        std::vector<int> later; // the order of steps two frames on
    };
    const Case cases[] = {
        { "a node stops its own actions", 4, { 4 }, Stop::Actions, {}, 0, { 0, 1, 2, 3, 5, 6, 7, 8, 9 } },
        { "an earlier and a later node stopped", 4, { 1, 8 }, Stop::Actions, {}, 0,
            { 0, 2, 3, 4, 5, 6, 7, 9 } },
        { "nodes removed and freed in a step", 2, { 0, 2, 5 }, Stop::RemoveNode, {}, 0,
            { 1, 3, 4, 6, 7, 8, 9 } },
        { "most stopped, then one restarted joins the end", 9, { 0, 1, 2, 3, 4, 5, 6 }, Stop::Actions, { 0 },
            4, { 7, 8, 9, 0 } },
        { "a restarted node keeps its place when not yet swept", 3, { 5 }, Stop::Actions, { 5 }, 3,
            { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        constexpr int kNodes = 10;
        std::vector<Node*> nodes;
        std::vector<int> stepped;
        int frame = 0;
        for (int i = 0; i < kNodes; ++i) {
            Node* child = Node::create();
            scene->addChild(child);
            nodes.push_back(child);
        }
        // The replacement action just records its node; it does not carry the stopping logic, so a
        // restarted node cannot act again.
        auto tick = [&](int i) { return Ticker::create([&stepped, i] { stepped.push_back(i); }); };
        for (int i = 0; i < kNodes; ++i) {
            int index = i;
            // The index is captured by value because it belongs to one turn of the loop; the rest
            // is captured by reference and outlives the tickers.
            nodes[i]->runAction(Ticker::create([&, index] {
                stepped.push_back(index);
                if (index != c.actor)
                    return;
                if (frame == 3) {
                    // The actor may be in its own list: node 2 removes 0, then itself, then 5, so
                    // its callback must go on running after its own node has left the scene.
                    for (int s : c.stopped) {
                        if (c.how == Stop::Actions)
                            nodes[s]->stopAllActions();
                        else
                            nodes[s]->removeFromParent();
                    }
                }
                // Comes after the stops, so in the last case node 5 is stopped and restarted
                // within frame 3 and keeps its place. In the case before it the restart waits
                // until frame 4, and node 0 joins the end.
                if (frame == c.restartFrame)
                    for (int r : c.restarted)
                        nodes[r]->runAction(tick(r));
            }));
        }
        for (frame = 1; frame <= 5; ++frame) {
            // Cleared every frame, so what is compared afterwards is the order of frame 5 alone.
            stepped.clear();
            step();
        }
        EXPECT_EQ(stepped, c.later);
        for (int i = 0; i < kNodes; ++i) {
            bool removed = c.how == Stop::RemoveNode
                && std::find(c.stopped.begin(), c.stopped.end(), i) != c.stopped.end();
            // Nodes removed by the actor are already freed, and their pointers must not be used
            // again.
            if (!removed)
                nodes[i]->removeFromParent();
        }
        // Clears out the last actions before the next case makes its own nodes and lists.
        step();
    }
}

namespace {
// Steps like a Ticker and says when it is freed.
class Hooked : public Action {
public:
    static Hooked* create(std::function<void()> onStep, std::function<void()> onFree = {})
    {
        auto* hooked = new Hooked();
        hooked->m_onStep = std::move(onStep);
        hooked->m_onFree = std::move(onFree);
        hooked->autorelease();
        return hooked;
    }
    ~Hooked() override
    {
        // Both hooks are optional, and calling an empty std::function throws, so each is tested
        // first.
        if (m_onFree)
            m_onFree();
    }
    bool isDone() const override { return false; }
    double step(double) override
    {
        if (m_onStep)
            m_onStep();
        return 0;
    }

private:
    std::function<void()> m_onStep;
    std::function<void()> m_onFree;
};

// A node that runs hooks after its own exit and cleanup, and when it is freed.
class Probe : public Node {
public:
    // Returned autoreleased: unless a parent, an action or a retain() holds it, the probe is freed
    // at the next step.
    static Probe* create()
    {
        auto* probe = new Probe();
        probe->autorelease();
        return probe;
    }
    ~Probe() override
    {
        // Runs before Node's own destructor and gets no pointer to the probe, which is already
        // being destroyed.
        if (onFree)
            onFree();
    }
    void onExit() override
    {
        // The base goes first, so an action added by the hook meets a node that has already left
        // the stage.
        Node::onExit();
        if (afterExit)
            afterExit(this);
    }
    void cleanup() override
    {
        // The same order matters here: an action added before the base cleanup would be stopped by
        // it, while one added after it stays.
        Node::cleanup();
        if (afterCleanup)
            afterCleanup(this);
    }
    std::function<void(Probe*)> afterExit;
    std::function<void(Probe*)> afterCleanup;
    std::function<void()> onFree;
};
} // namespace

TEST_F(ActionTest, AnActionStoppedInItsOwnStepStepsNoMore)
{
    enum class How { StopItself, StopAll, StopByTag, RemoveNode };
    struct Case {
        const char* what;
        How how;
        std::vector<std::string> first; // the steps of the frame it stops in
        std::vector<std::string> later; // the steps of the next frame
    };
    // Removing the node or stopping all of its actions also silences "own second" in the very same
    // frame; stopping by itself or by tag 7 leaves it running. "other" must step in all four
    // cases.
    const Case cases[] = {
        { "stopAction on itself", How::StopItself, { "own first", "own second", "other" },
            { "own second", "other" } },
        { "stopAllActions of its node", How::StopAll, { "own first", "other" }, { "other" } },
        { "stopActionByTag of its own tag", How::StopByTag, { "own first", "own second", "other" },
            { "own second", "other" } },
        { "its node removed and freed", How::RemoveNode, { "own first", "other" }, { "other" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> stepped;
        bool freed = false;
        Probe* own = Probe::create();
        own->onFree = [&freed] { freed = true; };
        scene->addChild(own);
        Node* other = Node::create();
        scene->addChild(other);
        // Declared before the action is made because the callback refers to it; it is read only
        // when the action steps, after the assignment.
        Action* first = nullptr;
        first = Hooked::create([&] {
            stepped.push_back("own first");
            switch (c.how) {
            case How::StopItself:
                own->stopAction(first);
                break;
            case How::StopAll:
                own->stopAllActions();
                break;
            case How::StopByTag:
                own->stopActionByTag(7);
                break;
            case How::RemoveNode:
                own->removeFromParent();
                break;
            }
        });
        first->setTag(7);
        own->runAction(first);
        own->runAction(Hooked::create([&] { stepped.push_back("own second"); }));
        other->runAction(Hooked::create([&] { stepped.push_back("other"); }));
        step();
        EXPECT_EQ(stepped, c.first);
        stepped.clear();
        step();
        EXPECT_EQ(stepped, c.later);
        EXPECT_EQ(freed, c.how == How::RemoveNode);
        // In the RemoveNode case `own` is a dangling pointer by now, so it is used only when the
        // probe was not freed.
        if (!freed) {
            EXPECT_EQ(own->getNumberOfRunningActions(), c.how == How::StopAll ? 0u : 1u);
        }
        EXPECT_EQ(other->getNumberOfRunningActions(), 1u);
        if (!freed)
            own->removeFromParent();
        other->removeFromParent();
        // The probe's hook writes to `freed`, so everything must be let go while this turn's
        // locals still exist.
        step();
    }
}

TEST_F(ActionTest, ANodeFreedByTheSweepMayStopAndFreeOthers)
{
    // The keeper holds the last references to two nodes with actions; when its own last
    // action stops, the sweep frees it, and its destructor stops the others and lets them go.
    std::vector<std::string> freed;
    std::vector<std::string> stepped;
    Probe* keeper = Probe::create();
    keeper->retain();
    std::vector<Probe*> kept;
    for (const char* name : { "first", "second" }) {
        Probe* probe = Probe::create();
        // These probes have no parent, so this reference and the one held through their running
        // action are what keep them alive.
        probe->retain();
        probe->onFree = [&freed, name] { freed.push_back(name); };
        probe->runAction(Hooked::create([&stepped, name] { stepped.push_back(name); }));
        kept.push_back(probe);
    }
    keeper->onFree = [&] {
        freed.push_back("keeper");
        // Runs inside the sweep that frees the keeper, so the manager has to cope with more stops
        // and frees before that sweep is over.
        for (Probe* probe : kept) {
            probe->stopAllActions();
            probe->release();
        }
    };
    Node* bystander = Node::create();
    scene->addChild(bystander);
    bystander->runAction(Hooked::create([&stepped] { stepped.push_back("bystander"); }));
    keeper->runAction(Hooked::create({}));
    step();
    // The step above drained the pool, so after this release the keeper lives only through its
    // running action, as the empty list confirms.
    keeper->release(); // the manager's reference is the last
    EXPECT_TRUE(freed.empty());
    // Frees the keeper before returning, not at the next step; the pointer must not be used after
    // this line.
    keeper->stopAllActions();
    EXPECT_EQ(freed, (std::vector<std::string> { "keeper", "first", "second" }));
    stepped.clear();
    step();
    EXPECT_EQ(stepped, (std::vector<std::string> { "bystander" }));
    // The records given back are used again.
    Node* next = Node::create();
    scene->addChild(next);
    next->runAction(Hooked::create([&stepped] { stepped.push_back("next"); }));
    stepped.clear();
    step(2);
    // Two frames give the pair twice: the new node steps once a frame, after the bystander that
    // was there before it.
    EXPECT_EQ(stepped, (std::vector<std::string> { "bystander", "next", "bystander", "next" }));
}

TEST_F(ActionTest, AnActionFreedWhileItsNodeStopsMayStopAnotherNode)
{
    // Freeing the first action stops another node's actions, and so sweeps, while the
    // node's remaining actions are still being stopped: they all stop.
    std::vector<std::string> stepped;
    Node* other = Node::create();
    scene->addChild(other);
    other->runAction(Hooked::create([&stepped] { stepped.push_back("other"); }));
    // The second callback runs when the action is freed, so it fires from within
    // node->stopAllActions() below.
    node->runAction(Hooked::create([&stepped] { stepped.push_back("a"); }, [&] { other->stopAllActions(); }));
    node->runAction(Hooked::create([&stepped] { stepped.push_back("b"); }));
    node->runAction(Hooked::create([&stepped] { stepped.push_back("c"); }));
    step(); // the pool lets go of the actions: the manager holds the last references
    stepped.clear();
    node->stopAllActions();
    // Both nodes must be empty at once, although the inner stop came while the outer one was still
    // at work.
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(other->getNumberOfRunningActions(), 0u);
    step();
    EXPECT_EQ(stepped, std::vector<std::string> {});
}

TEST_F(ActionTest, ActionsAddedDuringTeardown)
{
    // Added after the node's exit, an action is paused and the cleanup stops it: the node
    // goes with its scene. Added after the cleanup, it keeps the node until stopped, and
    // never steps off the stage.
    int steps = 0;
    bool exitedFreed = false;
    bool cleanedFreed = false;
    Probe* exited = Probe::create();
    exited->afterExit = [&steps](Probe* self) { self->runAction(Hooked::create([&steps] { ++steps; })); };
    exited->onFree = [&exitedFreed] { exitedFreed = true; };
    Probe* cleaned = Probe::create();
    cleaned->afterCleanup = [&steps](Probe* self) { self->runAction(Hooked::create([&steps] { ++steps; })); };
    cleaned->onFree = [&cleanedFreed] { cleanedFreed = true; };
    scene->addChild(exited);
    scene->addChild(cleaned);
    // More animated nodes in the same scene, so the two probes are not torn down alone.
    for (int i = 0; i < 3; ++i) {
        Node* animated = Node::create();
        scene->addChild(animated);
        animated->runAction(RepeatForever::create(RotateBy::create(1, 360)));
    }
    step();
    director->replaceScene(Scene::create());
    step(3);
    EXPECT_TRUE(exitedFreed);
    EXPECT_FALSE(cleanedFreed);
    // The action added after cleanup is still registered and holds the node, which makes `cleaned`
    // valid to use here although its scene is gone.
    EXPECT_EQ(cleaned->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(steps, 0);
    cleaned->stopAllActions();
    // Stopping that action drops the last reference, so the node is freed at once.
    EXPECT_TRUE(cleanedFreed);
}

TEST_F(ActionTest, AManagerOfItsOwnRunsActionsOnAnotherManagersNode)
{
    // Both managers run an action on the node; each sees, pauses and stops only its own.
    int own = 0;
    int mine = 0;
    {
        // Lives in an inner block so that its destructor runs while the node is still in the scene
        // and can be checked afterwards.
        ActionManager manager;
        node->runAction(Hooked::create([&own] { ++own; }));
        Action* action = Hooked::create([&mine] { ++mine; });
        manager.addAction(action, node, false);
        EXPECT_EQ(manager.getNumberOfRunningActionsInTarget(node), 1u);
        EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
        // The director does not drive this manager, so the test calls beginFrame() and update()
        // itself; step() advances only the node's usual actions.
        manager.beginFrame();
        manager.update(1.0 / 60);
        manager.pauseTarget(node);
        manager.beginFrame();
        manager.update(1.0 / 60);
        step();
        // The second update came while the target was paused, so the count stays at 1. The step()
        // after it still ran the other action, since that pause belongs to this manager.
        EXPECT_EQ(mine, 1);
        EXPECT_EQ(own, 1);
        manager.resumeTarget(node);
        manager.beginFrame();
        manager.update(1.0 / 60);
        EXPECT_EQ(mine, 2);
        // The action outlived the pool drained by step() because the manager holds it, so the
        // pointer is still good.
        manager.removeAction(action);
        EXPECT_EQ(manager.getNumberOfRunningActionsInTarget(node), 0u);
        EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
        // Left running on purpose, so that the destructor has something to stop.
        manager.addAction(Hooked::create({}), node, false);
        // Its destructor stops what it still runs and lets the node go.
    }
    step();
    // One call from each of the two step() calls: the end of the other manager neither stopped
    // this action nor ran it again.
    EXPECT_EQ(own, 2);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}
