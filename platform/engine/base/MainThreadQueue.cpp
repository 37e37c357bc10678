#include "engine/base/MainThreadQueue.h"

namespace engine {

MainThreadQueue* MainThreadQueue::getInstance()
{
    static MainThreadQueue queue;
    return &queue;
}

void MainThreadQueue::post(std::function<void()> function)
{
    if (!function)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_functions.push_back(std::move(function));
}

size_t MainThreadQueue::drain()
{
    std::vector<std::function<void()>> running;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        running.swap(m_functions);
    }
    for (auto& function : running)
        function();
    return running.size();
}

void MainThreadQueue::discardAll()
{
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        dropped.swap(m_functions);
    }
    // Destroyed outside the lock: captured objects may post from their destructors.
}

size_t MainThreadQueue::pendingCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_functions.size();
}

} // namespace engine
