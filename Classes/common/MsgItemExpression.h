// The bubble of an emote message: the emote's picture at 0.7 on a fixed 120 x 80 bubble,
// centred at (532, 76) for the player's own message and at (188, 76) for anybody else's.
// Own is decided by the sender's name. A message naming a picture that is not one of the
// chooser's emotes shows the default emote.
#pragma once

#include "common/ChatMsgItem.h"

namespace engine {
class Sprite;
}

class MsgItemExpression : public ChatMsgItem {
public:
    static constexpr const char* kDefaultEmote = "smile.png";

    ENGINE_CREATE_FUNC(MsgItemExpression)
    virtual void show(ChatMsgInfo* message);
    engine::Vec2 getAvartarPostion() override;

    engine::Sprite* getBubble() const { return m_bubble; }
    engine::Sprite* getEmote() const { return m_emote; }
    // The picture the emote shows.
    const std::string& getEmotePicture() const { return m_emotePicture; }

protected:
    MsgItemExpression() = default;
    bool init() override;

private:
    void initUI();
    void updateUI();

    engine::Sprite* m_bubble = nullptr;
    engine::Sprite* m_emote = nullptr;
    std::string m_emotePicture;
};
