/*
 * Drives a node's two out-of-plane turns from the action's progress: create() sets the starts and
 * changes, and update() works out the current values and passes the angles to the target.
 */
#include "engine/scene/OrbitCamera.h"

#include "engine/scene/Node.h"

namespace engine {

OrbitCamera* OrbitCamera::create(float duration, float radius, float deltaRadius, float angleZ,
    float deltaAngleZ, float angleX, float deltaAngleX)
{
    auto* orbit = new (std::nothrow) OrbitCamera();
    bool ok = orbit && orbit->initWithDuration(duration);
    if (ok) {
        orbit->m_startRadius = orbit->m_radius = radius;
        orbit->m_deltaRadius = deltaRadius;
        orbit->m_startAngleZ = orbit->m_angleZ = angleZ;
        orbit->m_deltaAngleZ = deltaAngleZ;
        orbit->m_startAngleX = orbit->m_angleX = angleX;
        orbit->m_deltaAngleX = deltaAngleX;
    }
    return finishCreate(orbit, ok);
}

void OrbitCamera::update(float t)
{
    // Computed from the start, so no error builds up: start 0, change 90 and t 0.5 give 45.
    m_radius = m_startRadius + m_deltaRadius * t;
    m_angleZ = m_startAngleZ + m_deltaAngleZ * t;
    m_angleX = m_startAngleX + m_deltaAngleX * t;
    if (m_target)
        m_target->setRotation3D(Vec3(m_angleX, m_angleZ, m_target->getRotation()));
}

} // namespace engine
