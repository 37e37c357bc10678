// Delivers touches, keys and named custom events to their listeners, synchronously, on
// the main thread. Order for one listener id: fixed priorities below 0 (lowest first),
// then the nodes' listeners (the node drawn in front first), then fixed priorities above
// 0 (lowest first); equal priorities in registration order.
//
// NOTE: listeners may be added, removed, paused, and their nodes destroyed, from inside a
// dispatch, nested dispatches included. A listener added during a dispatch is first called
// by the next one; a removed listener is never called again (the dispatcher keeps the
// object alive until the outermost dispatch returns).
#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vec2.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Event;
class EventCustom;
class EventKeyboard;
class EventListener;
class EventListenerCustom;
class EventTouch;
class Node;

class EventDispatcher : public Ref {
public:
    EventDispatcher() = default;
    ~EventDispatcher() override;

    // Each takes a reference to the listener; a listener is registered at most once.
    // A node's listener is paused while the node is not running.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // Priority 0 is reserved for the nodes' listeners and refused.
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    // A fixed-priority (1) listener of the named event; the handle removes it again.
    EventListenerCustom* addCustomEventListener(
        const std::string& eventName, const std::function<void(EventCustom*)>& callback);

    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* target, bool recursive = false);
    void removeCustomEventListeners(const std::string& eventName);
    void removeAllEventListeners();

    // Node calls these when it leaves and re-enters the stage.
    void pauseEventListenersForTarget(Node* target, bool recursive = false);
    void resumeEventListenersForTarget(Node* target, bool recursive = false);

    void dispatchEvent(Event* event);
    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);

    bool hasEventListener(const std::string& listenerId) const;
    size_t listenerCount(const std::string& listenerId) const;

    // Test tool: sees every custom event dispatched, before its listeners.
    using CustomEventObserver = std::function<void(const std::string& eventName, void* userData)>;
    void setCustomEventObserver(CustomEventObserver observer) { m_customObserver = std::move(observer); }
    // Test tool: told of each claim of a touch going down, in the walk's order, and whether
    // the claimer swallowed it (which ends the walk). See TouchReach.h.
    using TouchClaimObserver = std::function<void(EventListener* claimer, bool swallowed)>;
    void setTouchClaimObserver(TouchClaimObserver observer) { m_touchClaimObserver = std::move(observer); }

    // What a touch going down at the world location would be claimed by, in the walk's
    // order, told from the active listeners' claim tests alone
    // (EventListenerTouchOneByOne::claimTest): no callback runs and nothing changes, so a
    // check can look at a page without touching it. The answer ends at the first swallowing
    // claimer, or at an active listener without a claim test (`untested`), past which
    // nothing can be told. A callback that would stop the event is not foreseen.
    struct TouchProbe {
        EventListener* listener = nullptr;
        bool swallowed = false;
        bool untested = false;
    };
    std::vector<TouchProbe> probeTouch(const Vec2& worldLocation) const;

private:
    void addListener(EventListener* listener);
    void unregister(EventListener* listener);
    std::vector<EventListener*> orderedListeners(const std::string& listenerId) const;
    void dispatchTouch(EventTouch* event, const std::vector<EventListener*>& listeners);
    void dispatchKeyboard(EventKeyboard* event, const std::vector<EventListener*>& listeners);
    void dispatchCustom(EventCustom* event, const std::vector<EventListener*>& listeners);
    template <typename Fn> void forTargets(Node* target, bool recursive, const Fn& fn);

    // Per listener id, in registration order.
    std::unordered_map<std::string, std::vector<EventListener*>> m_listeners;
    std::unordered_map<Node*, std::vector<EventListener*>> m_nodeListeners;
    // Removed during a dispatch: released when the outermost dispatch returns.
    std::vector<EventListener*> m_released;
    int m_dispatchDepth = 0;
    unsigned long m_nextSerial = 1;
    CustomEventObserver m_customObserver;
    TouchClaimObserver m_touchClaimObserver;
};

} // namespace engine
