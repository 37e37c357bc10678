// Turns the view of a node on a sphere around it: radius, z angle (around the vertical
// axis) and x angle, each from a start by a change over the duration. Headless there is
// no camera: the current values are kept here, and the node shows the turn as its
// vertical-axis rotation (y = the z angle) and horizontal-axis rotation (x = the x
// angle), which is what a card flip needs.
#pragma once

#include "engine/scene/Action.h"

namespace engine {

class OrbitCamera : public ActionInterval {
public:
    static OrbitCamera* create(float duration, float radius, float deltaRadius, float angleZ,
        float deltaAngleZ, float angleX, float deltaAngleX);
    void update(float t) override;

    float getRadius() const { return m_radius; }
    float getAngleZ() const { return m_angleZ; }
    float getAngleX() const { return m_angleX; }

protected:
    float m_startRadius = 0, m_deltaRadius = 0;
    float m_startAngleZ = 0, m_deltaAngleZ = 0;
    float m_startAngleX = 0, m_deltaAngleX = 0;
    float m_radius = 0, m_angleZ = 0, m_angleX = 0;
};

} // namespace engine
