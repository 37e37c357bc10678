// One frame of a busy page: 1,000 labels and two table views of 500 rows that scroll
// every frame (rows leave, are reused and filled again), with the renderer's walk.
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/extension/TableView.h"
#include "engine/ui/extension/TableViewCell.h"
#include "engine/ui/extension/TableViewDataSource.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace engine;
using namespace engine::extension;

namespace {

// Times Director::mainLoop while two table views scroll over a field of labels, the scene drawer
// walking the tree into a Renderer on each drawn frame. One Rows object, which holds no state,
// feeds both tables. The loop only moves the tables' offsets and steps the director; the scene is
// built and stepped once before timing starts.
constexpr int kLabels = 1000;
constexpr int kRows = 500;
constexpr float kRowHeight = 90;
constexpr float kScrollPerFrame = 37;

class Rows : public TableViewDataSource {
public:
    // Two 360-wide tables fill the 720 design width. The scroll range in BM_UiFrame is worked out
    // from this same row height.
    Size tableCellSizeForIndex(TableView*, ssize_t) override { return Size(360, kRowHeight); }
    ssize_t numberOfCellsInTableView(TableView*) override { return kRows; }
    TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) override
    {
        // A null result means there is no cell to reuse, so one is built with its caption; a
        // reused cell already has that child.
        TableViewCell* cell = table->dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
            Label* caption = Label::createWithSystemFont("", "幼圆", 24);
            caption->setName("caption");
            cell->addChild(caption);
        }
        // Set for new and reused cells alike, since a reused one still shows its earlier row's
        // text.
        static_cast<Label*>(cell->getChildByName("caption"))
            ->setString("第 " + std::to_string(idx) + " 行 row");
        return cell;
    }
};

void BM_UiFrame(benchmark::State& state)
{
    Director* director = Director::getInstance();
    director->reset();
    GLView* view = GLView::createWithRect("bench", Rect(0, 0, 360, 640), 1);
    view->setDesignResolutionSize(720, 1280, ResolutionPolicy::EXACT_FIT);
    director->setOpenGLView(view);
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    for (int i = 0; i < kLabels; ++i) {
        Label* label = Label::createWithSystemFont("余额 " + std::to_string(i), "幼圆", 20);
        // Ten labels a row by integer division: label 37 lands at (490, 36), the last one, 999, at
        // (630, 1188).
        label->setPosition(static_cast<float>(i % 10 * 70), static_cast<float>(i / 10 * 12));
        scene->addChild(label);
    }
    Rows rows;
    TableView* tables[2];
    for (int t = 0; t < 2; ++t) {
        tables[t] = TableView::create(&rows, Size(360, 1000));
        tables[t]->setPosition(Vec2(360.0f * static_cast<float>(t), 100));
        tables[t]->setVerticalFillOrder(
            t == 0 ? TableView::VerticalFillOrder::TOP_DOWN : TableView::VerticalFillOrder::BOTTOM_UP);
        tables[t]->reloadData();
        scene->addChild(tables[t]);
    }
    Renderer renderer;
    director->setSceneDrawer([&renderer](Scene& drawn) {
        renderer.beginFrame();
        drawn.visit(renderer, AffineTransform::IDENTITY, 0);
    });
    director->mainLoop();
    // Content height less view height: 500 x 90 - 1000 = 44000.
    float range = kRows * kRowHeight - 1000;
    float travelled = 0;
    for (auto _ : state) {
        travelled += kScrollPerFrame;
        // After 1189 steps travelled is 43993; the next would give 44030, past the range, so
        // scrolling restarts at the minimum offset.
        if (travelled > range)
            travelled = 0;
        for (TableView* table : tables)
            table->setContentOffset(Vec2(0, table->minContainerOffset().y + travelled));
        director->mainLoop();
    }
    state.counters["commands"] = static_cast<double>(renderer.getCommands().size());
    // The drawer holds a reference to the local renderer, so the shared director must drop it
    // before this function returns.
    director->setSceneDrawer(nullptr);
    director->reset();
}
BENCHMARK(BM_UiFrame)->Unit(benchmark::kMicrosecond);

} // namespace
