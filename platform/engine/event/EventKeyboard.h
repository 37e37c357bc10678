// A key pressed or released. The only key the phone sends is its back key, code 6;
// other codes are passed through as they come.
#pragma once

#include "engine/event/Event.h"

namespace engine {

class EventKeyboard : public Event {
public:
    enum class KeyCode : int {
        KEY_NONE = 0,
        KEY_BACK = 6, // the Android back key (the desktop host maps Escape to it)
    };

    EventKeyboard(KeyCode code, bool pressed)
        : Event(Type::KEYBOARD)
        , m_code(code)
        , m_pressed(pressed)
    {
    }

    KeyCode getKeyCode() const { return m_code; }
    bool isPressed() const { return m_pressed; }

private:
    KeyCode m_code;
    bool m_pressed;
};

} // namespace engine
