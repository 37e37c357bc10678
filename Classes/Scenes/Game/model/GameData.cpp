// The table model's lifetime, its message road, the requests of a match and the read
// accessors. The handlers live in GameDataRoom.cpp, GameDataHand.cpp and GameDataExtras.cpp.
#include "Scenes/Game/model/GameData.h"

#include "Net/Net/QMessage.h"
#include "Scenes/Game/model/GameDataInternal.h"
#include "Scenes/Game/scene/GameScene.h"
#include "Scenes/Home/model/HomeData.h"
#include "Scenes/Home/model/LobbyLinks.h"
#include "Scenes/Home/model/WireText.h"
#include "base/HeaderFunctions.h"
#include "base/Log.h"
#include "base/StringFormat.h"
#include "common/EventNames.h"
#include "common/RunningScene.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"
#include "common/UserData.h"
#include "engine/base/Console.h"
#include "engine/base/Scheduler.h"
#include "engine/event/EventCustom.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/scene/Director.h"
#include "network/ConnectManager.h"

#include <algorithm>
#include <new>

using QSystem::Net::QMessage;
using namespace gamemsg;
using namespace gamewire;

namespace {

// Logged by assertLine as the source of a complaint. It is plain text and no file is opened by it.
constexpr const char* kSourceName = "jni/../../../Classes/Scenes/Game/GameData";
constexpr const char* kStepKey = "GameData::CanHandleMessage";
constexpr float kJoinLoadingSeconds = 60;

// Returns a reference to the one pointer that getInstance, peekInstance and destroyInstance share,
// so that they can assign it as well as read it. It is null until the first getInstance and again
// after destroyInstance.
GameData*& instanceSlot()
{
    static GameData* instance = nullptr;
    return instance;
}

engine::EventDispatcher* dispatcher()
{
    return engine::Director::getInstance()->getEventDispatcher();
}

} // namespace

// The slot is filled before Init runs, so a call back into getInstance during Init finds this
// object and does not build a second one. If the allocation fails, null is returned and the next
// call tries again.
GameData* GameData::getInstance()
{
    GameData*& instance = instanceSlot();
    if (!instance) {
        instance = new (std::nothrow) GameData();
        if (instance)
            instance->Init();
    }
    return instance;
}

// Looks without creating: callers get null when no model exists and must check for it.
GameData* GameData::peekInstance()
{
    return instanceSlot();
}

void GameData::destroyInstance()
{
    GameData*& instance = instanceSlot();
    if (!instance)
        return;
    // The slot is emptied before the release, so code that runs during the teardown sees null from
    // peekInstance and not a half-destroyed object.
    GameData* gone = instance;
    instance = nullptr;
    gone->release();
}

GameData::~GameData()
{
    // Callbacks go first: both listener groups and the scheduled step hold this object, and none
    // of them may fire once its members are being torn down.
    UnRegCallBackFun();
    wholeRunListeners.removeAll();
    engine::Director::getInstance()->getScheduler()->unschedule(kStepKey, this);
    // Queued frames are owned here as raw arrays, so each needs delete[] before the queue forgets
    // its pointer.
    for (char* frame : frameQueue)
        delete[] frame;
    frameQueue.clear();
    // The hook calls getInstance, so a lobby join through it after this point would build a new
    // model. Clearing it takes that road away.
    LobbyLinks::joinMatchById = nullptr;
}

void GameData::Init()
{
    // Must come before ClearUserData, which resets the table through this pointer.
    players = GamePlayerManager::getInstance();
    ClearUserData();
    wholeRunListeners.add(
        events::kGamesvrMsg, [this](engine::EventCustom* event) { MsgHandleCenter(event); });
    // These three replies can arrive while no table scene exists, so they are subscribed for the
    // model's whole life and without the scene check that the in-table handlers get.
    HandlerTable<GameData> wholeRun;
    wholeRun.add(kLoginReply, &GameData::UserLoginBack);
    wholeRun.add(kCreateReply, &GameData::ResponseMatchCreate);
    wholeRun.add(kJoinReply, &GameData::ResponseJoinMatch);
    wholeRunListeners.listen(*this, wholeRun);
    // The step is registered under this object and kStepKey. The destructor unschedules it with
    // the same pair, so the two places must change together.
    engine::Director::getInstance()->getScheduler()->schedule(
        [this](float dt) { CanHandleMessage(dt); }, this, 0, false, kStepKey);
    // The lobby joins cached matches through the table model.
    LobbyLinks::joinMatchById = [](long long matchId) { GameData::getInstance()->RequestJoinMatch(matchId); };
}

bool GameData::hasTableScene(unsigned long msgId) const
{
    // In-table handlers are subscribed by the scene's entry; without a scene (subscribed
    // by hand) they would have nobody to call.
    if (scene)
        return true;
    // The low 16 bits of the message id go out in the place of a line number: an id of 0x30012 is
    // logged as "line:18", which is message 0x12 and no source line.
    assertLine("startGameEventListener", static_cast<int>(msgId & 0xffff));
    return false;
}

// Drops the earlier subscriptions first, so that entering a table twice does not leave a handler
// subscribed twice and a notice applied two times.
void GameData::RegCallBackFun()
{
    UnRegCallBackFun();
    startGameEventListener();
}

// Only adds subscriptions; RegCallBackFun is the way in that empties the group beforehand. The
// check passed to listen reads scene when it is called, not now, so a scene that is set or cleared
// later is taken into account. A new in-table message needs its line here, with TableScene::Needed
// if its handler uses the scene.
void GameData::startGameEventListener()
{
    HandlerTable<GameData> inTable;
    inTable.add(kMatchStatusNotice, &GameData::MatchStatusNotify, TableScene::Needed);
    inTable.add(kMemberInRoom, &GameData::OtherPlayerInRoom, TableScene::Needed);
    inTable.add(kLeaveRoomReply, &GameData::UserLeaveRoomBack, TableScene::Needed);
    inTable.add(kMemberLeft, &GameData::NotifyPlayerLeaveMatch, TableScene::Needed);
    inTable.add(kStartReply, &GameData::ReponseMatchStart, TableScene::Needed);
    inTable.add(kBringReply, &GameData::ReponseBringChips, TableScene::Needed);
    inTable.add(kChatNotice, &GameData::PlayerChatBack, TableScene::Needed);
    inTable.add(kScoreboardReply, &GameData::ResponseMatchChipsStatus, TableScene::Needed);
    inTable.add(kOwnerChipsReply, &GameData::ResponseMatchOwnerChips, TableScene::Needed);
    inTable.add(kSitReply, &GameData::ResponseInningSitdown, TableScene::Needed);
    inTable.add(kSitNotice, &GameData::NotifyPlayerSitdown, TableScene::Needed);
    inTable.add(kStandReply, &GameData::ResponseStandup, TableScene::Needed);
    inTable.add(kStandNotice, &GameData::NotifyPlayerStandUp, TableScene::Needed);
    inTable.add(kPlayerStateNotice, &GameData::NotifyPlayerState, TableScene::Needed);
    inTable.add(kInningStateNotice, &GameData::NotifyInningSate, TableScene::Needed);
    inTable.add(kFinalChipsNotice, &GameData::NotifyInningFinalChips, TableScene::Needed);
    inTable.add(kActionReply, &GameData::ResponseOperationResult, TableScene::Needed);
    inTable.add(kActionNotice, &GameData::NotifyPlayerOperation, TableScene::Needed);
    inTable.add(kRoundEndNotice, &GameData::NotifyInningRound, TableScene::Needed);
    inTable.add(kStreetNotice, &GameData::NotifyCurRound, TableScene::Needed);
    inTable.add(kDealNotice, &GameData::NotfiyFapaiStatus, TableScene::Needed);
    inTable.add(kHoleCardsNotice, &GameData::NotifyHandCards, TableScene::Needed);
    inTable.add(kPublicCardsNotice, &GameData::NotifyPubCards, TableScene::Needed);
    inTable.add(kTurnNotice, &GameData::NotifyCurOpertaionIndex, TableScene::Needed);
    inTable.add(kSeeCardReply, &GameData::ResponsePublicCard, TableScene::Needed);
    inTable.add(kReviewReply, &GameData::ResponseInningReview, TableScene::Needed);
    inTable.add(kCollectReply, &GameData::ResponseCollect, TableScene::Needed);
    inTable.add(kSettingReply, &GameData::ResponseMatchAdvanceSettingModdfy, TableScene::Needed);
    inTable.add(kSettingNotice, &GameData::NotifySeniorSetting, TableScene::Needed);
    inTable.add(kBringAuthNotice, &GameData::NotifyBringAuthResult, TableScene::Needed);
    inTable.add(kAddTimeNotice, &GameData::NotifyAddThinkTime, TableScene::Needed);
    inTable.add(kOpenCardsReply, &GameData::ResponseOpenHandCard, TableScene::Needed);
    inTable.add(kOpenCardsNotice, &GameData::NotifyOpenHandCard, TableScene::Needed);
    inTable.add(kAutoCancelNotice, &GameData::NotifyCancelAutoOperator, TableScene::Needed);
    inTable.add(kShowdownNotice, &GameData::NotifyHandCard, TableScene::Needed);
    inTable.add(kEmoteReply, &GameData::ResponseSendEmote, TableScene::Needed);
    inTable.add(kEmoteNotice, &GameData::NotifyEmoteSend, TableScene::Needed);
    listeners.listen(*this, inTable, [this](unsigned long msgId) { return hasTableScene(msgId); });
}

// Ends the in-table group only. Login, create and join replies are in wholeRunListeners and still
// arrive, so a player who has left a table can join another.
void GameData::UnRegCallBackFun()
{
    listeners.removeAll();
}

// The requests below allocate their message, pass it here and neither delete nor touch it
// afterwards. A new request should keep to that.
void GameData::sendMsgToGame(QMessage* message)
{
    ConnectManager::getConnect(SERVER_TYPE_GAME)->sendMessage(message);
}

void GameData::DispatchCustomEvent(const std::string& name, void* userData)
{
    dispatcher()->dispatchCustomEvent(name, userData);
}

// Puts the model back to "no seat, no players" between matches. matchInfo, publicCards and the
// reviews are not reset by this method, so a reader must not take them as empty after it.
void GameData::ClearUserData()
{
    players->reset();
    selfSeat = -1;
    hostCutList.clear();
    for (char* frame : frameQueue)
        delete[] frame;
    frameQueue.clear();
}

// The event carries the raw frame, and dispatchFrame frees it. The sender must therefore have
// allocated it with new[] and must not use it after the event has been dispatched.
void GameData::MsgHandleCenter(engine::EventCustom* event)
{
    dispatchFrame(static_cast<char*>(event->getUserData()));
}

// Parses one frame and sends it on as an event named after its message id, which is how the
// handlers subscribed in Init and startGameEventListener are reached. A frame that cannot be
// parsed is logged and dropped. The inner block ends the message's life before the buffer it was
// built from is freed.
void GameData::dispatchFrame(char* frame)
{
    if (!frame)
        return;
    {
        // NOTE: the listeners borrow the message only while the dispatch runs.
        QMessage message(frame);
        if (!message.HasError())
            DispatchCustomEvent(MakeCustomEventName(static_cast<unsigned long>(message.msgId)), &message);
        else
            logFault("MsgHandleCenter", " unreadable game-server frame of length word %d",
                static_cast<int>(message.length));
    }
    // Reached for readable and unreadable frames alike. Handlers must copy whatever they want to
    // keep.
    delete[] frame;
}

void GameData::CanHandleMessage(float)
{
    // Nothing ever enters the queue (frames are handled on arrival); kept as the gate the
    // table's animations switch.
    if (frameQueue.empty() || !canHandleMsg || !scene)
        return;
    char* frame = frameQueue.front();
    // Taken off the queue before it is handled: a handler may call ClearUserData, which frees all
    // queued frames, and this one would then be freed twice.
    frameQueue.pop_front();
    dispatchFrame(frame);
}

// --- requests -------------------------------------------------------------------------

void GameData::RequestCreateMatch(int kind, int clubId, int endCondition, int blindLevel,
    const std::string& name, bool approval, int seatCount, int bringMin, int bringMax)
{
    ui::showLoading();
    std::string matchName = name;
    // A match without a name is called after its owner and a running counter: user name "Ann" with
    // the counter at 3 gives "Ann@3", and the next unnamed match gets 4.
    if (matchName.empty())
        matchName = fmtstr("%s@%d", UserData::getInstance()->GetUserName(), createNameCounter++);
    // The fields carry no names, so their order and types are the format of the request. Moving
    // one shifts the meaning of those after it.
    QMessage* message = new QMessage(kCreateRequest, 0);
    *message << kind << 1 << clubId << endCondition << blindLevel << matchName << approval << seatCount
             << bringMin << bringMax << UserData::getInstance()->getBroastImgId();
    sendMsgToGame(message);
}

void GameData::RequestJoinMatch(long long matchId)
{
    currentGameType = GAME_TYPE_POKER;
    const MatchInfo* cached = HomeData::getInstance()->getMatchInfoByMatchID(matchId);
    // Without the cached entry there is no server address, match kind or invite code to send, so
    // the join ends here, before the connection and the table's state are touched.
    if (!cached) {
        writeLog("RequestJoinMatch: match %lld is not in the lobby's cache; nothing sent", matchId);
        return;
    }
    // The connection has to point at the server of this match before the request is sent.
    ConnectManager::getConnect(SERVER_TYPE_GAME)->resetAddrInfo(cached->serverAddress, cached->serverPort);
    // Opens the gate again in case an animation of the previous table left it shut.
    canHandleMsg = true;
    // Both values are copied out of the lobby's entry before the reset, so the message is built
    // without going back to the cached pointer.
    const int kind = cached->kind;
    const int inviteCode = cached->inviteCode;
    ClearUserData();
    QMessage* message = new QMessage(kJoinRequest, 0);
    *message << matchId << kind << inviteCode;
    sendMsgToGame(message);
    if (RunningScene::getId() == SCENE_HOME)
        ui::showLoadingFor(kJoinLoadingSeconds);
}

// The same join for a caller that already holds the entry: address, kind and invite code come from
// it, and the lobby's cache is not consulted. Steps added to one of the two joins usually belong
// in the other as well.
void GameData::RequestJoinMatch(const tagUnionMatchInfo& entry)
{
    currentGameType = GAME_TYPE_POKER;
    ConnectManager::getConnect(SERVER_TYPE_GAME)
        ->resetAddrInfo(lobbywire::fieldText(entry.serverAddress), entry.serverPort);
    canHandleMsg = true;
    ClearUserData();
    QMessage* message = new QMessage(kJoinRequest, 0);
    *message << entry.matchId << entry.kind << entry.inviteCode;
    sendMsgToGame(message);
    if (RunningScene::getId() == SCENE_HOME)
        ui::showLoadingFor(kJoinLoadingSeconds);
}

void GameData::RequesetSitdown(int seat)
{
    QMessage* message = new QMessage(kSitRequest, 0);
    *message << seat;
    sendMsgToGame(message);
    ui::showLoading();
}

void GameData::RequesetStandup()
{
    sendMsgToGame(new QMessage(kStandRequest, 0));
}

void GameData::RequesetGameStart()
{
    sendMsgToGame(new QMessage(kStartRequest, 0));
}

// The seat sent is the player's own, which is -1 while he has none.
void GameData::RequestBring(int chips)
{
    QMessage* message = new QMessage(kBringRequest, 0);
    *message << chips << selfSeat;
    sendMsgToGame(message);
}

// With withAmount false the amount is left off the message altogether, which is not the same as
// sending 0: all-in goes out as the code alone, while check and fold carry a 0.
void GameData::sendAction(int code, int amount, bool withAmount)
{
    QMessage* message = new QMessage(kActionRequest, 0);
    *message << code;
    if (withAmount)
        *message << amount;
    sendMsgToGame(message);
}

// Picks check, call or all-in from what is still owed. With 150 owed, a player holding 400 calls
// 150. One holding exactly 150 goes all-in, because the comparison is strict and a call must leave
// at least one chip.
void GameData::RequestFollow()
{
    const BetStatus bet = GetBetStatus();
    const int difference = bet.call();
    if (difference == 0)
        sendAction(kActionCheck, 0, true);
    else if (difference < bet.selfChips)
        sendAction(kActionCall, difference, true);
    else
        sendAction(kActionAllIn, 0, false);
}

void GameData::RequestGiveup()
{
    sendAction(kActionFold, 0, true);
}

// The amount is sent unchanged, so the caller settles it beforehand.
void GameData::RequestRaise(int amount)
{
    sendAction(kActionRaise, amount, true);
}

void GameData::RequestALLIn()
{
    sendAction(kActionAllIn, 0, false);
}

void GameData::UserSendChat(const std::string& text)
{
    QMessage* message = new QMessage(kChatRequest, 0);
    *message << 0 << text;
    sendMsgToGame(message);
}

void GameData::RequestModifyMatchAdvanceSetting(bool approval, int bringMin, int bringMax)
{
    QMessage* message = new QMessage(kSettingRequest, 0);
    *message << approval << bringMin << bringMax;
    sendMsgToGame(message);
}

void GameData::RequesetLeaveRoom()
{
    sendMsgToGame(new QMessage(kLeaveRoomRequest, 0));
    // The local state goes at once, without waiting for the server's reply: selfSeat is already -1
    // when this returns.
    ClearUserData();
}

void GameData::RequesetEndRoom()
{
    sendMsgToGame(new QMessage(kEndRoomRequest, 0));
    ClearUserData();
}

void GameData::RequestSeeCard(int cardIndex)
{
    QMessage* message = new QMessage(kSeeCardRequest, 0);
    *message << cardIndex;
    sendMsgToGame(message);
}

void GameData::RequestCollected(int handNo)
{
    QMessage* message = new QMessage(kCollectRequest, 0);
    *message << static_cast<int>(matchInfo.matchId) << handNo;
    sendMsgToGame(message);
}

void GameData::RequestMatchChipsStatus()
{
    sendMsgToGame(new QMessage(kScoreboardRequest, 0));
}

void GameData::RequestSendEmote(int emoteId, int targetSeat)
{
    QMessage* message = new QMessage(kEmoteRequest, 0);
    *message << emoteId << targetSeat;
    sendMsgToGame(message);
}

void GameData::RequestInningReview(int handNo)
{
    QMessage* message = new QMessage(kReviewRequest, 0);
    *message << static_cast<int>(matchInfo.matchId) << handNo;
    sendMsgToGame(message);
}

void GameData::RequestAddThinkTime()
{
    sendMsgToGame(new QMessage(kAddTimeRequest, 0));
}

// Sends the choice held in autoOperation, so the caller sets that first.
void GameData::RequestAutoOperation()
{
    QMessage* message = new QMessage(kAutoRequest, 0);
    *message << autoOperation;
    sendMsgToGame(message);
}

void GameData::RequestCancelAutoOperation()
{
    // The local choice is cleared before the request leaves, so the table stops showing it without
    // waiting for an answer.
    autoOperation = kActionNone;
    sendMsgToGame(new QMessage(kAutoCancelRequest, 0));
}

// Offers up to two cards from willShowCards, with -1 for a missing one: a single chosen card 17 is
// sent as 17 and -1, an empty choice as -1 and -1. Entries after the second are ignored.
void GameData::RequestOpenHandCard()
{
    const int first = willShowCards.size() > 0 ? willShowCards[0] : -1;
    const int second = willShowCards.size() > 1 ? willShowCards[1] : -1;
    engine::log("MSG_C2G_OPEN_HANDCARD_REQ:%d、%d", first, second);
    QMessage* message = new QMessage(kOpenCardsRequest, 0);
    *message << first << second;
    sendMsgToGame(message);
}

void GameData::RequestMatchOwnerChips()
{
    sendMsgToGame(new QMessage(kOwnerChipsRequest, 0));
}

// --- read accessors and checks ---------------------------------------------------------

tagMatchStatus GameData::GetMatchStatus() const
{
    tagMatchStatus status;
    status.status = matchInfo.status;
    status.startTime = matchInfo.startTime;
    status.handsPlayed = matchInfo.handsPlayed;
    status.opaque10 = matchInfo.opaque10;
    return status;
}

BetStatus GameData::GetBetStatus() const
{
    BetStatus bet;
    bet.bigBlind = matchInfo.bigBlind;
    // The highest bet of the round is taken over all seats, the player's own included: bets of 50,
    // 200 and 100 give 200.
    for (int seat = 0; seat < GamePlayerManager::kSeatCount; ++seat)
        bet.maxBet = std::max(bet.maxBet, players->getPlayerGameInfoByIndex(seat).roundBet);
    // A spectator gets the blind and the highest bet only. His selfSeat is no valid index, so the
    // lines below must not run for him.
    if (!IsSitDown())
        return bet;
    bet.selfBet = players->getPlayerGameInfoByIndex(selfSeat).roundBet;
    bet.selfChips = players->getPlayerBaseInfoByIndex(selfSeat).chips;
    return bet;
}

// Places not dealt yet hold -1 and are skipped, with the order kept: 12, 33, 7, -1, -1 comes back
// as three cards. The size of the result therefore tells how many cards lie open.
std::vector<int> GameData::GetPublicCard() const
{
    std::vector<int> cards;
    for (int card : publicCards) {
        if (card != -1)
            cards.push_back(card);
    }
    return cards;
}

const std::vector<ReviewInfo>& GameData::GetReviewList(int handNo)
{
    return reviews[handNo].lines;
}

CollectStatus GameData::GetCollectStatus(int handNo)
{
    // Only the collected flag is refreshed for the hand asked for; the other fields keep what was
    // last stored in the shared collectStatus.
    collectStatus.collected = reviews[handNo].collected;
    return collectStatus;
}

// The id is compared as unsigned, so a placeholder of -1 is compared as 4294967295.
bool GameData::IsSelf(int playerId) const
{
    return static_cast<unsigned int>(playerId) == UserData::getInstance()->getAccountID();
}

bool GameData::IsSelfSeatIdx(int seat) const
{
    // A bad seat is only logged here and the comparison still gives the answer, unlike
    // IsInGameOfSeat, which returns false.
    if (!GamePlayerManager::isSeat(seat))
        assertLine("IsSelfSeatIdx", __LINE__);
    return seat == selfSeat;
}

bool GameData::IsInGameOfSeat(int seat) const
{
    if (!GamePlayerManager::isSeat(seat)) {
        assertLine("IsInGameOfSeat", __LINE__);
        return false;
    }
    // Being dealt in is not enough, since a seat can change hands during a hand. If seat 3 was
    // dealt to player 1001 and 1002 sits there now, the ids differ and the newcomer does not count
    // as playing.
    return handSeats[seat].dealtIn && handSeats[seat].playerId == players->getSeatPlayerId(seat);
}

// Writes a log line and returns; it does not stop the program, so callers must handle the bad
// value themselves.
void GameData::assertLine(const char* operation, int line) const
{
    engine::log("%s function:%s line:%d", kSourceName, operation, line);
}

// The result lies between 1 and kSeatCount whatever the server sent: a count of 0 or one above the
// limit is read as a full table. checkServerSeat relies on this to keep seats within the per-seat
// arrays.
int GameData::tableSeatCount() const
{
    const int count = matchInfo.seatCount;
    return count >= 1 && count <= GamePlayerManager::kSeatCount ? count : GamePlayerManager::kSeatCount;
}

// Stricter than isSeat, as it goes by the seats of this match. At a table of two, seats 0 and 1
// pass, while 2 is logged under the handler's name and refused.
bool GameData::checkServerSeat(int seat, const char* handler) const
{
    if (seat >= 0 && seat < tableSeatCount())
        return true;
    logFault(handler, " seat %d outside the table; not taken", seat);
    return false;
}

// For messages in which -1 is a proper value meaning no seat: it passes without a log line. Any
// other seat outside the table is logged by the check and turned into -1, so the caller has a
// single case to test.
int GameData::seatOrNone(int seat, const char* handler) const
{
    if (seat == -1 || checkServerSeat(seat, handler))
        return seat;
    return -1;
}

void GameData::showTableBox(const std::string& textId)
{
    ui::showTextBox(textId, "MSG_BTN_OK");
}
