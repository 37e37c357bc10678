// A picture button inside a scrolling list, pressed, dragged and released by touch.
#include "common/SpriteButton.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "kit/TestKit.h"

#include <gtest/gtest.h>

namespace {

class SpriteButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        kit.runScene();
        list = engine::ui::ScrollView::create();
        list->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
        list->setContentSize(engine::Size(720, 600));
        // The container is 2000 high behind a window of 600. Opened at the top, the list shows
        // container heights 1400 to 2000, and the button at 1700 sits in the middle of that span.
        list->setInnerContainerSize(engine::Size(720, 2000));
        list->setPosition(engine::Vec2(0, 300));
        kit.scene()->addChild(list);
        button = SpriteButton::create("button_talk_392.png");
        ASSERT_NE(button, nullptr);
        button->setPosition(engine::Vec2(360, 1700)); // in view: the list opens at its top
        list->addChild(button);
        button->setOnClickListener([this] { ++clicks; });
        kit.step();
        centre = engine::testkit::TestKit::centreOf(button);
    }

    engine::testkit::TestKit kit;
    engine::ui::ScrollView* list = nullptr;
    // Not retained here: once the button has left the list and a frame has passed, this pointer
    // must not be used.
    SpriteButton* button = nullptr;
    engine::Vec2 centre;
    int clicks = 0;
};

TEST_F(SpriteButtonTest, GrowsWhilePressedAndClicksOnRelease)
{
    kit.touchBegan(centre);
    EXPECT_FLOAT_EQ(button->getScale(), 1.03f);
    EXPECT_EQ(clicks, 0);
    kit.touchEnded(centre);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
    EXPECT_EQ(clicks, 1);

    // A cancelled touch clicks as well.
    kit.touchBegan(centre);
    kit.touchCancelled(centre);
    EXPECT_EQ(clicks, 2);
}

TEST_F(SpriteButtonTest, VerticalTravelGivesThePressToTheList)
{
    struct Case {
        const char* what;
        engine::Vec2 move;
        bool clicks;
    };
    // The limit is 10 units of vertical travel with the fraction cut off, so 10.9 still clicks and
    // 11 does not. Sideways travel does not count, however far.
    const Case cases[] = {
        { "10 up", engine::Vec2(0, 10), true },
        { "10.9 down is cut to 10", engine::Vec2(0, -10.9f), true },
        { "11 up", engine::Vec2(0, 11), false },
        { "11 down", engine::Vec2(0, -11), false },
        { "50 sideways", engine::Vec2(50, 0), true },
        { "sideways and 11 up", engine::Vec2(-200, 11), false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clicks = 0;
        centre = engine::testkit::TestKit::centreOf(button); // the list may have moved it
        kit.touchBegan(centre);
        // Moving in two halves shows that travel is measured over the whole press: 11 up arrives
        // as two steps of 5.5, neither of which passes the limit alone.
        kit.touchMoved(centre + c.move * 0.5f);
        kit.touchMoved(centre + c.move);
        // Checked before the release: a press given to the list has already shrunk the button back
        // during the move.
        EXPECT_FLOAT_EQ(button->getScale(), c.clicks ? 1.03f : 1.0f);
        kit.touchEnded(centre + c.move);
        EXPECT_EQ(clicks, c.clicks ? 1 : 0);
        EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
        kit.stepSeconds(1); // let the list settle
    }
}

TEST_F(SpriteButtonTest, TheListStillScrollsUnderIt)
{
    const float before = list->getInnerContainer()->getPositionY();
    // 120 up in 6 steps is far past the limit of 10, so the press that began on the button ends up
    // scrolling the list.
    kit.drag(centre, centre + engine::Vec2(0, 120), 6);
    EXPECT_EQ(clicks, 0);
    EXPECT_NE(list->getInnerContainer()->getPositionY(), before);
}

TEST_F(SpriteButtonTest, DeclinesTouchesOutsideOrWhileHidden)
{
    kit.touchBegan(centre + engine::Vec2(0, 200));
    kit.touchEnded(centre + engine::Vec2(0, 200));
    button->setVisible(false);
    kit.touchBegan(centre);
    kit.touchEnded(centre);
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
}

TEST_F(SpriteButtonTest, LeavesNoListenerBehind)
{
    engine::EventDispatcher* dispatcher = kit.dispatcher();
    // Counted while the button is still in place. Comparing with exactly one less shows that its
    // own listener went and the others of this kind stayed.
    const size_t withButton = dispatcher->listenerCount(engine::EventListenerTouchOneByOne::LISTENER_ID);
    button->removeFromParent();
    kit.step(); // the last reference goes with the frame
    EXPECT_EQ(dispatcher->listenerCount(engine::EventListenerTouchOneByOne::LISTENER_ID), withButton - 1);
    // Uses the stored centre, as the button itself can no longer be asked for its place.
    kit.tap(centre);
    EXPECT_EQ(clicks, 0);
}

TEST_F(SpriteButtonTest, AMissingPictureGivesNoButton)
{
    EXPECT_EQ(SpriteButton::create("no_such_picture.png"), nullptr);
}

} // namespace
