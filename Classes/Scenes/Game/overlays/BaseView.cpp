/*
 * Loads a view's layout, finds nodes in it by name and ties callbacks to touches, server messages
 * and local events. Both kinds of event go into one listener set, emptied on destruction. Lookups
 * by name alone search the layout loaded last, so createUI has to succeed first.
 */
#include "Scenes/Game/overlays/BaseView.h"

#include "Net/Net/QMessage.h"
#include "common/WireReader.h"

#include "engine/event/EventCustom.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/Widget.h"

#include <utility>

BaseView::~BaseView()
{
    m_listeners.removeAll();
}

bool BaseView::createUI(const std::string& layoutFile)
{
    engine::Node* root = engine::CSLoader::createNode(layoutFile);
    if (!root)
        return false;
    // The old layout goes only once the new one has loaded, so a failed load leaves the view as it
    // was.
    if (m_root)
        m_root->removeFromParent();
    m_root = root;
    addChild(root);
    return true;
}

engine::Node* BaseView::seekWidgetByName(const std::string& name) const
{
    return seekWidgetByName(m_root, name);
}

engine::Node* BaseView::seekWidgetByName(engine::Node* start, const std::string& name)
{
    if (!start)
        return nullptr;
    if (start->getName() == name)
        return start;
    // Depth first: with duplicate names, a match deep in an earlier child wins over a later
    // sibling.
    for (engine::Node* child : start->getChildren()) {
        if (engine::Node* found = seekWidgetByName(child, name))
            return found;
    }
    return nullptr;
}

void BaseView::addTouchEndEventListener(engine::ui::Widget* widget, std::function<void()> callback)
{
    if (!widget)
        return;
    widget->addTouchEventListener(
        [callback = std::move(callback)](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (type == engine::ui::Widget::TouchEventType::ENDED && callback)
                callback();
        });
}

void BaseView::addServerEvent(unsigned long msgId, EventCallback callback)
{
    m_listeners.add(msgId, std::move(callback));
}

void BaseView::addLocalEvent(const std::string& eventName, EventCallback callback)
{
    m_listeners.add(eventName, std::move(callback));
}

bool BaseView::readServerMessage(engine::EventCustom* event, const char* view, const char* what,
    const std::function<void(WireReader& in)>& read, ReadFrom from)
{
    auto* message = event ? static_cast<QSystem::Net::QMessage*>(event->getUserData()) : nullptr;
    if (!message)
        return false;
    if (from == ReadFrom::BODY_START)
        message->SeekBegin(0);
    WireReader in(*message);
    read(in);
    // Rewound even after a short read, so the next reader starts at position 0.
    message->SeekBegin(0);
    // Checked only after read has run, so whatever read stored stays even when this returns false.
    if (in.ok())
        return true;
    logBadMessage(view, message->msgId, (std::string(what) + " cut short").c_str());
    return false;
}
