// The base of the listeners the dispatcher calls. A listener is registered once, either
// for a node (scene-graph priority: the node drawn in front is asked first; paused while
// the node is off the stage) or with a fixed priority (lower numbers first; negative ones
// before every node, positive ones after). The dispatcher holds a reference to it while
// it is registered.
#pragma once

#include "engine/base/Ref.h"

#include <string>

namespace engine {

class Node;
class EventDispatcher;

class EventListener : public Ref {
public:
    enum class Type { TOUCH_ONE_BY_ONE, KEYBOARD, CUSTOM };

    Type getType() const { return m_type; }
    // Listeners of one id receive the same events: "__touch_one_by_one", "__keyboard",
    // or a custom event's name.
    const std::string& getListenerId() const { return m_listenerId; }

    // A disabled listener stays registered and receives nothing.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    bool isRegistered() const { return m_registered; }
    bool isPaused() const { return m_paused; }
    // Null for fixed-priority listeners.
    Node* getAssociatedNode() const { return m_node; }
    int getFixedPriority() const { return m_fixedPriority; }

    // Whether the listener has what it needs to be registered (its callbacks).
    virtual bool checkAvailable() const = 0;

protected:
    EventListener(Type type, std::string listenerId)
        : m_type(type)
        , m_listenerId(std::move(listenerId))
    {
    }

private:
    friend class EventDispatcher;

    Type m_type;
    std::string m_listenerId;
    bool m_enabled = true;
    bool m_registered = false;
    bool m_paused = false;
    Node* m_node = nullptr;
    int m_fixedPriority = 0;
    unsigned long m_serial = 0; // registration order, for stable sorting
};

} // namespace engine
