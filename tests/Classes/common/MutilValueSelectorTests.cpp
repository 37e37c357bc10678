// The two-thumb range slider, dragged by touch: picking, bounds, thumbs lying on each
// other, the snap at the end, and what the change callback hears.
#include "common/MutilValueSelector.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/render/PictureManifest.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "kit/TestKit.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

const char* const kWideBar = "test/range580.png";

// The bar is 580 points wide with 10 left at either end, so its seven steps are (580 - 20) / 7 =
// 80 points each. Values 1 to 8 sit at 10 to 570 on the slider and at 80 to 640 in the world.
class MutilValueSelectorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::PictureEntry bar;
        bar.width = 580;
        bar.height = 20;
        // The slider takes its size from this picture, so the entry must be there before create is
        // called. The manifest is a singleton, so TearDown takes the entry out again.
        engine::PictureManifest::getInstance()->addPicture(kWideBar, bar);

        kit.runScene();
        holder = engine::Node::create();
        kit.scene()->addChild(holder);
        slider = MutilValueSelector::create(kWideBar, kWideBar, "unused.png");
        ASSERT_NE(slider, nullptr);
        slider->setPosition(engine::Vec2(360, 300)); // its space starts at (70, 290)
        holder->addChild(slider);
        slider->setValueChangeCallback([this](engine::Vec2 range) { heard.push_back(range); });

        // Sees the touches the slider does not claim (it swallows those it does).
        below = engine::EventListenerTouchOneByOne::create();
        // Returning false lets the touch go, so a whole drag adds one to the count, for its
        // beginning only.
        below->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++touchesBelow;
            return false;
        };
        below->claimTest = [](const engine::Vec2&) { return false; };
        kit.dispatcher()->addEventListenerWithFixedPriority(below, 1);
        kit.step();
    }
    void TearDown() override
    {
        // The listener's callback holds the fixture's address and must not stay behind in the
        // dispatcher.
        kit.dispatcher()->removeEventListener(below);
        engine::PictureManifest::getInstance()->removePicture(kWideBar);
    }

    // The world point of a value on the slider's track (step 80: x = 80 (v - 1) + 10).
    static engine::Vec2 at(float value) { return engine::Vec2(70 + 80 * (value - 1) + 10, 300); }
    static engine::Vec2 range(float low, float high) { return engine::Vec2(low, high); }

    std::vector<engine::Sprite*> thumbs() const
    {
        std::vector<engine::Sprite*> found;
        for (engine::Node* child : slider->getChildren()) {
            if (child->getName() == "thumb")
                found.push_back(dynamic_cast<engine::Sprite*>(child));
        }
        return found;
    }

    engine::testkit::TestKit kit;
    // Stands between the scene and the slider so that a test can hide the slider's parent alone.
    engine::Node* holder = nullptr;
    MutilValueSelector* slider = nullptr;
    engine::EventListenerTouchOneByOne* below = nullptr;
    // Keeps the ranges in the order the callback gave them. setValueRange reports too, so tests
    // clear this before counting what a drag reports.
    std::vector<engine::Vec2> heard;
    int touchesBelow = 0;
};

TEST(MutilValueSelectorBuild, TakesTheBackgroundsSizeAndStartsAtOneToFour)
{
    engine::testkit::TestKit kit;
    MutilValueSelector* slider
        = MutilValueSelector::create("createMatch/scrollbar1.png", "createMatch/scrollbar2.png", "x.png");
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->getContentSize(), engine::Size(500, 20));
    EXPECT_EQ(slider->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(slider->getValueRange(), engine::Vec2(1, 4));
    std::vector<engine::Vec2> places;
    for (engine::Node* child : slider->getChildren()) {
        if (child->getName() == "thumb") {
            places.push_back(child->getPosition());
            EXPECT_EQ(dynamic_cast<engine::Sprite*>(child)->describeText(), "createMatch/circle.png");
        }
    }
    // step = 480 / 7 = 68 (whole points): the upper thumb starts three steps in.
    EXPECT_EQ(places, (std::vector<engine::Vec2> { engine::Vec2(10, 10), engine::Vec2(214, 10) }));
    EXPECT_EQ(MutilValueSelector::create("no_such.png", "createMatch/scrollbar2.png", ""), nullptr);
}

// The expected values fit x / 80 rounded to the nearest whole number, plus 1, with the 10 points
// of margin left in x. So 39 is still 1 and 40 is 2; 519 (6.49) is 7 and 520 (6.5) is 8. At the
// far end 580 gives 7.25, which is still 8.
TEST_F(MutilValueSelectorTest, ReadsPositionsAsWholeValues)
{
    struct Case {
        float x;
        int value;
    };
    const Case cases[] = { { 0, 1 }, { 10, 1 }, { 39, 1 }, { 40, 2 }, { 90, 2 }, { 170, 3 }, { 330, 5 },
        { 519, 7 }, { 520, 8 }, { 570, 8 }, { 580, 8 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(slider->pointToValue(c.x), c.value);
    }
}

TEST_F(MutilValueSelectorTest, SetValueRangePlacesTheThumbsAndTells)
{
    slider->setValueRange(range(1, 5));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], range(1, 5));
    std::vector<engine::Sprite*> both = thumbs();
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0]->getPosition(), engine::Vec2(10, 10));
    EXPECT_EQ(both[1]->getPosition(), engine::Vec2(330, 10));

    // The track shows between the thumbs from the next frame.
    kit.step();
    // The track is the second child. With the thumbs at 10 and 330 it shows 330 - 10 = 320 points
    // of its picture, cut from 10 and placed at 10, so the picture is uncovered and not squeezed.
    engine::Sprite* track = dynamic_cast<engine::Sprite*>(slider->getChildren()[1]);
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->getTextureRect().origin, engine::Vec2(10, 0));
    EXPECT_EQ(track->getTextureRect().size, engine::Size(320, 20));
    EXPECT_EQ(track->getPosition(), engine::Vec2(10, 0));
}

TEST_F(MutilValueSelectorTest, DraggingAThumbFollowsTheFingerWithinItsBoundsThenSnaps)
{
    struct Case {
        const char* what;
        engine::Vec2 start;
        float grab; // the value under the finger
        float dropX; // world x where the finger ends
        engine::Vec2 end;
    };
    // Drops are world points: 250 is 180 on the slider, and 180 / 80 = 2.25 gives value 3. A drop
    // past the other thumb stops at it: 700 would be 630, but the upper thumb at 330 holds the
    // lower one to 5. The grabbed value must be one of the two in start, or no thumb lies under
    // the finger.
    const Case cases[] = {
        { "lower to 3", range(1, 5), 1, 250, range(3, 5) },
        { "lower up against the upper", range(1, 5), 1, 700, range(5, 5) },
        { "upper down to 2", range(1, 5), 5, 160, range(1, 2) },
        { "upper down against the lower", range(3, 6), 6, 0, range(3, 3) },
        { "upper to the end", range(2, 4), 4, 719, range(2, 8) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        slider->setValueRange(c.start);
        heard.clear();
        const engine::Vec2 from = at(c.grab);
        kit.touchBegan(from);
        kit.touchMoved(from + engine::Vec2(1, 0)); // decides the drag, moves nothing
        // The deciding move is reported too, with the range unchanged. With the two moves and the
        // end below it makes four calls; the touch's beginning makes none.
        EXPECT_EQ(heard.back(), c.start);
        kit.touchMoved(engine::Vec2((from.x + c.dropX) / 2, 300));
        kit.touchMoved(engine::Vec2(c.dropX, 320)); // the y of the finger does not matter
        kit.touchEnded(engine::Vec2(c.dropX, 320));
        EXPECT_EQ(heard.size(), 4u) << "each move and the end";
        EXPECT_EQ(heard.back(), c.end);
        EXPECT_EQ(slider->getValueRange(), c.end);
        touchesBelow = 0;

        // Gives the snap time to finish: a thumb dropped at 180 on the slider must come to rest at
        // 170, the place of value 3.
        kit.stepSeconds(0.1);
        std::vector<engine::Sprite*> both = thumbs();
        std::vector<float> xs { both[0]->getPositionX(), both[1]->getPositionX() };
        std::sort(xs.begin(), xs.end());
        EXPECT_FLOAT_EQ(xs[0], 80 * (c.end.x - 1) + 10);
        EXPECT_FLOAT_EQ(xs[1], 80 * (c.end.y - 1) + 10);
        EXPECT_FLOAT_EQ(both[0]->getPositionY(), 10);
    }
    EXPECT_EQ(touchesBelow, 0);
}

TEST_F(MutilValueSelectorTest, ThumbsOnEachOtherWaitForTenPointsOfTravel)
{
    struct Case {
        const char* what;
        float firstMove; // horizontal travel of the deciding move
        float dropX;
        engine::Vec2 end;
    };
    // Both thumbs start at value 3, world x 240, so the touch alone cannot tell which is meant and
    // the direction has to. Travel of 12 settles it, 10 does not, and the last drop also stays at
    // 10 so that no later move settles it.
    const Case cases[] = {
        { "right moves the upper thumb", 12, at(5).x, range(3, 5) },
        { "left moves the lower thumb", -12, at(1).x, range(1, 3) },
        { "10 points decide nothing", 10, at(3).x + 10, range(3, 3) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        slider->setValueRange(range(3, 3));
        heard.clear();
        kit.touchBegan(at(3));
        kit.touchMoved(at(3) + engine::Vec2(c.firstMove, 0));
        kit.touchMoved(engine::Vec2(c.dropX, 300));
        kit.touchEnded(engine::Vec2(c.dropX, 300));
        EXPECT_EQ(heard.size(), 3u);
        EXPECT_EQ(heard.back(), c.end);
        kit.stepSeconds(0.1);
    }
}

TEST_F(MutilValueSelectorTest, OnlyTheThumbsTakeTouches)
{
    slider->setValueRange(range(1, 5));
    heard.clear();
    kit.tap(at(3)); // on the track between the thumbs
    EXPECT_EQ(touchesBelow, 1);

    // The drag starts right on the lower thumb, so only the hidden parent can be the reason the
    // slider lets it go.
    holder->setVisible(false);
    kit.drag(at(1), at(4), 4);
    EXPECT_EQ(touchesBelow, 2) << "a slider in a hidden parent ignores touches";
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(slider->getValueRange(), range(1, 5));
}

} // namespace
