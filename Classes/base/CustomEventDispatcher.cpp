/*
 * Ties each owner's address to one listener on the engine's dispatcher, registered under this
 * object's name. The call operator sends by that name, so objects with equal names reach each
 * other's listeners.
 */
#include "base/CustomEventDispatcher.h"

#include "base/StringFormat.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/scene/Director.h"

namespace {

// Shared by all instances and never lowered, so two unnamed dispatchers don't get the same
// generated name.
int s_unnamedCount = 0;

engine::EventDispatcher* engineDispatcher()
{
    return engine::Director::getInstance()->getEventDispatcher();
}

} // namespace

CustomEventDispatcher::CustomEventDispatcher(std::string name)
    : m_name(std::move(name))
{
    if (m_name.empty())
        m_name = fmtstr("EventDisptcher_Custom_Name_%d", s_unnamedCount++);
}

CustomEventDispatcher::~CustomEventDispatcher()
{
    clear();
}

CustomEventDispatcher& CustomEventDispatcher::operator=(const CustomEventDispatcher& other)
{
    if (&other != this) {
        // Each map holds its own reference. Retaining before releasing keeps a listener that is in
        // both maps from being freed in between.
        for (const auto& entry : other.m_listeners)
            entry.second->retain();
        for (const auto& entry : m_listeners)
            entry.second->release();
        m_name = other.m_name;
        m_listeners = other.m_listeners;
    }
    return *this;
}

void CustomEventDispatcher::connect(void* owner, const Callback& callback, int priority)
{
    (void)priority;
    // The first callback stays; to change it, the owner must disconnect first.
    if (m_listeners.count(owner))
        return;
    engine::EventListenerCustom* listener = engineDispatcher()->addCustomEventListener(m_name, callback);
    if (!listener)
        return;
    // Our own reference: removing a listener the engine already dropped (another copy
    // cleared it, the director was reset) must not touch freed memory.
    listener->retain();
    m_listeners.emplace(owner, listener);
}

void CustomEventDispatcher::disconnect(void* owner)
{
    const auto it = m_listeners.find(owner);
    if (it == m_listeners.end())
        return;
    engine::EventListenerCustom* listener = it->second;
    m_listeners.erase(it);
    engineDispatcher()->removeEventListener(listener);
    // Released last, so the listener is still valid while the engine removes it.
    listener->release();
}

void CustomEventDispatcher::clear()
{
    std::map<void*, engine::EventListenerCustom*> listeners;
    // The member map is empty before the engine is called. With nothing connected, the director
    // isn't touched at all.
    listeners.swap(m_listeners);
    if (listeners.empty())
        return;
    engine::EventDispatcher* dispatcher = engineDispatcher();
    for (const auto& entry : listeners) {
        dispatcher->removeEventListener(entry.second);
        entry.second->release();
    }
}

void CustomEventDispatcher::operator()(void* userData) const
{
    engineDispatcher()->dispatchCustomEvent(m_name, userData);
}
