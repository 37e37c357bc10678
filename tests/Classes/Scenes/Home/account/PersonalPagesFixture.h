// The lobby with the personal tab's own pages (settings, language, profile, suggestions)
// against the stand-in front-end and web servers: the web client points at the web
// stand-in, the platform's photo taking is recorded, and the configuration manager's scene
// switches (a language change) go to the real scene switcher and are written down.
#pragma once

#include "Classes/Scenes/Home/lobby/LobbySceneFixture.h"

#include "ClientCom/PlayMusic.h"
#include "common/PlatformLinks.h"
#include "common/ShellLinks.h"
#include "network/WebRequest.h"
#include "peers/WebStandIn.h"

#include "engine/audio/AudioRecorder.h"
#include "engine/network/HttpClient.h"

#include <algorithm>
#include <string>
#include <vector>

namespace personalpages {

using namespace lobbyscene;

inline std::string text(const char* id)
{
    return TextTable::getInstance()->getTextByID(id);
}

class PersonalPagesTest : public LobbySceneTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(web.start());
        LobbySceneTest::SetUp();
        fixture::writeResource(resources, "client.json",
            "{\"LocalVersion\": 1, \"AppName\": \"app\", \"Apps\": [{\"Name\": \"app\", \"ResourcesPath\": "
            "\"\", \"WeXinAppID\": \"wx\", \"GameID\": 3}], \"DefaultSvr\": \"main\", \"ServerAddrs\": "
            "[{\"Name\": \"main\", \"WebSvr\": \""
                + web.webSvr() + "\", \"GameID\": 7}]}");
        ConfigManager::destroyInstance();
        ConfigManager::getInstance();
        WebRequest::ShareWebRequest()->setPort(web.port());
        platformlinks::Links links;
        links.takePhoto = [this](const std::string& path) { photoAsks.push_back(path); };
        platformlinks::setLinks(std::move(links));
        shell::setSwitchScene([this](int id) {
            shellSwitches.push_back(id);
            SceneSwitcher::switchScene(id);
        });
        PlayMusic::destroyInstance();
        engine::AudioRecorder::getInstance()->clear();
    }
    void TearDown() override
    {
        shell::setSwitchScene(nullptr);
        engine::HttpClient::destroyInstance();
        WebRequest::destroyInstance();
        platformlinks::resetLinks();
        PlayMusic::destroyInstance();
        LobbySceneTest::TearDown();
        web.stop();
    }

    // The lobby on its personal tab, then one of the tab's entries touched.
    HomeScene* openFromPersonalTab(const char* entry)
    {
        HomeScene* lobby = enterLobby();
        if (!lobby)
            return nullptr;
        EXPECT_TRUE(kit.tap("bottom_bar/tab_person"));
        EXPECT_TRUE(kit.tap(std::string("my_page/") + entry));
        kit.stepSeconds(0.3);
        return lobby;
    }

    // Steps frames until the web server's answers have all been handled.
    void settleWeb()
    {
        engine::HttpClient* client = engine::HttpClient::getInstance();
        for (int round = 0; round < 50 && client->getPendingCount() > 0; ++round) {
            ASSERT_TRUE(client->waitForResponses(kWait));
            kit.step();
        }
    }

    // The calls of one page once count of them reached the web server (the avatars' own
    // downloads go there too), with every answer handled.
    std::vector<peers::WebCall> callsTo(const std::string& page, size_t count)
    {
        stepUntil([&] { return web.callsTo(page).size() >= count; });
        settleWeb();
        return web.callsTo(page);
    }

    // Whether the screen showed this (boxes, overlay calls) since the last clear.
    bool shown(const std::string& line) const
    {
        return std::find(screen.begin(), screen.end(), line) != screen.end();
    }

    static HomeScene* runningLobby() { return dynamic_cast<HomeScene*>(SceneSwitcher::getRunningScene()); }

    peers::WebStandIn web;
    std::vector<std::string> photoAsks;
    std::vector<int> shellSwitches;
};

} // namespace personalpages

namespace personalpages {

// The parts of a multipart body in order: (name, value); the picture's value is its bytes.
inline std::vector<std::pair<std::string, std::string>> multipartParts(const std::string& body)
{
    std::vector<std::pair<std::string, std::string>> parts;
    const std::string boundary = "--2389jhrwfjsjd9823";
    size_t at = body.find(boundary);
    while (at != std::string::npos) {
        const size_t head = at + boundary.size();
        if (body.compare(head, 2, "--") == 0)
            break;
        const size_t content = body.find("\r\n\r\n", head);
        const size_t next = body.find("\r\n" + boundary, head);
        if (content == std::string::npos || next == std::string::npos)
            break;
        const std::string headers = body.substr(head, content - head);
        const size_t name = headers.find("name=\"");
        const size_t nameEnd = name == std::string::npos ? name : headers.find('"', name + 6);
        parts.emplace_back(
            name == std::string::npos ? std::string() : headers.substr(name + 6, nameEnd - name - 6),
            body.substr(content + 4, next - content - 4));
        at = next + 2;
    }
    return parts;
}

} // namespace personalpages
