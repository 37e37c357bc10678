// The bubble of a club notice: "<1 or 2>,<member name>" as the joined or the left text of
// the text table, centred on the row on a label background. No avatar.
#pragma once

#include "common/ChatMsgItem.h"

namespace engine {
class Label;
class Scale9Sprite;
} // namespace engine

class ChatMsgItemSystem : public ChatMsgItem {
public:
    static constexpr int kJoined = 1;
    static constexpr int kLeft = 2;

    ENGINE_CREATE_FUNC(ChatMsgItemSystem)
    void showMsg(ChatMsgInfo* message);
    // Outside the row.
    engine::Vec2 getAvartarPostion() override { return engine::Vec2(-1000, 0); }

    engine::Label* getNoticeLabel() const { return m_label; }

protected:
    ChatMsgItemSystem() = default;
    bool init() override;

private:
    void _initUI();

    engine::Label* m_label = nullptr;
    engine::Scale9Sprite* m_background = nullptr;
};
