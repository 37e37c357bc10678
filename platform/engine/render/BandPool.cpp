/*
 * Hands one job per round to a fixed set of waiting threads. run() publishes the job and bumps the
 * round number under m_mutex; each worker wakes on the new number, draws its band unlocked and
 * counts itself off, and run() returns when the count is zero.
 */
#include "engine/render/BandPool.h"

namespace engine {

BandPool::BandPool(int bandCount)
{
    for (int band = 1; band < bandCount; ++band)
        m_workers.emplace_back([this, band] { work(band); });
}

BandPool::~BandPool()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    for (std::thread& worker : m_workers)
        worker.join();
}

void BandPool::run(const std::function<void(int band)>& band)
{
    std::lock_guard<std::mutex> call(m_callMutex);
    if (!m_workers.empty()) {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Only a pointer is stored: run() outlasts every worker's use of it, so the caller's
        // function needs no copy.
        m_band = &band;
        m_pending = static_cast<int>(m_workers.size());
        ++m_round;
    }
    m_wake.notify_all();
    band(0);
    if (m_workers.empty())
        return;
    std::unique_lock<std::mutex> lock(m_mutex);
    m_done.wait(lock, [this] { return m_pending == 0; });
    m_band = nullptr;
}

void BandPool::work(int band)
{
    uint64_t seen = 0;
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [&] { return m_stopping || m_round != seen; });
        if (m_stopping)
            return;
        // Remembering the round keeps a worker from drawing its band twice for one job.
        seen = m_round;
        const std::function<void(int)>* job = m_band;
        lock.unlock();
        (*job)(band);
        lock.lock();
        if (--m_pending == 0)
            m_done.notify_one();
    }
}

} // namespace engine
