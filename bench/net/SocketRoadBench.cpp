// Frames of 64 bytes from a loopback peer through the socket manager's receive thread, queue
// and Update, with the main thread calling Update as fast as it can, then once a 1/60 s frame:
// frames a second that the receive callback saw, each checked for its place in the stream.
#include "SocketRoadBench.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

constexpr uint64_t kFramesPerIteration = 200000;
constexpr double kGoalFramesPerSecond = 3e6;
double g_bestFramesPerSecond = 0;

void BM_SocketRoad64ByteFrames(benchmark::State& state)
{
    benchnet::RoadClient client;
    if (!client.connect()) {
        state.SkipWithError("no loopback connection");
        return;
    }
    client.peer.startFlood();
    for (auto _ : state) {
        const uint64_t target = client.received + kFramesPerIteration;
        while (client.received < target)
            client.manager.Update();
    }
    if (client.outOfOrder)
        state.SkipWithError("a frame was lost or out of order");
    const double frames = double(state.iterations()) * double(kFramesPerIteration);
    state.counters["frames_per_second"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.SetBytesProcessed(static_cast<int64_t>(frames) * benchnet::kFrameBytes);
}
BENCHMARK(BM_SocketRoad64ByteFrames)->UseRealTime()->Unit(benchmark::kMillisecond)->Repetitions(3);

// The same flood with Update once every 1/60 s, as the main loop calls it: the queue holds a
// frame's worth of events and one Update hands them all out.
void BM_SocketRoad64ByteFrames_At60Fps(benchmark::State& state)
{
    benchnet::RoadClient client;
    if (!client.connect()) {
        state.SkipWithError("no loopback connection");
        return;
    }
    client.peer.startFlood();
    client.manager.Update();
    const uint64_t first = client.received;
    const auto tick = std::chrono::microseconds(16667);
    auto next = std::chrono::steady_clock::now() + tick;
    double updateSeconds = 0;
    for (auto _ : state) {
        std::this_thread::sleep_until(next);
        next += tick;
        const auto start = std::chrono::steady_clock::now();
        client.manager.Update();
        updateSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    if (client.outOfOrder)
        state.SkipWithError("a frame was lost or out of order");
    const double frames = static_cast<double>(client.received - first);
    state.counters["frames_per_second"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["frames_per_update"] = frames / static_cast<double>(state.iterations());
    state.counters["update_ms"] = updateSeconds * 1e3 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SocketRoad64ByteFrames_At60Fps)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(60);

class RoadReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration
                || run.run_name.function_name != "BM_SocketRoad64ByteFrames")
                continue;
            const auto found = run.counters.find("frames_per_second");
            if (found != run.counters.end() && found->second.value > g_bestFramesPerSecond)
                g_bestFramesPerSecond = found->second.value;
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RoadReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    double load[1] = { 0 };
    getloadavg(load, 1);
    if (g_bestFramesPerSecond > 0)
        std::printf(
            "\nsocket road, 64-byte frames: %.2f M frames/s at best, %.2fx the goal of 3 M (load %.1f)\n",
            g_bestFramesPerSecond / 1e6, g_bestFramesPerSecond / kGoalFramesPerSecond, load[0]);
    benchmark::Shutdown();
    return 0;
}
