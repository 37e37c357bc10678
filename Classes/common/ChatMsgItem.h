// The base of every bubble of a chat row: a node that follows its own touches and runs one
// click callback when a tap ends on it, and that tells the row where the sender's avatar
// belongs. Its coordinates are the row's (the bubble stays at the row's origin).
// Main thread only.
//
//   touch     | what the bubble does
//   began     | claims it when the bubble and its parents are shown and the point lies in
//             | the touch area (pressed)
//   moved     | more than 10 points up or down from the start: no longer pressed (a scroll)
//   ended /   | scale back to 1; still pressed: the click callback
//   cancelled |
#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Node.h"

#include <functional>
#include <string>
#include <vector>

class ChatMsgInfo;

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Touch;
} // namespace engine

class ChatMsgItem : public engine::Node {
public:
    // Further than this up or down and a touch is a scroll of the list, not a tap.
    static constexpr float kTapSlop = 10;

    // The touch area shown and the point on it (the listener's claim test; changes nothing).
    bool claimsTouchAt(const engine::Vec2& worldLocation);
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMove(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnd(engine::Touch* touch, engine::Event* event);
    // Where the row's avatar goes, in row coordinates.
    virtual engine::Vec2 getAvartarPostion() { return engine::Vec2::ZERO; }

    void setMsgClikcListener(std::function<void()> callback) { m_clickCallback = std::move(callback); }
    bool isPressed() const { return m_pressed; }
    bool isOwn() const { return m_own; }
    const ChatMsgInfo* getMessage() const { return m_message; }

    bool init() override;
    void onEnter() override;
    void onExit() override;

    // The content's comma-separated fields; an empty piece after a trailing comma is none.
    static std::vector<std::string> fieldsOf(const std::string& content);

protected:
    ChatMsgItem() = default;
    ~ChatMsgItem() override;
    // The node whose box takes the touches, in its own coordinates (the bubble itself).
    virtual engine::Node* touchArea() { return this; }
    // The node scaled while pressed (none by default).
    virtual void onPressChanged(bool pressed) { (void)pressed; }

    ChatMsgInfo* m_message = nullptr; // stored by the chat store; not owned
    bool m_own = false;

private:
    std::function<void()> m_clickCallback;
    engine::EventListenerTouchOneByOne* m_touchListener = nullptr; // retained
    bool m_pressed = false;
};
