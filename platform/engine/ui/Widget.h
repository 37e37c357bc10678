// The base of the UI widgets: a node that takes touches on its own rectangle and reports
// them through one touch callback and one click callback, with the enabled, bright and
// highlighted states, a text every widget answers (empty for widgets without one), and a
// deep clone that keeps names and children.
//
// A touch, frame by frame (the widget is enabled, touch enabled and shown):
//   phase     | inside the widget           | outside the widget
//   began     | highlighted, BEGAN, claimed | not claimed (the touch goes on below)
//   moved     | highlighted, MOVED          | unhighlighted, MOVED
//   ended     | ENDED, then the click       | CANCELED
//   cancelled | CANCELED                    | CANCELED
// A parent scroll view that starts scrolling unhighlights the widget, so its end is
// CANCELED too. A widget disabled during a touch hears CANCELED at its end.
//
// NOTE: the picture and title nodes a widget draws with (its renderers) are ordinary
// children at z order kRendererZOrder and below, so they draw under every child added
// by the pages; they are unnamed, and clone() makes its own instead of copying them.
#pragma once

#include "engine/event/NodeTouchListener.h"
#include "engine/event/TouchTarget.h"
#include "engine/scene/Node.h"

#include <functional>
#include <string>
#include <vector>

namespace engine::ui {

class Widget : public Node, public TouchTarget {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    enum class TextureResType { LOCAL, PLIST };
    enum class BrightStyle { NONE, NORMAL, HIGHLIGHT };
    using ccWidgetTouchCallback = std::function<void(Ref* sender, TouchEventType type)>;
    using ccWidgetClickCallback = std::function<void(Ref* sender)>;

    // Renderers draw below every page child: backgrounds at kRendererZOrder, then what
    // lies on them (bars, balls, titles) one step above.
    static constexpr int kRendererZOrder = -1000000;

    ENGINE_CREATE_FUNC(Widget)
    ~Widget() override;
    bool init() override;

    // --- the enable extension and the states -------------------------------------------
    // A disabled widget takes no touches; it also loses its bright look.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    // Enabled and bright together, as one call (the bright look follows the state).
    void enable(bool enabled)
    {
        setEnabled(enabled);
        setBright(enabled);
    }
    // Not bright: the widget shows its disabled look.
    void setBright(bool bright);
    bool isBright() const { return m_bright; }
    void setBrightStyle(BrightStyle style);
    BrightStyle getBrightStyle() const { return m_brightStyle; }
    // Highlighted while a touch is down on it (the pressed look).
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return m_highlighted; }

    // --- the text extension ------------------------------------------------------------
    // The button's title, the text widgets' string, the text field's text. Other widgets
    // ignore the setter and give "".
    virtual void setString(const std::string& text);
    virtual std::string getString() const { return std::string(); }
    std::string describeText() const override { return getString(); }

    // --- touches -----------------------------------------------------------------------
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    // On by default: a claimed touch is not offered to what lies below.
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const;
    // On by default: the touch's phases are also shown to the enclosing widgets
    // (interceptTouchEvent), so a list still scrolls under its items.
    void setPropagateTouchEvents(bool propagate) { m_propagateTouchEvents = propagate; }
    bool isPropagateTouchEvents() const { return m_propagateTouchEvents; }
    // Replaces the one touch callback (null removes it).
    void addTouchEventListener(const ccWidgetTouchCallback& callback) { m_touchCallback = callback; }
    // Runs after ENDED, for a touch released on the widget.
    void addClickEventListener(const ccWidgetClickCallback& callback) { m_clickCallback = callback; }
    // Something listens to its touches (a touch or a click callback): a control a person is
    // meant to touch, whatever its kind.
    bool hasTouchCallbacks() const { return m_touchCallback || m_clickCallback; }
    // Whether the world point lies on the widget's content rectangle.
    virtual bool hitTest(const Vec2& worldPoint) const;
    // Whether every clipping ancestor (a clipping panel, a scroll view, a table view)
    // shows the world point.
    bool isClippingParentContainsPoint(const Vec2& worldPoint) const;
    // Whether a touch going down at the world point would be claimed, asked without one:
    // enabled, touchable, shown on the stage, the point on it and shown by every clipping
    // ancestor.
    bool claimsTouchAt(const Vec2& worldLocation) const override;
    const Vec2& getTouchBeganPosition() const { return m_touchBeganPosition; }
    const Vec2& getTouchMovePosition() const { return m_touchMovePosition; }
    const Vec2& getTouchEndPosition() const { return m_touchEndPosition; }
    // The nearest ancestor that is a widget, or null.
    Widget* getWidgetParent() const;
    // Called on the enclosing widgets with each phase of a child's touch; the base hands
    // it further up.
    virtual void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch);

    // --- size ----------------------------------------------------------------------
    // Widgets with a picture or a text (button, image view, text) follow its size while
    // this is on (the default for them); a content size set then is not kept.
    virtual void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return m_ignoreSize; }
    void setContentSize(const Size& size) override;
    // The natural size of what the widget draws.
    virtual Size getVirtualRendererSize() const { return getContentSize(); }
    // The node that draws the widget's main picture or text (may be null).
    virtual Node* getVirtualRenderer() { return this; }

    // --- clone ---------------------------------------------------------------------
    // A new widget of the same kind with the same properties, callbacks and name, and
    // clones of its children (widgets cloned, other nodes skipped).
    Widget* clone() const;

protected:
    Widget() = default;

    // Overridden by each kind: a fresh instance, and the copy of its own properties.
    virtual Widget* createCloneInstance() const { return Widget::create(); }
    virtual void copySpecialProperties(const Widget* model) { (void)model; }
    virtual void copyClonedWidgetChildren(const Widget* model);
    void copyProperties(const Widget* model);

    // Look hooks.
    virtual void onPressStateChangedToNormal() { }
    virtual void onPressStateChangedToPressed() { }
    virtual void onPressStateChangedToDisabled() { }
    // The content size changed (renderers follow it here).
    void onContentSizeChanged() override { onSizeChanged(); }
    virtual void onSizeChanged() { }
    // The renderer's natural size changed: follows it when the size is ignored.
    void updateContentSizeWithRenderer();

    // Touch phases, for kinds that react themselves (check box, slider, edit box). Began
    // claims exactly when claimsTouchAt says so.
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    // A release on the widget (after ENDED's callback, before the click callback).
    virtual void releaseUpEvent();
    virtual void cancelUpEvent();
    void propagateTouchEvent(TouchEventType type, Touch* touch);
    void addRenderer(Node* renderer, int zOffset = 0);
    void removeRenderer(Node* renderer);
    bool isRenderer(const Node* node) const;
    void dispatchTouchEvent(TouchEventType type);

    bool m_ignoreSize = false;

private:
    void updateLook();
    bool isShownOnStage() const;

    bool m_enabled = true;
    bool m_bright = true;
    bool m_highlighted = false;
    BrightStyle m_brightStyle = BrightStyle::NONE;
    bool m_touchEnabled = false;
    bool m_propagateTouchEvents = true;
    bool m_touchClaimed = false;
    NodeTouchListener m_touchListener { this, this, true };
    ccWidgetTouchCallback m_touchCallback;
    ccWidgetClickCallback m_clickCallback;
    Vec2 m_touchBeganPosition, m_touchMovePosition, m_touchEndPosition;
    std::vector<Node*> m_renderers; // children, not retained beyond the parent's own reference
};

} // namespace engine::ui
