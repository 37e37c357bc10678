/*
 * Registers callbacks with the director's event dispatcher and holds a reference to each listener
 * so that they can all be taken away again. Both forms of add end in keep, and removeAll, which
 * the destructor also runs, undoes them.
 */
#include "common/MessageListeners.h"

#include "base/HeaderFunctions.h"

#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/scene/Director.h"

namespace {

engine::EventDispatcher* dispatcher()
{
    return engine::Director::getInstance()->getEventDispatcher();
}

} // namespace

MessageListeners::~MessageListeners()
{
    removeAll();
}

void MessageListeners::add(unsigned long msgId, Callback callback)
{
    keep(dispatcher()->addCustomEventListener(MakeCustomEventName(msgId), std::move(callback)));
    m_msgIds.push_back(msgId);
}

void MessageListeners::add(const std::string& eventName, Callback callback)
{
    keep(dispatcher()->addCustomEventListener(eventName, std::move(callback)));
}

void MessageListeners::keep(engine::EventListenerCustom* listener)
{
    if (!listener)
        return;
    listener->retain();
    m_listeners.push_back(listener);
}

void MessageListeners::removeAll()
{
    // With nothing kept, the director is not asked for its dispatcher, so destroying an unused
    // object does not touch the engine.
    if (m_listeners.empty()) {
        m_msgIds.clear();
        return;
    }
    engine::EventDispatcher* events = dispatcher();
    for (engine::EventListenerCustom* listener : m_listeners) {
        events->removeEventListener(listener);
        listener->release();
    }
    m_listeners.clear();
    m_msgIds.clear();
}
