#include "common/MsgItemText.h"

#include "base/WidgetFactory.h"
#include "common/ChatMsgInfo.h"
#include "common/UserData.h"

#include "engine/render/Scale9Sprite.h"
#include "engine/text/Label.h"

#include <new>

namespace {

const engine::Color4B kTextColour(34, 34, 34, 255);
constexpr float kFontSize = 26;
constexpr float kBubbleMargin = 50; // 25 points of bubble on every side of the text
constexpr float kBubbleShift = 5;
constexpr float kOwnRightEdge = 567;
constexpr float kOtherLeftEdge = 153;
constexpr float kTextBottom = 62;
constexpr float kAvatarAboveText = 47;
constexpr float kOwnAvatarX = 656;
constexpr float kOtherAvatarX = 64;

} // namespace

bool MsgItemText::init()
{
    if (!ChatMsgItem::init())
        return false;
    initUI();
    return m_label != nullptr;
}

void MsgItemText::initUI()
{
    m_label
        = createLabel("", kTextColour, kSystemFont, kFontSize, engine::Vec2(0.5f, 0.5f), engine::Vec2::ZERO);
    if (!m_label)
        return;
    m_label->setName("text");
    addChild(m_label);
    m_otherBubble = engine::Scale9Sprite::create(engine::Rect(25, 15, 35, 35), "bg_talk_other.png");
    if (m_otherBubble) {
        m_otherBubble->setName("bubble_other");
        m_label->addChild(m_otherBubble, -1);
    }
    m_ownBubble = engine::Scale9Sprite::create(engine::Rect(15, 15, 25, 15), "bg_talk_self.png");
    if (m_ownBubble) {
        m_ownBubble->setName("bubble_own");
        m_label->addChild(m_ownBubble, -1);
    }
}

void MsgItemText::showMsg(ChatMsgInfo* message)
{
    m_message = message;
    if (!message)
        return;
    m_own = static_cast<unsigned int>(message->senderId) == UserData::getInstance()->getAccountID();
    _updateUI();
}

void MsgItemText::_updateUI()
{
    if (!m_label || !m_message)
        return;
    m_label->setDimensions(0, 0);
    m_label->setString(m_message->content);
    // The measured width decides: wider than the wrap, the text breaks lines at it.
    const float measured = m_label->getContentSize().width;
    m_label->setWidth(measured > kWrapWidth ? kWrapWidth : measured);
    const engine::Size size = m_label->getContentSize();
    const engine::Size bubble(size.width + kBubbleMargin, size.height + kBubbleMargin);
    const engine::Vec2 middle(size.width / 2 + kBubbleShift, size.height / 2);
    for (engine::Scale9Sprite* picture : { m_otherBubble, m_ownBubble }) {
        if (!picture)
            continue;
        picture->setContentSize(bubble);
        picture->setPosition(middle);
    }
    if (m_own)
        m_label->setPosition(engine::Vec2(kOwnRightEdge - size.width / 2, size.height / 2 + kTextBottom));
    else
        m_label->setPosition(engine::Vec2(size.width / 2 + kOtherLeftEdge, size.height / 2 + kTextBottom));
    if (m_ownBubble)
        m_ownBubble->setVisible(m_own);
    if (m_otherBubble)
        m_otherBubble->setVisible(!m_own);
}

engine::Vec2 MsgItemText::getAvartarPostion()
{
    const float height = m_label ? m_label->getContentSize().height : 0;
    return engine::Vec2(m_own ? kOwnAvatarX : kOtherAvatarX, height + kAvatarAboveText);
}
