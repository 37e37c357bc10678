/*
 * Sends touches through the kit's dispatcher and checks who is called, in what order, and who is
 * left out. The fixture runs a scene and owns one journal. The pads placed on that scene append a
 * line per call, so comparing the whole journal checks both the order and the absence of calls. A
 * touch is claimed or declined at its began, and later phases go only to those who claimed it.
 * Clearing the journal between phases of a test keeps earlier lines out of the next comparison.
 */
#include "TouchPad.h"

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "kit/TestKit.h"

#include <gtest/gtest.h>

using engine::Rect;
using engine::Vec2;
using engine::testkit::TestKit;
using Journal = std::vector<std::string>;

namespace {

class TouchDispatch : public ::testing::Test {
protected:
    void SetUp() override { kit.runScene(); }
    // Adds the pad to the parent at local z and returns a plain pointer for tests that change the
    // pad later. Among pads of equal z the one added last is in front and is asked first, so the
    // order of pad() calls matters.
    TouchPad* pad(engine::Node* parent, const std::string& name, const Rect& frame, bool swallow, int z = 0)
    {
        TouchPad* p = TouchPad::create(&journal, name, frame, swallow);
        parent->addChild(p, z);
        return p;
    }

    TestKit kit;
    Journal journal;
};

} // namespace

TEST_F(TouchDispatch, OnlyTheClaimerHearsTheRestOfTheTouch)
{
    // Neither pad swallows, so both are asked at the began. The right one was added last and comes
    // first, which is why its decline heads the journal.
    pad(kit.scene(), "left", Rect(0, 0, 100, 100), false);
    pad(kit.scene(), "right", Rect(200, 0, 100, 100), false);

    // The finger ends at (250, 50), inside the right pad, yet that pad hears neither the moves nor
    // the end. The claim was settled at (50, 50) and is not decided anew on the way.
    kit.drag(Vec2(50, 50), Vec2(250, 50), 2);
    EXPECT_EQ(
        journal, (Journal { "right:declined", "left:began", "left:moved", "left:moved", "left:ended" }));

    journal.clear();
    kit.touchBegan(Vec2(250, 50));
    kit.touchCancelled(Vec2(250, 50));
    EXPECT_EQ(journal, (Journal { "right:began", "left:declined", "right:cancelled" }));
}

TEST_F(TouchDispatch, SwallowingStopsTheListenersBehind)
{
    struct Case {
        const char* what;
        bool frontSwallows;
        Journal expected;
    };
    const Case cases[] = {
        { "swallowing", true, { "front:began", "front:ended" } },
        { "not swallowing", false, { "front:began", "back:began", "front:ended", "back:ended" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new scene for this case leaves the pads of the case before it behind. They would
        // otherwise still write into the same journal.
        kit.runScene();
        journal.clear();
        // The back pad swallows in both cases, but nothing lies behind it. Only the front pad's
        // flag makes the difference.
        pad(kit.scene(), "back", Rect(0, 0, 720, 1280), true);
        pad(kit.scene(), "front", Rect(0, 0, 100, 100), c.frontSwallows);
        kit.tap(Vec2(50, 50));
        EXPECT_EQ(journal, c.expected);
    }
}

TEST_F(TouchDispatch, WidgetsAboveALayerComeBeforeItsBarrier)
{
    // A modal page: a barrier on the layer itself that claims everything, a panel with a
    // button on it, and a page below that must never hear a touch.
    pad(kit.scene(), "below", Rect(0, 0, 720, 1280), true);
    engine::Layer* page = engine::Layer::create();
    page->setName("page");
    kit.scene()->addChild(page, 10);
    // The barrier covers the whole page and swallows. At z -1 it is asked after the panel's
    // button, so it catches just what the button lets by.
    TouchPad* barrier = TouchPad::create(&journal, "barrier", Rect(0, 0, 720, 1280), true);
    page->addChild(barrier, -1); // drawn behind the page's content
    engine::Node* panel = engine::Node::create();
    panel->setName("panel");
    page->addChild(panel);
    pad(panel, "btn_ok", Rect(300, 600, 120, 80), true);

    ASSERT_TRUE(kit.tap("page/panel/btn_ok"));
    EXPECT_EQ(journal, (Journal { "btn_ok:began", "btn_ok:ended" }));

    journal.clear();
    // (10, 10) is outside the button's 300..420 by 600..680, so the button declines and the
    // barrier takes the touch. The page below has no line at all, not even a decline, because the
    // walk ended at the barrier.
    kit.tap(Vec2(10, 10));
    EXPECT_EQ(journal, (Journal { "btn_ok:declined", "barrier:began", "barrier:ended" }));
}

TEST_F(TouchDispatch, DrawOrderDecidesWhoIsAskedFirst)
{
    // The pads fill the screen and none swallows, so one began reaches all six and the journal
    // spells out the full order.
    const Rect all(0, 0, 720, 1280);
    engine::Node* holder = engine::Node::create();
    kit.scene()->addChild(holder);
    pad(holder, "z1_first", all, false, 1);
    pad(holder, "z0", all, false, 0);
    pad(holder, "z1_second", all, false, 1);
    pad(holder, "behind_parent", all, false, -1);
    // Despite its name this pad is a child of holder too. Its z of -2 puts it under the sibling at
    // -1, so it is asked last.
    TouchPad* parentPad = TouchPad::create(&journal, "holder_pad", all, false);
    holder->addChild(parentPad, -2);
    TouchPad* global = pad(kit.scene(), "global_front", all, false);
    global->setGlobalZOrder(1);
    kit.touchBegan(Vec2(5, 5));
    EXPECT_EQ(journal,
        (Journal { "global_front:began", "z1_second:began", "z1_first:began", "z0:began",
            "behind_parent:began", "holder_pad:began" }));
    // Ending the touch releases the six claims before the tree is changed, so the next began
    // starts a new touch.
    kit.touchEnded(Vec2(5, 5));

    // A reorder counts as a new arrival: z0 moved to z 1 now comes after z1_second.
    journal.clear();
    global->removeFromParent();
    holder->reorderChild(kit.find("z0"), 1);
    kit.touchBegan(Vec2(5, 5));
    // Guards the two index reads below. Only the first two places matter here, so the rest of the
    // order is not compared.
    ASSERT_GE(journal.size(), 2u);
    EXPECT_EQ(journal[0], "z0:began");
    EXPECT_EQ(journal[1], "z1_second:began");
    kit.touchEnded(Vec2(5, 5));
}

TEST_F(TouchDispatch, FixedPrioritiesSurroundTheNodes)
{
    // Registers a listener that writes its bare name and never claims, so the walk goes on to the
    // next one. The name is copied into the handler because the handler is called after this
    // lambda has returned.
    auto fixed = [&](const std::string& name, int priority) {
        auto* l = engine::EventListenerTouchOneByOne::create();
        l->onTouchBegan = [&journal = journal, name](engine::Touch*, engine::Event*) {
            journal.push_back(name);
            return false;
        };
        kit.dispatcher()->addEventListenerWithFixedPriority(l, priority);
        return l;
    };
    // The priorities are registered out of order on purpose of the check: negative ones run in
    // ascending order before the nodes, positive ones after them. The two at -1 keep the order in
    // which they were added, a before b.
    fixed("plus5", 5);
    fixed("minus1_a", -1);
    pad(kit.scene(), "node", Rect(0, 0, 720, 1280), false)->claims = false;
    fixed("plus1", 1);
    fixed("minus1_b", -1);
    fixed("minus9", -9);
    engine::testkit::ConsoleCapture& console = kit.console();
    // A refused listener is not registered, so "zero" must also be missing from the journal below.
    fixed("zero", 0); // refused
    EXPECT_TRUE(console.contains("fixed priority must not be 0"));

    kit.tap(Vec2(1, 1));
    EXPECT_EQ(journal, (Journal { "minus9", "minus1_a", "minus1_b", "node:declined", "plus1", "plus5" }));
}

TEST_F(TouchDispatch, DisabledListenersHearNothing)
{
    TouchPad* button = pad(kit.scene(), "btn", Rect(0, 0, 100, 100), true);
    // A disabled listener is not even asked. The pad would otherwise leave a line whether it
    // claimed or declined.
    button->listener()->setEnabled(false);
    kit.tap(Vec2(50, 50));
    EXPECT_TRUE(journal.empty());

    button->listener()->setEnabled(true);
    kit.touchBegan(Vec2(50, 50));
    // The touch is already claimed here, but enabled is looked at again for later phases, so
    // neither the move nor the end arrives.
    button->listener()->setEnabled(false); // switched off mid-touch
    kit.touchMoved(Vec2(60, 50));
    kit.touchEnded(Vec2(60, 50));
    EXPECT_EQ(journal, (Journal { "btn:began" }));

    // Enabling again does not bring back the lost end of the earlier touch. The next tap starts
    // with a clean began.
    button->listener()->setEnabled(true);
    journal.clear();
    kit.tap(Vec2(50, 50));
    EXPECT_EQ(journal, (Journal { "btn:began", "btn:ended" }));
}

TEST_F(TouchDispatch, NodesOffTheStageArePausedAndComeBack)
{
    // Made before it is on the stage: paused until it enters.
    TouchPad* button = TouchPad::create(&journal, "btn", Rect(0, 0, 100, 100), true);
    EXPECT_TRUE(button->listener()->isPaused());
    kit.scene()->addChild(button);
    EXPECT_FALSE(button->listener()->isPaused());
    kit.tap(Vec2(50, 50));
    EXPECT_EQ(journal.size(), 2u);

    // The scene's reference goes away with the removal, so this one keeps the pad alive until it
    // is added again. The release further down balances it.
    button->retain();
    button->removeFromParentAndCleanup(false);
    journal.clear();
    kit.tap(Vec2(50, 50));
    EXPECT_TRUE(journal.empty());

    kit.scene()->addChild(button); // added again: reacts again
    button->release();
    kit.tap(Vec2(50, 50));
    EXPECT_EQ(journal, (Journal { "btn:began", "btn:ended" }));
}

TEST_F(TouchDispatch, AnInvisibleNodeKeepsItsListener)
{
    TouchPad* button = pad(kit.scene(), "btn", Rect(0, 0, 100, 100), true);
    // The pad's own claim test looks at its claims flag and its bounds, not at visibility, so the
    // hidden pad still claims.
    button->setVisible(false);
    kit.tap(Vec2(50, 50)); // the listener decides; the dispatcher does not look at visibility
    EXPECT_EQ(journal, (Journal { "btn:began", "btn:ended" }));
}

TEST_F(TouchDispatch, AClaimerRemovedMidTouchIsNotCalledAgain)
{
    TouchPad* front = pad(kit.scene(), "front", Rect(0, 0, 100, 100), false);
    // Moved to z -1 the pad is asked second. Neither pad swallows, so both hold a claim when the
    // front one is removed.
    pad(kit.scene(), "back", Rect(0, 0, 100, 100), false)->setLocalZOrder(-1);
    kit.touchBegan(Vec2(50, 50));
    front->removeFromParent(); // destroyed: its listener goes with it
    kit.touchMoved(Vec2(55, 50));
    kit.touchEnded(Vec2(55, 50));
    EXPECT_EQ(journal, (Journal { "front:began", "back:began", "back:moved", "back:ended" }));
}

TEST_F(TouchDispatch, ARemovedListenerLetsTheTouchGoOnInTheSameDispatch)
{
    // The front pad removes the one behind it from inside its began: the one behind is
    // never called, and nothing crashes.
    TouchPad* back = pad(kit.scene(), "back", Rect(0, 0, 100, 100), false);
    TouchPad* front = pad(kit.scene(), "front", Rect(0, 0, 100, 100), false);
    // Replaces only the pad's began handler. The ended handler from its setup stays in place and
    // writes "front:ended".
    front->listener()->onTouchBegan = [&](engine::Touch*, engine::Event*) {
        journal.push_back("front:began");
        // The front pad does not swallow, so the walk would go on to the back pad. It must notice
        // that this listener has gone since the walk began.
        back->removeFromParent();
        return true;
    };
    kit.tap(Vec2(50, 50));
    EXPECT_EQ(journal, (Journal { "front:began", "front:ended" }));
    EXPECT_EQ(kit.find("back"), nullptr);
}

TEST_F(TouchDispatch, TouchesCarryTheirStartInDesignCoordinates)
{
    std::vector<Vec2> seen;
    auto* l = engine::EventListenerTouchOneByOne::create();
    // Claims everywhere by returning true. Without that the moved and ended handlers would not be
    // called.
    l->onTouchBegan = [&](engine::Touch* t, engine::Event*) {
        seen.push_back(t->getStartLocation());
        return true;
    };
    l->onTouchMoved
        = [&](engine::Touch* t, engine::Event*) { seen.push_back(t->getLocation() - t->getStartLocation()); };
    l->onTouchEnded = [&](engine::Touch* t, engine::Event*) { seen.push_back(t->getDelta()); };
    kit.dispatcher()->addEventListenerWithFixedPriority(l, 1);
    // The 40 units are covered in two moves, to 1250 and 1230, so the offsets from the start are
    // -20 and -40. The end comes at the place of the last move, which makes its delta zero.
    kit.drag(Vec2(700, 1270), Vec2(700, 1230), 2);
    EXPECT_EQ(seen, (std::vector<Vec2> { Vec2(700, 1270), Vec2(0, -20), Vec2(0, -40), Vec2(0, 0) }));
}
