#include "engine/scene/Node.h"

#include "engine/base/Console.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Action.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {
// Arrival numbers order equal-z siblings; one counter for the process keeps them unique.
uint64_t g_nextArrival = 0;
constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.f;

// Keeps the nodes alive while the hooks run: an enter or exit may remove its siblings.
struct RetainedSnapshot {
    explicit RetainedSnapshot(const std::vector<Node*>& children) : nodes(children)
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
    for (Node* child : m_children) {
        child->m_parent = nullptr;
        child->release();
    }
    m_children.clear();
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

// --- geometry ------------------------------------------------------------------------

void Node::markTransformDirty()
{
    m_transformDirty = true;
    m_changedSinceVisit = true;
}

void Node::setPosition(const Vec2& position)
{
    if (position == m_position)
        return;
    m_position = position;
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor)
{
    if (anchor == m_anchorPoint)
        return;
    m_anchorPoint = anchor;
    markTransformDirty();
}

Vec2 Node::getAnchorPointInPoints() const
{
    return { m_anchorPoint.x * m_contentSize.width, m_anchorPoint.y * m_contentSize.height };
}

void Node::setIgnoreAnchorPointForPosition(bool ignore)
{
    if (ignore == m_ignoreAnchor)
        return;
    m_ignoreAnchor = ignore;
    markTransformDirty();
}

void Node::setContentSize(const Size& size)
{
    if (size == m_contentSize)
        return;
    m_contentSize = size;
    markTransformDirty();
    onContentSizeChanged();
}

void Node::setScale(float scale)
{
    setScale(scale, scale);
}

void Node::setScale(float scaleX, float scaleY)
{
    setScaleX(scaleX);
    setScaleY(scaleY);
}

void Node::setScaleX(float scaleX)
{
    m_scaleX = scaleX;
    markTransformDirty();
}

void Node::setScaleY(float scaleY)
{
    m_scaleY = scaleY;
    markTransformDirty();
}

void Node::setRotation(float degrees)
{
    m_rotationZ = degrees;
    markTransformDirty();
}

void Node::setRotation3D(const Vec3& degrees)
{
    m_rotationX = degrees.x;
    m_rotationY = degrees.y;
    m_rotationZ = degrees.z;
    markTransformDirty();
}

const AffineTransform& Node::getNodeToParentTransform() const
{
    if (!m_transformDirty)
        return m_transform;
    // Clockwise degrees become a counter-clockwise angle; the turns about the x and y
    // axes narrow the node by their cosines (seen straight on, without perspective).
    float radians = -m_rotationZ * kDegreesToRadians;
    float sx = m_scaleX, sy = m_scaleY;
    if (m_rotationY != 0)
        sx *= std::cos(m_rotationY * kDegreesToRadians);
    if (m_rotationX != 0)
        sy *= std::cos(m_rotationX * kDegreesToRadians);
    float cosine = 1, sine = 0;
    if (radians != 0) {
        cosine = std::cos(radians);
        sine = std::sin(radians);
    }
    AffineTransform& t = m_transform;
    t.a = cosine * sx;
    t.b = sine * sx;
    t.c = -sine * sy;
    t.d = cosine * sy;
    Vec2 anchor = getAnchorPointInPoints();
    Vec2 position = m_ignoreAnchor ? m_position + anchor : m_position;
    t.tx = position.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = position.y - (t.b * anchor.x + t.d * anchor.y);
    m_transformDirty = false;
    return m_transform;
}

AffineTransform Node::getNodeToWorldTransform() const
{
    AffineTransform transform = getNodeToParentTransform();
    for (const Node* p = m_parent; p; p = p->m_parent)
        transform = p->getNodeToParentTransform() * transform;
    return transform;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const
{
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const
{
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const
{
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const
{
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Rect Node::getBoundingBox() const
{
    return getNodeToParentTransform().apply(Rect(0, 0, m_contentSize.width, m_contentSize.height));
}

// --- appearance ------------------------------------------------------------------------

void Node::setVisible(bool visible)
{
    m_visible = visible;
}

void Node::setOpacity(uint8_t opacity)
{
    m_realOpacity = opacity;
    uint8_t parentOpacity = (m_parent && m_parent->m_cascadeOpacity) ? m_parent->m_displayedOpacity : 255;
    updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity)
{
    m_displayedOpacity = static_cast<uint8_t>(m_realOpacity * parentOpacity / 255);
    if (m_cascadeOpacity)
        cascadeOpacityToChildren();
}

void Node::cascadeOpacityToChildren()
{
    uint8_t opacity = m_cascadeOpacity ? m_displayedOpacity : 255;
    for (Node* child : m_children)
        child->updateDisplayedOpacity(opacity);
}

void Node::setCascadeOpacityEnabled(bool enabled)
{
    if (enabled == m_cascadeOpacity)
        return;
    m_cascadeOpacity = enabled;
    cascadeOpacityToChildren();
}

void Node::setColor(const Color3B& color)
{
    m_realColor = color;
    Color3B parentColor = (m_parent && m_parent->m_cascadeColor) ? m_parent->m_displayedColor : Color3B::WHITE;
    updateDisplayedColor(parentColor);
}

void Node::updateDisplayedColor(const Color3B& parentColor)
{
    m_displayedColor.r = static_cast<uint8_t>(m_realColor.r * parentColor.r / 255);
    m_displayedColor.g = static_cast<uint8_t>(m_realColor.g * parentColor.g / 255);
    m_displayedColor.b = static_cast<uint8_t>(m_realColor.b * parentColor.b / 255);
    if (m_cascadeColor)
        cascadeColorToChildren();
}

void Node::cascadeColorToChildren()
{
    Color3B color = m_cascadeColor ? m_displayedColor : Color3B::WHITE;
    for (Node* child : m_children)
        child->updateDisplayedColor(color);
}

void Node::setCascadeColorEnabled(bool enabled)
{
    if (enabled == m_cascadeColor)
        return;
    m_cascadeColor = enabled;
    cascadeColorToChildren();
}

// --- hierarchy -------------------------------------------------------------------------

void Node::addChild(Node* child)
{
    addChild(child, child ? child->m_localZOrder : 0);
}

void Node::addChild(Node* child, int localZOrder)
{
    addChild(child, localZOrder, child ? child->m_tag : INVALID_TAG);
}

void Node::addChild(Node* child, int localZOrder, int tag)
{
    if (child)
        child->m_tag = tag;
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name)
{
    if (child)
        child->m_name = name;
    insertChild(child, localZOrder);
}

void Node::insertChild(Node* child, int localZOrder)
{
    if (!child) {
        log("%s:%d: addChild with a null child", __FILE__, __LINE__);
        return;
    }
    if (child->m_parent) {
        log("%s:%d: addChild: %s already has a parent", __FILE__, __LINE__, child->getDescription().c_str());
        return;
    }
    if (child == this) {
        log("%s:%d: addChild: a node cannot be its own child", __FILE__, __LINE__);
        return;
    }
    child->retain();
    child->m_localZOrder = localZOrder;
    child->m_arrival = ++g_nextArrival;
    auto position = std::upper_bound(m_children.begin(), m_children.end(), localZOrder,
                                     [](int z, const Node* other) { return z < other->m_localZOrder; });
    m_children.insert(position, child);
    child->m_parent = this;
    child->updateDisplayedOpacity(m_cascadeOpacity ? m_displayedOpacity : 255);
    child->updateDisplayedColor(m_cascadeColor ? m_displayedColor : Color3B::WHITE);
    if (m_running) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

Node* Node::getChildByTag(int tag) const
{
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
    auto position = std::upper_bound(m_children.begin(), m_children.end(), localZOrder,
                                     [](int z, const Node* other) { return z < other->m_localZOrder; });
    m_children.insert(position, child);
}

void Node::setLocalZOrder(int localZOrder)
{
    if (localZOrder == m_localZOrder)
        return;
    if (m_parent)
        m_parent->reorderChild(this, localZOrder);
    else
        m_localZOrder = localZOrder;
}

Scene* Node::getScene() const
{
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
    m_running = false;
    RetainedSnapshot snapshot(m_children);
    for (Node* child : snapshot.nodes)
        if (child->m_parent == this && child->m_running) {
            child->onExitTransitionDidStart();
            child->onExit();
        }
}

void Node::cleanup()
{
    stopAllActions();
    unscheduleAllCallbacks();
    RetainedSnapshot snapshot(m_children);
    for (Node* child : snapshot.nodes)
        child->cleanup();
}

void Node::pause()
{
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

// --- actions ---------------------------------------------------------------------

Action* Node::runAction(Action* action)
{
    if (!action) {
        log("%s:%d: runAction with a null action on %s", __FILE__, __LINE__, getDescription().c_str());
        return nullptr;
    }
    m_actionManager->addAction(action, this, !m_running);
    return action;
}

void Node::stopAllActions()
{
    m_actionManager->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action)
{
    m_actionManager->removeAction(action);
}

void Node::stopActionByTag(int tag)
{
    m_actionManager->removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag)
{
    m_actionManager->removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const
{
    return m_actionManager->getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const
{
    return m_actionManager->getNumberOfRunningActionsInTarget(this);
}

void Node::setSpriteFrame(SpriteFrame*)
{
    // A plain node has no picture to change.
}

// --- schedules ---------------------------------------------------------------------

void Node::scheduleUpdateWithPriority(int priority)
{
    m_scheduler->scheduleUpdate(this, priority, !m_running, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate()
{
    m_scheduler->unscheduleUpdate(this);
}

void Node::update(float)
{
}

void Node::schedule(SEL_SCHEDULE selector, float interval)
{
    schedule(selector, interval, Scheduler::REPEAT_FOREVER, 0);
}

void Node::schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay)
{
    m_scheduler->schedule(selector, this, interval, repeat, delay, !m_running);
}

void Node::scheduleOnce(SEL_SCHEDULE selector, float delay)
{
    m_scheduler->schedule(selector, this, 0, 0, delay, !m_running);
}

void Node::unschedule(SEL_SCHEDULE selector)
{
    m_scheduler->unschedule(selector, this);
}

bool Node::isScheduled(SEL_SCHEDULE selector) const
{
    return m_scheduler->isScheduled(selector, this);
}

void Node::schedule(const std::function<void(float)>& callback, const std::string& key)
{
    schedule(callback, 0, Scheduler::REPEAT_FOREVER, 0, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, const std::string& key)
{
    schedule(callback, interval, Scheduler::REPEAT_FOREVER, 0, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat, float delay,
                    const std::string& key)
{
    m_scheduler->schedule(callback, this, interval, repeat, delay, !m_running, key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key)
{
    m_scheduler->schedule(callback, this, 0, 0, delay, !m_running, key);
}

void Node::unschedule(const std::string& key)
{
    m_scheduler->unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const
{
    return m_scheduler->isScheduled(key, this);
}

void Node::unscheduleAllCallbacks()
{
    m_scheduler->unscheduleAllForTarget(this);
}

// --- drawing -----------------------------------------------------------------------

void Node::visit(Renderer& renderer, const AffineTransform& parentTransform, uint32_t parentFlags)
{
    if (!m_visible)
        return;
    uint32_t flags = parentFlags | (m_changedSinceVisit ? FLAGS_TRANSFORM_DIRTY : 0);
    m_changedSinceVisit = false;
    AffineTransform transform = parentTransform * getNodeToParentTransform();
    size_t i = 0;
    // Index walk: a draw hook must not remove nodes, but a bad one must not crash us.
    for (; i < m_children.size() && m_children[i]->m_localZOrder < 0; ++i)
        m_children[i]->visit(renderer, transform, flags);
    draw(renderer, transform, flags);
    for (; i < m_children.size(); ++i)
        m_children[i]->visit(renderer, transform, flags);
}

void Node::draw(Renderer&, const AffineTransform&, uint32_t)
{
}

} // namespace engine
