#include "common/UIPressNode.h"

#include "base/PageKit.h"

#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"
#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Actions.h"

#include <new>

UIPressNode* UIPressNode::create(const std::string& normalImage, const std::string& pressedImage)
{
    auto* node = new (std::nothrow) UIPressNode();
    return engine::finishCreate(node, node && node->init(normalImage, pressedImage));
}

UIPressNode::~UIPressNode()
{
    if (m_touchListener)
        m_touchListener->release();
}

bool UIPressNode::init(const std::string& normalImage, const std::string& pressedImage)
{
    if (!engine::Node::init())
        return false;
    m_ready = true;

    m_normalPicture = engine::Sprite::create(normalImage);
    if (!m_normalPicture)
        return false;
    const engine::Size size = m_normalPicture->getContentSize();
    setContentSize(size);
    const engine::Vec2 middle(size.width / 2, size.height / 2);
    m_normalPicture->setPosition(middle);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    addChild(m_normalPicture);

    m_pressedPicture = engine::Sprite::create(pressedImage);
    if (!m_pressedPicture)
        return false;
    m_pressedPicture->setPosition(middle);
    addChild(m_pressedPicture);
    _setPressed(false);

    m_touchListener = pagekit::controlTouches(this, false, &UIPressNode::claimsTouchAt,
        &UIPressNode::onTouchBegan, &UIPressNode::onTouchMove, &UIPressNode::onTouchEnd);
    if (!m_touchListener)
        return false;
    return true;
}

void UIPressNode::onEnter()
{
    engine::Node::onEnter();
    // NOTE: a removal with cleanup during the lockout stops the sequence that would make
    // the node ready again; without this the control would stay dead once back on stage.
    if (!m_ready && !getActionByTag(kLockoutTag))
        m_ready = true;
    if (engine::EventDispatcher* dispatcher = getEventDispatcher())
        dispatcher->addEventListenerWithSceneGraphPriority(m_touchListener, this);
}

void UIPressNode::onExit()
{
    if (engine::EventDispatcher* dispatcher = getEventDispatcher())
        dispatcher->removeEventListener(m_touchListener);
    engine::Node::onExit();
}

void UIPressNode::_setPressed(bool pressed)
{
    m_pressedPicture->setVisible(pressed);
    m_normalPicture->setVisible(!pressed);
}

bool UIPressNode::claimsTouchAt(const engine::Vec2& worldLocation) const
{
    return isVisible() && m_ready && pagekit::hitsNode(this, worldLocation);
}

bool UIPressNode::onTouchBegan(engine::Touch*, engine::Event*)
{
    _setPressed(true);
    m_ready = false;
    engine::Action* lockout = engine::Sequence::create(
        engine::DelayTime::create(kLockoutSeconds), engine::CallFunc::create([this] { m_ready = true; }));
    lockout->setTag(kLockoutTag);
    runAction(lockout);
    if (pressCallback)
        pressCallback(this);
    return true;
}

void UIPressNode::onTouchMove(engine::Touch*, engine::Event*)
{
}

void UIPressNode::onTouchEnd(engine::Touch*, engine::Event*)
{
    _setPressed(false);
    if (releaseCallback)
        releaseCallback(this);
}
