// Text widgets, the image view and the loading bar.
#include "kit/TestKit.h"

#include "engine/render/Scale9Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::testkit::TestKit;

namespace {

TEST(Text, FollowsItsTextUntilGivenAnArea)
{
    TestKit kit;
    ui::Text* text = ui::Text::create("一二三四五六", "幼圆", 20);
    EXPECT_FLOAT_EQ(text->getContentSize().width, 120); // CJK characters are one em wide
    float oneLine = text->getContentSize().height;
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

TEST(ImageView, LoadsFilesAndFramesAndHandsOutItsCurrentFrame)
{
    TestKit kit;
    ui::ImageView* image = ui::ImageView::create("wu.png");
    EXPECT_EQ(image->getContentSize(), Size(60, 60));
    EXPECT_EQ(image->describeText(), "wu.png");

    SpriteFrame* frame = SpriteFrame::create("titlebg.png", Rect(0, 0, 100, 50));
    ASSERT_NE(frame, nullptr);
    SpriteFrameCache::getInstance()->addSpriteFrame(frame, "strip");
    image->loadTexture("strip", ui::Widget::TextureResType::PLIST);
    EXPECT_EQ(image->getContentSize(), Size(100, 50));

    ui::ImageView* other = ui::ImageView::create();
    other->setSpriteFrame(image->getSpriteFrame());
    EXPECT_EQ(other->getContentSize(), Size(100, 50));
    EXPECT_EQ(other->getRenderer()->getTextureRect(), Rect(0, 0, 100, 50));

    kit.console().clear();
    image->loadTexture("missing.png");
    EXPECT_EQ(image->getFile(), "strip");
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
    image->loadTexture("wu.png");
    EXPECT_EQ(image->getContentSize(), Size(300, 100));
}

TEST(LoadingBar, ShowsThePercentageOfItsPictureClamped)
{
    TestKit kit;
    ui::LoadingBar* bar = ui::LoadingBar::create("titlebg.png", 25);
    struct Case { float set, expected, shownWidth; };
    const Case cases[] = { { 25, 25, 180 }, { 0, 0, 0 }, { 100, 100, 720 }, { 140, 100, 720 }, { -5, 0, 0 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        bar->setPercent(c.set);
        EXPECT_FLOAT_EQ(bar->getPercent(), c.expected);
        EXPECT_FLOAT_EQ(bar->getBarRenderer()->getTextureRect().size.width, c.shownWidth);
    }
    EXPECT_EQ(bar->getContentSize(), Size(720, 100));
}

} // namespace
