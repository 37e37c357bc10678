/*
 * Holds the room's state and links the game server to the controllers. Request methods build a
 * message and send it; replies and pushes arrive through one dispatcher per message id, are read
 * and stored in the members, and are then announced on the event hub, whose listeners read the
 * members back. A successful enter reply also fills the shared game data, opens the scene and
 * starts the controllers. Handlers may destroy the model they run in, so a call depth postpones
 * the release until the last one returns.
 */
#include "Scenes/GameBJL/GameModel.h"

#include "Net/Net/QMessage.h"
#include "Scenes/Game/model/GameData.h"
#include "Scenes/Game/model/GamePlayerManager.h"
#include "Scenes/GameBJL/BJLConfig.h"
#include "Scenes/GameBJL/GameController.h"
#include "Scenes/GameBJL/GameModelEvent.h"
#include "Scenes/Home/model/HomeData.h"
#include "base/HeaderFunctions.h"
#include "common/ReceivedMessage.h"
#include "common/RunningScene.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"
#include "network/ConnectManager.h"
#include "network/GameMsgIds.h"
#include "network/NetConnect.h"

#include "engine/base/Console.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"

#include <new>

namespace {

constexpr const char* kModel = "GameModel";
constexpr const char* kRunloopKey = "GameModel_Runloop";

GameModel* s_model = nullptr;

void sendToGame(QSystem::Net::QMessage* message)
{
    ConnectManager::getConnect(SERVER_TYPE_GAME)->sendMessage(message);
}

// Keeps a running handler's model alive; the last handler out frees a model destroyed
// meanwhile.
class Handling {
public:
    Handling(int& depth, bool& destroyPending, GameModel* model)
        : m_depth(depth)
        , m_destroyPending(destroyPending)
        , m_model(model)
    {
        ++m_depth;
    }
    ~Handling()
    {
        // The release stands last because both references point into the model, which may be gone
        // after it.
        if (--m_depth == 0 && m_destroyPending)
            m_model->release();
    }

private:
    int& m_depth;
    bool& m_destroyPending;
    GameModel* m_model;
};

} // namespace

GameModel* GameModel::getInstance()
{
    if (s_model)
        return s_model;
    GameModel* model = new (std::nothrow) GameModel();
    if (!model)
        return nullptr;
    if (!model->init()) {
        engine::log("ERROR: Could not init %s", "GameModel");
        model->release();
        return nullptr;
    }
    // Recorded only after a successful init: a failed model is released and leaves no trace for
    // the next call to find.
    s_model = model;
    return model;
}

GameModel* GameModel::peekInstance()
{
    return s_model;
}

void GameModel::destroyInstance()
{
    GameModel* model = s_model;
    if (!model)
        return;
    // First the record, so that a new room gets a new model, then the connections, so that this
    // one receives no more ticks or messages even while its memory waits for a running handler.
    s_model = nullptr;
    model->detach();
    if (model->m_handling > 0) {
        model->m_destroyPending = true;
        return;
    }
    model->release();
}

GameModel::~GameModel()
{
    // A model that did not go through destroyInstance, such as one that failed init, is unhooked
    // here; after destroyInstance the call finds an empty map.
    detach();
    if (s_model == this)
        s_model = nullptr;
}

bool GameModel::init()
{
    BJLConfig::getInstance()->loadFromFile("BJLConfig.json");
    // An interval of 0 asks for a call on every frame. Key and target together name the entry, and
    // detach must pass the same pair to remove it.
    engine::Director::getInstance()->getScheduler()->schedule(
        [this](float dt) { runloop(dt); }, this, 0, false, kRunloopKey);
    initServerMsg();
    return true;
}

void GameModel::detach()
{
    engine::Director::getInstance()->getScheduler()->unschedule(kRunloopKey, this);
    for (auto& call : _msgCalls)
        call.second->disconnect(this);
    _msgCalls.clear();
}

void GameModel::runloop(float dt)
{
    // The controllers' root takes its time from this event, so their updates stop once the model
    // is detached.
    GameModelEvent::getInstance()->tick(dt);
}

void GameModel::initServerMsg()
{
    addMsgCall(gamemsg::kBaccaratCreateReply, &GameModel::ResponseCreateMatch);
    addMsgCall(gamemsg::kBaccaratJoinReply, &GameModel::ResponseJoinMatch);
    addMsgCall(gamemsg::kBaccaratClosedNotice, &GameModel::NotifyRoomClosed);
    addMsgCall(gamemsg::kBaccaratStateNotice, &GameModel::NotifyGameState);
    addMsgCall(gamemsg::kBaccaratCardNotice, &GameModel::NotifySendCard);
    addMsgCall(gamemsg::kBaccaratResultNotice, &GameModel::NotifyRoundResult);
    addMsgCall(gamemsg::kBaccaratBetReply, &GameModel::ResponseBet);
    addMsgCall(gamemsg::kBaccaratBetTotalsNotice, &GameModel::NotifyBetInfo);
    addMsgCall(gamemsg::kBaccaratRecordReply, &GameModel::ResponseGameRecord);
}

void GameModel::addMsgCall(long long msgId, Handler handler)
{
    auto dispatcher
        = std::make_unique<CustomEventDispatcher>(MakeCustomEventName(static_cast<unsigned long>(msgId)));
    // The guard is built before the handler is called, since enter and NotifyRoomClosed may
    // destroy the model and still have to run to their end.
    dispatcher->connect(this, [this, handler](engine::EventCustom* event) {
        Handling handling(m_handling, m_destroyPending, this);
        (this->*handler)(event);
    });
    _msgCalls[msgId] = std::move(dispatcher);
}

// --- requests --------------------------------------------------------------------------

void GameModel::RequestCreateMatch(const std::string& name, long long pictureId, int roomMode)
{
    GameData::getInstance()->SetCurrentGameType(GAME_TYPE_BACCARAT);
    ui::showLoading();
    auto* message = new QSystem::Net::QMessage(gamemsg::kBaccaratCreateRequest, 0);
    *message << name << pictureId << roomMode;
    sendToGame(message);
}

void GameModel::RequestJoinMatch(long long roomId, const std::string& host, int port)
{
    GameData::getInstance()->SetCurrentGameType(GAME_TYPE_BACCARAT);
    // The address is set before the message is sent, as the join has to go to the host given for
    // this room.
    ConnectManager::getConnect(SERVER_TYPE_GAME)->resetAddrInfo(host, port);
    ui::showLoading();
    auto* message = new QSystem::Net::QMessage(gamemsg::kBaccaratJoinRequest, 0);
    *message << roomId;
    sendToGame(message);
}

void GameModel::RequestGameRecord()
{
    sendToGame(new QSystem::Net::QMessage(gamemsg::kBaccaratRecordRequest, 0));
}

void GameModel::RequestBet(const std::map<int, int>& amounts)
{
    // The wire form is a count followed by pairs in ascending area order: {1: 100, 4: 50} goes out
    // as 2, 1, 100, 4, 50.
    auto* message = new QSystem::Net::QMessage(gamemsg::kBaccaratBetRequest, 0);
    *message << static_cast<int>(amounts.size());
    for (const auto& area : amounts)
        *message << area.first << area.second;
    sendToGame(message);
}

void GameModel::RequestLeave()
{
    sendToGame(new QSystem::Net::QMessage(gamemsg::kBaccaratLeaveRequest, 0));
}

void GameModel::RequestCloseRoom()
{
    sendToGame(new QSystem::Net::QMessage(gamemsg::kEndRoomRequest, 0));
}

void GameModel::clearServerData()
{
    // Drops the cards and bets of one round; the last result and the road record stay untouched.
    _bankerCard.clear();
    _playerCard.clear();
    _selfBet.clear();
    _betInfo.clear();
}

// --- entering --------------------------------------------------------------------------

void GameModel::ResponseCreateMatch(engine::EventCustom* event)
{
    enter(event, true);
}

void GameModel::ResponseJoinMatch(engine::EventCustom* event)
{
    enter(event, false);
}

void GameModel::showEnterFailure()
{
    TextTable* texts = TextTable::getInstance();
    // The button's action captures nothing, so it does not depend on the model, which the callers
    // destroy right after showing the box.
    ui::showBox({ texts->getTextByID("msgbox_on_fail_content"), texts->getTextByID("MODIFY_SUBMIT"),
        [] { HomeData::getInstance()->RequestHotMatch(); } });
}

void GameModel::enter(engine::EventCustom* event, bool created)
{
    ui::hideLoading();
    ReceivedMessage received(event, kModel);
    int code = -1;
    if (!received.readResult(code)) {
        showEnterFailure();
        // The guard around this handler postpones the release, yet the model has already left the
        // record, so the handler stores nothing more and leaves at once.
        destroyInstance();
        return;
    }
    _retCode = code;
    if (code != 0) {
        showEnterFailure();
        destroyInstance();
        return;
    }

    // The room is entered only when it was read whole: a part of a room is no room.
    tagMatchBaseInfo base;
    tagBaccaratRoomInfo room;
    tagBaccarat round;
    tagBaccaratResult result;
    // These reads follow the order of the message and must not be swapped. They fill local copies,
    // and a single check after the last one decides whether all of them are taken over.
    base.read(received.in());
    received.in().record([&](QSystem::Text::ByteStream& stream) { room.UnSerialzie(stream); });
    round.read(received.in());
    result.read(received.in());
    if (received.cutShort(created ? "create reply" : "join reply")) {
        showEnterFailure();
        destroyInstance();
        return;
    }
    _matchBaseInfo = base;
    _roomInfo = room;
    _baccarat = round;
    _result = result;

    GameData* table = GameData::getInstance();
    MatchInfo* match = table->GetMatchInfo();
    match->ownerPhotoId = _roomInfo.creatorPhotoId;
    match->ownerId = static_cast<int>(_roomInfo.creatorId);
    match->ownerName = _roomInfo.creatorName;
    match->ownerGoldDiamonds = _roomInfo.creatorDiamonds;
    // A room entered is a new room: its one member is its creator, whatever rooms (or
    // enter replies) came before.
    table->GetPlayerManager()->reset();
    PlayerBaseInfo creator;
    creator.playerId = static_cast<int>(_roomInfo.creatorId);
    creator.nickname = _roomInfo.creatorName;
    creator.photoId = _roomInfo.creatorPhotoId;
    creator.memberType = kMemberWatcher; // in the room
    table->GetPlayerManager()->addBasePlayer(creator);

    _playerCard.clear();
    _bankerCard.clear();
    for (int card : _baccarat.playerCards) {
        // A zero marks a place with no card. {5, 9, 0} becomes a list of two, so that the next
        // card pushed is the third and GameCard finds slot 2 from the size.
        if (card != 0)
            _playerCard.push_back(card);
    }
    for (int card : _baccarat.bankerCards) {
        if (card != 0)
            _bankerCard.push_back(card);
    }
    _gameState = _baccarat.state;
    // Entering while the round takes bets, the seconds left come only here: the state push
    // that carries them came before.
    if (_gameState == kStateBetting)
        _betTimeLeft = _baccarat.extraValue;

    // A create reply is not read for this tail. The result is not looked at: the room itself was
    // read whole, so a cut tail does not stop the entry.
    if (!created)
        readJoinTail(received);

    ui::switchScene(SCENE_BJL);
    // startGame connects the controllers to the hub, so it has to come before the two events
    // below; without gameState the cards dealt earlier would not be placed.
    if (GameController* root = GameController::getInstance())
        root->startGame();
    GameModelEvent::getInstance()->gameEnter();
    GameModelEvent::getInstance()->gameState();
}

bool GameModel::readJoinTail(ReceivedMessage& received)
{
    WireReader& in = received.in();
    int betCount = 0;
    in >> betCount;
    if (received.cutShort("join reply own bets"))
        return false;
    betCount = received.boundedCount(betCount);
    // Own bets are collected aside and stored in one go, so a cut list leaves _selfBet as it was.
    // The same area sent twice keeps the later amount.
    std::map<BACCARAT_BET_TYPE, int> bets;
    for (int i = 0; i < betCount; ++i) {
        int type = 0;
        int amount = 0;
        in >> type >> amount;
        if (received.cutShort("join reply own bets"))
            return false;
        if (!isBetType(type)) {
            received.logBad("own bet on unknown area " + std::to_string(type));
            // Both fields of the entry have been read already, so skipping it leaves the stream at
            // the next pair.
            continue;
        }
        bets[static_cast<BACCARAT_BET_TYPE>(type)] = amount;
    }
    _selfBet = bets;

    int watcherListed = 0;
    int watcherTotal = 0;
    in >> watcherListed >> watcherTotal;
    if (received.cutShort("join reply watchers"))
        return false;
    GameData* table = GameData::getInstance();
    table->SetWatcherCount(watcherTotal);
    std::vector<WatcherInfo>& watchers = table->GetWatchers();
    // Unlike the bets, this list is filled in place: a cut after the third watcher leaves those
    // three, and the fan count is not reached.
    watchers.clear();
    watcherListed = received.boundedCount(watcherListed);
    for (int i = 0; i < watcherListed; ++i) {
        WatcherInfo watcher;
        in >> watcher.accountId >> watcher.photoId;
        if (received.cutShort("join reply watchers"))
            return false;
        watchers.push_back(watcher);
    }
    int fans = 0;
    int last = 0;
    in >> fans >> last;
    if (received.cutShort("join reply fans"))
        return false;
    table->SetFanCount(fans);
    _joinTailLast = last;
    return true;
}

// --- the room ----------------------------------------------------------------------------

void GameModel::NotifyRoomClosed(engine::EventCustom*)
{
    // Peeking avoids building a root just to end it. endGame destroys the model as well; without a
    // root it is done here, and in both cases no member is used afterwards.
    if (GameController* root = GameController::peekInstance())
        root->endGame();
    else
        destroyInstance();
    ui::switchScene(SCENE_HOME);
}

void GameModel::NotifyGameState(engine::EventCustom* event)
{
    ReceivedMessage received(event, kModel);
    int state = 0;
    int arg = 0;
    int seconds = 0;
    if (received)
        received.in() >> state >> arg >> seconds;
    if (received.cutShort("round state"))
        return;
    // Cleared before the event goes out, so listeners of a waiting round find no cards or bets of
    // the last one.
    if (state == kStateWaiting)
        clearServerData();
    _gameState = state;
    _stateArg = arg;
    _betTimeLeft = seconds;
    GameModelEvent::getInstance()->gameState();
}

void GameModel::NotifySendCard(engine::EventCustom* event)
{
    ReceivedMessage received(event, kModel);
    int side = 0;
    int value = 0;
    if (received)
        received.in() >> side >> value;
    if (received.cutShort("card"))
        return;
    // A side holds three cards at most: a fourth is the server's fault and is dropped
    // whole, so that no slot is dealt twice.
    std::vector<int>* cards = side == 1 ? &_playerCard : side == 2 ? &_bankerCard : nullptr;
    if (cards && cards->size() >= static_cast<size_t>(kMaxCardsPerSide)) {
        received.logBad("a fourth card for side " + std::to_string(side));
        return;
    }
    _cardSide = side;
    _cardValue = value;
    // The card must be in the list before the event, because GameCard works out the slot from the
    // size. A side other than 1 or 2 adds nothing here, and GameCard logs it.
    if (cards)
        cards->push_back(value);
    GameModelEvent::getInstance()->sendCard();
}

void GameModel::NotifyRoundResult(engine::EventCustom* event)
{
    ReceivedMessage received(event, kModel);
    tagBaccaratResult result;
    if (received)
        result.read(received.in());
    if (received.cutShort("round result"))
        return;
    _result = result;
    GameModelEvent::getInstance()->roundResult();
}

void GameModel::ResponseBet(engine::EventCustom* event)
{
    ReceivedMessage received(event, kModel);
    int code = -1;
    // A reply without its code counts as refused: the player keeps the bet and may send
    // it again.
    if (!received.readResult(code))
        code = -1;
    // Accepted or refused, the code is stored and the event sent, so a listener waiting for the
    // reply is not left hanging.
    _retCode = code;
    GameModelEvent::getInstance()->betResult();
}

void GameModel::NotifyBetInfo(engine::EventCustom* event)
{
    ReceivedMessage received(event, kModel);
    if (!received)
        return;
    WireReader& in = received.in();
    // Applied only when read whole, so a cut message changes nothing.
    std::map<BACCARAT_BET_TYPE, GameBetInfo> totals = _betInfo;
    // The copy also carries over areas the message does not name. The first list changes just the
    // creator's amount of an area, the second its number and chips: an area sent in the first list
    // alone keeps its old totals.
    int count = 0;
    if (!received.readCount(count, "bet totals"))
        return;
    for (int i = 0; i < count; ++i) {
        int type = 0;
        int anchor = 0;
        in >> type >> anchor;
        if (received.cutShort("bet totals"))
            return;
        if (isBetType(type))
            totals[static_cast<BACCARAT_BET_TYPE>(type)].anchorNumber = anchor;
        else
            received.logBad("creator bet on unknown area " + std::to_string(type));
    }
    if (!received.readCount(count, "bet totals"))
        return;
    for (int i = 0; i < count; ++i) {
        int type = 0;
        int number = 0;
        int chips = 0;
        in >> type >> number >> chips;
        if (received.cutShort("bet totals"))
            return;
        if (!isBetType(type)) {
            received.logBad("totals of unknown area " + std::to_string(type));
            continue;
        }
        GameBetInfo& area = totals[static_cast<BACCARAT_BET_TYPE>(type)];
        area.allNumber = number;
        area.allChip = chips;
    }
    _betInfo = totals;
    GameModelEvent::getInstance()->betInfo();
}

void GameModel::ResponseGameRecord(engine::EventCustom* event)
{
    ReceivedReply reply(event, kModel);
    if (!reply.succeeded())
        return;
    // Filled aside, so a reply cut at the fifth record leaves the previous road unchanged.
    std::vector<tagBaccaratResultRecord> records;
    int count = 0;
    if (!reply.readCount(count, "road record"))
        return;
    for (int i = 0; i < count; ++i) {
        tagBaccaratResultRecord record;
        if (!record.read(reply.in())) {
            reply.logCut("road record");
            return;
        }
        records.push_back(record);
    }
    _gameResult = std::move(records);
    engine::log("_gameResult.count: %d", static_cast<int>(_gameResult.size()));
    GameModelEvent::getInstance()->gameRecord();
}
