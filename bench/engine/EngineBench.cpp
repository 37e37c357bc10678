// One frame of a busy scene: 5,000 nodes, 500 of them running actions, 200 touch
// listeners, a few timers; with and without the renderer's walk over the tree; the same
// frame step over scenes of 1k to 80k nodes. And the teardown of scenes from 1k to 80k
// nodes, animated against plain and against plain nodes owning as much memory.
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace engine;

namespace {

constexpr int kNodes = 5000;
constexpr int kNodesPerLayer = 100;
constexpr int kActionEvery = 10; // 500 actions
constexpr int kListenerEvery = 25; // 200 listeners

struct Built {
    int nodes = 0;
    int actions = 0;
    int listeners = 0;
};

Built buildScene(int nodes = kNodes)
{
    Built built;
    Director* director = Director::getInstance();
    director->reset();
    GLView* view = GLView::createWithRect("bench", Rect(0, 0, 360, 640), 1);
    view->setDesignResolutionSize(720, 1280, ResolutionPolicy::EXACT_FIT);
    director->setOpenGLView(view);
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    int count = 0;
    const int layers = nodes / kNodesPerLayer;
    for (int l = 0; l < layers; ++l) {
        Layer* layer = Layer::create();
        scene->addChild(layer, l % 3);
        for (int n = 0; n < kNodesPerLayer; ++n, ++count) {
            Node* node = Node::create();
            node->setContentSize(Size(40, 40));
            node->setPosition(static_cast<float>(n * 7 % 720), static_cast<float>(l * 25 % 1280));
            layer->addChild(node, n % 4);
            if (count % kActionEvery == 0) {
                ++built.actions;
                auto* back = Sequence::create(
                    MoveBy::create(0.5f, Vec2(30, 0)), MoveBy::create(0.5f, Vec2(-30, 0)), nullptr);
                node->runAction(RepeatForever::create(
                    count % 20 == 0 ? static_cast<ActionInterval*>(back) : RotateBy::create(1, 360)));
            }
            if (count % kListenerEvery == 0) {
                ++built.listeners;
                auto* listener = EventListenerTouchOneByOne::create();
                listener->onTouchBegan = [](Touch*, Event*) { return false; };
                director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
            }
            if (count % 500 == 0)
                node->schedule([](float) {}, 0.15f, "tick");
        }
    }
    director->mainLoop(); // settle the pool
    built.nodes = count;
    return built;
}

void BM_EngineFrame(benchmark::State& state)
{
    Built built = buildScene();
    Director* director = Director::getInstance();
    for (auto _ : state)
        director->mainLoop();
    state.counters["nodes"] = built.nodes;
    state.counters["actions"] = built.actions;
    state.counters["listeners"] = built.listeners;
    director->reset();
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

void BM_EngineFrameWithVisit(benchmark::State& state)
{
    buildScene();
    Director* director = Director::getInstance();
    Renderer renderer;
    director->setSceneDrawer([&renderer](Scene& scene) {
        renderer.beginFrame();
        scene.visit(renderer, AffineTransform::IDENTITY, 0);
    });
    for (auto _ : state)
        director->mainLoop();
    director->setSceneDrawer(nullptr);
    director->reset();
}
BENCHMARK(BM_EngineFrameWithVisit)->Unit(benchmark::kMicrosecond);

// The frame step over scene sizes, with the same share of actions, listeners and timers: a
// step that grows like the scene keeps `ns_per_node` flat down the table.
void BM_EngineFrameGrowth(benchmark::State& state)
{
    Built built = buildScene(static_cast<int>(state.range(0)));
    Director* director = Director::getInstance();
    for (auto _ : state)
        director->mainLoop();
    state.counters["nodes"] = built.nodes;
    state.counters["actions"] = built.actions;
    state.counters["ns_per_node"]
        = benchmark::Counter(static_cast<double>(built.nodes) * static_cast<double>(state.iterations()),
            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    director->reset();
}
BENCHMARK(BM_EngineFrameGrowth)->Arg(1000)->Arg(5000)->Arg(20000)->Arg(80000)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

// Leaving a scene of N nodes, with a repeating action on every node or on none; the
// animated teardown should grow like the plain one, so `ratio` (the median of the rounds'
// ratios) stays flat down the table.
// A third scene of plain nodes that each own two blocks the size of those actions, freed
// at cleanup, costs what the actions' memory costs without any action code: `ratio_owning`
// is the animated teardown against it.
enum class Kind { Plain, Animated, Owning };

class OwningNode : public Node {
public:
    static OwningNode* create()
    {
        auto* node = new OwningNode();
        node->autorelease();
        return node;
    }
    void cleanup() override
    {
        Node::cleanup();
        m_first.reset();
        m_second.reset();
    }

private:
    OwningNode()
        : m_first(new char[sizeof(RotateBy)])
        , m_second(new char[sizeof(RepeatForever)])
    {
    }

    std::unique_ptr<char[]> m_first;
    std::unique_ptr<char[]> m_second;
};

Scene* buildFlatScene(int nodes, Kind kind)
{
    Director* director = Director::getInstance();
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    scene->addChild(layer);
    for (int n = 0; n < nodes; ++n) {
        Node* node = kind == Kind::Owning ? OwningNode::create() : Node::create();
        layer->addChild(node);
        if (kind == Kind::Animated)
            node->runAction(RepeatForever::create(RotateBy::create(1, 360)));
    }
    director->replaceScene(scene);
    director->mainLoop(); // the scene enters and its actions start
    return scene;
}

double teardownSeconds(int nodes, Kind kind)
{
    Director* director = Director::getInstance();
    buildFlatScene(nodes, kind);
    Scene* empty = Scene::create();
    auto start = std::chrono::steady_clock::now();
    director->replaceScene(empty);
    director->mainLoop();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_SceneTeardown(benchmark::State& state)
{
    const int nodes = static_cast<int>(state.range(0));
    Director* director = Director::getInstance();
    director->reset();
    GLView* view = GLView::createWithRect("bench", Rect(0, 0, 360, 640), 1);
    director->setOpenGLView(view);
    director->runWithScene(Scene::create());
    director->mainLoop();
    double plain = 0;
    double animated = 0;
    double owning = 0;
    // Each round's own ratio, its three teardowns back to back: the median of them is not
    // moved by the rounds another process on a loaded machine broke into.
    std::vector<double> ratios;
    for (auto _ : state) {
        const double plainSeconds = teardownSeconds(nodes, Kind::Plain);
        plain += plainSeconds;
        owning += teardownSeconds(nodes, Kind::Owning);
        double seconds = teardownSeconds(nodes, Kind::Animated);
        animated += seconds;
        if (plainSeconds > 0)
            ratios.push_back(seconds / plainSeconds);
        state.SetIterationTime(seconds);
    }
    std::sort(ratios.begin(), ratios.end());
    const double iterations = static_cast<double>(state.iterations());
    state.counters["nodes"] = nodes;
    state.counters["plain_ms"] = plain * 1e3 / iterations;
    state.counters["animated_ms"] = animated * 1e3 / iterations;
    state.counters["owning_ms"] = owning * 1e3 / iterations;
    state.counters["ratio"] = ratios.empty() ? 0 : ratios[ratios.size() / 2];
    state.counters["ratio_owning"] = owning > 0 ? animated / owning : 0;
    state.counters["animated_ns_per_node"] = animated * 1e9 / iterations / nodes;
    director->reset();
}
BENCHMARK(BM_SceneTeardown)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(20000)
    ->Arg(80000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// Keeps the teardown's ratio by scene size for the goal line below the table.
class TeardownReporter : public benchmark::ConsoleReporter {
public:
    TeardownReporter()
        : ConsoleReporter(OO_None)
    {
    }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const auto ratio = run.counters.find("ratio");
            const auto nodes = run.counters.find("nodes");
            if (!run.error_occurred && run.run_type == Run::RT_Iteration && ratio != run.counters.end()
                && nodes != run.counters.end())
                ratios[static_cast<int>(nodes->second.value)] = ratio->second.value;
        }
    }

    std::map<int, double> ratios;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    TeardownReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    double load = 0;
    if (getloadavg(&load, 1) != 1)
        load = -1;
    const auto largest = reporter.ratios.find(80000);
    if (largest != reporter.ratios.end()) {
        double low = largest->second, high = largest->second;
        for (const auto& [nodes, ratio] : reporter.ratios) {
            low = std::min(low, ratio);
            high = std::max(high, ratio);
        }
        // Flat: the ratio of the largest scene within a quarter of the smallest one's.
        std::printf("\nteardown of 80k animated nodes against plain: %.2fx (goal <= 2.0); from %dk to 80k "
                    "the ratio runs %.2f..%.2f (goal: flat, the largest over the smallest %.2f <= 1.25); "
                    "load %.1f on %u cores\n",
            largest->second, reporter.ratios.begin()->first / 1000, low, high,
            largest->second / reporter.ratios.begin()->second, load, std::thread::hardware_concurrency());
    }
    benchmark::Shutdown();
    return 0;
}
