// The raise slider on its own in a scene, touched the way a finger does: the interval
// arithmetic, the track unfolding and folding, the values it reports, and one confirm per
// gesture whatever the fingers do.
#include "Scenes/Game/controls/BetControlSlider.h"

#include "engine/platform/FileUtils.h"
#include "engine/render/PictureManifest.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "kit/Screenshot.h"
#include "kit/TestKit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using engine::Vec2;

namespace {

TEST(BetControlSliderRules, PositionOfTheThumb)
{
    // 14 intervals over a 495-point track, as the bar sets it for 15 raise steps.
    const float lowest = 40;
    // 15 steps have 14 gaps between them, each about 35.36 points high.
    const float height = 495.0f / 14;
    struct Case {
        const char* what;
        float thumbY;
        float intervalHeight;
        unsigned int count;
        int position;
    };
    // The position is the number of whole intervals below the thumb, with a slack of about 2
    // points: 1.5 points short of a boundary counts as reached, 2.5 points short does not. The
    // result is held between 0 and the count, and an interval height of 0 must give 0 instead of a
    // division.
    const Case cases[] = {
        { "at rest", lowest, height, 14, 0 },
        { "exactly one interval up", lowest + height, height, 14, 1 },
        { "one interval less 2.5 points", lowest + height - 2.5f, height, 14, 0 },
        { "one interval less 1.5 points: the slack", lowest + height - 1.5f, height, 14, 1 },
        { "half way", lowest + 7 * height, height, 14, 7 },
        { "at the top", lowest + 495, height, 14, 14 },
        { "far past the top", lowest + 5000, height, 14, 14 },
        { "below the rest", lowest - 300, height, 14, 0 },
        { "one interval: the top only at the very end", lowest + 494, 495, 1, 1 },
        { "one interval, 3 points short of the top", lowest + 492, 495, 1, 0 },
        { "no intervals set", lowest + 200, 0, 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(BetControlSlider::positionAt(c.thumbY, lowest, c.intervalHeight, c.count), c.position);
    }
}

TEST(BetControlSliderRules, TheThumbFollowsTheFingerWithinTheTrack)
{
    struct Case {
        const char* what;
        float touchY, startY;
        float thumbY;
    };
    // The thumb moves by as much as the finger has moved since the touch began, starting from its
    // rest at 40: 40 + (400 - 300) = 140. A move to 1200 would give 940 and is held at 535, which
    // is 40 plus the 495 points of track.
    const Case cases[] = {
        { "not moved", 300, 300, 40 },
        { "up 100", 400, 300, 140 },
        { "past the top", 1200, 300, 535 },
        { "down below the start", 100, 300, 40 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FLOAT_EQ(BetControlSlider::thumbYFor(c.touchY, c.startY, 40, 535), c.thumbY);
    }
}

// The slider where the bar puts it, with every callback written down.
class SliderTest : public ::testing::Test {
protected:
    static constexpr float kX = 360;
    static constexpr float kY = 286;

    // The manifest is loaded before the slider is created, so that its pictures can be looked up
    // by name.
    void SetUp() override
    {
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(QV_SHIPPED_RESOURCES);
        ASSERT_TRUE(engine::PictureManifest::getInstance()->loadFile(QV_SHIPPED_RESOURCES "/pictures.json"));
        kit.runScene();
        slider = BetControlSlider::create();
        ASSERT_NE(slider, nullptr);
        slider->retain(); // a test takes it off the stage and back
        slider->setPosition(Vec2(kX, kY));
        kit.scene()->addChild(slider);
        // The callbacks write into one list, so a test checks their order as well as their number.
        // Setting a value from code reports nothing, which keeps the list empty until the first
        // touch.
        slider->setValueChagneCallback(
            [this](int value) { calls.push_back("value " + std::to_string(value)); });
        slider->setTouchBeganCallback([this] { calls.push_back("began"); });
        slider->setTouchEndedCallback([this] { calls.push_back("ended"); });
        // Reads the value at the moment of confirming, so the slider must still hold the chosen
        // position then.
        slider->setConfirmCallback(
            [this] { calls.push_back("confirm " + std::to_string(slider->getValue())); });
        // The bar's order for a turn of 15 raise steps.
        slider->show();
        slider->setApartNumber(14);
        slider->setPlayerChips(100);
        slider->setValue(0);
        slider->setChipsValue("0", false);
        kit.step();
    }

    void TearDown() override
    {
        // TearDown also runs when an ASSERT in SetUp failed, possibly before the slider was
        // created. The release balances the retain there.
        if (slider)
            slider->release();
    }

    Vec2 picture() const { return Vec2(kX, kY); }
    // For a touch begun at picture(), dy is also the distance the thumb travels, until it meets an
    // end of the track.
    Vec2 above(float dy) const { return Vec2(kX, kY + dy); }
    // Measured from the foot of the track, not in scene points: the track starts 35 above the
    // picture's centre, so a thumb at 535 stands at 286 + 35 + 535 = 856, the centre of the
    // confirm button.
    float thumbY() const { return slider->getThumb()->getPositionY(); }
    std::string raisePicture() const { return slider->getRaisePicture()->getPictureName(); }
    Vec2 confirmButton() const { return engine::testkit::TestKit::centreOf(slider->getConfirmButton()); }

    engine::testkit::TestKit kit;
    BetControlSlider* slider = nullptr;
    std::vector<std::string> calls;
};

TEST_F(SliderTest, BuiltAsTheBarExpects)
{
    EXPECT_FLOAT_EQ(slider->getLowestThumbY(), 40); // half the thumb's 80 points
    // From the thumb's rest to the confirm button's centre: 500 of track + 35 of button - 40.
    EXPECT_FLOAT_EQ(slider->getTrackLength(), 495);
    EXPECT_FLOAT_EQ(slider->getIntervalHeight(), 495.0f / 14);
    EXPECT_FALSE(slider->getTrack()->isVisible());
    EXPECT_EQ(raisePicture(), "game_op_raise.png");
    // The confirm button carries the player's chips, while the thumb carries the text from
    // setChipsValue.
    EXPECT_EQ(slider->getConfirmLabel()->getString(), "100");
    EXPECT_EQ(slider->getThumbLabel()->getString(), "0");
    EXPECT_EQ(confirmButton(), Vec2(kX, kY + 35 + 500 + 35));
}

TEST_F(SliderTest, ADragMovesTheValueInStepsAndTheReleaseConfirmsIt)
{
    const float height = slider->getIntervalHeight();
    kit.touchBegan(picture());
    EXPECT_TRUE(slider->getTrack()->isVisible());
    EXPECT_EQ(raisePicture(), "game_op_raise_0.png");
    EXPECT_EQ(calls, std::vector<std::string>({ "began" }));

    kit.touchMoved(above(height - 2.5f));
    EXPECT_EQ(slider->getValue(), 0) << "2.5 points short of a boundary";
    EXPECT_FLOAT_EQ(thumbY(), 40 + height - 2.5f) << "the thumb follows the finger";
    kit.touchMoved(above(height));
    EXPECT_EQ(slider->getValue(), 1);
    // Still inside interval 1, so no second "value 1" is reported; the callback runs on a change
    // of position, not on each move.
    kit.touchMoved(above(height + 3));
    kit.touchMoved(above(3 * height));
    kit.touchMoved(above(5000));
    EXPECT_FLOAT_EQ(thumbY(), 535) << "held at the confirm button's centre";
    EXPECT_EQ(slider->getValue(), 14);
    kit.touchMoved(above(-400));
    EXPECT_FLOAT_EQ(thumbY(), 40) << "held at rest";
    kit.touchMoved(above(2 * height));
    kit.touchEnded(above(2 * height));

    // The jump from 3 to 14 reports only the position reached, not those between. The confirm
    // comes before the end of the touch.
    EXPECT_EQ(calls,
        std::vector<std::string>(
            { "began", "value 1", "value 3", "value 14", "value 0", "value 2", "confirm 2", "ended" }));
    EXPECT_FALSE(slider->getTrack()->isVisible());
    EXPECT_EQ(raisePicture(), "game_op_raise.png");
    EXPECT_FLOAT_EQ(thumbY(), 40) << "back at rest";
    EXPECT_EQ(slider->getValue(), 2) << "kept until setValue";
    slider->setValue(0);
    EXPECT_EQ(slider->getValue(), 0);
}

TEST_F(SliderTest, ReleasingWithoutMovingConfirmsTheValueLastSet)
{
    kit.tap(picture());
    EXPECT_EQ(calls, std::vector<std::string>({ "began", "confirm 0", "ended" }));
}

TEST_F(SliderTest, TouchesThatDoNotBeginOnTheRaisePictureOpenNothing)
{
    // Two points just off the picture's right and lower edges, one where the track stands when it
    // is open, and one far away. The third shows that a folded track takes no touch.
    const Vec2 misses[] = { Vec2(kX + 81, kY), Vec2(kX, kY - 36), Vec2(kX, kY + 200), Vec2(100, 100) };
    for (const Vec2& miss : misses) {
        SCOPED_TRACE(std::to_string(miss.x) + "," + std::to_string(miss.y));
        kit.touchBegan(miss);
        EXPECT_FALSE(slider->getTrack()->isVisible());
        // Moving and lifting must not open the track either, once the beginning of the touch was
        // refused.
        kit.touchMoved(miss + Vec2(0, 200));
        kit.touchEnded(miss + Vec2(0, 200));
    }
    EXPECT_TRUE(calls.empty());

    slider->hide();
    kit.tap(picture());
    EXPECT_TRUE(calls.empty()) << "a hidden slider takes no touch";
}

TEST_F(SliderTest, OneGestureConfirmsOnce)
{
    const float height = slider->getIntervalHeight();
    // Dragged to the top and lifted on the confirm button itself.
    kit.touchBegan(picture());
    // This is 570 points up, beyond the 495 of the track, so the thumb is held at the top and the
    // value is 14.
    kit.touchMoved(confirmButton());
    kit.touchEnded(confirmButton());
    EXPECT_EQ(calls, std::vector<std::string>({ "began", "value 14", "confirm 14", "ended" }));

    calls.clear();
    // The value outlives the gesture, so it is put back by hand; being set from code, it leaves
    // the cleared list empty.
    slider->setValue(0);
    // A second finger on the confirm button while the first holds the track open.
    kit.touchBegan(picture(), 0);
    kit.touchMoved(above(4 * height), 0);
    // Two releases could confirm here, the second finger's on the button and the first finger's on
    // the track. Exactly one confirm may come out of both.
    kit.touchBegan(confirmButton(), 1);
    kit.touchEnded(confirmButton(), 1);
    kit.touchEnded(above(4 * height), 0);
    EXPECT_EQ(calls, std::vector<std::string>({ "began", "value 4", "confirm 4", "ended" }));

    // A second finger on the raise picture does not take the gesture over.
    calls.clear();
    slider->setValue(0);
    kit.touchBegan(picture(), 0);
    kit.touchBegan(picture() + Vec2(0, 20), 1);
    kit.touchMoved(above(height), 0);
    kit.touchEnded(above(height), 0);
    // The first finger has ended the gesture, and the second, still down, must not carry on with
    // it even when it moves far up.
    kit.touchMoved(above(height + 400), 1);
    kit.touchEnded(above(height + 400), 1);
    EXPECT_EQ(calls, std::vector<std::string>({ "began", "value 1", "confirm 1", "ended" }));
}

TEST_F(SliderTest, AGestureCutShortConfirmsNothing)
{
    struct Case {
        const char* what;
        std::function<void()> cut;
        // True where the cut leaves the finger on the screen, so the test has to lift it
        // afterwards; a cancelled touch is already over.
        bool fingerStillDown;
    };
    const Case cases[] = {
        { "the controls close", [this] { slider->hide(); }, true },
        { "the touch is cancelled", [this] { kit.touchCancelled(above(100)); }, false },
        { "the slider leaves the stage", [this] { slider->removeFromParent(); }, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A slider off the stage gets no touches, so it is added again; the reference held since
        // SetUp keeps it alive meanwhile.
        if (!slider->getParent())
            kit.scene()->addChild(slider);
        slider->show();
        // Set before the list is cleared and while the slider is shown again, so each case starts
        // from position 0.
        slider->setValue(0);
        calls.clear();
        kit.touchBegan(picture());
        // 100 points are about 2.83 intervals, and positions are not rounded up, hence "value 2"
        // below.
        kit.touchMoved(above(100));
        c.cut();
        EXPECT_FALSE(slider->getTrack()->isVisible());
        EXPECT_EQ(raisePicture(), "game_op_raise.png");
        // The track has folded, so a tap where its confirm button stood must do nothing.
        kit.touchBegan(confirmButton(), 1);
        kit.touchEnded(confirmButton(), 1);
        if (c.fingerStillDown)
            kit.touchEnded(above(100));
        // "ended" still comes exactly once, although nothing is confirmed, so every "began" has
        // its counterpart; the late lift adds no second one.
        EXPECT_EQ(calls, std::vector<std::string>({ "began", "value 2", "ended" }));
    }
}

TEST_F(SliderTest, TheAllInThumb)
{
    // The flag, not the text, picks the thumb's picture, and passing false brings the usual one
    // back.
    slider->setChipsValue("ALL IN", true);
    EXPECT_EQ(slider->getThumb()->getPictureName(), "bet_control_allin.png");
    EXPECT_EQ(slider->getThumbLabel()->getString(), "ALL IN");
    slider->setChipsValue("20", false);
    EXPECT_EQ(slider->getThumb()->getPictureName(), "bet_control_thumb.png");
}

TEST_F(SliderTest, Renders)
{
    EXPECT_TRUE(engine::testkit::screenshot(kit, slider, "BetControlSliderFolded"));
    // The track is open only while a finger holds it, so the gesture stays unfinished until the
    // picture is taken.
    kit.touchBegan(picture());
    kit.touchMoved(above(6 * slider->getIntervalHeight()));
    slider->setChipsValue("40", false);
    EXPECT_TRUE(engine::testkit::screenshot(kit, slider, "BetControlSliderOpen"));
    kit.touchEnded(above(6 * slider->getIntervalHeight()));
}

} // namespace
