// The kit's pieces for controls: their own touch listener, whether a touch falls on one, and
// the box a tap chose in a group of check boxes.
#include "base/PageKit.h"

#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/TouchReach.h"
#include "engine/scene/Scene.h"
#include "kit/TestKit.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class Control : public engine::Node {
public:
    bool claims(const engine::Vec2& at) const { return pagekit::hitsNode(this, at); }
    bool began(engine::Touch*, engine::Event*)
    {
        calls += "b";
        return true;
    }
    void moved(engine::Touch*, engine::Event*) { calls += "m"; }
    void ended(engine::Touch*, engine::Event*) { calls += "e"; }

    std::string calls;
};

} // namespace

TEST(PageKit, ControlTouchesGoToTheControlAndACancelEndsTheTouch)
{
    engine::testkit::TestKit kit;
    kit.runScene();
    auto* control = new Control();
    ASSERT_TRUE(control->init());
    control->autorelease();
    control->setContentSize(engine::Size(100, 100));
    control->setPosition(engine::Vec2(300, 300));
    kit.scene()->addChild(control);

    engine::EventListenerTouchOneByOne* listener = pagekit::controlTouches(
        control, true, &Control::claims, &Control::began, &Control::moved, &Control::ended);
    ASSERT_NE(listener, nullptr);
    EXPECT_TRUE(listener->isSwallowTouches());
    control->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, control);

    kit.touchBegan(engine::Vec2(350, 350));
    kit.touchMoved(engine::Vec2(352, 350));
    kit.touchEnded(engine::Vec2(352, 350));
    kit.touchBegan(engine::Vec2(350, 350));
    kit.touchCancelled(engine::Vec2(350, 350));
    EXPECT_EQ(control->calls, "bmebe");

    // Off the control its claim test declines, and began is never asked; a probe asks the
    // claim test alone.
    kit.touchBegan(engine::Vec2(450, 350));
    kit.touchEnded(engine::Vec2(450, 350));
    EXPECT_EQ(control->calls, "bmebe");
    ASSERT_TRUE(listener->claimTest);
    EXPECT_TRUE(listener->claimTest(engine::Vec2(350, 350)));
    EXPECT_FALSE(listener->claimTest(engine::Vec2(450, 350)));
    EXPECT_EQ(engine::probeTouchClaims(kit.dispatcher(), engine::Vec2(350, 350)).size(), 1u);
    EXPECT_EQ(control->calls, "bmebe");

    engine::EventListenerTouchOneByOne* passing = pagekit::controlTouches(
        control, false, &Control::claims, &Control::began, &Control::moved, &Control::ended);
    ASSERT_NE(passing, nullptr);
    EXPECT_FALSE(passing->isSwallowTouches());
    passing->release();

    // Still the control's after the dispatcher lets it go.
    control->getEventDispatcher()->removeEventListenersForTarget(control);
    kit.step();
    EXPECT_EQ(listener->getReferenceCount(), 1u);
    listener->release();
}

TEST(PageKit, SwallowedTouchesRunTheirActionOnlyWhenClaimedAndNeverOnAProbe)
{
    engine::testkit::TestKit kit;
    kit.runScene();
    engine::Node* page = engine::Node::create();
    kit.scene()->addChild(page);
    bool open = true;
    int actions = 0;
    engine::EventListenerTouchOneByOne* listener = pagekit::swallowTouches(
        page, [&](const engine::Vec2& at) { return open && at.x < 360; }, [&](engine::Touch*) { ++actions; });
    ASSERT_NE(listener, nullptr);
    EXPECT_TRUE(listener->isSwallowTouches());

    const std::vector<engine::TouchClaim> probed
        = engine::probeTouchClaims(kit.dispatcher(), engine::Vec2(100, 100));
    ASSERT_EQ(probed.size(), 1u);
    EXPECT_EQ(probed[0].node, page);
    EXPECT_EQ(actions, 0) << "a probe runs no action";

    kit.tap(engine::Vec2(100, 100));
    EXPECT_EQ(actions, 1);
    kit.tap(engine::Vec2(500, 100));
    open = false;
    kit.tap(engine::Vec2(100, 100));
    EXPECT_EQ(actions, 1) << "declined touches run nothing";
    EXPECT_TRUE(engine::probeTouchClaims(kit.dispatcher(), engine::Vec2(100, 100)).empty());

    // Without a test it takes every touch.
    engine::Node* cover = engine::Node::create();
    kit.scene()->addChild(cover, 1);
    pagekit::swallowTouches(cover);
    const std::vector<engine::TouchClaim> covered
        = engine::probeTouchClaims(kit.dispatcher(), engine::Vec2(700, 10));
    ASSERT_EQ(covered.size(), 1u);
    EXPECT_EQ(covered[0].node, cover);
}

TEST(PageKit, HitsNodeTakesTheScaledSizeFromTheNodesOrigin)
{
    engine::testkit::TestKit kit;
    kit.runScene();
    engine::Node* node = engine::Node::create();
    node->setContentSize(engine::Size(100, 50));
    node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    node->setPosition(engine::Vec2(300, 300));
    node->setScale(2);
    kit.scene()->addChild(node);
    kit.step();

    struct Case {
        const char* what;
        engine::Vec2 point;
        bool hits;
    };
    // The node's origin lies at (200, 250) on the scene; its box is 200 x 100 there, but the
    // box's size is laid in the node's own (scaled) space, so it reaches 400 x 200 points.
    const Case cases[] = {
        { "the centre", { 300, 300 }, true },
        { "just inside the origin", { 201, 251 }, true },
        { "left of the origin", { 199, 300 }, false },
        { "below the origin", { 300, 249 }, false },
        { "past the unscaled box", { 450, 400 }, true },
        { "past the scaled box", { 601, 300 }, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(pagekit::hitsNode(node, c.point), c.hits);
    }
}

TEST(PageKit, ChosenBoxKeepsTheTickedBoxTicked)
{
    engine::testkit::TestKit kit;
    engine::ui::CheckBox* box = engine::ui::CheckBox::create();
    ASSERT_NE(box, nullptr);

    box->setSelected(true);
    EXPECT_EQ(pagekit::chosenBox(box, engine::ui::CheckBox::EventType::SELECTED), box);
    EXPECT_TRUE(box->isSelected());

    // A tap on the ticked box would untick it: it is ticked again and chooses nothing.
    box->setSelected(false);
    EXPECT_EQ(pagekit::chosenBox(box, engine::ui::CheckBox::EventType::UNSELECTED), nullptr);
    EXPECT_TRUE(box->isSelected());

    engine::Node* notABox = engine::Node::create();
    EXPECT_EQ(pagekit::chosenBox(notABox, engine::ui::CheckBox::EventType::SELECTED), nullptr);
}
