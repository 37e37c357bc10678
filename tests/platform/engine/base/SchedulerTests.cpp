#include "engine/base/Scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Ref;
using engine::Scheduler;

namespace {

constexpr double kFrame = 1.0 / 60;

// Steps a scheduler frame by frame and records the frames at which a callback ran.
class SchedulerTest : public ::testing::Test {
protected:
    void frame(int count = 1)
    {
        for (int i = 0; i < count; ++i) {
            ++frameNumber;
            scheduler.beginFrame();
            scheduler.update(kFrame);
        }
    }
    engine::SchedulerCallback recorder(std::vector<int>& frames)
    {
        return [this, &frames](float) { frames.push_back(frameNumber); };
    }

    Scheduler scheduler;
    int frameNumber = 0;
    int target = 0; // any address serves as a non-node target
};

struct Ticker : Ref {
    void tick(float) { ++ticks; }
    int ticks = 0;
};

} // namespace

TEST_F(SchedulerTest, IntervalRepeatAndDelayFireOnExactFrames)
{
    struct Case {
        const char* what;
        float interval;
        unsigned int repeat;
        float delay;
        std::vector<int> frames; // within the first 130 frames
    };
    const Case cases[] = {
        { "every frame, three times", 0, 2, 0, { 1, 2, 3 } },
        { "once after 1 s", 1.0f, 0, 0, { 60 } },
        { "every 0.5 s, twice", 0.5f, 1, 0, { 30, 60 } },
        { "once after a delay of 0.25 s", 0, 0, 0.25f, { 15 } },
        { "delay 1 s then every 0.5 s", 0.5f, 2, 1.0f, { 60, 90, 120 } },
        { "next tick", 0, 0, 0, { 1 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scheduler fresh;
        std::vector<int> frames;
        int number = 0;
        fresh.schedule(
            [&](float) { frames.push_back(number); }, &target, c.interval, c.repeat, c.delay, false, "k");
        for (number = 1; number <= 130; ++number) {
            fresh.beginFrame();
            fresh.update(kFrame);
        }
        EXPECT_EQ(frames, c.frames);
        EXPECT_FALSE(fresh.isScheduled("k", &target));
    }
}

TEST_F(SchedulerTest, ReArmingAKeyKeepsOneTimerAndItsElapsedTime)
{
    std::vector<int> frames;
    scheduler.schedule(recorder(frames), &target, 1.0f, false, "Left");
    frame(30);
    // Half a second has passed; the new interval counts from the first arming.
    scheduler.schedule(recorder(frames), &target, 0.75f, false, "Left");
    EXPECT_EQ(scheduler.timerCount(), 1u);
    frame(60);
    EXPECT_EQ(frames, (std::vector<int> { 45, 90 }));
}

TEST_F(SchedulerTest, SeveralIntervalsInOneFrameFireOncePerInterval)
{
    std::vector<float> calls;
    scheduler.schedule([&](float dt) { calls.push_back(dt); }, &target, 0.005f, 4, 0, false, "roll");
    frame();
    ASSERT_EQ(calls.size(), 3u); // 16.7 ms holds three 5 ms intervals
    EXPECT_FLOAT_EQ(calls[0], 0.005f);
    frame();
    EXPECT_EQ(calls.size(), 5u); // five in all (repeat 4), then it stops
}

TEST_F(SchedulerTest, UnscheduleByKeyTargetAndAll)
{
    int other = 0;
    int a = 0, b = 0, c = 0, u = 0;
    scheduler.schedule([&](float) { ++a; }, &target, 0, false, "a");
    scheduler.schedule([&](float) { ++b; }, &target, 0, false, "b");
    scheduler.schedule([&](float) { ++c; }, &other, 0, false, "a");
    scheduler.scheduleUpdate(&other, 0, false, [&](float) { ++u; });
    frame();
    scheduler.unschedule("a", &target);
    frame();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, 2);
    scheduler.unscheduleAllForTarget(&other);
    frame();
    EXPECT_EQ(c, 2);
    EXPECT_EQ(u, 2);
    EXPECT_EQ(b, 3);
    scheduler.unscheduleAll();
    frame();
    EXPECT_EQ(b, 3);
    EXPECT_EQ(scheduler.timerCount(), 0u);
}

TEST_F(SchedulerTest, PausedTargetsSkipAndTheirTimeDoesNotCount)
{
    std::vector<int> frames;
    scheduler.schedule(recorder(frames), &target, 0.5f, true, "p");
    frame(40);
    EXPECT_TRUE(frames.empty());
    scheduler.resumeTarget(&target);
    frame(30);
    EXPECT_EQ(frames, (std::vector<int> { 70 }));
    scheduler.pauseTarget(&target);
    frame(60);
    EXPECT_EQ(frames.size(), 1u);
}

TEST_F(SchedulerTest, CallbacksMayCancelAndArmDuringTheFrame)
{
    int other = 0;
    std::vector<std::string> order;
    scheduler.schedule(
        [&](float) {
            order.push_back("first");
            scheduler.unschedule("second", &target);
            scheduler.unschedule("first", &target);
            // Armed now: first runs in the next frame, not this one.
            scheduler.schedule([&](float) { order.push_back("late"); }, &other, 0, 0, 0, false, "late");
            scheduler.scheduleUpdate(&other, -5, false, [&](float) { order.push_back("update"); });
        },
        &target, 0, false, "first");
    scheduler.schedule([&](float) { order.push_back("second"); }, &target, 0, false, "second");
    frame();
    EXPECT_EQ(order, (std::vector<std::string> { "first" }));
    frame();
    EXPECT_EQ(order, (std::vector<std::string> { "first", "update", "late" }));
}

TEST_F(SchedulerTest, UpdatesRunByPriorityThenArmingBeforeTimers)
{
    int a = 0, b = 0, c = 0;
    std::string order;
    scheduler.schedule([&](float) { order += "T"; }, &a, 0, false, "t");
    scheduler.scheduleUpdate(&a, 1, false, [&](float) { order += "a"; });
    scheduler.scheduleUpdate(&b, -1, false, [&](float) { order += "b"; });
    scheduler.scheduleUpdate(&c, 1, false, [&](float) { order += "c"; });
    scheduler.scheduleUpdate(&c, -9, false, [&](float) { order += "X"; }); // already armed: no change
    frame();
    EXPECT_EQ(order, "bacT");
}

TEST_F(SchedulerTest, SelectorTimersCallTheirTarget)
{
    Ticker ticker;
    scheduler.schedule(ENGINE_SCHEDULE_SELECTOR(Ticker::tick), &ticker, 0.15f, false);
    EXPECT_TRUE(scheduler.isScheduled(ENGINE_SCHEDULE_SELECTOR(Ticker::tick), &ticker));
    frame(60);
    EXPECT_EQ(ticker.ticks, 6); // 0.15 s is 9 frames
    scheduler.unschedule(ENGINE_SCHEDULE_SELECTOR(Ticker::tick), &ticker);
    frame(60);
    EXPECT_EQ(ticker.ticks, 6);
}
