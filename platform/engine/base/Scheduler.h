// Per-frame and interval callbacks on any target (a node or any other object), keyed by
// a name or a member-function selector. Main thread only, except runOnMainThread().
//
// Timing rules (the frame clock is 1/60 s in tests):
// - A timer armed during frame N first counts frame N+1's time: scheduleOnce(f, 0) is
//   the next tick; interval 1.0 fires at the 60th frame after the arming frame.
// - interval 0 fires once every frame with the frame's dt.
// - When one frame holds several intervals, the timer fires once per interval in that
//   frame (each call gets the interval as dt) until the time is used up or the repeats
//   run out.
// - repeat n fires n + 1 times; REPEAT_FOREVER never stops. delay is waited once first.
// - Arming an armed (target, key) again keeps the one timer and changes only its
//   interval; the time already elapsed keeps counting.
// - Per-frame updates run first (lower priority first, then in arming order), then timers
//   in arming order. Paused targets are skipped; their time does not count.
#pragma once

#include "engine/base/Ref.h"

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

using SchedulerCallback = std::function<void(float dt)>;
using SEL_SCHEDULE = void (Ref::*)(float dt);
#define ENGINE_SCHEDULE_SELECTOR(selector) static_cast<engine::SEL_SCHEDULE>(&selector)

class Scheduler {
public:
    static constexpr unsigned int REPEAT_FOREVER = UINT_MAX - 1;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Keyed callback timers.
    void schedule(SchedulerCallback callback, void* target, float interval, unsigned int repeat, float delay,
        bool paused, const std::string& key);
    void schedule(
        SchedulerCallback callback, void* target, float interval, bool paused, const std::string& key);
    // Selector timers on a Ref target: selector is called on target.
    void schedule(
        SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat, float delay, bool paused);
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, bool paused);

    void unschedule(const std::string& key, void* target);
    void unschedule(SEL_SCHEDULE selector, Ref* target);
    bool isScheduled(const std::string& key, const void* target) const;
    bool isScheduled(SEL_SCHEDULE selector, const Ref* target) const;

    // Per-frame update: one per target; arming it again while armed changes nothing.
    void scheduleUpdate(void* target, int priority, bool paused, SchedulerCallback update);
    template <class T> void scheduleUpdate(T* target, int priority, bool paused)
    {
        scheduleUpdate(target, priority, paused, [target](float dt) { target->update(dt); });
    }
    void unscheduleUpdate(void* target);
    bool isUpdateScheduled(const void* target) const;

    // Everything of one target (timers and update), or everything at all.
    void unscheduleAllForTarget(void* target);
    void unscheduleAll();

    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(const void* target) const;

    // Thread-safe: queues the function for the start of the next frame.
    void runOnMainThread(std::function<void()> function);

    // Director: called once per frame before update(), which then advances by dt.
    void beginFrame() { ++m_frame; }
    void update(double dt);

    size_t timerCount() const;

private:
    struct Timer;
    struct UpdateEntry;
    struct TargetState {
        bool paused = false;
        unsigned int timers = 0;
        bool hasUpdate = false;
    };

    Timer* findTimer(const void* target, const std::string& key, SEL_SCHEDULE selector) const;
    void arm(std::unique_ptr<Timer> timer, bool paused);
    void cancel(Timer& timer);
    void insertUpdate(std::unique_ptr<UpdateEntry> entry);
    void sweepUnlessUpdating();
    TargetState& stateFor(const void* target, bool paused);
    void forgetIfIdle(const void* target);
    void fire(Timer& timer, double dt);
    void sweep();

    std::vector<std::unique_ptr<Timer>> m_timers;
    std::vector<std::unique_ptr<UpdateEntry>> m_updates; // sorted by priority, then arming
    std::vector<std::unique_ptr<UpdateEntry>> m_pendingUpdates; // armed during update()
    std::unordered_map<const void*, TargetState> m_targets;
    uint64_t m_frame = 0;
    uint64_t m_armCounter = 0;
    bool m_updating = false;
    bool m_needsSweep = false;
};

} // namespace engine
