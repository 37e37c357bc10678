/*
 * Checks a handle that finds widgets by name below a root and then reads or changes them. A lookup
 * that succeeds is cached, and an owning handle holds references to its root and to the cached
 * widgets, so the tests follow reference counts as well as results. The setters and getters go
 * through the same names and must put up with missing ones. All tests share the tree built in
 * SetUp, where one name occurs twice at different depths. Picture and frame caches are shared by
 * the whole process, so entries made here are taken out again.
 */
#include "base/SmartWidget.h"

#include "engine/render/PictureManifest.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "kit/TestKit.h"

#include <gtest/gtest.h>

#include <fstream>

using engine::ui::Button;
using engine::ui::ImageView;
using engine::ui::Layout;
using engine::ui::Text;
using engine::ui::Widget;

// root
//   panel          (Layout)
//     ok           (Button "OK")      <- depth 2
//     deep         (Layout)
//       amount     (Text "250")       <- depth 3
//       ok         (Text)             <- a deeper "ok"
//   icon           (ImageView)
//   bar            (LoadingBar)
//   spr            (Sprite, no widget)
class SmartWidgetTest : public ::testing::Test {
protected:
    // The pictures are registered first because the button, image view, bar and sprite below are
    // created from them. Their sizes differ, so a later check can tell which one is shown.
    void SetUp() override
    {
        engine::PictureManifest* pictures = engine::PictureManifest::getInstance();
        pictures->addPicture("btn.png", { 100, 40, { 1, 2, 3, 255 } });
        pictures->addPicture("icon_a.png", { 30, 30, { 9, 9, 9, 255 } });
        pictures->addPicture("icon_b.png", { 50, 20, { 8, 8, 8, 255 } });
        kit.runScene();
        root = Layout::create();
        root->setName("root");
        root->setContentSize({ 720, 1280 });
        kit.scene()->addChild(root);
        panel = add<Layout>(root, "panel");
        ok = Button::create("btn.png");
        ok->setName("ok");
        ok->setTitleText("OK");
        ok->setPosition({ 360, 640 });
        // Added before the deep layout, which matters to the depth-first search: it meets this
        // button before it goes down to the text of the same name.
        panel->addChild(ok);
        Layout* deep = add<Layout>(panel, "deep");
        amount = add<Text>(deep, "amount");
        amount->setString("250");
        add<Text>(deep, "ok");
        icon = ImageView::create("icon_a.png");
        icon->setName("icon");
        root->addChild(icon);
        bar = engine::ui::LoadingBar::create("btn.png");
        bar->setName("bar");
        root->addChild(bar);
        // A node with a name that is not a widget, for the lookup that must pass it over.
        engine::Sprite* sprite = engine::Sprite::create("icon_a.png");
        sprite->setName("spr");
        root->addChild(sprite);
    }
    // The manifest is a singleton, so pictures left in it would reach the next test.
    void TearDown() override { engine::PictureManifest::getInstance()->clear(); }

    // Creates a named widget under the parent, which then keeps it alive; the returned pointer
    // owns nothing.
    template <class T> static T* add(engine::Node* parent, const char* name)
    {
        T* widget = T::create();
        widget->setName(name);
        parent->addChild(widget);
        return widget;
    }

    engine::testkit::TestKit kit;
    Layout* root = nullptr;
    Layout* panel = nullptr;
    Button* ok = nullptr;
    Text* amount = nullptr;
    ImageView* icon = nullptr;
    engine::ui::LoadingBar* bar = nullptr;
};

TEST_F(SmartWidgetTest, FindsTheShallowestWidgetOnceAndCachesIt)
{
    SmartWidget handle(root);
    EXPECT_EQ(handle.seekWidget(""), root);
    EXPECT_EQ(handle.seekWidget("ok"), ok); // breadth first: the button beats the deeper text
    EXPECT_EQ(handle.seekWidget("amount"), amount);
    // Two entries, for "ok" and "amount": the empty name gives the root itself and takes no place
    // in the cache.
    EXPECT_EQ(handle.cacheSize(), 2u);
    // Found once, kept: renamed in the tree, the cache still answers.
    amount->setName("renamed");
    EXPECT_EQ(handle.seekWidget("amount"), amount);
    // A node that is no widget, and a missing name, are neither found nor cached.
    EXPECT_EQ(handle.seekWidget("spr"), nullptr);
    EXPECT_EQ(handle.seekWidget("nothing"), nullptr);
    EXPECT_EQ(handle.cacheSize(), 2u);
    EXPECT_FALSE(handle["nothing"]);
    EXPECT_TRUE(handle["panel"]);
    EXPECT_EQ(handle.seek<Button>("ok"), ok);
    // The widget is found but is a Text, so the typed lookup gives null rather than a wrong cast.
    EXPECT_EQ(handle.seek<Button>("amount"), nullptr);

    EXPECT_EQ(SmartWidget::seekDeepthPrior(root, "ok"), ok);
    EXPECT_EQ(SmartWidget::seekBreadthPrior(nullptr, "ok"), nullptr);
    // The search includes the node it starts from.
    EXPECT_EQ(SmartWidget::seekBreadthPrior(root, "root"), root);
}

TEST_F(SmartWidgetTest, ReferencesFollowTheHandle)
{
    // Counts are compared with these starting values, because the tree already holds references of
    // its own.
    const unsigned rootCount = root->getReferenceCount();
    const unsigned okCount = ok->getReferenceCount();
    {
        SmartWidget handle(root);
        EXPECT_EQ(root->getReferenceCount(), rootCount + 1);
        handle.seekWidget("ok");
        // The lookup caches the button and takes a reference to it, beyond the one its parent
        // holds.
        EXPECT_EQ(ok->getReferenceCount(), okCount + 1);
        // A copy takes its own references to the root and to the cached widgets, so either handle
        // can go first.
        SmartWidget copy(handle);
        EXPECT_EQ(root->getReferenceCount(), rootCount + 2);
        EXPECT_EQ(ok->getReferenceCount(), okCount + 2);
        copy = handle; // same widget: kept
        handle = root; // its own widget: the cache stays
        EXPECT_EQ(handle.cacheSize(), 1u);
        copy = panel; // another widget: the cache is emptied
        EXPECT_EQ(copy.cacheSize(), 0u);
        // Emptying the copy's cache gave back one reference to the button; the first handle still
        // holds its own.
        EXPECT_EQ(ok->getReferenceCount(), okCount + 1);
        // The copy now holds the panel, so one handle is left on the root.
        EXPECT_EQ(root->getReferenceCount(), rootCount + 1);

        // A cached widget stays alive after leaving the tree, until removeWidget.
        handle.removeWidget(ok);
        EXPECT_EQ(handle.cacheSize(), 0u);
        EXPECT_EQ(ok->getParent(), nullptr);

        SmartWidget weak(root);
        // The constructor had taken a reference; this call gives it back and leaves a plain
        // pointer. The count falls to rootCount + 1, which is the first handle's share.
        weak.weekAssign(root);
        EXPECT_FALSE(weak.isOwning());
        EXPECT_EQ(root->getReferenceCount(), rootCount + 1);
        weak = panel; // never owning again
        EXPECT_EQ(weak.get(), panel);
    }
    // With the handles gone, the count is back where it began.
    EXPECT_EQ(root->getReferenceCount(), rootCount);
}

TEST_F(SmartWidgetTest, SettersAndGettersByName)
{
    SmartWidget handle(root);
    // The default of -1 differs from the real value, so a failed read could not pass for 250.
    EXPECT_EQ(handle.getWidgetInt("amount", -1), 250);
    EXPECT_FLOAT_EQ(handle.getWidgetFloat("amount", -1), 250.0f);
    handle.setString("amount", "");
    // An empty text counts as no number and gives the default, not 0.
    EXPECT_EQ(handle.getWidgetInt("amount", -1), -1);
    EXPECT_EQ(handle.getWidgetInt("missing", 7), 7);
    // A null default is allowed and comes back as an empty string.
    EXPECT_EQ(handle.getString("missing", nullptr), "");
    EXPECT_EQ(handle.getString("missing", "d"), "d");
    // The default is for a name that is not found. The panel is found, so its lack of text gives
    // an empty string.
    EXPECT_EQ(handle.getString("panel", "d"), ""); // no text of its own
    // On a button the text goes to its title.
    handle.setString("ok", "Go");
    EXPECT_EQ(ok->getTitleText(), "Go");

    handle.setEnable("ok", false);
    EXPECT_FALSE(ok->isEnabled());
    // Disabling also dims the button, so that it looks as it behaves.
    EXPECT_FALSE(ok->isBright());
    handle.setVisible("icon", false);
    EXPECT_FALSE(handle.isWidgetVisible("icon"));
    EXPECT_FALSE(handle.isWidgetVisible("missing"));
    handle.setPercent("bar", 40);
    EXPECT_FLOAT_EQ(bar->getPercent(), 40.0f);
    handle.setPercent("amount", 40); // not a bar: nothing

    handle.setImage("icon", "icon_b.png");
    EXPECT_EQ(icon->getFile(), "icon_b.png");
    // A widget of the wrong kind is reported on the console, and the test runs on past it.
    handle.setImage("amount", "icon_b.png");
    EXPECT_TRUE(kit.console().contains("Assert failed: setImage: \"amount\" is no image view"));

    // Nothing happens on missing names, and nothing breaks.
    handle.setEnable("missing", true);
    handle.setImage("missing", "x.png");
    handle.addTouchEndedListener(
        "missing", [](engine::Ref*) {}, false);
    // A missing name gives null, so callers must check before using the sprite.
    EXPECT_EQ(handle.getImageAsSprite("missing"), nullptr);
}

TEST_F(SmartWidgetTest, FramesThatDoNotExistAreLoggedAndChangeNothing)
{
    SmartWidget handle(root);
    handle.setImageByFrame("icon", "nope.png");
    EXPECT_EQ(icon->getFile(), "icon_a.png");
    // The error goes to a file in the kit's writable folder, with the source file's name and the
    // frame that was not found.
    std::ifstream in(kit.writablePath() + "log_error.txt");
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_NE(line.find("SmartWidget.cpp:"), std::string::npos) << line;
    EXPECT_NE(line.find("显示图元 nope.png 出错：资源不存在！"), std::string::npos) << line;

    engine::Sprite* source = engine::Sprite::create("icon_b.png");
    // Puts the picture's frame in the cache under another name, so that the lookup must go by
    // frame name and not by file.
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(source->getSpriteFrame(), "frame_b");
    handle.setImageByFrame("icon", "frame_b");
    EXPECT_EQ(icon->getFile(), "frame_b");
    engine::Sprite* copy = handle.getImageAsSprite("icon");
    ASSERT_NE(copy, nullptr);
    // The sprite has the width of icon_b, 50, and not the 30 of the icon's first picture.
    EXPECT_EQ(copy->getContentSize().width, 50);
    // The frame cache is shared too, and clearing the manifest in TearDown is a separate matter.
    engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName("frame_b");
}

TEST_F(SmartWidgetTest, TouchListenersByNameWithAPartnerLitWhileDown)
{
    SmartWidget handle(root);
    int ended = 0;
    bool partnerLitWhileDown = false;
    // The second name is the partner, an image that is lit while the button is held down. The call
    // itself comes at the release.
    handle.addTouchEndedListener(
        "ok", "icon",
        [&](engine::Ref* sender) {
            ++ended;
            EXPECT_EQ(sender, ok);
        },
        true);
    handle.addTouchListener(
        "icon", [&](engine::Ref*, Widget::TouchEventType) {}, false);
    kit.touchBegan(kit.centreOf(ok));
    // Read between press and release, the one moment when the partner should be lit.
    partnerLitWhileDown = icon->isHighlighted();
    kit.touchEnded(kit.centreOf(ok));
    EXPECT_TRUE(partnerLitWhileDown);
    EXPECT_FALSE(icon->isHighlighted());
    EXPECT_EQ(ended, 1);

    // Slid off: cancelled, no call, the partner dark again.
    ASSERT_TRUE(kit.pressAndSlideOff("root/ok", { 10, 10 }));
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(icon->isHighlighted());

    std::vector<Widget::TouchEventType> types;
    // Setting this listener takes the place of the earlier one on the button, so the ended counter
    // must stay at 1 after the tap.
    handle.addTouchListener(
        "ok", [&](engine::Ref*, Widget::TouchEventType type) { types.push_back(type); }, true);
    ASSERT_TRUE(kit.tap("root/ok"));
    EXPECT_EQ(types,
        (std::vector<Widget::TouchEventType> {
            Widget::TouchEventType::BEGAN, Widget::TouchEventType::ENDED }));
    EXPECT_EQ(ended, 1); // replaced
}
