/*
 * Turns one finger's vertical drag into a whole-number position and reports it through callbacks.
 * The thumb, its background and the confirm button are children of the track, so the track's
 * visibility folds and unfolds them together. m_activeTouch is the state the gesture hangs on: it
 * is set when a touch is claimed, and move, end and cancel ignore a touch that is not it. A lifted
 * finger goes through confirm and fold; a gesture cut short goes through endGesture. Call
 * setApartNumber before setValue, because the thumb's height is computed from the interval height.
 */
#include "Scenes/Game/controls/BetControlSlider.h"

#include "base/PageKit.h"
#include "base/WidgetFactory.h"

#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"
#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

#include <algorithm>

using engine::Vec2;

namespace {

constexpr const char* kRaisePicture = "game_op_raise.png";
constexpr const char* kRaisePressedPicture = "game_op_raise_0.png";
constexpr const char* kThumbPicture = "bet_control_thumb.png";
constexpr const char* kAllInThumbPicture = "bet_control_allin.png";
constexpr float kLabelSize = 24;
// Points of slack that keep a thumb resting exactly on a boundary from reading one low.
constexpr float kBoundarySlack = 2;

Vec2 centreOf(const engine::Node* node)
{
    const engine::Size& size = node->getContentSize();
    return Vec2(size.width / 2, size.height / 2);
}

engine::Label* whiteLabel(const Vec2& position)
{
    return createLabel("", engine::Color4B::WHITE, kSystemFont, kLabelSize, Vec2(0.5f, 0.5f), position);
}

// A node keeps its own visible flag when a parent is hidden, so the whole chain up to the root is
// checked; otherwise a slider inside a hidden layer could still claim touches.
bool isShownOnStage(const engine::Node* node)
{
    for (; node; node = node->getParent()) {
        if (!node->isVisible())
            return false;
    }
    return true;
}

} // namespace

BetControlSlider::~BetControlSlider()
{
    // Gives back the reference taken in onTouchBegan when the slider dies during a gesture.
    if (m_activeTouch)
        m_activeTouch->release();
}

bool BetControlSlider::init()
{
    if (!Node::init())
        return false;
    m_raisePicture = engine::Sprite::create(kRaisePicture);
    m_track = engine::Sprite::create("bet_control_bg.png");
    engine::Sprite* trackBackground = engine::Sprite::create("bet_addbg.png");
    m_thumb = engine::Sprite::create(kThumbPicture);
    m_confirmButton = engine::ui::Button::create("bet_confirm.png");
    m_confirmLabel = whiteLabel(Vec2::ZERO);
    m_thumbLabel = whiteLabel(Vec2::ZERO);
    if (!m_raisePicture || !m_track || !trackBackground || !m_thumb || !m_confirmButton || !m_confirmLabel
        || !m_thumbLabel)
        return false;

    m_raisePicture->setName("raise_picture");
    m_raisePicture->setPosition(Vec2::ZERO);
    addChild(m_raisePicture, 1);

    const engine::Size trackSize = m_track->getContentSize();
    m_track->setName("track");
    m_track->setPosition(Vec2(0, m_raisePicture->getContentSize().height / 2 + trackSize.height / 2));
    m_track->setVisible(false);
    addChild(m_track);

    trackBackground->setPosition(centreOf(m_track));
    m_track->addChild(trackBackground, -1);

    // The button's lower edge sits on the track's upper edge, in the track's own coordinates.
    const float confirmY = trackSize.height + m_confirmButton->getContentSize().height / 2;
    m_confirmButton->setName("confirm_button");
    m_confirmButton->setPosition(Vec2(trackSize.width / 2, confirmY));
    pagekit::onTouchEnded(m_confirmButton, [this] { onConfirmReleased(); });
    m_track->addChild(m_confirmButton);
    m_confirmLabel->setName("confirm_label");
    m_confirmLabel->setPosition(centreOf(m_confirmButton));
    m_confirmButton->addChild(m_confirmLabel);

    // The thumb's centre travels from half its own height up to the confirm button's centre. With
    // a track 300 high, a thumb of 60 and a button of 80, confirmY is 340, the lowest position 30,
    // the length 310 and the highest 340.
    m_lowestThumbY = m_thumb->getContentSize().height / 2;
    m_trackLength = confirmY - m_lowestThumbY;
    m_highestThumbY = m_lowestThumbY + m_trackLength;
    m_thumb->setName("thumb");
    m_thumb->setPosition(Vec2(trackSize.width / 2, m_lowestThumbY));
    m_track->addChild(m_thumb);
    m_thumbLabel->setName("thumb_label");
    m_thumbLabel->setPosition(centreOf(m_thumb));
    m_thumb->addChild(m_thumbLabel);

    m_touchListener = engine::EventListenerTouchOneByOne::create();
    m_touchListener->setSwallowTouches(false);
    m_touchListener->onTouchBegan
        = [this](engine::Touch* touch, engine::Event*) { return onTouchBegan(touch); };
    m_touchListener->claimTest = [this](const Vec2& at) { return claimsTouchAt(at); };
    m_touchListener->onTouchMoved = [this](engine::Touch* touch, engine::Event*) { onTouchMoved(touch); };
    m_touchListener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) { onTouchEnded(touch); };
    m_touchListener->onTouchCancelled
        = [this](engine::Touch* touch, engine::Event*) { onTouchCancelled(touch); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_touchListener, this);
    setValue(0);
    return true;
}

void BetControlSlider::show()
{
    setVisible(true);
    m_touchListener->setEnabled(true);
    // An open gesture is ended, not just folded, so that its touch is released and the bar's ended
    // callback runs.
    if (isOpen())
        endGesture();
    else
        fold();
}

void BetControlSlider::hide()
{
    setVisible(false);
    m_touchListener->setEnabled(false);
    if (isOpen())
        endGesture();
}

void BetControlSlider::onExit()
{
    Node::onExit();
    if (isOpen())
        endGesture();
}

void BetControlSlider::setApartNumber(unsigned int count)
{
    m_intervalCount = count;
    // A track length of 310 with 10 intervals gives 31 points each. A count of 0 gives height 0
    // instead of a division by zero, and positionAt then answers 0.
    m_intervalHeight = count > 0 ? m_trackLength / static_cast<float>(count) : 0;
}

void BetControlSlider::setPlayerChips(int chips)
{
    m_confirmLabel->setString(std::to_string(chips));
}

void BetControlSlider::setValue(int value)
{
    m_value = value;
    // The value is not clamped here; the caller keeps it within 0..count.
    m_thumb->setPositionY(m_lowestThumbY + m_intervalHeight * static_cast<float>(value));
}

void BetControlSlider::setChipsValue(const std::string& text, bool allIn)
{
    m_thumbLabel->setString(text);
    m_thumb->setTexture(allIn ? kAllInThumbPicture : kThumbPicture);
    m_thumbLabel->setPosition(centreOf(m_thumb)); // the two thumbs differ in size
}

int BetControlSlider::positionAt(float thumbY, float lowestY, float intervalHeight, unsigned int count)
{
    if (count == 0 || !(intervalHeight > 0))
        return 0;
    // With lowestY 30 and intervals of 31, a thumb at 92 gives 64 / 31 = 2.06, so position 2; at
    // 89 it gives 61 / 31 = 1.97, so position 1.
    const float intervals = (thumbY + kBoundarySlack - lowestY) / intervalHeight;
    // Written as a negation so that a NaN also ends up at 0.
    if (!(intervals > 0))
        return 0;
    // Compared as floats, before the cast, so a height far above the track cannot overflow the
    // int.
    if (intervals >= static_cast<float>(count))
        return static_cast<int>(count);
    return static_cast<int>(intervals);
}

float BetControlSlider::thumbYFor(float touchY, float startY, float lowestY, float highestY)
{
    // The drag counts relative to where the finger went down: pressed at 200 and now at 250, the
    // thumb stands 50 above its lowest point. The max keeps the bounds in order, since std::clamp
    // is undefined when the upper one is below the lower.
    return std::clamp(lowestY + (touchY - startY), lowestY, std::max(lowestY, highestY));
}

bool BetControlSlider::claimsTouchAt(const Vec2& worldLocation) const
{
    if (isOpen() || !isShownOnStage(this))
        return false;
    const engine::Size& size = m_raisePicture->getContentSize();
    // The point is converted into the picture's own space, where its rectangle starts at the
    // origin, so the test holds wherever the bar is placed.
    return engine::Rect(0, 0, size.width, size.height)
        .containsPoint(m_raisePicture->convertToNodeSpace(worldLocation));
}

bool BetControlSlider::onTouchBegan(engine::Touch* touch)
{
    if (!claimsTouchAt(touch->getLocation()))
        return false;
    m_track->setVisible(true);
    m_touchStartY = touch->getLocation().y;
    m_raisePicture->setTexture(kRaisePressedPicture);
    m_activeTouch = touch;
    // Held until the gesture ends, so the pointer comparisons in the other handlers cannot match a
    // new touch reusing a freed one's address.
    m_activeTouch->retain();
    m_gestureSpent = false;
    if (m_touchBegan)
        m_touchBegan();
    return true;
}

void BetControlSlider::onTouchMoved(engine::Touch* touch)
{
    if (touch != m_activeTouch)
        return;
    const float y = thumbYFor(touch->getLocation().y, m_touchStartY, m_lowestThumbY, m_highestThumbY);
    // The thumb follows the finger smoothly, while the value and its callback change only when a
    // boundary is crossed.
    m_thumb->setPositionY(y);
    const int value = positionAt(y, m_lowestThumbY, m_intervalHeight, m_intervalCount);
    if (value == m_value)
        return;
    m_value = value;
    if (m_valueChanged)
        m_valueChanged(value);
}

void BetControlSlider::onTouchEnded(engine::Touch* touch)
{
    if (touch != m_activeTouch)
        return;
    // NOTE: the confirm callback closes the bar's controls, which hides this slider; the
    // gesture is let go of first so that hide() does not end it a second time.
    retain();
    m_activeTouch->release();
    m_activeTouch = nullptr;
    // The ended callback comes last, after the confirm callback may already have hidden the
    // slider; the extra retain keeps the object alive through both.
    confirm();
    fold();
    if (m_touchEnded)
        m_touchEnded();
    release();
}

void BetControlSlider::onTouchCancelled(engine::Touch* touch)
{
    if (touch == m_activeTouch)
        endGesture();
}

void BetControlSlider::onConfirmReleased()
{
    confirm();
}

void BetControlSlider::confirm()
{
    if (m_gestureSpent)
        return;
    // Marked before the callback runs, so a second confirm arriving from inside it does nothing.
    m_gestureSpent = true;
    if (m_confirm) {
        std::function<void()> callback = m_confirm; // it may replace itself
        callback();
    }
}

void BetControlSlider::fold()
{
    m_track->setVisible(false);
    m_thumb->setColor(engine::Color3B::WHITE);
    m_thumb->setPositionY(m_lowestThumbY);
    m_raisePicture->setTexture(kRaisePicture);
}

void BetControlSlider::endGesture()
{
    retain();
    if (m_activeTouch) {
        // The touch is let go before the callback, so isOpen() is false by then and a hide() or
        // show() called from there does not end the gesture again.
        m_activeTouch->release();
        m_activeTouch = nullptr;
    }
    m_gestureSpent = true; // a gesture cut short confirms nothing, not even later
    fold();
    if (m_touchEnded)
        m_touchEnded();
    release();
}
