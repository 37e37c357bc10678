/*
 * Bends the progress of another interval action. An ease takes over the inner action's duration at
 * creation and runs on its own clock; the inner action is started, stopped and cancelled with it
 * but never stepped, and its progress comes from update() with the curve's value. Each update()
 * here takes the same path: a curve of Easing.h, then finalOr(), then the inner action.
 */
#include "engine/scene/ActionEases.h"

#include "engine/scene/Easing.h"

namespace engine {

namespace {
template <class T> T* makeEase(ActionInterval* inner)
{
    if (!inner)
        return nullptr;
    auto* ease = new (std::nothrow) T();
    return finishCreate(ease, ease && ease->initWithAction(inner));
}

template <class T> T* makeRateEase(ActionInterval* inner, float rate)
{
    if (!inner)
        return nullptr;
    auto* ease = new (std::nothrow) T();
    return finishCreate(ease, ease && ease->initWithAction(inner, rate));
}

// The curves may miss 1 by a rounding error at the end; the end state must be exact.
float finalOr(float t, float eased)
{
    // An exact 1 matters to an inner sequence or spawn: its update() then takes the whole duration
    // and finishes the parts.
    return t >= 1 ? 1.f : eased;
}
} // namespace

bool ActionEase::initWithAction(ActionInterval* action)
{
    if (!action || !initWithDuration(action->getDuration()))
        return false;
    // Retained after both checks, so a failed init leaves m_inner null and the destructor has
    // nothing to release.
    action->retain();
    m_inner = action;
    return true;
}

ActionEase::~ActionEase()
{
    if (m_inner)
        m_inner->release();
}

void ActionEase::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // An inner action such as MoveBy reads the node's state here, and every later update() builds
    // on it.
    m_inner->startWithTarget(target);
}

void ActionEase::stop()
{
    m_inner->stop();
    ActionInterval::stop();
}

void ActionEase::cancel()
{
    ActionInterval::cancel();
    m_inner->cancel();
}

bool EaseRateAction::initWithAction(ActionInterval* action, float rate)
{
    // Written as a negation so that NaN is refused too, before the inner action is retained.
    if (!(rate > 0))
        return false;
    m_rate = rate;
    return ActionEase::initWithAction(action);
}

EaseIn* EaseIn::create(ActionInterval* action, float rate)
{
    return makeRateEase<EaseIn>(action, rate);
}
void EaseIn::update(float t)
{
    m_inner->update(finalOr(t, easing::easeIn(t, m_rate)));
}

EaseOut* EaseOut::create(ActionInterval* action, float rate)
{
    return makeRateEase<EaseOut>(action, rate);
}
void EaseOut::update(float t)
{
    m_inner->update(finalOr(t, easing::easeOut(t, m_rate)));
}

EaseInOut* EaseInOut::create(ActionInterval* action, float rate)
{
    return makeRateEase<EaseInOut>(action, rate);
}
void EaseInOut::update(float t)
{
    m_inner->update(finalOr(t, easing::easeInOut(t, m_rate)));
}

EaseSineIn* EaseSineIn::create(ActionInterval* action)
{
    return makeEase<EaseSineIn>(action);
}
void EaseSineIn::update(float t)
{
    m_inner->update(finalOr(t, easing::sineIn(t)));
}

EaseSineOut* EaseSineOut::create(ActionInterval* action)
{
    return makeEase<EaseSineOut>(action);
}
void EaseSineOut::update(float t)
{
    m_inner->update(finalOr(t, easing::sineOut(t)));
}

EaseSineInOut* EaseSineInOut::create(ActionInterval* action)
{
    return makeEase<EaseSineInOut>(action);
}
void EaseSineInOut::update(float t)
{
    m_inner->update(finalOr(t, easing::sineInOut(t)));
}

} // namespace engine
