/*
 * Builds listeners filed under their event's name, which doubles as the listener id; an empty name
 * yields null before anything is allocated, while an empty callback only makes checkAvailable()
 * false.
 */
#include "engine/event/EventListenerCustom.h"

namespace engine {

EventListenerCustom* EventListenerCustom::create(const std::string& eventName, Callback callback)
{
    if (eventName.empty())
        return nullptr;
    auto* listener = new (std::nothrow) EventListenerCustom(eventName, std::move(callback));
    return finishCreate(listener, listener != nullptr);
}

EventListenerCustom::EventListenerCustom(const std::string& eventName, Callback callback)
    : EventListener(Type::CUSTOM, eventName)
    , m_callback(std::move(callback))
{
}

} // namespace engine
