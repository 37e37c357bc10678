// The scroll view widget.
#include "engine/ui/ScrollView.h"

#include "engine/event/Touch.h"

#include <algorithm>

namespace engine::ui {

namespace {
// Keeps the content in an inner container and moves that behind a clipped view. The view's own
// touches and those passed on by child widgets share handlePress, handleMove and handleRelease. A
// release or a timed scroll hands over to m_motion, which step advances from a callback scheduled
// under this key. Scrolling moves the container through moveInnerTo, which tells the listener. The
// position and size methods use the container unchecked, so init must have succeeded first.
const char* const kMotionKey = "ui.ScrollView.motion";
}

bool ScrollView::init()
{
    if (!Layout::init())
        return false;
    m_inner = Layout::create();
    if (!m_inner)
        return false;
    // With this anchor the container's position is its lower left corner, which the limit
    // calculations rely on.
    m_inner->setAnchorPoint(Vec2::ZERO);
    Layout::addChild(m_inner, 1);
    setClippingEnabled(true);
    setTouchEnabled(true);
    return true;
}

void ScrollView::addChild(Node* child)
{
    addChild(child, child ? child->getLocalZOrder() : 0);
}

void ScrollView::addChild(Node* child, int localZOrder)
{
    // Content goes into the container. The container itself, and anything added before it exists,
    // goes to the view.
    if (m_inner && child != m_inner && child)
        m_inner->addChild(child, localZOrder);
    else
        Layout::addChild(child, localZOrder);
}

void ScrollView::addChild(Node* child, int localZOrder, int tag)
{
    if (m_inner && child != m_inner && child)
        m_inner->addChild(child, localZOrder, tag);
    else
        Layout::addChild(child, localZOrder, tag);
}

void ScrollView::addChild(Node* child, int localZOrder, const std::string& name)
{
    if (m_inner && child != m_inner && child)
        m_inner->addChild(child, localZOrder, name);
    else
        Layout::addChild(child, localZOrder, name);
}

void ScrollView::removeAllChildrenWithCleanup(bool cleanup)
{
    // Empties the container but keeps it, since the other methods depend on it.
    if (m_inner)
        m_inner->removeAllChildrenWithCleanup(cleanup);
}

void ScrollView::setInnerContainerSize(const Size& size)
{
    const Size& view = getContentSize();
    // The container is at least as large as the view: 100 x 900 in a view of 320 x 480 becomes 320
    // x 900.
    Size inner(std::max(size.width, view.width), std::max(size.height, view.height));
    // The content that lay at the view's top stays there (a new container: its top).
    float oldHeight = m_inner->getContentSize().height;
    float aboveTop = oldHeight > 0 ? m_inner->getPositionY() + oldHeight - view.height : 0;
    m_inner->setContentSize(inner);
    // In a view 480 high, content 900 high at y -420 has its top at the view's top, so aboveTop is
    // 0. Growing to 1200 gives y = -720, which shows the same top.
    Vec2 position(m_inner->getPositionX(), view.height + aboveTop - inner.height);
    // Shrunk content may no longer reach that place, hence the clamp. Setting the position
    // directly sends no scroll events.
    m_inner->setPosition(ScrollMotion::clamp(position, lowestPosition(), highestPosition()));
}

const Size& ScrollView::getInnerContainerSize() const
{
    return m_inner->getContentSize();
}

void ScrollView::setInnerContainerPosition(const Vec2& position)
{
    moveInnerTo(position);
}

Vec2 ScrollView::getInnerContainerPosition() const
{
    return m_inner->getPosition();
}

Vec2 ScrollView::lowestPosition() const
{
    const Size& view = getContentSize();
    const Size& inner = m_inner->getContentSize();
    // A view 480 high with content 900 high gives y = -420, which shows the content's top; y = 0
    // shows its bottom.
    return Vec2(view.width - inner.width, view.height - inner.height);
}

void ScrollView::onSizeChanged()
{
    Layout::onSizeChanged();
    // A resize can come before init has made the container.
    if (!m_inner)
        return;
    const Size& view = getContentSize();
    const Size& inner = m_inner->getContentSize();
    m_inner->setContentSize(Size(std::max(inner.width, view.width), std::max(inner.height, view.height)));
    // A resize returns the content to its top left corner, whatever was in view before.
    m_inner->setPosition(Vec2(0, view.height - m_inner->getContentSize().height));
}

void ScrollView::moveInnerTo(const Vec2& position)
{
    // An unchanged position sends no events, as when a drag pushes against an end without bounce.
    if (m_inner->getPosition() == position)
        return;
    m_inner->setPosition(position);
    tell(EventType::CONTAINER_MOVED);
    tell(EventType::SCROLLING);
}

void ScrollView::tell(EventType type)
{
    if (m_scrollCallback) {
        // The copy stays valid if the listener replaces m_scrollCallback during the call.
        ccScrollViewCallback callback = m_scrollCallback;
        callback(this, type);
    }
}

void ScrollView::jumpToTop()
{
    scrollToPosition(Vec2(m_inner->getPositionX(), lowestPosition().y), 0);
}
void ScrollView::jumpToBottom()
{
    scrollToPosition(Vec2(m_inner->getPositionX(), 0), 0);
}
void ScrollView::jumpToLeft()
{
    scrollToPosition(Vec2(0, m_inner->getPositionY()), 0);
}
void ScrollView::jumpToRight()
{
    scrollToPosition(Vec2(lowestPosition().x, m_inner->getPositionY()), 0);
}

void ScrollView::scrollToTop(float seconds, bool)
{
    scrollToPosition(Vec2(m_inner->getPositionX(), lowestPosition().y), seconds);
}

void ScrollView::scrollToBottom(float seconds, bool)
{
    scrollToPosition(Vec2(m_inner->getPositionX(), 0), seconds);
}

void ScrollView::scrollToPosition(const Vec2& position, float seconds)
{
    // A jump cancels running motion and moves at once. It does not call onScrollStopped, so
    // AUTOSCROLL_ENDED is not sent, and the position is not clamped.
    if (seconds <= 0) {
        m_motion.stop();
        unschedule(kMotionKey);
        moveInnerTo(position);
        return;
    }
    m_motion.animateTo(m_inner->getPosition(), position, seconds);
    startMotion();
}

void ScrollView::startMotion()
{
    // A release inside the limits with too little speed is over before its first frame, so the
    // stop is reported here.
    if (!m_motion.isMoving()) {
        unschedule(kMotionKey);
        onScrollStopped();
        return;
    }
    // A callback already scheduled picks up the new motion; a second one would be redundant.
    if (!isScheduled(kMotionKey))
        schedule([this](float dt) { step(dt); }, kMotionKey);
}

void ScrollView::step(float dt)
{
    // The limits are worked out anew each frame, so a change of size during the motion takes
    // effect.
    Vec2 next
        = m_motion.step(m_inner->getPosition(), lowestPosition(), highestPosition(), m_bounceEnabled, dt);
    moveInnerTo(next);
    // Asked after the move, so a slide started by the listener in moveInnerTo keeps running.
    if (!m_motion.isMoving()) {
        // Unscheduled before the listener hears of the stop, so a scroll it starts can schedule
        // itself again.
        unschedule(kMotionKey);
        onScrollStopped();
    }
}

void ScrollView::onScrollStopped()
{
    tell(EventType::AUTOSCROLL_ENDED);
}

// --- touches --------------------------------------------------------------------------

void ScrollView::handlePress(Touch*)
{
    m_pressed = true;
    m_scrolling = false;
    m_lastDelta = Vec2::ZERO;
    // A finger coming down catches moving content where it is, without AUTOSCROLL_ENDED.
    m_motion.stop();
    unschedule(kMotionKey);
}

void ScrollView::handleMove(Touch* touch)
{
    if (!m_pressed)
        return;
    if (!m_scrolling) {
        // A finger 6 points across and 7 down has moved about 9.2, still a tap. Once the distance
        // is reached, m_scrolling stays set until the release, even if the finger comes back.
        if (touch->getLocation().distance(touch->getStartLocation()) < ScrollMotion::kTapSlop)
            return;
        m_scrolling = true;
    }
    Vec2 delta = touch->getDelta();
    switch (m_direction) {
    case Direction::VERTICAL:
        delta.x = 0;
        break;
    case Direction::HORIZONTAL:
        delta.y = 0;
        break;
    case Direction::BOTH:
        break;
    case Direction::NONE:
        delta = Vec2::ZERO;
        break;
    }
    // Kept after the direction filter, so the release carries on only along the allowed axis.
    m_lastDelta = delta;
    Vec2 next = m_inner->getPosition() + delta;
    // With bounce on, the content may be dragged past its ends; the release then brings it back.
    if (!m_bounceEnabled)
        next = ScrollMotion::clamp(next, lowestPosition(), highestPosition());
    moveInnerTo(next);
}

void ScrollView::handleRelease(Touch*)
{
    // Ignores a release without a press, and a second one for the same press.
    if (!m_pressed)
        return;
    m_pressed = false;
    bool scrolled = m_scrolling;
    m_scrolling = false;
    if (!scrolled)
        return;
    // Without inertia the speed is zero, so the content either rests at once or slides back from
    // beyond an end.
    m_motion.release(m_inertiaEnabled ? m_lastDelta : Vec2::ZERO, m_inner->getPosition(), lowestPosition(),
        highestPosition(), m_bounceEnabled);
    startMotion();
}

bool ScrollView::onTouchBegan(Touch* touch)
{
    if (!Layout::onTouchBegan(touch))
        return false;
    handlePress(touch);
    return true;
}

void ScrollView::onTouchMoved(Touch* touch)
{
    Layout::onTouchMoved(touch);
    handleMove(touch);
}

void ScrollView::onTouchEnded(Touch* touch)
{
    // A listener may drop the last other reference during the touch, while handleRelease still
    // needs the view.
    retain();
    Layout::onTouchEnded(touch);
    handleRelease(touch);
    release();
}

void ScrollView::onTouchCancelled(Touch* touch)
{
    retain();
    Layout::onTouchCancelled(touch);
    handleRelease(touch);
    release();
}

void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch)
{
    if (!isTouchEnabled() || !isEnabled()) {
        Layout::interceptTouchEvent(type, sender, touch);
        return;
    }
    switch (type) {
    case TouchEventType::BEGAN:
        handlePress(touch);
        break;
    case TouchEventType::MOVED:
        handleMove(touch);
        // Once the touch counts as a drag, the child under the finger loses its pressed look.
        if (m_scrolling)
            sender->setHighlighted(false);
        break;
    case TouchEventType::ENDED:
    case TouchEventType::CANCELED:
        handleRelease(touch);
        break;
    }
}

void ScrollView::copySpecialProperties(const Widget* model)
{
    Layout::copySpecialProperties(model);
    auto* view = dynamic_cast<const ScrollView*>(model);
    if (!view)
        return;
    m_direction = view->m_direction;
    m_bounceEnabled = view->m_bounceEnabled;
    m_inertiaEnabled = view->m_inertiaEnabled;
    m_scrollCallback = view->m_scrollCallback;
    // Size and position are copied directly, so the clone's listener hears no scroll events.
    m_inner->setContentSize(view->m_inner->getContentSize());
    m_inner->setPosition(view->m_inner->getPosition());
}

void ScrollView::copyClonedWidgetChildren(const Widget* model)
{
    auto* view = dynamic_cast<const ScrollView*>(model);
    if (!view) {
        Layout::copyClonedWidgetChildren(model);
        return;
    }
    // The content lives in the container, so the copies are made from there, and addChild puts
    // them into this view's own container. Children that are not widgets are left out.
    for (Node* child : view->m_inner->getChildren())
        if (auto* widget = dynamic_cast<Widget*>(child))
            if (Widget* copy = widget->clone())
                addChild(copy, copy->getLocalZOrder());
}

} // namespace engine::ui
