/*
 * Makes keyboard listeners, which share one id and count as available once either the press or the
 * release callback is set.
 */
#include "engine/event/EventListenerKeyboard.h"

namespace engine {

EventListenerKeyboard* EventListenerKeyboard::create()
{
    auto* listener = new (std::nothrow) EventListenerKeyboard();
    return finishCreate(listener, listener != nullptr);
}

bool EventListenerKeyboard::checkAvailable() const
{
    return onKeyPressed || onKeyReleased;
}

} // namespace engine
