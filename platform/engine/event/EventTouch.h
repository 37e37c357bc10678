// A phase of one or more touches, delivered to the one-by-one touch listeners.
#pragma once

#include "engine/event/Event.h"

#include <vector>

namespace engine {

class Touch;

class EventTouch : public Event {
public:
    enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };

    EventTouch()
        : Event(Type::TOUCH)
    {
    }

    EventCode getEventCode() const { return m_code; }
    void setEventCode(EventCode code) { m_code = code; }
    // The caller keeps the touches alive for the dispatch.
    const std::vector<Touch*>& getTouches() const { return m_touches; }
    void setTouches(const std::vector<Touch*>& touches) { m_touches = touches; }

private:
    EventCode m_code = EventCode::BEGAN;
    std::vector<Touch*> m_touches;
};

} // namespace engine
