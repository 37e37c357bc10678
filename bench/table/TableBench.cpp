// One frame of a full nine-seat poker table: the table scene with the real table model, a
// player on every seat, during the deal (every seat dealt in, card backs flying) and during
// chip flights (a stack of chips flying from every seat at once); stepped headless, and
// stepped and drawn by the software renderer at 720 x 1280.
#include "Net/Net/QMessage.h"
#include "Scenes/Game/model/GameData.h"
#include "Scenes/Game/model/GameMsgIds.h"
#include "Scenes/Game/scene/GameScene.h"
#include "Scenes/Game/seats/PlayerView.h"
#include "common/ConfigManager.h"
#include "common/EventNames.h"

#include "engine/base/Clock.h"
#include "engine/base/Console.h"
#include "engine/event/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/PictureManifest.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/text/FontTable.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

using namespace engine;

namespace {

constexpr int kSeats = 9;
// The deal lasts 36 steps of 0.1 s and a flight; it starts again well after.
constexpr int kDealFrames = 240;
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

void run(benchmark::State& state, bool rendered, void (*start)(GameScene*), int period)
{
    GameScene* scene = openTable(rendered);
    if (!scene) {
        state.SkipWithError("the table scene could not be built");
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
    run(state, true, startDeal, kDealFrames);
}
void BM_TableChipFlightFrame720x1280(benchmark::State& state)
{
    run(state, true, startFlights, kFlightFrames);
}

} // namespace

BENCHMARK(BM_TableDealStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TableChipFlightStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TableDealFrame720x1280)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableChipFlightFrame720x1280)->Unit(benchmark::kMillisecond);
