// Background work: a task runs on a worker thread and its completion runs afterwards on
// the main thread (through the main-thread queue, so at the start of a later frame).
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class TaskPool {
public:
    static TaskPool* getInstance();
    // Whether getInstance() ever made the pool (its workers start with it).
    static bool isCreated();

    TaskPool(const TaskPool&) = delete;
    TaskPool& operator=(const TaskPool&) = delete;
    ~TaskPool();

    // Thread-safe. Either function may be empty.
    void enqueue(std::function<void()> task, std::function<void()> completionOnMainThread);
    // Blocks until no task waits or runs, or the time-out passes; true when idle.
    // Completions may still wait in the main-thread queue.
    bool waitForIdle(std::chrono::milliseconds timeout);

    static constexpr int kWorkerCount = 2;

private:
    TaskPool();
    void work();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<std::pair<std::function<void()>, std::function<void()>>> m_tasks;
    int m_running = 0;
    bool m_stopping = false;
    std::vector<std::thread> m_workers;
};

} // namespace engine
