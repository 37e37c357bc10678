#include "common/CoverLayer.h"

#include "base/PageKit.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"

bool CoverLayer::init()
{
    return Layer::init();
}

void CoverLayer::onEnter()
{
    Layer::onEnter();
    registTouchEvent();
}

void CoverLayer::onExit()
{
    Layer::onExit();
    if (m_touchListener) {
        getEventDispatcher()->removeEventListener(m_touchListener);
        m_touchListener = nullptr;
    }
}

void CoverLayer::registTouchEvent()
{
    if (m_touchListener)
        return;
    m_touchListener
        = pagekit::swallowTouches(this, {}, [this](engine::Touch* touch) { onTouchBegan(touch); });
    m_touchListener->onTouchMoved
        = [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); };
    m_touchListener->onTouchEnded
        = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    m_touchListener->onTouchCancelled
        = [this](engine::Touch* touch, engine::Event* event) { onTouchCancelled(touch, event); };
}

void CoverLayer::closeLayer()
{
    // NOTE: the owner's callback and the parent may drop the last references.
    retain();
    if (closeCallback) {
        std::function<void(CoverLayer*)> callback = closeCallback;
        callback(this);
    }
    removeFromParent();
    release();
}

bool CoverLayer::onKeyReleased()
{
    return false;
}

void CoverLayer::onTouchBegan(engine::Touch*)
{
}

void CoverLayer::onTouchMoved(engine::Touch*, engine::Event*)
{
}

void CoverLayer::onTouchEnded(engine::Touch*, engine::Event*)
{
}

void CoverLayer::onTouchCancelled(engine::Touch*, engine::Event*)
{
}
