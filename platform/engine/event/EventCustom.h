// A named event with an untyped pointer whose meaning each event name fixes.
// NOTE: the user data belongs to the sender and is valid only during the dispatch.
#pragma once

#include "engine/event/Event.h"

#include <string>

namespace engine {

class EventCustom : public Event {
public:
    explicit EventCustom(const std::string& name, void* userData = nullptr)
        : Event(Type::CUSTOM)
        , m_name(name)
        , m_userData(userData)
    {
    }

    const std::string& getEventName() const { return m_name; }
    void* getUserData() const { return m_userData; }
    void setUserData(void* userData) { m_userData = userData; }

private:
    std::string m_name;
    void* m_userData;
};

} // namespace engine
