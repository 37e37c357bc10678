// The one clock. The frame loop, the scheduler, actions and every read of wall time
// (time(), milliseconds, local time) go through it, so tests can run on a manual clock
// that moves only when they step frames or advance it; the desktop host uses real time.
#pragma once

#include <cstdint>
#include <ctime>
#include <mutex>

namespace engine {

class Clock {
public:
    static Clock* getInstance();

    // Manual mode starts engine time at 0 and wall time at the set wall time (by default
    // kDefaultManualWallTime); both move only by advance(). Real mode reads the system.
    void setManual(bool manual);
    bool isManual() const;

    // Monotonic engine time in seconds.
    double frameSeconds() const;
    // Seconds since 1970 and milliseconds since 1970 (seconds * 1000 + microseconds / 1000).
    std::time_t wallTime() const;
    int64_t wallMilliseconds() const;
    int64_t wallMicroseconds() const;
    // Local calendar time of wallTime() (the process's time zone).
    std::tm localTime() const;
    static std::tm toLocalTime(std::time_t seconds);

    // Manual mode only (logged and ignored otherwise): sets the wall time, keeping
    // engine time where it is; advance() moves both.
    void setWallTime(std::time_t seconds);
    void advance(double seconds);

    // 2023-11-14 22:13:20 UTC: a fixed, ordinary day for tests that do not set one.
    static constexpr std::time_t kDefaultManualWallTime = 1700000000;

private:
    Clock() = default;

    mutable std::mutex m_mutex;
    bool m_manual = false;
    double m_manualSeconds = 0;
    // Wall time in manual mode: the set seconds plus the time advanced since.
    std::time_t m_manualWallBase = kDefaultManualWallTime;
    double m_manualSinceWallSet = 0;
};

} // namespace engine
