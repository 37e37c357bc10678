// The start-up end to end, in process: the launch step against the stand-in web server,
// through the launch scene's port and version requests to the login scene, and the launch
// scene's retry boxes when a request fails.
#include "AppDelegate.h"
#include "Classes/common/FixtureHelpers.h"
#include "SceneSwitcher.h"
#include "base/KeyboardDispatcher.h"
#include "common/ConfigManager.h"
#include "common/MsgBox.h"
#include "common/ShellLinks.h"
#include "common/TextTable.h"
#include "engine/event/EventDispatcher.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "kit/TestKit.h"
#include "launch/LaunchScene.h"
#include "login/LoginScene.h"
#include "network/ConfigRefresh.h"
#include "network/WebRequest.h"
#include "peers/WebStandIn.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

constexpr auto kTimeout = 10s;

class AppStartUpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        forgetTheShell();
        ASSERT_TRUE(web.start());
        ASSERT_TRUE(configFolder.isValid());
        // The configuration manager finds client.json through the search paths it finds at
        // start, ahead of the shipped one.
        std::ofstream(configFolder.file("client.json"), std::ios::binary)
            << R"({"LocalVersion": 321, "SelectSvr": false, "AppName": "QuorvaneTest",
                  "Apps": [{"Name": "QuorvaneTest", "ResourcesPath": "res/", "WeXinAppID": "wx0", "GameID": 4242}],
                  "DefaultSvr": "Local",
                  "ServerAddrs": [{"Name": "Local", "WebSvr": ")"
            << web.webSvr() << R"(", "GameID": -1}]})";
        engine::FileUtils::getInstance()->addSearchPath(configFolder.path(), true);
    }
    void TearDown() override
    {
        // Transfers under way are dropped before the objects their answers would reach.
        engine::HttpClient::destroyInstance();
        forgetTheShell();
        web.stop();
    }

    static void forgetTheShell()
    {
        WebRequest::destroyInstance();
        SceneSwitcher::reset();
        KeyboardDispatcher::getInstance()->clear();
        ConfigRefresh::destroyInstance();
        ConfigManager::destroyInstance();
        TextTable::destroyInstance();
        shell::setSwitchScene(nullptr);
    }

    // The launch step, then the frame in which the launch scene enters and asks for the port.
    void launch()
    {
        ASSERT_EQ(app.run(), 0);
        kit.step();
        ASSERT_NE(dynamic_cast<LaunchScene*>(kit.scene()), nullptr) << kit.dumpTree();
    }

    // Steps frames until no answer is under way (an answer that sends the next request is
    // followed to its end too); then the server must have seen exactly `calls` requests.
    ::testing::AssertionResult settled(size_t calls)
    {
        engine::HttpClient* client = engine::HttpClient::getInstance();
        while (client->getPendingCount() > 0) {
            if (!client->waitForResponses(kTimeout))
                return ::testing::AssertionFailure() << "no answer came back";
            kit.step();
        }
        if (web.calls().size() != calls)
            return ::testing::AssertionFailure()
                << "the server saw " << web.calls().size() << " calls, not " << calls;
        return ::testing::AssertionSuccess();
    }

    std::vector<MsgBox*> boxes() const { return fixture::boxesOn(kit.scene()); }

    // The box the launch scene shows for a failed port or version request.
    void expectRetryBox(const MsgBox* box) const
    {
        ASSERT_NE(box, nullptr);
        ASSERT_NE(box->getContentLabel(), nullptr);
        EXPECT_EQ(box->getContentLabel()->getString(),
            TextTable::getInstance()->getTextByID("client_err_connet_server"));
        ASSERT_NE(box->getFirstButton(), nullptr);
        EXPECT_EQ(
            box->getFirstButton()->getString(), TextTable::getInstance()->getTextByID("APPLYRECORD_SURE"));
        EXPECT_EQ(box->getSecondButton(), nullptr);
    }

    void dispatchNetworkError(std::string tag)
    {
        kit.dispatcher()->dispatchCustomEvent("HttpNetworkError", &tag);
    }

    engine::testkit::TestKit kit;
    engine::testkit::TempFolder configFolder { "qv-startup-config" };
    peers::WebStandIn web;
    AppDelegate app;
};

TEST_F(AppStartUpTest, TheLaunchSceneAsksForThePortThenTheVersionAndGoesOnToTheLogin)
{
    web.answer("RequestVersion.aspx", R"({"version": 321})");
    ASSERT_NO_FATAL_FAILURE(launch());

    // The splash covers the design area.
    engine::Sprite* splash = nullptr;
    for (engine::Node* child : kit.scene()->getChildren()) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child))
            splash = sprite;
    }
    ASSERT_NE(splash, nullptr) << kit.dumpTree();
    EXPECT_EQ(splash->getPosition(), engine::Vec2(360, 640));
    EXPECT_FLOAT_EQ(splash->getContentSize().width * splash->getScaleX(), 720);
    EXPECT_FLOAT_EQ(splash->getContentSize().height * splash->getScaleY(), 1280);

    // The port answer is the stand-in's own port; the version request follows it by itself.
    ASSERT_TRUE(settled(2));
    EXPECT_EQ(WebRequest::ShareWebRequest()->getPort(), web.port());
    kit.step(); // the switch to the login scene happens at the next frame
    EXPECT_EQ(SceneSwitcher::getRunningSceneId(), SCENE_LOGIN);
    EXPECT_NE(dynamic_cast<LoginScene*>(kit.scene()), nullptr) << kit.dumpTree();

    const std::vector<peers::WebCall> calls = web.calls();
    ASSERT_EQ(web.pages(), (std::vector<std::string> { "RequestWebPort.aspx", "RequestVersion.aspx" }));
    EXPECT_EQ(calls[0].method, "POST");
    EXPECT_EQ(calls[0].fields, (peers::FormFields { { "gameid", "4242" }, { "version", "321" } }));
    EXPECT_EQ(calls[1].method, "POST");
    EXPECT_EQ(
        calls[1].fields, (peers::FormFields { { "gameid", "4242" }, { "osid", "2" }, { "version", "321" } }));

    // Gone with the launch scene: a late failure shows no box of its own.
    dispatchNetworkError("RequestVersion");
    dispatchNetworkError("RequestWebPort");
    EXPECT_TRUE(boxes().empty()) << kit.dumpTree();
}

TEST_F(AppStartUpTest, AFailedRequestShowsABoxWhoseButtonSendsItAgain)
{
    web.answer("RequestWebPort.aspx", "busy", 500);
    ASSERT_NO_FATAL_FAILURE(launch());
    ASSERT_TRUE(settled(1));

    // One box, from the launch scene; nothing is sent again until its button is pressed.
    std::vector<MsgBox*> shown = boxes();
    ASSERT_EQ(shown.size(), 1u) << kit.dumpTree();
    expectRetryBox(shown[0]);
    kit.step(30);
    EXPECT_EQ(web.calls().size(), 1u);

    web.forget("RequestWebPort.aspx"); // the server answers its port again
    kit.tap(engine::testkit::TestKit::centreOf(shown[0]->getFirstButton()));
    // The port, then the version page, unscripted, fails with 404.
    ASSERT_TRUE(settled(3));
    EXPECT_EQ(SceneSwitcher::getRunningSceneId(), SCENE_LAUNCH);

    shown = boxes();
    ASSERT_EQ(shown.size(), 1u) << kit.dumpTree(); // the first box has closed
    expectRetryBox(shown[0]);
    web.answer("RequestVersion.aspx", "{}"); // no members, still a version answer
    kit.tap(engine::testkit::TestKit::centreOf(shown[0]->getFirstButton()));
    ASSERT_TRUE(settled(4));
    kit.step();
    EXPECT_EQ(SceneSwitcher::getRunningSceneId(), SCENE_LOGIN);
    EXPECT_EQ(web.pages(),
        (std::vector<std::string> {
            "RequestWebPort.aspx", "RequestWebPort.aspx", "RequestVersion.aspx", "RequestVersion.aspx" }));
    EXPECT_EQ(web.calls()[3].fields, web.calls()[2].fields);
}

TEST_F(AppStartUpTest, WithNoAnswerAtAllTheLaunchSceneShowsItsOneRetryBox)
{
    // What the phone shows without a reachable server: the launch scene's retry box alone,
    // not the web requests' own box over it.
    web.answer("RequestWebPort.aspx", peers::HttpTestReply::dropped());
    ASSERT_NO_FATAL_FAILURE(launch());
    ASSERT_TRUE(settled(1));
    std::vector<MsgBox*> shown = boxes();
    ASSERT_EQ(shown.size(), 1u) << kit.dumpTree();
    expectRetryBox(shown[0]);

    web.forget("RequestWebPort.aspx");
    kit.tap(engine::testkit::TestKit::centreOf(shown[0]->getFirstButton()));
    ASSERT_TRUE(web.waitForCalls(2, kTimeout));
    EXPECT_EQ(web.pages()[1], "RequestWebPort.aspx");
}

TEST_F(AppStartUpTest, OtherFailuresShowNoBoxOnTheLaunchScene)
{
    web.answer("RequestWebPort.aspx", peers::HttpTestReply::text("").held());
    ASSERT_NO_FATAL_FAILURE(launch());
    for (const char* tag : { "RequestUserLogin", "E_WEB_GET_SUGGESTION", "" }) {
        SCOPED_TRACE(tag);
        dispatchNetworkError(tag);
        EXPECT_TRUE(boxes().empty()) << kit.dumpTree();
    }
    dispatchNetworkError("RequestWebPort");
    EXPECT_EQ(boxes().size(), 1u);
}

TEST_F(AppStartUpTest, AVersionAnswerThatIsNotJsonEndsTheApplicationFromItsBox)
{
    web.answer("RequestVersion.aspx", "under maintenance");
    ASSERT_NO_FATAL_FAILURE(launch());
    ASSERT_TRUE(settled(2));
    kit.step();
    EXPECT_EQ(SceneSwitcher::getRunningSceneId(), SCENE_LAUNCH);
    const std::vector<MsgBox*> shown = boxes();
    ASSERT_EQ(shown.size(), 1u) << kit.dumpTree();
    EXPECT_EQ(shown[0]->getContentLabel()->getString(), "解析服务器配置错误");
    EXPECT_EQ(shown[0]->getFirstButton()->getString(), "确定");
    const engine::Vec2 button = engine::testkit::TestKit::centreOf(shown[0]->getFirstButton());
    // The child runs this test again up to here on its own (the HTTP thread and the server
    // are its own, not a fork's copies).
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_EXIT(kit.tap(button), ::testing::ExitedWithCode(0), "");
}

} // namespace
