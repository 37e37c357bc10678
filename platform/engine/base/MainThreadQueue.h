// Functions posted from any thread to run on the main thread. The Director drains the
// queue at the start of each frame; functions posted while it drains wait for the next.
#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    static MainThreadQueue* getInstance();

    // Thread-safe.
    void post(std::function<void()> function);
    // Main thread: runs what was queued before the call, in posting order; returns the count.
    size_t drain();
    // Drops every waiting function without running it (engine reset).
    void discardAll();
    size_t pendingCount() const;

private:
    mutable std::mutex m_mutex;
    std::vector<std::function<void()>> m_functions;
};

} // namespace engine
