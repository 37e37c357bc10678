// A touch probed, not sent: the listeners' claim tests say who would take it, in the walk's
// order, and nothing any listener does on a touch happens.
#include "TouchPad.h"

#include "engine/event/NodeTouchListener.h"
#include "engine/event/TouchReach.h"
#include "engine/event/TouchTarget.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/extension/ScrollView.h"
#include "kit/TestKit.h"

#include <gtest/gtest.h>

using engine::Rect;
using engine::Vec2;
using engine::testkit::TestKit;
using Journal = std::vector<std::string>;

namespace {

// The journal is here to stay empty: a line in it after a probe means that a handler was called.
class TouchProbe : public ::testing::Test {
protected:
    void SetUp() override { kit.runScene(); }
    TouchPad* pad(engine::Node* parent, const std::string& name, const Rect& frame, bool swallow, int z = 0)
    {
        TouchPad* p = TouchPad::create(&journal, name, frame, swallow);
        parent->addChild(p, z);
        return p;
    }
    // The claimers' names, "?" after an untested one's.
    std::vector<std::string> probed(const Vec2& at)
    {
        std::vector<std::string> names;
        for (const engine::EventDispatcher::TouchProbe& probe : kit.dispatcher()->probeTouch(at)) {
            // A listener with a fixed priority has no node, so its priority names it, as in "fixed
            // 5".
            engine::Node* node = probe.listener->getAssociatedNode();
            std::string name
                = node ? node->getName() : "fixed " + std::to_string(probe.listener->getFixedPriority());
            // Untested is looked at before swallowed, so a listener that could not be asked shows
            // "?" and never "!".
            names.push_back(name + (probe.untested ? "?" : probe.swallowed ? "!" : ""));
        }
        return names;
    }

    TestKit kit;
    Journal journal;
};

} // namespace

TEST_F(TouchProbe, TellsTheClaimersInTheWalksOrderAndCallsNoListener)
{
    pad(kit.scene(), "below", Rect(0, 0, 720, 1280), true);
    // Covers the screen at z 2 but claims nothing. It must not appear in any answer, though it is
    // asked.
    pad(kit.scene(), "watcher", Rect(0, 0, 720, 1280), false, 2)->claims = false;
    pad(kit.scene(), "passing", Rect(0, 0, 200, 200), false, 1);
    // Shares z 1 with the passing pad but is added later, so it is in front where the two overlap,
    // from 100 to 200 on both axes.
    pad(kit.scene(), "button", Rect(100, 100, 100, 100), true, 1);
    pad(kit.scene(), "elsewhere", Rect(500, 500, 100, 100), true, 3);

    struct Case {
        const char* what;
        Vec2 at;
        std::vector<std::string> claimers;
    };
    // The answer ends at the first swallower. At (150, 150) the passing pad would claim too, but
    // the button takes the touch before it. At (50, 50) the passing pad lets the touch through, so
    // the page below is listed as well.
    const Case cases[] = {
        { "the button over a passing pad", Vec2(150, 150), { "button!" } },
        { "the passing pad, then the page below", Vec2(50, 50), { "passing", "below!" } },
        { "only the page below", Vec2(400, 400), { "below!" } },
        { "a swallower in front", Vec2(550, 550), { "elsewhere!" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(probed(c.at), c.claimers);
    }
    EXPECT_TRUE(journal.empty()) << "a probe calls no listener";

    // The touch itself goes the way the probe said.
    kit.touchBegan(Vec2(50, 50));
    kit.touchCancelled(Vec2(50, 50));
    EXPECT_EQ(journal,
        (Journal { "elsewhere:declined", "watcher:declined", "button:declined", "passing:began",
            "below:began", "passing:cancelled", "below:cancelled" }));
}

TEST_F(TouchProbe, SkipsListenersThatWouldHearNothingAndStopsAtOneThatCannotBeAsked)
{
    TouchPad* off = pad(kit.scene(), "off", Rect(0, 0, 720, 1280), true, 3);
    // At z 3 and full screen this pad would swallow every point if it were enabled, so its absence
    // from the answer shows that it was skipped.
    off->listener()->setEnabled(false);
    TouchPad* away = TouchPad::create(&journal, "away", Rect(0, 0, 720, 1280), true); // never on the stage
    // No parent holds this pad, so the test keeps its own reference until the release at the end.
    // Its listener stays registered but paused.
    away->retain();
    pad(kit.scene(), "below", Rect(0, 0, 720, 1280), true);
    EXPECT_EQ(probed(Vec2(10, 10)), (std::vector<std::string> { "below!" }));

    // Without a claim test nobody can tell what it would do: the answer ends there.
    TouchPad* blind = pad(kit.scene(), "blind", Rect(0, 0, 10, 10), false, 2);
    blind->listener()->claimTest = nullptr;
    // (400, 400) is far outside the blind pad, whose began would decline. The probe cannot know
    // that without a claim test, so it reports the pad as unknown and does not go on to "below".
    EXPECT_EQ(probed(Vec2(400, 400)), (std::vector<std::string> { "blind?" }));
    const std::vector<engine::TouchClaim> claims = engine::probeTouchClaims(kit.dispatcher(), Vec2(400, 400));
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_TRUE(claims[0].untested);
    EXPECT_NE(claims[0].description.find("no claim test"), std::string::npos) << claims[0].description;
    // The result points into the claims vector, so the vector has to outlive it.
    EXPECT_EQ(engine::claimKeepingTouchFrom(claims, blind), &claims[0])
        << "not even its own node is known to get the touch";
    EXPECT_TRUE(journal.empty());
    away->release();
}

TEST_F(TouchProbe, ClaimsKeepingTheTouchFromATargetAreReadAsARecordersAre)
{
    engine::Layer* page = engine::Layer::create();
    page->setName("page");
    // At z 10 the whole page, its barrier included, comes before btn_below, which sits in the
    // scene at z 0.
    kit.scene()->addChild(page, 10);
    TouchPad* barrier = TouchPad::create(&journal, "barrier", Rect(0, 0, 720, 1280), true);
    page->addChild(barrier, -1);
    TouchPad* ok = pad(page, "btn_ok", Rect(300, 600, 120, 80), true);
    TouchPad* below = pad(kit.scene(), "btn_below", Rect(0, 0, 100, 100), true);

    // The point lies on btn_ok, which is asked before the barrier and swallows. The first claimer
    // is the target itself, so nothing keeps the touch from it.
    const std::vector<engine::TouchClaim> onOk = engine::probeTouchClaims(kit.dispatcher(), Vec2(350, 640));
    EXPECT_EQ(engine::claimKeepingTouchFrom(onOk, ok), nullptr);
    // The point lies inside btn_below, but the barrier claims and swallows it first and is
    // returned as the taker.
    const std::vector<engine::TouchClaim> onBelow = engine::probeTouchClaims(kit.dispatcher(), Vec2(50, 50));
    const engine::TouchClaim* taker = engine::claimKeepingTouchFrom(onBelow, below);
    ASSERT_NE(taker, nullptr);
    EXPECT_EQ(taker->node, barrier);
    // The description gives the class, the quoted node name and the path of its parents, so a
    // failed tap can be traced to the node that took it.
    EXPECT_EQ(taker->description, "TouchPad \"barrier\" in Scene/page");
    EXPECT_TRUE(journal.empty());
}

namespace {

// A target that counts what it is told; it claims on the left half of the screen.
class CountingTarget : public engine::Node, public engine::TouchTarget {
public:
    static CountingTarget* create()
    {
        auto* target = new (std::nothrow) CountingTarget();
        return engine::finishCreate(target, target && target->init());
    }
    // The object is both the node that gives the listener its place and the target that answers
    // it, hence this twice.
    engine::NodeTouchListener listener { this, this, true };
    int began = 0;

private:
    bool onTouchBegan(engine::Touch* touch) override
    {
        // Counted before the claim is decided, so even a declined began would show up in the test.
        ++began;
        return claimsTouchAt(touch->getLocation());
    }
    // The limit itself is outside: x 359 claims, x 360 does not. Began uses this same function, so
    // the two cannot disagree.
    bool claimsTouchAt(const Vec2& at) const override { return at.x < 360; }
    void onTouchMoved(engine::Touch*) override { }
    void onTouchEnded(engine::Touch*) override { }
    void onTouchCancelled(engine::Touch*) override { }
};

} // namespace

TEST_F(TouchProbe, ANodesOwnListenerAsksItsTarget)
{
    CountingTarget* target = CountingTarget::create();
    target->setName("target");
    kit.scene()->addChild(target);
    // The listener is a member made along with the node. It is enabled here, once the node is in
    // the scene.
    target->listener.enable();
    EXPECT_EQ(probed(Vec2(100, 10)), (std::vector<std::string> { "target!" }));
    EXPECT_TRUE(probed(Vec2(600, 10)).empty());
    // The probe got its answers through claimsTouchAt alone. Had it gone through onTouchBegan, the
    // count would be 2.
    EXPECT_EQ(target->began, 0);
}

TEST_F(TouchProbe, AWidgetClaimsWhereItsBeganWould)
{
    engine::ui::Layout* clip = engine::ui::Layout::create();
    clip->setName("clip");
    clip->setContentSize(engine::Size(200, 200));
    clip->setPosition(Vec2(100, 100));
    clip->setClippingEnabled(true);
    kit.scene()->addChild(clip);
    engine::ui::Button* button = engine::ui::Button::create();
    button->setName("button");
    // Lets the size set on the next line stand instead of one taken from the button's own content.
    button->ignoreContentAdaptWithSize(false);
    button->setContentSize(engine::Size(100, 100));
    button->setAnchorPoint(Vec2(0, 0));
    // In the scene the button covers x 250 to 350 and y 150 to 250, while the clip ends at x 300.
    // So (270, 200) is on the visible half, (330, 200) on the hidden one, and (200, 200) misses
    // the button.
    button->setPosition(Vec2(150, 50)); // its right half lies outside the clip
    clip->addChild(button);
    int touches = 0;
    button->addTouchEventListener([&](engine::Ref*, engine::ui::Widget::TouchEventType) { ++touches; });
    kit.step();

    // The set function changes one thing before the point is asked, and claims is the answer
    // expected from all three ways of asking.
    struct Case {
        const char* what;
        std::function<void()> set;
        Vec2 at;
        bool claims;
    };
    const Case cases[] = {
        { "on it, inside the clip", [] {}, Vec2(270, 200), true },
        { "on it, clipped away", [] {}, Vec2(330, 200), false },
        { "beside it", [] {}, Vec2(200, 200), false },
        { "disabled", [&] { button->setEnabled(false); }, Vec2(270, 200), false },
        { "not touchable", [&] { button->setTouchEnabled(false); }, Vec2(270, 200), false },
        { "its holder hidden", [&] { clip->setVisible(false); }, Vec2(270, 200), false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one button and one clip, so what the case before switched off is
        // switched on again first.
        button->setEnabled(true);
        button->setTouchEnabled(true);
        clip->setVisible(true);
        c.set();
        // The widget is asked directly here, then through the dispatcher's probe, and last with a
        // real touch. All three must give the same answer.
        EXPECT_EQ(button->claimsTouchAt(c.at), c.claims);
        const std::vector<engine::TouchClaim> claims = engine::probeTouchClaims(kit.dispatcher(), c.at);
        const bool probedButton = std::any_of(claims.begin(), claims.end(),
            [&](const engine::TouchClaim& claim) { return claim.node == button; });
        EXPECT_EQ(probedButton, c.claims);
        EXPECT_EQ(touches, 0) << "probing presses nothing";
        EXPECT_FALSE(button->isHighlighted());
        // And a touch that goes down is claimed the same way.
        engine::TouchClaimRecorder recorder(kit.dispatcher());
        // The recorder has to exist before the touch goes down, because it can only note claims
        // made while it is there.
        kit.touchBegan(c.at);
        const bool touchedButton = std::any_of(recorder.claims().begin(), recorder.claims().end(),
            [&](const engine::TouchClaim& claim) { return claim.node == button; });
        EXPECT_EQ(touchedButton, c.claims);
        // Cancelling frees the button before the next case changes its state.
        kit.touchCancelled(c.at);
        // The real touch may have reached the button's listener. Starting again from zero keeps
        // the check in the next case about its probe alone.
        touches = 0;
    }
}

TEST_F(TouchProbe, AScrollViewClaimsOneTouchAtATimeInsideItsView)
{
    engine::extension::ScrollView* view = engine::extension::ScrollView::create(engine::Size(300, 300));
    ASSERT_NE(view, nullptr);
    view->setName("scroll");
    view->setPosition(Vec2(100, 100));
    kit.scene()->addChild(view);
    kit.step();
    // The view covers 100 to 400 on both axes, so x 200 is inside and x 450 is not.
    EXPECT_TRUE(view->claimsTouchAt(Vec2(200, 200)));
    EXPECT_FALSE(view->claimsTouchAt(Vec2(450, 200)));
    kit.touchBegan(Vec2(200, 200));
    EXPECT_FALSE(view->claimsTouchAt(Vec2(250, 250))) << "a second finger while the first drags";
    kit.touchCancelled(Vec2(200, 200));
    // The same point was refused a moment ago. Only the end of the first touch has changed, so the
    // refusal came from the touch being held and not from the place.
    EXPECT_TRUE(view->claimsTouchAt(Vec2(250, 250)));
}
