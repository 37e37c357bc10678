// The scroll view widget: a clipping panel (the view) over an inner container that holds
// the content and is dragged (vertically, horizontally or both). Children added to the
// view go into the inner container. The inner container is never smaller than the view;
// a vertical view opens with the container's top at the view's top.
//
// Touches on the content's widgets reach the view too (they propagate): a finger that
// moves more than ScrollMotion::kTapSlop scrolls the view and the widget's touch ends
// as CANCELED. Releasing carries on and, with bounce on, comes back from past the ends
// (ui/ScrollMotion.h); without bounce the content stops at the ends.
#pragma once

#include "engine/ui/Layout.h"
#include "engine/ui/ScrollMotion.h"

namespace engine::ui {

class ScrollView : public Layout {
public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };
    enum class EventType {
        SCROLL_TO_TOP,
        SCROLL_TO_BOTTOM,
        SCROLL_TO_LEFT,
        SCROLL_TO_RIGHT,
        SCROLLING,
        CONTAINER_MOVED,
        AUTOSCROLL_ENDED,
    };
    using ccScrollViewCallback = std::function<void(Ref* sender, EventType type)>;

    ENGINE_CREATE_FUNC(ScrollView)
    bool init() override;

    virtual void setDirection(Direction direction) { m_direction = direction; }
    Direction getDirection() const { return m_direction; }
    Layout* getInnerContainer() const { return m_inner; }
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    void setInnerContainerPosition(const Vec2& position);
    Vec2 getInnerContainerPosition() const;
    void setBounceEnabled(bool enabled) { m_bounceEnabled = enabled; }
    bool isBounceEnabled() const { return m_bounceEnabled; }
    void setInertiaScrollEnabled(bool enabled) { m_inertiaEnabled = enabled; }
    bool isInertiaScrollEnabled() const { return m_inertiaEnabled; }
    void addEventListener(const ccScrollViewCallback& callback) { m_scrollCallback = callback; }

    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    void scrollToTop(float seconds, bool attenuated);
    void scrollToBottom(float seconds, bool attenuated);
    // Moves the inner container to the position in the time (0: at once).
    void scrollToPosition(const Vec2& position, float seconds);
    bool isScrolling() const { return m_scrolling || m_motion.isMoving(); }

    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;

protected:
    ScrollView() = default;
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void onSizeChanged() override;
    Widget* createCloneInstance() const override { return ScrollView::create(); }
    void copySpecialProperties(const Widget* model) override;
    void copyClonedWidgetChildren(const Widget* model) override;

    virtual void handlePress(Touch* touch);
    virtual void handleMove(Touch* touch);
    virtual void handleRelease(Touch* touch);
    // The scroll that was running came to rest.
    virtual void onScrollStopped();
    void tell(EventType type);
    Vec2 lowestPosition() const;
    Vec2 highestPosition() const { return Vec2::ZERO; }
    void moveInnerTo(const Vec2& position);

private:
    void startMotion();
    void step(float dt);

    Layout* m_inner = nullptr;
    Direction m_direction = Direction::VERTICAL;
    bool m_bounceEnabled = false;
    bool m_inertiaEnabled = true;
    bool m_scrolling = false;
    bool m_pressed = false;
    Vec2 m_lastDelta;
    ScrollMotion m_motion;
    ccScrollViewCallback m_scrollCallback;
};

} // namespace engine::ui
