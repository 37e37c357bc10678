#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

using engine::Random;

TEST(Random, ASeedRepeatsTheRunAndValuesStayInRange)
{
    Random::seed(42);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i)
        first.push_back(Random::nextInt(-3, 3));
    Random::seed(42);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Random::nextInt(-3, 3), first[i]);

    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int value = Random::nextInt(-3, 3);
        ASSERT_GE(value, -3);
        ASSERT_LE(value, 3);
        seen.insert(value);
        float f = Random::nextFloat();
        ASSERT_GE(f, 0.f);
        ASSERT_LT(f, 1.f);
        ASSERT_GE(Random::nextLong(), 0);
    }
    EXPECT_EQ(seen.size(), 7u); // both ends are reachable
    EXPECT_EQ(Random::nextInt(5, 5), 5);
    EXPECT_EQ(Random::nextInt(5, 1), 5);
    int wide = Random::nextInt(INT32_MIN, INT32_MAX); // the whole range does not overflow
    (void)wide;
}
