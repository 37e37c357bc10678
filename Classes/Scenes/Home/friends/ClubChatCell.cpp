#include "Scenes/Home/friends/ClubChatCell.h"

#include "Scenes/Home/model/HomeData.h"
#include "Scenes/Home/model/LobbyLinks.h"
#include "base/WidgetFactory.h"
#include "common/ChatMsgInfo.h"
#include "common/ChatMsgItemSystem.h"
#include "common/MsgItemAudio.h"
#include "common/MsgItemExpression.h"
#include "common/MsgItemPoker.h"
#include "common/MsgItemText.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"
#include "common/UserData.h"
#include "network/AvartarView.h"

#include "engine/base/Console.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/text/Label.h"

#include <cstdlib>
#include <new>

namespace {

const engine::Color4B kTimeColour(255, 255, 255, 255);
// A light grey: the darker grey meant for a pale page does not read on the dark chat.
const engine::Color4B kNameColour(150, 154, 162, 255);
constexpr float kFontSize = 26;
constexpr float kTimeFromTop = 43;
constexpr float kNameX = 114;
constexpr float kNameFromTopUnderTime = 108;
constexpr float kNameFromTop = 23;
constexpr float kTimeMargin = 25;
// A notice has no avatar: it goes outside the row.
const engine::Vec2 kNoAvatar(-1000, 0);
// Under the player's own bubble, in the row's bottom margin, before the avatar.
// Light enough a red to read on the dark chat.
const engine::Color4B kRefusedColour(240, 96, 86, 255);
constexpr float kRefusedSize = 20;
const engine::Vec2 kRefusedAt(585, 18);

} // namespace

bool ClubChatCell::init()
{
    if (!engine::extension::TableViewCell::init())
        return false;
    m_message = nullptr;
    initUI();
    return true;
}

void ClubChatCell::initUI()
{
    m_timeLabel
        = createLabel("", kTimeColour, kSystemFont, kFontSize, engine::Vec2(0.5f, 0.5f), engine::Vec2::ZERO);
    if (m_timeLabel) {
        m_timeLabel->setName("time_label");
        addChild(m_timeLabel);
        m_timeBackground = engine::Scale9Sprite::create(engine::Rect(10, 10, 10, 10), "bg_tishi_chat.png");
        if (m_timeBackground)
            m_timeLabel->addChild(m_timeBackground, -1);
    }
    m_nameLabel
        = createLabel("", kNameColour, kSystemFont, kFontSize, engine::Vec2(0, 1), engine::Vec2::ZERO);
    if (m_nameLabel) {
        m_nameLabel->setName("name_label");
        addChild(m_nameLabel);
    }
    m_refusedLabel = createLabel(TextTable::getInstance()->getTextByID("chat_send_refused"), kRefusedColour,
        kSystemFont, kRefusedSize, engine::Vec2(1, 0.5f), kRefusedAt);
    if (m_refusedLabel) {
        m_refusedLabel->setName("refused_label");
        m_refusedLabel->setVisible(false);
        addChild(m_refusedLabel);
    }
    m_avatar = AvartarView::create();
    if (m_avatar) {
        m_avatar->setName("avatar");
        addChild(m_avatar);
    }
    _initTextMsg();
}

void ClubChatCell::_initTextMsg()
{
    m_card = MsgItemPoker::create();
    m_emote = MsgItemExpression::create();
    m_voice = MsgItemAudio::create();
    m_text = MsgItemText::create();
    m_notice = ChatMsgItemSystem::create();
    ChatMsgItem* bubbles[] = { m_card, m_emote, m_voice, m_text, m_notice };
    for (ChatMsgItem* bubble : bubbles) {
        if (!bubble)
            continue;
        bubble->setVisible(false);
        addChild(bubble);
    }
}

ChatMsgItem* ClubChatCell::getShownBubble() const
{
    ChatMsgItem* bubbles[] = { m_card, m_emote, m_voice, m_text, m_notice };
    for (ChatMsgItem* bubble : bubbles)
        if (bubble && bubble->isVisible())
            return bubble;
    return nullptr;
}

void ClubChatCell::showMsg(ChatMsgInfo* message)
{
    m_message = message;
    if (!message)
        return;
    _setContent();
    _setNickName();
    if (m_refusedLabel)
        m_refusedLabel->setVisible(message->refused);
    engine::log("%lu %s", static_cast<unsigned long>(message->content.size()), message->content.c_str());
}

void ClubChatCell::_setContent()
{
    const float rowHeight = static_cast<float>(m_message->getCellHeight());
    ChatMsgItem* shown = nullptr;
    switch (m_message->type) {
    case ChatMsgInfo::kText:
        shown = m_text;
        break;
    case ChatMsgInfo::kVoice:
        shown = m_voice;
        break;
    case ChatMsgInfo::kEmote:
        shown = m_emote;
        break;
    case ChatMsgInfo::kMatchCard:
        shown = m_card;
        break;
    case ChatMsgInfo::kNotice:
        shown = m_notice;
        break;
    default:
        break;
    }
    // A type of no known kind shows no bubble and leaves the avatar where it was.
    if (shown) {
        ChatMsgItem* bubbles[] = { m_card, m_emote, m_voice, m_text, m_notice };
        for (ChatMsgItem* bubble : bubbles)
            if (bubble)
                bubble->setVisible(bubble == shown);
        engine::Vec2 avatarAt = kNoAvatar;
        switch (m_message->type) {
        case ChatMsgInfo::kText:
            m_text->showMsg(m_message);
            avatarAt = m_text->getAvartarPostion();
            break;
        case ChatMsgInfo::kVoice:
            m_voice->showMsg(m_message);
            avatarAt = m_voice->getAvartarPostion();
            break;
        case ChatMsgInfo::kEmote:
            m_emote->show(m_message);
            avatarAt = m_emote->getAvartarPostion();
            break;
        case ChatMsgInfo::kMatchCard:
            m_card->show(m_message);
            m_card->setMsgClikcListener([this] { gotoMatch(); });
            avatarAt = m_card->getAvartarPostion();
            break;
        default:
            m_notice->showMsg(m_message);
            break;
        }
        if (m_avatar) {
            m_avatar->setPosition(avatarAt);
            m_avatar->setAvartarInfo(static_cast<long long>(m_message->photoId), false);
        }
    }
    if (!m_timeLabel)
        return;
    if (!m_message->showTime) {
        m_timeLabel->setVisible(false);
        return;
    }
    m_timeLabel->setString(m_message->_msgTimeToStr());
    m_timeLabel->setVisible(true);
    const engine::Size size = m_timeLabel->getContentSize();
    if (m_timeBackground) {
        m_timeBackground->setContentSize(engine::Size(size.width + kTimeMargin, size.height + kTimeMargin));
        m_timeBackground->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    }
    m_timeLabel->setPosition(engine::Vec2(360, rowHeight - kTimeFromTop));
}

void ClubChatCell::_setNickName()
{
    if (!m_nameLabel)
        return;
    if (static_cast<unsigned int>(m_message->senderId) == UserData::getInstance()->getAccountID()) {
        m_nameLabel->setVisible(false);
        return;
    }
    const float rowHeight = static_cast<float>(m_message->getCellHeight());
    m_nameLabel->setVisible(true);
    m_nameLabel->setString(m_message->senderName);
    const bool underTime = m_timeLabel && m_timeLabel->isVisible();
    m_nameLabel->setPosition(
        engine::Vec2(kNameX, rowHeight - (underTime ? kNameFromTopUnderTime : kNameFromTop)));
}

void ClubChatCell::gotoMatch()
{
    if (!m_message)
        return;
    const std::vector<std::string> fields = ChatMsgItem::fieldsOf(m_message->content);
    if (fields.size() < 3)
        return;
    if (std::strtol(fields[0].c_str(), nullptr, 10) != 0)
        return; // the match is over
    const long long matchId = std::strtoll(fields[2].c_str(), nullptr, 10);
    // The join sends nothing for a match the lobby's cache lacks (the club's open matches not
    // come yet, or the match no longer among them), and the overlay would hold the screen and
    // the back key for minutes: the tap is no tap then, as on a card that is over.
    if (!HomeData::getInstance()->getMatchInfoByMatchID(matchId)) {
        engine::log("ClubChatCell: match %lld is not among the lobby's matches; not joined", matchId);
        return;
    }
    ui::showLoading();
    LobbyLinks::JoinMatchById(matchId);
}
