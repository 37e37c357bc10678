// A listener of one named custom event.
#pragma once

#include "engine/event/EventListener.h"

#include <functional>
#include <string>

namespace engine {

class EventCustom;

class EventListenerCustom : public EventListener {
public:
    using Callback = std::function<void(EventCustom*)>;
    // Null for an empty name.
    static EventListenerCustom* create(const std::string& eventName, Callback callback);

    const std::string& getEventName() const { return getListenerId(); }
    bool checkAvailable() const override { return static_cast<bool>(m_callback); }

private:
    friend class EventDispatcher;
    EventListenerCustom(const std::string& eventName, Callback callback);

    Callback m_callback;
};

} // namespace engine
