#include "base/PageKit.h"

#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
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
