// The baccarat model against the stand-in game server over the loopback address: the
// room's frames built field by field, the hub's signals counted, the screen's effects
// (boxes, the overlay, scene switches) recorded through the ui links, and steps of the
// test kit's clock until a frame has been handled.
#pragma once

#include "Classes/common/GameServerTest.h"
#include "Classes/common/ServerWorld.h"
#include "ClientCom/AudioManager.h"
#include "ClientCom/PlayMusic.h"
#include "Net/Net/QMessage.h"
#include "SceneSwitcher.h"
#include "Scenes/Game/model/GameData.h"
#include "Scenes/GameBJL/BJLConfig.h"
#include "Scenes/GameBJL/GameController.h"
#include "Scenes/GameBJL/GameModel.h"
#include "Scenes/GameBJL/GameModelEvent.h"
#include "Scenes/Home/model/HomeData.h"
#include "Scenes/Home/model/LobbyLinks.h"
#include "base/HeaderFunctions.h"
#include "common/ConfigManager.h"
#include "common/LoadingView.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"
#include "common/UserData.h"
#include "engine/base/Diagnostics.h"
#include "engine/base/TaskPool.h"
#include "engine/platform/FileUtils.h"
#include "kit/TestKit.h"
#include "network/ConnectManager.h"
#include "network/GameMsgIds.h"
#include "network/NetConnect.h"
#include "peers/StandInServer.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace bjltest {

using namespace std::chrono_literals;
using peers::Bytes;
using peers::StandInServer;
using QSystem::Net::QMessage;

constexpr std::chrono::milliseconds kWait = 10s;
constexpr const char* kToken = "dG9rZW4tZm9yLXRlc3RzLW9ubHk=";
constexpr unsigned int kSelfId = 1001;
constexpr unsigned int kCreatorId = 2002;

// --- the room's records, field by field ---------------------------------------------------

struct Room {
    // Members stand in the order writeRoom sends them, and each one's type picks the << overload
    // that writes it.
    int roomId = 77;
    std::string roomName = "Dragon room";
    // Does not fit in 32 bits: cut to its low half it would read back as 9, so a narrowed id shows
    // up in a test.
    long long imageId = 0x3'0000'0009LL;
    unsigned int creatorId = kCreatorId;
    std::string creatorName = "Mei";
    long long creatorPhotoId = 5005;
    int creatorDiamonds = 880;
    int roomMode = 1;
    int extra1 = 0;
    int extra2 = 0;
    unsigned int liveChannelId = 9090;
    bool extraFlag = false;
};

struct Round {
    int state = GameModel::kStateBetting;
    int extraValue = 0;
    int playerCards[3] = {};
    int bankerCards[3] = {};
};

struct Result {
    int winner = 1;
    bool playerPair = false;
    bool playerDragon = false;
    int playerPoint = 8;
    int playerDragonPoint = 0;
    bool bankerPair = false;
    bool bankerDragon = false;
    int bankerPoint = 3;
    int bankerDragonPoint = 0;
};

struct JoinTail {
    std::map<int, int> ownBets;
    std::vector<std::pair<unsigned int, long long>> watchers = { { 3003, 33 }, { 3004, 44 } };
    // Set apart from the two listed watchers, so a reader that confuses the total with the list's
    // length gives 2 instead of 12.
    int watcherTotal = 12;
    int fans = 5;
    int last = 99;
};

inline void writeRoom(QMessage& m, const Room& r)
{
    m << r.roomId << r.roomName << r.imageId << r.creatorId << r.creatorName << r.creatorPhotoId;
    m << r.creatorDiamonds << r.roomMode << r.extra1 << r.extra2 << r.liveChannelId << r.extraFlag;
}

inline void writeResult(QMessage& m, const Result& r)
{
    m << r.winner << false << r.playerPair << r.playerDragon << r.playerPoint << r.playerDragonPoint;
    m << false << r.bankerPair << r.bankerDragon << r.bankerPoint << r.bankerDragonPoint;
}

inline void writeEnter(QMessage& m, int code, const Room& room, const Round& round, const Result& result)
{
    m << code;
    // Any code but 0 ends the record here; nothing of the room, round or result follows.
    if (code != 0)
        return;
    m << 1234567890123LL << 1 << 2 << std::string("match") << 3 << 4u << std::string("header") << 5;
    writeRoom(m, room);
    m << round.state << round.extraValue;
    for (int card : round.playerCards)
        m << card;
    for (int card : round.bankerCards)
        m << card;
    writeResult(m, result);
}

inline void writeJoinTail(QMessage& m, const JoinTail& t)
{
    // Counts go out as int, hence the casts from size_t. The defaults give 0, then 2 and 12, the
    // pairs 3003 33 and 3004 44, and last 5 and 99.
    m << static_cast<int>(t.ownBets.size());
    for (const auto& bet : t.ownBets)
        m << bet.first << bet.second;
    m << static_cast<int>(t.watchers.size()) << t.watcherTotal;
    for (const auto& watcher : t.watchers)
        m << watcher.first << watcher.second;
    m << t.fans << t.last;
}

// The hub's signals as counts, by name.
class SignalCounter {
public:
    // Each connection is registered under this object's address and its handler captures that
    // address, so a counter must stay where it was built. Signals raised before it exists are not
    // counted.
    SignalCounter()
    {
        GameModelEvent* hub = GameModelEvent::getInstance();
        watch(hub->gameEnter, "gameEnter");
        watch(hub->gameState, "gameState");
        watch(hub->sendCard, "sendCard");
        watch(hub->roundResult, "roundResult");
        watch(hub->betResult, "betResult");
        watch(hub->betInfo, "betInfo");
        watch(hub->gameRecord, "gameRecord");
    }
    ~SignalCounter()
    {
        GameModelEvent* hub = GameModelEvent::getInstance();
        // Must name every signal the constructor watches: one left connected would call into a
        // destroyed counter.
        for (auto* signal : { &hub->gameEnter, &hub->gameState, &hub->sendCard, &hub->roundResult,
                 &hub->betResult, &hub->betInfo, &hub->gameRecord })
            signal->disconnect(this);
    }
    int operator[](const std::string& name) const
    {
        // A name not counted reads 0 and adds no entry, so a misspelled name looks like a signal
        // that was never raised.
        auto it = counts.find(name);
        return it == counts.end() ? 0 : it->second;
    }
    // The signals in the order raised.
    std::vector<std::string> order;

private:
    void watch(EventDisptcher<void()>& signal, const std::string& name)
    {
        // The name is captured by value because the string behind the reference may end with the
        // call.
        signal.connect(this, [this, name] {
            ++counts[name];
            order.push_back(name);
        });
    }
    std::map<std::string, int> counts;
};

class BaccaratTest : public fixture::GameServerTest {
protected:
    BaccaratTest()
        : GameServerTest("qv-bjl-res")
    {
    }

    void SetUp() override
    {
        ASSERT_TRUE(prepareGameServer(kToken, kSelfId));
        // The handlers write into this fixture, so TearDown resets the links before it goes away.
        // They are set before the connection is pointed at the server, so effects of the traffic
        // are recorded from its start.
        ui::Links links;
        links.switchScene = [this](int id) { switches.push_back(id); };
        links.showBox = [this](const ui::Box& box) { boxes.push_back(box); };
        links.showLoading = [this] { ++loadingShown; };
        links.hideLoading = [this] { ++loadingHidden; };
        ui::setLinks(std::move(links));
        pointGameConnectionAtServer();
    }

    void TearDown() override
    {
        GameController::destroyInstance();
        GameModel::destroyInstance();
        GameData::destroyInstance();
        ConnectManager::destroyInstance();
        // The model and the connection go first, then the pool gets up to ten seconds to finish,
        // since a task still running could reach for the data destroyed below.
        engine::TaskPool::getInstance()->waitForIdle(kWait);
        HomeData::destroyInstance();
        LobbyLinks::reset();
        LoadingView::destroyInstance();
        AudioManager::destroyInstance();
        PlayMusic::destroyInstance();
        ConfigManager::destroyInstance();
        TextTable::destroyInstance();
        UserData::destroyInstance();
        BJLConfig::destroyInstance();
        SceneSwitcher::reset();
        ui::resetLinks();
        engine::clearRecordedMessageBoxes();
    }

    // A silent WAV clip of the given length under the name.
    void writeClip(const std::string& name, double seconds) const
    {
        const uint32_t rate = 8000;
        // The cast cuts to whole samples before doubling to bytes, which keeps the size even: 0.5
        // seconds give 4000 samples and 8000 bytes. The length must not be negative.
        const uint32_t dataBytes = static_cast<uint32_t>(seconds * rate) * 2;
        std::string bytes;
        auto word = [&](uint32_t v, int size) {
            // Low byte first, as WAV wants: 8000 in four bytes is 40 1F 00 00.
            for (int i = 0; i < size; ++i)
                bytes.push_back(static_cast<char>(v >> (8 * i)));
        };
        bytes += "RIFF";
        // The size of what follows this field: 4 for WAVE, 24 for the format chunk and 8 for the
        // data header, plus the samples; 8036 for half a second.
        word(36 + dataBytes, 4);
        bytes += "WAVEfmt ";
        // Format chunk of 16 bytes: PCM, one channel, the rate, 16000 bytes a second, 2 bytes a
        // frame, 16 bits a sample.
        word(16, 4);
        word(1, 2);
        word(1, 2);
        word(rate, 4);
        word(rate * 2, 4);
        word(2, 2);
        word(16, 2);
        bytes += "data";
        word(dataBytes, 4);
        bytes.append(dataBytes, '\0');
        writeResource(name, bytes);
    }

    std::string errorLog() const
    {
        return fixture::errorLog(engine::FileUtils::getInstance()->getWritablePath());
    }

    // Joins room 77 through the model and answers with the given snapshot.
    GameModel* joinRoom(
        const Round& round = Round(), const JoinTail& tail = JoinTail(), const Room& room = Room())
    {
        GameModel* model = GameModel::getInstance();
        // Counted first so that joining again in one test waits for the new request, not an
        // earlier one. The reply is delivered after that wait.
        const size_t before = server.countOf(gamemsg::kBaccaratJoinRequest);
        model->RequestJoinMatch(room.roomId, server.host(), server.port());
        EXPECT_EQ(sent(gamemsg::kBaccaratJoinRequest, before + 1).size(), before + 1);
        EXPECT_TRUE(deliver(gamemsg::kBaccaratJoinReply, [&](QMessage& m) {
            writeEnter(m, 0, room, round, Result());
            writeJoinTail(m, tail);
        }));
        // Looked up anew instead of returning model, so the caller gets the instance as it stands
        // after the reply, which can be null.
        return GameModel::peekInstance();
    }

    std::vector<int> switches;
    std::vector<ui::Box> boxes;
    int loadingShown = 0;
    int loadingHidden = 0;
};

} // namespace bjltest
