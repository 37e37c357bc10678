/*
 * Builds two bubbles, each with its own label, and shows one of them per message. The text is
 * measured on one line to choose the bubble's width, while the wrapped label gives its height. One
 * delayed action on the view hides it again, and the same nodes serve the next message.
 */
#include "Scenes/Game/seats/GameTextMsgView.h"

#include "base/LabelPresets.h"

#include "engine/render/Scale9Sprite.h"
#include "engine/scene/Actions.h"
#include "engine/text/Label.h"

#include <algorithm>

using engine::Vec2;

namespace {

constexpr const char* kPlaceholder = "文字聊天消息";
const Vec2 kGrowsRightSpot(-40, 25);
const Vec2 kGrowsLeftSpot(40, 25);

engine::Scale9Sprite* makeBubble(const char* picture, const engine::Rect& caps, const Vec2& anchor)
{
    engine::Scale9Sprite* bubble = engine::Scale9Sprite::create(picture);
    if (!bubble)
        return nullptr;
    bubble->setCapInsets(caps);
    // The anchor is the corner that stays put when the width changes: (0, 0) lets a bubble grow
    // right, (1, 0) left.
    bubble->setAnchorPoint(anchor);
    return bubble;
}

engine::Label* makeText(engine::Node* bubble)
{
    engine::Label* label = createLabelCream24(
        kPlaceholder, Vec2(GameTextMsgView::kLeftMargin, GameTextMsgView::kBottomMargin), Vec2(0, 0));
    if (!label)
        return nullptr;
    // 280 - 14 - 14 = 252, the room between the margins of the widest bubble.
    label->setMaxLineWidth(
        GameTextMsgView::kMaxWidth - GameTextMsgView::kLeftMargin - GameTextMsgView::kRightMargin);
    bubble->addChild(label);
    return label;
}

} // namespace

bool GameTextMsgView::init()
{
    if (!Node::init())
        return false;
    m_leftBubble = makeBubble("bg_talk_l.png", engine::Rect(80, 25, 15, 15), Vec2(0, 0));
    m_rightBubble = makeBubble("bg_talk_r.png", engine::Rect(25, 25, 15, 15), Vec2(1, 0));
    if (!m_leftBubble || !m_rightBubble)
        return false;
    m_leftBubble->setName("bubble_left");
    m_rightBubble->setName("bubble_right");
    addChild(m_leftBubble);
    addChild(m_rightBubble);
    m_leftLabel = makeText(m_leftBubble);
    m_rightLabel = makeText(m_rightBubble);
    // showMsg uses both bubbles and both labels unchecked, so init succeeds only when all four
    // exist.
    return m_leftLabel && m_rightLabel;
}

float GameTextMsgView::bubbleWidthFor(float textWidth)
{
    // A text 130 wide gives 130 + 28 = 158; one 270 wide would give 298 and is held at 280.
    if (textWidth > kMaxWidth)
        return kMaxWidth;
    if (textWidth < kMinWidth)
        return kMinWidth;
    // Between the two the margins come on top; the widest bubble still holds, since the
    // label wraps at the widest less both margins.
    return std::min(textWidth + kLeftMargin + kRightMargin, kMaxWidth);
}

void GameTextMsgView::showMsg(const std::string& text, bool growsRight)
{
    setVisible(true);
    // Drops the hide still pending from an earlier message, which would otherwise cut this one
    // short.
    stopAllActions();
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kShownSeconds), engine::CallFunc::create([this] { setVisible(false); })));

    setPosition(growsRight ? kGrowsRightSpot : kGrowsLeftSpot);
    engine::Scale9Sprite* bubble = growsRight ? m_leftBubble : m_rightBubble;
    engine::Label* label = growsRight ? m_leftLabel : m_rightLabel;
    m_leftBubble->setVisible(growsRight);
    m_rightBubble->setVisible(!growsRight);

    // The shown label wraps, so its width can't tell how long the text is on one line; this extra
    // label is never added to the scene. Without it the width counts as 0 and the bubble is the
    // narrowest.
    engine::Label* measure = createLabelCream24(text, Vec2::ZERO, Vec2(0, 0.5f));
    const float width = measure ? measure->getContentSize().width : 0;
    label->setString(text);
    // The height is read after setString, so it covers every wrapped line of the new text.
    bubble->setContentSize(
        engine::Size(bubbleWidthFor(width), label->getContentSize().height + kBottomMargin + kTopMargin));
}
