// One row of the club and friend chat lists: the sender's round avatar, the sender's name
// when it is somebody else, a time label when the message opens a new time group, and the
// one bubble of the message's kind. Laid out afresh on every showMsg, so a reused row keeps
// nothing of its previous message. A tap on the card of an open match joins that match.
// Main thread only.
//
// A message of the player's that the server refused carries "chat_send_refused" under its
// bubble. Widget names: "time_label", "name_label", "avatar", "refused_label", and the
// bubbles' own.
#pragma once

#include "engine/ui/extension/TableViewCell.h"

class AvartarView;
class ChatMsgInfo;
class ChatMsgItem;
class ChatMsgItemSystem;
class MsgItemAudio;
class MsgItemExpression;
class MsgItemPoker;
class MsgItemText;

namespace engine {
class Label;
class Scale9Sprite;
} // namespace engine

class ClubChatCell : public engine::extension::TableViewCell {
public:
    ENGINE_CREATE_FUNC(ClubChatCell)
    void showMsg(ChatMsgInfo* message);
    virtual void gotoMatch();

    const ChatMsgInfo* getMessage() const { return m_message; }
    // The bubble shown, null for a type without one.
    ChatMsgItem* getShownBubble() const;
    MsgItemText* getTextBubble() const { return m_text; }
    MsgItemExpression* getEmoteBubble() const { return m_emote; }
    MsgItemAudio* getVoiceBubble() const { return m_voice; }
    MsgItemPoker* getCardBubble() const { return m_card; }
    ChatMsgItemSystem* getNoticeBubble() const { return m_notice; }
    AvartarView* getAvatar() const { return m_avatar; }
    engine::Label* getTimeLabel() const { return m_timeLabel; }
    engine::Label* getNameLabel() const { return m_nameLabel; }
    engine::Label* getRefusedLabel() const { return m_refusedLabel; }

protected:
    ClubChatCell() = default;
    bool init() override;

private:
    void initUI();
    void _initTextMsg();
    void _setContent();
    void _setNickName();

    ChatMsgInfo* m_message = nullptr; // the chat store's; not owned
    engine::Label* m_timeLabel = nullptr;
    engine::Scale9Sprite* m_timeBackground = nullptr;
    engine::Label* m_nameLabel = nullptr;
    engine::Label* m_refusedLabel = nullptr;
    AvartarView* m_avatar = nullptr;
    MsgItemPoker* m_card = nullptr;
    MsgItemExpression* m_emote = nullptr;
    MsgItemAudio* m_voice = nullptr;
    MsgItemText* m_text = nullptr;
    ChatMsgItemSystem* m_notice = nullptr;
};
