// The widget base: states, the touch state machine of the header's table, and clones.
#include "engine/ui/Widget.h"

#include "engine/event/Touch.h"
#include "engine/ui/Layout.h"
#include "engine/ui/extension/ScrollView.h"

#include <algorithm>

namespace engine::ui {

Widget::~Widget() = default;

bool Widget::init()
{
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

void Widget::setEnabled(bool enabled)
{
    m_enabled = enabled;
    setBright(enabled);
}

// Turning bright on first resets the stored style to NONE, because setBrightStyle() returns early
// on an equal style and the look hook would then not run after a disabled spell. The style is
// taken from m_highlighted, so one set while not bright is not restored.
void Widget::setBright(bool bright)
{
    m_bright = bright;
    if (m_bright) {
        m_brightStyle = BrightStyle::NONE;
        setBrightStyle(m_highlighted ? BrightStyle::HIGHLIGHT : BrightStyle::NORMAL);
    } else {
        onPressStateChangedToDisabled();
    }
}

void Widget::setBrightStyle(BrightStyle style)
{
    if (m_brightStyle == style)
        return;
    m_brightStyle = style;
    // While the widget is not bright the style is only remembered; running a hook here would
    // replace the disabled look.
    if (!m_bright)
        return;
    if (style == BrightStyle::HIGHLIGHT)
        onPressStateChangedToPressed();
    else
        onPressStateChangedToNormal();
}

void Widget::setHighlighted(bool highlighted)
{
    if (m_highlighted == highlighted)
        return;
    m_highlighted = highlighted;
    updateLook();
}

// Chooses the look from m_bright first and m_highlighted second. The disabled hook runs on each
// call, the other two only when the style really changes.
void Widget::updateLook()
{
    if (!m_bright) {
        onPressStateChangedToDisabled();
        return;
    }
    setBrightStyle(m_highlighted ? BrightStyle::HIGHLIGHT : BrightStyle::NORMAL);
}

void Widget::setString(const std::string&)
{
}

// --- touches --------------------------------------------------------------------------

void Widget::setTouchEnabled(bool enabled)
{
    if (enabled == m_touchEnabled)
        return;
    m_touchEnabled = enabled;
    if (enabled) {
        // The listener's state must follow m_touchEnabled. When disable() returns true the claim
        // is dropped as well, so later phases of that touch are ignored by the m_touchClaimed
        // checks.
        m_touchListener.enable();
    } else if (m_touchListener.disable()) {
        m_touchClaimed = false;
        m_highlighted = false;
        updateLook();
    }
}

void Widget::setSwallowTouches(bool swallow)
{
    m_touchListener.setSwallowTouches(swallow);
}

bool Widget::isSwallowTouches() const
{
    return m_touchListener.isSwallowTouches();
}

// The point is brought into the widget's own space first, so the plain rectangle test also holds
// for a moved, scaled or rotated widget.
bool Widget::hitTest(const Vec2& worldPoint) const
{
    Vec2 local = convertToNodeSpace(worldPoint);
    const Size& size = getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(local);
}

// Walks from the parent up to the root and stops at the first clipping ancestor that hides the
// point. The widget's own rectangle is not tested here; claimsTouchAt() does that with hitTest().
bool Widget::isClippingParentContainsPoint(const Vec2& worldPoint) const
{
    for (const Node* parent = getParent(); parent; parent = parent->getParent()) {
        if (auto* layout = dynamic_cast<const Layout*>(parent)) {
            if (layout->isClippingEnabled() && !layout->hitTest(worldPoint))
                return false;
        } else if (auto* scroll = dynamic_cast<const extension::ScrollView*>(parent)) {
            if (!scroll->isPointInView(worldPoint))
                return false;
        }
    }
    return true;
}

Widget* Widget::getWidgetParent() const
{
    return dynamic_cast<Widget*>(getParent());
}

void Widget::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch)
{
    if (Widget* parent = getWidgetParent())
        parent->interceptTouchEvent(type, sender, touch);
}

void Widget::propagateTouchEvent(TouchEventType type, Touch* touch)
{
    if (!m_propagateTouchEvents)
        return;
    if (Widget* parent = getWidgetParent())
        parent->interceptTouchEvent(type, this, touch);
}

// One hidden ancestor is enough to hide the widget, so the whole chain is checked, starting with
// the widget itself.
bool Widget::isShownOnStage() const
{
    for (const Node* node = this; node; node = node->getParent())
        if (!node->isVisible())
            return false;
    return isRunning();
}

bool Widget::claimsTouchAt(const Vec2& worldLocation) const
{
    return m_enabled && m_touchEnabled && isShownOnStage() && hitTest(worldLocation)
        && isClippingParentContainsPoint(worldLocation);
}

bool Widget::onTouchBegan(Touch* touch)
{
    m_touchClaimed = false;
    if (!claimsTouchAt(touch->getLocation()))
        return false;
    m_touchBeganPosition = touch->getLocation();
    m_touchClaimed = true;
    retain(); // a callback may remove this widget
    // The highlight comes first, then the enclosing widgets, then the widget's own callback, so
    // the callback already sees isHighlighted() as true.
    setHighlighted(true);
    propagateTouchEvent(TouchEventType::BEGAN, touch);
    dispatchTouchEvent(TouchEventType::BEGAN);
    release();
    return true;
}

void Widget::onTouchMoved(Touch* touch)
{
    if (!m_touchClaimed)
        return;
    m_touchMovePosition = touch->getLocation();
    retain();
    // Set before the touch is passed up, so that an enclosing widget that starts scrolling can
    // take the highlight away again in interceptTouchEvent(). A widget disabled during the touch
    // loses its highlight here and reports no MOVED.
    setHighlighted(m_enabled && hitTest(m_touchMovePosition));
    propagateTouchEvent(TouchEventType::MOVED, touch);
    if (m_enabled)
        dispatchTouchEvent(TouchEventType::MOVED);
    release();
}

void Widget::onTouchEnded(Touch* touch)
{
    if (!m_touchClaimed)
        return;
    m_touchClaimed = false;
    m_touchEndPosition = touch->getLocation();
    retain();
    propagateTouchEvent(TouchEventType::ENDED, touch);
    // Read after the propagation and before the highlight is cleared. If a parent removed the
    // highlight, a release on the widget still counts as cancelled; with the two lines swapped no
    // release would ever click.
    bool inside = m_enabled && m_highlighted && hitTest(m_touchEndPosition);
    setHighlighted(false);
    if (inside)
        releaseUpEvent();
    else
        cancelUpEvent();
    release();
}

// Unlike onTouchEnded() this does not look at the position: a cancelled touch goes to
// cancelUpEvent() even when it lies on the widget.
void Widget::onTouchCancelled(Touch* touch)
{
    if (!m_touchClaimed)
        return;
    m_touchClaimed = false;
    m_touchEndPosition = touch->getLocation();
    retain();
    propagateTouchEvent(TouchEventType::CANCELED, touch);
    setHighlighted(false);
    cancelUpEvent();
    release();
}

void Widget::releaseUpEvent()
{
    dispatchTouchEvent(TouchEventType::ENDED);
    if (m_clickCallback) {
        ccWidgetClickCallback callback = m_clickCallback; // the callback may replace itself
        callback(this);
    }
}

void Widget::cancelUpEvent()
{
    dispatchTouchEvent(TouchEventType::CANCELED);
}

void Widget::dispatchTouchEvent(TouchEventType type)
{
    if (m_touchCallback) {
        // Copied because the callback may call addTouchEventListener() and so destroy the function
        // that is still running.
        ccWidgetTouchCallback callback = m_touchCallback;
        callback(this, type);
    }
}

// --- size -----------------------------------------------------------------------------

void Widget::ignoreContentAdaptWithSize(bool ignore)
{
    m_ignoreSize = ignore;
    // Calls Node's version directly, since the size is already the renderer's and needs no second
    // choice in the override.
    if (ignore)
        Node::setContentSize(getVirtualRendererSize());
}

// While m_ignoreSize is on, the given size is dropped for the renderer's: asking for 200 by 50 on
// a 120 by 40 picture gives 120 by 40.
void Widget::setContentSize(const Size& size)
{
    Node::setContentSize(m_ignoreSize ? getVirtualRendererSize() : size);
}

void Widget::updateContentSizeWithRenderer()
{
    if (m_ignoreSize)
        Node::setContentSize(getVirtualRendererSize());
    // Also called when the size stayed the same, so that a new renderer of equal size is still
    // laid out.
    onSizeChanged();
}

void Widget::addRenderer(Node* renderer, int zOffset)
{
    if (!renderer)
        return;
    // The list is what lets isRenderer() tell drawing nodes from page children, so that clone()
    // skips them. A renderer added with plain addChild() could be cloned as a child if it is a
    // widget.
    m_renderers.push_back(renderer);
    addChild(renderer, kRendererZOrder + zOffset);
}

void Widget::removeRenderer(Node* renderer)
{
    auto found = std::find(m_renderers.begin(), m_renderers.end(), renderer);
    if (found == m_renderers.end())
        return;
    // Taken off the list before it leaves the parent, whose reference may be the last one; the
    // list must not keep a pointer to a freed node.
    m_renderers.erase(found);
    renderer->removeFromParentAndCleanup(true);
}

bool Widget::isRenderer(const Node* node) const
{
    return std::find(m_renderers.begin(), m_renderers.end(), node) != m_renderers.end();
}

// --- clone ----------------------------------------------------------------------------

Widget* Widget::clone() const
{
    Widget* copy = createCloneInstance();
    if (!copy)
        return nullptr;
    copy->copyProperties(this);
    copy->copyClonedWidgetChildren(this);
    return copy;
}

void Widget::copyProperties(const Widget* model)
{
    setName(model->getName());
    setTag(model->getTag());
    setUserData(model->getUserData());
    setAnchorPoint(model->getAnchorPoint());
    setIgnoreAnchorPointForPosition(model->isIgnoreAnchorPointForPosition());
    setPosition(model->getPosition());
    setScaleX(model->getScaleX());
    setScaleY(model->getScaleY());
    setRotation3D(model->getRotation3D());
    setVisible(model->isVisible());
    setLocalZOrder(model->getLocalZOrder());
    setGlobalZOrder(model->getGlobalZOrder());
    setColor(model->getColor());
    setOpacity(model->getOpacity());
    setCascadeColorEnabled(model->isCascadeColorEnabled());
    setCascadeOpacityEnabled(model->isCascadeOpacityEnabled());
    m_propagateTouchEvents = model->m_propagateTouchEvents;
    setSwallowTouches(model->isSwallowTouches());
    // Goes through the setter, as copying the flag alone would leave the clone's touch listener
    // switched off.
    setTouchEnabled(model->m_touchEnabled);
    m_touchCallback = model->m_touchCallback;
    m_clickCallback = model->m_clickCallback;
    // The kind's own properties come before the size, because loading pictures or text may resize
    // the clone. The model's size is then written last through Node, past the m_ignoreSize rule.
    copySpecialProperties(model);
    m_ignoreSize = model->m_ignoreSize;
    Node::setContentSize(model->getContentSize());
    onSizeChanged();
    m_enabled = model->m_enabled;
    m_bright = model->m_bright;
    m_highlighted = false;
    // NONE makes updateLook() run a look hook on the clone whatever style it had. The highlight is
    // not copied, since the clone has no touch of its own.
    m_brightStyle = BrightStyle::NONE;
    updateLook();
}

// Renderers are skipped because the clone makes its own; copying them would draw them twice. Plain
// nodes, and widgets whose clone() gives null, are left out.
void Widget::copyClonedWidgetChildren(const Widget* model)
{
    for (Node* child : model->getChildren()) {
        if (model->isRenderer(child))
            continue;
        auto* widget = dynamic_cast<Widget*>(child);
        if (!widget)
            continue;
        if (Widget* copy = widget->clone())
            addChild(copy, copy->getLocalZOrder());
    }
}

} // namespace engine::ui
