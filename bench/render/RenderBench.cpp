// One frame of a busy screen through the software renderer: 300 pictures (a third turned,
// some tinted or translucent) and 100 labels over a colour layer, 720 × 1280 design area.
// The host must hold 60 frames a second, so a frame has to stay well under 16.7 ms. The
// argument is the most bands a frame is drawn in (1: one core). The same screen under a
// clipping layout as big as the frame (a scroll view's case) tests the stencil at every
// pixel and so still blends pixel by pixel. Then the same kind of frame over object counts
// (pictures, and a label for every three), whose table shows how a frame grows with the
// screen. Below, the cost of handing a frame's bands out: threads started for each batch
// against the renderer's kept pool.
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/BandPool.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/PictureManifest.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/text/FontTable.h"
#include "engine/text/Label.h"
#include "engine/ui/Layout.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

using namespace engine;

namespace {

// The busy screen of the full frame: 300 pictures and 100 labels.
constexpr int kScreenPictures = 300;
constexpr int kScreenLabels = 100;

Scene* buildScreen(float frameWidth, float frameHeight, bool clipped, int pictures = kScreenPictures,
    int labels = kScreenLabels)
{
    Director* director = Director::getInstance();
    director->reset();
    Clock::getInstance()->setManual(true);
    GLView* view = GLView::createWithRect("Quorvane", Rect(0, 0, frameWidth, frameHeight), 1);
    view->setDesignResolutionSize(720, 1280, ResolutionPolicy::EXACT_FIT);
    director->setOpenGLView(view);
    PictureManifest::getInstance()->loadFile(QV_RESOURCES_DIR "/pictures.json");
    FontTable::getInstance()->loadFile(QV_RESOURCES_DIR "/fonts.json");

    Random random;
    random.seed(7);
    Scene* scene = Scene::create();
    Node* screen = scene;
    if (clipped) {
        auto* layout = ui::Layout::create();
        layout->setContentSize(Size(720, 1280));
        layout->setClippingEnabled(true);
        scene->addChild(layout);
        screen = layout;
    }
    screen->addChild(LayerColor::create(Color4B(20, 90, 50, 255)));
    for (int i = 0; i < pictures; ++i) {
        Sprite* sprite = Sprite::create("Baccarat_poker/poker_" + std::to_string(i % 45) + ".png");
        if (!sprite)
            continue;
        sprite->setPosition(
            static_cast<float>(random.nextInt(0, 720)), static_cast<float>(random.nextInt(0, 1280)));
        if (i % 3 == 0)
            sprite->setRotation(static_cast<float>(random.nextInt(-30, 30)));
        if (i % 5 == 0)
            sprite->setColor(Color3B(155, 155, 155));
        if (i % 7 == 0)
            sprite->setOpacity(150);
        screen->addChild(sprite);
    }
    const char* texts[] = { "俱乐部", "Blinds 50/100", "底池: 12,500", "Player 8", "等待中…" };
    for (int i = 0; i < labels; ++i) {
        Label* label
            = Label::createWithSystemFont(texts[i % 5], "幼圆", static_cast<float>(24 + (i % 3) * 4));
        label->setPosition(
            static_cast<float>(random.nextInt(60, 660)), static_cast<float>(random.nextInt(20, 1260)));
        screen->addChild(label, 1);
    }
    director->runWithScene(scene);
    FrameRenderer::getInstance()->install();
    director->mainLoop(); // glyphs and pictures made once, as on the first frame
    return scene;
}

// Each frame benchmark's median, best and mean frame (ms) and the load, by its name, for
// the summary against the goals.
struct FrameFigures {
    double median = 0, best = 0, mean = 0, load = 0;
    size_t frames = 0;
    size_t commands = 0;
};
std::map<std::string, FrameFigures>& figures()
{
    static std::map<std::string, FrameFigures> all;
    return all;
}

struct Screen {
    float width = 720, height = 1280;
    bool clipped = false;
    int pictures = kScreenPictures, labels = kScreenLabels;
};

// `key` names the figures kept for the summaries.
void frame(benchmark::State& state, const std::string& key, const Screen& screen, int bands)
{
    Scene* scene = buildScreen(screen.width, screen.height, screen.clipped, screen.pictures, screen.labels);
    FrameRenderer* renderer = FrameRenderer::getInstance();
    renderer->getRenderer()->setMaxBands(bands);
    // Wall time: the bands draw on other threads, so the main thread's CPU time is only a
    // part of a frame and a rate over it overstates the frames a second.
    // Each frame is timed too: on a loaded machine a band thread that waits for a core
    // holds its frame up, so the median frame says more than the mean, and the best one
    // what the code does when the cores are there.
    std::vector<double> frameMs;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const auto frameStart = std::chrono::steady_clock::now();
        renderer->drawFrame(*scene);
        benchmark::DoNotOptimize(renderer->getPixels());
        frameMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - frameStart).count());
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double frames = static_cast<double>(state.iterations());
    const size_t commands = renderer->getRenderer()->getCommands().size();
    state.counters["commands"] = static_cast<double>(commands);
    state.counters["wall_ms"] = wall > 0 ? wall * 1e3 / frames : 0;
    state.counters["fps"] = wall > 0 ? frames / wall : 0;
    if (!frameMs.empty()) {
        std::sort(frameMs.begin(), frameMs.end());
        state.counters["median_ms"] = frameMs[frameMs.size() / 2];
        state.counters["best_ms"] = frameMs.front();
    }
    double load = 0;
    if (getloadavg(&load, 1) == 1)
        state.counters["load"] = load;
    if (!frameMs.empty() && wall > 0) {
        // The longest run is kept (the framework's first runs only size it), and of
        // repetitions the slowest: the figures against the goals are not the luckiest.
        FrameFigures& kept = figures()[key];
        const FrameFigures now { frameMs[frameMs.size() / 2], frameMs.front(), wall * 1e3 / frames, load,
            frameMs.size(), commands };
        if (now.frames > kept.frames || (now.frames == kept.frames && now.median > kept.median))
            kept = now;
    }
    renderer->getRenderer()->setMaxBands(4);
    renderer->reset();
    Director::getInstance()->reset();
}

// The full frames' figures are kept as "<benchmark>/<bands>".
std::string bandsKey(const char* name, const benchmark::State& state)
{
    return std::string(name) + "/" + std::to_string(state.range(0));
}

void BM_RenderFullFrame720x1280(benchmark::State& state)
{
    frame(state, bandsKey("BM_RenderFullFrame720x1280", state), Screen {}, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_RenderFullFrame720x1280)->Arg(4)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_RenderFullFrame720x1280_Clipped(benchmark::State& state)
{
    Screen clipped;
    clipped.clipped = true;
    frame(state, bandsKey("BM_RenderFullFrame720x1280_Clipped", state), clipped,
        static_cast<int>(state.range(0)));
}
BENCHMARK(BM_RenderFullFrame720x1280_Clipped)->Arg(4)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// The desktop window: the same screen shown at half size.
void BM_RenderWindowFrame360x640(benchmark::State& state)
{
    Screen window;
    window.width = 360;
    window.height = 640;
    frame(state, bandsKey("BM_RenderWindowFrame360x640", state), window, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_RenderWindowFrame360x640)->Arg(4)->UseRealTime()->Unit(benchmark::kMillisecond);

// The full frame over object counts, a label for every three pictures as on the busy
// screen, on four kept bands and on one core. Every frame clears and fills the whole
// target, so a part of the time stays whatever the count; the time per added object
// between rows is the drawing's own growth and should stay about flat down the table.
const std::vector<int64_t> kGrowthPictures { 50, 100, 200, 400, 800, 1600 };
const std::vector<int64_t> kGrowthBands { 4, 1 };

std::string growthKey(int64_t pictures, int64_t bands)
{
    return "BM_RenderGrowth/" + std::to_string(pictures) + "/" + std::to_string(bands);
}

void BM_RenderGrowth(benchmark::State& state)
{
    Screen screen;
    screen.pictures = static_cast<int>(state.range(0));
    screen.labels = screen.pictures / 3;
    frame(state, growthKey(state.range(0), state.range(1)), screen, static_cast<int>(state.range(1)));
    state.counters["objects"] = screen.pictures + screen.labels;
    if (state.counters.count("median_ms"))
        state.counters["us_per_object"]
            = state.counters["median_ms"] * 1e3 / (screen.pictures + screen.labels);
}
BENCHMARK(BM_RenderGrowth)
    ->ArgsProduct({ kGrowthPictures, kGrowthBands })
    ->ArgNames({ "pictures", "bands" })
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Four bands of no work: what a batch of commands paid to start its bands before the pool,
// and what it pays now.
void BM_BandHandOut_ThreadsPerBatch(benchmark::State& state)
{
    int touched[4] = {};
    const auto band = [&](int b) { benchmark::DoNotOptimize(++touched[b]); };
    for (auto _ : state) {
        std::vector<std::thread> workers;
        for (int b = 1; b < 4; ++b)
            workers.emplace_back(band, b);
        band(0);
        for (std::thread& worker : workers)
            worker.join();
    }
}
BENCHMARK(BM_BandHandOut_ThreadsPerBatch)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_BandHandOut_KeptPool(benchmark::State& state)
{
    BandPool pool(4);
    int touched[4] = {};
    const std::function<void(int)> band = [&](int b) { benchmark::DoNotOptimize(++touched[b]); };
    for (auto _ : state)
        pool.run(band);
}
BENCHMARK(BM_BandHandOut_KeptPool)->UseRealTime()->Unit(benchmark::kMicrosecond);

void printGoal(const char* what, const std::string& name, double goalMs)
{
    const auto found = figures().find(name);
    if (found == figures().end())
        return;
    const FrameFigures& f = found->second;
    std::printf(
        "%-34s median %5.2f ms (best %5.2f, mean %5.2f) against a goal of %4.1f ms: %4.2fx, load %.1f\n",
        what, f.median, f.best, f.mean, goalMs, goalMs / f.median, f.load);
}

// One line a count: the median frame on each band setting, its time per object, and the
// time each object added since the line above cost.
void printGrowth()
{
    std::printf("\na 720 x 1280 frame over object counts, median wall time (best: the quickest frame; "
                "us/obj: median per object; us/added: per object added since the line above):\n");
    std::printf("%8s %6s %8s | %-36s | %-36s | %4s\n", "pictures", "labels", "commands", "four kept bands",
        "one core", "load");
    std::printf("%8s %6s %8s | %8s %8s %8s %9s | %8s %8s %8s %9s |\n", "", "", "", "ms", "best", "us/obj",
        "us/added", "ms", "best", "us/obj", "us/added");
    const FrameFigures* previous[2] = {};
    int previousObjects = 0;
    for (const int64_t pictures : kGrowthPictures) {
        const int labels = static_cast<int>(pictures) / 3;
        const int objects = static_cast<int>(pictures) + labels;
        const FrameFigures* row[2] = {};
        for (size_t b = 0; b < kGrowthBands.size() && b < 2; ++b) {
            const auto found = figures().find(growthKey(pictures, kGrowthBands[b]));
            row[b] = found == figures().end() ? nullptr : &found->second;
        }
        if (!row[0] && !row[1])
            continue;
        std::printf(
            "%8d %6d %8zu |", static_cast<int>(pictures), labels, (row[0] ? row[0] : row[1])->commands);
        double load = 0;
        for (int b = 0; b < 2; ++b) {
            if (!row[b]) {
                std::printf(" %8s %8s %8s %9s |", "-", "-", "-", "-");
                continue;
            }
            load = std::max(load, row[b]->load);
            std::printf(" %8.2f %8.2f %8.2f", row[b]->median, row[b]->best, row[b]->median * 1e3 / objects);
            if (previous[b] && objects > previousObjects)
                std::printf(
                    " %9.2f |", (row[b]->median - previous[b]->median) * 1e3 / (objects - previousObjects));
            else
                std::printf(" %9s |", "-");
        }
        std::printf(" %4.1f\n", load);
        previous[0] = row[0];
        previous[1] = row[1];
        previousObjects = objects;
    }
    std::printf("on %u cores; of repetitions the slowest is kept (--benchmark_repetitions)\n",
        std::thread::hardware_concurrency());
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    std::printf("\na 720 x 1280 frame, wall time (above 1x: the goal is met):\n");
    printGoal("four kept bands", "BM_RenderFullFrame720x1280/4", 4.0);
    printGoal("one core", "BM_RenderFullFrame720x1280/1", 8.0);
    printGoal("clipped, four kept bands", "BM_RenderFullFrame720x1280_Clipped/4", 4.0);
    printGoal("clipped, one core", "BM_RenderFullFrame720x1280_Clipped/1", 8.0);
    printGrowth();
    benchmark::Shutdown();
    return 0;
}
