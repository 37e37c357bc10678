/*
 * Changes a node's position, scale, rotation, opacity or colour over a duration. The factories
 * store the wanted end or change, startWithTarget() reads the node's current value, and update()
 * computes the new value from that start and t, not from the frame before, so rounding doesn't
 * build up over the frames. Because the start is read late, an action in a sequence goes on from
 * where the previous one left the node, and the same action can be started again.
 */
#include "engine/scene/ActionIntervals.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace engine {

namespace {
// Returns null both when memory runs out and when the duration is refused, so the factories need
// one check before they fill in their fields.
template <class T> T* makeInterval(float duration)
{
    auto* action = new (std::nothrow) T();
    if (action && !action->initWithDuration(duration)) {
        delete action;
        return nullptr;
    }
    return action;
}

float lerp(float from, float to, float t)
{
    return from + (to - from) * t;
}

uint8_t roundToByte(float value)
{
    // The clamp comes before the cast, as converting a float far outside 0 to 255 to uint8_t is
    // undefined; eased progress beyond 1 or a TintBy sum can reach such values.
    value = std::round(value);
    return static_cast<uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
}

uint8_t lerpByte(uint8_t from, uint8_t to, float t)
{
    // The sum is done in float, so falling values work: 200 to 100 at t 0.25 gives 175.
    return roundToByte(lerp(from, to, t));
}

// The start angle taken into (-360, 360) and the turn to the end made the short way.
void shortTurn(float start, float end, float& normalisedStart, float& delta)
{
    // From 350 to 10 the difference is -340, which becomes 20, so the node turns on through 360; a
    // start of 725 counts as 5.
    normalisedStart = std::fmod(start, 360.f);
    delta = end - normalisedStart;
    if (delta > 180)
        delta -= 360;
    if (delta < -180)
        delta += 360;
}
} // namespace

DelayTime* DelayTime::create(float duration)
{
    auto* action = makeInterval<DelayTime>(duration);
    return finishCreate(action, action != nullptr);
}

MoveBy* MoveBy::create(float duration, const Vec2& delta)
{
    auto* action = makeInterval<MoveBy>(duration);
    if (action)
        action->m_delta = delta;
    return finishCreate(action, action != nullptr);
}

void MoveBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
}

void MoveBy::update(float t)
{
    // Sets the position outright, so whatever else moved the node since the last update is
    // overwritten.
    if (m_target)
        m_target->setPosition(m_start + m_delta * t);
}

MoveTo* MoveTo::create(float duration, const Vec2& position)
{
    auto* action = makeInterval<MoveTo>(duration);
    if (action)
        action->m_end = position;
    return finishCreate(action, action != nullptr);
}

void MoveTo::startWithTarget(Node* target)
{
    MoveBy::startWithTarget(target);
    // Worked out at each start: from x 30 to 100 the delta is 70, and a second round that begins
    // at 100 has 0.
    m_delta = m_end - m_start;
}

ScaleTo* ScaleTo::create(float duration, float scale)
{
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY)
{
    auto* action = makeInterval<ScaleTo>(duration);
    if (action) {
        action->m_endX = scaleX;
        action->m_endY = scaleY;
    }
    return finishCreate(action, action != nullptr);
}

void ScaleTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
    m_deltaX = m_endX - m_startX;
    m_deltaY = m_endY - m_startY;
}

void ScaleTo::update(float t)
{
    if (m_target)
        m_target->setScale(m_startX + m_deltaX * t, m_startY + m_deltaY * t);
}

ScaleBy* ScaleBy::create(float duration, float scale)
{
    return create(duration, scale, scale);
}

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY)
{
    auto* action = makeInterval<ScaleBy>(duration);
    if (action) {
        action->m_endX = scaleX;
        action->m_endY = scaleY;
    }
    return finishCreate(action, action != nullptr);
}

void ScaleBy::startWithTarget(Node* target)
{
    // Must come first, since it reads the start scale; the deltas it sets are replaced below. A
    // scale of 2 with a factor of 1.5 gets a delta of 1 and ends at 3.
    ScaleTo::startWithTarget(target);
    // Here m_end holds the factors.
    m_deltaX = m_startX * m_endX - m_startX;
    m_deltaY = m_startY * m_endY - m_startY;
}

RotateTo* RotateTo::create(float duration, float degrees)
{
    auto* action = makeInterval<RotateTo>(duration);
    if (action)
        action->m_end = Vec3(0, 0, degrees);
    return finishCreate(action, action != nullptr);
}

RotateTo* RotateTo::create(float duration, const Vec3& degrees)
{
    auto* action = makeInterval<RotateTo>(duration);
    if (action) {
        action->m_end = degrees;
        // Makes startWithTarget() and update() work on x and y too; the one-angle form writes z
        // alone, through setRotation().
        action->m_threeAxes = true;
    }
    return finishCreate(action, action != nullptr);
}

void RotateTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    Vec3 current = target->getRotation3D();
    m_start = current;
    m_delta = Vec3();
    // The prepared start may differ from the node's own angle by whole turns, which looks the same
    // on screen.
    shortTurn(current.z, m_end.z, m_start.z, m_delta.z);
    if (m_threeAxes) {
        shortTurn(current.x, m_end.x, m_start.x, m_delta.x);
        shortTurn(current.y, m_end.y, m_start.y, m_delta.y);
    }
}

void RotateTo::update(float t)
{
    if (!m_target)
        return;
    // The end is the angle asked for, not an equal one a turn away.
    Vec3 angles = t >= 1 ? m_end : m_start + m_delta * t;
    if (m_threeAxes)
        m_target->setRotation3D(angles);
    else
        m_target->setRotation(angles.z);
}

RotateBy* RotateBy::create(float duration, float degrees)
{
    auto* action = makeInterval<RotateBy>(duration);
    if (action)
        action->m_delta = Vec3(0, 0, degrees);
    return finishCreate(action, action != nullptr);
}

RotateBy* RotateBy::create(float duration, const Vec3& degrees)
{
    auto* action = makeInterval<RotateBy>(duration);
    if (action) {
        action->m_delta = degrees;
        action->m_threeAxes = true;
    }
    return finishCreate(action, action != nullptr);
}

void RotateBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // The angles are taken as they are and m_delta isn't shortened as in RotateTo, so a turn by
    // 720 goes round twice.
    m_start = target->getRotation3D();
}

void RotateBy::update(float t)
{
    if (!m_target)
        return;
    if (m_threeAxes)
        m_target->setRotation3D(m_start + m_delta * t);
    else
        m_target->setRotation(m_start.z + m_delta.z * t);
}

FadeTo* FadeTo::create(float duration, uint8_t opacity)
{
    auto* action = makeInterval<FadeTo>(duration);
    if (action)
        action->m_end = opacity;
    return finishCreate(action, action != nullptr);
}

void FadeTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Read here and not in create(), so the fade begins at whatever opacity the node has by then.
    m_start = target->getOpacity();
}

void FadeTo::update(float t)
{
    if (m_target)
        m_target->setOpacity(lerpByte(m_start, m_end, t));
}

FadeIn* FadeIn::create(float duration)
{
    // Just the end is set, at full opacity; the node isn't made transparent first.
    auto* action = makeInterval<FadeIn>(duration);
    if (action)
        action->m_end = 255;
    return finishCreate(action, action != nullptr);
}

FadeOut* FadeOut::create(float duration)
{
    auto* action = makeInterval<FadeOut>(duration);
    if (action)
        action->m_end = 0;
    return finishCreate(action, action != nullptr);
}

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue)
{
    return create(duration, Color3B(red, green, blue));
}

TintTo* TintTo::create(float duration, const Color3B& color)
{
    auto* action = makeInterval<TintTo>(duration);
    if (action)
        action->m_end = color;
    return finishCreate(action, action != nullptr);
}

void TintTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_start = target->getColor();
}

void TintTo::update(float t)
{
    if (m_target)
        m_target->setColor(Color3B(lerpByte(m_start.r, m_end.r, t), lerpByte(m_start.g, m_end.g, t),
            lerpByte(m_start.b, m_end.b, t)));
}

TintBy* TintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue)
{
    // The changes are signed and wider than a byte, so a channel can be lowered as well as raised
    // over its full range.
    auto* action = makeInterval<TintBy>(duration);
    if (action) {
        action->m_deltaR = deltaRed;
        action->m_deltaG = deltaGreen;
        action->m_deltaB = deltaBlue;
    }
    return finishCreate(action, action != nullptr);
}

void TintBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_start = target->getColor();
}

void TintBy::update(float t)
{
    if (!m_target)
        return;
    // A start of 200 with a delta of 100 shows 250 at t 0.5 and 255 at the end, where 300 is
    // clamped.
    auto channel = [t](uint8_t start, int16_t delta) { return roundToByte(start + delta * t); };
    m_target->setColor(
        Color3B(channel(m_start.r, m_deltaR), channel(m_start.g, m_deltaG), channel(m_start.b, m_deltaB)));
}

} // namespace engine
