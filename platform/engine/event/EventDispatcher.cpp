#include "engine/event/EventDispatcher.h"

#include "engine/base/Console.h"
#include "engine/event/EventCustom.h"
#include "engine/event/EventKeyboard.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/event/EventListenerKeyboard.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/EventTouch.h"
#include "engine/event/SceneGraphOrder.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

namespace {

bool isActive(const EventListener* listener)
{
    return listener->isRegistered() && listener->isEnabled() && !listener->isPaused();
}

// A listener is added once, and only with a callback.
bool canRegister(EventListener* listener)
{
    if (listener->checkAvailable() && !listener->isRegistered())
        return true;
    log("EventDispatcher: listener %s refused (%s)", listener->getListenerId().c_str(),
        listener->isRegistered() ? "already registered" : "no callback");
    return false;
}

} // namespace

EventDispatcher::~EventDispatcher()
{
    removeAllEventListeners();
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node)
{
    if (!listener || !node) {
        log("EventDispatcher: a node's listener needs a listener and a node");
        return;
    }
    if (!canRegister(listener))
        return;
    listener->m_node = node;
    listener->m_fixedPriority = 0;
    listener->m_paused = !node->isRunning();
    m_nodeListeners[node].push_back(listener);
    addListener(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority)
{
    if (!listener || fixedPriority == 0) {
        log("EventDispatcher: a fixed priority must not be 0");
        return;
    }
    if (!canRegister(listener))
        return;
    listener->m_node = nullptr;
    listener->m_fixedPriority = fixedPriority;
    listener->m_paused = false;
    addListener(listener);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(
    const std::string& eventName, const std::function<void(EventCustom*)>& callback)
{
    EventListenerCustom* listener = EventListenerCustom::create(eventName, callback);
    if (!listener || !listener->checkAvailable()) {
        log("EventDispatcher: custom listener for \"%s\" needs a name and a callback", eventName.c_str());
        return nullptr;
    }
    addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

void EventDispatcher::addListener(EventListener* listener)
{
    listener->retain();
    listener->m_registered = true;
    listener->m_serial = m_nextSerial++;
    m_listeners[listener->getListenerId()].push_back(listener);
}

void EventDispatcher::unregister(EventListener* listener)
{
    if (!listener->m_registered)
        return;
    listener->m_registered = false;

    auto eraseFrom = [listener](std::vector<EventListener*>& list) {
        list.erase(std::remove(list.begin(), list.end(), listener), list.end());
    };
    auto byId = m_listeners.find(listener->getListenerId());
    if (byId != m_listeners.end()) {
        eraseFrom(byId->second);
        if (byId->second.empty())
            m_listeners.erase(byId);
    }
    if (listener->m_node) {
        auto byNode = m_nodeListeners.find(listener->m_node);
        if (byNode != m_nodeListeners.end()) {
            eraseFrom(byNode->second);
            if (byNode->second.empty())
                m_nodeListeners.erase(byNode);
        }
        // The node may be on its way out; never look at it again.
        listener->m_node = nullptr;
    }
    if (listener->getType() == EventListener::Type::TOUCH_ONE_BY_ONE)
        static_cast<EventListenerTouchOneByOne*>(listener)->releaseAllClaims();
    if (m_dispatchDepth > 0)
        m_released.push_back(listener);
    else
        listener->release();
}

void EventDispatcher::removeEventListener(EventListener* listener)
{
    if (listener)
        unregister(listener);
}

template <typename Fn> void EventDispatcher::forTargets(Node* target, bool recursive, const Fn& fn)
{
    if (!target)
        return;
    auto found = m_nodeListeners.find(target);
    if (found != m_nodeListeners.end()) {
        const std::vector<EventListener*> listeners = found->second;
        for (EventListener* listener : listeners)
            fn(listener);
    }
    if (recursive) {
        for (Node* child : target->getChildren())
            forTargets(child, true, fn);
    }
}

void EventDispatcher::removeEventListenersForTarget(Node* target, bool recursive)
{
    forTargets(target, recursive, [this](EventListener* listener) { unregister(listener); });
}

void EventDispatcher::pauseEventListenersForTarget(Node* target, bool recursive)
{
    forTargets(target, recursive, [](EventListener* listener) { listener->m_paused = true; });
}

void EventDispatcher::resumeEventListenersForTarget(Node* target, bool recursive)
{
    forTargets(target, recursive, [](EventListener* listener) { listener->m_paused = false; });
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName)
{
    auto found = m_listeners.find(eventName);
    if (found == m_listeners.end())
        return;
    const std::vector<EventListener*> listeners = found->second;
    for (EventListener* listener : listeners) {
        if (listener->getType() == EventListener::Type::CUSTOM)
            unregister(listener);
    }
}

void EventDispatcher::removeAllEventListeners()
{
    std::vector<EventListener*> all;
    for (const auto& entry : m_listeners)
        all.insert(all.end(), entry.second.begin(), entry.second.end());
    for (EventListener* listener : all)
        unregister(listener);
}

bool EventDispatcher::hasEventListener(const std::string& listenerId) const
{
    return listenerCount(listenerId) > 0;
}

size_t EventDispatcher::listenerCount(const std::string& listenerId) const
{
    auto found = m_listeners.find(listenerId);
    return found == m_listeners.end() ? 0 : found->second.size();
}

std::vector<EventListener*> EventDispatcher::orderedListeners(const std::string& listenerId) const
{
    std::vector<EventListener*> ordered;
    auto found = m_listeners.find(listenerId);
    if (found == m_listeners.end())
        return ordered;
    const std::vector<EventListener*>& all = found->second;

    std::vector<EventListener*> before;
    std::vector<EventListener*> nodes;
    std::vector<EventListener*> after;
    for (EventListener* listener : all) {
        if (listener->m_node)
            nodes.push_back(listener);
        else if (listener->m_fixedPriority < 0)
            before.push_back(listener);
        else
            after.push_back(listener);
    }
    auto byPriority = [](const EventListener* a, const EventListener* b) {
        return a->m_fixedPriority != b->m_fixedPriority ? a->m_fixedPriority < b->m_fixedPriority
                                                        : a->m_serial < b->m_serial;
    };
    std::sort(before.begin(), before.end(), byPriority);
    std::sort(after.begin(), after.end(), byPriority);

    ordered = std::move(before);
    if (!nodes.empty()) {
        // Only nodes on the running scene's tree take part; the front one first, and a
        // node's own listeners in registration order.
        const SceneGraphOrder order;
        nodes.erase(std::remove_if(nodes.begin(), nodes.end(),
                        [&](const EventListener* l) { return order.indexOf(l->m_node) < 0; }),
            nodes.end());
        std::sort(nodes.begin(), nodes.end(), [&](const EventListener* a, const EventListener* b) {
            const int ia = order.indexOf(a->m_node);
            const int ib = order.indexOf(b->m_node);
            return ia != ib ? ia > ib : a->m_serial < b->m_serial;
        });
        ordered.insert(ordered.end(), nodes.begin(), nodes.end());
    }
    ordered.insert(ordered.end(), after.begin(), after.end());
    return ordered;
}

void EventDispatcher::dispatchEvent(Event* event)
{
    if (!event)
        return;
    std::string listenerId;
    switch (event->getType()) {
    case Event::Type::TOUCH:
        listenerId = EventListenerTouchOneByOne::LISTENER_ID;
        break;
    case Event::Type::KEYBOARD:
        listenerId = EventListenerKeyboard::LISTENER_ID;
        break;
    case Event::Type::CUSTOM: {
        auto* custom = static_cast<EventCustom*>(event);
        listenerId = custom->getEventName();
        if (m_customObserver)
            m_customObserver(listenerId, custom->getUserData());
        break;
    }
    }

    ++m_dispatchDepth;
    // Retained: a listener may release the last outside reference to the dispatcher.
    retain();
    const std::vector<EventListener*> listeners = orderedListeners(listenerId);
    switch (event->getType()) {
    case Event::Type::TOUCH:
        dispatchTouch(static_cast<EventTouch*>(event), listeners);
        break;
    case Event::Type::KEYBOARD:
        dispatchKeyboard(static_cast<EventKeyboard*>(event), listeners);
        break;
    case Event::Type::CUSTOM:
        dispatchCustom(static_cast<EventCustom*>(event), listeners);
        break;
    }
    if (--m_dispatchDepth == 0) {
        std::vector<EventListener*> released;
        released.swap(m_released);
        for (EventListener* listener : released)
            listener->release();
    }
    release();
}

std::vector<EventDispatcher::TouchProbe> EventDispatcher::probeTouch(const Vec2& worldLocation) const
{
    std::vector<TouchProbe> probes;
    for (EventListener* base : orderedListeners(EventListenerTouchOneByOne::LISTENER_ID)) {
        if (!isActive(base))
            continue;
        auto* listener = static_cast<EventListenerTouchOneByOne*>(base);
        if (!listener->claimTest) {
            probes.push_back({ listener, true, true });
            break;
        }
        if (!listener->claimTest(worldLocation))
            continue;
        probes.push_back({ listener, listener->isSwallowTouches(), false });
        if (listener->isSwallowTouches())
            break;
    }
    return probes;
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData)
{
    EventCustom event(eventName, userData);
    dispatchEvent(&event);
}

void EventDispatcher::dispatchCustom(EventCustom* event, const std::vector<EventListener*>& listeners)
{
    for (EventListener* listener : listeners) {
        if (!isActive(listener))
            continue;
        event->setCurrentTarget(listener->m_node);
        static_cast<EventListenerCustom*>(listener)->m_callback(event);
        if (event->isStopped())
            break;
    }
}

void EventDispatcher::dispatchKeyboard(EventKeyboard* event, const std::vector<EventListener*>& listeners)
{
    for (EventListener* listener : listeners) {
        if (!isActive(listener))
            continue;
        auto* keyboard = static_cast<EventListenerKeyboard*>(listener);
        event->setCurrentTarget(listener->m_node);
        // Copied: the callback may remove and free its own listener.
        const EventListenerKeyboard::KeyCallback callback
            = event->isPressed() ? keyboard->onKeyPressed : keyboard->onKeyReleased;
        if (callback)
            callback(event->getKeyCode(), event);
        if (event->isStopped())
            break;
    }
}

void EventDispatcher::dispatchTouch(EventTouch* event, const std::vector<EventListener*>& listeners)
{
    using Code = EventTouch::EventCode;
    const Code code = event->getEventCode();
    for (Touch* touch : event->getTouches()) {
        for (EventListener* base : listeners) {
            auto* listener = static_cast<EventListenerTouchOneByOne*>(base);
            if (code == Code::BEGAN) {
                listener->releaseClaim(touch); // a stale claim of a reused touch object
                if (!isActive(listener))
                    continue;
                event->setCurrentTarget(listener->m_node);
                const EventListenerTouchOneByOne::BeganCallback began = listener->onTouchBegan;
                const bool claimed = began && began(touch, event);
                if (claimed && listener->isRegistered())
                    listener->claim(touch);
                if (claimed && m_touchClaimObserver)
                    m_touchClaimObserver(listener, listener->isSwallowTouches());
                if (claimed && listener->isSwallowTouches())
                    break;
            } else {
                if (!listener->hasClaimed(touch))
                    continue;
                const bool finished = code == Code::ENDED || code == Code::CANCELLED;
                if (!isActive(listener)) {
                    // A claimer switched off mid-touch hears nothing more of this touch.
                    if (finished)
                        listener->releaseClaim(touch);
                    continue;
                }
                event->setCurrentTarget(listener->m_node);
                const EventListenerTouchOneByOne::TouchCallback callback = code == Code::MOVED
                    ? listener->onTouchMoved
                    : (code == Code::ENDED ? listener->onTouchEnded : listener->onTouchCancelled);
                if (finished)
                    listener->releaseClaim(touch);
                if (callback)
                    callback(touch, event);
                if (listener->isSwallowTouches())
                    break;
            }
            if (event->isStopped())
                return;
        }
    }
}

} // namespace engine
