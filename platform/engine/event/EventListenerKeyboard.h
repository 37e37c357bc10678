// Key presses and releases. The application binds only the release of the back key.
#pragma once

#include "engine/event/EventKeyboard.h"
#include "engine/event/EventListener.h"

#include <functional>

namespace engine {

class EventListenerKeyboard : public EventListener {
public:
    static constexpr const char* LISTENER_ID = "__keyboard";
    static EventListenerKeyboard* create();

    using KeyCallback = std::function<void(EventKeyboard::KeyCode, Event*)>;
    KeyCallback onKeyPressed;
    KeyCallback onKeyReleased;

    // Needs one of the two callbacks.
    bool checkAvailable() const override;

private:
    EventListenerKeyboard()
        : EventListener(Type::KEYBOARD, LISTENER_ID)
    {
    }
};

} // namespace engine
