// The slot reel frame by frame on the manual clock: the rest position, the start with its
// speed change, the 56-frame stop phase onto the asked-for cell, the wrap at the strip's
// end, the stops that are ignored or refused, and the touches it swallows.
#include "Classes/Scenes/Home/account/AccountWidgetFixture.h"

#include "Scenes/Home/lobby/ScrollNode.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"

#include <vector>

namespace {

constexpr float kReelHeight = 270;

} // namespace

class ScrollNodeTest : public AccountWidgetTest {
protected:
    void SetUp() override
    {
        AccountWidgetTest::SetUp();
        reel = ScrollNode::create({ 160, kReelHeight });
        ASSERT_NE(reel, nullptr);
        reel->setName("reel");
        reel->setPosition({ 360, 640 });
        reel->setScrollDoneCall([this](int index) { done.push_back(index); });
        kit.scene()->addChild(reel);
    }

    float y() const { return reel->getStripPosition(); }

    // Steps until the reel rests or the frames run out; the frames stepped.
    int stepUntilDone(int limit = 400)
    {
        const size_t before = done.size();
        for (int frame = 1; frame <= limit; ++frame) {
            kit.step();
            if (done.size() > before)
                return frame;
        }
        return -1;
    }

    std::string pictureAtCentre() const
    {
        const int cell = reel->getCentredCell();
        auto* sprite = dynamic_cast<engine::Sprite*>(kit.find("reel/cell_" + std::to_string(cell)));
        return sprite ? sprite->describeText() : std::string("<none>");
    }

    ScrollNode* reel = nullptr;
    std::vector<int> done;
};

TEST_F(ScrollNodeTest, RestsOnPictureOneAndStartsAtSixteenThenItsSpeed)
{
    EXPECT_FLOAT_EQ(y(), kReelHeight / 2 - 980);
    EXPECT_EQ(reel->getCentredCell(), 7);
    EXPECT_EQ(pictureAtCentre(), "m_1.png");

    reel->startScrollWithDelay(0, 22);
    EXPECT_TRUE(reel->isScrolling()) << "scrolling at once, before the delay runs out";
    std::vector<float> moves;
    float last = y();
    for (int frame = 0; frame < 64; ++frame) {
        kit.step();
        moves.push_back(last - y());
        last = y();
    }
    // Frame 1 runs the zero delay and starts the step, which moves from frame 2 on at 16;
    // the second's wait begins in frame 1 too (the time a finished action leaves over goes
    // to the next), so the speed changes in frame 60, after its step.
    EXPECT_EQ(moves[0], 0);
    for (int frame = 2; frame <= 60; ++frame)
        EXPECT_EQ(moves[static_cast<size_t>(frame - 1)], 16) << "frame " << frame;
    EXPECT_EQ(moves[60], 22);
    EXPECT_EQ(moves[63], 22);
    reel->startScrollWithDelay(0, 40);
    kit.step(3);
    EXPECT_EQ(reel->getSpeed(), 22) << "a start while scrolling is ignored";
}

// A delay runs out in the frame whose clock passes it; a delay shorter than a frame, zero
// included, runs out in the first frame after the call.
TEST_F(ScrollNodeTest, TheStartDelayEndsInTheFrameThatPassesIt)
{
    struct Case {
        float delay;
        int firstMovingFrame;
    };
    const Case cases[] = { { 0, 2 }, { 0.001f, 2 }, { 1.0f / 60, 2 }, { 0.02f, 3 }, { 0.5f, 31 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delay);
        reel->stopScroll();
        reel->resetScrollToOrign();
        kit.step();
        reel->startScrollWithDelay(c.delay, 22);
        int moving = -1;
        for (int frame = 1; frame <= 40 && moving < 0; ++frame) {
            const float before = y();
            kit.step();
            if (y() != before)
                moving = frame;
        }
        EXPECT_EQ(moving, c.firstMovingFrame);
    }
}

TEST_F(ScrollNodeTest, ADelayedStopRestsTheCellInFiftySixFrames)
{
    reel->startScrollWithDelay(0, 22);
    kit.step(80);
    reel->stopScrollAtIndexWithDelay(3, 0);
    // The stop's zero delay runs out in the next frame, after that frame's step: the jump is
    // that frame, the rest the 56th counted from it.
    kit.step();
    EXPECT_TRUE(reel->isStopping());
    EXPECT_FLOAT_EQ(y(), -1235 + 300);
    EXPECT_EQ(reel->getSpeed(), 12);

    struct Mark {
        int frame;
        float position;
        float speed;
    };
    const Mark marks[] = { { 11, -1235 + 180, 8 }, { 26, -1235 + 60, 2 }, { 55, -1233, 2 } };
    int frame = 1;
    for (const Mark& mark : marks) {
        SCOPED_TRACE(mark.frame);
        kit.step(mark.frame - frame);
        frame = mark.frame;
        EXPECT_FLOAT_EQ(y(), mark.position);
        EXPECT_EQ(reel->getSpeed(), mark.speed);
        EXPECT_TRUE(done.empty());
    }
    kit.step();
    EXPECT_EQ(done, std::vector<int>({ 3 }));
    EXPECT_FLOAT_EQ(y(), -1235);
    EXPECT_EQ(reel->getCentredCell(), 10);
    EXPECT_EQ(pictureAtCentre(), "m_4.png");
    EXPECT_FALSE(reel->isScrolling());
    EXPECT_FALSE(reel->isStopping());
    EXPECT_EQ(reel->getSpeed(), ScrollNode::kStartSpeed);

    kit.step(30);
    EXPECT_FLOAT_EQ(y(), -1235) << "the step ended at rest";
    EXPECT_EQ(done.size(), 1u) << "called once per stop";
    EXPECT_TRUE(engine::testkit::screenshot(kit, reel, "SlotReelAtRest"));
}

TEST_F(ScrollNodeTest, EachIndexRestsItsCellAndTheStripsEndIsRefused)
{
    struct Case {
        bool delayed;
        int index;
        int centredCell; // -1: refused, the reel runs on
    };
    const Case cases[] = {
        { true, 0, 7 },
        { true, 6, 13 },
        { true, 12, 19 },
        { true, 13, -1 },
        { true, -1, -1 },
        { false, 0, 6 },
        { false, 13, 19 },
        { false, 14, -1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.delayed ? "delayed " : "immediate ") << c.index);
        reel->stopScroll();
        reel->resetScrollToOrign();
        done.clear();
        reel->startScrollWithDelay(0, 22);
        kit.step(70);
        kit.console().clear();
        if (c.delayed)
            reel->stopScrollAtIndexWithDelay(c.index, 0.1f);
        else
            reel->stopScrollAtIndex(c.index);
        const int frames = stepUntilDone(200);
        if (c.centredCell < 0) {
            EXPECT_EQ(frames, -1);
            EXPECT_TRUE(reel->isScrolling());
            EXPECT_TRUE(kit.console().contains("lies past the strip, refused"));
            continue;
        }
        EXPECT_EQ(done, std::vector<int>({ c.index }));
        EXPECT_EQ(reel->getCentredCell(), c.centredCell);
        EXPECT_EQ(pictureAtCentre(), "m_" + std::to_string(c.centredCell % 7 + 1) + ".png");
    }
}

TEST_F(ScrollNodeTest, AFastReelWrapsToTheStripsBottomInTheSameFrame)
{
    reel->startScrollWithDelay(0, 22);
    kit.step(62);
    ASSERT_EQ(reel->getSpeed(), 22);
    int wraps = 0;
    for (int frame = 0; frame < 150; ++frame) {
        const float before = y();
        kit.step();
        if (before - 22 < kReelHeight - ScrollNode::kStripHeight) {
            EXPECT_FLOAT_EQ(y(), 0) << "from " << before;
            ++wraps;
        } else {
            EXPECT_FLOAT_EQ(y(), before - 22);
        }
    }
    EXPECT_GE(wraps, 1);
}

TEST_F(ScrollNodeTest, StopsThatAreIgnoredOrRefused)
{
    // A delayed stop asked of an idle reel does nothing, even when the reel starts before
    // the delay would have run out.
    reel->stopScrollAtIndexWithDelay(2, 0.5f);
    reel->startScrollWithDelay(0, 22);
    EXPECT_EQ(stepUntilDone(200), -1);
    EXPECT_TRUE(reel->isScrolling());

    // stopScroll holds the strip where it is and calls nothing.
    reel->stopScroll();
    const float held = y();
    kit.step(20);
    EXPECT_FLOAT_EQ(y(), held);
    EXPECT_FALSE(reel->isScrolling());
    EXPECT_TRUE(done.empty());
    reel->resetScrollToOrign();
    EXPECT_EQ(reel->getCentredCell(), 7);

    // A second stop during the stop phase is refused: the first one rests.
    reel->startScrollWithDelay(0, 22);
    kit.step(70);
    reel->stopScrollAtIndex(4);
    kit.step(5);
    ASSERT_TRUE(reel->isStopping());
    reel->stopScrollAtIndex(1);
    reel->stopScrollAtIndexWithDelay(2, 0);
    EXPECT_EQ(kit.console().count("the reel is already stopping"), 2u);
    EXPECT_GT(stepUntilDone(), 0);
    EXPECT_EQ(done, std::vector<int>({ 4 }));
    EXPECT_EQ(reel->getCentredCell(), 10);
}

TEST_F(ScrollNodeTest, TheReelSwallowsTouchesOnItself)
{
    int pressed = 0;
    engine::ui::Button* under = engine::ui::Button::create("button_back.png");
    under->setName("under");
    under->setScale9Enabled(true);
    under->setContentSize({ 400, 400 });
    under->setPosition({ 360, 640 });
    under->addClickEventListener([&](engine::Ref*) { ++pressed; });
    kit.scene()->addChild(under, -1);

    kit.tap(engine::Vec2(360, 640));
    EXPECT_EQ(pressed, 0);
    kit.tap(engine::Vec2(360, 800)); // on the button, above the reel
    EXPECT_EQ(pressed, 1);

    const float before = y();
    kit.drag(engine::Vec2(360, 600), engine::Vec2(360, 400));
    EXPECT_FLOAT_EQ(y(), before) << "the strip cannot be dragged";
}
