// A picture that acts as a button inside scrolling lists: it grows a little while
// pressed, lets the press go when the finger travels vertically (the list scrolls
// instead), and clicks when the touch ends or is cancelled. Its touch listener does not
// swallow, so the list below still sees the touch. Main thread only.
//
//   touch       | pressed | scale | result
//   began in    | set     | 1.03  | claims the touch
//   began out   | clear   | -     | declined
//   moved >10 y | clear   | 1.0   | (a scroll)
//   ended/canc. | -       | 1.0   | click, if still pressed
#pragma once

#include "engine/render/Sprite.h"

#include <functional>
#include <string>

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Touch;
} // namespace engine

class SpriteButton : public engine::Sprite {
public:
    static constexpr float kPressedScale = 1.03f;
    // Whole points of vertical travel a press survives.
    static constexpr int kScrollSlop = 10;

    // Null when the picture cannot be loaded.
    static SpriteButton* create(const std::string& image);

    void setOnClickListener(const std::function<void()>& callback) { m_clickCallback = callback; }

    // Shown and the point on the picture (the listener's claim test).
    bool claimsTouchAt(const engine::Vec2& worldLocation) const;
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMove(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnd(engine::Touch* touch, engine::Event* event);

    ~SpriteButton() override;

protected:
    SpriteButton() = default;
    bool initWithImage(const std::string& image);

private:
    bool m_pressed = true;
    engine::EventListenerTouchOneByOne* m_touchListener = nullptr;
    std::function<void()> m_clickCallback;
};
