#include "common/SpriteButton.h"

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
    m_touchListener = engine::EventListenerTouchOneByOne::create();
    if (!m_touchListener)
        return false;
    m_touchListener->retain();
    m_touchListener->setSwallowTouches(false);
    m_touchListener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    m_touchListener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMove(t, e); };
    m_touchListener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnd(t, e); };
    m_touchListener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { onTouchEnd(t, e); };
    if (engine::EventDispatcher* dispatcher = getEventDispatcher())
        dispatcher->addEventListenerWithSceneGraphPriority(m_touchListener, this);
    return true;
}

bool SpriteButton::hitTest(engine::Touch* touch) const
{
    if (!isVisible())
        return false;
    const engine::Vec2 local = convertToNodeSpace(touch->getLocation());
    const engine::Rect box = getBoundingBox();
    return engine::Rect(0, 0, box.size.width, box.size.height).containsPoint(local);
}

bool SpriteButton::onTouchBegan(engine::Touch* touch, engine::Event*)
{
    if (!hitTest(touch)) {
        m_pressed = false;
        return false;
    }
    setScale(kPressedScale);
    m_pressed = true;
    return true;
}

void SpriteButton::onTouchMove(engine::Touch* touch, engine::Event*)
{
    if (!m_pressed)
        return;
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
    if (m_clickCallback)
        m_clickCallback();
}
