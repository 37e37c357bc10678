/*
 * Follows one touch at a time through a listener on the node and turns a release on the button
 * into a callback with its city. initUI has to succeed first, because the hit test, the name and
 * the selection use its two widgets without testing them. Whether the city is selected is kept
 * only in the visibility of the background.
 */
#include "Scenes/Home/clubs/CityButton.h"

#include "base/UINode.h"
#include "common/TextTable.h"

#include "engine/base/Console.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/Text.h"

#include <cmath>

bool CityButton::init()
{
    if (!engine::Node::init() || !initUI())
        return false;
    initEvent();
    return true;
}

bool CityButton::initUI()
{
    m_root = engine::CSLoader::createNode(kLayout);
    if (!m_root)
        return false;
    addChild(m_root);
    m_selected = getUINode<engine::Node>(m_root, "bg_selected");
    m_name = getUINode<engine::ui::Text>(m_root, "text_city_name");
    if (!m_selected || !m_name) {
        engine::log("CityButton: \"%s\" lacks a named widget", kLayout);
        return false;
    }
    m_selected->setVisible(false);
    return true;
}

// A node's own flag does not tell that a page above it is hidden, so the ancestors are tested too.
// The walk stops at the topmost node, whose own flag is not read.
bool CityButton::shownUpToTheTop() const
{
    for (const engine::Node* node = this; node && node->getParent(); node = node->getParent())
        if (!node->isVisible())
            return false;
    return true;
}

// The hit test in the background's own space, against its own extent.
bool CityButton::hits(const engine::Vec2& worldLocation) const
{
    // The conversion undoes the button's scale, so the enlarged press state is measured correctly
    // as well.
    const engine::Vec2 local = m_selected->convertToNodeSpace(worldLocation);
    const engine::Size size = m_selected->getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

void CityButton::initEvent()
{
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->claimTest = [this](const engine::Vec2& at) { return shownUpToTheTop() && hits(at); };
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        if (!shownUpToTheTop() || !hits(touch->getLocation()))
            return false;
        m_pressed = true;
        m_pressedAt = touch->getLocation();
        setScale(kPressScale);
        return true;
    };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event*) {
        const engine::Vec2 delta = touch->getLocation() - m_pressedAt;
        const float distance = std::sqrt(delta.x * delta.x + delta.y * delta.y);
        // A move of 3 across and 12 down is about 12.4 long and mostly vertical, so the press
        // ends; 12 across and 3 down keeps it. A press once dropped does not come back within the
        // same touch.
        if (distance > kDragSlop && std::fabs(delta.x) <= std::fabs(delta.y)) {
            m_pressed = false;
            setScale(1.0f);
        }
    };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
        setScale(1.0f);
        if (m_pressed && hits(touch->getLocation()) && m_tapCallback)
            m_tapCallback(m_city);
        m_pressed = false;
    };
    listener->onTouchCancelled = [this](engine::Touch*, engine::Event*) {
        setScale(1.0f);
        m_pressed = false;
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void CityButton::setCityInfo(CityInfo city)
{
    m_city = std::move(city);
    // Reads the key from the member, as the argument has been moved from.
    m_name->setString(TextTable::getInstance()->getTextByID(m_city.citykey));
}

void CityButton::setStatus(Status status)
{
    m_selected->setVisible(status == kSelected);
}

bool CityButton::isSelected() const
{
    return m_selected->isVisible();
}
