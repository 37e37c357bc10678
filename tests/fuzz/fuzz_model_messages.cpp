// Fuzzes the message handlers of every data model through the connection's own routing:
// each input is a run of frames, each with an id taken from the ids the listeners
// registered (read back from the event dispatcher, so the harness follows the handler
// tables as they change) and a fuzzed body. Front-end ids go through the front-end
// connection, the game server's through the game connection to the table model, which
// first gets a valid join snapshot of a six-seat table with the player and one other
// seated, so that the in-table handlers start from a live hand.
//
// Two harnesses are built from this file:
// - fuzz_model_messages: the models alone; every input starts from new models.
// - fuzz_page_messages (QV_FUZZ_PAGES): the pages' handlers too. On the stage beside the
//   table: the lobby with its chat, club, record and account pages open, and the baccarat
//   room with its road panel; their ids join the models'. Models and pages are made once
//   and live for the whole run, as in the application (the pages listen after the models,
//   and a page's layout costs more than a thousand inputs), so an input meets what the ones
//   before it left, as a long session does; the baccarat model, which a room's end takes
//   away, is made again for the next input.
//
// A frame: the id (3 bytes; an id no model listens to picks one that does, by its value
// modulo their count), the body length (2 bytes), both little endian, then the body (cut to
// what is left and to the largest frame). The seeds are frames of the models' tests in this
// form, so they keep their ids however the tables change.
#include "FuzzEngine.h"

#include "Net/Net/QMessage.h"
#include "Scenes/Game/model/GameData.h"
#include "Scenes/Game/model/GamePlayerManager.h"
#include "Scenes/Game/scene/GameScene.h"
#include "Scenes/GameBJL/GameBJLScene.h"
#include "Scenes/GameBJL/GameController.h"
#include "Scenes/GameBJL/GameModel.h"
#include "Scenes/GameBJL/GameOperationLayer.h"
#include "Scenes/GameBJL/GameRecordPanel.h"
#include "Scenes/Home/lobby/HomeScene.h"
#include "Scenes/Home/model/ClubData.h"
#include "Scenes/Home/model/HomeData.h"
#include "Scenes/Record/RecordData.h"
#include "base/HeaderFunctions.h"
#include "common/ConfigManager.h"
#include "common/LoadingView.h"
#include "common/ShellLinks.h"
#include "common/TextTable.h"
#include "common/UserData.h"
#include "engine/base/Ref.h"
#include "engine/event/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/PictureManifest.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/FontTable.h"
#include "network/ConnectManager.h"
#include "network/NetConnect.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

using QSystem::Net::QMessage;

namespace {

constexpr unsigned int kSelfId = 1001;
constexpr unsigned int kOtherId = 1002;
// Every id the servers use lies below 0x104000; the game server's from 0x103000.
constexpr unsigned long kFirstId = 0x100000;
constexpr unsigned long kEndId = 0x104000;
constexpr unsigned long kFirstGameId = 0x103000;
constexpr unsigned int kJoinReply = 0x103309;

// The table scene on the stage, drawing nothing.
class FuzzTable : public GameScene {
public:
    static FuzzTable* create()
    {
        FuzzTable* scene = new (std::nothrow) FuzzTable();
        return engine::finishCreate(scene, scene && scene->init());
    }
};

void writeMember(QMessage& m, int id, const char* nickname)
{
    m << id << std::string(nickname) << 0 << static_cast<long long>(id) * 10 << 0 << 0;
}

// A join reply a game server sends: the match, its blinds, the members, the hand so far
// and the two seated players.
std::vector<unsigned char> joinSnapshot()
{
    QMessage m(kJoinReply, 0);
    m << 0 << 7;
    m << 11 << 1 << 1 << 0 << 60 << 0x100000007LL << std::string("Friday table") << 0 << kSelfId
      << std::string("Ann") << 77LL << 5u << 100 << 0 << 0 << 0 << 0 << 424242 << 0 << 0 << 0 << 2 << 0LL;
    m << true << 6 << 1 << 10;
    m << 2 << 6 << 5 << 10 << 0 << 15000;
    m << 2 << 1700000000LL << 3 << 0;
    m << 2;
    writeMember(m, kSelfId, "Ann");
    writeMember(m, kOtherId, "Bob");
    m << 0 << 1 << 0 << 0 << 15000 << 0 << 1;
    for (int card : { 0, 5, 10, -1, -1 })
        m << card;
    for (int seat = 0; seat < 9; ++seat) {
        const int id = seat == 0 ? kSelfId : seat == 1 ? kOtherId : 0;
        m << (id != 0) << id;
    }
    m << 2 << 30 << 20;
    m << 2;
    writeMember(m, kSelfId, "Ann");
    m << 0 << 4 << 0 << 1000 << 1 << 3 << 17 << 0 << 10;
    writeMember(m, kOtherId, "Bob");
    m << 1 << 4 << 0 << 900 << 1 << -1 << -1 << 0 << 20;
    m << true << 20 << -1;
    m << -1 << -1;
    m << 0 << 1 << 42u << 420LL << 0 << 0;
    const unsigned char* frame = m.GetData();
    return std::vector<unsigned char>(frame, frame + m.GetDatalength());
}

// A received frame of exactly its size, as the socket cuts it.
std::vector<unsigned char> frameOf(unsigned long id, const uint8_t* body, size_t length)
{
    std::vector<unsigned char> frame(QSystem::Net::kFrameHeaderSize + length);
    QSystem::Net::writeFrameWord(frame.data(), static_cast<unsigned int>(id));
    QSystem::Net::writeFrameWord(frame.data() + QSystem::Net::kFrameLengthOffset,
        static_cast<unsigned int>(length + QSystem::Net::kMinFrameLength));
    if (length)
        std::memcpy(frame.data() + QSystem::Net::kFrameHeaderSize, body, length);
    return frame;
}

// The running scene: the table, the lobby and the baccarat room are its children, so that all
// three are on the stage at once.
engine::Scene* stage()
{
    static engine::Scene* scene = nullptr;
    if (!scene) {
        scene = engine::Scene::create();
        scene->retain();
        engine::Director::getInstance()->runWithScene(scene);
        fuzzengine::step();
    }
    return scene;
}

FuzzTable* table()
{
    static FuzzTable* scene = nullptr;
    if (!scene) {
        scene = FuzzTable::create();
        scene->retain();
        stage()->addChild(scene);
        fuzzengine::step();
    }
    return scene;
}

#ifdef QV_FUZZ_PAGES
constexpr bool kWithPages = true;
#else
constexpr bool kWithPages = false;
#endif

constexpr int kClubId = 7;
HomeScene* s_lobby = nullptr;

// The lobby with the pages whose listeners come after the models': chat, clubs, records,
// account.
void openPages()
{
    s_lobby = HomeScene::create();
    if (!s_lobby)
        std::abort();
    stage()->addChild(s_lobby);
    s_lobby->showFriendChatPage();
    s_lobby->showClubChatPage(kClubId);
    s_lobby->showclubMatchListPage(kClubId);
    s_lobby->showClubInfoPage(kClubId);
    s_lobby->showClubLevelPage(kClubId);
    s_lobby->showClubAskPage();
    s_lobby->showMemberInfoPage(static_cast<int>(kOtherId), 0);
    s_lobby->showRecordDetailPage(77);
    s_lobby->showMonthCommissionPage(2026, 12);
    s_lobby->showDayCommissionPage(2026, 12, 5);
    s_lobby->showMatchCommissionPage(77);
    s_lobby->showDeskSettlementPage();
    s_lobby->showBaiJiaLeStaticPage();
    s_lobby->showCareerPage();
    s_lobby->showMyPage();
    s_lobby->showStorePage();
    s_lobby->showCashPage();
    s_lobby->showMyGamePage();
    s_lobby->showMyMatchListPage();
    // The baccarat room: its scene (table, function layer, head block, chat, gifts) with the
    // road panel open; the model comes with the models.
    GameBJLScene* room = GameBJLScene::getInstance();
    if (!room)
        std::abort();
    stage()->addChild(room);
    if (GameOperationLayer* function = room->getFunctionLayer())
        function->onTouchBJLRound(nullptr);
    if (GameController* root = GameController::getInstance())
        root->startGame();
    fuzzengine::step();
}

// Builds every model and wires the table model to the scene on the stage.
void buildModels()
{
    HomeData::getInstance();
    ClubData::getInstance();
    RecordData::getInstance();
    GameData* game = GameData::getInstance();
    game->RegGameScene(table());
    game->RegCallBackFun();
    GameModel::getInstance();
}

void dropModels()
{
    GameModel::destroyInstance();
    GameData::destroyInstance();
    RecordData::destroyInstance();
    ClubData::destroyInstance();
    HomeData::getInstance()->UnRegCallBackFun();
    HomeData::destroyInstance();
}

std::vector<unsigned long> registeredIds()
{
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    std::vector<unsigned long> ids;
    for (unsigned long id = kFirstId; id < kEndId; ++id) {
        if (events->hasEventListener(MakeCustomEventName(id)))
            ids.push_back(id);
    }
    return ids;
}

const std::vector<unsigned long>& setUp()
{
    static std::vector<unsigned long> ids;
    if (!ids.empty())
        return ids;
    const std::string& folder = fuzzengine::start();
    // The shipped layouts, pictures and fonts the pages are built of.
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(QV_SHIPPED_RESOURCES);
    if (!engine::PictureManifest::getInstance()->loadFile(QV_SHIPPED_RESOURCES "/pictures.json")
        || !engine::FontTable::getInstance()->loadFile(QV_SHIPPED_RESOURCES "/fonts.json"))
        std::abort();
    // Servers on a port nobody listens on: a request a handler sends fails at once.
    fuzzengine::writeFile(folder + "client.json", "{}");
    engine::FileUtils::getInstance()->addSearchPath(folder, true);
    ConfigManager::getInstance();
    TextTable::getInstance();
    UserData::getInstance()->SetToken("dG9rZW4tZm9yLWZ1enppbmc=");
    UserData::getInstance()->SetUserID(kSelfId);
    UserData::getInstance()->SetUserName("Ann");
    shell::setSwitchScene([](int) {});
    NetConnect::SetIpTypeOk = true;
    ConnectManager::getConnect(SERVER_TYPE_FEP)->resetAddrInfo("127.0.0.1", 9);
    ConnectManager::getConnect(SERVER_TYPE_GAME)->resetAddrInfo("127.0.0.1", 9);
    buildModels();
    if (kWithPages)
        openPages();
    ids = registeredIds();
    if (ids.empty())
        std::abort();
    if (!kWithPages)
        dropModels();
    // For building the seed corpus: the ids in force, one a line, and no fuzzing.
    if (std::getenv("QV_FUZZ_LIST_IDS")) {
        for (unsigned long id : ids)
            std::printf("%lx\n", id);
        std::fflush(stdout);
        std::_Exit(0);
    }
    return ids;
}

void deliver(const std::vector<unsigned char>& frame, unsigned long id)
{
    NetConnect* connection
        = ConnectManager::getConnect(id >= kFirstGameId ? SERVER_TYPE_GAME : SERVER_TYPE_FEP);
    std::vector<unsigned char> copy = frame; // the routing may read it in place
    connection->onMsg(nullptr, copy.data());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<unsigned long>& ids = setUp();
    if (!kWithPages) {
        buildModels();
    } else if (!GameModel::peekInstance()) {
        // A room closed by the input before: the lobby makes a new model for the next room.
        GameModel::getInstance();
        if (GameController* root = GameController::getInstance())
            root->startGame();
    }
    static const std::vector<unsigned char> snapshot = joinSnapshot();
    deliver(snapshot, kJoinReply);

    size_t at = 0;
    while (size - at >= 5) {
        const unsigned long wanted = data[at] | (static_cast<unsigned long>(data[at + 1]) << 8)
            | (static_cast<unsigned long>(data[at + 2]) << 16);
        const bool listened = std::binary_search(ids.begin(), ids.end(), wanted);
        const unsigned long id = listened ? wanted : ids[wanted % ids.size()];
        size_t length = data[at + 3] | (static_cast<size_t>(data[at + 4]) << 8);
        at += 5;
        length = std::min({ length, size - at, static_cast<size_t>(QSystem::Net::kMaxBodySize) });
        deliver(frameOf(id, data + at, length), id);
        at += length;
    }
    fuzzengine::step();

    // Nothing a handler queued goes out; the next input starts from new models.
    ConnectManager::getConnect(SERVER_TYPE_FEP)->closeConnect();
    ConnectManager::getConnect(SERVER_TYPE_GAME)->closeConnect();
    // The table goes back to an empty one as at a new match: the scene keeps pointers to
    // what it put on the stage, so its children are not simply taken away.
    table()->reset();
    table()->resetGame();
    if (!kWithPages)
        dropModels();
    LoadingView::destroyInstance();
    return 0;
}
