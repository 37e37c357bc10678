// The world's time: a steady clock for the process, a manual one that tests step by hand.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <ctime>

namespace world {

class WorldClock {
public:
    virtual ~WorldClock() = default;
    // Milliseconds on a clock that only goes forward.
    virtual int64_t nowMs() const = 0;
    // Seconds since the epoch, for the times the client shows.
    virtual int64_t wallSeconds() const = 0;
};

class SteadyClock : public WorldClock {
public:
    int64_t nowMs() const override
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
    int64_t wallSeconds() const override { return static_cast<int64_t>(std::time(nullptr)); }
};

class ManualClock : public WorldClock {
public:
    explicit ManualClock(int64_t wallStart = 1767225600)
        : m_wallStart(wallStart)
    {
    }
    int64_t nowMs() const override { return m_now.load(); }
    int64_t wallSeconds() const override { return m_wallStart + m_now.load() / 1000; }
    void advance(int64_t ms) { m_now.fetch_add(ms); }

private:
    int64_t m_wallStart;
    std::atomic<int64_t> m_now { 0 };
};

} // namespace world
