// A burst of events while the main thread is away, over burst sizes, so the tables show
// whether the event queue's growth stays linear. First the queue alone: N frames of 64 bytes
// posted one lock each, as a socket thread posts, then taken and handed out at once. Then the
// whole road: a loopback peer sends N frames, the socket's receive thread posts them, and one
// Update hands them out (`update_ms` is that Update alone).
#include "SocketRoadBench.h"

#include "Net/Net/QLock.h"
#include "Net/Net/SocketEventQueue.h"

#include <benchmark/benchmark.h>

using QSystem::Net::SocketEventQueue;
using QSystem::Net::TSOCKET_EVENT;

namespace {

// N frames posted one lock each, as a socket thread posts, then taken and handed out at once.
bool burstThroughQueue(SocketEventQueue& queue, QSystem::Thread::QLock& lock, int burst)
{
    unsigned char frame[benchnet::kFrameBytes] = {};
    benchnet::putWord(frame + 4, benchnet::kFrameBytes - 8);
    for (int i = 0; i < burst; ++i) {
        QSystem::Thread::QLockGuard guard(lock);
        if (!queue.postFrame(nullptr, frame, sizeof frame))
            return false;
    }
    {
        QSystem::Thread::QLockGuard guard(lock);
        queue.take();
    }
    TSOCKET_EVENT event {};
    unsigned taken = 0;
    while (queue.next(event))
        taken += event.frame[4];
    benchmark::DoNotOptimize(taken);
    return taken == unsigned(burst) * (benchnet::kFrameBytes - 8);
}

void setEventCounters(benchmark::State& state, int burst)
{
    state.counters["events"] = burst;
    state.counters["time_per_event"]
        = benchmark::Counter(static_cast<double>(burst) * static_cast<double>(state.iterations()),
            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// A fresh queue each time: the growth from nothing, memory from the system included.
void BM_EventBurst_QueueAlone_Fresh(benchmark::State& state)
{
    const int burst = static_cast<int>(state.range(0));
    QSystem::Thread::QLock lock;
    for (auto _ : state) {
        SocketEventQueue queue;
        if (!burstThroughQueue(queue, lock, burst))
            state.SkipWithError("a frame was lost");
    }
    setEventCounters(state, burst);
}
BENCHMARK(BM_EventBurst_QueueAlone_Fresh)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// One queue for every burst, as a manager keeps its own: what the last batch left is reused.
void BM_EventBurst_QueueAlone_Kept(benchmark::State& state)
{
    const int burst = static_cast<int>(state.range(0));
    QSystem::Thread::QLock lock;
    SocketEventQueue queue;
    for (auto _ : state) {
        if (!burstThroughQueue(queue, lock, burst))
            state.SkipWithError("a frame was lost");
    }
    setEventCounters(state, burst);
}
BENCHMARK(BM_EventBurst_QueueAlone_Kept)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_EventBurst_Road(benchmark::State& state)
{
    const uint64_t burst = static_cast<uint64_t>(state.range(0));
    benchnet::RoadClient client;
    if (!client.connect()) {
        state.SkipWithError("no loopback connection");
        return;
    }
    double updateSeconds = 0;
    for (auto _ : state) {
        const uint64_t target = client.received + burst;
        const auto start = std::chrono::steady_clock::now();
        if (!client.peer.sendBurst(burst)) {
            state.SkipWithError("the client went away");
            break;
        }
        // The receive thread catches up with the last bytes sent.
        while (client.manager.GetPendingCount() < burst) { }
        const auto queued = std::chrono::steady_clock::now();
        client.manager.Update();
        const auto end = std::chrono::steady_clock::now();
        updateSeconds += std::chrono::duration<double>(end - queued).count();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        if (client.received != target)
            state.SkipWithError("one Update did not hand out the whole burst");
    }
    if (client.outOfOrder)
        state.SkipWithError("a frame was lost or out of order");
    state.counters["events"] = static_cast<double>(burst);
    state.counters["update_ms"] = updateSeconds * 1e3 / static_cast<double>(state.iterations());
    state.counters["time_per_event"]
        = benchmark::Counter(static_cast<double>(burst) * static_cast<double>(state.iterations()),
            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EventBurst_Road)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
