/*
 * Turns an action's progress into a point on a circle and puts the target there. Each update()
 * works the point out afresh from the start angle, so rounding doesn't build up from step to step.
 */
#include "base/ArcMoveBy.h"

#include "engine/scene/Node.h"

#include <cmath>
#include <new>

namespace {

// The full turn added to a negative sweep, as the seats have always used it.
constexpr double kFullTurn = 6.2831852;

} // namespace

ArcMoveBy* ArcMoveBy::create(float radius, float startAngle, float endAngle, const engine::Vec2& centre,
    MoveDirection direction, float duration)
{
    auto* action = new (std::nothrow) ArcMoveBy(radius, startAngle, endAngle, centre, direction);
    return engine::finishCreate(action, action && action->initWithDuration(duration));
}

ArcMoveBy::ArcMoveBy(
    float radius, float startAngle, float endAngle, const engine::Vec2& centre, MoveDirection direction)
    : m_radius(radius)
    , m_centre(centre)
    , m_startAngle(startAngle)
    , m_endAngle(endAngle)
    , m_direction(direction)
{
}

void ArcMoveBy::startWithTarget(engine::Node* target)
{
    engine::ActionInterval::startWithTarget(target);
}

engine::Vec2 ArcMoveBy::pointAt(float t) const
{
    // Measured in the direction of travel, so it should not be negative; one added turn mends
    // that. Clockwise from 6 to 1 gives -5, then about 1.28. Equal angles give 0, so the node
    // stays at the start point.
    float sweep = m_direction == 1 ? m_endAngle - m_startAngle : m_startAngle - m_endAngle;
    if (sweep < 0)
        sweep = static_cast<float>(static_cast<double>(sweep) + kFullTurn);
    // Travel against the clock lowers the angle, hence the minus sign.
    const float turned = t * sweep * (m_direction == 1 ? 1.0f : -1.0f);
    const double angle = static_cast<double>(m_startAngle) + turned;
    const double x = m_centre.x - m_radius * std::cos(angle);
    const double y = m_centre.y + m_radius * std::sin(angle);
    return engine::Vec2(static_cast<float>(x), static_cast<float>(y));
}

void ArcMoveBy::update(float t)
{
    if (!m_target)
        return;
    m_target->setPosition(pointAt(t));
}
