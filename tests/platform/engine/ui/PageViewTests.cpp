// The page view: pages, the index right after a request, the turn event, drags.
#include "kit/TestKit.h"

#include "engine/scene/Scene.h"
#include "engine/ui/PageView.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::testkit::TestKit;

namespace {

// Three pages, each 600 wide, in a view covering x 60 to 660 and y 400 to 800. The drags at y 600
// run along its middle.
class PageViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        kit.runScene();
        pages = ui::PageView::create();
        pages->setName("PageView_1");
        pages->setContentSize(Size(600, 400));
        pages->setPosition(Vec2(60, 400));
        kit.scene()->addChild(pages);
        ui::Layout* templ = ui::Layout::create();
        templ->setName("pageview_layout");
        templ->setContentSize(Size(600, 400));
        // Each page is a separate clone, as one node cannot have three parents.
        for (int i = 0; i < 3; ++i)
            pages->addPage(templ->clone());
        pages->addEventListener([this](Ref*, ui::PageView::EventType) { ++turns; });
    }
    TestKit kit;
    ui::PageView* pages = nullptr;
    int turns = 0;
};

TEST_F(PageViewTest, IndexReadsAtOnceAndTheTurnComesWhenTheSlideEnds)
{
    EXPECT_EQ(pages->getPageCount(), 3u);
    EXPECT_EQ(pages->getCurrentPageIndex(), 0);
    pages->scrollToPage(1);
    EXPECT_EQ(pages->getCurrentPageIndex(), 1);
    EXPECT_EQ(turns, 0);
    // The full slide time passes first, then one more frame, by which the event must have been
    // sent. Page 1 rests at -1 * 600.
    kit.stepSeconds(ui::PageView::kPageTurnSeconds);
    kit.step();
    EXPECT_EQ(turns, 1);
    EXPECT_EQ(pages->getInnerContainerPosition(), Vec2(-600, 0));

    pages->scrollToPage(7);
    EXPECT_EQ(pages->getCurrentPageIndex(), 2) << "clamped to the last page";
    // No time has passed since scrollToPage, so the slide to page 2 is still pending. The jump
    // must drop it too, or its turn would raise the count during the next second.
    pages->setCurrentPageIndex(0);
    EXPECT_EQ(pages->getInnerContainerPosition(), Vec2(0, 0));
    kit.stepSeconds(1);
    EXPECT_EQ(turns, 1) << "setCurrentPageIndex jumps without a turn";
}

TEST_F(PageViewTest, DragPastTheDistanceTurnsOnePageShortDragSlidesBack)
{
    // 200 of the 600 width is enough to turn the page. The 30 of the next drag is not, so that one
    // returns to page 1.
    kit.drag(Vec2(500, 600), Vec2(300, 600), 5);
    EXPECT_EQ(pages->getCurrentPageIndex(), 1);
    kit.stepSeconds(1);
    EXPECT_EQ(turns, 1);
    EXPECT_EQ(pages->getInnerContainerPosition(), Vec2(-600, 0));

    kit.drag(Vec2(300, 600), Vec2(330, 600), 3);
    EXPECT_EQ(pages->getCurrentPageIndex(), 1);
    kit.stepSeconds(1);
    EXPECT_EQ(pages->getInnerContainerPosition(), Vec2(-600, 0));

    kit.drag(Vec2(100, 600), Vec2(600, 600), 5); // far to the right: only one page back
    EXPECT_EQ(pages->getCurrentPageIndex(), 0);
}

TEST_F(PageViewTest, RemovingPagesKeepsTheIndexInRange)
{
    pages->setCurrentPageIndex(2);
    // Removing the current last page falls back to the one before it. With no pages left the index
    // is -1, and a scroll request does not change that.
    pages->removePageAtIndex(2);
    EXPECT_EQ(pages->getCurrentPageIndex(), 1);
    pages->removeAllPages();
    EXPECT_EQ(pages->getCurrentPageIndex(), -1);
    pages->scrollToPage(0);
    EXPECT_EQ(pages->getCurrentPageIndex(), -1);
}

} // namespace
