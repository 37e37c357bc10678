// The table view, dragged and tapped through the kit as a person does.
#include "kit/TestKit.h"

#include "engine/scene/Scene.h"
#include "engine/ui/extension/TableView.h"
#include "engine/ui/extension/TableViewCell.h"
#include "engine/ui/extension/TableViewDataSource.h"
#include "engine/ui/extension/TableViewDelegate.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;
using namespace engine::extension;
using engine::testkit::TestKit;

namespace {

class Rows : public TableViewDataSource, public TableViewDelegate {
public:
    std::vector<float> heights;
    int created = 0, asked = 0, scrolls = 0, recycled = 0;
    std::vector<ssize_t> touched;

    Size tableCellSizeForIndex(TableView*, ssize_t idx) override
    {
        return Size(720, heights[static_cast<size_t>(idx)]);
    }
    ssize_t numberOfCellsInTableView(TableView*) override { return static_cast<ssize_t>(heights.size()); }
    TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) override
    {
        ++asked;
        TableViewCell* cell = table->dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
            ++created;
        }
        cell->setName("row_" + std::to_string(idx));
        cell->setContentSize(Size(720, heights[static_cast<size_t>(idx)]));
        return cell;
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override { touched.push_back(cell->getIdx()); }
    void scrollViewDidScroll(ScrollView*) override { ++scrolls; }
    void tableCellWillRecycle(TableView*, TableViewCell*) override { ++recycled; }
};

class TableViewTest : public ::testing::Test {
protected:
    void make(size_t count, float height, TableView::VerticalFillOrder order)
    {
        rows.heights.assign(count, height);
        table = TableView::create(&rows, Size(720, 500));
        table->setDelegate(&rows);
        table->setPosition(Vec2(0, 100)); // the view covers y 100..600
        table->setVerticalFillOrder(order);
        table->reloadData();
        kit.scene()->addChild(table);
    }
    std::vector<ssize_t> shownRows() const
    {
        std::vector<ssize_t> shown;
        for (ssize_t i = 0; i < static_cast<ssize_t>(rows.heights.size()); ++i)
            if (table->cellAtIndex(i))
                shown.push_back(i);
        return shown;
    }
    void SetUp() override { kit.runScene(); }

    TestKit kit;
    Rows rows;
    TableView* table = nullptr;
};

TEST_F(TableViewTest, ReloadShowsTheTopOfTheContentInBothFillOrders)
{
    struct Case {
        const char* what;
        TableView::VerticalFillOrder order;
        ssize_t topRow;
    };
    const Case cases[] = {
        { "top-down: row 0 at the top", TableView::VerticalFillOrder::TOP_DOWN, 0 },
        { "bottom-up (default): the last row at the top", TableView::VerticalFillOrder::BOTTOM_UP, 19 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (table)
            table->removeFromParent();
        make(20, 100, c.order);
        EXPECT_EQ(table->getContentSize(), Size(720, 2000));
        EXPECT_EQ(table->minContainerOffset(), Vec2(0, -1500));
        EXPECT_EQ(table->maxContainerOffset(), Vec2(0, 0));
        EXPECT_EQ(table->getContentOffset(), table->minContainerOffset());
        EXPECT_EQ(shownRows().size(), 5u);
        TableViewCell* top = table->cellAtIndex(c.topRow);
        ASSERT_NE(top, nullptr);
        EXPECT_FLOAT_EQ(top->convertToWorldSpace(Vec2(0, 100)).y, 600) << "its top edge at the view's top";
    }
}

TEST_F(TableViewTest, VariableHeightsAndTapTouchesTheCellUnderTheFinger)
{
    rows.heights = { 158, 75, 75, 158, 75 };
    table = TableView::create(&rows, Size(720, 500));
    table->setDelegate(&rows);
    table->setPosition(Vec2(0, 100));
    table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    table->reloadData();
    kit.scene()->addChild(table);
    EXPECT_EQ(table->getContentSize().height, 541);
    // Rows from the view's top (600): 0 is 442..600, 1 is 367..442, 2 is 292..367.
    kit.tap(Vec2(300, 590));
    kit.tap(Vec2(300, 400));
    kit.tap(Vec2(300, 300));
    kit.tap(Vec2(300, 50)); // below the view: not the table's
    EXPECT_EQ(rows.touched, (std::vector<ssize_t> { 0, 1, 2 }));
}

TEST_F(TableViewTest, DragScrollsReusesCellsAndOverScrollsPastTheEnd)
{
    make(500, 100, TableView::VerticalFillOrder::TOP_DOWN);
    int createdAtStart = rows.created;
    EXPECT_LE(createdAtStart, 6);
    kit.drag(Vec2(360, 150), Vec2(360, 550), 8); // finger up by 400: later rows come in
    EXPECT_FLOAT_EQ(table->getContentOffset().y, -49500 + 400);
    EXPECT_TRUE(rows.touched.empty()) << "a drag is not a tap";
    kit.stepSeconds(3);
    EXPECT_GT(rows.scrolls, 8);
    EXPECT_GT(rows.recycled, 0);
    EXPECT_LE(rows.created, createdAtStart + 1) << "rows that scroll in reuse the ones that left";
    EXPECT_EQ(table->getShownCellCount() + table->getQueuedCellCount(), static_cast<size_t>(rows.created));

    // Pulled down past the top: the offset goes below the minimum while the finger holds it.
    table->setContentOffset(table->minContainerOffset());
    kit.touchBegan(Vec2(360, 500));
    kit.touchMoved(Vec2(360, 450));
    kit.touchMoved(Vec2(360, 300));
    float pulled = table->getContentOffset().y - table->minContainerOffset().y;
    EXPECT_FLOAT_EQ(pulled, -200);
    kit.touchEnded(Vec2(360, 300));
    kit.stepSeconds(2);
    EXPECT_EQ(table->getContentOffset(), table->minContainerOffset()) << "bounces back to the top";
}

TEST_F(TableViewTest, WithoutBounceTheDragStopsAtTheEnds)
{
    make(10, 100, TableView::VerticalFillOrder::TOP_DOWN);
    table->setBounceable(false);
    kit.drag(Vec2(360, 500), Vec2(360, 200), 3);
    EXPECT_EQ(table->getContentOffset(), table->minContainerOffset());
    kit.drag(Vec2(360, 150), Vec2(360, 590), 2);
    kit.stepSeconds(2);
    EXPECT_EQ(table->getContentOffset(), Vec2(0, 0));
    EXPECT_EQ(shownRows(), (std::vector<ssize_t> { 5, 6, 7, 8, 9 }));
}

TEST_F(TableViewTest, OffsetSetInCodeIsNotClampedAndReloadRecounts)
{
    make(20, 100, TableView::VerticalFillOrder::TOP_DOWN);
    table->setContentOffset(Vec2(0, 300));
    EXPECT_EQ(table->getContentOffset(), Vec2(0, 300));
    rows.heights.assign(3, 100);
    table->reloadData();
    EXPECT_EQ(table->getContentSize(), Size(720, 300));
    EXPECT_EQ(table->getContentOffset(), Vec2(0, 200)) << "short content: its top at the view's top";
    EXPECT_EQ(shownRows(), (std::vector<ssize_t> { 0, 1, 2 }));
    EXPECT_FLOAT_EQ(table->cellAtIndex(0)->convertToWorldSpace(Vec2(0, 100)).y, 600);
    EXPECT_EQ(kit.find("row_2")->getParent(), table->getContainer());
}

TEST_F(TableViewTest, HorizontalRowsLieLeftToRight)
{
    struct Wide : Rows {
        Size tableCellSizeForIndex(TableView*, ssize_t) override { return Size(200, 500); }
    } wide;
    wide.heights.assign(10, 100);
    table = TableView::create(&wide, Size(720, 500));
    table->setDirection(ScrollView::Direction::HORIZONTAL);
    table->setDelegate(&wide);
    table->reloadData();
    kit.scene()->addChild(table);
    EXPECT_EQ(table->getContentSize(), Size(2000, 500));
    EXPECT_EQ(table->getContentOffset(), Vec2(0, 0));
    EXPECT_EQ(table->cellAtIndex(3)->getPosition(), Vec2(600, 0));
    EXPECT_EQ(table->cellAtIndex(4), nullptr);
    kit.tap(Vec2(450, 250));
    EXPECT_EQ(wide.touched, (std::vector<ssize_t> { 2 }));
}

// A data source that never dequeues: every row asked for is a new cell, counted while alive.
class FreshRows : public Rows {
public:
    struct CountedCell : TableViewCell {
        explicit CountedCell(int* alive)
            : m_alive(alive)
        {
            ++*m_alive;
        }
        ~CountedCell() override { --*m_alive; }
        int* m_alive;
    };
    int alive = 0;

    TableViewCell* tableCellAtIndex(TableView*, ssize_t) override
    {
        ++created;
        auto* cell = new CountedCell(&alive);
        cell->autorelease();
        return cell;
    }
};

TEST_F(TableViewTest, ReuseQueueKeepsNoMoreCellsThanTheViewShows)
{
    struct Case {
        const char* what;
        std::function<void(TestKit&, TableView*)> use;
    };
    const Case cases[] = {
        { "reloaded 100 times",
            [](TestKit& kit, TableView* table) {
                for (int i = 0; i < 100; ++i) {
                    table->reloadData();
                    kit.step();
                }
            } },
        { "dragged through its rows",
            [](TestKit& kit, TableView*) {
                for (int i = 0; i < 10; ++i)
                    kit.drag(Vec2(360, 150), Vec2(360, 550), 8);
                kit.stepSeconds(3);
            } },
        { "one row asked for again 100 times",
            [](TestKit& kit, TableView* table) {
                for (int i = 0; i < 100; ++i) {
                    table->updateCellAtIndex(2);
                    kit.step();
                }
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshRows fresh;
        fresh.heights.assign(500, 100);
        auto* view = TableView::create(&fresh, Size(720, 500));
        view->setPosition(Vec2(0, 100));
        view->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
        view->reloadData();
        kit.scene()->addChild(view);
        kit.step();
        const size_t shown = view->getShownCellCount();
        ASSERT_GT(shown, 0u);

        c.use(kit, view);
        EXPECT_GT(fresh.created, static_cast<int>(4 * shown)) << "the view kept asking for cells";
        EXPECT_LE(view->getQueuedCellCount(), view->getShownCellCount());
        EXPECT_EQ(static_cast<size_t>(fresh.alive), view->getShownCellCount() + view->getQueuedCellCount())
            << "nothing else holds a cell";
        view->removeFromParent();
        kit.step();
        EXPECT_EQ(fresh.alive, 0);
    }
}

TEST_F(TableViewTest, TouchDisabledTableDoesNotScroll)
{
    make(20, 100, TableView::VerticalFillOrder::TOP_DOWN);
    table->setTouchEnabled(false);
    Vec2 before = table->getContentOffset();
    kit.drag(Vec2(360, 150), Vec2(360, 550), 4);
    kit.tap(Vec2(360, 590));
    EXPECT_EQ(table->getContentOffset(), before);
    EXPECT_TRUE(rows.touched.empty());
}

} // namespace
