/*
 * Draws small scenes through the screenshot check and judges them by what comes back: the pixels
 * of the written PNG, or the text of the failure. The first fixture covers the picture itself and
 * the reasons for refusing a frame. The second builds labels, blocks and controls on a dark ground
 * and reads the sight check's findings as one string, empty when nothing is wrong. Drawing order
 * decides most of those cases, so the order in which pieces are added matters, and a loop over
 * cases has to start from a fresh scene each time round. The contrast formula and the debt
 * matching are tested directly, without a scene.
 */
#include "kit/Screenshot.h"

#include "engine/base/Console.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/render/Image.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"
#include "kit/SightCheck.h"
#include "kit/SightDebts.h"
#include "kit/TestKit.h"

#include <gtest/gtest.h>

#include <filesystem>

using engine::Color4B;
using engine::testkit::screenshot;
using engine::testkit::screenshotFolder;
using engine::testkit::TestKit;

namespace {

// The pixel at design point (x, y) of a decoded 720 x 1280 screenshot (rows from the top).
Color4B pixelAt(engine::Image& image, int x, int y)
{
    // Design y counts upwards and the file's rows downwards, so y = 30 is row 1249. Four bytes a
    // pixel are assumed and nothing is bounds-checked: x must be within 0 to 719 and y within 0 to
    // 1279, and the caller must have checked the image's size first.
    const uint8_t* p = image.getData() + (static_cast<size_t>(1279 - y) * 720 + x) * 4;
    return Color4B(p[0], p[1], p[2], p[3]);
}

// GoogleTest builds a new fixture object for each test, so no test sees nodes that another one
// added to the kit's scene.
class ScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override { kit.runScene(); }
    TestKit kit;
};

} // namespace

TEST_F(ScreenshotTest, WritesTheSceneAsADesignSizedPngInTheBuildFolder)
{
    // Only this test touches its file: CTest runs the fixture's other tests beside it, and a
    // removal in their set-up deleted the picture between its writing and its reading.
    std::filesystem::remove(screenshotFolder() + "KitScreenshotScene.png");
    // At (20, 30) with a size of 100 x 50 it covers x 20 to 119 and y 30 to 79. The four pixels
    // read below are its first and last corner inside, and the nearest pixel outside to the right
    // and above.
    auto* red = engine::LayerColor::create(Color4B(255, 0, 0, 255), 100, 50);
    red->setPosition(20, 30);
    kit.scene()->addChild(red);

    ::testing::AssertionResult result = screenshot(kit, "KitScreenshotScene");
    ASSERT_TRUE(result);
    const std::string path = screenshotFolder() + "KitScreenshotScene.png";
    // On success the result's message is the path of the file written, not an empty string.
    EXPECT_EQ(std::string(result.message()), path);
    engine::Image image;
    ASSERT_TRUE(image.initWithImageFile(path));
    ASSERT_EQ(image.getWidth(), 720);
    ASSERT_EQ(image.getHeight(), 1280);
    EXPECT_EQ(pixelAt(image, 20, 30), Color4B(255, 0, 0, 255)); // design y upwards
    EXPECT_EQ(pixelAt(image, 119, 79), Color4B(255, 0, 0, 255));
    // One column past the right edge: black is the colour the frame is cleared to, so nothing bled
    // over and the scale is one pixel to a design point.
    EXPECT_EQ(pixelAt(image, 120, 30), Color4B(0, 0, 0, 255));
    EXPECT_EQ(pixelAt(image, 20, 80), Color4B(0, 0, 0, 255));
}

TEST_F(ScreenshotTest, ANodeIsDrawnWhereItsAncestorsPlaceIt)
{
    auto* holder = engine::Node::create();
    // The green layer has no position of its own, so it can reach (300, 600) only through this
    // holder's transform. It then fills 300 to 309 by 600 to 609, and (305, 605) lies in its
    // middle.
    holder->setPosition(300, 600);
    kit.scene()->addChild(holder);
    auto* green = engine::LayerColor::create(Color4B(0, 255, 0, 255), 10, 10);
    holder->addChild(green);
    // A sibling outside the node drawn. If the whole scene were rendered, the pixel at (5, 5)
    // would be blue instead of the cleared black.
    kit.scene()->addChild(engine::LayerColor::create(Color4B(0, 0, 255, 255), 720, 1280), -1);

    ASSERT_TRUE(screenshot(kit, green, "KitScreenshotNode"));
    engine::Image image;
    ASSERT_TRUE(image.initWithImageFile(screenshotFolder() + "KitScreenshotNode.png"));
    EXPECT_EQ(pixelAt(image, 305, 605), Color4B(0, 255, 0, 255));
    EXPECT_EQ(pixelAt(image, 5, 5), Color4B(0, 0, 0, 255)) << "only the node is drawn";
}

TEST_F(ScreenshotTest, FailsOnABlankFrameARenderErrorAndABadName)
{
    struct Case {
        const char* what;
        const char* name;
        bool drawSomething;
        bool logWhileDrawing;
        const char* failure;
    };
    // Apart from the two blank cases, a 50 x 50 layer on black keeps the frame from being blank,
    // so the failure expected is the one the case is about and not "blank frame".
    const Case cases[] = {
        { "nothing drawn", "KitScreenshotBlank", false, false, "blank frame" },
        { "one flat colour everywhere", "KitScreenshotFlat", true, false, "blank frame" },
        { "a console line while drawing", "KitScreenshotError", true, true, "the renderer reported" },
        { "a path for a name", "../outside", true, false, "not a plain file name" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new scene for each case: a layer left from the case before would give a frame meant to
        // be blank a second colour.
        kit.runScene(engine::Scene::create());
        if (c.drawSomething) {
            // The flat case fills all 720 x 1280 pixels with one colour that is not the clearing
            // colour, which shows that blank means uniform and not merely black.
            const bool flat = std::string(c.name) == "KitScreenshotFlat";
            kit.scene()->addChild(
                engine::LayerColor::create(Color4B(9, 9, 9, 255), flat ? 720 : 50, flat ? 1280 : 50));
        }
        if (c.logWhileDrawing) {
            // A node whose drawing complains, as a missing program or font would.
            struct Complaining : engine::Node {
                void draw(engine::Renderer&, const engine::AffineTransform&, uint32_t) override
                {
                    // The line has to be logged from inside draw, since a console line counts as a
                    // render error when it comes while the frame is being drawn.
                    engine::log("cannot draw this");
                }
            };
            auto* node = new Complaining();
            node->autorelease();
            kit.scene()->addChild(node);
        }
        ::testing::AssertionResult result = screenshot(kit, c.name);
        EXPECT_FALSE(result);
        EXPECT_NE(std::string(result.message()).find(c.failure), std::string::npos) << result.message();
        // These failures leave no picture behind, unlike a failed sight check, whose frame is
        // already written. For "../outside" the path looked at is in the folder above the
        // screenshots, where a name taken as a path would have put it.
        EXPECT_FALSE(std::filesystem::exists(screenshotFolder() + c.name + ".png"));
    }
}

namespace {

using engine::testkit::SightExemptions;

// A scene on a dark ground, with the pieces of each case added on top.
class SightCheckTest : public ::testing::Test {
protected:
    // Also called by hand in the loops over cases, after a new scene is run, to put the ground and
    // the mark back. The ground's order of -10 leaves room for pieces at -1 that still draw over
    // it.
    void SetUp() override
    {
        kit.runScene();
        kit.scene()->addChild(engine::LayerColor::create(Color4B(20, 30, 40, 255), 720, 1280), -10);
        // A mark over everything, so that no frame of a case is blank.
        auto* mark = engine::LayerColor::create(Color4B(200, 0, 0, 255), 10, 10);
        // Tucked into the top right corner, x 700 to 709 and y 1260 to 1269, away from the labels
        // and controls of the cases. Its order of 100 keeps it visible over a full-screen page,
        // which would otherwise leave one flat colour.
        mark->setPosition(700, 1260);
        kit.scene()->addChild(mark, 100);
    }

    // Every label starts out as "caption", the name the expected messages look for; a test with
    // two labels renames the second. It joins the scene at the default order, so it draws over
    // blocks added before it and under those added after.
    engine::Label* label(
        const std::string& text, const engine::Vec2& at, const Color4B& colour = Color4B::WHITE)
    {
        engine::Label* label = engine::Label::createWithSystemFont(text, "幼圆", 30);
        label->setName("caption");
        label->setTextColor(colour);
        label->setPosition(at);
        kit.scene()->addChild(label);
        return label;
    }

    // A small block added after a label covers it, and one of a fifth of the screen or more
    // (184320 of 921600 pixels) counts as a page on top, which silences the finding.
    engine::LayerColor* block(const Color4B& colour, const engine::Rect& where, const std::string& name)
    {
        auto* block = engine::LayerColor::create(colour, where.size.width, where.size.height);
        block->setName(name);
        block->setPosition(where.origin);
        kit.scene()->addChild(block);
        return block;
    }

    // A control: a widget with a click callback, as the pages make them.
    engine::ui::Widget* control(const engine::Rect& where, const std::string& name)
    {
        auto* widget = engine::ui::Widget::create();
        widget->setName(name);
        widget->setContentSize(where.size);
        // With the anchor at zero, the position is the lower left corner, so the rectangle passed
        // in is the one the check measures and reports.
        widget->setAnchorPoint(engine::Vec2::ZERO);
        widget->setPosition(where.origin);
        widget->setTouchEnabled(true);
        // The callback may be empty but must be there: a plain Widget is not one of the control
        // classes checkControl knows, so it is looked at only because it has touch callbacks.
        widget->addClickEventListener([](engine::Ref*) {});
        kit.scene()->addChild(widget);
        return widget;
    }

    // The screenshot's failure message (empty when it passes).
    std::string problems(const SightExemptions& exempt = {})
    {
        // Each test its own file: the tests run side by side.
        const std::string name
            = std::string("KitSight") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        ::testing::AssertionResult result = screenshot(kit, name, exempt);
        return result ? std::string() : std::string(result.message());
    }

    TestKit kit;
};

} // namespace

TEST(SightContrast, FollowsTheRelativeLuminanceOfCommonAccessibilityRules)
{
    using engine::testkit::contrastRatio;
    using engine::testkit::relativeLuminance;
    // Black has luminance 0 and white 1, so the ratio is (1 + 0.05) / (0 + 0.05) = 21, the largest
    // possible. Equal colours give 1, the smallest.
    EXPECT_NEAR(contrastRatio(relativeLuminance(0, 0, 0), relativeLuminance(255, 255, 255)), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(relativeLuminance(90, 90, 90), relativeLuminance(90, 90, 90)), 1.0, 1e-9);
    // #767676 on white is the well-known 4.54:1.
    EXPECT_NEAR(
        contrastRatio(relativeLuminance(0x76, 0x76, 0x76), relativeLuminance(255, 255, 255)), 4.54, 0.01);
}

TEST_F(SightCheckTest, PassesReadableTextAndReachableControls)
{
    label("设置 Settings", { 360, 640 });
    label("看不见", { 360, 3000 }); // wholly off the screen: not looked at
    control({ 100, 100, 200, 80 }, "btn_ok");
    // A sibling drawn beneath the widget, not a child of it, so its pixels do not count as the
    // control's own. At 200 x 80 it is far too small to pass for a page.
    block(Color4B(200, 60, 60, 255), { 100, 100, 200, 80 }, "btn_ok_face")->setLocalZOrder(-1);
    EXPECT_EQ(problems(), "");
}

TEST_F(SightCheckTest, NamesWhatCoversALabelWhollyOrInPart)
{
    struct Case {
        const char* what;
        engine::Rect cover;
        const char* expected;
    };
    // Both chips stay well under a fifth of the screen (220 x 80 is 17600 pixels), so they are
    // reported and not taken for a page. Only the first case names a percentage, since how much of
    // the text the right half holds depends on the glyphs.
    const Case cases[] = {
        { "wholly", { 250, 600, 220, 80 }, "it is covered (100% of its text) by LayerColor \"chip\"" },
        { "its right half", { 360, 600, 200, 80 }, "by LayerColor \"chip\"" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kit.runScene(engine::Scene::create());
        SetUp();
        label("123456", { 360, 640 });
        block(Color4B(200, 160, 60, 255), c.cover, "chip");
        const std::string found = problems();
        EXPECT_NE(found.find("Label \"caption\""), std::string::npos) << found;
        EXPECT_NE(found.find(c.expected), std::string::npos) << found;
    }
}

// Text over text hides little of either's pixels, its strokes crossing the other's, yet
// neither reads; text beside text or a line below, their strokes near, reads well.
TEST_F(SightCheckTest, FailsTextLyingOnOtherText)
{
    struct Case {
        const char* what;
        engine::Vec2 over; // where "100" stands; "400" is at (360, 640)
        Color4B colour;
        bool found;
    };
    // The check counts text pixels within two pixels of the other text and fails above a tenth of
    // the smaller text's. Moved down 14 points, to y = 626, "100" still crosses the strokes of
    // "400"; at 22 points, y = 618, it comes near along the facing edge alone.
    const Case cases[] = {
        { "in the same colour, a little lower", { 356, 634 }, Color4B::WHITE, true },
        { "in the same colour, at the same place", { 360, 640 }, Color4B::WHITE, true },
        { "in another colour, a little to the right", { 372, 643 }, Color4B(240, 208, 140, 255), true },
        { "a line lower, over its lower half", { 360, 626 }, Color4B::WHITE, true },
        { "beside it, the strokes just apart", { 406, 640 }, Color4B::WHITE, false },
        { "a line lower, the strokes touching", { 360, 618 }, Color4B::WHITE, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kit.runScene(engine::Scene::create());
        SetUp();
        label("400", { 360, 640 });
        // Added second, hence drawn later. A label is compared with those drawn after it, so the
        // finding falls on "caption" and names "bet", not the other way round.
        label("100", c.over, c.colour)->setName("bet");
        const std::string found = problems();
        if (c.found) {
            // Named as covered where the crossing strokes hide enough of it.
            EXPECT_NE(found.find("Label \"caption\" in Scene (text \"400\"): "), std::string::npos) << found;
            // Either message is right, depending on how many pixels the crossing strokes hide:
            // findTextOver is asked only when the search for a cover has reported nothing.
            const bool named = found.find("covered") != std::string::npos
                ? found.find("by Label \"bet\"") != std::string::npos
                : found.find("its text lies under the text of Label \"bet\" in Scene (text \"100\")")
                    != std::string::npos;
            EXPECT_TRUE(named) << found;
        } else {
            EXPECT_EQ(found, "");
        }
    }
}

TEST_F(SightCheckTest, TextUnderAPageOnTopIsNotOnTheScreen)
{
    label("大厅", { 360, 640 });
    // All 921600 pixels, past the fifth at which checkLabel passes the text over. The same block
    // at the size of a chip would be reported as a cover.
    block(Color4B(60, 60, 60, 255), { 0, 0, 720, 1280 }, "page");
    EXPECT_EQ(problems(), "");
}

TEST_F(SightCheckTest, FailsTextTooCloseToItsGroundEmptyOrCutByTheEdge)
{
    struct Case {
        const char* what;
        Color4B colour;
        engine::Vec2 at;
        float scale;
        const char* expected;
    };
    // The bubble case gives 1.04:1, printed with two decimals, so "1.0" matches its start. Navy
    // against the ground comes to about 1.16:1. "it draws nothing" begins both messages for text
    // without pixels, so the case holds whichever of them a scale of 0 leads to.
    const Case cases[] = {
        { "white on a white bubble", Color4B(250, 250, 250, 255), { 360, 640 }, 1, "has a contrast of 1.0" },
        { "navy on the dark ground", Color4B(20, 40, 80, 255), { 360, 640 }, 1, "below 3:1" },
        { "past the left edge", Color4B::WHITE, { 10, 200 }, 1, "it lies partly off the screen" },
        { "shrunk to nothing", Color4B::WHITE, { 360, 640 }, 0, "it draws nothing" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kit.runScene(engine::Scene::create());
        SetUp();
        // The bubble has to go in before the label: both have the same order, and added afterwards
        // it would cover the text instead of lying beneath it.
        if (std::string(c.what) == "white on a white bubble")
            block(Color4B(255, 255, 255, 255), { 200, 600, 320, 80 }, "bubble");
        label("12:30 提示", c.at, c.colour)->setScale(c.scale);
        const std::string found = problems();
        EXPECT_NE(found.find(c.expected), std::string::npos) << found;
    }
}

TEST_F(SightCheckTest, TextScrolledOutOfAClippingListIsNotLookedAt)
{
    auto* list = engine::ui::Layout::create();
    list->setClippingEnabled(true);
    list->setContentSize({ 720, 200 });
    list->setPosition({ 0, 400 });
    kit.scene()->addChild(list);
    engine::Label* row = engine::Label::createWithSystemFont("第九行", "幼圆", 30);
    row->setPosition({ 360, 900 }); // above the list's view
    list->addChild(row);
    EXPECT_EQ(problems(), "");
}

TEST_F(SightCheckTest, TextPastTheScreensEdgeOutsideItsClippingListIsNotLookedAt)
{
    auto* list = engine::ui::Layout::create();
    list->setClippingEnabled(true);
    list->setContentSize({ 720, 200 });
    list->setPosition({ 0, 1000 });
    kit.scene()->addChild(list);
    engine::Label* row = engine::Label::createWithSystemFont("第一行", "幼圆", 30);
    // Positions count from the list's corner, so the text's middle is at 1000 + 280 = 1280, the
    // screen's top edge, while the view ends at 1200. Part of the text is on the screen, but the
    // list's clip leaves none of it, and checkLabel stops there before it works out the share off
    // the screen.
    row->setPosition({ 360, 280 }); // scrolled above the list's view, half past the screen's top
    list->addChild(row);
    EXPECT_EQ(problems(), "");
    // Same tree, same position: the clip alone decides whether the row is judged. Without it about
    // half the text is past the edge, far over the 2% allowed for rounding.
    list->setClippingEnabled(false); // now it shows, cut by the screen's edge
    EXPECT_NE(problems().find("it lies partly off the screen"), std::string::npos);
}

TEST_F(SightCheckTest, FailsAControlOffTheScreenOrUnderAnotherOne)
{
    // It spans x -40 to 120, so its centre (40, 1220) is still on the screen and its touch is
    // tried as well; nothing else lies there, which leaves one finding.
    control({ -40, 1185, 160, 70 }, "btn_back");
    control({ 300, 300, 200, 100 }, "btn_sit");
    // It covers 350 to 450 by 320 to 380 and so holds the centre of "btn_sit", (400, 350). At 6000
    // square points it is too small to excuse the control under it.
    control({ 350, 320, 100, 60 }, "badge"); // added later: on top
    const std::string found = problems();
    EXPECT_NE(
        found.find(
            "Widget \"btn_back\" in Scene: it lies partly off the screen, at (-40, 1185) to (120, 1255)"),
        std::string::npos)
        << found;
    EXPECT_NE(
        found.find(
            "Widget \"btn_sit\" in Scene: a touch at its centre (400, 350) is taken by Widget \"badge\""),
        std::string::npos)
        << found;
    // The badge has the same centre and gets its own touch, so just the control beneath is at
    // fault.
    EXPECT_EQ(found.find("\"badge\" in Scene:"), std::string::npos) << found;
}

TEST_F(SightCheckTest, AControlUnderABoxOnTopIsNotLookedAt)
{
    control({ 300, 300, 200, 100 }, "btn_sit");
    // checkTouch drops the finding because the taker's area, 720 x 1280, is over a fifth of the
    // screen. The badge of the test before takes a touch in the same way but is small, and is
    // reported.
    auto* mask = control({ 0, 0, 720, 1280 }, "mask"); // a box's mask takes every touch
    mask->setLocalZOrder(5);
    EXPECT_EQ(problems(), "");
}

TEST_F(SightCheckTest, ControlsAreProbedAndThePageIsLeftAsItWas)
{
    // A menu that closes on a touch going down outside its panel, over a page whose button
    // lies beside the panel: the check reaches the button and the entries with the menu open.
    control({ 500, 100, 150, 80 }, "btn_page");
    engine::Node* menu = engine::Node::create();
    menu->setName("menu");
    kit.scene()->addChild(menu, 10);
    // 300 x 400 is 120000 square points, under a fifth of the screen, so the open menu does not
    // count as a page and the button beside it is still checked.
    auto* panel = engine::LayerColor::create(Color4B(60, 60, 60, 255), 300, 400);
    panel->setName("panel");
    panel->setPosition(100, 600);
    menu->addChild(panel);
    auto* entry = engine::ui::Widget::create();
    entry->setName("entry");
    entry->setContentSize({ 200, 80 });
    entry->setAnchorPoint(engine::Vec2::ZERO);
    // Relative to the panel: the entry stands at (150, 650) in the scene and its centre is (250,
    // 690).
    entry->setPosition({ 50, 50 });
    entry->setTouchEnabled(true);
    entry->addClickEventListener([](engine::Ref*) {});
    panel->addChild(entry);
    int began = 0;
    auto* outside = engine::EventListenerTouchOneByOne::create();
    outside->setSwallowTouches(false);
    // The answer the probe goes by: this listener would not keep a touch at any point, so the
    // button behind it counts as reachable.
    outside->claimTest = [](const engine::Vec2&) { return false; };
    // What a real touch would set off. The counter and the menu's visibility give away a check
    // that sends touches instead of asking about them.
    outside->onTouchBegan = [&](engine::Touch*, engine::Event*) {
        ++began;
        menu->setVisible(false);
        return false;
    };
    kit.dispatcher()->addEventListenerWithSceneGraphPriority(outside, menu);
    EXPECT_EQ(problems(), "");
    EXPECT_EQ(began, 0) << "no touch went down";
    EXPECT_TRUE(menu->isVisible());

    // A listener that cannot be asked, in front of a control, is named for it.
    outside->claimTest = nullptr;
    // Having no claim test, the listener is assumed to take the touch, since calling onTouchBegan
    // to find out would close the menu. The menu has been given no size, so it cannot be excused
    // as a page either.
    const std::string found = problems();
    EXPECT_NE(found.find("Widget \"btn_page\" in Scene: a touch at its centre (575, 140) is taken by Node "
                         "\"menu\" in Scene, whose listener has no claim test"),
        std::string::npos)
        << found;
    EXPECT_EQ(began, 0);
}

TEST_F(SightCheckTest, TextFadingUnderHalfItsOpacityIsNotLookedAt)
{
    auto* banner = engine::ui::Widget::create(); // widgets hand their opacity to their children
    banner->setName("banner");
    kit.scene()->addChild(banner);
    engine::Label* text = engine::Label::createWithSystemFont("Player2 进入了房间", "幼圆", 30);
    text->setPosition({ 360, 640 });
    banner->addChild(text);
    // 100 is below 128, the opacity from which a glyph pixel counts as solid, so checkLabel
    // returns before drawing anything. The label's own opacity is untouched; the value comes down
    // from the banner.
    banner->setOpacity(100); // a moment of its fade-out
    EXPECT_EQ(problems(), "");
}

TEST_F(SightCheckTest, AnExemptionNeedsAReasonANodeAndAFinding)
{
    label("123456", { 360, 640 });
    block(Color4B(200, 160, 60, 255), { 250, 600, 220, 80 }, "chip");
    // The path names the label the finding is about, not the chip that causes it.
    EXPECT_EQ(problems({ { "caption", "the chip flies over the amount for half a second" } }), "");

    // Three faults in one call, all reported together. The exemption without a reason still lets
    // its finding off, so the complaint is about the missing reason; "chip" exists but has no
    // finding of its own, being the cover and not the label covered.
    const std::string found
        = problems({ { "caption", "" }, { "no_such_node", "gone" }, { "chip", "nothing wrong" } });
    EXPECT_NE(found.find("the exemption of \"caption\" gives no reason"), std::string::npos) << found;
    EXPECT_NE(found.find("the exemption of \"no_such_node\" names no node"), std::string::npos) << found;
    EXPECT_NE(found.find("the exemption of \"chip\" is not needed"), std::string::npos) << found;
}

// A debt holds its node's findings in its screenshot only; at a live table of a world run a
// "*" stands for whichever seat and label. The cases name their own entries, so that the list's
// entries can go as their pages are mended.
TEST(SightDebts, HoldTheirNodesFindingsInTheirScreenshotOnly)
{
    using engine::testkit::sightDebtHolds;
    const std::string name = "Label \"name_label\" in GameScene/seat_layer/seat_";
    // The cases pin down the "*": it stands for "3", "12" or nothing at all, but not for
    // "3/badge", so a debt on a seat's label does not spread to nodes further down.
    const std::string anySeat = name + "*";
    const std::string pot = "Label \"pot_total\" in GameScene";
    struct Case {
        std::string debt; // the entry's node, in the screenshot "records-03-hands-played"
        const char* screenshot;
        std::string finding;
        bool holds;
    };
    // After the node's path the finding must go on with ":" or " (text", which is why "GameSceneX"
    // does not match an entry ending in "GameScene".
    const Case cases[] = {
        { anySeat, "records-03-hands-played", name + "3 (text \"Bot\"): its text has a contrast of 1.45:1",
            true },
        { anySeat, "records-03-hands-played", name + "12: it lies partly off the screen", true },
        { anySeat, "records-03-hands-played", name + "3/badge (text \"Bot\"): covered", false },
        { anySeat, "records-03-hands-played", name + ": covered", true },
        { anySeat, "records-04-hand-collected", name + "3 (text \"Bot\"): covered", false },
        { anySeat, "records-03-hands-played",
            "Label \"chips_won\" in GameScene/seat_layer/seat_3 (text \"+20\"): its text has a contrast of "
            "1.45:1",
            false },
        { pot, "records-03-hands-played", pot + " (text \"20\"): too little contrast", true },
        { pot, "records-03-hands-played", pot + ": too little contrast", true },
        { pot, "records-03-hands-played",
            "Label \"pot_total\" in GameSceneX (text \"20\"): too little contrast", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.debt + " / " + c.screenshot + " / " + c.finding);
        EXPECT_EQ(sightDebtHolds("records-03-hands-played", c.debt, c.screenshot, c.finding), c.holds);
    }
    // The list itself is asked: a seat's name under a winner's glow is so by design at a world
    // run's live table.
    EXPECT_TRUE(engine::testkit::isSightDebt("account-14-table",
        "Label \"name_label\" in GameScene/seat_layer/seat_2 (text \"Bot Chen\"): 1.85:1"));
    // The same seat one level deeper: the entry that holds the name above does not hold a label
    // inside the seat's badge.
    EXPECT_FALSE(engine::testkit::isSightDebt("account-14-table",
        "Label \"name_label\" in GameScene/seat_layer/seat_2/badge (text \"Bot\"): 1.85:1"));
}
