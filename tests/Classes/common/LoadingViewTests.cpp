/*
 * Runs the shared LoadingView through showing, hiding, timing out and a change of scene. What gets
 * past it is measured by a button below, which counts taps, and by a second keyboard delegate,
 * which counts back keys. Time is stepped in frames of 1/60 s, so time-outs and picture changes
 * can be checked to the frame.
 */
#include "common/LoadingView.h"

#include "OverlayFixture.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"

#include "engine/scene/Animation.h"
#include <string>
#include <vector>

namespace {

class LoadingViewTest : public OverlayTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up before the shared view is fetched.
        OverlayTest::SetUp();
        view = LoadingView::getInstance();
        ASSERT_NE(view, nullptr);
    }
    LoadingView* view = nullptr;
};

TEST_F(LoadingViewTest, ShowBlocksTouchesAndTheBackKeyUntilHidden)
{
    addButtonBelow();
    // Registered before the view is shown, so the view's own entry comes later and gets the back
    // key first.
    KeyboardDispatcher::getInstance()->addDelegate(&below);
    view->show();
    kit.step();

    EXPECT_EQ(view->getParent(), kit.scene());
    EXPECT_EQ(view->getLocalZOrder(), 65536);
    EXPECT_EQ(view->getFillColor(), engine::Color4B(0, 0, 0, 175));
    EXPECT_EQ(view->getSpinner()->getPosition(), engine::Vec2(360, 640));
    kit.tap(engine::Vec2(100, 100));
    kit.pressBack();
    EXPECT_EQ(tapsBelow, 0);
    EXPECT_EQ(below.backKeys, 0);
    EXPECT_TRUE(view->isVisible());

    view->hide();
    EXPECT_FALSE(view->isVisible());
    // Hiding has to stop the spinner's animation as well as take the view out of sight.
    EXPECT_EQ(view->getSpinner()->getNumberOfRunningActions(), 0u);
    kit.tap(engine::Vec2(100, 100));
    kit.pressBack();
    EXPECT_EQ(tapsBelow, 1);
    EXPECT_EQ(below.backKeys, 1);
}

TEST_F(LoadingViewTest, ShowWithTimeOutBlocksTouchesButNotTheBackKey)
{
    addButtonBelow();
    KeyboardDispatcher::getInstance()->addDelegate(&below);
    view->showWithTimeOut(30);
    // This way of showing registers no keyboard delegate, which is why the back key reaches the
    // one below while taps are still held back.
    EXPECT_FALSE(KeyboardDispatcher::getInstance()->hasDelegate(view));
    kit.tap(engine::Vec2(100, 100));
    kit.pressBack();
    EXPECT_EQ(tapsBelow, 0);
    EXPECT_EQ(below.backKeys, 1);
}

TEST_F(LoadingViewTest, HidesItselfAtItsTimeOut)
{
    KeyboardDispatcher::getInstance()->addDelegate(&below);
    view->show();
    // One frame short of the 180 s of a plain show(): the view must still be there, and the single
    // step after it must hide it.
    kit.stepSeconds(180 - 1.0 / 60);
    EXPECT_TRUE(view->isVisible());
    kit.step();
    EXPECT_FALSE(view->isVisible());
    kit.pressBack();
    EXPECT_EQ(below.backKeys, 1);

    view->showWithTimeOut(30);
    kit.stepSeconds(30);
    EXPECT_FALSE(view->isVisible());
}

// Hiding has to cancel the running time-out. If the first one lived on, it would end the second
// showing after 2 s, at 10 s in all. Counted anew, the second showing is still up after 8 s and
// gone after 10.
TEST_F(LoadingViewTest, EveryShowingCountsItsOwnTimeOut)
{
    view->showWithTimeOut(10);
    kit.stepSeconds(8);
    view->hide();
    view->showWithTimeOut(10);
    kit.stepSeconds(8); // 16 s after the first showing
    EXPECT_TRUE(view->isVisible());
    kit.stepSeconds(2);
    EXPECT_FALSE(view->isVisible());
}

TEST_F(LoadingViewTest, HidingWhatWasNeverShownChangesNothing)
{
    view->hide();
    view->hide();
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(view->getParent(), nullptr);
    EXPECT_EQ(delegateCount(), 0u);
}

// One hide does not undo two shows: a keyboard entry remains for a view that is no longer visible.
// The key still visits that entry, as the console line shows, but goes on to the delegate below.
// Switching the scene clears the entry.
TEST_F(LoadingViewTest, ShownTwiceHiddenOnceLeavesAnEntryThatLetsTheKeyPass)
{
    KeyboardDispatcher::getInstance()->addDelegate(&below);
    view->show();
    view->show();
    view->hide();
    EXPECT_FALSE(view->isVisible());
    EXPECT_TRUE(KeyboardDispatcher::getInstance()->hasDelegate(view));
    kit.pressBack();
    EXPECT_EQ(below.backKeys, 1);
    EXPECT_TRUE(kit.console().contains("onKeyBackClicked className:LoadingView"));

    ASSERT_NE(SceneSwitcher::switchScene(SCENE_LOGIN), nullptr);
    EXPECT_FALSE(KeyboardDispatcher::getInstance()->hasDelegate(view));
}

TEST_F(LoadingViewTest, TheSpinnerRunsTheLoadingAnimation)
{
    view->show();
    engine::Animation* animation = engine::AnimationCache::getInstance()->getAnimation("loading");
    ASSERT_NE(animation, nullptr);
    ASSERT_EQ(animation->getFrameCount(), 6u);
    EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), 0.3f);
    EXPECT_EQ(animation->getFrame(0)->getRect(), engine::Rect(0, 0, 209, 230));

    std::vector<std::string> shown;
    std::vector<int> frames;
    // Six pictures of 18 frames make 108, and one frame more lets the return to the first picture
    // be seen. A picture is noted only when it changes, together with the frame it appeared in.
    for (int frame = 1; frame <= 6 * 18 + 1; ++frame) {
        kit.step();
        const std::string now = view->getSpinner()->describeText();
        if (shown.empty() || shown.back() != now) {
            shown.push_back(now);
            frames.push_back(frame);
        }
    }
    // Six pictures of 0.3 s each (18 frames), then round again.
    EXPECT_EQ(shown,
        (std::vector<std::string> { "loading1.png", "loading2.png", "loading3.png", "loading4.png",
            "loading5.png", "loading6.png", "loading1.png" }));
    ASSERT_EQ(frames.size(), 7u);
    // The first picture is up after the first step. The later ones start at multiples of 0.3 s *
    // 60 = 18 frames, the sixth at 5 * 18 = 90.
    EXPECT_EQ(
        std::vector<int>(frames.begin(), frames.begin() + 6), (std::vector<int> { 1, 18, 36, 54, 72, 90 }));
    // The endless loop count leaves the wrap a frame of rounding either way.
    EXPECT_NEAR(frames[6], 108, 1);
}

// The view outlives the scene it was shown on: the switch leaves it without a parent, and the same
// pointer is shown again on the new scene.
TEST_F(LoadingViewTest, LeavesWithTheOutgoingSceneAndComesBackOnTheNext)
{
    view->show();
    ASSERT_NE(SceneSwitcher::switchScene(SCENE_LOGIN), nullptr);
    kit.step();
    EXPECT_EQ(kit.find("LoadingView"), nullptr);
    EXPECT_EQ(view->getParent(), nullptr);

    addButtonBelow();
    view->show();
    EXPECT_EQ(view->getParent(), kit.scene());
    kit.tap(engine::Vec2(100, 100));
    EXPECT_EQ(tapsBelow, 0);
    // The second showing gets its full 180 s, whatever ran on the first scene.
    kit.stepSeconds(180);
    EXPECT_FALSE(view->isVisible());
}

} // namespace
