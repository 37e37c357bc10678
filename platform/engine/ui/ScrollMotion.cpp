// The release, deceleration and bounce of scrolling content.
#include "engine/ui/ScrollMotion.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

// Moves an offset frame by frame as a small state machine. release starts a deceleration and
// animateTo a timed slide, and step advances whichever is active. A deceleration may end in
// settle, which rests inside the limits or slides back to them. The caller owns the offset and
// passes it in with the limits.
Vec2 ScrollMotion::clamp(const Vec2& offset, const Vec2& lo, const Vec2& hi)
{
    // A content smaller than the view keeps its left edge and its top in view.
    return Vec2(std::min(std::max(offset.x, std::min(lo.x, hi.x)), hi.x),
        std::min(std::max(offset.y, lo.y), std::max(lo.y, hi.y)));
}

void ScrollMotion::release(
    const Vec2& lastDelta, const Vec2& offset, const Vec2& lo, const Vec2& hi, bool bounce)
{
    // The speed is in points per frame, and step does not scale it by dt: 20 moves the content 20,
    // then 19, then 18.05.
    m_velocity = lastDelta;
    m_phase = Phase::DECELERATING;
    if (m_velocity.length() < kStopDistance || (!bounce && clamp(offset, lo, hi) != offset))
        settle(offset, lo, hi);
}

void ScrollMotion::animateTo(const Vec2& from, const Vec2& to, float seconds)
{
    m_from = from;
    m_to = to;
    m_elapsed = 0;
    m_duration = seconds;
    m_phase = Phase::ANIMATING;
}

void ScrollMotion::settle(const Vec2& offset, const Vec2& lo, const Vec2& hi)
{
    Vec2 target = clamp(offset, lo, hi);
    if (target == offset)
        m_phase = Phase::IDLE;
    else
        animateTo(offset, target, kBounceSeconds);
}

Vec2 ScrollMotion::step(const Vec2& offset, const Vec2& lo, const Vec2& hi, bool bounce, float dt)
{
    if (m_phase == Phase::DECELERATING) {
        Vec2 next = offset + m_velocity;
        m_velocity *= kDecelerationRate;
        Vec2 inside = clamp(next, lo, hi);
        if (!bounce && inside != next) {
            m_phase = Phase::IDLE;
            return inside;
        }
        bool farOut = std::fabs(next.x - inside.x) > kBounceDistance
            || std::fabs(next.y - inside.y) > kBounceDistance;
        // Settles from next, the offset returned below, so a slide back starts where the content
        // is placed.
        if (farOut || m_velocity.length() < kStopDistance)
            settle(next, lo, hi);
        return next;
    }
    if (m_phase == Phase::ANIMATING) {
        m_elapsed += dt;
        // A duration of zero counts as finished, which avoids dividing by it.
        float t = m_duration > 0 ? std::min(1.0f, m_elapsed / m_duration) : 1.0f;
        // Halfway through the time, 1 - 0.5 * 0.5 = 0.75 of the way is covered.
        float eased = 1 - (1 - t) * (1 - t);
        if (t >= 1) {
            m_phase = Phase::IDLE;
            // Returns the target itself, so rounding leaves no remainder.
            return m_to;
        }
        return m_from + (m_to - m_from) * eased;
    }
    return offset;
}

} // namespace engine::ui
