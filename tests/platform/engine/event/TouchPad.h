// A plain node that takes touches like a widget: it claims a touch that begins inside its
// content and writes every call it gets into a shared journal ("ok:began"). Its claim test
// answers the same without writing anything.
#pragma once

#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

// The handlers hold the pad and the journal as plain pointers. The journal must therefore outlive
// the last touch that can reach the pad.
class TouchPad : public engine::Node {
public:
    static TouchPad* create(
        std::vector<std::string>* journal, const std::string& name, const engine::Rect& frame, bool swallow)
    {
        auto* pad = new (std::nothrow) TouchPad();
        // The nothrow new may give null, so setUp runs only on a real object and a failure reaches
        // finishCreate as false.
        return engine::finishCreate(pad, pad && pad->setUp(journal, name, frame, swallow));
    }

    engine::EventListenerTouchOneByOne* listener() const { return m_listener; }
    // When false, began never claims (a watcher).
    bool claims = true;

private:
    bool setUp(
        std::vector<std::string>* journal, const std::string& name, const engine::Rect& frame, bool swallow)
    {
        if (!Node::init())
            return false;
        setName(name);
        // With the anchor at the lower left corner, position and size reproduce the frame:
        // Rect(300, 600, 120, 80) covers x 300 to 420 in the parent.
        setAnchorPoint(engine::Vec2(0, 0));
        setPosition(frame.origin);
        setContentSize(frame.size);
        m_listener = engine::EventListenerTouchOneByOne::create();
        m_listener->setSwallowTouches(swallow);
        m_listener->onTouchBegan = [this, journal](engine::Touch* touch, engine::Event*) {
            // Worked out once, so that the written line and the returned answer cannot differ.
            const bool taken = takes(touch->getLocation());
            journal->push_back(getName() + (taken ? ":began" : ":declined"));
            return taken;
        };
        // Uses the same test as began, so a probe and a real touch agree. A test that replaces
        // onTouchBegan does not change this one.
        m_listener->claimTest = [this](const engine::Vec2& at) { return takes(at); };
        m_listener->onTouchMoved
            = [this, journal](engine::Touch*, engine::Event*) { journal->push_back(getName() + ":moved"); };
        m_listener->onTouchEnded
            = [this, journal](engine::Touch*, engine::Event*) { journal->push_back(getName() + ":ended"); };
        m_listener->onTouchCancelled = [this, journal](engine::Touch*, engine::Event*) {
            journal->push_back(getName() + ":cancelled");
        };
        // Ties the listener to this node, so its turn follows the node's place in the draw order.
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_listener, this);
        return true;
    }

    // Converts the point into the pad's own space first, so moved parents are accounted for. The
    // edges count as inside: a pad 100 wide takes local x 0 and 100, but not 101.
    bool takes(const engine::Vec2& worldLocation) const
    {
        const engine::Vec2 local = convertToNodeSpace(worldLocation);
        const engine::Size& size = getContentSize();
        return claims && local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
    }

    engine::EventListenerTouchOneByOne* m_listener = nullptr;
};
