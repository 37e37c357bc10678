#include "engine/base/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using engine::MainThreadQueue;

TEST(MainThreadQueue, PostsFromOtherThreadsRunAtTheNextDrainInOrder)
{
    MainThreadQueue& queue = *MainThreadQueue::getInstance();
    queue.discardAll();
    std::vector<int> ran;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i)
            queue.post([&ran, i] { ran.push_back(i); });
    });
    worker.join();
    EXPECT_TRUE(ran.empty());
    queue.post([&] { queue.post([&] { ran.push_back(99); }); }); // waits for the next drain
    EXPECT_EQ(queue.drain(), 4u);
    EXPECT_EQ(ran, (std::vector<int> { 0, 1, 2 }));
    queue.drain();
    EXPECT_EQ(ran.back(), 99);
}
