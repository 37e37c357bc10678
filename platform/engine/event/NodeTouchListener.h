// The one-by-one touch listener a node keeps for itself and switches on and off: made on
// the first enable() with its phases handed to a TouchTarget (usually the node itself),
// registered at the node's scene-graph priority, removed and released with the holder.
//
// NOTE: hold it as a member of the node it serves; the node and the target are not
// retained, and the holder's destructor still reaches the node's event dispatcher.
#pragma once

namespace engine {

class EventListenerTouchOneByOne;
class Node;
class TouchTarget;

class NodeTouchListener {
public:
    NodeTouchListener(Node* node, TouchTarget* target, bool swallowTouches);
    ~NodeTouchListener();
    NodeTouchListener(const NodeTouchListener&) = delete;
    NodeTouchListener& operator=(const NodeTouchListener&) = delete;

    // Registers the listener (made on the first call) unless it is registered already.
    void enable();
    // Takes the listener off the dispatcher; true when it was registered.
    bool disable();
    bool isRegistered() const;
    // Kept for a listener made later and passed on to one already made.
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return m_swallowTouches; }

private:
    Node* m_node;
    TouchTarget* m_target;
    bool m_swallowTouches;
    EventListenerTouchOneByOne* m_listener = nullptr; // retained
};

} // namespace engine
