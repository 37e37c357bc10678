// What a scrolling content does after the finger lifts, frame by frame on the engine
// clock, shared by the scroll views and the table view:
//   - it carries on with the last move's distance per frame, which shrinks to 95 % each
//     frame, until that is under one point or the content passes an end by more than
//     kBounceDistance points (without bounce: until it reaches the end);
//   - then, when it lies beyond an end, it moves back onto the end in kBounceSeconds,
//     easing out (the bounce);
//   - a programmed scroll moves from where it is to a target in a given time, easing out.
// Offsets are the content's position; lo/hi are the smallest and largest allowed. A
// content narrower than the view rests at x = hi (its left edge at the view's), one
// lower than the view at y = lo (its top at the view's top).
#pragma once

#include "engine/math/Vec2.h"

namespace engine::ui {

class ScrollMotion {
public:
    static constexpr float kDecelerationRate = 0.95f;
    static constexpr float kStopDistance = 1.0f;
    static constexpr float kBounceDistance = 150.0f;
    static constexpr float kBounceSeconds = 0.15f;
    // A finger that moved less than this (in points) since it came down is a tap.
    static constexpr float kTapSlop = 10.0f;

    bool isMoving() const { return m_phase != Phase::IDLE; }
    void stop() { m_phase = Phase::IDLE; }
    // The finger lifted after moving by lastDelta in its last move.
    void release(const Vec2& lastDelta, const Vec2& offset, const Vec2& lo, const Vec2& hi, bool bounce);
    void animateTo(const Vec2& from, const Vec2& to, float seconds);
    // Advances one frame; gives the new offset (unchanged when idle).
    Vec2 step(const Vec2& offset, const Vec2& lo, const Vec2& hi, bool bounce, float dt);
    static Vec2 clamp(const Vec2& offset, const Vec2& lo, const Vec2& hi);

private:
    enum class Phase { IDLE, DECELERATING, ANIMATING };
    void settle(const Vec2& offset, const Vec2& lo, const Vec2& hi);

    Phase m_phase = Phase::IDLE;
    Vec2 m_velocity;
    Vec2 m_from, m_to;
    float m_elapsed = 0, m_duration = 0;
};

} // namespace engine::ui
