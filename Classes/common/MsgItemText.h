// The bubble of a text message: the text in "幼圆" 26, wrapped at 470 points, on the
// speech bubble of its side (the player's own on the right, ending at x 567; anybody
// else's on the left, from x 153). Own is decided by the sender's account id.
#pragma once

#include "common/ChatMsgItem.h"

namespace engine {
class Label;
class Scale9Sprite;
} // namespace engine

class MsgItemText : public ChatMsgItem {
public:
    static constexpr float kWrapWidth = 470;

    ENGINE_CREATE_FUNC(MsgItemText)
    void showMsg(ChatMsgInfo* message);
    engine::Vec2 getAvartarPostion() override;

    engine::Label* getTextLabel() const { return m_label; }
    engine::Scale9Sprite* getOwnBubble() const { return m_ownBubble; }
    engine::Scale9Sprite* getOtherBubble() const { return m_otherBubble; }

protected:
    MsgItemText() = default;
    bool init() override;

private:
    void initUI();
    void _updateUI();

    engine::Label* m_label = nullptr;
    engine::Scale9Sprite* m_otherBubble = nullptr;
    engine::Scale9Sprite* m_ownBubble = nullptr;
};
