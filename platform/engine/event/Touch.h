// One finger on the screen, in design coordinates (720 x 1280, origin bottom left).
// The same object follows the finger from began to ended, so listeners may keep it.
#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vec2.h"

namespace engine {

class Touch : public Ref {
public:
    Touch() = default;

    int getId() const { return m_id; }
    Vec2 getLocation() const { return m_location; }
    Vec2 getPreviousLocation() const { return m_previousLocation; }
    // Where the finger came down.
    Vec2 getStartLocation() const { return m_startLocation; }
    Vec2 getDelta() const { return m_location - m_previousLocation; }

    // The first call places the finger (start, previous and current all equal);
    // later calls move it.
    void setTouchInfo(int id, const Vec2& location);

private:
    int m_id = 0;
    bool m_started = false;
    Vec2 m_location;
    Vec2 m_previousLocation;
    Vec2 m_startLocation;
};

} // namespace engine
