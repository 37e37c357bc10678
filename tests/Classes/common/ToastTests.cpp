/*
 * Shows toasts on a test stage, runs the frame clock and checks which text is up, for how long,
 * and how its bubble is laid out. The fixture reads the text out of the node tree and counts the
 * steps until it changes, so times are checked as exact frame counts at 60 frames a second.
 * ToastLayer::s_instance is the shared state the tests look at: it is the layer of the toast now
 * showing, and null once the queue has run dry.
 */
#include "common/Toast.h"

#include "OverlayFixture.h"

#include "engine/render/Scale9Sprite.h"
#include "engine/text/Label.h"

namespace {

class ToastTest : public OverlayTest {
protected:
    // The text on screen now, or "" when no toast shows.
    std::string shownText() const
    {
        engine::Node* text = kit.find("toast/bubble/text");
        return text ? text->describeText() : std::string();
    }
    // Steps until the text on screen changes (at most the frames given); the frames taken.
    int framesUntilChange(int limit)
    {
        // The text is read before the first step, so a toast made just before the call is the
        // starting point. Two toasts in a row with the same text would count as no change. Past
        // the limit the result is -1, which matches no expected frame count.
        const std::string before = shownText();
        for (int frame = 1; frame <= limit; ++frame) {
            kit.step();
            if (shownText() != before)
                return frame;
        }
        return -1;
    }
};

TEST_F(ToastTest, ToastsShowOneAfterAnotherEachForItsOwnTime)
{
    // All three are made in the same frame, but a toast's time starts only when it comes up. "two"
    // therefore lasts 120 frames after "one" has gone; counted from its making it would have only
    // 60 left.
    Toast::makeToast("one", 1);
    Toast::makeToast("two", 2);
    Toast::makeToast("three", 0.5f);
    EXPECT_EQ(shownText(), "one");
    EXPECT_EQ(ToastLayer::s_instance->getLocalZOrder(), 10000);

    EXPECT_EQ(framesUntilChange(200), 60);
    EXPECT_EQ(shownText(), "two");
    EXPECT_EQ(framesUntilChange(200), 120);
    EXPECT_EQ(shownText(), "three");
    EXPECT_EQ(framesUntilChange(200), 30);
    EXPECT_EQ(shownText(), "");
    EXPECT_EQ(ToastLayer::s_instance, nullptr);

    // Idle again: the next one shows at once.
    Toast::makeToast("four", 1);
    EXPECT_EQ(shownText(), "four");
}

TEST_F(ToastTest, FadesOutOverTheSecondHalf)
{
    Toast::makeToast("fade", 2);
    ToastLayer* layer = ToastLayer::s_instance;
    engine::Node* text = kit.find("toast/bubble/text");
    // A toast of 2 s is opaque for its first second and fades over the other. At 1.5 s it is half
    // way, near 127, and the limits of 100 and 160 leave room for a frame more or less.
    kit.stepSeconds(1);
    EXPECT_EQ(text->getDisplayedOpacity(), 255);
    kit.stepSeconds(0.5);
    EXPECT_LT(text->getDisplayedOpacity(), 160);
    EXPECT_GT(text->getDisplayedOpacity(), 100);
    EXPECT_EQ(ToastLayer::s_instance, layer);
}

TEST_F(ToastTest, WideTextsWrapAt540AndTheBubbleGrows)
{
    Toast::makeToast("short", 1);
    auto* bubble = dynamic_cast<engine::Scale9Sprite*>(kit.find("toast/bubble"));
    auto* label = dynamic_cast<engine::Label*>(kit.find("toast/bubble/text"));
    ASSERT_NE(bubble, nullptr);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getStringNumLines(), 1);
    EXPECT_EQ(bubble->getContentSize(), label->getContentSize() + engine::Size(30, 30));
    EXPECT_EQ(bubble->getPosition(), engine::Vec2(360, 640));
    const float oneLine = bubble->getContentSize().height;
    // The first toast lasts 1 s, so after 1.1 s the stage is free and the next shows at once
    // instead of queueing. Its nodes are gone by then, so bubble and label must be looked up
    // again.
    kit.stepSeconds(1.1);

    Toast::makeToast(std::string(60, 'w') + " " + std::string(60, 'w'), 1);
    bubble = dynamic_cast<engine::Scale9Sprite*>(kit.find("toast/bubble"));
    label = dynamic_cast<engine::Label*>(kit.find("toast/bubble/text"));
    ASSERT_NE(label, nullptr);
    EXPECT_GT(label->getStringNumLines(), 1);
    // The limit is on the label; the bubble adds its 30 and may be up to 570 wide.
    EXPECT_LE(label->getContentSize().width, 540);
    EXPECT_GT(bubble->getContentSize().height, oneLine);
    EXPECT_EQ(label->getPosition(),
        engine::Vec2(bubble->getContentSize().width / 2, bubble->getContentSize().height / 2));
}

TEST_F(ToastTest, AZeroDurationGoesAtOnceAndTheNextFollows)
{
    Toast::makeToast("gone", 0);
    Toast::makeToast("next", 1);
    EXPECT_EQ(shownText(), "gone");
    // Even a zero duration is on screen until the next step, and that same step brings up "next"
    // with no empty frame between.
    EXPECT_EQ(framesUntilChange(3), 1);
    EXPECT_EQ(shownText(), "next");
}

TEST_F(ToastTest, ASceneSwitchCarriesTheQueueToTheNewScene)
{
    // Five seconds are 300 frames, so within the two steps below only the scene switch can end
    // this toast.
    Toast::makeToast("old scene", 5);
    Toast::makeToast("new scene", 1);
    engine::Scene* next = SceneSwitcher::switchScene(SCENE_LOGIN);
    ASSERT_NE(next, nullptr);
    kit.step(); // the old scene goes, and its toast with it
    kit.step(); // the next one comes up on the new scene
    ASSERT_EQ(kit.scene(), next);
    EXPECT_EQ(shownText(), "new scene");
    ASSERT_NE(ToastLayer::s_instance, nullptr);
    EXPECT_EQ(ToastLayer::s_instance->getParent(), next);
}

} // namespace
