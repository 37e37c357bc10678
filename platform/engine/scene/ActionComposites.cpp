/*
 * Runs actions inside actions, mostly by handing each part the time since its own start instead of
 * stepping it; RepeatForever alone steps its inner action. Progress that arrives through update()
 * is first turned into seconds, so an eased container takes the same path through advanceTo() as a
 * stepped one. A part may run a callback that cancels the whole, which is why the loops ask
 * isCancelled() again after each part. Containers retain their parts and release them when
 * destroyed.
 */
#include "engine/scene/ActionComposites.h"

#include "engine/base/Console.h"

#include <algorithm>

namespace engine {

namespace {
constexpr double kEpsilon = ActionInterval::kTimeEpsilon;

// A part of a container at `seconds` after its own start: interval actions get the exact
// time, instant ones happen.
void advancePart(FiniteTimeAction* part, double seconds)
{
    // The clamp matters because of kEpsilon: a part may begin up to a microsecond early, and its
    // time would then be slightly negative.
    if (auto* interval = dynamic_cast<ActionInterval*>(part))
        interval->advanceTo(std::min<double>(std::max(0.0, seconds), part->getDuration()));
    else
        part->update(1);
}

// update(t) of a container as the time into it, the end exact.
double secondsAt(float t, float duration)
{
    return t >= 1 ? duration : static_cast<double>(t) * duration;
}
} // namespace

// --- ActionGroup ---------------------------------------------------------------------

bool ActionGroup::takeParts(const std::vector<FiniteTimeAction*>& actions, const char* kind)
{
    for (FiniteTimeAction* action : actions) {
        if (!action)
            break;
        action->retain();
        m_actions.push_back(action);
    }
    if (m_actions.empty()) {
        log("%s:%d: a %s needs at least one action", __FILE__, __LINE__, kind);
        return false;
    }
    return true;
}

ActionGroup::~ActionGroup()
{
    for (FiniteTimeAction* part : m_actions)
        part->release();
}

void ActionGroup::update(float t)
{
    advanceTo(secondsAt(t, m_duration));
}

void ActionGroup::cancel()
{
    ActionInterval::cancel();
    // Passed on to every part, so that a container nested in this one leaves its own loop as well.
    for (FiniteTimeAction* part : m_actions)
        part->cancel();
}

// --- Sequence ------------------------------------------------------------------------

Sequence* Sequence::createWithVector(const std::vector<FiniteTimeAction*>& actions)
{
    auto* sequence = new (std::nothrow) Sequence();
    return finishCreate(sequence, sequence && sequence->initWithActions(actions));
}

bool Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions)
{
    if (!takeParts(actions, "sequence"))
        return false;
    // Parts of 1, 0 and 2 seconds give the ends 1, 1 and 3; a part's start is later found as its
    // end minus its duration.
    double total = 0;
    for (FiniteTimeAction* part : m_actions) {
        total += part->getDuration();
        m_ends.push_back(total);
    }
    return initWithDuration(static_cast<float>(total));
}

void Sequence::startWithTarget(Node* target)
{
    // No part is started here: advanceTo() starts each one when its turn comes, so it reads the
    // node as the parts before it left it.
    ActionInterval::startWithTarget(target);
    m_current = 0;
    m_currentStarted = false;
}

void Sequence::advanceTo(double seconds)
{
    // At the end every remaining part is finished whatever its own end time, because m_duration is
    // the float of a double total and may be rounded below the last of m_ends.
    bool atEnd = seconds >= m_duration - kEpsilon;
    while (m_current < m_actions.size() && !isCancelled()) {
        FiniteTimeAction* part = m_actions[m_current];
        double start = m_ends[m_current] - part->getDuration();
        if (!m_currentStarted) {
            if (!atEnd && seconds < start - kEpsilon)
                return;
            part->startWithTarget(m_target);
            m_currentStarted = true;
        }
        // With ends 0.5 and 1.5, a jump to 0.7 finishes the first part and, on the next turn of
        // the loop, gives the second 0.2.
        bool finished = atEnd || seconds >= m_ends[m_current] - kEpsilon;
        advancePart(part, finished ? part->getDuration() : seconds - start);
        // After a cancel the part stays current and started, which lets stop() still reach it.
        if (!finished || isCancelled())
            return;
        part->stop();
        ++m_current;
        m_currentStarted = false;
    }
}

void Sequence::stop()
{
    if (m_currentStarted && m_current < m_actions.size())
        m_actions[m_current]->stop();
    m_currentStarted = false;
    ActionInterval::stop();
}

// --- Spawn ---------------------------------------------------------------------------

Spawn* Spawn::createWithVector(const std::vector<FiniteTimeAction*>& actions)
{
    auto* spawn = new (std::nothrow) Spawn();
    return finishCreate(spawn, spawn && spawn->initWithActions(actions));
}

bool Spawn::initWithActions(const std::vector<FiniteTimeAction*>& actions)
{
    if (!takeParts(actions, "spawn"))
        return false;
    float longest = 0;
    for (FiniteTimeAction* part : m_actions)
        longest = std::max(longest, part->getDuration());
    return initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Cleared on each start, so that a spawn inside a Repeat plays all its parts again.
    m_finished.assign(m_actions.size(), false);
    for (FiniteTimeAction* part : m_actions)
        part->startWithTarget(target);
}

void Spawn::advanceTo(double seconds)
{
    bool atEnd = seconds >= m_duration - kEpsilon;
    for (size_t i = 0; i < m_actions.size() && !isCancelled(); ++i) {
        if (m_finished[i])
            continue;
        FiniteTimeAction* part = m_actions[i];
        bool finished = atEnd || seconds >= part->getDuration() - kEpsilon;
        advancePart(part, finished ? part->getDuration() : seconds);
        // A part that finished early is stopped once and then skipped; one whose callback
        // cancelled the spawn stays unfinished, for stop() to stop.
        if (finished && !isCancelled()) {
            part->stop();
            m_finished[i] = true;
        }
    }
}

void Spawn::stop()
{
    // Before the first start m_finished is empty, and the size check then skips every part.
    for (size_t i = 0; i < m_actions.size(); ++i)
        if (i < m_finished.size() && !m_finished[i])
            m_actions[i]->stop();
    ActionInterval::stop();
}

// --- Repeat --------------------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times)
{
    if (!action)
        return nullptr;
    auto* repeat = new (std::nothrow) Repeat();
    if (!repeat)
        return nullptr;
    // With 0 times the duration is 0, and the inner action is neither started, advanced nor
    // stopped.
    bool ok = repeat->initWithDuration(action->getDuration() * static_cast<float>(times));
    if (ok) {
        action->retain();
        repeat->m_inner = action;
        repeat->m_times = times;
    }
    return finishCreate(repeat, ok);
}

Repeat::~Repeat()
{
    if (m_inner)
        m_inner->release();
}

void Repeat::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_round = 0;
    if (m_times > 0)
        m_inner->startWithTarget(target);
}

void Repeat::update(float t)
{
    advanceTo(secondsAt(t, m_duration));
}

void Repeat::advanceTo(double seconds)
{
    double length = m_inner->getDuration();
    // An inner action of no duration makes the whole duration 0, so all rounds run within one
    // call.
    bool atEnd = seconds >= m_duration - kEpsilon;
    while (m_round < m_times && !isCancelled()) {
        double roundStart = length * m_round;
        bool finished = atEnd || seconds >= roundStart + length - kEpsilon;
        advancePart(m_inner, finished ? length : seconds - roundStart);
        if (!finished || isCancelled())
            return;
        m_inner->stop();
        // Starting again lets the inner action read the node anew: three rounds of a MoveBy of 10
        // move it by 30.
        if (++m_round < m_times)
            m_inner->startWithTarget(m_target);
    }
}

void Repeat::stop()
{
    if (m_round < m_times)
        m_inner->stop();
    ActionInterval::stop();
}

void Repeat::cancel()
{
    ActionInterval::cancel();
    m_inner->cancel();
}

// --- RepeatForever -------------------------------------------------------------------

RepeatForever* RepeatForever::create(ActionInterval* action)
{
    if (!action)
        return nullptr;
    auto* repeat = new (std::nothrow) RepeatForever();
    if (!repeat)
        return nullptr;
    action->retain();
    repeat->m_inner = action;
    return finishCreate(repeat, true);
}

RepeatForever::~RepeatForever()
{
    if (m_inner)
        m_inner->release();
}

void RepeatForever::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

double RepeatForever::step(double dt)
{
    // With an inner length of 0.1 and a dt of 0.25, two rounds end in this call and the third
    // takes the last 0.05. The result is 0 because a repeat without end has no time to hand on.
    double left = m_inner->step(dt);
    while (m_inner->isDone() && !isCancelled()) {
        m_inner->stop();
        m_inner->startWithTarget(m_target);
        // A round of (almost) no length would spin here for ever, and with no time left
        // the next round waits for the next frame anyway.
        if (m_inner->getDuration() <= kEpsilon || left <= 0)
            break;
        left = m_inner->step(left);
    }
    return 0;
}

void RepeatForever::cancel()
{
    ActionInterval::cancel();
    m_inner->cancel();
}

} // namespace engine
