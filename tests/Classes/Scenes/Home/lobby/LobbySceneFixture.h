// The lobby scene against two stand-in servers over the loopback address: the front-end
// server that answers the lobby's requests and the game server that creates and joins
// tables. The application's links are in place (the lobby model and the table model linked
// as at start-up); the screen is the shared widgets, with every box, overlay call and scene
// switch also written down. A switch to the lobby builds it for real; the others are only
// recorded, so "reaching the table" is a recorded switch to scene 3.
#pragma once

#include "AppDelegate.h"
#include "Classes/common/FixtureHelpers.h"
#include "Classes/common/ServerWorld.h"
#include "Net/Net/QMessage.h"
#include "SceneSwitcher.h"
#include "Scenes/Game/model/GameData.h"
#include "Scenes/GameBJL/GameModel.h"
#include "Scenes/Home/lobby/HomeScene.h"
#include "Scenes/Home/lobby/MatchCell.h"
#include "Scenes/Home/model/AnalyticsReports.h"
#include "Scenes/Home/model/ClubData.h"
#include "Scenes/Home/model/HomeData.h"
#include "Scenes/Home/model/LobbyLinks.h"
#include "base/KeyboardDispatcher.h"
#include "common/ChatInfoManager.h"
#include "common/ConfigManager.h"
#include "common/LoadingView.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"
#include "common/UserData.h"
#include "kit/Screenshot.h"
#include "kit/TestKit.h"
#include "network/ConnectManager.h"
#include "network/FrontMsgIds.h"
#include "network/GameMsgIds.h"
#include "network/HeadManage.h"
#include "network/NetConnect.h"
#include "peers/StandInServer.h"

#include "engine/base/TaskPool.h"
#include "engine/event/EventDispatcher.h"
#include "engine/layout/CSLoader.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/PictureManifest.h"
#include "engine/scene/Director.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace lobbyscene {

using namespace std::chrono_literals;
using peers::ReceivedFrame;
using peers::StandInServer;
using QSystem::Net::QMessage;

constexpr std::chrono::milliseconds kWait = 10s;
constexpr const char* kToken = "dG9rZW4tZm9yLXRlc3RzLW9ubHk=";
constexpr unsigned int kSelfId = 1001;
constexpr long long kPicture = 555;
// The cells' clock: a time past the 32-bit seconds.
constexpr long long kNow = 5000000000LL;

// One match list entry of the front-end server, field by field.
struct Entry {
    long long matchId = 0x100000021LL;
    std::string name = "Friday table";
    std::string host = "127.0.0.1";
    int port = 0;
    int kind = 1;
    int duration = 120;
    int inviteCode = 424242;
    int smallBlind = 5;
    int bigBlind = 10;
    long long createTime = kNow - 30 * 60;
    long long startTime = kNow - 30 * 60;
    int players = 3;
    int seats = 9;
    long long pictureId = 0x100000077LL;
};

inline void writeEntry(QMessage& m, const Entry& e)
{
    m << e.matchId << e.name << 77u << std::string("owner") << 555LL << e.host << e.port << e.kind << 1 << 0
      << e.duration << e.inviteCode << 0 << e.smallBlind << e.bigBlind << 2 << e.createTime << e.startTime
      << e.players << e.seats << 1 << e.pictureId;
}

struct Room {
    int roomId = 31;
    std::string name = "Dragon room";
    long long pictureId = 0x100000088LL;
    std::string host = "127.0.0.1";
    int port = 0;
};

inline void writeRoom(QMessage& m, const Room& r)
{
    m << r.roomId << r.name << r.pictureId << 2u << std::string("t") << 3LL << 4 << 5 << 6 << 7 << 8u << true;
    m << 99 << r.host << r.port;
}

// The game server's settings record of a new match (create and join replies).
inline void writeMatchRecord(QMessage& m, long long matchId, int inviteCode)
{
    m << 11 << 1 << 1 << 0 << 60 << matchId << std::string("Friday table") << 0 << kSelfId
      << std::string("Ann") << 77LL << 5u << 100 << 0 << 0 << 0 << 0 << inviteCode << 0 << 0 << 0 << 2 << 0LL;
    m << true << 6 << 1 << 10;
}

// A join reply with an empty table of six seats.
inline void writeJoinSnapshot(QMessage& m, long long matchId)
{
    m << 0 << static_cast<int>(matchId);
    writeMatchRecord(m, matchId, 424242);
    m << 2 << 6 << 5 << 10 << 0 << 15000;
    m << 0 << 1700000000LL << 0 << 0;
    m << 0; // members
    m << 0 << 0 << 0 << -1 << 0 << 0 << 0;
    for (int i = 0; i < 5; ++i)
        m << -1;
    for (int i = 0; i < 9; ++i)
        m << false << 0;
    m << 0; // pools
    m << 0; // seated
    m << true << 20 << -1;
    m << -1 << -1;
    m << 0 << 1 << 42u << 420LL << 0 << 0;
}

class LobbySceneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(QV_SHIPPED_RESOURCES);
        ASSERT_TRUE(engine::PictureManifest::getInstance()->loadFile(QV_SHIPPED_RESOURCES "/pictures.json"));
        ASSERT_TRUE(fixture::prepareServerWorld(resources, front, kToken));
        ASSERT_TRUE(game.start());
        UserData* user = UserData::getInstance();
        user->SetUserID(kSelfId);
        user->SetUserName("Ann");
        user->setBroastImgId(kPicture);
        ConnectManager::getConnect(SERVER_TYPE_FEP)->resetAddrInfo(front.host(), front.port());
        ConnectManager::getConnect(SERVER_TYPE_GAME)->resetAddrInfo(game.host(), game.port());
        MatchCell::setClock([] { return kNow; });
        AppDelegate::linkTableModels();
        linkScreen();
        // The application's search paths, so that the text table is found.
        ConfigManager::getInstance();
        analytics::clearReports();
    }

    void TearDown() override
    {
        SceneSwitcher::reset();
        kit.runScene();
        kit.step();
        GameModel::destroyInstance();
        GameData::destroyInstance();
        ConnectManager::destroyInstance();
        engine::TaskPool::getInstance()->waitForIdle(kWait);
        ClubData::destroyInstance();
        HomeData::destroyInstance();
        HeadManage::destroyInstance();
        LoadingView::destroyInstance();
        ConfigManager::destroyInstance();
        TextTable::destroyInstance();
        UserData::destroyInstance();
        engine::UserDefault::destroyInstance();
        LobbyLinks::reset();
        MatchCell::setClock(nullptr);
        HomeScene::setClock(nullptr);
        ui::resetLinks();
        engine::CSLoader::purgeCache();
    }

    void linkScreen()
    {
        const ui::Links widgets = ui::widgetLinks();
        ui::Links links = widgets;
        links.showLoading = [this] {
            screen.push_back("overlay");
            LoadingView* overlay = LoadingView::getInstance();
            engine::Scene* scene = SceneSwitcher::getRunningScene();
            if (scene && overlay->getParent() != scene) {
                overlay->removeFromParent();
                scene->addChild(overlay, LoadingView::kLocalZOrder);
            }
            overlay->show();
        };
        links.showLoadingFor = [this, widgets](float seconds) {
            screen.push_back("overlay " + std::to_string(static_cast<int>(seconds)));
            widgets.showLoadingFor(seconds);
        };
        links.hideLoading = [this, widgets] {
            screen.push_back("hide overlay");
            widgets.hideLoading();
        };
        links.showBox = [this, widgets](const ui::Box& box) {
            boxes.push_back(box);
            screen.push_back("box " + box.text);
            widgets.showBox(box);
        };
        links.showSystemBox = [this](const std::string& text, const std::string& title) {
            screen.push_back("system box " + text);
            systemBoxTitles.push_back(title);
        };
        links.switchScene = [this](int id) {
            switches.push_back(id);
            if (id == SCENE_HOME)
                SceneSwitcher::switchScene(id);
        };
        links.openProfilePage = [](bool showBack) {
            if (auto* lobby = dynamic_cast<HomeScene*>(SceneSwitcher::getRunningScene()))
                lobby->showModifyInfoPageWith(showBack);
        };
        ui::setLinks(std::move(links));
    }

    // The lobby as the login reply makes it: switched to, then on the stage after a frame.
    HomeScene* enterLobby()
    {
        auto* lobby = dynamic_cast<HomeScene*>(SceneSwitcher::switchScene(SCENE_HOME));
        kit.step();
        return lobby;
    }

    bool stepUntil(const std::function<bool()>& done) { return fixture::stepUntil(kit, done, kWait); }

    // The frames of the id that the server received, once count of them are in.
    std::vector<ReceivedFrame> received(StandInServer& server, unsigned int msgId, size_t count = 1)
    {
        stepUntil([&] { return server.countOf(msgId) >= count; });
        std::vector<ReceivedFrame> found;
        for (const ReceivedFrame& frame : server.frames())
            if (frame.msgId == msgId)
                found.push_back(frame);
        return found;
    }

    // Waits until everything sent before reached the server: a marker goes out behind it.
    void settle(StandInServer& server, ServerType type)
    {
        const unsigned int marker = 0x7f0000 + ++markers;
        ConnectManager::getConnect(type)->sendMessage(new QMessage(marker, 0));
        stepUntil([&] { return server.countOf(marker) == 1; });
    }

    // The request ids a server received, heartbeats, logins and markers left out.
    static std::vector<unsigned int> requestIds(const StandInServer& server)
    {
        std::vector<unsigned int> ids;
        for (const ReceivedFrame& frame : server.frames())
            if (frame.msgId != 0x100001 && frame.msgId != frontmsg::kLoginRequest
                && frame.msgId != gamemsg::kLoginRequest && (frame.msgId & 0xff0000) != 0x7f0000)
                ids.push_back(frame.msgId);
        return ids;
    }

    static bool overlayShown() { return LoadingView::getInstance()->isVisible(); }

    engine::testkit::TestKit kit;
    engine::testkit::TempFolder resources { "qv-lobby-res" };
    StandInServer front;
    StandInServer game;
    std::vector<std::string> screen;
    std::vector<ui::Box> boxes;
    std::vector<std::string> systemBoxTitles; // in the order of the "system box" lines
    std::vector<int> switches;
    unsigned int markers = 0;
};

} // namespace lobbyscene
