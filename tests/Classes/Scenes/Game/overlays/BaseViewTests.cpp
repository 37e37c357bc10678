// The table-view base: a layout built and searched by name (pre-order, the start itself
// first), touch-end callbacks that run only for a touch lifted on the widget, and server
// and named-event listeners that live exactly as long as the view.
#include "Scenes/Game/overlays/BaseView.h"

#include "base/HeaderFunctions.h"
#include "common/EventNames.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Layout.h"
#include "kit/TestKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Node;
using engine::Vec2;

namespace {

// It adds nothing but a create() function, so what the tests see is the behaviour of BaseView
// itself.
class TestView : public BaseView {
public:
    ENGINE_CREATE_FUNC(TestView)
};

// root "a" { "b" { "c", "d" { "c" } }, "c" }: the first "c" in pre-order is b's child.
Node* tree(std::vector<Node*>& nodes)
{
    auto make = [&nodes](const char* name, Node* parent) {
        Node* node = Node::create();
        node->setName(name);
        if (parent)
            parent->addChild(node);
        nodes.push_back(node);
        return node;
    };
    // The order of these calls fixes the indexes the test uses: 0 is a, 1 is b, 2 is the c under
    // b, 3 is d, 4 is the c under d and 5 is the c under the root.
    Node* a = make("a", nullptr);
    Node* b = make("b", a);
    make("c", b);
    Node* d = make("d", b);
    make("c", d);
    make("c", a);
    return a;
}

class BaseViewTest : public ::testing::Test {
protected:
    void dispatch(const std::string& name)
    {
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name, nullptr);
    }
    engine::testkit::TestKit kit;
};

} // namespace

TEST_F(BaseViewTest, SeeksWidgetsByNameInPreOrder)
{
    std::vector<Node*> nodes;
    Node* root = tree(nodes);
    EXPECT_EQ(BaseView::seekWidgetByName(root, "c"), nodes[2]) << "a parent's subtree before a later sibling";
    EXPECT_EQ(BaseView::seekWidgetByName(nodes[1], "b"), nodes[1]) << "the start node itself";
    // Starting at d, the search stays within that subtree and finds its own c, although another
    // one comes earlier in the whole tree.
    EXPECT_EQ(BaseView::seekWidgetByName(nodes[3], "c"), nodes[4]);
    EXPECT_EQ(BaseView::seekWidgetByName(root, "e"), nullptr);
    EXPECT_EQ(BaseView::seekWidgetByName(nullptr, "a"), nullptr);

    TestView* view = TestView::create();
    EXPECT_EQ(view->seekWidgetByName("BACKGROUND"), nullptr) << "no layout yet";
    // Clearing first ties the file name found in the console to this failed load.
    kit.console().clear();
    EXPECT_FALSE(view->createUI("nowhere.csb"));
    EXPECT_EQ(view->getRoot(), nullptr);
    EXPECT_TRUE(kit.console().contains("nowhere.csb"));
}

TEST_F(BaseViewTest, TouchEndCallbacksRunOnlyForATouchLiftedOnTheWidget)
{
    kit.runScene();
    TestView* view = TestView::create();
    kit.scene()->addChild(view);
    auto* button = engine::ui::Layout::create();
    button->setName("button");
    button->setContentSize({ 120, 60 });
    button->setAnchorPoint(Vec2(0.5f, 0.5f));
    // With the anchor in the middle and a size of 120 by 60, the button covers x from 300 to 420
    // and y from 610 to 670. The point (100, 100) used below is therefore well outside it.
    button->setPosition(Vec2(360, 640));
    button->setTouchEnabled(true);
    view->addChild(button);
    int ended = 0;
    view->addTouchEndEventListener(button, [&ended] { ++ended; });
    // A null widget has to be accepted without effect. Were this callback attached to anything the
    // tap reaches, the first case would count 2 instead of 1.
    view->addTouchEndEventListener(nullptr, [&ended] { ++ended; });

    struct Case {
        const char* what;
        std::function<void()> touch;
        int ended;
    };
    // The counter is not reset between cases, so the expected numbers are running totals: a case
    // that must not fire repeats the 1 before it.
    const Case cases[] = {
        { "a tap", [&] { kit.tap("button"); }, 1 },
        { "lifted outside", [&] { kit.pressAndSlideOff("button", Vec2(100, 100)); }, 1 },
        { "cancelled",
            [&] {
                // The touch begins and is cancelled on the same spot inside the button, so the
                // cancel alone is what keeps the callback from running.
                kit.touchBegan(Vec2(360, 640));
                kit.touchCancelled(Vec2(360, 640));
            },
            1 },
        { "a tap again", [&] { kit.tap("button"); }, 2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.touch();
        EXPECT_EQ(ended, c.ended);
    }
}

TEST_F(BaseViewTest, ListenersLiveAsLongAsTheViewOnTheStageOrNot)
{
    kit.runScene();
    TestView* view = TestView::create();
    // The extra reference keeps the view alive when its parent lets go of it, which makes being
    // off the stage and being destroyed two separate steps.
    view->retain();
    kit.scene()->addChild(view);
    std::vector<std::string> heard;
    view->addServerEvent(0x103316, [&heard](engine::EventCustom*) { heard.push_back("chat"); });
    // A second listener for the same message must be added beside the first, not replace it; both
    // run, in the order they were added.
    view->addServerEvent(0x103316, [&heard](engine::EventCustom*) { heard.push_back("chat again"); });
    view->addLocalEvent(events::kFollowList, [&heard](engine::EventCustom*) { heard.push_back("follow"); });
    EXPECT_EQ(view->getListenerCount(), 3u);

    // The listeners were added by message number, so this checks that the view derives the same
    // event name from it as MakeCustomEventName does.
    dispatch(MakeCustomEventName(0x103316UL));
    dispatch(events::kFollowList);
    EXPECT_EQ(heard, (std::vector<std::string> { "chat", "chat again", "follow" }));

    view->removeFromParent(); // off the stage, still referenced: still listening
    dispatch(events::kFollowList);
    EXPECT_EQ(heard.size(), 4u);

    view->release();
    kit.step(); // the frame's pool lets go: destroyed, nothing more
    // One round of both events adds three entries, so listeners that outlived the view would bring
    // the total from 4 to 7.
    dispatch(MakeCustomEventName(0x103316UL));
    dispatch(events::kFollowList);
    EXPECT_EQ(heard.size(), 4u);
}
