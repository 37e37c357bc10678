#include "engine/base/Scheduler.h"

#include "engine/base/Console.h"
#include "engine/base/MainThreadQueue.h"

#include <algorithm>

namespace engine {

namespace {
// Frame times are sums of 1/60 s; a timer due "now" may read a hair early.
constexpr double kTimeEpsilon = 1e-6;
} // namespace

struct Scheduler::Timer {
    void* target = nullptr;
    std::string key;
    SEL_SCHEDULE selector = nullptr;
    SchedulerCallback callback;
    double interval = 0;
    unsigned int repeat = 0;
    double delay = 0;
    bool waitingForDelay = false;
    double elapsed = 0;
    unsigned int timesFired = 0;
    uint64_t armedFrame = 0;
    bool cancelled = false;
};

struct Scheduler::UpdateEntry {
    void* target = nullptr;
    int priority = 0;
    uint64_t order = 0;
    SchedulerCallback callback;
    uint64_t armedFrame = 0;
    bool cancelled = false;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

Scheduler::TargetState& Scheduler::stateFor(const void* target, bool paused)
{
    auto found = m_targets.find(target);
    if (found != m_targets.end())
        return found->second;
    TargetState& state = m_targets[target];
    state.paused = paused;
    return state;
}

void Scheduler::forgetIfIdle(const void* target)
{
    auto found = m_targets.find(target);
    if (found != m_targets.end() && found->second.timers == 0 && !found->second.hasUpdate)
        m_targets.erase(found);
}

Scheduler::Timer* Scheduler::findTimer(
    const void* target, const std::string& key, SEL_SCHEDULE selector) const
{
    if (m_targets.find(target) == m_targets.end())
        return nullptr;
    for (const auto& timer : m_timers) {
        if (timer->cancelled || timer->target != target)
            continue;
        if (selector ? timer->selector == selector : (!timer->selector && timer->key == key))
            return timer.get();
    }
    return nullptr;
}

void Scheduler::arm(std::unique_ptr<Timer> timer, bool paused)
{
    if (Timer* existing = findTimer(timer->target, timer->key, timer->selector)) {
        existing->interval = timer->interval;
        return;
    }
    timer->armedFrame = m_frame;
    timer->waitingForDelay = timer->delay > 0;
    stateFor(timer->target, paused).timers++;
    m_timers.push_back(std::move(timer));
}

void Scheduler::schedule(SchedulerCallback callback, void* target, float interval, unsigned int repeat,
    float delay, bool paused, const std::string& key)
{
    if (!callback || !target || key.empty()) {
        log("%s:%d: Scheduler::schedule needs a callback, a target and a key", __FILE__, __LINE__);
        return;
    }
    auto timer = std::make_unique<Timer>();
    timer->target = target;
    timer->key = key;
    timer->callback = std::move(callback);
    timer->interval = std::max(0.f, interval);
    timer->repeat = repeat;
    timer->delay = std::max(0.f, delay);
    arm(std::move(timer), paused);
}

void Scheduler::schedule(
    SchedulerCallback callback, void* target, float interval, bool paused, const std::string& key)
{
    schedule(std::move(callback), target, interval, REPEAT_FOREVER, 0, paused, key);
}

void Scheduler::schedule(
    SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat, float delay, bool paused)
{
    if (!selector || !target) {
        log("%s:%d: Scheduler::schedule needs a selector and a target", __FILE__, __LINE__);
        return;
    }
    auto timer = std::make_unique<Timer>();
    timer->target = target;
    timer->selector = selector;
    timer->interval = std::max(0.f, interval);
    timer->repeat = repeat;
    timer->delay = std::max(0.f, delay);
    arm(std::move(timer), paused);
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, bool paused)
{
    schedule(selector, target, interval, REPEAT_FOREVER, 0, paused);
}

void Scheduler::cancel(Timer& timer)
{
    if (timer.cancelled)
        return;
    timer.cancelled = true;
    m_needsSweep = true;
    auto state = m_targets.find(timer.target);
    if (state != m_targets.end()) {
        state->second.timers--;
        forgetIfIdle(timer.target);
    }
}

void Scheduler::sweepUnlessUpdating()
{
    if (!m_updating && m_needsSweep)
        sweep();
}

void Scheduler::unschedule(const std::string& key, void* target)
{
    if (Timer* timer = findTimer(target, key, nullptr))
        cancel(*timer);
    sweepUnlessUpdating();
}

void Scheduler::unschedule(SEL_SCHEDULE selector, Ref* target)
{
    if (selector)
        if (Timer* timer = findTimer(target, std::string(), selector))
            cancel(*timer);
    sweepUnlessUpdating();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const
{
    return findTimer(target, key, nullptr) != nullptr;
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, const Ref* target) const
{
    return selector && findTimer(target, std::string(), selector) != nullptr;
}

void Scheduler::scheduleUpdate(void* target, int priority, bool paused, SchedulerCallback update)
{
    if (!target || !update)
        return;
    if (isUpdateScheduled(target))
        return;
    auto entry = std::make_unique<UpdateEntry>();
    entry->target = target;
    entry->priority = priority;
    entry->order = ++m_armCounter;
    entry->callback = std::move(update);
    entry->armedFrame = m_frame;
    stateFor(target, paused).hasUpdate = true;
    // Entries armed during update() wait aside so that the walk's indices stay valid.
    if (m_updating) {
        m_pendingUpdates.push_back(std::move(entry));
        return;
    }
    insertUpdate(std::move(entry));
}

void Scheduler::insertUpdate(std::unique_ptr<UpdateEntry> entry)
{
    auto position = std::upper_bound(m_updates.begin(), m_updates.end(), entry,
        [](const std::unique_ptr<UpdateEntry>& a, const std::unique_ptr<UpdateEntry>& b) {
            return a->priority < b->priority;
        });
    m_updates.insert(position, std::move(entry));
}

void Scheduler::unscheduleUpdate(void* target)
{
    if (!isUpdateScheduled(target))
        return;
    for (auto* list : { &m_updates, &m_pendingUpdates })
        for (auto& entry : *list)
            if (entry->target == target)
                entry->cancelled = true;
    m_needsSweep = true;
    auto state = m_targets.find(target);
    state->second.hasUpdate = false;
    forgetIfIdle(target);
    sweepUnlessUpdating();
}

bool Scheduler::isUpdateScheduled(const void* target) const
{
    auto state = m_targets.find(target);
    return state != m_targets.end() && state->second.hasUpdate;
}

void Scheduler::unscheduleAllForTarget(void* target)
{
    if (m_targets.find(target) == m_targets.end())
        return;
    for (auto& timer : m_timers)
        if (timer->target == target && !timer->cancelled)
            cancel(*timer);
    unscheduleUpdate(target);
    m_targets.erase(target);
    sweepUnlessUpdating();
}

void Scheduler::unscheduleAll()
{
    for (auto& timer : m_timers)
        timer->cancelled = true;
    for (auto* list : { &m_updates, &m_pendingUpdates })
        for (auto& entry : *list)
            entry->cancelled = true;
    m_targets.clear();
    m_needsSweep = true;
    sweepUnlessUpdating();
}

void Scheduler::pauseTarget(void* target)
{
    auto state = m_targets.find(target);
    if (state != m_targets.end())
        state->second.paused = true;
}

void Scheduler::resumeTarget(void* target)
{
    auto state = m_targets.find(target);
    if (state != m_targets.end())
        state->second.paused = false;
}

bool Scheduler::isTargetPaused(const void* target) const
{
    auto state = m_targets.find(target);
    return state != m_targets.end() && state->second.paused;
}

void Scheduler::runOnMainThread(std::function<void()> function)
{
    MainThreadQueue::getInstance()->post(std::move(function));
}

size_t Scheduler::timerCount() const
{
    return static_cast<size_t>(std::count_if(
        m_timers.begin(), m_timers.end(), [](const std::unique_ptr<Timer>& t) { return !t->cancelled; }));
}

void Scheduler::fire(Timer& timer, double dt)
{
    auto call = [&](double argument) {
        if (timer.selector)
            (static_cast<Ref*>(timer.target)->*timer.selector)(static_cast<float>(argument));
        else
            timer.callback(static_cast<float>(argument));
        ++timer.timesFired;
        if (!timer.cancelled && timer.repeat != REPEAT_FOREVER && timer.timesFired > timer.repeat)
            cancel(timer);
    };
    auto stillDue = [&] { return !timer.cancelled && !isTargetPaused(timer.target); };

    timer.elapsed += dt;
    if (timer.waitingForDelay) {
        if (timer.elapsed < timer.delay - kTimeEpsilon)
            return;
        timer.waitingForDelay = false;
        timer.elapsed = std::max(0.0, timer.elapsed - timer.delay);
        call(timer.delay);
        if (timer.interval <= 0)
            timer.elapsed = 0;
        if (!stillDue())
            return;
    } else if (timer.interval <= 0) {
        timer.elapsed = 0;
        call(dt);
        return;
    }
    while (timer.interval > 0 && timer.elapsed >= timer.interval - kTimeEpsilon && stillDue()) {
        timer.elapsed = std::max(0.0, timer.elapsed - timer.interval);
        call(timer.interval);
    }
}

void Scheduler::update(double dt)
{
    m_updating = true;
    // Index walks: callbacks may arm (append) or cancel (mark) entries, never erase them.
    for (size_t i = 0; i < m_updates.size(); ++i) {
        UpdateEntry& entry = *m_updates[i];
        if (entry.cancelled || entry.armedFrame == m_frame || isTargetPaused(entry.target))
            continue;
        entry.callback(static_cast<float>(dt));
    }
    for (size_t i = 0; i < m_timers.size(); ++i) {
        Timer& timer = *m_timers[i];
        if (timer.cancelled || timer.armedFrame == m_frame || isTargetPaused(timer.target))
            continue;
        fire(timer, dt);
    }
    m_updating = false;
    std::vector<std::unique_ptr<UpdateEntry>> pending;
    pending.swap(m_pendingUpdates);
    for (auto& entry : pending)
        if (!entry->cancelled)
            insertUpdate(std::move(entry));
    if (m_needsSweep)
        sweep();
}

void Scheduler::sweep()
{
    m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(),
                       [](const std::unique_ptr<Timer>& t) { return t->cancelled; }),
        m_timers.end());
    m_updates.erase(std::remove_if(m_updates.begin(), m_updates.end(),
                        [](const std::unique_ptr<UpdateEntry>& e) { return e->cancelled; }),
        m_updates.end());
    m_needsSweep = false;
}

} // namespace engine
