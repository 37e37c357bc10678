// A node's own touch listener: made once, registered and removed on the node's word.
#include "engine/event/NodeTouchListener.h"

#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/TouchTarget.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Node.h"

namespace engine {

NodeTouchListener::NodeTouchListener(Node* node, TouchTarget* target, bool swallowTouches)
    : m_node(node)
    , m_target(target)
    , m_swallowTouches(swallowTouches)
{
}

NodeTouchListener::~NodeTouchListener()
{
    if (!m_listener)
        return;
    // Unregistering comes first: the dispatcher holds its own reference, so release() alone would
    // leave the callbacks reachable with their raw target pointer.
    disable();
    m_listener->release();
}

void NodeTouchListener::enable()
{
    if (!m_listener) {
        m_listener = EventListenerTouchOneByOne::create();
        // A failed creation leaves m_listener null, so a later enable() tries again.
        if (!m_listener)
            return;
        // The holder's own reference keeps the listener, with its callbacks, through disable(),
        // when the dispatcher gives its reference up; the next enable() registers the same object.
        m_listener->retain();
        m_listener->setSwallowTouches(m_swallowTouches);
        // The local copy lets the lambdas capture the target pointer instead of this holder; the
        // target must live as long as they can be called.
        TouchTarget* target = m_target;
        m_listener->onTouchBegan = [target](Touch* touch, Event*) { return target->onTouchBegan(touch); };
        m_listener->claimTest = [target](const Vec2& at) { return target->claimsTouchAt(at); };
        m_listener->onTouchMoved = [target](Touch* touch, Event*) { target->onTouchMoved(touch); };
        m_listener->onTouchEnded = [target](Touch* touch, Event*) { target->onTouchEnded(touch); };
        m_listener->onTouchCancelled = [target](Touch* touch, Event*) { target->onTouchCancelled(touch); };
    }
    EventDispatcher* dispatcher = m_node->getEventDispatcher();
    // Checked on every call, so a repeated enable() keeps the one registration. With no dispatcher
    // the finished listener simply waits, unregistered, for a later call.
    if (dispatcher && !m_listener->isRegistered())
        dispatcher->addEventListenerWithSceneGraphPriority(m_listener, m_node);
}

bool NodeTouchListener::disable()
{
    EventDispatcher* dispatcher = m_node->getEventDispatcher();
    if (!isRegistered() || !dispatcher)
        return false;
    dispatcher->removeEventListener(m_listener);
    return true;
}

bool NodeTouchListener::isRegistered() const
{
    return m_listener && m_listener->isRegistered();
}

void NodeTouchListener::setSwallowTouches(bool swallow)
{
    m_swallowTouches = swallow;
    if (m_listener)
        m_listener->setSwallowTouches(swallow);
}

} // namespace engine
