// The lobby model against a stand-in front-end server: received frames are built with the
// project's own stream and raised the way the connection raises them (an event named by
// the id in decimal carrying the message), requests go out on the real front-end
// connection and are read back from what the server recorded.
#pragma once

#include "AppDelegate.h"
#include "Classes/common/FixtureHelpers.h"
#include "Net/Net/QMessage.h"
#include "SceneSwitcher.h"
#include "Scenes/Home/model/ClubData.h"
#include "Scenes/Home/model/HomeData.h"
#include "Scenes/Home/model/LobbyLinks.h"
#include "common/ConfigManager.h"
#include "common/LoadingView.h"
#include "common/MsgBox.h"
#include "common/ShellLinks.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"
#include "common/UserData.h"
#include "engine/base/TaskPool.h"
#include "engine/event/EventCustom.h"
#include "engine/event/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "kit/TestKit.h"
#include "network/ConnectManager.h"
#include "network/HeadManage.h"
#include "network/NetConnect.h"
#include "peers/StandInServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace lobbytest {

using namespace std::chrono_literals;
using peers::Bytes;
using peers::ReceivedFrame;
using QSystem::Net::QMessage;

constexpr std::chrono::milliseconds kWait = 10s;

// A frame put together value by value with the project's stream; doubles (which the
// stream reads but never writes) as MessagePack float64.
class Frame {
public:
    explicit Frame(unsigned int id)
        : m_id(id)
    {
    }

    Frame& operator<<(int v)
    {
        return add([v](QMessage& m) { m << v; });
    }
    Frame& operator<<(unsigned int v)
    {
        return add([v](QMessage& m) { m << v; });
    }
    Frame& operator<<(long long v)
    {
        return add([v](QMessage& m) { m << v; });
    }
    Frame& operator<<(bool v)
    {
        return add([v](QMessage& m) { m << v; });
    }
    Frame& operator<<(char v)
    {
        return add([v](QMessage& m) { m << v; });
    }
    Frame& operator<<(const std::string& v)
    {
        return add([&v](QMessage& m) { m << v; });
    }
    Frame& operator<<(const char* v) { return *this << std::string(v); }
    Frame& real(double v)
    {
        uint64_t bits;
        std::memcpy(&bits, &v, 8);
        m_body.push_back(0xcb);
        for (int i = 7; i >= 0; --i)
            m_body.push_back(static_cast<uint8_t>(bits >> (8 * i)));
        return *this;
    }

    // The whole frame, or one with the last bytes of its body cut off.
    Bytes bytes(size_t cut = 0) const
    {
        Bytes frame = peers::StandInServer::frame(m_id);
        const size_t keep = cut < m_body.size() ? m_body.size() - cut : 0;
        frame.insert(frame.end(), m_body.begin(), m_body.begin() + static_cast<long>(keep));
        QSystem::Net::writeFrameWord(frame.data() + QSystem::Net::kFrameLengthOffset,
            static_cast<unsigned int>(frame.size() - QSystem::Net::kFramePrefixSize));
        return frame;
    }
    size_t bodySize() const { return m_body.size(); }
    unsigned int id() const { return m_id; }

private:
    template <class F> Frame& add(F write)
    {
        Bytes one = peers::StandInServer::frame(0, write);
        m_body.insert(m_body.end(), one.begin() + 12, one.end());
        return *this;
    }

    unsigned int m_id;
    Bytes m_body;
};

// The fields of one match list entry, in wire order.
inline void putUnionMatch(Frame& f, long long id, const std::string& name = "m", int seats = 9,
    const std::string& host = "10.0.0.1", int port = 7000)
{
    f << id << name << 77u << "owner" << 555LL << host << port << 1 << 1 << 0 << 30 << 123456 << 0 << 5 << 10
      << 2 << 1700000000LL << 1700000100LL << 3 << seats << 1 << 42LL;
}

inline void putBaccaratRoom(Frame& f, long long pictureId, const std::string& host, int port, int roomId = 1)
{
    f << roomId << "room" << pictureId << 2u << "t" << 3LL << 4 << 5 << 6 << 7 << 8u << true;
    f << 99 << host << port;
}

class LobbyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::FileUtils::getInstance()->addSearchPath(resources.path(), true);
        writeResource("client.json", "{}");
        writeResource("TextCfg.json", R"({"kelvo_language": [
            {"ID": "MSG_BTN_OK", "CN": "好", "TC": "-", "EN": "-", "TL": "-"},
            {"ID": "ACCOUNT_DISABLED", "CN": "账号已停用", "TC": "-", "EN": "-", "TL": "-"},
            {"ID": "ERRORLNFO_FANKUI_12", "CN": "别处登录", "TC": "-", "EN": "-", "TL": "-"},
            {"ID": "ADD_FRIEND_ERROR_FAILED", "CN": "失败", "TC": "-", "EN": "-", "TL": "-"},
            {"ID": "ADD_FRIEND_ERROR_OTHERLIMIT", "CN": "对方满", "TC": "-", "EN": "-", "TL": "-"},
            {"ID": "ADD_FRIEND_ERROR_MYLIMIT", "CN": "我满", "TC": "-", "EN": "-", "TL": "-"}]})");
        ASSERT_TRUE(server.start());
        NetConnect::SetIpTypeOk = true;
        UserData::getInstance()->SetToken("dG9rZW4tZm9yLXRlc3RzLW9ubHk=");
        ConnectManager::getConnect(SERVER_TYPE_FEP)->resetAddrInfo(server.host(), server.port());
        LobbyLinks::joinMatchById = [this](long long id) { joinedMatches.push_back(id); };
        LobbyLinks::joinBaccaratRoom = [this](long long id, const std::string& host, int port) {
            joinedRooms.push_back(id);
            joinedRoomHosts.push_back(host + ":" + std::to_string(port));
        };
        // The screen as the application links it: real scene switches and the lobby's pages.
        AppDelegate::linkScreen();
        home = HomeData::getInstance();
    }

    void TearDown() override
    {
        ConnectManager::destroyInstance();
        engine::TaskPool::getInstance()->waitForIdle(kWait);
        ClubData::destroyInstance();
        HomeData::destroyInstance();
        HeadManage::destroyInstance();
        LoadingView::destroyInstance();
        ConfigManager::destroyInstance();
        TextTable::destroyInstance();
        UserData::destroyInstance();
        LobbyLinks::reset();
        SceneSwitcher::reset();
        ui::resetLinks();
        shell::setSwitchScene(nullptr);
    }

    // Raises a received frame the way the front-end connection does.
    void deliver(const Bytes& frame)
    {
        QMessage message(frame.data());
        kit.dispatcher()->dispatchCustomEvent(std::to_string(message.msgId), &message);
    }
    void deliver(const Frame& frame, size_t cut = 0) { deliver(frame.bytes(cut)); }

    // Everything the client sent since the last call, login, heartbeats and markers left out:
    // a marker goes out behind it and the server is waited for until the marker is in.
    std::vector<ReceivedFrame> sentRequests()
    {
        const unsigned int marker = 0x7f0000 + ++markers;
        home->sendMsgToFEP(new QMessage(marker, 0));
        const auto deadline = std::chrono::steady_clock::now() + kWait;
        while (!server.waitForFrame(marker, 1, 2ms)) {
            kit.step();
            if (std::chrono::steady_clock::now() > deadline) {
                ADD_FAILURE() << "the client's frames did not reach the server";
                break;
            }
        }
        std::vector<ReceivedFrame> out;
        std::vector<ReceivedFrame> all = server.frames();
        for (size_t i = seenFrames; i < all.size(); ++i) {
            const unsigned int id = all[i].msgId;
            if (id != NetConnect::kFepLoginId && id != NetConnect::kHeartbeatId
                && (id & 0xff0000) != 0x7f0000)
                out.push_back(all[i]);
        }
        seenFrames = all.size();
        return out;
    }

    static std::vector<unsigned int> idsOf(const std::vector<ReceivedFrame>& frames)
    {
        std::vector<unsigned int> ids;
        for (const ReceivedFrame& f : frames)
            ids.push_back(f.msgId);
        return ids;
    }

    // Makes a scene of the id the running one, as a switch would.
    void enterScene(int id)
    {
        if (SceneSwitcher::getRunningSceneId() == id)
            return;
        ASSERT_NE(SceneSwitcher::switchScene(id), nullptr);
        kit.step();
    }

    std::vector<MsgBox*> boxes() const { return fixture::boxesOn(SceneSwitcher::getRunningScene()); }

    static engine::Node* okButton(MsgBox* box)
    {
        if (box->getFirstButton())
            return box->getFirstButton();
        return box->getSecondButton();
    }

    std::string errorLog() const { return fixture::errorLog(kit.writablePath()); }

    void writeResource(const std::string& relative, const std::string& text) const
    {
        fixture::writeResource(resources, relative, text);
    }

    engine::testkit::TestKit kit;
    engine::testkit::TempFolder resources { "qv-lobby-res" };
    peers::StandInServer server;
    HomeData* home = nullptr;
    std::vector<long long> joinedMatches;
    std::vector<long long> joinedRooms;
    std::vector<std::string> joinedRoomHosts;
    unsigned int markers = 0;
    size_t seenFrames = 0;
};

} // namespace lobbytest
