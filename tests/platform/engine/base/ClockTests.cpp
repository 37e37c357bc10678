#include "engine/base/Clock.h"

#include "kit/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

using engine::Clock;

namespace {
class ClockTest : public ::testing::Test {
protected:
    void SetUp() override { Clock::getInstance()->setManual(true); }
    void TearDown() override { Clock::getInstance()->setManual(true); }
    Clock& clock = *Clock::getInstance();
};
} // namespace

TEST_F(ClockTest, ManualTimeMovesOnlyWhenAdvanced)
{
    EXPECT_EQ(clock.frameSeconds(), 0);
    EXPECT_EQ(clock.wallTime(), Clock::kDefaultManualWallTime);
    clock.setWallTime(1600000000);
    for (int i = 0; i < 60; ++i)
        clock.advance(1.0 / 60);
    // Sixty frames make a whole second on both clocks, not 0.999...
    EXPECT_EQ(clock.wallTime(), 1600000001);
    EXPECT_EQ(clock.wallMilliseconds(), 1600000001000);
    EXPECT_NEAR(clock.frameSeconds(), 1.0, 1e-9);
    clock.advance(0.0125);
    EXPECT_EQ(clock.wallMilliseconds(), 1600000001012);
}

TEST_F(ClockTest, SettingTheWallTimeKeepsEngineTime)
{
    clock.advance(2.5);
    clock.setWallTime(1000);
    EXPECT_EQ(clock.wallTime(), 1000);
    EXPECT_NEAR(clock.frameSeconds(), 2.5, 1e-12);
}

TEST_F(ClockTest, RefusesTimeGoingBackAndManualCallsOnTheRealClock)
{
    engine::testkit::ConsoleCapture console;
    clock.advance(-1);
    EXPECT_EQ(clock.frameSeconds(), 0);
    EXPECT_TRUE(console.contains("time only moves forward"));

    clock.setManual(false);
    std::time_t before = std::time(nullptr);
    clock.setWallTime(5);
    EXPECT_GE(clock.wallTime(), before); // still the system's time
    EXPECT_TRUE(console.contains("needs the manual clock"));
}

TEST_F(ClockTest, LocalTimeFollowsTheWallTime)
{
    const char* previous = std::getenv("TZ");
    std::string saved = previous ? previous : "";
    setenv("TZ", "UTC", 1);
    tzset();
    clock.setWallTime(1700000000); // 2023-11-14 22:13:20 UTC
    clock.advance(3600);
    std::tm local = clock.localTime();
    EXPECT_EQ(local.tm_year, 123);
    EXPECT_EQ(local.tm_mon, 10);
    EXPECT_EQ(local.tm_mday, 14);
    EXPECT_EQ(local.tm_hour, 23);
    EXPECT_EQ(local.tm_min, 13);
    if (previous)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}
