// Threads that live with a renderer and draw the bands of its frames: one call hands each
// worker its band, draws the first band on the calling thread and returns when every
// band is drawn. Bands own disjoint rows, so the pixels never depend on which thread
// finishes first.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class BandPool {
public:
    // bandCount - 1 workers start at once and wait for work.
    explicit BandPool(int bandCount);
    // Stops and joins the workers.
    ~BandPool();

    BandPool(const BandPool&) = delete;
    BandPool& operator=(const BandPool&) = delete;

    int getBandCount() const { return static_cast<int>(m_workers.size()) + 1; }
    // Runs band(0) .. band(getBandCount() - 1) and returns when all are done. One call
    // at a time; a band must not call run().
    void run(const std::function<void(int band)>& band);

private:
    void work(int band);

    std::mutex m_callMutex; // one run() at a time
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    const std::function<void(int)>* m_band = nullptr;
    uint64_t m_round = 0;
    int m_pending = 0;
    bool m_stopping = false;
    std::vector<std::thread> m_workers;
};

} // namespace engine
