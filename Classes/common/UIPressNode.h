// A hold-to-act control with a normal and a pressed picture (the chats' hold-to-talk
// button, the style page's help icon): it reports the start and the end of a press
// separately and accepts a new press only 1 s after the previous one began. Its touch
// listener does not swallow and is registered only while the node is on the stage.
// Main thread only.
//
//   touch                   | picture | ready        | callback
//   began in, ready         | pressed | clear, 1 s   | pressCallback
//   began in, not ready     | -       | -            | none (declined)
//   ended / cancelled       | normal  | -            | releaseCallback
//   1 s after a press began | -       | set again    | -
#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <string>

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Sprite;
class Touch;
} // namespace engine

class UIPressNode : public engine::Node {
public:
    static constexpr float kLockoutSeconds = 1.0f;

    // Null when either picture cannot be loaded.
    static UIPressNode* create(const std::string& normalImage, const std::string& pressedImage);

    // Shows the pressed picture and hides the normal one, or the reverse.
    void _setPressed(bool pressed);
    bool isReady() const { return m_ready; }

    // Set by the owner; each gets the node.
    std::function<void(engine::Ref*)> pressCallback;
    std::function<void(engine::Ref*)> releaseCallback;

    using engine::Node::init;
    virtual bool init(const std::string& normalImage, const std::string& pressedImage);
    // Shown, ready and the point on the node (the listener's claim test).
    bool claimsTouchAt(const engine::Vec2& worldLocation) const;
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMove(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnd(engine::Touch* touch, engine::Event* event);

    void onEnter() override;
    void onExit() override;

    ~UIPressNode() override;

protected:
    UIPressNode() = default;

private:
    static constexpr int kLockoutTag = 0x5052; // the re-arming sequence

    engine::Sprite* m_pressedPicture = nullptr;
    engine::Sprite* m_normalPicture = nullptr;
    engine::EventListenerTouchOneByOne* m_touchListener = nullptr;
    bool m_ready = false;
};
