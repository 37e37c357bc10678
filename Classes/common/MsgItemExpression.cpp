/*
 * Shows an emote message as one picture inside a bubble of fixed size. init builds both sprites
 * once with starting pictures, and show then swaps textures and moves the bubble to the sender's
 * side, so a row can be used again for another message.
 */
#include "common/MsgItemExpression.h"

#include "common/ChatMsgInfo.h"
#include "common/ExpressionChooseLayer.h"
#include "common/UserData.h"

#include "engine/base/Console.h"
#include "engine/render/Sprite.h"

#include <new>

namespace {

const engine::Size kBubbleSize(120, 80);
const engine::Vec2 kOwnBubble(532, 76);
const engine::Vec2 kOtherBubble(188, 76);
const engine::Vec2 kOwnAvatar(656, 78);
const engine::Vec2 kOtherAvatar(64, 78);
constexpr float kEmoteScale = 0.7f;

} // namespace

// Fails when the bubble picture is missing, which is why updateUI uses m_bubble without a test.
// The emote may be absent, so it is tested.
bool MsgItemExpression::init()
{
    if (!ChatMsgItem::init())
        return false;
    setContentSize(kBubbleSize);
    initUI();
    return m_bubble != nullptr;
}

void MsgItemExpression::initUI()
{
    m_bubble = engine::Sprite::create("bg_talk_other.png");
    if (!m_bubble)
        return;
    m_bubble->setName("emote_bubble");
    m_bubble->setContentSize(kBubbleSize);
    addChild(m_bubble);
    m_emotePicture = "angry.png";
    m_emote = engine::Sprite::create(m_emotePicture);
    if (m_emote) {
        m_emote->setName("emote");
        m_emote->setPosition(engine::Vec2(kBubbleSize.width / 2, kBubbleSize.height / 2));
        m_emote->setScale(kEmoteScale);
        m_bubble->addChild(m_emote);
    }
}

// Null only clears m_message and leaves the last picture; updateUI reads the message and must not
// run then.
void MsgItemExpression::show(ChatMsgInfo* message)
{
    m_message = message;
    if (!message)
        return;
    m_own = UserData::getInstance()->GetUserName() == message->senderName;
    updateUI();
}

void MsgItemExpression::updateUI()
{
    // NOTE: the content comes from the server: only a picture of the chooser becomes a
    // texture name, so a message cannot load any other file of the application.
    if (ExpressionChooseLayer::isEmotePicture(m_message->content)) {
        m_emotePicture = m_message->content;
    } else {
        engine::log(
            "MsgItemExpression: \"%s\" is no emote; showing %s", m_message->content.c_str(), kDefaultEmote);
        m_emotePicture = kDefaultEmote;
    }
    if (m_emote)
        m_emote->setTexture(m_emotePicture);
    m_bubble->setTexture(m_own ? "bg_talk_self.png" : "bg_talk_other.png");
    // Set again after the texture change, so that the bubble keeps 120 x 80 whatever the size of
    // the new picture.
    m_bubble->setContentSize(kBubbleSize);
    m_bubble->setPosition(m_own ? kOwnBubble : kOtherBubble);
}

engine::Vec2 MsgItemExpression::getAvartarPostion()
{
    return m_own ? kOwnAvatar : kOtherAvatar;
}
