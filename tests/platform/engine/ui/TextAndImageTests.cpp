// Text widgets, the image view and the loading bar.
#include "kit/TestKit.h"

#include "engine/render/PictureManifest.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/text/Label.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace engine;
using engine::testkit::TestKit;

namespace {

// Six characters at size 20 make 6 * 20 = 120. An area 50 wide holds two of them, since three need
// 60, so the text takes three lines.
TEST(Text, FollowsItsTextUntilGivenAnArea)
{
    TestKit kit;
    ui::Text* text = ui::Text::create("一二三四五六", "幼圆", 20);
    EXPECT_FLOAT_EQ(text->getContentSize().width, 120); // CJK characters are one em wide
    float oneLine = text->getContentSize().height;
    // Turns off sizing by the text, so that the size set next stands and becomes the wrapping
    // area.
    text->ignoreContentAdaptWithSize(false);
    text->setContentSize(Size(50, 100));
    EXPECT_EQ(text->getContentSize(), Size(50, 100));
    EXPECT_EQ(text->getVirtualRendererSize(), Size(50, 100));
    auto* label = dynamic_cast<Label*>(text->getVirtualRenderer());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getStringNumLines(), 3) << "wraps at the area's width";
    EXPECT_GT(oneLine, 0);
    EXPECT_EQ(text->getStringLength(), 6u);
}

// The expected widths are sums of xadvance: 22 for "0" and 14 for "1". So "10" is 36 wide and
// "1010" is 72, and the height is the line height of 40, not the glyph height of 30.
TEST(TextBMFont, KeepsItsTextAcrossFontsAndClones)
{
    TestKit kit;
    const std::string font = kit.writablePath() + "num.fnt";
    // The stream is a temporary, destroyed at the end of this statement. That closes the file, so
    // its contents are complete before a widget reads it.
    std::ofstream(font) << "info face=\"num\" size=32\n"
                           "common lineHeight=40 base=30 scaleW=256 scaleH=256 pages=1\n"
                           "char id=48 x=0 y=0 width=20 height=30 xoffset=0 yoffset=0 xadvance=22\n"
                           "char id=49 x=20 y=0 width=12 height=30 xoffset=0 yoffset=0 xadvance=14\n";

    ui::TextBMFont* early = ui::TextBMFont::create();
    early->setString("10");
    EXPECT_EQ(early->getVirtualRendererSize(), Size::ZERO) << "no font yet";
    // Until there is a font, the widget stands in as its own renderer, so callers do not get null.
    EXPECT_EQ(early->getVirtualRenderer(), early);
    ASSERT_TRUE(early->setFntFile(font));
    EXPECT_EQ(early->getContentSize(), Size(36, 40)) << "the text set before the font is drawn with it";

    ui::TextBMFont* digits = ui::TextBMFont::create("1010", font);
    EXPECT_EQ(digits->getContentSize(), Size(72, 40));
    Node* renderer = digits->getVirtualRenderer();
    EXPECT_EQ(renderer->getPosition(), Vec2(36, 20)) << "centred on the widget";
    // A failed change is reported by the return value and on the console, and leaves the renderer
    // and font name as they were. Setting the text afterwards still works with the old font.
    EXPECT_FALSE(digits->setFntFile(kit.writablePath() + "absent.fnt"));
    EXPECT_TRUE(kit.console().contains("absent.fnt"));
    EXPECT_EQ(digits->getVirtualRenderer(), renderer);
    EXPECT_EQ(digits->getFntFile(), font);
    digits->setString("0");
    EXPECT_EQ(digits->getContentSize(), Size(22, 40));

    auto* copy = dynamic_cast<ui::TextBMFont*>(digits->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getString(), "0");
    EXPECT_EQ(copy->getFntFile(), font);
    EXPECT_EQ(copy->getContentSize(), Size(22, 40));
    // The copy has a renderer of its own, so changing one widget does not redraw the other.
    EXPECT_NE(copy->getVirtualRenderer(), renderer);
}

TEST(TextAtlas, DrawsCellsOfItsCharMapAndKeepsItOnAFailedChange)
{
    TestKit kit;
    // Registers a picture of 220 x 30, room for ten cells of 22 starting at "0". Five characters
    // make 5 * 22 = 110, and the renderer is centred at (55, 15). The manifest is shared, so the
    // entry is removed at the end of the test.
    PictureManifest::getInstance()->addPicture("num_atlas.png", { 220, 30, { 255, 255, 255, 255 } });
    ui::TextAtlas* atlas = ui::TextAtlas::create("12345", "num_atlas.png", 22, 30, "0");
    EXPECT_EQ(atlas->getString(), "12345");
    EXPECT_EQ(atlas->getContentSize(), Size(110, 30));
    EXPECT_EQ(atlas->getVirtualRenderer()->getPosition(), Vec2(55, 15));

    // The change fails as a whole: the new string "9" is not taken either, and the text, map and
    // size all stay.
    EXPECT_FALSE(atlas->setProperty("9", "no_such_atlas.png", 10, 10, "0"));
    EXPECT_TRUE(kit.console().contains("no_such_atlas.png"));
    EXPECT_EQ(atlas->getString(), "12345");
    EXPECT_EQ(atlas->getCharMapFile(), "num_atlas.png");
    EXPECT_EQ(atlas->getContentSize(), Size(110, 30));

    auto* copy = dynamic_cast<ui::TextAtlas*>(atlas->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getString(), "12345");
    EXPECT_EQ(copy->getContentSize(), Size(110, 30));

    ui::TextAtlas* bare = ui::TextAtlas::create();
    // Text set before there is a char map is kept, but it takes up no space.
    bare->setString("7");
    EXPECT_EQ(bare->getString(), "7");
    EXPECT_EQ(bare->getVirtualRendererSize(), Size::ZERO);
    PictureManifest::getInstance()->removePicture("num_atlas.png");
}

TEST(ImageView, LoadsFilesAndFramesAndHandsOutItsCurrentFrame)
{
    TestKit kit;
    ui::ImageView* image = ui::ImageView::create("wu.png");
    EXPECT_EQ(image->getContentSize(), Size(60, 60));
    EXPECT_EQ(image->describeText(), "wu.png");

    SpriteFrame* frame = SpriteFrame::create("titlebg.png", Rect(0, 0, 100, 50));
    ASSERT_NE(frame, nullptr);
    // Registers part of a picture under a name of its own. Loading with PLIST looks the name up
    // among these frames, and the image takes the frame's size of 100 x 50, not the whole
    // picture's.
    SpriteFrameCache::getInstance()->addSpriteFrame(frame, "strip");
    image->loadTexture("strip", ui::Widget::TextureResType::PLIST);
    EXPECT_EQ(image->getContentSize(), Size(100, 50));

    ui::ImageView* other = ui::ImageView::create();
    // The frame alone carries both picture and rectangle, so the second view shows the same part
    // without being given a name.
    other->setSpriteFrame(image->getSpriteFrame());
    EXPECT_EQ(other->getContentSize(), Size(100, 50));
    EXPECT_EQ(other->getRenderer()->getTextureRect(), Rect(0, 0, 100, 50));

    kit.console().clear();
    image->loadTexture("missing.png");
    EXPECT_EQ(image->getFile(), "strip");
    // The cache is shared by the whole process, so the name is taken out again for later tests.
    SpriteFrameCache::getInstance()->removeSpriteFrameByName("strip");
}

TEST(ImageView, NineSliceKeepsTheSizeItIsGiven)
{
    TestKit kit;
    ui::ImageView* image = ui::ImageView::create("bg_kuang.png");
    image->setScale9Enabled(true);
    image->setCapInsets(Rect(10, 10, 20, 20));
    image->setContentSize(Size(300, 100));
    EXPECT_EQ(image->getRenderer()->getContentSize(), Size(300, 100));
    // The new picture is 60 x 60, yet with nine-slice on, the size given earlier stands.
    image->loadTexture("wu.png");
    EXPECT_EQ(image->getContentSize(), Size(300, 100));
}

TEST(LoadingBar, ShowsThePercentageOfItsPictureClamped)
{
    TestKit kit;
    ui::LoadingBar* bar = ui::LoadingBar::create("titlebg.png", 25);
    struct Case {
        float set, expected, shownWidth;
    };
    // The shown width is 720 * percent / 100, so 25 gives 180. Values are clamped before use: 140
    // acts as 100 and -5 as 0.
    const Case cases[] = { { 25, 25, 180 }, { 0, 0, 0 }, { 100, 100, 720 }, { 140, 100, 720 }, { -5, 0, 0 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        bar->setPercent(c.set);
        EXPECT_FLOAT_EQ(bar->getPercent(), c.expected);
        EXPECT_FLOAT_EQ(bar->getBarRenderer()->getTextureRect().size.width, c.shownWidth);
    }
    // Only the drawn part of the picture shrinks. After the last case nothing is shown, but the
    // widget still has its full size.
    EXPECT_EQ(bar->getContentSize(), Size(720, 100));
}

} // namespace
