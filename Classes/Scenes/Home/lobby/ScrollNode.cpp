#include "Scenes/Home/lobby/ScrollNode.h"

#include "base/PageKit.h"
#include "engine/base/Console.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ActionComposites.h"
#include "engine/scene/ActionInstants.h"
#include "engine/scene/ActionIntervals.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/ScrollView.h"

#include <cstdio>

namespace {

constexpr float kFirstCellCentre = 70;
// The picture cell 7 (the first "m_1.png" above the bottom row) rests in the middle.
constexpr float kRestOffset = 980;
constexpr float kDelayedStopOffset = 980;
constexpr float kImmediateStopOffset = 850;
constexpr int kOverlayZOrder = 100;

} // namespace

ScrollNode* ScrollNode::create(const engine::Size& size)
{
    auto* node = new ScrollNode();
    if (node->init(size)) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

ScrollNode::~ScrollNode()
{
    if (m_touchListener)
        getEventDispatcher()->removeEventListener(m_touchListener);
}

bool ScrollNode::init(const engine::Size& size)
{
    if (!engine::Node::init())
        return false;
    setContentSize(size);
    setAnchorPoint({ 0.5f, 0.5f });
    setIgnoreAnchorPointForPosition(false);

    engine::LayerColor* strip
        = engine::LayerColor::create(engine::Color4B(100, 100, 100, 0), size.width, kStripHeight);
    strip->setName("reel_strip");
    for (int k = 0; k < kCellCount; ++k) {
        char picture[16];
        std::snprintf(picture, sizeof picture, "m_%d.png", k % kPictureCount + 1);
        engine::Sprite* cell = engine::Sprite::create(picture);
        if (!cell) {
            engine::log("ScrollNode::init: no picture %s", picture);
            return false;
        }
        cell->setName("cell_" + std::to_string(k));
        cell->setPosition({ size.width / 2, kFirstCellCentre + kCellPitch * static_cast<float>(k) });
        strip->addChild(cell);
    }

    m_scrollView = engine::ui::ScrollView::create();
    m_scrollView->setName("reel_view");
    m_scrollView->setContentSize(size);
    m_scrollView->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
    m_scrollView->setAnchorPoint({ 0, 0 });
    m_scrollView->setPosition({ 0, 0 });
    m_scrollView->setInnerContainerSize({ size.width, kStripHeight });
    m_scrollView->addChild(strip);
    addChild(m_scrollView);

    engine::Node* overlay = engine::Node::create();
    overlay->setName("reel_cover");
    overlay->setContentSize(size);
    overlay->setAnchorPoint({ 0.5f, 0.5f });
    overlay->setIgnoreAnchorPointForPosition(false);
    overlay->setPosition({ size.width / 2, size.height / 2 });
    addChild(overlay, kOverlayZOrder);

    m_touchListener = pagekit::swallowTouches(overlay, [this, overlay](const engine::Vec2& at) {
        return overlay->getBoundingBox().containsPoint(convertToNodeSpace(at));
    });

    setStripPosition(restPosition());
    return true;
}

float ScrollNode::restPosition() const
{
    return getContentSize().height / 2 - kRestOffset;
}

float ScrollNode::lowestPosition() const
{
    return getContentSize().height - kStripHeight;
}

float ScrollNode::getStripPosition() const
{
    return m_scrollView->getInnerContainerPosition().y;
}

void ScrollNode::setStripPosition(float y)
{
    m_scrollView->setInnerContainerPosition({ 0, y });
}

int ScrollNode::getCentredCell() const
{
    const float centre = getContentSize().height / 2 - getStripPosition() - kFirstCellCentre;
    const int cell = static_cast<int>(centre / kCellPitch);
    if (centre < 0 || static_cast<float>(cell) * kCellPitch != centre || cell >= kCellCount)
        return -1;
    return cell;
}

void ScrollNode::startScrollWithDelay(float delay, int speed)
{
    if (m_scrolling)
        return;
    m_scrolling = true;
    runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create([this] {
        m_stepping = true;
        scheduleUpdate();
    }),
        engine::DelayTime::create(1),
        engine::CallFunc::create([this, speed] { m_speed = static_cast<float>(speed); })));
}

void ScrollNode::startScroll(int speed)
{
    if (m_scrolling)
        return;
    m_stepping = true;
    scheduleUpdate();
    m_scrolling = true;
    runAction(engine::Sequence::create(engine::DelayTime::create(1.5f),
        engine::CallFunc::create([this, speed] { m_speed = static_cast<float>(speed); })));
}

bool ScrollNode::acceptsTarget(int index, float target, const char* operation) const
{
    if (index < 0 || target < lowestPosition()) {
        engine::log("%s: index %d lies past the strip, refused", operation, index);
        return false;
    }
    if (m_stopping) {
        engine::log("%s: the reel is already stopping, index %d refused", operation, index);
        return false;
    }
    return true;
}

void ScrollNode::stopScrollAtIndexWithDelay(int index, float delay)
{
    if (!m_scrolling)
        return;
    const float target
        = -kCellPitch * static_cast<float>(index) - kDelayedStopOffset + getContentSize().height / 2;
    if (!acceptsTarget(index, target, "ScrollNode::stopScrollAtIndexWithDelay"))
        return;
    runAction(engine::Sequence::create(
        engine::DelayTime::create(delay), engine::CallFunc::create([this, index, target] {
            if (m_stopping) {
                engine::log(
                    "ScrollNode::stopScrollAtIndexWithDelay: the reel is already stopping, index %d refused",
                    index);
                return;
            }
            m_stopIndex = index;
            m_target = target;
            // The step of this frame has run already: take the target up now, as it would.
            if (m_stepping && m_lastStepFrame == engine::Director::getInstance()->getTotalFrames())
                beginStopPhase();
        })));
}

void ScrollNode::stopScrollAtIndex(int index)
{
    if (!m_scrolling)
        return;
    const float target
        = -kCellPitch * static_cast<float>(index) - kImmediateStopOffset + getContentSize().height / 2;
    if (!acceptsTarget(index, target, "ScrollNode::stopScrollAtIndex"))
        return;
    m_stopIndex = index;
    m_target = target;
}

void ScrollNode::stopScroll()
{
    if (!m_scrolling)
        return;
    m_stepping = false;
    unscheduleUpdate();
    m_scrolling = false;
}

void ScrollNode::resetScroll()
{
    m_scrolling = false;
    m_stopping = false;
    m_speed = kStartSpeed;
    m_target = kNoTarget;
    m_stopIndex = -1;
}

void ScrollNode::resetScrollToOrign()
{
    resetScroll();
    setStripPosition(restPosition());
}

void ScrollNode::update(float)
{
    runStep();
}

void ScrollNode::beginStopPhase()
{
    m_stopping = true;
    setStripPosition(m_target + 300);
    m_speed = 12;
}

void ScrollNode::runStep()
{
    m_lastStepFrame = engine::Director::getInstance()->getTotalFrames();
    float y = getStripPosition() - m_speed;
    if (y < lowestPosition())
        y = 0;
    setStripPosition(y);

    if (m_target != kNoTarget && !m_stopping) {
        beginStopPhase();
        return;
    }
    if (!m_stopping)
        return;
    if (y == m_target + 180) {
        m_speed = 8;
    } else if (y == m_target + 60) {
        m_speed = 2;
    } else if (y == m_target) {
        const int index = m_stopIndex;
        resetScroll();
        m_stepping = false;
        unscheduleUpdate();
        if (m_doneCallback) {
            DoneCallback callback = m_doneCallback;
            callback(index);
        }
    }
}
