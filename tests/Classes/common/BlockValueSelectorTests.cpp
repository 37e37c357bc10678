/*
 * Drives a slider with a fixed number of stops, both by setValueTo and by simulated touches, and
 * checks its value, thumb, filled bar and reports. The fixture registers three pictures of known
 * size, and place() puts a selector on the running scene and collects each reported value in
 * values. Stop n has its thumb at local x 10 + n * step, which is where the expected positions
 * come from.
 */
#include "common/BlockValueSelector.h"

#include "engine/render/PictureManifest.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "kit/TestKit.h"

#include <gtest/gtest.h>

// A 500-point bar centred at (360, 300): local x 0 is world 110, local y 0 world 290.
class BlockValueSelectorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The pictures must be registered before a selector is created, since their sizes fix its
        // geometry: 500 points of bar and a 30-point thumb.
        engine::PictureManifest* pictures = engine::PictureManifest::getInstance();
        pictures->addPicture("sel_bg.png", { 500, 20, { 40, 40, 40, 255 } });
        pictures->addPicture("sel_bar.png", { 500, 20, { 200, 150, 0, 255 } });
        pictures->addPicture("sel_thumb.png", { 30, 30, { 255, 255, 255, 255 } });
        kit.runScene();
    }
    // The manifest is a shared instance, so it is cleared to keep these pictures out of other
    // tests.
    void TearDown() override { engine::PictureManifest::getInstance()->clear(); }

    BlockValueSelector* place(unsigned int max)
    {
        BlockValueSelector* selector
            = BlockValueSelector::create(max, "sel_bg.png", "sel_bar.png", "sel_thumb.png");
        EXPECT_NE(selector, nullptr);
        selector->setPosition({ 360, 300 });
        selector->setValueChangeCallback([this](int value) { values.push_back(value); });
        kit.scene()->addChild(selector);
        return selector;
    }
    // Turns a point on the bar into a screen position for a touch; the default y of 10 is the
    // middle of the 20-point height.
    static engine::Vec2 world(float localX, float localY = 10) { return { 110 + localX, 290 + localY }; }

    engine::testkit::TestKit kit;
    std::vector<int> values;
};

TEST_F(BlockValueSelectorTest, StopsThumbAndBar)
{
    BlockValueSelector* selector = place(5);
    // -1 stands for no stop chosen yet, so the first setValueTo(0) counts as a change and is
    // reported.
    EXPECT_EQ(selector->getValue(), -1);
    EXPECT_EQ(selector->getStep(), 120u); // (500 - 20) / 4
    EXPECT_EQ(selector->getContentSize(), engine::Size(500, 20));

    selector->setValueTo(0);
    EXPECT_FLOAT_EQ(selector->getThumb()->getPositionX(), 10);
    EXPECT_FLOAT_EQ(selector->getBar()->getPercentage(), 2); // up to the thumb's centre
    selector->setValueTo(3);
    // 10 + 3 * 120 = 370, and 370 of 500 points is 74 percent.
    EXPECT_FLOAT_EQ(selector->getThumb()->getPositionX(), 370);
    EXPECT_FLOAT_EQ(selector->getBar()->getPercentage(), 74);
    EXPECT_EQ(values, (std::vector<int> { 0, 3 }));
    EXPECT_TRUE(kit.console().contains("setValueTo _currentValue:0"));

    // A saved stop beyond the last is held to it.
    selector->setValueTo(9);
    EXPECT_EQ(selector->getValue(), 4);
    EXPECT_FLOAT_EQ(selector->getThumb()->getPositionX(), 490);
}

TEST_F(BlockValueSelectorTest, DraggingPicksStopsAndEndsHoldToTheLast)
{
    BlockValueSelector* selector = place(5);
    selector->setValueTo(0);
    // setValueTo reports too, so its entry is dropped before the touches are judged.
    values.clear();

    kit.tap(world(130)); // (130 + 40) / 120
    EXPECT_EQ(selector->getValue(), 1);
    // Local x 900 would give (900 + 40) / 120 = 7, which is held to the last stop, 4.
    kit.drag(world(130), world(900)); // beyond the right end
    EXPECT_EQ(selector->getValue(), 4);
    kit.drag(world(300), world(-300)); // beyond the left end
    EXPECT_EQ(selector->getValue(), 0);
    // Only the first and last reports are checked, as a drag may report stops on its way.
    EXPECT_EQ(values.front(), 1);
    EXPECT_EQ(values.back(), 0);
}

TEST_F(BlockValueSelectorTest, TouchesNearTheBarStartADragOthersPassBy)
{
    BlockValueSelector* selector = place(5);
    selector->setValueTo(0);
    values.clear();
    struct Case {
        const char* what;
        float y;
        bool taken;
    };
    // The bar covers y 0 to 20 and the reach is 40 points more on either side, with 60 and -40
    // still inside.
    const Case cases[] = {
        { "on the bar", 10, true },
        { "40 above the top", 60, true },
        { "40 below the bottom", -40, true },
        { "45 above the top", 65, false },
        { "45 below the bottom", -45, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        selector->setValueTo(0);
        values.clear();
        // x 370 gives (370 + 40) / 120 = 3 in whole steps, the stop expected when the touch is
        // taken.
        kit.tap(world(370, c.y));
        EXPECT_EQ(selector->getValue(), c.taken ? 3 : 0);
        EXPECT_EQ(values.empty(), !c.taken);
    }
}

TEST_F(BlockValueSelectorTest, OneStopRestsAtTheRightEndAndNeverReports)
{
    BlockValueSelector* selector = place(1);
    // With one stop there is no gap to divide by, so the step is the full 500 - 20 = 480 and the
    // thumb rests at 10 + 480 = 490.
    EXPECT_EQ(selector->getStep(), 480u);
    selector->setValueTo(0);
    kit.tap(world(100));
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(selector->getValue(), 0);
    EXPECT_FLOAT_EQ(selector->getThumb()->getPositionX(), 490);
    EXPECT_FLOAT_EQ(selector->getBar()->getPercentage(), 98);

    // More stops than points: no division by zero, the first stop.
    selector->setMaxValue(1000);
    // 480 / 999 is 0 in whole numbers, so the touch must not be divided by the step.
    EXPECT_EQ(selector->getStep(), 0u);
    kit.tap(world(400));
    EXPECT_EQ(selector->getValue(), 0);
}

TEST_F(BlockValueSelectorTest, ACallbackThatClosesTheDialogIsSafe)
{
    BlockValueSelector* selector = place(5);
    // The selector leaves the scene while it is still handling the touch that called this.
    selector->setValueChangeCallback([selector](int) { selector->removeFromParent(); });
    kit.tap(world(250));
    // One more frame runs, so that work put off until after the touch also meets the removed node.
    kit.step();
    EXPECT_EQ(kit.scene()->getChildrenCount(), 0u);
}
