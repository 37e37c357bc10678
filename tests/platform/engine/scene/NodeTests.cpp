/*
 * Exercises the node tree on a running scene: child order, enter and exit hooks, lifetime,
 * actions, schedules, listeners, transforms and colour cascading. Probe nodes write their hooks
 * and destruction to the fixture's log, so order is checked as a list. Lifetime follows reference
 * counts: create() leaves one reference with the pool, a parent holds another, and step() drains
 * the pool at the end of the frame. A node that must survive removal across a step is therefore
 * retained and later released by its test.
 */
#include "engine/base/Scheduler.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/scene/ActionIntervals.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Node.h"

#include "SceneFixture.h"
#include "kit/TempFolder.h"

#include <cmath>

using namespace engine;

namespace {

// Records its enter and exit hooks into a shared log.
class Probe : public Node {
public:
    static Probe* create(const std::string& name, std::vector<std::string>* log)
    {
        auto* probe = new (std::nothrow) Probe();
        probe->setName(name);
        probe->m_log = log;
        return finishCreate(probe, probe->init());
    }
    ~Probe() override
    {
        // Runs before the base destructor lets go of the children, so a parent is logged ahead of
        // them.
        if (m_log)
            m_log->push_back("~" + getName());
    }
    void onEnter() override
    {
        // The base call enters the children first, which is why "enter button" comes before "enter
        // page".
        Node::onEnter();
        m_log->push_back("enter " + getName());
    }
    void onExit() override
    {
        // Logged before the base call passes the exit on, so a parent's exit precedes its
        // children's.
        m_log->push_back("exit " + getName());
        Node::onExit();
    }

private:
    std::vector<std::string>* m_log = nullptr;
};

// Lists names in the order getChildren() gives them, which the tests take as the drawing order.
std::vector<std::string> namesOf(const Node* parent)
{
    std::vector<std::string> names;
    for (const Node* child : parent->getChildren())
        names.push_back(child->getName());
    return names;
}

Node* named(const std::string& name)
{
    Node* node = Node::create();
    node->setName(name);
    return node;
}

class NodeTest : public scenetest::SceneFixture {
protected:
    // Outlives the scenes torn down after each test, whose destructors write here.
    std::vector<std::string> log;
};

} // namespace

TEST_F(NodeTest, ChildrenDrawByZOrderThenArrivalAndAReorderCountsAsNewArrival)
{
    Node* parent = Node::create();
    parent->addChild(named("a"), 0);
    parent->addChild(named("b"), -1);
    parent->addChild(named("c"), 0);
    // A string as third argument replaces the child's name, so "d" is listed as "renamed"; the
    // integer in the next call sets the tag and leaves the name alone.
    parent->addChild(named("d"), 5, "renamed");
    parent->addChild(named("e"), 0, 7);
    // z -1 comes first, then the three at 0 as they arrived, then the one at 5.
    EXPECT_EQ(namesOf(parent), (std::vector<std::string> { "b", "a", "c", "e", "renamed" }));
    EXPECT_EQ(parent->getChildByTag(7)->getName(), "e");
    EXPECT_EQ(parent->getChildByName("missing"), nullptr);

    parent->getChildByName("a")->setLocalZOrder(5); // after "renamed", its equal
    EXPECT_EQ(namesOf(parent), (std::vector<std::string> { "b", "c", "e", "renamed", "a" }));
    parent->getChildByName("c")->setLocalZOrder(0); // same z: a new arrival all the same
    EXPECT_EQ(namesOf(parent), (std::vector<std::string> { "b", "e", "c", "renamed", "a" }));
    parent->getChildByName("a")->setLocalZOrder(5); // already the last of its equals
    EXPECT_EQ(namesOf(parent), (std::vector<std::string> { "b", "e", "c", "renamed", "a" }));
    // Setting the same z again is not a no-op while an equal stands behind it: "renamed" moves
    // past "a".
    parent->getChildByName("renamed")->setLocalZOrder(5);
    EXPECT_EQ(namesOf(parent), (std::vector<std::string> { "b", "e", "c", "a", "renamed" }));
}

TEST_F(NodeTest, AddingToARunningSceneEntersAtOnceAndRemovingExitsAtOnce)
{
    Scene* scene = runScene();
    Probe* page = Probe::create("page", &log);
    // The page is not on stage yet, so adding the button calls no hook until the page itself is
    // added.
    page->addChild(Probe::create("button", &log));
    EXPECT_FALSE(page->isRunning());
    scene->addChild(page);
    EXPECT_EQ(log, (std::vector<std::string> { "enter button", "enter page" }));
    EXPECT_TRUE(page->isRunning());
    page->addChild(Probe::create("late", &log));
    EXPECT_EQ(log.back(), "enter late");

    log.clear();
    // Stands in for the scene's reference, which removal gives up; without it the page would be
    // destroyed in the step below.
    page->retain();
    page->removeFromParent();
    EXPECT_EQ(log, (std::vector<std::string> { "exit page", "exit button", "exit late" }));
    EXPECT_FALSE(page->isRunning());
    EXPECT_EQ(page->getParent(), nullptr);
    step(); // still retained: alive after the frame
    EXPECT_EQ(page->getChildrenCount(), 2u);
    log.clear();
    // The step has drained the pool, so this is the last reference and the whole subtree goes at
    // once, parent first.
    page->release();
    EXPECT_EQ(log, (std::vector<std::string> { "~page", "~button", "~late" }));
}

TEST_F(NodeTest, ANodeNeverAddedIsFreedAtTheFramesEnd)
{
    Probe::create("box", &log);
    EXPECT_TRUE(log.empty());
    step();
    EXPECT_EQ(log, (std::vector<std::string> { "~box" }));
}

TEST_F(NodeTest, AnExitHookMayRemoveItsSiblings)
{
    Scene* scene = runScene();
    // Empties its parent's child list while the holder is still passing its exit on to those
    // children.
    struct Greedy : Node {
        void onExit() override
        {
            Node::onExit();
            // After removal there is no parent left to call.
            if (getParent())
                getParent()->removeAllChildren();
        }
    };
    Node* holder = Node::create();
    scene->addChild(holder);
    auto* greedy = new Greedy();
    // Does by hand what create() does elsewhere: the creation reference goes to the pool, and the
    // holder keeps its own.
    greedy->autorelease();
    holder->addChild(greedy);
    holder->addChild(Probe::create("sibling", &log));
    holder->removeFromParent();
    step();
    // The sibling exits once and is destroyed once, although both the holder's exit and the greedy
    // node reach it.
    EXPECT_EQ(log, (std::vector<std::string> { "enter sibling", "exit sibling", "~sibling" }));
}

TEST_F(NodeTest, ActionsAndSchedulesRunOnlyWhileOnStage)
{
    Scene* scene = runScene();
    Node* node = Node::create();
    int ticks = 0;
    // Accepted off stage, but held back until the node enters; the first ten frames count nothing.
    node->schedule([&](float) { ++ticks; }, "tick");
    node->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    step(10);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(node->getPositionX(), 0);

    scene->addChild(node);
    step(10);
    EXPECT_EQ(ticks, 10);
    // 60 units over one second is one unit per frame, so ten frames give 10.
    EXPECT_FLOAT_EQ(node->getPositionX(), 10);

    node->retain();
    // Passing false keeps the action and the schedule, so both go on from 10 after the node
    // returns: five more frames give 15.
    node->removeFromParentAndCleanup(false); // exits: paused, kept
    step(10);
    EXPECT_EQ(ticks, 10);
    scene->addChild(node);
    step(5);
    EXPECT_EQ(ticks, 15);
    EXPECT_FLOAT_EQ(node->getPositionX(), 15);

    node->removeFromParent(); // with cleanup: gone for good
    scene->addChild(node);
    step(5);
    EXPECT_EQ(ticks, 15);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // Balances the retain above; the scene still holds the node.
    node->release();
}

namespace {
struct Countdown : Node {
    ENGINE_CREATE_FUNC(Countdown)
    void update(float dt) override { updated += dt; }
    // Takes a float because a scheduled selector is called with the elapsed time.
    void onTimeOut(float) { ++timeouts; }
    float updated = 0;
    int timeouts = 0;
};
} // namespace

TEST_F(NodeTest, NodeSchedulesUpdateOnceAndNextTick)
{
    Scene* scene = runScene();
    Countdown* node = Countdown::create();
    scene->addChild(node);
    std::vector<int> frames;
    // Captured by reference and used as the loop counter below, so a callback records the number
    // of the frame it runs in.
    int frame = 0;
    node->scheduleUpdate();
    // Delay 0 waits for the next frame, so it records 1 and never 0.
    node->scheduleOnce([&](float) { frames.push_back(frame); }, 0, "next");
    node->scheduleOnce(ENGINE_SCHEDULE_SELECTOR(Countdown::onTimeOut), 0.5f);
    // One repeat means two calls in all. At 60 frames a second 0.25 s is 15 frames, so they land
    // on frames 15 and 30; the minus sign tells them apart from the "next" entry.
    node->schedule([&](float) { frames.push_back(-frame); }, 0.25f, 1, 0, "twice");
    for (frame = 1; frame <= 40; ++frame)
        step();
    EXPECT_EQ(frames, (std::vector<int> { 1, -15, -30 }));
    EXPECT_EQ(node->timeouts, 1);
    EXPECT_NEAR(node->updated, 40 / 60.0, 1e-5);
    EXPECT_FALSE(node->isScheduled("twice"));

    node->schedule([&](float) { frames.push_back(0); }, "every");
    // Stops the per-frame update as well as the named callbacks, so neither the sum nor the list
    // grows in the three frames below.
    node->unscheduleAllCallbacks();
    step(3);
    EXPECT_NEAR(node->updated, 40 / 60.0, 1e-5);
    EXPECT_EQ(frames.size(), 3u);
}

TEST_F(NodeTest, ANodeMayRemoveItselfFromItsOwnCallbacks)
{
    Scene* scene = runScene();
    Countdown* timed = Countdown::create();
    Node* updated = Node::create();
    scene->addChild(timed);
    scene->addChild(updated);
    int calls = 0;
    // A frame of about 0.0167 s holds three intervals of 0.005 s. The first call removes the node
    // and with it the schedule being run, so the other two must be dropped.
    timed->schedule(
        [&](float) {
            ++calls;
            timed->removeFromParent();
        },
        0.005f, "self"); // 3 due per frame
    updated->schedule(
        [&](float) {
            ++calls;
            updated->removeFromParent();
        },
        "every");
    // The first step also drains the pool and destroys both nodes; the later ones show that
    // nothing still calls them.
    step(3);
    EXPECT_EQ(calls, 2); // each fired once, then its node was gone
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(NodeTest, ListenersPauseOffStageAndGoWithTheNode)
{
    Scene* scene = runScene();
    Node* node = Node::create();
    EventDispatcher* dispatcher = director->getEventDispatcher();
    auto* listener = EventListenerCustom::create("ping", [](EventCustom*) {});
    dispatcher->addEventListenerWithSceneGraphPriority(listener, node);
    scene->addChild(node);
    EXPECT_EQ(dispatcher->listenerCount("ping"), 1u);
    node->removeFromParent();
    // The pool still holds the node's creation reference, so its destructor only runs at the end
    // of this step.
    step();
    EXPECT_EQ(dispatcher->listenerCount("ping"), 0u); // the node's destructor removed it
}

TEST_F(NodeTest, TransformsPlaceContentByAnchorScaleAndRotation)
{
    Node* parent = Node::create();
    parent->setPosition(100, 200);
    Node* child = Node::create();
    child->setContentSize(Size(40, 20));
    child->setAnchorPoint(Vec2(0.5f, 0.5f));
    child->setPosition(10, 10);
    parent->addChild(child);

    // The anchor lies at (20, 10) in the content and sits on the position, so the corner is at (10
    // - 20, 10 - 10).
    EXPECT_EQ(child->getBoundingBox(), Rect(-10, 0, 40, 20));
    EXPECT_TRUE(child->convertToWorldSpace(Vec2(0, 0)).fuzzyEquals(Vec2(90, 200), 1e-4f));
    EXPECT_TRUE(child->convertToNodeSpace(Vec2(110, 210)).fuzzyEquals(Vec2(20, 10), 1e-4f));
    // The AR form measures from the anchor: (20, 10) in the node's own space becomes (0, 0).
    EXPECT_TRUE(child->convertToNodeSpaceAR(Vec2(110, 210)).fuzzyEquals(Vec2(0, 0), 1e-4f));

    child->setScale(2);
    // Scaling keeps the anchor in place: 10 - 40 = -30 and 10 - 20 = -10.
    EXPECT_EQ(child->getBoundingBox(), Rect(-30, -10, 80, 40));
    child->setScale(1);
    child->setRotation(90); // clockwise: the content's right edge points down
    // The anchor is at (110, 210) in the world, and the turn sends (20, 0) to (0, -20).
    EXPECT_TRUE(child->convertToWorldSpaceAR(Vec2(20, 0)).fuzzyEquals(Vec2(110, 190), 1e-4f));
    Rect turned = child->getBoundingBox();
    EXPECT_NEAR(turned.size.width, 20, 1e-4);
    EXPECT_NEAR(turned.size.height, 40, 1e-4);

    child->setRotation(0);
    child->setIgnoreAnchorPointForPosition(true); // the position is the bottom-left corner again
    EXPECT_EQ(child->getBoundingBox(), Rect(10, 10, 40, 20));
}

TEST_F(NodeTest, ATurnAboutTheVerticalAxisNarrowsTheNode)
{
    Node* card = Node::create();
    card->setContentSize(Size(100, 140));
    card->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    card->setRotation3D(Vec3(0, 90, 0));
    EXPECT_NEAR(card->getBoundingBox().size.width, 0, 1e-3);
    card->setRotation3D(Vec3(0, 180, 0));
    // Half a turn shows the mirrored back, and the box still reports a positive width.
    EXPECT_NEAR(card->getBoundingBox().size.width, 100, 1e-3);
    EXPECT_NEAR(card->getBoundingBox().size.height, 140, 1e-3);
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhenEnabled)
{
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    child->setOpacity(200);
    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 200);
    parent->setCascadeOpacityEnabled(true);
    // Integer arithmetic: 25600 / 255 is cut down to 100. The node's own opacity stays 200, so
    // switching the cascade off can restore it.
    EXPECT_EQ(child->getDisplayedOpacity(), 200 * 128 / 255);
    EXPECT_EQ(child->getOpacity(), 200);
    Node* late = Node::create();
    parent->addChild(late);
    // A child added under a cascading parent takes the parent's value at once: 255 * 128 / 255 =
    // 128.
    EXPECT_EQ(late->getDisplayedOpacity(), 128);
    parent->setCascadeOpacityEnabled(false);
    EXPECT_EQ(child->getDisplayedOpacity(), 200);

    parent->setCascadeColorEnabled(true);
    parent->setColor(Color3B(255, 0, 128));
    child->setColor(Color3B(100, 100, 100));
    // Each channel is scaled on its own: 100 * 128 / 255 is cut down to 50.
    EXPECT_EQ(child->getDisplayedColor(), Color3B(100, 0, 50));
}

TEST_F(NodeTest, LayersFillTheWindowAndColourLayersCarryTheirFill)
{
    Layer* layer = Layer::create();
    EXPECT_EQ(layer->getContentSize(), Size(720, 1280));
    layer->setPosition(0, 0);
    EXPECT_EQ(layer->getBoundingBox(), Rect(0, 0, 720, 1280));
    LayerColor* dim = LayerColor::create(Color4B(0, 0, 0, 150));
    EXPECT_EQ(dim->getFillColor(), Color4B(0, 0, 0, 150));
    EXPECT_EQ(dim->getContentSize(), Size(720, 1280));
    LayerColor* cover = LayerColor::create(Color4B(35, 40, 47, 230), 615, 160);
    EXPECT_EQ(cover->getContentSize(), Size(615, 160));
    // The alpha of the fill becomes the node's opacity.
    EXPECT_EQ(cover->getOpacity(), 230);
}

TEST_F(NodeTest, MisuseIsLoggedAndChangesNothing)
{
    testkit::ConsoleCapture console;
    Node* a = Node::create();
    Node* b = Node::create();
    Node* child = Node::create();
    a->addChild(child, 0, 3);
    // The parent check has to come before the tag is stored, or the child would leave with tag 4
    // while still belonging to the first parent.
    b->addChild(child, 0, 4);
    a->addChild(nullptr);
    a->addChild(a);
    EXPECT_EQ(child->getParent(), a);
    EXPECT_EQ(child->getTag(), 3); // the refused add changed nothing
    EXPECT_EQ(b->getChildrenCount(), 0u);
    EXPECT_EQ(a->getChildrenCount(), 1u);
    EXPECT_TRUE(console.contains("already has a parent"));
    EXPECT_TRUE(console.contains("null child"));
    EXPECT_EQ(a->runAction(nullptr), nullptr);
}

TEST_F(NodeTest, DescriptionNamesTheClassAndTag)
{
    Layer* layer = Layer::create();
    layer->setTag(12);
    EXPECT_EQ(layer->getDescription(), "<Layer | Tag = 12>");
}
