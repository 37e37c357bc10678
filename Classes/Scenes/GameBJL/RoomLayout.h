// What the room's layers over a shipped layout share: the one instance a layer keeps, its
// layout's root, finding a widget in it with the miss logged, and wiring buttons to
// handlers. Main thread only.
#pragma once

#include "base/SmartWidget.h"

#include <cstddef>
#include <string>

namespace engine {
class Node;
class Ref;
} // namespace engine

namespace bjlroom {

// The instance record points at, or a new one from make (record set before its init, so
// the init may peek at it); a failed one goes to drop, whose destructor clears record again.
template <class Layer, class Make, class Drop> Layer* recordedInstance(Layer*& record, Make make, Drop drop)
{
    if (record)
        return record;
    Layer* layer = make();
    if (!layer)
        return nullptr;
    record = layer;
    if (!layer->init()) {
        drop(layer);
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// Loads layout under parent and keeps its root widget in root; root stays empty where the
// file holds no widget.
void attachLayout(engine::Node* parent, SmartWidget& root, const char* layout);

// The widget of root's tree named name; an empty handle, and a log line naming layout, where
// there is none.
SmartWidget findWidget(SmartWidget& root, const char* layout, const std::string& name);

template <class Owner> struct ButtonWire {
    const char* name;
    void (Owner::*handler)(engine::Ref*);
};

// A touch ended on each named widget calls its handler on owner; a widget the layout does
// not have is logged and left unwired.
template <class Owner, std::size_t N>
void wireButtons(Owner* owner, SmartWidget& root, const char* layout, const ButtonWire<Owner> (&wires)[N])
{
    for (const ButtonWire<Owner>& wire : wires) {
        if (!findWidget(root, layout, wire.name))
            continue;
        auto handler = wire.handler;
        root.addTouchEndedListener(
            wire.name, [owner, handler](engine::Ref* sender) { (owner->*handler)(sender); }, false);
    }
}

} // namespace bjlroom
