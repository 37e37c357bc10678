/*
 * Launches an AppDelegate in process and checks what it leaves behind: the view and its surface
 * attributes, the log banner, the recorded analytics, the running scene and the background and
 * foreground events. The fixture first points web requests at a silent local proxy, resets the
 * process-wide singletons and takes away the kit's view, so that each test launches from the same
 * blank state. A test then calls run() or applicationDidFinishLaunching() and reads the results
 * through the kit, SceneSwitcher and TalkingDataRecorder. Scene changes need a kit.step() before
 * the director shows the new scene, while SceneSwitcher reports the new id at once.
 */
#include "AppDelegate.h"

#include "SceneSwitcher.h"
#include "base/KeyboardDispatcher.h"
#include "common/ConfigManager.h"
#include "common/ShellLinks.h"
#include "common/TextTable.h"
#include "launch/LaunchScene.h"
#include "sdk/TalkingData.h"

#include "engine/network/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "kit/TestKit.h"
#include "peers/LoopbackServer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

class AppDelegateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The launch scene asks the shipped web server for its port: the request goes to a
        // proxy of the test's own that never answers, so nothing depends on the network.
        ASSERT_TRUE(proxy.start());
        // An exemption inherited from the developer's shell could send the request past the test's
        // proxy and out to the network.
        for (const char* name : { "no_proxy", "NO_PROXY", "all_proxy", "ALL_PROXY" })
            unsetenv(name);
        const std::string address = "http://127.0.0.1:" + std::to_string(proxy.port());
        setenv("https_proxy", address.c_str(), 1);
        setenv("http_proxy", address.c_str(), 1);
        // These objects outlive a test, so whatever an earlier test in the same process left in
        // them is dropped before this one launches.
        SceneSwitcher::reset();
        KeyboardDispatcher::getInstance()->clear();
        ConfigManager::destroyInstance();
        TextTable::destroyInstance();
        sdk::TalkingDataRecorder::clear();
        // The kit's director starts without a view, as the engine does before launching.
        kit.director()->setOpenGLView(nullptr);
    }
    void TearDown() override
    {
        // Its transfer thread ends here, not while the process exits.
        engine::HttpClient::destroyInstance();
        unsetenv("https_proxy");
        unsetenv("http_proxy");
        SceneSwitcher::reset();
        ConfigManager::destroyInstance();
        TextTable::destroyInstance();
        // The scene switch function is process-wide; clearing it keeps a later test from switching
        // scenes through this test's launch.
        shell::setSwitchScene(nullptr);
    }

    // Reads the log file afresh on every call, one entry per line with the line ends removed; a
    // file that can't be opened gives an empty list.
    std::vector<std::string> logLines() const
    {
        std::ifstream in(kit.writablePath() + "Log/quorvane.log");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    // Members are destroyed in reverse order: the application goes first, then the kit it ran in,
    // and the proxy last.
    peers::LoopbackServer proxy;
    engine::testkit::TestKit kit;
    AppDelegate app;
};

TEST_F(AppDelegateTest, RunAsksForTheSurfaceThenLaunchesTheLaunchScene)
{
    // Each colour, depth and stencil value here differs from the one expected below, so the checks
    // pass only if run() replaced them all.
    engine::GLView::setGLContextAttrs(engine::GLContextAttrs { 5, 6, 5, 0, 16, 0, 0 });
    ASSERT_EQ(app.run(), 0);

    const engine::GLContextAttrs attrs = engine::GLView::getGLContextAttrs();
    EXPECT_EQ(attrs.redBits, 8);
    EXPECT_EQ(attrs.greenBits, 8);
    EXPECT_EQ(attrs.blueBits, 8);
    EXPECT_EQ(attrs.alphaBits, 8);
    EXPECT_EQ(attrs.depthBits, 24);
    EXPECT_EQ(attrs.stencilBits, 8);

    engine::GLView* view = kit.director()->getOpenGLView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getViewName(), "Quorvane");
    EXPECT_EQ(view->getFrameSize(), engine::Size(360, 640));
    EXPECT_EQ(view->getFrameZoomFactor(), 1);
    EXPECT_EQ(view->getDesignResolutionSize(), engine::Size(720, 1280));
    EXPECT_EQ(view->getResolutionPolicy(), engine::ResolutionPolicy::EXACT_FIT);
    EXPECT_DOUBLE_EQ(kit.director()->getAnimationInterval(), 1.0 / 60);

    // The id changes as soon as the launch asks for the scene; the director's running scene is
    // checked after the next frame.
    EXPECT_EQ(SceneSwitcher::getRunningSceneId(), SCENE_LAUNCH);
    kit.step();
    EXPECT_NE(dynamic_cast<LaunchScene*>(kit.director()->getRunningScene()), nullptr);
}

TEST_F(AppDelegateTest, TheLaunchBannerAndTheAnalyticsStart)
{
    ASSERT_TRUE(app.applicationDidFinishLaunching());

    const std::vector<std::string> lines = logLines();
    const std::string rule = "//" + std::string(78, '-');
    // The six lines are the stamped one, two empty ones, a rule, the title and a rule. The count
    // is asserted first because the indexes below rely on it.
    ASSERT_EQ(lines.size(), 6u); // "\n\n" is two empty lines after its time stamp
    EXPECT_NE(lines[0].find("]\t\t"), std::string::npos);
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "");
    for (size_t i : { 3u, 5u }) {
        const std::string& line = lines[i];
        // Compares the last 80 characters (two slashes and 78 dashes), so text the logger puts in
        // front doesn't matter.
        EXPECT_EQ(line.substr(line.size() - rule.size()), rule);
    }
    EXPECT_EQ(lines[4].substr(lines[4].size() - 8), "//Launch");

    const std::vector<sdk::TalkingDataCall> calls = sdk::TalkingDataRecorder::calls();
    // Exactly one start is required first; without that the loop below would pass with no onStart
    // call to look at.
    ASSERT_EQ(sdk::TalkingDataRecorder::count("onStart"), 1u);
    for (const sdk::TalkingDataCall& call : calls) {
        if (call.name != "onStart")
            continue;
        EXPECT_EQ(call.text, "5D0A7C21E96B4F38A2C5E01D7B94F6C3");
        EXPECT_EQ(call.channel, "AppStore");
    }
}

TEST_F(AppDelegateTest, AViewAlreadyThereIsKept)
{
    // The view is in place before the launch, and its 1080 x 1920 frame differs from the 360 x 640
    // of a view the launch makes itself. The design size must still be set on it.
    engine::GLView* phone = engine::GLView::createWithRect("phone", engine::Rect(0, 0, 1080, 1920), 1);
    kit.director()->setOpenGLView(phone);
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    EXPECT_EQ(kit.director()->getOpenGLView(), phone);
    EXPECT_EQ(phone->getFrameSize(), engine::Size(1080, 1920));
    EXPECT_EQ(phone->getDesignResolutionSize(), engine::Size(720, 1280));
}

TEST_F(AppDelegateTest, TheConfigurationManagerCanSwitchScenesOnceLaunched)
{
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    kit.step();
    // Goes through the shell link and not SceneSwitcher, which proves that the launch connected
    // the two.
    shell::switchScene(SCENE_LOGIN);
    EXPECT_EQ(SceneSwitcher::getRunningSceneId(), SCENE_LOGIN);
}

TEST_F(AppDelegateTest, BackgroundAndForegroundAreAnnouncedOnceEachInOrder)
{
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    kit.step();
    // Drops the events of the launch itself, so the list compared at the end holds the two
    // announcements and nothing else.
    kit.clearEvents();

    app.applicationDidEnterBackground();
    EXPECT_FALSE(kit.director()->isAnimating());
    // An unchanged frame total after three steps shows that the director really stopped drawing,
    // beyond what its flag says.
    const uint64_t frames = kit.director()->getTotalFrames();
    kit.step(3);
    EXPECT_EQ(kit.director()->getTotalFrames(), frames);

    app.applicationWillEnterForeground();
    EXPECT_TRUE(kit.director()->isAnimating());
    ASSERT_EQ(kit.eventNames(),
        (std::vector<std::string> { "E_ID_APP_ENTER_BACKGROUND", "E_ID_APP_ENTER_FOREGROUND" }));
    EXPECT_EQ(kit.events()[0].userData, nullptr);
    EXPECT_EQ(kit.events()[1].userData, nullptr);
}

} // namespace
