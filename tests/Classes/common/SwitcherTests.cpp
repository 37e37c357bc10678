/*
 * Drives a Switcher by touch and by direct calls in a running scene, in both of its forms: two
 * whole pictures that swap, and a knob that slides over a background. SetUp registers small plain
 * pictures, and place gives the switch the name that taps look up and records each reported state
 * in a list. The tests then compare that list with the switch's state and the picture it shows. In
 * the knob form the state changes at the tap, while the knob's picture follows only on arrival.
 */
#include "common/Switcher.h"

#include "engine/render/PictureManifest.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "kit/TestKit.h"

#include <gtest/gtest.h>

class SwitcherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::PictureManifest* pictures = engine::PictureManifest::getInstance();
        pictures->addPicture("sw_on.png", { 100, 40, { 0, 200, 0, 255 } });
        pictures->addPicture("sw_off.png", { 100, 40, { 90, 90, 90, 255 } });
        pictures->addPicture("sw_bg.png", { 100, 40, { 30, 30, 30, 255 } });
        pictures->addPicture("knob_on.png", { 40, 40, { 255, 255, 255, 255 } });
        pictures->addPicture("knob_off.png", { 40, 40, { 200, 200, 200, 255 } });
        kit.runScene();
    }
    // The manifest is one shared instance, so pictures left in it would still be there for later
    // tests.
    void TearDown() override { engine::PictureManifest::getInstance()->clear(); }

    Switcher* place(Switcher* switcher)
    {
        EXPECT_NE(switcher, nullptr);
        switcher->setName("sw");
        switcher->setPosition({ 360, 640 });
        switcher->setStatusChangeListener([this](bool on) { reports.push_back(on); });
        kit.scene()->addChild(switcher);
        return switcher;
    }

    engine::testkit::TestKit kit;
    std::vector<bool> reports;
};

TEST_F(SwitcherTest, TwoPicturesSwapOnEachTap)
{
    Switcher* sw = place(Switcher::create("sw_on.png", "sw_off.png"));
    EXPECT_TRUE(sw->isOn());
    EXPECT_EQ(sw->getNormalFile(), "sw_on.png");
    EXPECT_FLOAT_EQ(sw->getZoomScale(), 0.0f);

    ASSERT_TRUE(kit.tap("sw"));
    EXPECT_FALSE(sw->isOn());
    EXPECT_EQ(sw->getNormalFile(), "sw_off.png");
    ASSERT_TRUE(kit.tap("sw"));
    EXPECT_EQ(sw->getNormalFile(), "sw_on.png");
    EXPECT_EQ(reports, (std::vector<bool> { false, true }));

    // A press that slides off is no tap.
    ASSERT_TRUE(kit.pressAndSlideOff("sw", { 10, 10 }));
    EXPECT_TRUE(sw->isOn());

    sw->switchTo(true, 0); // the state it has: not reported
    sw->switchTo(false, 0);
    // A change made by switchTo is reported just like one made by a tap.
    EXPECT_EQ(reports, (std::vector<bool> { false, true, false }));
    EXPECT_EQ(sw->getNormalFile(), "sw_off.png");
}

TEST_F(SwitcherTest, KnobSlidesAndIgnoresTapsWhileMoving)
{
    Switcher* sw = place(Switcher::create("sw_bg.png", "knob_on.png", "knob_off.png"));
    engine::Sprite* knob = sw->getKnob();
    ASSERT_NE(knob, nullptr);
    // The knob is 40 wide on a background of 100, so its centre rests 20 from either end: at 80
    // when on, at 20 when off.
    EXPECT_EQ(knob->getPosition(), engine::Vec2(80, 20)); // the right end

    ASSERT_TRUE(kit.tap("sw"));
    EXPECT_FALSE(sw->isOn());
    // The new state is set and reported at the tap itself; isReady stays false until the knob
    // arrives.
    EXPECT_FALSE(sw->isReady());
    EXPECT_EQ(reports, (std::vector<bool> { false }));
    // Half of the twelve frames that the move takes.
    kit.step(6);
    ASSERT_TRUE(kit.tap("sw")); // mid-move: ignored, not reported
    EXPECT_FALSE(sw->isOn());
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(knob->describeText(), "knob_on.png"); // the picture changes on arrival

    kit.step(6); // 0.2 s in all
    EXPECT_TRUE(sw->isReady());
    EXPECT_EQ(knob->getPosition(), engine::Vec2(20, 20));
    EXPECT_EQ(knob->describeText(), "knob_off.png");

    // Owners set a state at once with 0 s.
    sw->switchTo(true, 0);
    // No frame is stepped here: with 0 s the knob's place, its picture and the report are all
    // settled before switchTo returns.
    EXPECT_TRUE(sw->isReady());
    EXPECT_EQ(knob->getPosition(), engine::Vec2(80, 20));
    EXPECT_EQ(knob->describeText(), "knob_on.png");
    EXPECT_EQ(reports, (std::vector<bool> { false, true }));
}

TEST_F(SwitcherTest, RemovedWhileTheKnobMovesIsSafe)
{
    Switcher* sw = place(Switcher::create("sw_bg.png", "knob_on.png", "knob_off.png"));
    ASSERT_TRUE(kit.tap("sw"));
    sw->removeFromParent();
    // Twenty frames outlast the twelve of the move, so anything still due at its end would run
    // here. The one report is that of the tap.
    kit.step(20);
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(SwitcherTest, MissingKnobPictureGivesNoSwitch)
{
    engine::testkit::ConsoleCapture quiet;
    // The background and the other knob picture are registered, so a single missing picture is
    // enough to refuse the switch.
    EXPECT_EQ(Switcher::create("sw_bg.png", "missing.png", "knob_off.png"), nullptr);
}
