// The one source of pseudo-random numbers, seedable so that tests can repeat a run.
// Thread-safe.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    static void seed(uint32_t value);
    // Uniform in [low, high], both included; low when high < low.
    static int nextInt(int low, int high);
    // Uniform in [0, 1).
    static float nextFloat();
    // Uniform in [0, 2^31), as lrand48 gives.
    static long nextLong();
};

} // namespace engine
