#include "engine/base/MainThreadQueue.h"
#include "engine/base/TaskPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using engine::MainThreadQueue;

TEST(TaskPool, TheTaskRunsOnAWorkerAndItsCompletionOnTheMainThread)
{
    MainThreadQueue& queue = *MainThreadQueue::getInstance();
    queue.discardAll();
    std::thread::id mainId = std::this_thread::get_id();
    std::atomic<bool> onWorker { false };
    std::thread::id completionId;
    int result = 0;
    engine::TaskPool::getInstance()->enqueue(
        [&] {
            onWorker = std::this_thread::get_id() != mainId;
            result = 42;
        },
        [&] { completionId = std::this_thread::get_id(); });
    ASSERT_TRUE(engine::TaskPool::getInstance()->waitForIdle(std::chrono::seconds(10)));
    EXPECT_TRUE(onWorker);
    EXPECT_EQ(completionId, std::thread::id()); // not yet: only the main thread runs it
    queue.drain();
    EXPECT_EQ(completionId, mainId);
    EXPECT_EQ(result, 42);
}
