/*
 * Gives the action bases their memory, their target and their clock. An action is started with
 * startWithTarget(), then step() turns each frame's time into progress for update() and returns
 * the time it didn't use. Starting again rearms an action that has finished.
 */
#include "engine/scene/Action.h"

#include "engine/scene/ActionPool.h"

#include <algorithm>
#include <cmath>

namespace engine {

void* Action::operator new(std::size_t size)
{
    if (void* memory = ActionPool::allocate(size))
        return memory;
    throw std::bad_alloc();
}

void* Action::operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return ActionPool::allocate(size);
}

void Action::operator delete(void* pointer, std::size_t size) noexcept
{
    ActionPool::deallocate(pointer, size);
}

void Action::startWithTarget(Node* target)
{
    m_target = target;
    m_originalTarget = target;
    m_cancelled = false;
}

void Action::stop()
{
    m_target = nullptr;
}

void Action::update(float)
{
}

bool ActionInterval::initWithDuration(float duration)
{
    // The negated test also turns NaN away, for which duration < 0 would be false.
    if (!(duration >= 0) || !std::isfinite(duration))
        return false;
    m_duration = duration;
    return true;
}

void ActionInterval::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    m_elapsed = 0;
    m_done = false;
}

double ActionInterval::step(double dt)
{
    if (m_done)
        return dt;
    m_elapsed += dt;
    bool finished = m_elapsed >= m_duration - kTimeEpsilon;
    advanceTo(finished ? m_duration : m_elapsed);
    if (!finished)
        return 0;
    m_done = true;
    // With a duration of 0.5, 0.49 elapsed before and a dt of 0.02, about 0.01 is left for the
    // next action.
    return std::max(0.0, m_elapsed - m_duration);
}

void ActionInterval::advanceTo(double seconds)
{
    // With a duration of 0, any time from 0 up takes this branch, which avoids a division by zero.
    if (seconds >= m_duration - kTimeEpsilon)
        update(1);
    else
        update(static_cast<float>(std::max(0.0, seconds / m_duration)));
}

void ActionInstant::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    m_done = false;
}

double ActionInstant::step(double dt)
{
    if (!m_done) {
        // Marked first, so code called from update() already finds the action done.
        m_done = true;
        update(1);
    }
    return dt;
}

} // namespace engine
