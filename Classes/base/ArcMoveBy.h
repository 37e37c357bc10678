// A timed action that carries its node along a circular arc around a fixed centre, from
// a start angle to an end angle in the direction asked for; the poker table slides its
// seats round the table with it. Angles are the arc's own: angle a lies at
// (centre.x - radius cos a, centre.y + radius sin a), so 0 is left of the centre, pi/2
// above it, and a growing angle turns clockwise on the screen. The position is absolute:
// the first step puts the node on the start point wherever it was.
#pragma once

#include "engine/math/Vec2.h"
#include "engine/scene/Action.h"

class ArcMoveBy : public engine::ActionInterval {
public:
    enum MoveDirection { Clockwise = 1, CounterClockwise = -1 };

    // Null when the duration is refused (negative or not finite).
    static ArcMoveBy* create(float radius, float startAngle, float endAngle, const engine::Vec2& centre,
        MoveDirection direction, float duration);

    ArcMoveBy(
        float radius, float startAngle, float endAngle, const engine::Vec2& centre, MoveDirection direction);

    void startWithTarget(engine::Node* target) override;
    void update(float t) override;

private:
    engine::Vec2 pointAt(float t) const;

    float m_radius;
    engine::Vec2 m_centre;
    float m_startAngle;
    float m_endAngle;
    int m_direction;
};
