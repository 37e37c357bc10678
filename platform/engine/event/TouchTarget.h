// The four phases of one touch, as a node's own touch listener (NodeTouchListener) hands
// them on: began answers whether the target claims the touch, and claimsTouchAt whether it
// would, asked without a touch (the listener's claim test: no state may change).
#pragma once

namespace engine {

class Touch;
struct Vec2;

class TouchTarget {
public:
    virtual bool onTouchBegan(Touch* touch) = 0;
    virtual bool claimsTouchAt(const Vec2& worldLocation) const = 0;
    virtual void onTouchMoved(Touch* touch) = 0;
    virtual void onTouchEnded(Touch* touch) = 0;
    virtual void onTouchCancelled(Touch* touch) = 0;

protected:
    ~TouchTarget() = default; // never owned through this interface
};

} // namespace engine
