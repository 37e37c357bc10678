#include "base/PageKit.h"

#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/math/Rect.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

#include <ctime>

namespace pagekit {

engine::EventListenerTouchOneByOne* swallowTouches(engine::Node* node, TouchBegan began)
{
    if (!node)
        return nullptr;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    if (began)
        listener->onTouchBegan = std::move(began);
    else
        listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    node->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    return listener;
}

engine::EventListenerTouchOneByOne* controlTouches(
    bool swallow, TouchBegan began, TouchHandler moved, TouchHandler ended)
{
    auto* listener = engine::EventListenerTouchOneByOne::create();
    if (!listener)
        return nullptr;
    listener->retain();
    listener->setSwallowTouches(swallow);
    listener->onTouchBegan = std::move(began);
    listener->onTouchMoved = std::move(moved);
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
