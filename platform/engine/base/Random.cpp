#include "engine/base/Random.h"

#include <mutex>
#include <random>

namespace engine {

namespace {
struct Source {
    std::mutex mutex;
    std::mt19937 engine { 5489u };
};

Source& source()
{
    static Source instance;
    return instance;
}

uint32_t next32()
{
    Source& s = source();
    std::lock_guard<std::mutex> lock(s.mutex);
    return static_cast<uint32_t>(s.engine());
}
} // namespace

void Random::seed(uint32_t value)
{
    Source& s = source();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.engine.seed(value);
}

int Random::nextInt(int low, int high)
{
    if (high <= low)
        return low;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(high) - low) + 1;
    // Rejection keeps every value equally likely when span does not divide 2^32.
    uint64_t limit = (uint64_t(1) << 32) - ((uint64_t(1) << 32) % span);
    uint64_t value;
    do {
        value = next32();
    } while (value >= limit);
    return static_cast<int>(low + static_cast<int64_t>(value % span));
}

float Random::nextFloat()
{
    return static_cast<float>(next32() >> 8) * (1.0f / 16777216.0f);
}

long Random::nextLong()
{
    return static_cast<long>(next32() >> 1);
}

} // namespace engine
