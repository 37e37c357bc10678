// One frame of a full nine-seat poker table: the table scene with the real table model, a
// player on every seat, the match started and a hand running (the waiting room gone, as the
// game server's start reply takes it away), during the deal (every seat dealt in, card backs
// flying) and during chip flights (a stack of chips flying from every seat at once); stepped
// headless, and stepped and drawn by the software renderer at 720 x 1280. The drawn deal's
// frame in the middle of the deal is written as a PNG once a run, so that what is measured
// can be looked at; the last line gives the drawn frame against the 60 fps budget.
#include "Net/Net/QMessage.h"
#include "Scenes/Game/model/GameData.h"
#include "Scenes/Game/overlays/GameWaitPage.h"
#include "Scenes/Game/scene/GameScene.h"
#include "Scenes/Game/seats/PlayerView.h"
#include "common/ConfigManager.h"
#include "common/EventNames.h"
#include "network/GameMsgIds.h"

#include "engine/base/Clock.h"
#include "engine/base/Console.h"
#include "engine/event/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/PictureManifest.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/text/FontTable.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace engine;

namespace {

constexpr int kSeats = 9;
// The deal lasts 36 steps of 0.1 s and a flight; it starts again well after.
constexpr int kDealFrames = 240;
// A second into the deal: some seats hold their cards, others' are still flying.
constexpr int kPictureFrame = 60;
// A flight of 20 chips over a short way lasts 20 + 20 x 2.5 frames.
constexpr int kFlightFrames = 80;
constexpr int kChipsPerSeat = 20;

// Hands the model one game-server frame as the connection does.
void deliver(unsigned int msgId, const std::function<void(QSystem::Net::QMessage&)>& body)
{
    auto message = std::make_unique<QSystem::Net::QMessage>(msgId, 0);
    body(*message);
    const unsigned int size = message->GetDatalength();
    char* frame = new char[size];
    std::memcpy(frame, message->GetData(), size);
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(events::kGamesvrMsg, frame);
}

GameScene* openTable(bool rendered)
{
    Director* director = Director::getInstance();
    director->reset();
    // The missing sound files and the model's lines would be written every frame.
    setConsoleEcho(false);
    Clock::getInstance()->setManual(true);
    GLView* view = GLView::createWithRect("Quorvane", Rect(0, 0, 720, 1280), 1);
    view->setDesignResolutionSize(720, 1280, ResolutionPolicy::EXACT_FIT);
    director->setOpenGLView(view);
    FileUtils::getInstance()->setDefaultResourceRootPath(QV_RESOURCES_DIR);
    PictureManifest::getInstance()->loadFile(QV_RESOURCES_DIR "/pictures.json");
    FontTable::getInstance()->loadFile(QV_RESOURCES_DIR "/fonts.json");
    ConfigManager::getInstance();

    GameData* model = GameData::getInstance();
    model->GetMatchInfo()->seatCount = kSeats;
    model->GetMatchInfo()->smallBlind = 5;
    model->GetMatchInfo()->bigBlind = 10;
    GameScene* scene = GameScene::create();
    if (!scene)
        return nullptr;
    director->runWithScene(scene);
    for (int seat = 0; seat < kSeats; ++seat)
        scene->getPlayerView(seat)->setPlayerSitdown(3000 + seat);
    if (rendered)
        FrameRenderer::getInstance()->install();
    director->mainLoop();
    return scene;
}

// The match started and a hand begun, as the game server tells the owner's table: the start
// reply (which takes the waiting room away), the match running, the hand running with the
// button on seat 0. False when the waiting room is still there.
bool startHand(GameScene* scene)
{
    deliver(gamemsg::kStartReply, [](QSystem::Net::QMessage& m) { m << 0; });
    deliver(gamemsg::kMatchStatusNotice,
        [](QSystem::Net::QMessage& m) { m << 0 << 2 << 1700000000LL << 0 << 0; });
    deliver(gamemsg::kInningStateNotice, [](QSystem::Net::QMessage& m) { m << 1 << 0; });
    Director::getInstance()->mainLoop();
    for (Node* child : scene->getChildren()) {
        if (dynamic_cast<GameWaitPage*>(child))
            return false;
    }
    return GameData::getInstance()->GetInningStatus() == 1;
}

// The drawn frame as a PNG beside the benchmark.
bool writeFrame(const char* path)
{
    FrameRenderer* renderer = FrameRenderer::getInstance();
    std::vector<uint8_t> png;
    if (!renderer->getPixels()
        || !Image::encode(renderer->getPixels(), renderer->getWidth(), renderer->getHeight(),
            Image::Encoding::Png, false, png))
        return false;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(out);
}

void closeTable()
{
    FrameRenderer::getInstance()->reset();
    GameData::destroyInstance();
    ConfigManager::destroyInstance();
    Director::getInstance()->reset();
}

void startDeal(GameScene*)
{
    deliver(gamemsg::kDealNotice, [](QSystem::Net::QMessage& m) {
        for (int seat = 0; seat < kSeats; ++seat)
            m << true << 0;
    });
}

void startFlights(GameScene* scene)
{
    for (int seat = 0; seat < kSeats; ++seat) {
        const int local = scene->getPlayerView(seat)->getLocalIdx();
        std::vector<Sprite*> chips;
        for (int i = 0; i < kChipsPerSeat; ++i) {
            const std::vector<Sprite*> one = scene->createMoveChips(5); // one chip of the small blind
            chips.insert(chips.end(), one.begin(), one.end());
        }
        scene->showMoveChips(chips, scene->getSeatPosition(local), scene->getBetChipPosition(local), true);
    }
}

// Where the deal's frame goes; written by the first drawn deal of the run.
const char* g_framePicture = QV_TABLE_PICTURE;
bool g_frameWritten = false;

void run(benchmark::State& state, bool rendered, void (*start)(GameScene*), int period, bool picture = false)
{
    GameScene* scene = openTable(rendered);
    if (!scene) {
        state.SkipWithError("the table scene could not be built");
        return;
    }
    if (!startHand(scene)) {
        closeTable();
        state.SkipWithError("the waiting room still covers the table after the start");
        return;
    }
    Director* director = Director::getInstance();
    int frame = 0;
    const auto began = std::chrono::steady_clock::now();
    for (auto _ : state) {
        if (frame++ % period == 0) {
            state.PauseTiming();
            start(scene);
            state.ResumeTiming();
        }
        director->mainLoop();
        if (picture && !g_frameWritten && frame == kPictureFrame) {
            state.PauseTiming();
            g_frameWritten = writeFrame(g_framePicture);
            if (!g_frameWritten)
                std::fprintf(stderr, "bench_table: could not write %s\n", g_framePicture);
            state.ResumeTiming();
        }
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    state.counters["wall_ms"] = wall * 1e3 / static_cast<double>(state.iterations());
    state.counters["children"] = static_cast<double>(scene->getChildrenCount());
    closeTable();
}

void BM_TableDealStep(benchmark::State& state)
{
    run(state, false, startDeal, kDealFrames);
}
void BM_TableChipFlightStep(benchmark::State& state)
{
    run(state, false, startFlights, kFlightFrames);
}
void BM_TableDealFrame720x1280(benchmark::State& state)
{
    run(state, true, startDeal, kDealFrames, true);
}
void BM_TableChipFlightFrame720x1280(benchmark::State& state)
{
    run(state, true, startFlights, kFlightFrames);
}

} // namespace

BENCHMARK(BM_TableDealStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TableChipFlightStep)->Unit(benchmark::kMicrosecond);
// At least one whole deal, so that the picture's frame comes.
BENCHMARK(BM_TableDealFrame720x1280)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_TableChipFlightFrame720x1280)->Unit(benchmark::kMillisecond);

namespace {

// Keeps the drawn frames' times for the goal lines.
class FrameReporter : public benchmark::ConsoleReporter {
public:
    FrameReporter()
        : ConsoleReporter(OO_None)
    {
    }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (!run.error_occurred && run.run_type == Run::RT_Iteration && run.iterations > 0)
                milliseconds[run.run_name.function_name]
                    = run.real_accumulated_time * 1e3 / double(run.iterations);
        }
    }

    std::map<std::string, double> milliseconds;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    FrameReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    double load = 0;
    if (getloadavg(&load, 1) != 1)
        load = -1;
    const char* const drawn[][2] = { { "BM_TableDealFrame720x1280", "during a deal" },
        { "BM_TableChipFlightFrame720x1280", "during chip flights" } };
    for (const auto& [name, what] : drawn) {
        const auto found = reporter.milliseconds.find(name);
        if (found != reporter.milliseconds.end())
            std::printf("nine-seat table %s, hand running, stepped and drawn at 720 x 1280: %.2f ms a frame "
                        "(goal < 16.7 ms, 60 fps); load %.1f on %u cores\n",
                what, found->second, load, std::thread::hardware_concurrency());
    }
    if (g_frameWritten)
        std::printf("the deal's frame %d: %s\n", kPictureFrame, g_framePicture);
    benchmark::Shutdown();
    return 0;
}
