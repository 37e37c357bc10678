/*
 * Turns a sprite into a button by tying a touch listener to it. claimsTouchAt decides whether a
 * touch belongs to the picture, onTouchBegan marks the press, onTouchMove may withdraw it, and
 * onTouchEnd clicks only if m_pressed is still set.
 */
#include "common/SpriteButton.h"

#include "base/PageKit.h"

#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"
#include "engine/math/Rect.h"

#include <new>

SpriteButton* SpriteButton::create(const std::string& image)
{
    auto* button = new (std::nothrow) SpriteButton();
    return engine::finishCreate(button, button && button->initWithImage(image));
}

SpriteButton::~SpriteButton()
{
    // Null when initialization failed before a listener was made. Otherwise the button holds a
    // reference and gives it up after the dispatcher has dropped the listener.
    if (m_touchListener) {
        if (engine::EventDispatcher* dispatcher = getEventDispatcher())
            dispatcher->removeEventListenersForTarget(this);
        m_touchListener->release();
    }
}

bool SpriteButton::initWithImage(const std::string& image)
{
    if (!initWithFile(image))
        return false;
    m_touchListener = pagekit::controlTouches(this, false, &SpriteButton::claimsTouchAt,
        &SpriteButton::onTouchBegan, &SpriteButton::onTouchMove, &SpriteButton::onTouchEnd);
    if (!m_touchListener)
        return false;
    if (engine::EventDispatcher* dispatcher = getEventDispatcher())
        dispatcher->addEventListenerWithSceneGraphPriority(m_touchListener, this);
    return true;
}

bool SpriteButton::claimsTouchAt(const engine::Vec2& worldLocation) const
{
    return isVisible() && pagekit::hitsNode(this, worldLocation);
}

bool SpriteButton::onTouchBegan(engine::Touch*, engine::Event*)
{
    setScale(kPressedScale);
    m_pressed = true;
    return true;
}

void SpriteButton::onTouchMove(engine::Touch* touch, engine::Event*)
{
    if (!m_pressed)
        return;
    // The cast drops the fraction: 10.9 points count as 10 and keep the press, 11 let it go.
    // Sideways travel is not measured.
    const int travel = static_cast<int>(touch->getLocation().y - touch->getStartLocation().y);
    if (travel > kScrollSlop || travel < -kScrollSlop) {
        setScale(1.0f);
        m_pressed = false;
    }
}

void SpriteButton::onTouchEnd(engine::Touch*, engine::Event*)
{
    if (!m_pressed)
        return;
    setScale(1.0f);
    // Called last, with the scale already restored, so no member is touched after the callback
    // returns.
    if (m_clickCallback)
        m_clickCallback();
}
