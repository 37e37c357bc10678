// The extension scroll view: a view rectangle (the view size, from the node's position)
// through which a container node (the content) is seen and dragged. The content offset
// is the container's position: (0, 0) puts the content's bottom-left corner at the
// view's; minContainerOffset() = view size − content size (the top of a tall content in
// view), maxContainerOffset() = (0, 0). While the content is smaller than the view the
// allowed range shrinks to the minimum (the content sits at the view's top).
//
// Dragging moves the content with the finger, past the ends when bounceable (the
// default); releasing carries on and bounces back (ui/ScrollMotion.h). A content offset
// set in code is never clamped. The delegate hears every change of the offset.
//
// NOTE: children added to the view go into the container; setContentSize sizes the
// container (and the node's own content size mirrors it, as getContentSize answers).
#pragma once

#include "engine/event/NodeTouchListener.h"
#include "engine/event/TouchTarget.h"
#include "engine/scene/Node.h"
#include "engine/ui/ScrollMotion.h"

namespace engine::extension {

class ScrollViewDelegate;

class ScrollView : public Node, public TouchTarget {
public:
    enum class Direction { NONE = -1, HORIZONTAL = 0, VERTICAL, BOTH };

    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    ENGINE_CREATE_FUNC(ScrollView)
    ~ScrollView() override;
    bool init() override;
    virtual bool initWithViewSize(const Size& viewSize, Node* container = nullptr);

    void setViewSize(const Size& size);
    const Size& getViewSize() const { return m_viewSize; }
    Node* getContainer() const { return m_container; }
    void setContainer(Node* container);
    void setContentSize(const Size& size) override;

    void setDirection(Direction direction) { m_direction = direction; }
    Direction getDirection() const { return m_direction; }
    void setBounceable(bool bounceable) { m_bounceable = bounceable; }
    bool isBounceable() const { return m_bounceable; }
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setSwallowTouches(bool swallow);
    void setClippingToBounds(bool clipping) { m_clipping = clipping; }
    bool isClippingToBounds() const { return m_clipping; }
    void setDelegate(ScrollViewDelegate* delegate) { m_delegate = delegate; }
    ScrollViewDelegate* getDelegate() const { return m_delegate; }

    // Animated: moves there in kAnimationSeconds on the frame clock.
    void setContentOffset(const Vec2& offset, bool animated = false);
    void setContentOffsetInDuration(const Vec2& offset, float seconds);
    Vec2 getContentOffset() const;
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;
    bool isDragging() const { return m_dragging; }
    bool isTouchMoved() const { return m_touchMoved; }
    // The world point lies inside the view rectangle.
    bool isPointInView(const Vec2& worldPoint) const;
    // Whether a touch going down there would be claimed, asked without one: one touch at a
    // time, begun on the shown view.
    bool claimsTouchAt(const Vec2& worldLocation) const override;

    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;

    void visit(Renderer& renderer, const AffineTransform& parentTransform, uint32_t parentFlags) override;

    static constexpr float kAnimationSeconds = 0.15f;

protected:
    ScrollView() = default;

    // The offset changed: table views place their cells here; the base tells the delegate.
    virtual void onScrolled();
    // A release without movement (a tap) at the world point.
    virtual void onTapped(const Vec2& worldPoint) { (void)worldPoint; }

    void moveContainerTo(const Vec2& offset);

    // The phases of a touch, from the view's own listener: drag, release motion, tap.
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

private:
    void step(float dt);
    void startMotion();
    bool isShownOnStage() const;
    Vec2 allowedMove(const Vec2& delta) const;

    Size m_viewSize;
    Node* m_container = nullptr;
    Direction m_direction = Direction::BOTH;
    bool m_bounceable = true;
    bool m_touchEnabled = false;
    bool m_clipping = true;
    bool m_dragging = false;
    bool m_touchMoved = false;
    Vec2 m_lastDelta;
    Touch* m_touch = nullptr;
    ScrollViewDelegate* m_delegate = nullptr;
    NodeTouchListener m_touchListener { this, this, true };
    ui::ScrollMotion m_motion;
};

} // namespace engine::extension
