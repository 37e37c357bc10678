// The small kit the pages are built with (the page recipe in Classes/README.md):
//
//   ENGINE_CREATE_FUNC(Page)                  the no-argument create, in the class
//   pagekit::swallowTouches(this, claims)     nothing under the page hears a touch it takes
//   pagekit::onTouchEnded(button, action)     a button acts when a touch ends on it
//   pagekit::controlTouches(...)              a control's own listener for its touch handlers
//   pagekit::hitsNode(node, location)         whether a touch falls on a control
//   pagekit::chosenBox(sender, type)           the box a tap chose where one stays ticked
//   pagekit::Clock                            the seconds a page reads as now; tests set theirs
//
// The reply prologue of a model's handler is ReceivedReply (common/ReceivedMessage.h), for an
// event's message and for the table model's QMessage& alike. Main thread only.
#pragma once

#include "engine/base/Ref.h"
#include "engine/ui/CheckBox.h"

#include <functional>

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Node;
class Touch;
struct Vec2;
namespace ui {
class Widget;
}
} // namespace engine

namespace pagekit {

using TouchBegan = std::function<bool(engine::Touch* touch, engine::Event* event)>;
using TouchHandler = std::function<void(engine::Touch* touch, engine::Event* event)>;
// Whether a touch going down at the world location is the listener's, told from the page's
// state as it stands and changing nothing: the listener's claim test, which a screenshot's
// check asks without touching (engine/event/TouchReach.h). Empty: every touch.
using TouchClaims = std::function<bool(const engine::Vec2& worldLocation)>;
// What a claimed touch does as it goes down (closes a menu touched outside, say).
using TouchAction = std::function<void(engine::Touch* touch)>;

// A one-by-one touch listener that swallows each touch `claims` takes (every touch when it is
// empty) and then runs `onClaim`, at the node's scene-graph priority, so that it goes with
// the node. Returned for the rest of its set-up (onTouchMoved, onTouchEnded, setEnabled);
// null for a null node.
engine::EventListenerTouchOneByOne* swallowTouches(
    engine::Node* node, TouchClaims claims = {}, TouchAction onClaim = {});

// A control's own one-by-one listener: a touch `claims` takes goes to began (which answers
// whether it is claimed after all), moved and ended, a cancelled touch to ended as well; it
// swallows the touches it takes when asked. Retained for the control, which releases it when
// it goes, and not registered: the control adds it where it wants touches (at once, or on
// entering the stage). Null when none can be made.
engine::EventListenerTouchOneByOne* controlTouches(
    bool swallow, TouchClaims claims, TouchBegan began, TouchHandler moved, TouchHandler ended);
// The same with a control's own member functions (virtual ones dispatch as usual).
template <typename Control>
engine::EventListenerTouchOneByOne* controlTouches(Control* control, bool swallow,
    bool (Control::*claims)(const engine::Vec2&) const,
    bool (Control::*began)(engine::Touch*, engine::Event*),
    void (Control::*moved)(engine::Touch*, engine::Event*),
    void (Control::*ended)(engine::Touch*, engine::Event*))
{
    return controlTouches(
        swallow, [control, claims](const engine::Vec2& at) { return (control->*claims)(at); },
        [control, began](engine::Touch* t, engine::Event* e) { return (control->*began)(t, e); },
        [control, moved](engine::Touch* t, engine::Event* e) { (control->*moved)(t, e); },
        [control, ended](engine::Touch* t, engine::Event* e) { (control->*ended)(t, e); });
}

// Whether the world location falls on the node: within the size of its bounding box (its
// scaled size) laid from the node's own origin.
bool hitsNode(const engine::Node* node, const engine::Vec2& worldLocation);

// For a group of check boxes of which one is always ticked: the box the tap ticked, or null
// when the sender is no check box or the tap would untick its box (ticked again at once).
engine::ui::CheckBox* chosenBox(engine::Ref* sender, engine::ui::CheckBox::EventType type);

// The action runs at the end of every touch that ends on the widget (TouchEventType::ENDED),
// replacing the widget's touch callback; a null widget is left alone.
void onTouchEnded(engine::ui::Widget* widget, std::function<void()> action);

// The time a page takes as now, in whole seconds since the epoch: the system's, unless a test
// has set a source of its own (an empty source gives the system's back).
class Clock {
public:
    void set(std::function<long long()> source) { m_source = std::move(source); }
    long long now() const;

private:
    std::function<long long()> m_source;
};

} // namespace pagekit
