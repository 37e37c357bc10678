/*
 * Tests the kit on small scenes built by hand: finding and dumping nodes, touches that must fail,
 * who gets a touch, frame counts and the separation of one kit from the next. Most touch tests use
 * pads, nodes whose listeners write each phase they hear into a list, so a test can compare
 * exactly what arrived. Where the kit is meant to fail a test, the call is wrapped in
 * EXPECT_NONFATAL_FAILURE, which passes only for exactly one such failure containing the given
 * text.
 */
#include "kit/TestKit.h"

#include "engine/base/Clock.h"
#include "engine/base/Diagnostics.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using engine::Node;
using engine::Vec2;
using engine::testkit::TestKit;

namespace {

// A node with a text, as labels and buttons will have.
class Caption : public Node {
public:
    ENGINE_CREATE_FUNC(Caption)
    std::string describeText() const override { return "OK"; }
};

// The anchor point is left alone, and the tests count on the position then being the lower left
// corner: a node 110 wide at x 700 has its centre at 755.
Node* named(const std::string& name, const Vec2& position, const engine::Size& size)
{
    Node* node = Node::create();
    node->setName(name);
    node->setPosition(position);
    node->setContentSize(size);
    return node;
}

} // namespace

TEST(TestKit, FindsNodesByPathAndDumpsTheVisibleTree)
{
    TestKit kit;
    kit.runScene();
    Node* page = named("page", Vec2(0, 0), engine::Size(720, 1280));
    Node* unnamed = Node::create();
    Node* panel = named("panel", Vec2(100, 200), engine::Size(400, 300));
    Caption* ok = Caption::create();
    ok->setName("btn_ok");
    // Makes the position the button's middle, so the world centre expected below is (300, 250).
    // With the anchor at the corner it would be (360, 280).
    ok->setAnchorPoint(Vec2(0.5f, 0.5f));
    ok->setPosition(200, 50);
    ok->setContentSize(engine::Size(120, 60));
    Node* hidden = named("hidden", Vec2(1, 2), engine::Size(3, 4));
    hidden->setVisible(false);
    hidden->addChild(named("inside_hidden", Vec2(), engine::Size()));
    kit.scene()->addChild(page);
    page->addChild(unnamed);
    unnamed->addChild(panel, 2);
    panel->addChild(ok);
    page->addChild(hidden);

    EXPECT_EQ(kit.find("page/panel/btn_ok"), ok);
    EXPECT_EQ(kit.find("page/btn_ok"), ok); // levels in between need not be named
    EXPECT_EQ(kit.find("page/nothing"), nullptr);
    EXPECT_EQ(kit.find(""), kit.scene());
    EXPECT_EQ(kit.find(panel, "btn_ok"), ok);
    // The middle of the button's content in world space: panel (100,200) + (200,50).
    EXPECT_EQ(TestKit::centreOf(ok), Vec2(300, 250));
    // The node's own flag is still visible; it is the parent "hidden" that makes the answer false.
    // That find returns it at all shows that the search ignores visibility.
    EXPECT_FALSE(TestKit::isShown(kit.find("page/inside_hidden")));

    // The unnamed node keeps its line and its level of indentation although paths may skip it, and
    // only the panel, added with order 2, shows a z.
    EXPECT_EQ(kit.dumpTree(),
        "Scene \"\" pos=(0,0) size=(720,1280)\n"
        "  Node \"page\" pos=(0,0) size=(720,1280)\n"
        "    Node \"\" pos=(0,0) size=(0,0)\n"
        "      Node \"panel\" pos=(100,200) size=(400,300) z=2\n"
        "        Caption \"btn_ok\" pos=(200,50) size=(120,60) text=\"OK\"\n");
    const std::string all = kit.dumpTree(TestKit::Dump::ALL);
    EXPECT_NE(all.find("Node \"hidden\" pos=(1,2) size=(3,4) hidden\n      Node \"inside_hidden\""),
        std::string::npos);
}

TEST(TestKit, TouchingWhatAPersonCannotSeeFailsTheTest)
{
    TestKit kit;
    kit.runScene();
    Node* hidden = named("ghost", Vec2(0, 0), engine::Size(100, 100));
    hidden->setVisible(false);
    kit.scene()->addChild(hidden);
    int touched = 0;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Claims any touch wherever it lands, so a count of zero proves that nothing was dispatched at
    // all.
    listener->onTouchBegan = [&](engine::Touch*, engine::Event*) { return ++touched > 0; };
    kit.dispatcher()->addEventListenerWithSceneGraphPriority(listener, hidden);

    EXPECT_NONFATAL_FAILURE(kit.tap("ghost"), "is not visible");
    EXPECT_NONFATAL_FAILURE(kit.tap("page/none"), "no node \"page/none\"");
    EXPECT_EQ(touched, 0);
    // Only the visibility changes, so the tap that now succeeds shows that it alone was the
    // obstacle.
    hidden->setVisible(true);
    EXPECT_TRUE(kit.tap("ghost"));
    EXPECT_EQ(touched, 1);
}

namespace {

// A node that claims every touch that goes down inside its content and notes each phase.
struct Pad {
    Node* node = nullptr;
    std::vector<std::string> heard;
};

// The frame is in the parent's coordinates. The listener's functions keep the address of the pad's
// list, so the pad must stay where it is for as long as touches are sent.
void makePad(
    Pad& pad, Node* parent, const std::string& name, const engine::Rect& frame, bool swallow, int z = 0)
{
    pad.node = named(name, frame.origin, frame.size);
    parent->addChild(pad.node, z);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallow);
    Node* node = pad.node;
    std::vector<std::string>* heard = &pad.heard;
    // Converts the point at the time of the call, so a pad that is moved later is hit at its new
    // place. The edges count as inside.
    listener->claimTest = [node](const Vec2& at) {
        const Vec2 local = node->convertToNodeSpace(at);
        return local.x >= 0 && local.y >= 0 && local.x <= node->getContentSize().width
            && local.y <= node->getContentSize().height;
    };
    // Asks the same claim test as the probe does, so nodeTouchedAt and a real touch agree. A touch
    // outside is refused and leaves no note.
    listener->onTouchBegan = [listener, heard](engine::Touch* touch, engine::Event*) {
        const bool inside = listener->claimTest(touch->getLocation());
        if (inside)
            heard->push_back("began");
        return inside;
    };
    listener->onTouchMoved = [heard](engine::Touch*, engine::Event*) { heard->push_back("moved"); };
    listener->onTouchEnded = [heard](engine::Touch*, engine::Event*) { heard->push_back("ended"); };
    listener->onTouchCancelled = [heard](engine::Touch*, engine::Event*) { heard->push_back("cancelled"); };
    node->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
}

using Heard = std::vector<std::string>;

} // namespace

TEST(TestKit, ATouchByPathMustGoDownOnTheScreen)
{
    TestKit kit;
    kit.runScene();
    Pad pad;
    // Its centre at x 755, past the right edge of the 720-wide screen.
    makePad(pad, kit.scene(), "moments", engine::Rect(700, 600, 110, 80), true);

    // The three calls share one check and one message; each expectation looks at a different part
    // of it, the middle one at the centre: 700 + 55 and 600 + 40.
    EXPECT_NONFATAL_FAILURE(kit.tap("moments"), "is off the 720 x 1280 screen");
    EXPECT_NONFATAL_FAILURE(kit.drag("moments", Vec2(-100, 0)), "(755, 640)");
    EXPECT_NONFATAL_FAILURE(kit.pressAndSlideOff("moments", Vec2(300, 300)), "nobody could touch it");
    // The check comes before the touch down, so the pad has heard not even a cancel.
    EXPECT_EQ(pad.heard, Heard {});
    EXPECT_FALSE(TestKit::isOnScreen(Vec2(720.5f, 10)));
    EXPECT_FALSE(TestKit::isOnScreen(Vec2(10, -1)));
    EXPECT_TRUE(TestKit::isOnScreen(Vec2(720, 1280)));

    // Brings the centre to x 655, inside the width of 720.
    pad.node->setPositionX(600);
    EXPECT_TRUE(kit.tap("moments"));
    EXPECT_EQ(pad.heard, (Heard { "began", "ended" }));
}

TEST(TestKit, ATouchByPathTakenByAnotherNodeFailsNamingItAndIsCancelled)
{
    TestKit kit;
    kit.runScene();
    Node* page = named("page", Vec2(0, 0), engine::Size(720, 1280));
    kit.scene()->addChild(page);
    Pad button;
    // Centre at (360, 530), the point the failure text below must give.
    makePad(button, page, "btn_ok", engine::Rect(300, 500, 120, 60), true);
    // A box over the page, and a page opened underneath the box's page.
    Pad box;
    // Order 10 puts the box in front of the page, which has 0, and as it swallows, the button
    // behind hears nothing.
    makePad(box, kit.scene(), "box", engine::Rect(0, 0, 720, 1280), true, 10);

    EXPECT_NONFATAL_FAILURE(kit.tap("page/btn_ok"), "is taken by Node \"box\" in Scene first");
    EXPECT_NONFATAL_FAILURE(kit.drag("page/btn_ok", Vec2(0, 100)), "(360, 530) is taken by");
    EXPECT_EQ(button.heard, Heard {});
    // The box heard each touch go down and be cancelled, never lifted.
    EXPECT_EQ(box.heard, (Heard { "began", "cancelled", "began", "cancelled" }));

    // Claims in front that let the touch go on keep nothing from the button.
    box.heard.clear();
    // Off the tree, the box no longer gets touches, so the same tap can now reach the button.
    box.node->removeFromParent();
    Pad watcher;
    // Covers the screen in front like the box but does not swallow, so both it and the button hear
    // the whole tap.
    makePad(watcher, kit.scene(), "watcher", engine::Rect(0, 0, 720, 1280), false, 10);
    EXPECT_TRUE(kit.tap("page/btn_ok"));
    EXPECT_EQ(button.heard, (Heard { "began", "ended" }));
    EXPECT_EQ(watcher.heard, (Heard { "began", "ended" }));
}

TEST(TestKit, ATouchReachesTheNodeWhenItsPartOrItsHolderTakesIt)
{
    TestKit kit;
    kit.runScene();
    // A row of a list takes the touches of its caption; a button's icon inside its label.
    Pad row;
    makePad(row, kit.scene(), "row", engine::Rect(0, 400, 720, 100), true);
    row.node->addChild(named("caption", Vec2(400, 20), engine::Size(200, 60)));
    Node* label = named("label", Vec2(20, 20), engine::Size(200, 60));
    row.node->addChild(label);
    Pad icon;
    makePad(icon, label, "icon", engine::Rect(70, 0, 60, 60), true);

    // The caption has no listener. Its centre is at (500, 50) in the row, and the touch is
    // accepted because the claimer, the row, holds the caption.
    EXPECT_TRUE(kit.tap("row/caption"));
    EXPECT_EQ(row.heard, (Heard { "began", "ended" }));
    // The label's centre, (100, 30) in its own space, lies on the icon, which spans x 70 to 130.
    // The icon is inside the label, so its claim counts as reaching the label.
    EXPECT_TRUE(kit.tap("row/label"));
    EXPECT_EQ(icon.heard, (Heard { "began", "ended" }));
    // Unchanged since the first tap: the icon swallowed the second one before the row.
    EXPECT_EQ(row.heard, (Heard { "began", "ended" }));
}

TEST(TestKit, SaysWhichNodeATouchAtAPointReaches)
{
    TestKit kit;
    kit.runScene();
    Pad back;
    makePad(back, kit.scene(), "back", engine::Rect(0, 0, 720, 1280), true);
    Pad front;
    makePad(front, kit.scene(), "front", engine::Rect(100, 100, 100, 100), true, 5);
    auto* overlay = engine::EventListenerTouchOneByOne::create();
    bool overlayShown = false;
    overlay->setSwallowTouches(true);
    overlay->onTouchBegan = [&](engine::Touch*, engine::Event*) { return overlayShown; };
    // The probe asks only this function and a real touch only onTouchBegan, so both read the same
    // flag.
    overlay->claimTest = [&](const Vec2&) { return overlayShown; };
    kit.dispatcher()->addEventListenerWithFixedPriority(overlay, -5);

    // The point lies on both pads, and the one with the higher order answers.
    EXPECT_EQ(kit.nodeTouchedAt(Vec2(150, 150)), front.node);
    EXPECT_EQ(kit.nodeTouchedAt(Vec2(500, 500)), back.node);
    // Asked, not touched: no claimer heard a thing.
    EXPECT_TRUE(front.heard.empty());
    EXPECT_TRUE(back.heard.empty());

    overlayShown = true;
    const std::vector<engine::TouchClaim> claims = kit.claimsOfTouchAt(Vec2(150, 150));
    // An ASSERT, as the lines below read the first element. There is one claim because the overlay
    // swallows the touch before either pad is asked.
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].node, nullptr);
    EXPECT_TRUE(claims[0].swallowed);
    EXPECT_EQ(claims[0].description, "a listener of fixed priority -5");
    // Null here does not mean that the touch is free: the claimer is a listener without a node.
    EXPECT_EQ(kit.nodeTouchedAt(Vec2(150, 150)), nullptr);
    EXPECT_NONFATAL_FAILURE(kit.tap("front"), "is taken by a listener of fixed priority -5 first");
    // The overlay belongs to no node that would take it along, and its functions refer to a local
    // variable that ends before the kit does, so it is removed by hand.
    kit.dispatcher()->removeEventListener(overlay);
}

TEST(TestKit, StepsWholeFramesOnTheManualClock)
{
    TestKit kit;
    kit.runScene();
    // Read after runScene, which steps a frame of its own that must not be counted.
    const auto frames = kit.director()->getTotalFrames();
    const double start = engine::Clock::getInstance()->frameSeconds();
    kit.stepSeconds(0.2);
    EXPECT_EQ(kit.director()->getTotalFrames() - frames, 12u);
    kit.stepSeconds(1.0);
    // Counted from the same start: 12 frames and another 60. At 1/60 s each they make the 1.2 s
    // expected next, whatever time the test really takes.
    EXPECT_EQ(kit.director()->getTotalFrames() - frames, 72u);
    EXPECT_NEAR(engine::Clock::getInstance()->frameSeconds() - start, 1.2, 1e-9);
    EXPECT_EQ(kit.director()->getWinSize().width, 720);
    EXPECT_EQ(kit.director()->getWinSize().height, 1280);
}

TEST(TestKit, RunSceneReplacesTheRunningScene)
{
    TestKit kit;
    engine::Scene* first = kit.runScene();
    engine::Scene* second = engine::Scene::create();
    EXPECT_EQ(kit.runScene(second), second);
    // Compares addresses only; the first scene may already be destroyed and must not be used.
    EXPECT_NE(kit.scene(), first);
    EXPECT_TRUE(second->isRunning());
}

TEST(TestKit, EachKitHasItsOwnWritableFolderAndConsole)
{
    // Declared outside the block, so the path can still be checked after its kit is gone.
    std::string firstFolder;
    {
        TestKit kit;
        firstFolder = kit.writablePath();
        engine::UserDefault::getInstance()->setBoolForKey("autoLogin", true);
        // The file is there right after the value is set, with no flush or frame in between.
        EXPECT_TRUE(std::filesystem::exists(firstFolder + engine::UserDefault::fileName()));
        engine::log("a line for the test");
        engine::MessageBox("box", "title");
        EXPECT_TRUE(kit.console().contains("a line for the test"));
    }
    EXPECT_FALSE(std::filesystem::exists(firstFolder));
    // Created only after the first kit has ended; the checks below show that its settings, message
    // boxes and console lines did not carry over.
    TestKit kit;
    EXPECT_NE(kit.writablePath(), firstFolder);
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("autoLogin"));
    EXPECT_TRUE(engine::recordedMessageBoxes().empty());
    EXPECT_FALSE(kit.console().contains("a line for the test"));
}
