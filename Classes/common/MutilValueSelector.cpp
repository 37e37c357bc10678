#include "common/MutilValueSelector.h"

#include "base/PageKit.h"

#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"
#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Actions.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {

const char* const kThumbPicture = "createMatch/circle.png";
constexpr float kEdge = 10;
// Thumbs lying on each other wait for this much horizontal travel before one is chosen.
constexpr float kOverlapSlop = 10;

} // namespace

MutilValueSelector* MutilValueSelector::create(
    const std::string& background, const std::string& track, const std::string& thumb)
{
    auto* slider = new (std::nothrow) MutilValueSelector();
    return engine::finishCreate(slider, slider && slider->init(background, track, thumb));
}

MutilValueSelector::~MutilValueSelector()
{
    if (m_touchListener)
        m_touchListener->release();
}

bool MutilValueSelector::init(
    const std::string& background, const std::string& track, const std::string& /*thumb*/)
{
    return engine::Node::init() && initUI(background, track) && initEvent();
}

float MutilValueSelector::getStep() const
{
    return static_cast<float>(static_cast<int>(getContentSize().width - 20) / 7);
}

float MutilValueSelector::getHalfStep() const
{
    return static_cast<float>(static_cast<int>(getContentSize().width - 20) / 14);
}

float MutilValueSelector::positionOfValue(float value) const
{
    return getStep() * (value - 1) + kEdge;
}

int MutilValueSelector::pointToValue(float x) const
{
    const float step = getStep();
    if (step <= 0)
        return 1; // a background too narrow for seven steps has one place only
    return static_cast<int>((x + getHalfStep()) / step + 1);
}

bool MutilValueSelector::initUI(const std::string& background, const std::string& track)
{
    m_changeCallback = nullptr;

    m_background = engine::Sprite::create(background);
    if (!m_background)
        return false;
    const engine::Size size = m_background->getContentSize();
    m_background->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    addChild(m_background);
    setContentSize(size);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));

    m_track = engine::Sprite::create(track);
    if (!m_track)
        return false;
    m_trackHeight = m_track->getContentSize().height;
    m_track->setAnchorPoint(engine::Vec2::ZERO);
    m_track->setPosition(engine::Vec2::ZERO);
    addChild(m_track);

    m_lowerThumb = engine::Sprite::create(kThumbPicture);
    m_upperThumb = engine::Sprite::create(kThumbPicture);
    if (!m_lowerThumb || !m_upperThumb)
        return false;
    m_lowerThumb->setName("thumb");
    m_lowerThumb->setPosition(engine::Vec2(kEdge, kEdge));
    addChild(m_lowerThumb);
    m_upperThumb->setName("thumb");
    m_upperThumb->setPosition(engine::Vec2(getStep() * 3 + kEdge, kEdge));
    addChild(m_upperThumb);
    return true;
}

bool MutilValueSelector::initEvent()
{
    m_touchListener = pagekit::controlTouches(this, true, &MutilValueSelector::claimsTouchAt,
        &MutilValueSelector::onTouchBegan, &MutilValueSelector::onTouchMoved,
        &MutilValueSelector::onToucheEnded);
    if (!m_touchListener)
        return false;
    if (engine::EventDispatcher* dispatcher = getEventDispatcher())
        dispatcher->addEventListenerWithSceneGraphPriority(m_touchListener, this);
    scheduleUpdate();
    return true;
}

void MutilValueSelector::setValueRange(const engine::Vec2& range)
{
    m_valueRange = range;
    const float middle = m_background->getContentSize().height / 2;
    m_lowerThumb->setPosition(engine::Vec2(positionOfValue(range.x), middle));
    m_upperThumb->setPosition(engine::Vec2(positionOfValue(range.y), middle));
    reportRange();
}

void MutilValueSelector::update(float)
{
    const float low = m_lowerThumb->getPositionX();
    // NOTE: the upper thumb may stop up to 10 points left of the lower one (its bound is
    // the lower value's step, not its x); crossed thumbs show no track rather than a
    // rectangle of negative width.
    const float width = std::max(0.0f, m_upperThumb->getPositionX() - low);
    m_track->setTextureRect(engine::Rect(low, 0, width, m_trackHeight));
    m_track->setPosition(engine::Vec2(low, 0));
}

bool MutilValueSelector::hitTest(engine::Sprite* thumb, const engine::Vec2& worldLocation) const
{
    return pagekit::hitsNode(thumb, worldLocation);
}

bool MutilValueSelector::hasVisibleParents() const
{
    for (const engine::Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible())
            return false;
    }
    return true;
}

bool MutilValueSelector::claimsTouchAt(const engine::Vec2& worldLocation) const
{
    return hasVisibleParents()
        && (hitTest(m_lowerThumb, worldLocation) || hitTest(m_upperThumb, worldLocation));
}

bool MutilValueSelector::onTouchBegan(engine::Touch* touch, engine::Event*)
{
    m_moving = false;
    m_pickedThumb = nullptr;
    if (hitTest(m_lowerThumb, touch->getLocation()))
        m_pickedThumb = m_lowerThumb;
    else if (hitTest(m_upperThumb, touch->getLocation()))
        m_pickedThumb = m_upperThumb;
    if (!m_pickedThumb)
        return false;
    reorderChild(m_pickedThumb, m_pickedThumb->getLocalZOrder());
    return true;
}

void MutilValueSelector::onTouchMoved(engine::Touch* touch, engine::Event*)
{
    if (!m_moving) {
        if (m_valueRange.x != m_valueRange.y) {
            m_moving = true;
            m_dragMode = m_pickedThumb == m_lowerThumb ? kDragLower : kDragUpper;
        } else {
            const float dx = touch->getLocation().x - touch->getStartLocation().x;
            if (std::fabs(dx) > kOverlapSlop) {
                m_moving = true;
                // The thumbs lie on each other: the direction decides which one this is.
                const bool upper = dx > 0;
                if ((m_pickedThumb == m_upperThumb) != upper)
                    std::swap(m_lowerThumb, m_upperThumb);
                m_dragMode = upper ? kDragUpper : kDragLower;
            }
        }
    } else {
        const float x = convertToNodeSpace(touch->getLocation()).x;
        const float step = getStep();
        float lowest = 0;
        float highest = 0;
        if (m_dragMode == kDragUpper) {
            lowest = step * (m_valueRange.x - 1);
            highest = getContentSize().width;
        } else {
            highest = step * (m_valueRange.y - 1);
        }
        m_pickedThumb->setPositionX(std::min(std::max(x, lowest), highest));
    }
    readValues();
    reportRange();
}

void MutilValueSelector::onToucheEnded(engine::Touch*, engine::Event*)
{
    m_dragMode = kNoDrag;
    readValues();
    reportRange();
    for (engine::Sprite* thumb : { m_lowerThumb, m_upperThumb }) {
        const float value = thumb == m_lowerThumb ? m_valueRange.x : m_valueRange.y;
        thumb->runAction(engine::MoveTo::create(
            kSnapSeconds, engine::Vec2(positionOfValue(value), thumb->getPositionY())));
    }
}

void MutilValueSelector::readValues()
{
    m_valueRange.x = static_cast<float>(pointToValue(m_lowerThumb->getPositionX()));
    m_valueRange.y = static_cast<float>(pointToValue(m_upperThumb->getPositionX()));
}

void MutilValueSelector::reportRange()
{
    if (m_changeCallback)
        m_changeCallback(m_valueRange);
}
