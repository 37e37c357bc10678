// The table model against the stand-in game server over the loopback address: a table
// scene that records every call the model makes into it, the frames of the game server
// built field by field, and steps of the test kit's clock until a frame has been handled.
#pragma once

#include "Classes/common/GameServerTest.h"
#include "Classes/common/ServerWorld.h"
#include "ClientCom/PlayMusic.h"
#include "Net/Net/QMessage.h"
#include "SceneSwitcher.h"
#include "Scenes/Game/model/GameData.h"
#include "Scenes/Game/scene/GameScene.h"
#include "Scenes/Home/model/HomeData.h"
#include "Scenes/Home/model/LobbyLinks.h"
#include "base/HeaderFunctions.h"
#include "common/ConfigManager.h"
#include "common/LoadingView.h"
#include "common/MsgBox.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"
#include "common/UserData.h"
#include "engine/base/Diagnostics.h"
#include "engine/base/TaskPool.h"
#include "engine/event/EventCustom.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "kit/TestKit.h"
#include "network/ConnectManager.h"
#include "network/GameMsgIds.h"
#include "network/NetConnect.h"
#include "peers/StandInServer.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

namespace tabletest {

using namespace std::chrono_literals;
using peers::Bytes;
using peers::StandInServer;
using QSystem::Net::QMessage;

// The longest the fixture waits for the server to see a connection and for the task pool to become
// idle.
constexpr std::chrono::milliseconds kWait = 10s;
constexpr const char* kToken = "dG9rZW4tZm9yLXRlc3RzLW9ubHk=";
constexpr int kSelfId = 1001;

void recordRunningScene(int id, engine::Scene* scene);

// The table scene with every operation the model calls written down as "name(args)". It
// builds none of the table's views: it registers with the model like the table scene and,
// on the stage, lets the in-table handlers listen.
class RecordingScene : public GameScene {
public:
    static RecordingScene* create()
    {
        // The nothrow form yields null when memory runs out, so init() is called only on a real
        // object, and finishCreate receives both the pointer and the outcome.
        RecordingScene* scene = new (std::nothrow) RecordingScene();
        return engine::finishCreate(scene, scene && scene->init());
    }

    bool init() override
    {
        // This calls the engine's scene directly and passes over GameScene::init(), which keeps
        // the table's views from being built. Registration comes after it, so a scene whose init
        // failed is not left registered with the model.
        if (!engine::Scene::init())
            return false;
        GameData::getInstance()->RegGameScene(this);
        return true;
    }
    void onEnter() override
    {
        engine::Scene::onEnter();
        GameData::getInstance()->RegCallBackFun();
    }
    void onExit() override
    {
        // The model may already be destroyed when the scene leaves the stage, as TearDown destroys
        // it explicitly, so the pointer is checked before use.
        if (GameData* model = GameData::peekInstance()) {
            model->UnRegCallBackFun();
            // Another scene may have registered in the meantime; unregistering without this
            // comparison would cut that one off from the model.
            if (model->getGameScene() == this)
                model->UnRegGameScene();
        }
        engine::Scene::onExit();
    }

    // Calls stand in the order the model made them, which lets indexOf() be used to check that one
    // came before another.
    std::vector<std::string> calls;
    // This gains one entry per showPools call, whereas the three fields below keep only what the
    // latest call passed.
    std::vector<std::vector<int>> pools;
    std::vector<int> highlightedSeven;
    // Both highlightGreatCard and showWinView write here, so it holds the cards of whichever came
    // last.
    std::vector<int> bestFive;
    std::vector<std::pair<int, int>> shownCards;

    size_t count(const std::string& prefix) const
    {
        // The match is on the start of the text, so "updatePlayerChips(" counts the call for every
        // seat. End a seat number with its comma: "updatePlayerChips(1" would also match a seat
        // 10.
        return std::count_if(calls.begin(), calls.end(),
            [&](const std::string& call) { return call.compare(0, prefix.size(), prefix) == 0; });
    }
    bool has(const std::string& call) const
    {
        // The whole text has to match, arguments included and without spaces, as in
        // "updatePlayerChips(3,800)".
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
    // The position of a call, or -1.
    int indexOf(const std::string& call) const
    {
        // Only the first occurrence is found, so for a call made several times this gives the
        // earliest position.
        auto found = std::find(calls.begin(), calls.end(), call);
        return found == calls.end() ? -1 : static_cast<int>(found - calls.begin());
    }

    void setSnapshot() override { note("setSnapshot"); }
    void hideGameWaitPage() override { note("hideGameWaitPage"); }
    void updatePlayerState(int seat) override { note("updatePlayerState", { seat }); }
    void showFaPaiAction(int a, int b) override { note("showFaPaiAction", { a, b }); }
    void startCountDown(int seat) override { note("startCountDown", { seat }); }
    void stopCountDown() override { note("stopCountDown"); }
    void addThinkTime(int seat, int ms) override { note("addThinkTime", { seat, ms }); }
    void waitSelfOperation() override { note("waitSelfOperation"); }
    void showAutoOperation() override { note("showAutoOperation"); }
    void hideAutoOperation() override { note("hideAutoOperation"); }
    void hideActionBtn() override { note("hideActionBtn"); }
    void onPlayerDiscard(int seat) override { note("onPlayerDiscard", { seat }); }
    void showPlayerBetAction(int seat, int amount, int bet) override
    {
        note("showPlayerBetAction", { seat, amount, bet });
    }
    void updatePlayerChips(int seat, int chips) override { note("updatePlayerChips", { seat, chips }); }
    void showUserActionTag(int seat, int code, int amount) override
    {
        note("showUserActionTag", { seat, code, amount });
    }
    void setPoolTotalChips(int chips) override { note("setPoolTotalChips", { chips }); }
    void moveBetChipsInPool() override { note("moveBetChipsInPool"); }
    void showPools(const std::vector<int>& p) override
    {
        pools.push_back(p);
        note("showPools", p);
    }
    void showDealingPubCard(const std::vector<int>& cards, int round) override
    {
        std::vector<int> args = cards;
        // The round goes in as the last argument: cards 4, 9, 13 in round 1 are recorded as
        // "showDealingPubCard(4,9,13,1)".
        args.push_back(round);
        note("showDealingPubCard", args);
    }
    void seeHideCard(int hidden) override { note("seeHideCard", { hidden }); }
    void onGetHideCard(int index, int card) override { note("onGetHideCard", { index, card }); }
    void movePoolChipsToPlayer() override { note("movePoolChipsToPlayer"); }
    void setPlayerGameResult(int seat, int a, int b, int type, int won) override
    {
        note("setPlayerGameResult", { seat, a, b, type, won });
    }
    void highlightGreatCard(const std::vector<int>& seven, const std::vector<int>& best) override
    {
        highlightedSeven = seven;
        bestFive = best;
        // The cards are left out of the text, so the entry is "highlightGreatCard()" and a test
        // reads the two vectors instead.
        note("highlightGreatCard");
    }
    void showWinView(int type, const std::vector<int>& best) override
    {
        bestFive = best;
        // Only the type appears in the text; the cards are to be read from bestFive.
        note("showWinView", { type });
    }
    void showSelfWin() override { note("showSelfWin"); }
    void showPlayersCards(const std::vector<std::pair<int, int>>& cards) override
    {
        shownCards = cards;
        note("showPlayersCards");
    }
    void showPlayerHandCards(int seat, int a, int b) override { note("showPlayerHandCards", { seat, a, b }); }
    void performanceEmote(int from, int to, int id, int kind) override
    {
        note("performanceEmote", { from, to, id, kind });
    }

private:
    // Being private, it leaves create() as the way to get a scene, so init() and with it the
    // registration cannot be forgotten.
    RecordingScene() = default;

    // Arguments are joined by commas without spaces, and the brackets stay when there are none, as
    // in "stopCountDown()". Tests compare this text literally, so a change of format breaks their
    // expectations.
    void note(const char* name, const std::vector<int>& args = {})
    {
        std::ostringstream text;
        text << name << "(";
        for (size_t i = 0; i < args.size(); ++i)
            text << (i ? "," : "") << args[i];
        text << ")";
        calls.push_back(text.str());
    }
};

// --- the game server's records, field by field ------------------------------------------

struct MatchRecord {
    // The default needs more than 32 bits, so code that keeps only the low half ends up with 7 and
    // can be told apart from code that keeps the whole id.
    long long matchId = 0x100000007LL;
    int kind = 1;
    int mode = 1;
    int length = 60;
    std::string name = "Friday table";
    unsigned int ownerId = kSelfId;
    std::string ownerName = "Ann";
    int bringUnit = 100;
    int inviteCode = 424242;
    bool approval = true;
    int seatCount = 6;
    int bringMin = 1;
    int bringMax = 10;
};

inline void writeMatchRecord(QMessage& m, const MatchRecord& r)
{
    // The order and the C++ type of each value make up the record. The type selects the stream
    // operator, so the LL and u suffixes matter: turning 77LL into 77 would write a different kind
    // of field and shift all that follows.
    m << 11 << r.kind << r.mode << 0 << r.length << r.matchId << r.name << 0 << r.ownerId << r.ownerName
      << 77LL << 5u << r.bringUnit << 0 << 0 << 0 << 0 << r.inviteCode << 0 << 0 << 0 << 2 << 0LL;
    m << r.approval << r.seatCount << r.bringMin << r.bringMax;
}

struct Member {
    int id = 0;
    std::string nickname;
};

struct SeatedPlayer {
    int id = 0;
    std::string nickname;
    int seat = -1;
    int memberType = 4;
    int chips = 1000;
    int status = 0;
    int card1 = -1;
    int card2 = -1;
    int roundBet = 0;
};

struct Snapshot {
    MatchRecord match;
    // This is written separately from match.seatCount, so a test that wants another table size has
    // to set both to keep them in agreement.
    int seatCount = 6;
    int smallBlind = 5;
    int bigBlind = 10;
    int thinkTime = 15000;
    int matchStatus = 2;
    std::vector<Member> members;
    int inningStatus = 0;
    int bankerSeat = 0;
    int waitOpSeat = -1;
    int waitOpTime = 0;
    int curRound = 0;
    int publicCards[5] = { -1, -1, -1, -1, -1 };
    // Dealt-in player ids by seat (0: not dealt in).
    int dealt[9] = {};
    std::vector<int> pools;
    std::vector<SeatedPlayer> seated;
    bool addTimeOffered = true;
    int addTimePrice = 20;
    int autoOperation = -1;
    int willShow[2] = { -1, -1 };
};

inline void writeMember(QMessage& m, int id, const std::string& nickname)
{
    // The id is widened before the multiplication, which makes the product a long long field;
    // player 1001 is written with 10010. Watching members and seated players both begin with this
    // record.
    m << id << nickname << 0 << static_cast<long long>(id) * 10 << 0 << 0;
}

inline void writeSnapshot(QMessage& m, const Snapshot& s)
{
    // The cast keeps the low 32 bits of the match id, 7 for the default, while the full id follows
    // inside the match record.
    m << 0 << static_cast<int>(s.match.matchId);
    writeMatchRecord(m, s.match);
    m << 2 << s.seatCount << s.smallBlind << s.bigBlind << 0 << s.thinkTime;
    m << s.matchStatus << 1700000000LL << 3 << 0;
    // Lists of variable length are preceded by their size, while the public cards and the dealt
    // seats have a fixed number of entries and no size in front.
    m << static_cast<int>(s.members.size());
    for (const Member& member : s.members)
        writeMember(m, member.id, member.nickname);
    m << 0 << s.inningStatus << s.bankerSeat << s.waitOpSeat << s.waitOpTime << 0 << s.curRound;
    for (int card : s.publicCards)
        m << card;
    // All nine seats are written whatever seatCount says, each as a flag and an id. An entry of
    // 1001 goes out as true, 1001 and an empty one as false, 0.
    for (int id : s.dealt)
        m << (id != 0) << id;
    m << static_cast<int>(s.pools.size());
    for (int pool : s.pools)
        m << pool;
    m << static_cast<int>(s.seated.size());
    for (const SeatedPlayer& p : s.seated) {
        writeMember(m, p.id, p.nickname);
        // These fields continue the member record just written, so the two statements together
        // form one seated player.
        m << p.seat << p.memberType << 0 << p.chips << p.status << p.card1 << p.card2 << 0 << p.roundBet;
    }
    m << s.addTimeOffered << s.addTimePrice << s.autoOperation;
    m << s.willShow[0] << s.willShow[1];
    m << 0 << 1 << 42u << 420LL << 0 << 0;
}

// Card values: rank 0 ace .. 12 king, times four, plus the suit.
constexpr int card(int rank, int suit)
{
    // Values run from 0 to 51: card(0, 3) is 3 and card(12, 2) is 50. Dividing by four gives the
    // rank back, and the remainder is the suit.
    return rank * 4 + suit;
}

class TableTest : public fixture::GameServerTest {
protected:
    TableTest()
        : GameServerTest("qv-table-res")
    {
    }

    void SetUp() override
    {
        // A failed assertion returns from SetUp at once and the test body is skipped, but TearDown
        // still runs, so it must cope with a setup that stopped here.
        ASSERT_TRUE(prepareGameServer(kToken, kSelfId));
        // The table's scene switches are watched through the ui links.
        ui::Links links;
        // The handler holds a pointer to this fixture, which is why TearDown has to reset the
        // links before the fixture is gone.
        links.switchScene = [this](int id) { switches.push_back(id); };
        ui::setLinks(std::move(links));
        pointGameConnectionAtServer();
        // The model is created last, when the links and the server's address are already in place
        // for it to use.
        model = GameData::getInstance();
    }

    void TearDown() override
    {
        // The model and the connections go first so that no new work comes from them. The wait for
        // the task pool then lets running tasks end before the shared data below is destroyed.
        GameData::destroyInstance();
        ConnectManager::destroyInstance();
        engine::TaskPool::getInstance()->waitForIdle(kWait);
        HomeData::destroyInstance();
        LobbyLinks::reset();
        LoadingView::destroyInstance();
        PlayMusic::destroyInstance();
        ConfigManager::destroyInstance();
        TextTable::destroyInstance();
        UserData::destroyInstance();
        SceneSwitcher::reset();
        ui::resetLinks();
        engine::clearRecordedMessageBoxes();
    }

    // The table scene on the stage: registered, with the in-table handlers listening.
    RecordingScene* enterTable()
    {
        RecordingScene* scene = RecordingScene::create();
        // Running the scene brings it on stage, where onEnter makes the model's in-table handlers
        // listen; creating it alone only registers it.
        kit.runScene(scene);
        recordRunningScene(SCENE_GAME, scene);
        return scene;
    }

    // Opens the game connection (the login goes out by itself) and waits for the server.
    void connectGame()
    {
        NetConnect* connection = ConnectManager::getConnect(SERVER_TYPE_GAME);
        connection->connect();
        // The state is a set of bits, so the connected bit is masked out instead of comparing the
        // whole value. The assertions here are also why this function returns void, which
        // GoogleTest requires of them.
        ASSERT_TRUE(
            stepUntil([connection] { return (connection->getState() & NetConnect::kStateConnected) != 0; }));
        // The client may count itself connected before the server has taken the connection, so
        // frames are safe to send only after this second wait.
        ASSERT_TRUE(server.waitForConnections(1, kWait));
    }

    // Joins a table whose snapshot the caller shaped, with the scene on the stage first.
    RecordingScene* joinTable(const Snapshot& snapshot)
    {
        RecordingScene* scene = enterTable();
        // A failed assertion in there ends only connectGame(); this function carries on, and the
        // failure shows in the test's result.
        connectGame();
        EXPECT_TRUE(deliver(0x103309, [&](QMessage& m) { writeSnapshot(m, snapshot); }));
        return scene;
    }

    std::vector<MsgBox*> boxes() const { return fixture::boxesOn(kit.scene()); }

    // From now on the stand-in answers every sit request as the game server does: the reply
    // (result 0, the seat), then the sit-down notice of the player on that seat.
    void answerSits(int playerId = kSelfId)
    {
        // The handler runs long after this function has returned, so it captures playerId by
        // value. A request for seat 3 is answered with the reply 0, 3 and then the notice 1001, 3
        // for the default player.
        server.onFrame(
            gamemsg::kSitRequest, [playerId](const peers::ReceivedFrame& frame, StandInServer& peer) {
                QMessage request = frame.message();
                int seat = -1;
                request >> seat;
                // Both frames go back on the connection the request came from, and the reply has
                // to leave before the notice to keep the server's order.
                peer.sendOn(frame.connection,
                    StandInServer::frame(gamemsg::kSitReply, [seat](QMessage& m) { m << 0 << seat; }));
                peer.sendOn(frame.connection,
                    StandInServer::frame(
                        gamemsg::kSitNotice, [playerId, seat](QMessage& m) { m << playerId << seat; }));
            });
    }

    // This is borrowed from the singleton and not owned; once destroyInstance() has run, the
    // pointer must not be used.
    GameData* model = nullptr;
    std::vector<int> switches;
};

} // namespace tabletest
