// The chat bubble beside a seat: its width rule as a table, the side it grows to, the
// wrap of a long text, the 2 s it stays (from the latest text), and its picture.
#include "Scenes/Game/seats/GameTextMsgView.h"

#include "base/LabelPresets.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/PictureManifest.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "kit/Screenshot.h"
#include "kit/TestKit.h"

#include <gtest/gtest.h>

using engine::Vec2;

namespace {

// The rule has a step at 120: a text of 119.5 gets the bare minimum of 120, while one of exactly
// 120 gets its 28 of margins and becomes 148. From 252 on the sum reaches 280 and is capped, so
// 253 and 900 give the same width.
TEST(GameTextMsgViewRules, BubbleWidths)
{
    struct Case {
        float text, bubble;
    };
    // Between the narrowest and the widest the margins come on top, up to the widest.
    const Case cases[] = { { 0, 120 }, { 100, 120 }, { 119.5f, 120 }, { 120, 148 }, { 200, 228 },
        { 252, 280 }, { 253, 280 }, { 280, 280 }, { 281, 280 }, { 900, 280 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_FLOAT_EQ(GameTextMsgView::bubbleWidthFor(c.text), c.bubble);
    }
}

// Each test gets one bubble under a plain node in the middle of a 720 x 1280 scene, so the
// positions it checks are offsets from the seat and not screen points.
class ChatBubbleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The resource root and the picture manifest are set up before the bubble is created,
        // because its pictures are looked up through them.
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(QV_SHIPPED_RESOURCES);
        ASSERT_TRUE(engine::PictureManifest::getInstance()->loadFile(QV_SHIPPED_RESOURCES "/pictures.json"));
        kit.runScene();
        kit.scene()->addChild(engine::LayerColor::create(engine::Color4B(16, 84, 52, 255), 720, 1280), -1);
        seat = engine::Node::create();
        seat->setPosition(Vec2(360, 640));
        kit.scene()->addChild(seat);
        bubble = GameTextMsgView::create();
        ASSERT_NE(bubble, nullptr);
        seat->addChild(bubble, 255);
    }
    // Measures a text unwrapped, so the tests can choose strings by their real width and assert
    // the range they fall in instead of trusting a letter count.
    static float widthOf(const std::string& text)
    {
        return createLabelCream24(text, Vec2::ZERO, Vec2(0, 0.5f))->getContentSize().width;
    }

    engine::testkit::TestKit kit;
    engine::Node* seat = nullptr;
    GameTextMsgView* bubble = nullptr;
};

TEST_F(ChatBubbleTest, GrowsToTheSideAskedAndFitsTheText)
{
    // A new bubble already carries a text of its own; the first showMsg replaces it.
    EXPECT_EQ(bubble->getLeftLabel()->getString(), "文字聊天消息");
    // With true the left bubble is used: it starts 40 to the left of the seat's centre and,
    // anchored at its left bottom corner, widens to the right. With false everything is mirrored.
    bubble->showMsg("Hi", true);
    EXPECT_EQ(bubble->getPosition(), Vec2(-40, 25));
    EXPECT_TRUE(bubble->getLeftBubble()->isVisible());
    EXPECT_FALSE(bubble->getRightBubble()->isVisible());
    EXPECT_EQ(bubble->getLeftBubble()->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(bubble->getLeftLabel()->getString(), "Hi");
    EXPECT_EQ(bubble->getLeftLabel()->getPosition(), Vec2(14, 36));
    EXPECT_FLOAT_EQ(bubble->getLeftBubble()->getContentSize().width, 120);
    EXPECT_FLOAT_EQ(bubble->getLeftBubble()->getContentSize().height,
        bubble->getLeftLabel()->getContentSize().height + 54);

    const std::string middle = "Good game, well";
    // These two bounds keep the text in the middle range, the one place where the width is the
    // text plus 28. A font change that moves it out stops the test here.
    ASSERT_GE(widthOf(middle), 120);
    ASSERT_LE(widthOf(middle), 252);
    bubble->showMsg(middle, false);
    EXPECT_EQ(bubble->getPosition(), Vec2(40, 25));
    EXPECT_FALSE(bubble->getLeftBubble()->isVisible());
    EXPECT_TRUE(bubble->getRightBubble()->isVisible());
    EXPECT_EQ(bubble->getRightBubble()->getAnchorPoint(), Vec2(1, 0));
    EXPECT_FLOAT_EQ(bubble->getRightBubble()->getContentSize().width, widthOf(middle) + 28);

    // A text just wider than the label's wrap: it wraps, and the bubble stays the widest.
    std::string nearlyWidest = "Well";
    // Ends at the first width over 252. The next assertion needs it to be no more than 280, so one
    // added " w" has to measure less than 28.
    while (widthOf(nearlyWidest) <= 252)
        nearlyWidest += " w";
    ASSERT_LE(widthOf(nearlyWidest), 280);
    bubble->showMsg(nearlyWidest, true);
    EXPECT_FLOAT_EQ(bubble->getLeftBubble()->getContentSize().width, 280);
    EXPECT_LE(bubble->getLeftLabel()->getContentSize().width + 28, 280) << "the text fits inside";

    const std::string longText = "A long message that cannot fit on one line of the bubble at the table";
    ASSERT_GT(widthOf(longText), 280);
    bubble->showMsg(longText, false);
    EXPECT_FLOAT_EQ(bubble->getRightBubble()->getContentSize().width, 280);
    // 252 is the widest bubble less its margins, 280 - 28, so a wrapped line can't run over the
    // edge.
    EXPECT_FLOAT_EQ(bubble->getRightLabel()->getMaxLineWidth(), 252);
    EXPECT_LE(bubble->getRightLabel()->getContentSize().width, 252);
    // The height of the wrapped long text, read before the next showMsg puts "x" in the same
    // label; the one-letter text must come out lower.
    const float oneLine = bubble->getRightLabel()->getContentSize().height;
    bubble->showMsg("x", false);
    EXPECT_GT(oneLine, bubble->getRightLabel()->getContentSize().height) << "the long text wraps";
    bubble->showMsg("", true);
    EXPECT_FLOAT_EQ(bubble->getLeftBubble()->getContentSize().width, 120);
}

TEST_F(ChatBubbleTest, StaysTwoSecondsAfterTheLatestText)
{
    bubble->showMsg("one", true);
    // 60 frames are one second. The second text then has to last its own 120 frames: if the first
    // one's timer still ran, the bubble would be gone 60 frames after "two".
    kit.step(60);
    bubble->showMsg("two", true);
    kit.step(119);
    EXPECT_TRUE(bubble->isVisible());
    kit.step(1);
    EXPECT_FALSE(bubble->isVisible());
    bubble->showMsg("three", false);
    EXPECT_TRUE(bubble->isVisible());
}

TEST_F(ChatBubbleTest, Renders)
{
    bubble->showMsg("Nice hand! Let us play another round", true);
    // A seat on the right edge, its bubble growing to the left.
    engine::Node* rightSeat = engine::Node::create();
    // Only 73 from the right edge of the 720 wide scene, where a bubble growing to the right would
    // leave the picture.
    rightSeat->setPosition(Vec2(647, 921));
    kit.scene()->addChild(rightSeat);
    GameTextMsgView* other = GameTextMsgView::create();
    ASSERT_NE(other, nullptr);
    rightSeat->addChild(other, 255);
    other->showMsg("ok", false);
    EXPECT_TRUE(engine::testkit::screenshot(kit, "GameTextMsgView"));
}

} // namespace
