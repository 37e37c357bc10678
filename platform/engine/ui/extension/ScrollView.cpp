// The extension scroll view: dragging, release motion, offsets and clipping.
#include "engine/ui/extension/ScrollView.h"

#include "engine/event/Touch.h"
#include "engine/render/Renderer.h"
#include "engine/ui/extension/ScrollViewDelegate.h"

#include <algorithm>

namespace engine::extension {

namespace {
const char* const kMotionKey = "ScrollView.motion";
}

ScrollView* ScrollView::create(const Size& viewSize, Node* container)
{
    auto* view = new (std::nothrow) ScrollView();
    return finishCreate(view, view && view->initWithViewSize(viewSize, container));
}

ScrollView::~ScrollView()
{
    if (m_touch)
        m_touch->release();
}

bool ScrollView::init()
{
    return initWithViewSize(Size(200, 200), nullptr);
}

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container)
{
    m_viewSize = viewSize;
    if (!container)
        container = Node::create();
    if (!container)
        return false;
    setContainer(container);
    setTouchEnabled(true);
    return true;
}

void ScrollView::setViewSize(const Size& size)
{
    m_viewSize = size;
}

void ScrollView::setContainer(Node* container)
{
    if (!container || container == m_container)
        return;
    if (m_container)
        Node::removeChild(m_container, true);
    m_container = container;
    m_container->setIgnoreAnchorPointForPosition(false);
    m_container->setAnchorPoint(Vec2::ZERO);
    Node::addChild(m_container);
    Node::setContentSize(m_container->getContentSize());
}

void ScrollView::setContentSize(const Size& size)
{
    if (m_container)
        m_container->setContentSize(size);
    Node::setContentSize(size);
}

void ScrollView::setTouchEnabled(bool enabled)
{
    if (enabled == m_touchEnabled)
        return;
    m_touchEnabled = enabled;
    if (enabled) {
        m_touchListener.enable();
        return;
    }
    m_touchListener.disable();
    m_dragging = false;
    m_touchMoved = false;
    if (m_touch) {
        m_touch->release();
        m_touch = nullptr;
    }
}

void ScrollView::setSwallowTouches(bool swallow)
{
    m_touchListener.setSwallowTouches(swallow);
}

Vec2 ScrollView::getContentOffset() const
{
    return m_container ? m_container->getPosition() : Vec2::ZERO;
}

Vec2 ScrollView::minContainerOffset() const
{
    Size content = m_container ? m_container->getContentSize() : Size::ZERO;
    float scaleX = m_container ? m_container->getScaleX() : 1;
    float scaleY = m_container ? m_container->getScaleY() : 1;
    return Vec2(m_viewSize.width - content.width * scaleX, m_viewSize.height - content.height * scaleY);
}

Vec2 ScrollView::maxContainerOffset() const
{
    return Vec2::ZERO;
}

void ScrollView::setContentOffset(const Vec2& offset, bool animated)
{
    if (animated) {
        setContentOffsetInDuration(offset, kAnimationSeconds);
        return;
    }
    m_motion.stop();
    unschedule(kMotionKey);
    moveContainerTo(offset);
}

void ScrollView::setContentOffsetInDuration(const Vec2& offset, float seconds)
{
    m_motion.animateTo(getContentOffset(), offset, seconds);
    startMotion();
}

void ScrollView::moveContainerTo(const Vec2& offset)
{
    if (!m_container || m_container->getPosition() == offset)
        return;
    m_container->setPosition(offset);
    onScrolled();
}

void ScrollView::onScrolled()
{
    if (m_delegate)
        m_delegate->scrollViewDidScroll(this);
}

bool ScrollView::isPointInView(const Vec2& worldPoint) const
{
    Vec2 local = convertToNodeSpace(worldPoint);
    return Rect(0, 0, m_viewSize.width, m_viewSize.height).containsPoint(local);
}

bool ScrollView::isShownOnStage() const
{
    for (const Node* node = this; node; node = node->getParent())
        if (!node->isVisible())
            return false;
    return isRunning();
}

void ScrollView::addChild(Node* child)
{
    addChild(child, child ? child->getLocalZOrder() : 0);
}

void ScrollView::addChild(Node* child, int localZOrder)
{
    if (child && m_container && child != m_container)
        m_container->addChild(child, localZOrder);
    else
        Node::addChild(child, localZOrder);
}

void ScrollView::addChild(Node* child, int localZOrder, int tag)
{
    if (child && m_container && child != m_container)
        m_container->addChild(child, localZOrder, tag);
    else
        Node::addChild(child, localZOrder, tag);
}

void ScrollView::addChild(Node* child, int localZOrder, const std::string& name)
{
    if (child && m_container && child != m_container)
        m_container->addChild(child, localZOrder, name);
    else
        Node::addChild(child, localZOrder, name);
}

// --- touches --------------------------------------------------------------------------

Vec2 ScrollView::allowedMove(const Vec2& delta) const
{
    switch (m_direction) {
    case Direction::HORIZONTAL:
        return Vec2(delta.x, 0);
    case Direction::VERTICAL:
        return Vec2(0, delta.y);
    case Direction::BOTH:
        return delta;
    case Direction::NONE:
        break;
    }
    return Vec2::ZERO;
}

bool ScrollView::claimsTouchAt(const Vec2& worldLocation) const
{
    return m_touchEnabled && !m_touch && isShownOnStage() && isPointInView(worldLocation);
}

bool ScrollView::onTouchBegan(Touch* touch)
{
    if (!claimsTouchAt(touch->getLocation()))
        return false;
    m_touch = touch;
    m_touch->retain();
    m_dragging = true;
    m_touchMoved = false;
    m_lastDelta = Vec2::ZERO;
    m_motion.stop();
    unschedule(kMotionKey);
    return true;
}

void ScrollView::onTouchMoved(Touch* touch)
{
    if (touch != m_touch)
        return;
    if (!m_touchMoved) {
        if (touch->getLocation().distance(touch->getStartLocation()) < ui::ScrollMotion::kTapSlop)
            return;
        m_touchMoved = true;
    }
    Vec2 delta = allowedMove(touch->getDelta());
    m_lastDelta = delta;
    Vec2 next = getContentOffset() + delta;
    if (!m_bounceable)
        next = ui::ScrollMotion::clamp(next, minContainerOffset(), maxContainerOffset());
    moveContainerTo(next);
}

void ScrollView::onTouchEnded(Touch* touch)
{
    if (touch != m_touch)
        return;
    bool moved = m_touchMoved;
    Vec2 point = touch->getLocation();
    m_touch->release();
    m_touch = nullptr;
    m_dragging = false;
    retain(); // a tap may remove the view
    if (moved) {
        m_motion.release(
            m_lastDelta, getContentOffset(), minContainerOffset(), maxContainerOffset(), m_bounceable);
        startMotion();
    } else {
        onTapped(point);
    }
    m_touchMoved = false;
    release();
}

void ScrollView::onTouchCancelled(Touch* touch)
{
    if (touch != m_touch)
        return;
    m_touch->release();
    m_touch = nullptr;
    m_dragging = false;
    m_touchMoved = false;
    m_motion.release(
        Vec2::ZERO, getContentOffset(), minContainerOffset(), maxContainerOffset(), m_bounceable);
    startMotion();
}

void ScrollView::startMotion()
{
    if (!m_motion.isMoving()) {
        unschedule(kMotionKey);
        return;
    }
    if (!isScheduled(kMotionKey))
        schedule([this](float dt) { step(dt); }, kMotionKey);
}

void ScrollView::step(float dt)
{
    Vec2 next
        = m_motion.step(getContentOffset(), minContainerOffset(), maxContainerOffset(), m_bounceable, dt);
    bool idle = !m_motion.isMoving();
    if (idle)
        unschedule(kMotionKey);
    moveContainerTo(next);
}

void ScrollView::visit(Renderer& renderer, const AffineTransform& parentTransform, uint32_t parentFlags)
{
    if (!isVisible())
        return;
    if (!m_clipping) {
        Node::visit(renderer, parentTransform, parentFlags);
        return;
    }
    RenderCommand begin;
    begin.kind = "clip-begin";
    begin.node = this;
    begin.transform = parentTransform * getNodeToParentTransform();
    begin.rect = Rect(Vec2::ZERO, m_viewSize);
    renderer.addCommand(begin);
    Node::visit(renderer, parentTransform, parentFlags);
    RenderCommand end;
    end.kind = "clip-end";
    end.node = this;
    renderer.addCommand(end);
}

} // namespace engine::extension
