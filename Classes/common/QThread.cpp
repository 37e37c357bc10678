/*
 * Keeps one process-wide count of detached threads under a mutex and signals a condition variable
 * on each end, so a waiter can sleep until few enough are left.
 */
#include "common/QThread.h"

#include <condition_variable>
#include <mutex>

namespace {

std::mutex g_threadsMutex;
std::condition_variable g_threadsChanged;
size_t g_runningThreads = 0;

} // namespace

void QThread::start()
{
    // Counted before the thread exists, so a wait begun right after start() already includes it.
    transferThreadBegan();
    std::thread([this] {
        threadLogic();
        transferThreadEnded();
    }).detach();
}

void transferThreadBegan()
{
    std::lock_guard<std::mutex> lock(g_threadsMutex);
    ++g_runningThreads;
}

void transferThreadEnded()
{
    std::lock_guard<std::mutex> lock(g_threadsMutex);
    if (g_runningThreads > 0)
        --g_runningThreads;
    g_threadsChanged.notify_all();
}

size_t runningTransferThreads()
{
    std::lock_guard<std::mutex> lock(g_threadsMutex);
    return g_runningThreads;
}

bool waitForTransferThreads(std::chrono::milliseconds timeout, size_t remaining)
{
    std::unique_lock<std::mutex> lock(g_threadsMutex);
    // False means the count was still above the limit at the timeout.
    return g_threadsChanged.wait_for(lock, timeout, [remaining] { return g_runningThreads <= remaining; });
}
