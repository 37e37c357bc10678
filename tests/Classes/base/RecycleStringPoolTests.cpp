/*
 * Checks a ring of reusable strings that hands out references to its own entries in turn. A
 * reference stays useful only until the ring comes round and overwrites that entry.
 */
#include "base/RecycleStringPool.h"

#include "engine/base/Console.h"

#include <gtest/gtest.h>

#include <vector>

TEST(RecycleStringPool, DefaultRingIsThirtyStringsPreparedFor2048Characters)
{
    RecycleStringPool pool;
    EXPECT_EQ(pool.size(), 30u);
    EXPECT_EQ(pool.maxLength(), 2048u);
    // Room for 2048 characters and one more.
    EXPECT_GE(pool.takeValue("x").capacity(), 2049u);
}

TEST(RecycleStringPool, HandsOutEntriesInTurnAndWraps)
{
    RecycleStringPool pool(3, 16);
    std::string& first = pool.takeValue("a");
    std::string& second = pool.takeValue("b");
    std::string& third = pool.takeValue("c");
    EXPECT_NE(&first, &second);
    EXPECT_NE(&second, &third);
    EXPECT_EQ(first + second + third, "abc");

    // The fourth take from a ring of three lands on the first entry again and, given null, empties
    // it.
    std::string& fourth = pool.takeValue(nullptr);
    EXPECT_EQ(&fourth, &first);
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, "b");

    // A longer content than prepared for just grows the entry.
    EXPECT_EQ(pool.takeValue(std::string(100, 'z').c_str()).size(), 100u);
}

TEST(RecycleStringPool, TakeBufferGivesNulFilledEntriesAndSaysSo)
{
    std::vector<std::string> console;
    engine::setConsoleSink([&](const std::string& line) { console.push_back(line); });
    RecycleStringPool pool;
    std::string& whole = pool.takeBuffer(0);
    std::string& small = pool.takeBuffer(5);
    // The sink refers to a local list, so it is taken out before the test ends.
    engine::setConsoleSink(nullptr);

    // Length 0 asks for the full prepared length.
    EXPECT_EQ(whole, std::string(2048, '\0'));
    EXPECT_EQ(small, std::string(5, '\0'));
    size_t asserts = 0;
    for (const std::string& line : console)
        asserts += line == "Assert failed: takeBuffer";
    // One line for each takeBuffer call, even though both succeed.
    EXPECT_EQ(asserts, 2u);
}

TEST(RecycleStringPool, EmptyRingStillHandsOutAString)
{
    RecycleStringPool pool(0, 8);
    EXPECT_EQ(pool.takeValue("a"), "a");
    EXPECT_EQ(pool.takeValue("b"), "b");
}
