/*
 * Records a finger's position and keeps the one before it, from which getDelta() gives the latest
 * step.
 */
#include "engine/event/Touch.h"

namespace engine {

void Touch::setTouchInfo(int id, const Vec2& location)
{
    m_id = id;
    if (!m_started) {
        m_started = true;
        m_startLocation = location;
        m_previousLocation = location;
    } else {
        // Must precede the overwrite of m_location, or every delta would be zero.
        m_previousLocation = m_location;
    }
    m_location = location;
}

} // namespace engine
