/*
 * Supplies engine time and wall time from one object, either from the system clocks or from
 * counters moved by hand. Wall time is derived in microseconds, and the coarser readings are
 * computed from that, so they round alike. One mutex guards the mode and the counters.
 */
#include "engine/base/Clock.h"

#include "engine/base/Console.h"

#include <chrono>
#include <cmath>

namespace engine {

namespace {
// Rounding guard: 1/60 s added sixty times must read as a whole second, not just under it.
constexpr double kMicrosecondGuard = 1e-3;
} // namespace

Clock* Clock::getInstance()
{
    static Clock clock;
    return &clock;
}

// Every call resets the manual counters, even when the mode does not change, so each switch to
// manual starts from the same state.
void Clock::setManual(bool manual)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_manual = manual;
    m_manualSeconds = 0;
    m_manualWallBase = kDefaultManualWallTime;
    m_manualSinceWallSet = 0;
}

bool Clock::isManual() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_manual;
}

double Clock::frameSeconds() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_manual)
        return m_manualSeconds;
    using namespace std::chrono;
    // steady_clock never runs backwards, but its starting point is arbitrary, so only differences
    // between readings mean anything.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

int64_t Clock::wallMicroseconds() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_manual) {
        // Sixty steps of 1/60 s may sum to slightly under 1000000 microseconds; the guard lifts
        // that over the edge before floor cuts it.
        auto since = static_cast<int64_t>(std::floor(m_manualSinceWallSet * 1e6 + kMicrosecondGuard));
        return static_cast<int64_t>(m_manualWallBase) * 1000000 + since;
    }
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t Clock::wallMilliseconds() const
{
    int64_t micro = wallMicroseconds();
    // Rounds down before 1970 too, where plain division would round towards zero: -1 microsecond
    // gives -1 millisecond, and -1000 also gives -1.
    return micro >= 0 ? micro / 1000 : -((-micro + 999) / 1000);
}

std::time_t Clock::wallTime() const
{
    int64_t micro = wallMicroseconds();
    return static_cast<std::time_t>(micro >= 0 ? micro / 1000000 : -((-micro + 999999) / 1000000));
}

std::tm Clock::localTime() const
{
    return toLocalTime(wallTime());
}

std::tm Clock::toLocalTime(std::time_t seconds)
{
    // localtime_r fills the caller's own struct, so threads do not share a static result.
    std::tm result {};
    localtime_r(&seconds, &result);
    return result;
}

void Clock::setWallTime(std::time_t seconds)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_manual) {
        log("%s:%d: Clock::setWallTime needs the manual clock", __FILE__, __LINE__);
        return;
    }
    m_manualWallBase = seconds;
    // Time advanced earlier must not count on top of the newly set time.
    m_manualSinceWallSet = 0;
}

void Clock::advance(double seconds)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_manual) {
        log("%s:%d: Clock::advance needs the manual clock", __FILE__, __LINE__);
        return;
    }
    // The negated test refuses NaN as well as negative steps; zero is accepted.
    if (!(seconds >= 0)) {
        log("%s:%d: Clock::advance by %f refused: time only moves forward", __FILE__, __LINE__, seconds);
        return;
    }
    m_manualSeconds += seconds;
    m_manualSinceWallSet += seconds;
}

} // namespace engine
