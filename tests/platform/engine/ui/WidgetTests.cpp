// The widget base: the touch phases a person produces, the enable and text extensions,
// clones.
#include "kit/TestKit.h"

#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::testkit::TestKit;
using engine::ui::Widget;

namespace {

class WidgetTouch : public ::testing::Test {
protected:
    void SetUp() override
    {
        kit.runScene();
        panel = ui::Layout::create();
        panel->setName("panel");
        panel->setContentSize(Size(720, 1280));
        kit.scene()->addChild(panel);
        widget = Widget::create();
        widget->setName("w");
        widget->setContentSize(Size(200, 100));
        widget->setPosition(Vec2(360, 640)); // covers (260..460, 590..690)
        widget->setTouchEnabled(true);
        widget->addTouchEventListener([this](Ref*, Widget::TouchEventType type) { phases.push_back(type); });
        widget->addClickEventListener([this](Ref*) { ++clicks; });
        panel->addChild(widget);
    }

    TestKit kit;
    ui::Layout* panel = nullptr;
    Widget* widget = nullptr;
    std::vector<Widget::TouchEventType> phases;
    int clicks = 0;
};

using T = Widget::TouchEventType;

TEST_F(WidgetTouch, EndedOnlyWhenReleasedInsideElseCancelled)
{
    struct Case {
        const char* what;
        std::vector<Vec2> path; // down, moves..., up
        std::vector<T> expected;
        int clicks;
    };
    const Case cases[] = {
        { "tap", { { 360, 640 }, { 360, 640 } }, { T::BEGAN, T::ENDED }, 1 },
        { "move inside", { { 300, 600 }, { 330, 620 }, { 400, 680 } }, { T::BEGAN, T::MOVED, T::ENDED }, 1 },
        { "slide off", { { 360, 640 }, { 360, 800 }, { 360, 800 } }, { T::BEGAN, T::MOVED, T::CANCELED }, 0 },
        { "slide off and back", { { 360, 640 }, { 600, 640 }, { 360, 640 }, { 360, 640 } },
            { T::BEGAN, T::MOVED, T::MOVED, T::ENDED }, 1 },
        { "lifted outside without moving", { { 360, 640 }, { 10, 10 } }, { T::BEGAN, T::CANCELED }, 0 },
        { "down outside", { { 100, 100 }, { 360, 640 } }, {}, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        phases.clear();
        clicks = 0;
        kit.touchBegan(c.path.front());
        for (size_t i = 1; i + 1 < c.path.size(); ++i)
            kit.touchMoved(c.path[i]);
        kit.touchEnded(c.path.back());
        EXPECT_EQ(phases, c.expected);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_FALSE(widget->isHighlighted());
    }
}

TEST_F(WidgetTouch, HighlightedWhileTheFingerIsOnIt)
{
    kit.touchBegan(Vec2(360, 640));
    EXPECT_TRUE(widget->isHighlighted());
    kit.touchMoved(Vec2(360, 900));
    EXPECT_FALSE(widget->isHighlighted());
    kit.touchMoved(Vec2(360, 650));
    EXPECT_TRUE(widget->isHighlighted());
    kit.touchCancelled(Vec2(360, 650));
    EXPECT_FALSE(widget->isHighlighted());
    EXPECT_EQ(phases.back(), T::CANCELED);
}

TEST_F(WidgetTouch, DisabledHiddenOrUntouchableWidgetsLetTheTouchGoBelow)
{
    int below = 0;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) {
        ++below;
        return true;
    };
    kit.dispatcher()->addEventListenerWithSceneGraphPriority(listener, kit.scene());

    kit.tap(Vec2(360, 640));
    EXPECT_EQ(below, 0) << "an enabled widget swallows its touch";

    struct Case {
        const char* what;
        std::function<void()> change, undo;
    };
    const Case cases[] = {
        { "disabled", [&] { widget->setEnabled(false); }, [&] { widget->setEnabled(true); } },
        { "parent hidden", [&] { panel->setVisible(false); }, [&] { panel->setVisible(true); } },
        { "touch off", [&] { widget->setTouchEnabled(false); }, [&] { widget->setTouchEnabled(true); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        phases.clear();
        below = 0;
        c.change();
        kit.tap(Vec2(360, 640));
        EXPECT_TRUE(phases.empty());
        EXPECT_EQ(below, 1);
        c.undo();
    }
    widget->setSwallowTouches(false);
    below = 0;
    kit.tap(Vec2(360, 640));
    EXPECT_EQ(below, 1);
    EXPECT_EQ(phases.back(), T::ENDED);
}

TEST_F(WidgetTouch, ClippingPanelHidesTouchesOutsideIt)
{
    panel->setContentSize(Size(720, 640)); // ends at y 640: the upper half of the widget is cut off
    panel->setClippingEnabled(true);
    kit.tap(Vec2(360, 660));
    EXPECT_TRUE(phases.empty());
    kit.tap(Vec2(360, 620));
    EXPECT_EQ(phases, (std::vector<T> { T::BEGAN, T::ENDED }));
}

TEST_F(WidgetTouch, CallbackMayRemoveTheWidget)
{
    widget->addTouchEventListener([this](Ref*, T type) {
        phases.push_back(type);
        if (type == T::BEGAN)
            widget->removeFromParent();
    });
    kit.touchBegan(Vec2(360, 640));
    kit.touchEnded(Vec2(360, 640));
    kit.step();
    EXPECT_EQ(kit.find("panel/w"), nullptr);
}

TEST(Widget, EnableSetsEnabledAndBrightTogether)
{
    TestKit kit;
    Widget* widget = Widget::create();
    widget->enable(false);
    EXPECT_FALSE(widget->isEnabled());
    EXPECT_FALSE(widget->isBright());
    widget->enable(true);
    EXPECT_TRUE(widget->isEnabled());
    EXPECT_TRUE(widget->isBright());
    widget->setBright(false);
    EXPECT_TRUE(widget->isEnabled());
}

TEST(Widget, TextExtensionAnsweredByTextWidgetsOnly)
{
    TestKit kit;
    ui::Button* button = ui::Button::create("button_1.png");
    ui::Text* text = ui::Text::create("", "幼圆", 24);
    ui::ImageView* image = ui::ImageView::create("wu.png");
    Widget* widgets[] = { button, text, image };
    for (Widget* w : widgets)
        w->setString("42");
    EXPECT_EQ(button->getTitleText(), "42");
    EXPECT_EQ(button->getString(), "42");
    EXPECT_EQ(text->getString(), "42");
    EXPECT_EQ(image->getString(), "");
}

TEST(Widget, CloneIsDeepAndKeepsNamesPropertiesAndCallbacks)
{
    TestKit kit;
    kit.runScene();
    ui::Layout* templ = ui::Layout::create();
    templ->setName("gift_info");
    templ->setContentSize(Size(300, 200));
    templ->setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
    templ->setBackGroundColor(Color3B(1, 2, 3));
    templ->setTag(7);
    ui::Button* buy = ui::Button::create("button_1.png");
    buy->setName("buy");
    buy->setTitleText("Buy");
    buy->setPosition(Vec2(150, 50));
    int clicked = 0;
    buy->addClickEventListener([&](Ref*) { ++clicked; });
    ui::Layout* inner = ui::Layout::create();
    inner->setName("inner");
    ui::Text* price = ui::Text::create("12", "Arial", 20);
    price->setName("gift_price");
    inner->addChild(price);
    templ->addChild(buy);
    templ->addChild(inner);

    Widget* copy = templ->clone();
    ASSERT_NE(copy, nullptr);
    copy->setPosition(Vec2(0, 600));
    kit.scene()->addChild(copy);
    EXPECT_EQ(copy->getName(), "gift_info");
    EXPECT_EQ(copy->getTag(), 7);
    EXPECT_EQ(copy->getContentSize(), Size(300, 200));
    EXPECT_EQ(kit.findAs<ui::Text>("gift_info/inner/gift_price")->getString(), "12");
    auto* copiedBuy = kit.findAs<ui::Button>("gift_info/buy");
    ASSERT_NE(copiedBuy, nullptr);
    EXPECT_NE(copiedBuy, buy);
    EXPECT_EQ(copiedBuy->getTitleText(), "Buy");
    EXPECT_TRUE(kit.tap("gift_info/buy"));
    EXPECT_EQ(clicked, 1);
    // The clone's renderers are its own: one background, one set of faces.
    EXPECT_EQ(copy->getChildrenCount(), templ->getChildrenCount());
    EXPECT_EQ(copiedBuy->getChildrenCount(), buy->getChildrenCount());
}

TEST(Widget, TreeDumpShowsWidgetTexts)
{
    TestKit kit;
    kit.runScene();
    ui::Text* text = ui::Text::create("余额", "幼圆", 24);
    text->setName("balance");
    kit.scene()->addChild(text);
    EXPECT_NE(kit.dumpTree().find("Text \"balance\""), std::string::npos) << kit.dumpTree();
    EXPECT_NE(kit.dumpTree().find("text=\"余额\""), std::string::npos) << kit.dumpTree();
}

} // namespace
