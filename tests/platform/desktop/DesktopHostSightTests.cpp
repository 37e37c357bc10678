// The sight check a host built for tests runs on each scripted screenshot (the world's host
// does): the host run in this process, headless, on a scene of its own, with the test kit's
// check plugged in. A covered label and a control whose touch another node takes fail the
// screenshot step, naming them; the script's exemptions let a node off for one screenshot.
#include "DesktopHost.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/event/Touch.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "kit/HostSightCheck.h"
#include "kit/TempFolder.h"
#include "kit/TestKit.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

using namespace engine;

namespace {

// The scene: a caption under a small card drawn after it, a caption nothing covers and,
// when asked, a button under an invisible layer that swallows the touches on it and a button
// whose centre lies past the screen's right edge.
class SightApplication : public Application {
public:
    explicit SightApplication(bool blockedButton, bool beyondButton = false)
        : m_blockedButton(blockedButton)
        , m_beyondButton(beyondButton)
    {
    }

    bool applicationDidFinishLaunching() override
    {
        Director* director = Director::getInstance();
        if (!director->getOpenGLView())
            director->setOpenGLView(GLView::createWithRect("Sight", Rect(0, 0, 360, 640), 1));
        director->setAnimationInterval(1.0 / 60);
        director->getOpenGLView()->setDesignResolutionSize(720, 1280, ResolutionPolicy::EXACT_FIT);
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(Color4B(20, 40, 60, 255)), -1);

        Label* hidden = Label::createWithSystemFont("Covered caption", "黑体", 36);
        hidden->setName("hidden_label");
        hidden->setPosition(360, 600);
        scene->addChild(hidden);
        LayerColor* card = LayerColor::create(Color4B(200, 200, 200, 255), 400, 100);
        card->setName("card");
        card->setPosition(160, 550);
        scene->addChild(card);

        Label* shown = Label::createWithSystemFont("Plain caption", "黑体", 36);
        shown->setName("shown_label");
        shown->setPosition(360, 1000);
        scene->addChild(shown);

        if (m_blockedButton) {
            addButton(scene, "btn_under", Vec2(360, 300));
            LayerColor* blocker = LayerColor::create(Color4B(0, 0, 0, 0), 300, 200);
            blocker->setName("blocker");
            blocker->setPosition(210, 200);
            scene->addChild(blocker);
            auto swallow = EventListenerTouchOneByOne::create();
            swallow->setSwallowTouches(true);
            swallow->claimTest = [blocker](const Vec2& at) {
                const Vec2 local = blocker->convertToNodeSpace(at);
                const Size& size = blocker->getContentSize();
                return local.x >= 0 && local.y >= 0 && local.x < size.width && local.y < size.height;
            };
            swallow->onTouchBegan
                = [swallow](Touch* touch, Event*) { return swallow->claimTest(touch->getLocation()); };
            director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(swallow, blocker);
        }
        if (m_beyondButton) {
            addButton(scene, "btn_beyond", Vec2(790, 800));
        }
        director->runWithScene(scene);
        return true;
    }

    void applicationDidEnterBackground() override { }
    void applicationWillEnterForeground() override { }

private:
    // A 200 x 100 control with a touch callback, centred at the point.
    static void addButton(Scene* scene, const char* name, const Vec2& centre)
    {
        ui::Button* button = ui::Button::create();
        button->setName(name);
        button->ignoreContentAdaptWithSize(false);
        button->setContentSize(Size(200, 100));
        button->setPosition(centre);
        button->addTouchEventListener([](Ref*, ui::Widget::TouchEventType) {});
        scene->addChild(button);
    }

    bool m_blockedButton;
    bool m_beyondButton;
};

struct Outcome {
    int exitCode = -1;
    std::string errors;
};

class DesktopHostSight : public ::testing::Test {
protected:
    // The host run on the script, with the sight check or without it.
    Outcome run(
        const std::string& script, bool blockedButton = false, bool check = true, bool beyondButton = false)
    {
        const std::string file = folder.file("script.txt");
        std::ofstream(file, std::ios::binary) << script;
        desktop::HostOptions options;
        options.headless = true;
        options.script = file;
        options.writable = folder.file("writable");
        desktop::Host host(
            [blockedButton, beyondButton] { return new SightApplication(blockedButton, beyondButton); });
        if (check)
            host.setScreenshotCheck(testkit::hostSightCheck());
        Outcome outcome;
        ::testing::internal::CaptureStderr();
        outcome.exitCode = host.run(options);
        outcome.errors = ::testing::internal::GetCapturedStderr();
        return outcome;
    }
    std::string shot(const std::string& name) const { return folder.file(name); }

    // A host's run ends the director for good, as the engine's end does: the kit starts the
    // engine afresh for each test and puts back what the run changed (the writable folder,
    // the clock), so that the tests run in one process in any order.
    testkit::TestKit kit;
    testkit::TempFolder folder { "qv-host-sight" };
};

TEST_F(DesktopHostSight, ACoveredLabelFailsTheScreenshotStepNamingItAndWhatCoversIt)
{
    const Outcome outcome = run("frames 2\nscreenshot " + shot("covered.png") + "\n");
    EXPECT_EQ(outcome.exitCode, 3);
    EXPECT_NE(outcome.errors.find("script line 2: screenshot \"covered\": what a player sees is wanting"),
        std::string::npos)
        << outcome.errors;
    EXPECT_NE(outcome.errors.find("Label \"hidden_label\""), std::string::npos) << outcome.errors;
    EXPECT_NE(outcome.errors.find("it is covered"), std::string::npos) << outcome.errors;
    EXPECT_NE(outcome.errors.find("by LayerColor \"card\""), std::string::npos) << outcome.errors;
    EXPECT_EQ(outcome.errors.find("shown_label"), std::string::npos) << outcome.errors;
    // The frame is written first, to be looked at.
    EXPECT_TRUE(std::filesystem::exists(shot("covered.png")));
}

TEST_F(DesktopHostSight, AControlWhoseTouchAnotherNodeTakesFailsTheStep)
{
    const Outcome outcome = run("frames 2\nexempt hidden_label its card is the one in the test\nscreenshot "
            + shot("touch.png") + "\n",
        true);
    EXPECT_EQ(outcome.exitCode, 3);
    EXPECT_NE(outcome.errors.find("Button \"btn_under\""), std::string::npos) << outcome.errors;
    EXPECT_NE(outcome.errors.find("is taken by LayerColor \"blocker\" in Scene first"), std::string::npos)
        << outcome.errors;
    EXPECT_EQ(outcome.errors.find("hidden_label"), std::string::npos) << outcome.errors;
}

// A tapeach taps as tap does: a touch another node would take fails the step at once, instead
// of the wait after it running out with the touches lost.
TEST_F(DesktopHostSight, ATapEachWhoseTouchAnotherNodeTakesFailsAtOnce)
{
    const Outcome outcome = run("tapeach btn_under\nwaitfor never_there 30\n", true, false);
    EXPECT_EQ(outcome.exitCode, 3);
    EXPECT_NE(outcome.errors.find("script line 1: a touch on \"btn_under\" at "), std::string::npos)
        << outcome.errors;
    EXPECT_NE(outcome.errors.find("is taken by LayerColor \"blocker\" in Scene first"), std::string::npos)
        << outcome.errors;
}

// A plain tap is refused the same ways, at once and naming why: a touch another node would
// take, and a node whose centre no finger could reach (nothing is touched then).
TEST_F(DesktopHostSight, ATapOnANodeAPersonCouldNotTouchFailsAtOnce)
{
    const Outcome taken = run("tap btn_under\nframes 1\n", true, false);
    EXPECT_EQ(taken.exitCode, 3);
    EXPECT_NE(
        taken.errors.find("script line 1: a touch on \"btn_under\" at (360, 300) is taken by LayerColor "
                          "\"blocker\" in Scene first"),
        std::string::npos)
        << taken.errors;
}

TEST_F(DesktopHostSight, ATapOnANodeCentredOffTheScreenFailsAtOnce)
{
    const Outcome beyond = run("tap btn_beyond\nframes 1\n", false, false, true);
    EXPECT_EQ(beyond.exitCode, 3);
    EXPECT_NE(
        beyond.errors.find("script line 1: the centre of \"btn_beyond\", (790, 800), is off the screen"),
        std::string::npos)
        << beyond.errors;
}

// Each run below in a test of its own: a host runs once on an engine, as the engine's end
// is final.
const char* const kExemptCovered = "exempt hidden_label the card hides it on purpose\n";

TEST_F(DesktopHostSight, AnExemptionLetsTheNodeOff)
{
    const Outcome outcome
        = run(std::string("frames 2\n") + kExemptCovered + "screenshot " + shot("a.png") + "\n");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
}

TEST_F(DesktopHostSight, AnExemptionHoldsForTheNextScreenshotOnly)
{
    const Outcome outcome = run(std::string("frames 2\n") + kExemptCovered + "screenshot " + shot("a.png")
        + "\nscreenshot " + shot("b.png") + "\n");
    EXPECT_EQ(outcome.exitCode, 3);
    EXPECT_NE(outcome.errors.find("script line 4: screenshot \"b\""), std::string::npos) << outcome.errors;
}

TEST_F(DesktopHostSight, AnExemptionThatLetsNothingOffFails)
{
    const Outcome outcome = run(std::string("frames 2\n") + kExemptCovered
        + "exempt shown_label it reads well anyway\nscreenshot " + shot("a.png") + "\n");
    EXPECT_EQ(outcome.exitCode, 3);
    EXPECT_NE(outcome.errors.find("the exemption of \"shown_label\" is not needed"), std::string::npos)
        << outcome.errors;
}

TEST_F(DesktopHostSight, AnExemptionThatNamesNoNodeFails)
{
    const Outcome outcome = run(std::string("frames 2\n") + kExemptCovered
        + "exempt no_such_node it is gone\nscreenshot " + shot("a.png") + "\n");
    EXPECT_EQ(outcome.exitCode, 3);
    EXPECT_NE(outcome.errors.find("the exemption of \"no_such_node\" names no node"), std::string::npos)
        << outcome.errors;
}

TEST_F(DesktopHostSight, AHostWithoutTheCheckWritesTheScreenshotAsBefore)
{
    const Outcome outcome = run("frames 2\nscreenshot " + shot("plain.png") + "\n", false, false);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
    EXPECT_TRUE(std::filesystem::exists(shot("plain.png")));
}

} // namespace
