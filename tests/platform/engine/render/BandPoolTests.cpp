/*
 * Checks that BandPool calls the given function once per band in each round, that run() returns
 * only after the whole round, and that an unused pool can be destroyed.
 */
#include "engine/render/BandPool.h"

#include <atomic>
#include <gtest/gtest.h>
#include <vector>

using engine::BandPool;

TEST(BandPoolTest, EachRoundRunsEveryBandOnceAndReturnsWhenAllAreDone)
{
    for (int bands : { 1, 2, 4 }) {
        SCOPED_TRACE(bands);
        BandPool pool(bands);
        ASSERT_EQ(pool.getBandCount(), bands);
        std::vector<int> runs(static_cast<size_t>(bands), 0);
        std::atomic<int> rounds { 0 };
        for (int round = 0; round < 200; ++round) {
            // Each band writes only its own slot; run() returning means every write is seen.
            pool.run([&](int band) { ++runs[static_cast<size_t>(band)]; });
            ++rounds;
            // After the round numbered 2, each slot must hold 3; a skipped or repeated band shows
            // at once.
            for (int band = 0; band < bands; ++band)
                ASSERT_EQ(runs[static_cast<size_t>(band)], round + 1) << "band " << band;
        }
        EXPECT_EQ(rounds.load(), 200);
    }
}

TEST(BandPoolTest, APoolThatNeverRanStopsCleanly)
{
    BandPool idle(4);
    EXPECT_EQ(idle.getBandCount(), 4);
}
