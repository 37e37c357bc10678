// The list view: items cloned from the model, laid out top-down with margins, removed,
// and touched without stopping the list from scrolling.
#include "kit/TestKit.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::testkit::TestKit;

namespace {

// The list covers x 100 to 500 and y 100 to 400 in the scene. The model row is 100 high, so three
// rows fill the view, and tests add more than three to make it scroll.
class ListViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        kit.runScene();
        list = ui::ListView::create();
        list->setName("list");
        list->setContentSize(Size(400, 300));
        list->setPosition(Vec2(100, 100));
        kit.scene()->addChild(list);
        ui::Layout* model = ui::Layout::create();
        model->setName("row");
        model->setContentSize(Size(400, 100));
        // Items are cloned from this row, so what is set here carries over to each of them. The
        // touch test needs it for the item's own listener to be called.
        model->setTouchEnabled(true);
        ui::Text* caption = ui::Text::create("", "Arial", 20);
        caption->setName("caption");
        model->addChild(caption);
        list->setItemModel(model);
    }
    TestKit kit;
    ui::ListView* list = nullptr;
};

TEST_F(ListViewTest, DefaultItemsAreClonesLaidOutTopDownWithMargins)
{
    list->setItemsMargin(10);
    for (int i = 0; i < 5; ++i) {
        list->pushBackDefaultItem();
        // Finding the caption by name in the new item shows that the clone brought along the child
        // and its name.
        dynamic_cast<ui::Text*>(list->getItems().back()->getChildByName("caption"))
            ->setString("row " + std::to_string(i));
    }
    ASSERT_EQ(list->getItems().size(), 5u);
    // Five rows and four gaps make 5 * 100 + 4 * 10 = 540. The first row's lower edge is at 540 -
    // 100 = 440, the last one's at 0. To show the top, the container starts at 300 - 540 = -240.
    EXPECT_EQ(list->getInnerContainerSize(), Size(400, 540));
    EXPECT_EQ(list->getItem(0)->getPosition(), Vec2(0, 440));
    EXPECT_EQ(list->getItem(4)->getPosition(), Vec2(0, 0));
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, -240)) << "the list opens at its first item";

    // The gap goes with the row: 4 * 100 + 3 * 10 = 430. The later items move up one index.
    list->removeItem(1);
    EXPECT_EQ(list->getItems().size(), 4u);
    EXPECT_EQ(list->getInnerContainerSize(), Size(400, 430));
    EXPECT_EQ(list->getIndex(list->getItem(1)), 1);
    list->removeAllItems();
    EXPECT_TRUE(list->getItems().empty());
    EXPECT_EQ(list->getInnerContainerSize(), Size(400, 300)) << "never smaller than the view";
}

TEST_F(ListViewTest, ItemTouchEndsOnItAndDragsScrollTheListInstead)
{
    for (int i = 0; i < 6; ++i)
        list->pushBackDefaultItem();
    int ended = 0, cancelled = 0;
    ui::Widget* first = list->getItem(0);
    first->addTouchEventListener([&](Ref*, ui::Widget::TouchEventType type) {
        ended += type == ui::Widget::TouchEventType::ENDED;
        cancelled += type == ui::Widget::TouchEventType::CANCELED;
    });
    int selectedEnd = 0;
    list->addEventListener([&](Ref*, ui::ListView::EventType type) {
        selectedEnd += type == ui::ListView::EventType::ON_SELECTED_ITEM_END;
    });

    kit.tap(Vec2(300, 350)); // the first item: view top 400, item 300..400
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(list->getCurSelectedIndex(), 0);
    EXPECT_EQ(selectedEnd, 1);

    Vec2 before = list->getInnerContainerPosition();
    kit.drag(Vec2(300, 350), Vec2(300, 450), 4); // finger up by 100: the content follows
    // Once the drag scrolls the list, the item gets CANCELED in place of ENDED. The counts of
    // ended touches and selections therefore stay at 1 from the tap before.
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(selectedEnd, 1);
    EXPECT_GT(list->getInnerContainerPosition().y, before.y);
    // Two seconds give any leftover motion time to settle. Six rows without margins are 600 high,
    // so a resting place lies between 300 - 600 = -300 and 0.
    kit.stepSeconds(2);
    Vec2 rest = list->getInnerContainerPosition();
    EXPECT_GE(rest.y, -300);
    EXPECT_LE(rest.y, 0);
}

} // namespace
