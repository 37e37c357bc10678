// A burst of socket events posted faster than the main thread takes them: each post takes
// the lock and adds to the manager's event ring, as a socket thread does; then one frame
// drains them. The table over burst sizes shows whether the ring's growth stays linear.
#include "Net/Net/QLock.h"
#include "Net/Net/QPointerQueue.h"
#include "Net/Net/QTSocketManager.h"

#include <benchmark/benchmark.h>
#include <vector>

using QSystem::Collections::QPointerQueue;
using QSystem::Net::QTSocketManager;
using QSystem::Net::TSOCKET_EVENT;

namespace {

void BM_EventBurst(benchmark::State& state)
{
    const int burst = static_cast<int>(state.range(0));
    std::vector<TSOCKET_EVENT> events(static_cast<size_t>(burst));
    QSystem::Thread::QLock lock;
    for (auto _ : state) {
        QPointerQueue<TSOCKET_EVENT> queue(QTSocketManager::kQueueCapacity, QTSocketManager::kQueueGrow);
        for (TSOCKET_EVENT& event : events) {
            QSystem::Thread::QLockGuard guard(lock);
            if (!queue.AddTail(&event))
                state.SkipWithError("the ring could not grow");
        }
        int taken = 0;
        while (queue.GetHead()) {
            QSystem::Thread::QLockGuard guard(lock);
            queue.RemoveHead();
            ++taken;
        }
        benchmark::DoNotOptimize(taken);
    }
    state.counters["events"] = burst;
    state.counters["time_per_event"]
        = benchmark::Counter(static_cast<double>(burst) * static_cast<double>(state.iterations()),
            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EventBurst)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
