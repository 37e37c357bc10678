#include "engine/base/TaskPool.h"

#include "engine/base/MainThreadQueue.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<bool> g_created { false };
} // namespace

TaskPool* TaskPool::getInstance()
{
    static TaskPool pool;
    g_created = true;
    return &pool;
}

bool TaskPool::isCreated()
{
    return g_created;
}

TaskPool::TaskPool()
{
    for (int i = 0; i < kWorkerCount; ++i)
        m_workers.emplace_back([this] { work(); });
}

TaskPool::~TaskPool()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    for (std::thread& worker : m_workers)
        worker.join();
}

void TaskPool::enqueue(std::function<void()> task, std::function<void()> completionOnMainThread)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_tasks.emplace_back(std::move(task), std::move(completionOnMainThread));
    }
    m_wake.notify_one();
}

bool TaskPool::waitForIdle(std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_idle.wait_for(lock, timeout, [this] { return m_tasks.empty() && m_running == 0; });
}

void TaskPool::work()
{
    for (;;) {
        std::pair<std::function<void()>, std::function<void()>> job;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_tasks.empty(); });
            if (m_stopping && m_tasks.empty())
                return;
            job = std::move(m_tasks.front());
            m_tasks.pop_front();
            ++m_running;
        }
        if (job.first)
            job.first();
        // Posted before the task counts as finished, so waitForIdle() implies it is queued.
        if (job.second)
            MainThreadQueue::getInstance()->post(std::move(job.second));
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            --m_running;
        }
        m_idle.notify_all();
    }
}

} // namespace engine
