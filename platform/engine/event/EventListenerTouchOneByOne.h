// Touches one at a time. Began answers whether the listener claims the touch; only the
// claimer then receives that touch's moved, ended or cancelled. A swallowing claimer
// keeps the touch from every listener after it.
//
//   phase      | who is called                          | swallowing listener
//   began      | each listener in order until one       | a claim stops the walk
//              | claims and swallows                    |
//   moved      | the listeners that claimed the touch   | stops after itself
//   ended /    | the claimers, then the claim is gone   | stops after itself
//   cancelled  |                                        |
//
// A claim test answers, without a touch, whether began would claim one going down at a
// point; a probe of the dispatcher asks it in began's place (EventDispatcher::probeTouch).
#pragma once

#include "engine/event/EventListener.h"
#include "engine/math/Vec2.h"

#include <functional>
#include <vector>

namespace engine {

class Event;
class Touch;

class EventListenerTouchOneByOne : public EventListener {
public:
    static constexpr const char* LISTENER_ID = "__touch_one_by_one";
    static EventListenerTouchOneByOne* create();
    ~EventListenerTouchOneByOne() override;

    using BeganCallback = std::function<bool(Touch*, Event*)>;
    using TouchCallback = std::function<void(Touch*, Event*)>;
    BeganCallback onTouchBegan;
    TouchCallback onTouchMoved;
    TouchCallback onTouchEnded;
    TouchCallback onTouchCancelled;
    // Whether began would claim a touch going down at the world location, told from the
    // state as it stands: no callback, no change (began should claim exactly when it says
    // so). Without one the listener cannot be probed.
    using ClaimTest = std::function<bool(const Vec2& worldLocation)>;
    ClaimTest claimTest;

    void setSwallowTouches(bool swallow) { m_swallowTouches = swallow; }
    bool isSwallowTouches() const { return m_swallowTouches; }

    // Needs onTouchBegan.
    bool checkAvailable() const override;

    bool hasClaimed(const Touch* touch) const;

private:
    friend class EventDispatcher;
    EventListenerTouchOneByOne();
    void claim(Touch* touch);
    void releaseClaim(Touch* touch);
    void releaseAllClaims();

    bool m_swallowTouches = false;
    std::vector<Touch*> m_claimedTouches; // retained until the touch ends
};

} // namespace engine
