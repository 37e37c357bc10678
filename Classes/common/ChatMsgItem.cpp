/*
 * The shared touch handling of the chat bubbles. init makes one touch listener tied to the node,
 * and entering or leaving the stage turns it on and off. A touch is claimed by claimsTouchAt, may
 * lose its press in onTouchMove, and ends in onTouchEnd, which runs the click callback if the
 * press survived. The three steps hand over through m_pressed alone. A subclass has to run this
 * init from its own.
 */
#include "common/ChatMsgItem.h"

#include "base/PageKit.h"
#include "common/StringSplitTool.h"

#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"
#include "engine/scene/Director.h"

#include <cmath>

namespace {

// A hidden page keeps its rows: a bubble counts as shown only when every ancestor is.
bool isShownOnScreen(const engine::Node* node)
{
    for (; node; node = node->getParent())
        if (!node->isVisible())
            return false;
    return true;
}

} // namespace

// The listener's callbacks capture this bubble, so it leaves the dispatcher before the reference
// held here is dropped; left registered, it would call into a destroyed object.
ChatMsgItem::~ChatMsgItem()
{
    if (m_touchListener) {
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(m_touchListener);
        m_touchListener->release();
    }
}

bool ChatMsgItem::init()
{
    if (!engine::Node::init())
        return false;
    // The callbacks go through the virtual methods, so a subclass that overrides a touch step is
    // called without registering anything itself.
    m_touchListener = pagekit::controlTouches(
        false, [this](const engine::Vec2& at) { return claimsTouchAt(at); },
        [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); },
        [this](engine::Touch* touch, engine::Event* event) { onTouchMove(touch, event); },
        [this](engine::Touch* touch, engine::Event* event) { onTouchEnd(touch, event); });
    if (!m_touchListener)
        return false;
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        m_touchListener, this);
    return true;
}

void ChatMsgItem::onEnter()
{
    engine::Node::onEnter();
    if (m_touchListener)
        m_touchListener->setEnabled(true);
}

void ChatMsgItem::onExit()
{
    engine::Node::onExit();
    if (m_touchListener)
        m_touchListener->setEnabled(false);
}

bool ChatMsgItem::claimsTouchAt(const engine::Vec2& worldLocation)
{
    engine::Node* area = touchArea();
    if (!area || !isShownOnScreen(area))
        return false;
    // The bounding box is placed in the parent's coordinates while the converted point counts from
    // the area's own corner; with the origin zeroed both use the same corner.
    engine::Rect box = area->getBoundingBox();
    box.origin = engine::Vec2::ZERO;
    return box.containsPoint(area->convertToNodeSpace(worldLocation));
}

bool ChatMsgItem::onTouchBegan(engine::Touch* touch, engine::Event*)
{
    m_pressed = claimsTouchAt(touch->getLocation());
    if (m_pressed)
        onPressChanged(true);
    return m_pressed;
}

void ChatMsgItem::onTouchMove(engine::Touch* touch, engine::Event*)
{
    // The distance is taken from where the touch started, not from the last move, and sideways
    // movement does not count. From y 300, a move to 310 keeps the press and one to 311 ends it,
    // and coming back does not restore it.
    if (m_pressed && std::fabs(touch->getLocation().y - touch->getStartLocation().y) > kTapSlop)
        m_pressed = false;
}

void ChatMsgItem::onTouchEnd(engine::Touch*, engine::Event*)
{
    setScale(1);
    onPressChanged(false);
    // The press is copied and cleared first, so isPressed() already reads false inside the
    // callback.
    const bool tapped = m_pressed;
    m_pressed = false;
    if (tapped && m_clickCallback)
        m_clickCallback();
}

std::vector<std::string> ChatMsgItem::fieldsOf(const std::string& content)
{
    // "1,Ann," gives "1" and "Ann". Only one empty last piece is dropped, and a lone empty piece
    // stays.
    std::vector<std::string> fields = StringSplitTool::split(content, ",");
    if (fields.size() > 1 && fields.back().empty())
        fields.pop_back();
    return fields;
}
