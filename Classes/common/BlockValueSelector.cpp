/*
 * Turns a touch on a horizontal bar into the index of a stop, and moves the thumb and the fill to
 * match. Touches go through claimsTouchAt and updateValue, which converts the point to an index;
 * setValueTo then stores it, tells the callback and redraws. Owners enter at setValueTo directly.
 * All positions follow from m_step, which setMaxValue derives from the bar's width, so the content
 * size must be set before it runs.
 */
#include "common/BlockValueSelector.h"

#include "engine/base/Console.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"

#include <algorithm>

using engine::Vec2;

namespace {

const float kEndMargin = 10; // the first stop's distance from the left end
const float kTouchSlack = 40; // how far above and below the bar a touch still counts

} // namespace

BlockValueSelector* BlockValueSelector::create(
    unsigned int max, const std::string& background, const std::string& bar, const std::string& thumb)
{
    auto* selector = new (std::nothrow) BlockValueSelector();
    // The nothrow new may give null, so init runs only on a real object.
    return engine::finishCreate(selector, selector && selector->init(max, background, bar, thumb));
}

bool BlockValueSelector::init(
    unsigned int max, const std::string& background, const std::string& bar, const std::string& thumb)
{
    if (!Node::init())
        return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));

    engine::Sprite* backgroundSprite = engine::Sprite::create(background);
    engine::Sprite* barSprite = engine::Sprite::create(bar);
    m_thumb = engine::Sprite::create(thumb);
    if (!backgroundSprite || !barSprite || !m_thumb)
        return false;
    const engine::Size backgroundSize = backgroundSprite->getContentSize();
    const Vec2 backgroundCentre(backgroundSize.width / 2, backgroundSize.height / 2);
    backgroundSprite->setPosition(backgroundCentre);
    addChild(backgroundSprite, -1);

    m_bar = engine::ProgressTimer::create(barSprite);
    if (!m_bar)
        return false;
    m_bar->setType(engine::ProgressTimer::Type::BAR);
    // The fill starts at the left edge and changes in width only, never in height.
    m_bar->setMidpoint(Vec2(0, 0));
    m_bar->setBarChangeRate(Vec2(1, 0));
    m_bar->setPosition(backgroundCentre);
    addChild(m_bar);
    setContentSize(m_bar->getContentSize());

    m_thumb->setPosition(Vec2(kEndMargin, backgroundSize.height / 2));
    addChild(m_thumb);

    // Must come after setContentSize: with a width of 0 the step would be 0 too.
    setMaxValue(max);

    m_touchListener = engine::EventListenerTouchOneByOne::create();
    m_touchListener->setSwallowTouches(false);
    m_touchListener->onTouchBegan
        = [this](engine::Touch* touch, engine::Event*) { return onTouchBegan(touch); };
    m_touchListener->claimTest = [this](const Vec2& at) { return claimsTouchAt(at); };
    m_touchListener->onTouchMoved = [this](engine::Touch* touch, engine::Event*) { onTouchMoved(touch); };
    // The release is handled like a move, so the stop under the last point is the one that stays
    // selected.
    m_touchListener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) { onTouchMoved(touch); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_touchListener, this);
    return true;
}

float BlockValueSelector::barWidth() const
{
    return getContentSize().width;
}

void BlockValueSelector::setMaxValue(unsigned int max)
{
    m_max = max;
    const float span = std::max(barWidth() - 2 * kEndMargin, 0.0f);
    // The step is cut to whole points. With a width of 420 and 5 stops it is 400 / 4 = 100; with
    // 320 and 8 stops, 300 / 7 gives 42, so the last stop lies at 304 and not at 310. With fewer
    // than two stops the step is the whole span. The thumb and the stored value stay as they are
    // until setValueTo is called.
    m_step = static_cast<unsigned int>(max >= 2 ? span / static_cast<float>(max - 1) : span);
}

bool BlockValueSelector::claimsTouchAt(const Vec2& worldLocation) const
{
    const Vec2 point = convertToNodeSpace(worldLocation);
    const engine::Size& size = getContentSize();
    return point.x >= 0 && point.x <= size.width && point.y >= -kTouchSlack
        && point.y <= size.height + kTouchSlack;
}

bool BlockValueSelector::onTouchBegan(engine::Touch* touch)
{
    if (!claimsTouchAt(touch->getLocation()))
        return false;
    updateValue(touch->getLocation());
    return true;
}

void BlockValueSelector::onTouchMoved(engine::Touch* touch)
{
    updateValue(touch->getLocation());
}

void BlockValueSelector::updateValue(const Vec2& worldPoint)
{
    const float x = std::clamp(convertToNodeSpace(worldPoint).x, 0.0f, barWidth());
    const unsigned int last = m_max > 0 ? m_max - 1 : 0;
    // A zero step (more stops than points) would divide by zero: the first stop then.
    unsigned int value = 0;
    // The slack also shifts the point sideways, so a stop takes over 50 points to the left of its
    // thumb position. With a step of 100, x = 159 gives 199 / 100 = 1 and x = 160 gives 2, whose
    // thumb lies at 210.
    if (m_step > 0)
        value = static_cast<unsigned int>((x + kTouchSlack) / static_cast<float>(m_step));
    setValueTo(std::min(value, last));
}

void BlockValueSelector::setValueTo(unsigned int value)
{
    engine::log("%s _currentValue:%d", "setValueTo", m_value);
    // NOTE: the callback may close the dialog that holds the selector.
    retain();
    if (m_max > 0)
        value = std::min(value, m_max - 1);
    // Stored before the callback runs, so getValue already returns the new stop there. The
    // callback is told even if the stop has not changed, which happens often during a drag.
    m_value = static_cast<int>(value);
    const float width = barWidth();
    const float step = static_cast<float>(m_step);
    if (m_max >= 2) {
        if (m_callback) {
            std::function<void(int)> callback = m_callback; // it may replace itself
            callback(static_cast<int>(value));
        }
        m_thumb->setPositionX(step * static_cast<float>(value) + kEndMargin);
        // The 1000 is the end margin of 10 times 100 per cent, so the fill ends at the thumb. Step
        // 100, stop 2 and width 420 give 21000 / 420 = 50, and the thumb is at 210.
        if (width > 0)
            m_bar->setPercentage((step * static_cast<float>(value) * 100 + 1000) / width);
    } else {
        // With fewer than two stops there is nothing to choose: the thumb rests at the right end
        // and the callback is not called.
        m_thumb->setPositionX(step + kEndMargin);
        if (width > 0)
            m_bar->setPercentage((step * 100 + 1000) / width);
    }
    // Pairs with the retain above and may destroy the selector, so no member may be used after it.
    release();
}
