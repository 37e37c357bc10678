/*
 * Checks the switch from one scene to another against a real director that is stepped by hand. A
 * switch builds the scene for an id, empties the list of back-key delegates and names the new
 * scene at once, while the director takes it over only at its next frame; the tests therefore look
 * once before kit.step() and once after it. The switcher, the key dispatcher and the configuration
 * are shared by the whole process, so the fixture resets them around each test. Asking for the
 * running id or for an unknown one returns null and changes nothing.
 */
#include "SceneSwitcher.h"

#include "Scenes/Game/scene/DealerScene.h"
#include "Scenes/Game/scene/GameScene.h"
#include "Scenes/GameBJL/GameBJLScene.h"
#include "Scenes/Home/lobby/HomeScene.h"
#include "base/KeyboardDispatcher.h"
#include "common/ConfigManager.h"
#include "launch/LaunchScene.h"
#include "login/LoginScene.h"

#include "common/TextTable.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/PictureManifest.h"
#include "engine/scene/Director.h"
#include "kit/TestKit.h"
#include "peers/LoopbackServer.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

class SceneSwitcherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The shipped layouts and pictures: the table scene builds its action bar from them.
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setDefaultResourceRootPath(QV_SHIPPED_RESOURCES);
        engine::PictureManifest::getInstance()->loadFile(QV_SHIPPED_RESOURCES "/pictures.json");
        // The launch scene asks its web server for the port: a loopback server that takes the
        // connection and never answers, named by a client.json searched before the shipped one,
        // so that no name is looked up and no answer lands in a later test.
        ASSERT_TRUE(web.start());
        // Must be written before ConfigManager is created further down, because the port is known
        // only once the server has started and the configuration has to find this file first.
        std::ofstream(kit.writablePath() + "client.json")
            << "{\"LocalVersion\": 100, \"SelectSvr\": false, \"AppName\": \"Quorvane\", \"Apps\": "
               "[{\"Name\": "
               "\"Quorvane\", \"ResourcesPath\": \"res/\", \"WeXinAppID\": \"wx\", \"GameID\": 1001}], "
               "\"DefaultSvr\": \"Loopback\", \"ServerAddrs\": [{\"Name\": \"Loopback\", \"WebSvr\": "
               "\"http://127.0.0.1:"
            << web.port() << "\", \"GameID\": -1}]}";
        files->setSearchPaths({ kit.writablePath() });
        // Drops an instance left by an earlier test, so that the next line builds one with this
        // test's search path.
        ConfigManager::destroyInstance();
        ConfigManager::getInstance(); // the application's search paths, the test's folder among them
        SceneSwitcher::reset();
        KeyboardDispatcher::getInstance()->clear();
    }
    void TearDown() override
    {
        // The transfers under way end with their thread, before the next test's director.
        engine::HttpClient::destroyInstance();
        SceneSwitcher::reset();
        KeyboardDispatcher::getInstance()->clear();
        ConfigManager::destroyInstance();
        TextTable::destroyInstance();
    }

    // Declared before kit and so destroyed after it: the server is still there while the kit is
    // taken down.
    peers::LoopbackServer web;
    engine::testkit::TestKit kit;
    // Overrides nothing; the tests only need an object whose presence in the dispatcher's list
    // they can check.
    struct Plain : KeyboardDispatcherDelegate {
    } delegate;
};

TEST_F(SceneSwitcherTest, TheFirstSwitchRunsTheLaunchScene)
{
    // Before the first switch the id is 0 and there is no scene, which is the state that reset()
    // in SetUp has to restore.
    EXPECT_EQ(SceneSwitcher::getRunningSceneId(), 0);
    EXPECT_EQ(SceneSwitcher::getRunningScene(), nullptr);

    engine::Scene* launch = SceneSwitcher::switchScene(SCENE_LAUNCH);
    ASSERT_NE(dynamic_cast<LaunchScene*>(launch), nullptr);
    EXPECT_EQ(SceneSwitcher::getRunningSceneId(), 4);
    EXPECT_EQ(SceneSwitcher::getRunningScene(), launch);
    kit.step();
    EXPECT_EQ(kit.director()->getRunningScene(), launch);
    EXPECT_TRUE(launch->isRunning());
}

TEST_F(SceneSwitcherTest, EachIdBuildsItsScene)
{
    struct Case {
        int id;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        bool (*isIt)(engine::Scene*);
    };
    const Case cases[] = {
        { SCENE_LOGIN, [](engine::Scene* s) { return dynamic_cast<LoginScene*>(s) != nullptr; } },
        { SCENE_HOME, [](engine::Scene* s) { return dynamic_cast<HomeScene*>(s) != nullptr; } },
        { SCENE_GAME, [](engine::Scene* s) { return dynamic_cast<GameScene*>(s) != nullptr; } },
        { SCENE_LAUNCH, [](engine::Scene* s) { return dynamic_cast<LaunchScene*>(s) != nullptr; } },
        { SCENE_BJL, [](engine::Scene* s) { return dynamic_cast<GameBJLScene*>(s) != nullptr; } },
        { SCENE_DEALER, [](engine::Scene* s) { return dynamic_cast<DealerScene*>(s) != nullptr; } },
    };
    // One run goes through all the scenes without a reset, so each is also built while another is
    // running. No id may follow itself in the table, because a switch to the running id returns
    // null.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        engine::Scene* scene = SceneSwitcher::switchScene(c.id);
        ASSERT_NE(scene, nullptr);
        EXPECT_TRUE(c.isIt(scene));
        kit.step();
        EXPECT_EQ(kit.director()->getRunningScene(), scene);
    }
}

TEST_F(SceneSwitcherTest, ASwitchClearsTheBackKeyDelegatesAndAnswersTheNewIdAtOnce)
{
    SceneSwitcher::switchScene(SCENE_LAUNCH);
    kit.step();
    engine::Scene* launch = kit.director()->getRunningScene();
    // Added after the launch scene has started, so that the empty list below can only come from
    // the switch.
    KeyboardDispatcher::getInstance()->addDelegate(&delegate);

    engine::Scene* login = SceneSwitcher::switchScene(SCENE_LOGIN);
    ASSERT_NE(login, nullptr);
    EXPECT_TRUE(KeyboardDispatcher::getInstance()->getDelegates().empty());
    // The engine replaces the scene at its next frame; the switcher already names the new one.
    EXPECT_EQ(SceneSwitcher::getRunningSceneId(), 1);
    EXPECT_EQ(SceneSwitcher::getRunningScene(), login);
    EXPECT_EQ(kit.director()->getRunningScene(), launch);
    kit.step();
    EXPECT_EQ(kit.director()->getRunningScene(), login);
}

TEST_F(SceneSwitcherTest, SwitchingToTheRunningIdDoesNothing)
{
    engine::Scene* home = SceneSwitcher::switchScene(SCENE_HOME);
    kit.step();
    // Added after the switch that built the lobby, which would have removed it; the refused second
    // switch must leave it in place.
    KeyboardDispatcher::getInstance()->addDelegate(&delegate);

    EXPECT_EQ(SceneSwitcher::switchScene(SCENE_HOME), nullptr);
    // The back-key delegates stay (the lobby's own among them).
    EXPECT_TRUE(KeyboardDispatcher::getInstance()->hasDelegate(&delegate));
    EXPECT_EQ(SceneSwitcher::getRunningScene(), home);
    kit.step();
    EXPECT_EQ(kit.director()->getRunningScene(), home);
}

TEST_F(SceneSwitcherTest, TheBaccaratSceneIsBuiltAgainOnceReleased)
{
    engine::Scene* first = SceneSwitcher::switchScene(SCENE_BJL);
    ASSERT_NE(first, nullptr);
    // The name marks this object. A scene built later could be given the same address, so
    // comparing pointers would not prove that it is new, while an empty name does.
    first->setName("first baccarat scene");
    kit.step();
    EXPECT_EQ(SceneSwitcher::switchScene(SCENE_BJL), nullptr);
    EXPECT_EQ(GameBJLScene::getInstance(), first); // the controls reach the live scene

    // The step after this switch lets the director replace the first baccarat scene before another
    // one is asked for.
    SceneSwitcher::switchScene(SCENE_HOME);
    kit.step();
    engine::Scene* second = SceneSwitcher::switchScene(SCENE_BJL);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getName(), "");
    kit.step();
    EXPECT_EQ(kit.director()->getRunningScene(), second);
}

TEST_F(SceneSwitcherTest, AnIdWithoutASceneIsRefused)
{
    SceneSwitcher::switchScene(SCENE_LAUNCH);
    KeyboardDispatcher::getInstance()->addDelegate(&delegate);
    // Values on both sides of the ids in use: 0 is also the answer when nothing runs, so it must
    // not count as a scene.
    for (int id : { 0, 7, -1 }) {
        SCOPED_TRACE(id);
        EXPECT_EQ(SceneSwitcher::switchScene(id), nullptr);
    }
    // One failed assertion for each of the three ids. The launch scene stays current and the
    // delegate stays registered, so the refusal comes before anything is cleared.
    EXPECT_EQ(kit.console().count("Assert failed"), 3u);
    EXPECT_EQ(SceneSwitcher::getRunningSceneId(), 4);
    EXPECT_EQ(KeyboardDispatcher::getInstance()->getDelegates().size(), 1u);
}

} // namespace
