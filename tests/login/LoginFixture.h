// The login scene as the application runs it, against the stand-in web server and the
// stand-in front-end server: the shipped resources (texts, dialling areas, pictures), a
// client.json pointing at the web stand-in with its port already known, the real scene
// switcher and screen links, the lobby model listening, and recorders in place of the
// phone's device services. Web requests are read back from the stand-in field by field.
#pragma once

#include "AppDelegate.h"
#include "Classes/common/FixtureHelpers.h"
#include "SceneSwitcher.h"
#include "Scenes/Home/model/ClubData.h"
#include "Scenes/Home/model/HomeData.h"
#include "Scenes/Home/model/LobbyLinks.h"
#include "base/KeyboardDispatcher.h"
#include "common/ConfigManager.h"
#include "common/CredentialStore.h"
#include "common/LoadingView.h"
#include "common/MsgBox.h"
#include "common/PlatformLinks.h"
#include "common/ShellLinks.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"
#include "common/UserData.h"
#include "engine/base/Diagnostics.h"
#include "engine/base/TaskPool.h"
#include "engine/event/EventDispatcher.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "kit/Keyboard.h"
#include "kit/Screenshot.h"
#include "kit/TestKit.h"
#include "login/LoginPage.h"
#include "login/LoginScene.h"
#include "network/ConfigRefresh.h"
#include "network/ConnectManager.h"
#include "network/HeadManage.h"
#include "network/NetConnect.h"
#include "network/WebRequest.h"
#include "peers/StandInServer.h"
#include "peers/WebStandIn.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace logintest {

using namespace std::chrono_literals;
constexpr std::chrono::milliseconds kWait = 10s;
constexpr unsigned kLocalVersion = 40;
constexpr int kGameId = 9;

// A complete version answer of that version.
inline std::string versionAnswer(unsigned version)
{
    return "{\"version\": \"" + std::to_string(version)
        + "\", \"resouceUrl\": \"http://127.0.0.1:1/config/\", \"downloadApp\": "
          "\"https://example.org/q.apk\","
          " \"showVip\": true, \"sms_content\": \"s\", \"wechat_share_title\": \"t\","
          " \"wechat_share_content\": \"c\", \"wechat_share_url\": \"u\"}";
}

class LoginTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        forget();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setDefaultResourceRootPath(QV_SHIPPED_RESOURCES);
        ASSERT_TRUE(resources.isValid());
        files->addSearchPath(resources.path() + "/", true);
        ASSERT_TRUE(web.start());
        ASSERT_TRUE(front.start());
        writeClientJson(false);
        loadTexts();
        NetConnect::SetIpTypeOk = true;
        engine::clearRecordedMessageBoxes();
        web.answer("RequestVersion.aspx", versionAnswer(kLocalVersion));

        platformlinks::Links links;
        links.deviceId = [] { return std::string("device-77"); };
        links.versionName = [] { return std::string("2.3.4"); };
        links.updateApp = [this] { ++updates; };
        links.isWeChatInstalled = [this] { return weChatInstalled; };
        links.login = [this](platformlinks::Social s) { socialLogins.push_back(s); };
        links.setLoginCallback = [this](platformlinks::Social s, platformlinks::LoginCallback c) {
            (s == platformlinks::Social::WeChat ? weChatCallback : facebookCallback) = std::move(c);
        };
        platformlinks::setLinks(std::move(links));
        WebRequest::setDeviceIdSource([] { return std::string("device-77"); });

        AppDelegate::linkScreen();
        home = HomeData::getInstance();
        kit.runScene();
    }

    void TearDown() override
    {
        engine::HttpClient::destroyInstance();
        ConnectManager::destroyInstance();
        engine::TaskPool::getInstance()->waitForIdle(kWait);
        forget();
        web.stop();
    }

    void forget()
    {
        WebRequest::destroyInstance();
        ClubData::destroyInstance();
        HomeData::destroyInstance();
        HeadManage::destroyInstance();
        LoadingView::destroyInstance();
        ConfigRefresh::destroyInstance();
        ConfigManager::destroyInstance();
        TextTable::destroyInstance();
        UserData::destroyInstance();
        engine::UserDefault::destroyInstance();
        LobbyLinks::reset();
        SceneSwitcher::reset();
        KeyboardDispatcher::getInstance()->clear();
        ui::resetLinks();
        platformlinks::resetLinks();
        credentials::setStore({});
        WebRequest::setDeviceIdSource(nullptr);
        shell::setSwitchScene(nullptr);
    }

    // localSvr, when given, is the address the list shows for "Local" in place of the stand-in's
    // (whose port changes from run to run); the requests still reach the stand-in through the
    // port enterLogin sets.
    void writeClientJson(bool selectServer, const std::string& localSvr = {})
    {
        fixture::writeResource(resources, "client.json",
            "{\"LocalVersion\": " + std::to_string(kLocalVersion)
                + ", \"SelectSvr\": " + (selectServer ? "true" : "false")
                + ", \"AppName\": \"app\", \"Apps\": [{\"Name\": \"app\", \"ResourcesPath\": \"res/\","
                  " \"WeXinAppID\": \"wx\", \"GameID\": 3}], \"DefaultSvr\": \"Local\", \"ServerAddrs\": ["
                  "{\"Name\": \"Local\", \"WebSvr\": \""
                + (localSvr.empty() ? web.webSvr() : localSvr) + "\", \"GameID\": " + std::to_string(kGameId)
                + "}, {\"Name\": \"Beta\", \"WebSvr\": \"http://127.0.0.1:9\", \"GameID\": 5}]}");
    }

    // As the launch step does: the configuration's search paths, then the text table.
    static void loadTexts()
    {
        ConfigManager* config = ConfigManager::getInstance();
        config->resetSearchPaths();
        TextTable::getInstance()->setLanguage(config->getLanguage());
    }

    // The login scene, running, its port known (the launch asked for it).
    void enterLogin()
    {
        WebRequest::ShareWebRequest()->setPort(web.port());
        ASSERT_NE(SceneSwitcher::switchScene(SCENE_LOGIN), nullptr);
        kit.step();
        ASSERT_NE(scene(), nullptr) << kit.dumpTree();
    }
    LoginScene* scene() const { return dynamic_cast<LoginScene*>(kit.scene()); }
    LoginPage* page() const { return scene() ? scene()->getLoginPage() : nullptr; }

    // Steps frames until no transfer is under way (an answer may send the next request).
    void settle()
    {
        engine::HttpClient* client = engine::HttpClient::getInstance();
        for (int round = 0; round < 50 && client->getPendingCount() > 0; ++round) {
            ASSERT_TRUE(client->waitForResponses(kWait)) << "no answer arrived";
            kit.step();
        }
        ASSERT_EQ(client->getPendingCount(), 0u);
    }

    // Taps the box and types into it, a character at a time.
    void typeInto(const std::string& path, const std::string& text)
    {
        ASSERT_TRUE(kit.tap(path)) << kit.dumpTree();
        engine::testkit::Keyboard keyboard;
        ASSERT_TRUE(keyboard.type(text));
        ASSERT_TRUE(keyboard.pressReturn());
    }

    engine::ui::Button* button(const std::string& path) const { return kit.findAs<engine::ui::Button>(path); }
    engine::ui::EditBox* box(const std::string& path) const { return kit.findAs<engine::ui::EditBox>(path); }
    std::string labelText(const std::string& path) const
    {
        auto* label = kit.findAs<engine::Label>(path);
        return label ? label->getString() : std::string("<none>");
    }

    std::vector<MsgBox*> boxes() const { return fixture::boxesOn(kit.scene()); }
    // The text of the only box on the scene ("" when there is not exactly one).
    std::string onlyBoxText() const
    {
        const std::vector<MsgBox*> shown = boxes();
        if (shown.size() != 1 || !shown[0]->getContentLabel())
            return std::string();
        return shown[0]->getContentLabel()->getString();
    }
    void pressFirstButton(MsgBox* box)
    {
        kit.tap(engine::testkit::TestKit::centreOf(box->getFirstButton()));
        kit.step();
    }
    static std::string text(const char* id) { return TextTable::getInstance()->getTextByID(id); }
    static bool overlayShown()
    {
        LoadingView* overlay = LoadingView::getInstance();
        return overlay->getParent() && engine::testkit::TestKit::isShown(overlay);
    }
    static std::vector<engine::MessageBoxRecord> systemBoxes() { return engine::recordedMessageBoxes(); }

    engine::testkit::TestKit kit;
    engine::testkit::TempFolder resources { "qv-login-res" };
    peers::WebStandIn web;
    peers::StandInServer front;
    HomeData* home = nullptr;

    int updates = 0;
    bool weChatInstalled = true;
    std::vector<platformlinks::Social> socialLogins;
    platformlinks::LoginCallback weChatCallback;
    platformlinks::LoginCallback facebookCallback;
};

} // namespace logintest
