// The bubble of a match card: the picture card of a hold'em match with its name, blinds
// and length, at (396, 140) for the player's own message and (352, 140) for anybody
// else's, on the open or the over picture of its side. While it is on the stage it turns
// to the over look when the server reports the end of its match. Own is decided by the
// sender's account id.
//
// The content: "<status>,<unused>,<match id>,<name>,<blind 2>,<blind 1>,<length kind>,<length>";
// a card with fewer fields shows nothing (the bubble stays hidden).
#pragma once

#include "common/ChatMsgItem.h"

namespace engine {
class EventCustom;
class EventListenerCustom;
class Label;
class Sprite;
} // namespace engine

class MsgItemPoker : public ChatMsgItem {
public:
    static constexpr size_t kFieldCount = 8;

    ENGINE_CREATE_FUNC(MsgItemPoker)
    virtual void show(ChatMsgInfo* message);
    engine::Vec2 getAvartarPostion() override;
    void matchGamerOver(engine::EventCustom* event);

    bool isOver() const { return m_over; }
    const std::string& getMatchId() const { return m_matchId; }
    const std::string& getCardPicture() const { return m_cardPicture; }
    engine::Label* getTitleLabel() const { return m_title; }
    engine::Label* getBlindsLabel() const { return m_blinds; }
    engine::Label* getLengthLabel() const { return m_length; }

    void onEnter() override;
    void onExit() override;

protected:
    MsgItemPoker() = default;
    ~MsgItemPoker() override;
    bool init() override;

private:
    void initUI();
    void _updateUI();
    void removeOverListener();

    engine::Sprite* m_card = nullptr;
    engine::Label* m_title = nullptr;
    engine::Label* m_blinds = nullptr;
    engine::Label* m_length = nullptr;
    std::string m_matchId;
    std::string m_cardPicture;
    bool m_over = false;
    engine::EventListenerCustom* m_overListener = nullptr;
};
