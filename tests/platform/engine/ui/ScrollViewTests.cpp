// The scroll view widget: the inner container, its opening place, drag and bounce.
#include "kit/TestKit.h"

#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::testkit::TestKit;

namespace {

TEST(UiScrollView, OpensAtTheTopDragsAndBouncesBack)
{
    TestKit kit;
    kit.runScene();
    ui::ScrollView* view = ui::ScrollView::create();
    view->setContentSize(Size(720, 400));
    view->setInnerContainerSize(Size(720, 1000));
    view->setBounceEnabled(true);
    kit.scene()->addChild(view);
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -600));

    kit.drag(Vec2(360, 200), Vec2(360, 100), 4); // pulled down past the top
    EXPECT_LT(view->getInnerContainerPosition().y, -600);
    kit.stepSeconds(1);
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -600));

    view->setBounceEnabled(false);
    kit.drag(Vec2(360, 100), Vec2(360, 300), 4);
    EXPECT_EQ(view->getInnerContainerPosition().y, -400);
    kit.drag(Vec2(360, 10), Vec2(360, 390), 2);
    EXPECT_LE(view->getInnerContainerPosition().y, 0);
    kit.stepSeconds(1);
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, 0));

    view->setInnerContainerPosition(Vec2(0, -123)); // set directly, as a per-frame scroller does
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -123));
    EXPECT_EQ(view->getInnerContainerSize(), Size(720, 1000));
}

} // namespace
