// The chat bubble beside a seat: a player's table chat text for 2 s, in a bubble that
// grows to the right of its anchor or to the left of it, as wide as the text between a
// narrowest and a widest bubble (a longer text wraps). The seat view makes one the first
// time its player chats and keeps it. Main thread only.
#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace engine {
class Label;
class Scale9Sprite;
} // namespace engine

class GameTextMsgView : public engine::Node {
public:
    static constexpr float kShownSeconds = 2.0f;
    static constexpr float kLeftMargin = 14;
    static constexpr float kRightMargin = 14;
    static constexpr float kBottomMargin = 36;
    static constexpr float kTopMargin = 18;
    static constexpr float kMaxWidth = 280;
    static constexpr float kMinWidth = 120;

    ENGINE_CREATE_FUNC(GameTextMsgView)
    bool init() override;

    // Shows the text for 2 s from now (a text within them starts the 2 s again); growsRight
    // puts the bubble at (-40, 25) pointing from the left, else at (40, 25) from the right.
    void showMsg(const std::string& text, bool growsRight);

    // The bubble's width for a text of that one-line width: the narrowest below it, the text
    // and both margins above it, never wider than the widest.
    static float bubbleWidthFor(float textWidth);

    engine::Scale9Sprite* getLeftBubble() const { return m_leftBubble; }
    engine::Scale9Sprite* getRightBubble() const { return m_rightBubble; }
    engine::Label* getLeftLabel() const { return m_leftLabel; }
    engine::Label* getRightLabel() const { return m_rightLabel; }

protected:
    GameTextMsgView() = default;

private:
    engine::Scale9Sprite* m_leftBubble = nullptr;
    engine::Scale9Sprite* m_rightBubble = nullptr;
    engine::Label* m_leftLabel = nullptr;
    engine::Label* m_rightLabel = nullptr;
};
