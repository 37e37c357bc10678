/*
 * Builds touch listeners and small touch and time helpers for pages. Both listener builders give
 * the same claim test to onTouchBegan and to claimTest, so a query and a real touch are decided by
 * one predicate. They differ in ownership: swallowTouches registers its listener with the node's
 * dispatcher, while controlTouches retains an unregistered one for its caller.
 */
#include "base/PageKit.h"

#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"
#include "engine/math/Rect.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

#include <ctime>

namespace pagekit {

engine::EventListenerTouchOneByOne* swallowTouches(
    engine::Node* node, TouchClaims claims, TouchAction onClaim)
{
    if (!node)
        return nullptr;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Filled in before it is captured, since calling an empty std::function throws.
    if (!claims)
        claims = [](const engine::Vec2&) { return true; };
    // claims is copied here, not moved, because claimTest takes the original below.
    listener->onTouchBegan = [claims, onClaim = std::move(onClaim)](engine::Touch* touch, engine::Event*) {
        if (!claims(touch->getLocation()))
            return false;
        if (onClaim)
            onClaim(touch);
        return true;
    };
    listener->claimTest = std::move(claims);
    node->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    return listener;
}

engine::EventListenerTouchOneByOne* controlTouches(
    bool swallow, TouchClaims claims, TouchBegan began, TouchHandler moved, TouchHandler ended)
{
    auto* listener = engine::EventListenerTouchOneByOne::create();
    if (!listener)
        return nullptr;
    listener->retain();
    listener->setSwallowTouches(swallow);
    listener->onTouchBegan = [claims, began = std::move(began)](engine::Touch* touch, engine::Event* event) {
        // began runs only for a touch that claims accepts, so it may change state without checking
        // the location again.
        return claims(touch->getLocation()) && began(touch, event);
    };
    listener->claimTest = std::move(claims);
    listener->onTouchMoved = std::move(moved);
    // Copied into the first slot and moved into the second; the move has to come last.
    listener->onTouchEnded = ended;
    listener->onTouchCancelled = std::move(ended);
    return listener;
}

bool hitsNode(const engine::Node* node, const engine::Vec2& worldLocation)
{
    const engine::Vec2 local = node->convertToNodeSpace(worldLocation);
    const engine::Rect box = node->getBoundingBox();
    return engine::Rect(0, 0, box.size.width, box.size.height).containsPoint(local);
}

engine::ui::CheckBox* chosenBox(engine::Ref* sender, engine::ui::CheckBox::EventType type)
{
    auto* box = dynamic_cast<engine::ui::CheckBox*>(sender);
    if (box && type == engine::ui::CheckBox::EventType::UNSELECTED) {
        box->setSelected(true);
        return nullptr;
    }
    return box;
}

void onTouchEnded(engine::ui::Widget* widget, std::function<void()> action)
{
    if (!widget)
        return;
    // An empty action still installs a callback, so the earlier one is displaced and touches then
    // do nothing.
    widget->addTouchEventListener(
        [action = std::move(action)](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (type == engine::ui::Widget::TouchEventType::ENDED && action)
                action();
        });
}

long long Clock::now() const
{
    return m_source ? m_source() : static_cast<long long>(std::time(nullptr));
}

} // namespace pagekit
