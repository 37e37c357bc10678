// The web requests against the stand-in web server over loopback: a client.json whose
// default server points at it, fresh singletons, answers delivered by stepping frames
// while the HTTP client has transfers under way, and the answer events copied while they
// are dispatched (their user data lives only that long).
#pragma once

#include "Classes/common/FixtureHelpers.h"
#include "SceneSwitcher.h"
#include "common/ConfigManager.h"
#include "common/LoadingView.h"
#include "common/MsgBox.h"
#include "common/TextTable.h"
#include "common/UserData.h"
#include "engine/event/EventCustom.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/PictureManifest.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "kit/TestKit.h"
#include "network/ConfigRefresh.h"
#include "network/HeadManage.h"
#include "network/WebRequest.h"
#include "peers/WebStandIn.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace webtest {

using namespace std::chrono_literals;

// Records the scene as the switcher's running scene of that id, without building one
// (SceneRecord.cpp).
void recordRunningScene(int id, engine::Scene* scene);

constexpr int kGameId = 7;
constexpr unsigned kLocalVersion = 12;

class WebTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(resources.isValid());
        ASSERT_TRUE(web.start());
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(resources.path());
        writeClientJson(web.webSvr());
        engine::PictureManifest* pictures = engine::PictureManifest::getInstance();
        pictures->clear();
        pictures->addPicture("avatar_default.png", { 120, 120, { 143, 115, 166, 255 } });
        pictures->addPicture("avatar_default_club.png", { 120, 120, { 128, 217, 220, 255 } });
        pictures->addPicture("head_border.png", { 130, 130, { 127, 145, 91, 255 } });
        pictures->addPicture("bg_tishi.png", { 600, 400, { 40, 40, 40, 255 } });
        kit.runScene();
    }

    void TearDown() override
    {
        engine::HttpClient::destroyInstance();
        WebRequest::destroyInstance();
        HeadManage::destroyInstance();
        ConfigRefresh::destroyInstance();
        for (auto& listener : m_listeners)
            kit.dispatcher()->removeEventListener(listener);
        m_listeners.clear();
        LoadingView::destroyInstance();
        ConfigManager::destroyInstance();
        TextTable::destroyInstance();
        UserData::destroyInstance();
        engine::UserDefault::destroyInstance();
        SceneSwitcher::reset();
        engine::PictureManifest::getInstance()->clear();
        web.stop();
    }

    void writeClientJson(const std::string& webSvr)
    {
        writeResource("res/client.json",
            "{\"LocalVersion\": " + std::to_string(kLocalVersion)
                + ", \"AppName\": \"app\", \"Apps\": [{\"Name\": \"app\", \"ResourcesPath\": \"\","
                  " \"WeXinAppID\": \"wx\", \"GameID\": 3}], \"DefaultSvr\": \"main\","
                  " \"ServerAddrs\": [{\"Name\": \"main\", \"WebSvr\": \""
                + webSvr + "\", \"GameID\": " + std::to_string(kGameId) + "}]}");
    }

    static void writeFile(const std::string& path, const std::string& bytes)
    {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    static std::string readFile(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void writeResource(const std::string& relative, const std::string& text) const
    {
        writeFile(resources.file(relative), text);
    }
    std::string writable(const std::string& relative) const { return kit.writablePath() + relative; }

    WebRequest* webRequest() { return WebRequest::ShareWebRequest(); }

    // Steps frames until no transfer is under way (answers may send further requests).
    void settle()
    {
        engine::HttpClient* client = engine::HttpClient::getInstance();
        for (int round = 0; round < 50 && client->getPendingCount() > 0; ++round) {
            ASSERT_TRUE(client->waitForResponses(10s)) << "no answer arrived";
            kit.step();
        }
        ASSERT_EQ(client->getPendingCount(), 0u);
    }

    // Copies the text that every dispatch of the event carries.
    void record(const std::string& name)
    {
        m_listeners.push_back(
            kit.dispatcher()->addCustomEventListener(name, [this, name](engine::EventCustom* e) {
                const auto* text = static_cast<const std::string*>(e->getUserData());
                received[name].push_back(text ? *text : std::string("<null>"));
            }));
    }
    void recordId(const std::string& name)
    {
        m_listeners.push_back(
            kit.dispatcher()->addCustomEventListener(name, [this, name](engine::EventCustom* e) {
                const auto* id = static_cast<const long long*>(e->getUserData());
                receivedIds[name].push_back(id ? *id : -999);
            }));
    }

    // The message boxes on the scene the switcher reports.
    std::vector<MsgBox*> boxes() const { return fixture::boxesOn(SceneSwitcher::getRunningScene()); }

    // Records the kit's scene as the switcher's running scene of that id.
    void enterScene(int id) { recordRunningScene(id, kit.scene()); }

    engine::testkit::TestKit kit;
    engine::testkit::TempFolder resources { "qv-web" };
    peers::WebStandIn web;
    std::map<std::string, std::vector<std::string>> received;
    std::map<std::string, std::vector<long long>> receivedIds;

private:
    std::vector<engine::EventListenerCustom*> m_listeners;
};

} // namespace webtest
