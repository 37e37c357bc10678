// Node's life: construction and destruction, children in z order, enter and exit, cleanup.
#include "engine/scene/Node.h"

#include "engine/base/Console.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
// Arrival numbers order equal-z siblings; one counter for the process keeps them unique.
uint64_t g_nextArrival = 0;

// Keeps the nodes alive while the hooks run: an enter or exit may remove its siblings.
struct RetainedSnapshot {
    // Copying the list also keeps the loop valid when a hook inserts into or erases from the real
    // one.
    explicit RetainedSnapshot(const std::vector<Node*>& children)
        : nodes(children)
    {
        for (Node* node : nodes)
            node->retain();
    }
    ~RetainedSnapshot()
    {
        for (Node* node : nodes)
            node->release();
    }
    std::vector<Node*> nodes;
};
} // namespace

Node::Node()
    : m_scheduler(Director::getInstance()->getScheduler())
    , m_actionManager(Director::getInstance()->getActionManager())
    , m_eventDispatcher(Director::getInstance()->getEventDispatcher())
{
}

Node::~Node()
{
    // Children that others still retain outlive this node, so their parent pointer is cleared
    // first. No exit or cleanup hook runs for them here.
    for (Node* child : m_children) {
        child->m_parent = nullptr;
        child->release();
    }
    m_children.clear();
    // The three services track work by target, so this node's entries must go before its address
    // stops being valid.
    m_actionManager->removeAllActionsFromTarget(this);
    m_scheduler->unscheduleAllForTarget(this);
    m_eventDispatcher->removeEventListenersForTarget(this);
}

std::string Node::getDescription() const
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, " | Tag = %d>", m_tag);
    return "<" + getClassName() + buffer;
}

// --- hierarchy -------------------------------------------------------------------------

void Node::addChild(Node* child)
{
    // A null child passes through with a placeholder z and is refused and logged by canAdopt.
    addChild(child, child ? child->m_localZOrder : 0);
}

void Node::addChild(Node* child, int localZOrder)
{
    addChild(child, localZOrder, child ? child->m_tag : INVALID_TAG);
}

void Node::addChild(Node* child, int localZOrder, int tag)
{
    if (!canAdopt(child))
        return;
    // Assigned only after canAdopt agrees, so a refused child keeps its old tag.
    child->m_tag = tag;
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name)
{
    if (!canAdopt(child))
        return;
    child->m_name = name;
    insertChild(child, localZOrder);
}

bool Node::canAdopt(const Node* child) const
{
    if (!child) {
        log("%s:%d: addChild with a null child", __FILE__, __LINE__);
        return false;
    }
    if (child->m_parent) {
        log("%s:%d: addChild: %s already has a parent", __FILE__, __LINE__, child->getDescription().c_str());
        return false;
    }
    if (child == this) {
        log("%s:%d: addChild: a node cannot be its own child", __FILE__, __LINE__);
        return false;
    }
    return true;
}

void Node::insertChild(Node* child, int localZOrder)
{
    child->retain();
    child->m_localZOrder = localZOrder;
    child->m_arrival = ++g_nextArrival;
    // upper_bound finds the first sibling with a greater z, so a new child goes after its equals:
    // adding z 0 to children at 0, 0, 5 puts it third. The list thus stays sorted without a
    // separate sort.
    auto position = std::upper_bound(m_children.begin(), m_children.end(), localZOrder,
        [](int z, const Node* other) { return z < other->m_localZOrder; });
    m_children.insert(position, child);
    child->m_parent = this;
    // The parent link and inherited opacity and colour are in place before the enter hooks run.
    // Without cascading, the child gets the neutral values 255 and white.
    child->updateDisplayedOpacity(m_cascadeOpacity ? m_displayedOpacity : 255);
    child->updateDisplayedColor(m_cascadeColor ? m_displayedColor : Color3B::WHITE);
    // A parent that is not running leaves the child waiting; the parent's own onEnter brings it in
    // later.
    if (m_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

Node* Node::getChildByTag(int tag) const
{
    // Looks at direct children only and returns the first match in z order when several share the
    // tag.
    for (Node* child : m_children)
        if (child->m_tag == tag)
            return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const
{
    if (name.empty())
        return nullptr;
    for (Node* child : m_children)
        if (child->m_name == name)
            return child;
    return nullptr;
}

void Node::removeFromParentAndCleanup(bool cleanup)
{
    // The parent may hold the last reference, so this node may be gone when the call returns.
    if (m_parent)
        m_parent->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup)
{
    if (!child || child->m_parent != this)
        return;
    // Alive through its exit even when the exit drops the last other reference.
    child->retain();
    if (child->m_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup)
        child->cleanup();
    auto found = std::find(m_children.begin(), m_children.end(), child);
    // An exit or cleanup hook may already have removed the child. Looking it up again after the
    // hooks keeps the parent's reference from being released twice.
    if (found != m_children.end() && child->m_parent == this) {
        m_children.erase(found);
        child->m_parent = nullptr;
        child->release();
    }
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup)
{
    if (Node* child = getChildByTag(tag))
        removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup)
{
    if (Node* child = getChildByName(name))
        removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup)
{
    std::vector<Node*> children;
    // The list is emptied before any hook runs, so hooks see no children here, and a child they
    // add goes into the new list and survives this call.
    children.swap(m_children);
    for (Node* child : children) {
        if (child->m_running) {
            child->onExitTransitionDidStart();
            child->onExit();
        }
        if (cleanup)
            child->cleanup();
        child->m_parent = nullptr;
    }
    // The references are dropped in a second pass, so every removed child stays alive until all
    // their hooks have run.
    for (Node* child : children)
        child->release();
}

void Node::reorderChild(Node* child, int localZOrder)
{
    if (!child || child->m_parent != this)
        return;
    auto found = std::find(m_children.begin(), m_children.end(), child);
    m_children.erase(found);
    child->m_localZOrder = localZOrder;
    child->m_arrival = ++g_nextArrival;
    // The child was taken out first, so it is not compared with itself. With A and B at 0 and C at
    // 5, reordering A to 0 gives B, A, C. The parent's reference moves along with it, so the count
    // does not change.
    auto position = std::upper_bound(m_children.begin(), m_children.end(), localZOrder,
        [](int z, const Node* other) { return z < other->m_localZOrder; });
    m_children.insert(position, child);
}

void Node::setLocalZOrder(int localZOrder)
{
    // Setting the z it already has is a reorder too: the child comes after its equals,
    // which is how a kept page shown again is put on top of the pages of its band.
    if (m_parent)
        m_parent->reorderChild(this, localZOrder);
    else
        m_localZOrder = localZOrder;
}

Scene* Node::getScene() const
{
    // Climbs to the topmost ancestor, which may be this node itself. The cast gives null when that
    // root is not a Scene, as in a tree not yet attached to one.
    const Node* root = this;
    while (root->m_parent)
        root = root->m_parent;
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

// --- stage -------------------------------------------------------------------------

void Node::onEnter()
{
    if (m_running)
        return;
    // Running first, so that children added by the children's own enter hooks enter too.
    m_running = true;
    resume();
    // Children added by a hook are missing from the snapshot, but insertChild has already entered
    // them. The test in the loop skips those that a sibling's hook removed or that are already
    // running.
    RetainedSnapshot snapshot(m_children);
    for (Node* child : snapshot.nodes)
        if (child->m_parent == this && !child->m_running) {
            child->onEnter();
            child->onEnterTransitionDidFinish();
        }
}

void Node::onExit()
{
    if (!m_running)
        return;
    pause();
    // Cleared before the children exit, so a child added by one of their hooks is not entered into
    // a node that is leaving.
    m_running = false;
    RetainedSnapshot snapshot(m_children);
    for (Node* child : snapshot.nodes)
        if (child->m_parent == this && child->m_running) {
            // Each child gets both exit hooks in turn; this node's own onExitTransitionDidStart is
            // up to whoever called onExit.
            child->onExitTransitionDidStart();
            child->onExit();
        }
}

void Node::cleanup()
{
    stopAllActions();
    unscheduleAllCallbacks();
    // Recurses through the whole subtree, whether running or not, and leaves the hierarchy and the
    // running flags alone.
    RetainedSnapshot snapshot(m_children);
    for (Node* child : snapshot.nodes)
        child->cleanup();
}

void Node::pause()
{
    // Affects this node only. In an exit, the children are paused by their own onExit.
    m_scheduler->pauseTarget(this);
    m_actionManager->pauseTarget(this);
    m_eventDispatcher->pauseEventListenersForTarget(this);
}

void Node::resume()
{
    m_scheduler->resumeTarget(this);
    m_actionManager->resumeTarget(this);
    m_eventDispatcher->resumeEventListenersForTarget(this);
}

} // namespace engine
