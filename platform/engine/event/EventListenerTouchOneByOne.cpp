/*
 * Keeps the list of touches a one-by-one listener has claimed, holding one reference per entry
 * from claim() until the claim is released, so a listed touch cannot be destroyed.
 */
#include "engine/event/EventListenerTouchOneByOne.h"

#include "engine/event/Touch.h"

#include <algorithm>

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create()
{
    auto* listener = new (std::nothrow) EventListenerTouchOneByOne();
    return finishCreate(listener, listener != nullptr);
}

EventListenerTouchOneByOne::EventListenerTouchOneByOne()
    : EventListener(Type::TOUCH_ONE_BY_ONE, LISTENER_ID)
{
}

EventListenerTouchOneByOne::~EventListenerTouchOneByOne()
{
    releaseAllClaims();
}

bool EventListenerTouchOneByOne::checkAvailable() const
{
    return static_cast<bool>(onTouchBegan);
}

bool EventListenerTouchOneByOne::hasClaimed(const Touch* touch) const
{
    return std::find(m_claimedTouches.begin(), m_claimedTouches.end(), touch) != m_claimedTouches.end();
}

void EventListenerTouchOneByOne::claim(Touch* touch)
{
    // A second claim must not add an entry: releaseClaim() drops one entry and one reference, so a
    // duplicate would outlive it.
    if (hasClaimed(touch))
        return;
    touch->retain();
    m_claimedTouches.push_back(touch);
}

void EventListenerTouchOneByOne::releaseClaim(Touch* touch)
{
    auto found = std::find(m_claimedTouches.begin(), m_claimedTouches.end(), touch);
    if (found == m_claimedTouches.end())
        return;
    // The entry goes before the reference, since release() may destroy the touch and the list must
    // not keep its pointer.
    m_claimedTouches.erase(found);
    touch->release();
}

void EventListenerTouchOneByOne::releaseAllClaims()
{
    // The swap empties the member first, so hasClaimed() is already false for these touches while
    // they are being released.
    std::vector<Touch*> claimed;
    claimed.swap(m_claimedTouches);
    for (Touch* touch : claimed)
        touch->release();
}

} // namespace engine
