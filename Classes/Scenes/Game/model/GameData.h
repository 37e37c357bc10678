// The table model: the client's view of the one hold'em match the player is in, and the
// only road between the game server and the table. Every game-server frame arrives as
// "E_ID_GAMESVR_MSG" and is raised again under its decimal id; the handlers read it in
// wire order, update the model and the player registry, and call the registered table
// scene or raise the table's named events. Three handlers (login, create and join replies)
// listen for the whole run; the in-table ones only while the table scene is on the stage.
// Main thread only.
//
// Frames from the server are checked before they are trusted: a body cut short stops the
// handler at what it holds, counts are held to the body, and seats outside the table never
// reach a per-seat table; each such fault is one line in "log_error.txt".
#pragma once

#include "Scenes/Game/model/GamePlayerManager.h"
#include "Scenes/Game/model/GameRecords.h"
#include "Scenes/Home/model/MatchInfo.h"
#include "common/MessageListeners.h"
#include "engine/base/Ref.h"
#include "engine/event/Forward.h"
#include "network/Forward.h"

#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

class GameScene;
class ReceivedMessage;
struct tagUnionMatchInfo;

class GameData : public engine::Ref {
public:
    // Seat statuses in the hand.
    enum SeatStatus : int {
        kStatusOut = 0,
        kStatusToAct = 1,
        kStatusChecked = 2,
        kStatusCalled = 3,
        kStatusRaised = 4,
        kStatusAllIn = 5,
        kStatusFolded = 6,
    };
    // Action codes on the wire; also the pre-selected actions (no raise there).
    enum ActionCode : int {
        kActionNone = -1,
        kActionCheck = 0,
        kActionCall = 1,
        kActionRaise = 2,
        kActionAllIn = 3,
        kActionFold = 4,
    };
    static constexpr int kPublicCardCount = 5;
    // A table holds at most nine pots: the settlement carries nine per-pot amounts.
    static constexpr int kMaxPools = Settlement::kPotCount;

    static GameData* getInstance();
    // The model when it exists, else null (for callers that must not create it).
    static GameData* peekInstance();
    // Tests: removes the model's listeners and its step and forgets it; the next
    // getInstance builds a new one. NOTE: call it before the engine is reset.
    static void destroyInstance();

    // --- lifetime and wiring ---------------------------------------------------------
    void RegGameScene(GameScene* gameScene) { scene = gameScene; }
    void UnRegGameScene() { scene = nullptr; }
    GameScene* getGameScene() const { return scene; }
    void RegCallBackFun();
    void UnRegCallBackFun();
    void sendMsgToGame(QSystem::Net::QMessage* message);
    void DispatchCustomEvent(const std::string& name, void* userData);
    void ClearUserData();
    void SetCanHandleMsg(bool can) { canHandleMsg = can; }
    // The gate the table's deal and pot animations hold closed while they run.
    bool CanHandleMsg() const { return canHandleMsg; }
    void MsgHandleCenter(engine::EventCustom* event);
    void CanHandleMessage(float dt);

    // --- requests of a match ------------------------------------------------------------
    void RequestCreateMatch(int kind, int clubId, int endCondition, int blindLevel, const std::string& name,
        bool approval, int seatCount, int bringMin, int bringMax);
    void RequestJoinMatch(long long matchId);
    void RequestJoinMatch(const tagUnionMatchInfo& entry);
    void RequesetSitdown(int seat);
    void RequesetStandup();
    void RequesetGameStart();
    void RequestBring(int chips);
    void RequestFollow();
    void RequestGiveup();
    void RequestRaise(int amount);
    void RequestALLIn();
    void UserSendChat(const std::string& text);
    void RequestModifyMatchAdvanceSetting(bool approval, int bringMin, int bringMax);
    void RequesetLeaveRoom();
    void RequesetEndRoom();
    void RequestSeeCard(int cardIndex);
    void RequestCollected(int handNo);
    void RequestMatchChipsStatus();
    void RequestSendEmote(int emoteId, int targetSeat);
    void RequestInningReview(int handNo);
    void RequestAddThinkTime();
    void RequestAutoOperation();
    void RequestCancelAutoOperation();
    void RequestOpenHandCard();
    void RequestMatchOwnerChips();

    // --- the hand, for the action bar, the hole cards and the scene ------------------------
    bool IsContinueGame() const;
    void CheckShowAutoOperation();
    int SwitchAutoOperation(bool fold);
    void DoAutoOperation();
    int SwitchShowHandCard(int card);
    // The category 0..9 of the own best hand so far; -1 while the own cards are hidden.
    int getSelfCardType() const;

    // --- read accessors ----------------------------------------------------------------
    MatchInfo* GetMatchInfo() { return &matchInfo; }
    tagMatchStatus GetMatchStatus() const;
    BetStatus GetBetStatus() const;
    int GetInningStatus() const { return inningStatus; }
    int GetDelayIndex() const { return bankerSeat; }
    int GetWaitOpSeat() const { return waitOpSeat; }
    int GetWaitOpTime() const { return waitOpTime; }
    int GetPoolTotalChips() const { return poolTotalChips; }
    std::vector<int> GetPoolChips() const { return pools; }
    std::vector<int> GetPublicCard() const;
    std::vector<int> GetSelfCard() const { return { selfCards[0], selfCards[1] }; }
    std::vector<int> GetWillShowCards() const { return willShowCards; }
    int GetUserPost() const { return selfSeat; }
    int GetSelfStatus() const { return selfStatus; }
    int GetAutoOperation() const { return autoOperation; }
    int GetAddTimePrice() const { return addTimePrice; }
    GameType GetCurrentGameType() const { return currentGameType; }
    void SetCurrentGameType(GameType type) { currentGameType = type; }
    std::vector<Settlement>* GetSettlement() { return &settlement; }
    std::vector<ChipsStatus>* GetGameUserChipsStatus() { return &scoreboard; }
    std::vector<HostCutInfo>* GetHostCutList() { return &hostCutList; }
    const std::vector<ReviewInfo>& GetReviewList(int handNo);
    CollectStatus GetCollectStatus(int handNo);
    int GetInningCnt() const { return inningCount; }
    bool IsSelf(int playerId) const;
    bool IsSitDown() const { return GamePlayerManager::isSeat(selfSeat); }
    bool IsSelfSeatIdx(int seat) const;
    bool IsInGameOfSeat(int seat) const;
    GamePlayerManager* GetPlayerManager() const { return players; }

    // The host head block's values.
    std::vector<WatcherInfo>& GetWatchers() { return watchers; }
    int GetWatcherCount() const { return watcherCount; }
    void SetWatcherCount(int count) { watcherCount = count; }
    int GetFanCount() const { return fanCount; }
    void SetFanCount(int count) { fanCount = count; }

protected:
    GameData() = default;
    ~GameData() override;

private:
    void Init();
    void startGameEventListener();
    // The gate of the in-table handlers: false, with an assertion line, without a scene.
    bool hasTableScene(unsigned long msgId) const;
    // Raises one frame under its decimal id and frees it.
    void dispatchFrame(char* frame);

    // Whole-run handlers.
    void UserLoginBack(QSystem::Net::QMessage& message);
    void ResponseMatchCreate(QSystem::Net::QMessage& message);
    void ResponseJoinMatch(QSystem::Net::QMessage& message);
    bool readJoinSnapshot(ReceivedMessage& received);

    // Room handlers.
    void MatchStatusNotify(QSystem::Net::QMessage& message);
    void OtherPlayerInRoom(QSystem::Net::QMessage& message);
    void UserLeaveRoomBack(QSystem::Net::QMessage& message);
    void NotifyPlayerLeaveMatch(QSystem::Net::QMessage& message);
    void ReponseMatchStart(QSystem::Net::QMessage& message);
    void ResponseInningSitdown(QSystem::Net::QMessage& message);
    void NotifyPlayerSitdown(QSystem::Net::QMessage& message);
    void ResponseStandup(QSystem::Net::QMessage& message);
    void NotifyPlayerStandUp(QSystem::Net::QMessage& message);
    void NotifyPlayerState(QSystem::Net::QMessage& message);
    void PlayerChatBack(QSystem::Net::QMessage& message);

    // Hand handlers.
    void NotifyInningSate(QSystem::Net::QMessage& message);
    void NotifyInningFinalChips(QSystem::Net::QMessage& message);
    void ResponseOperationResult(QSystem::Net::QMessage& message);
    void NotifyPlayerOperation(QSystem::Net::QMessage& message);
    void NotifyInningRound(QSystem::Net::QMessage& message);
    void NotifyCurRound(QSystem::Net::QMessage& message);
    void NotfiyFapaiStatus(QSystem::Net::QMessage& message);
    void NotifyHandCards(QSystem::Net::QMessage& message);
    void NotifyPubCards(QSystem::Net::QMessage& message);
    void NotifyCurOpertaionIndex(QSystem::Net::QMessage& message);
    void ResponsePublicCard(QSystem::Net::QMessage& message);
    void NotifyAddThinkTime(QSystem::Net::QMessage& message);
    void ResponseOpenHandCard(QSystem::Net::QMessage& message);
    void NotifyOpenHandCard(QSystem::Net::QMessage& message);
    void NotifyCancelAutoOperator(QSystem::Net::QMessage& message);
    void NotifyHandCard(QSystem::Net::QMessage& message);
    void settleHands(const std::vector<Settlement>& lines, const struct tagTexasInningStatus& cards);

    // Extras handlers.
    void ReponseBringChips(QSystem::Net::QMessage& message);
    void ResponseMatchChipsStatus(QSystem::Net::QMessage& message);
    void ResponseMatchOwnerChips(QSystem::Net::QMessage& message);
    void ResponseInningReview(QSystem::Net::QMessage& message);
    void ResponseCollect(QSystem::Net::QMessage& message);
    void ResponseMatchAdvanceSettingModdfy(QSystem::Net::QMessage& message);
    void NotifySeniorSetting(QSystem::Net::QMessage& message);
    void NotifyBringAuthResult(QSystem::Net::QMessage& message);
    void ResponseSendEmote(QSystem::Net::QMessage& message);
    void NotifyEmoteSend(QSystem::Net::QMessage& message);

    // The shared one-button box of failed table replies.
    static void showTableBox(const std::string& textId);
    void assertLine(const char* operation, int line) const;
    // A seat the server named, checked against the table before it reaches a per-seat
    // table or the scene; false (with an error-log line) when it lies outside.
    bool checkServerSeat(int seat, const char* handler) const;
    // A seat the model only keeps (dealer button, turn): -1 when outside the table.
    int seatOrNone(int seat, const char* handler) const;
    int tableSeatCount() const;
    void sendAction(int code, int amount, bool withAmount);

    std::list<char*> frameQueue;
    MessageListeners listeners; // in-table, while the table scene is on the stage
    MessageListeners wholeRunListeners;
    int poolTotalChips = 0;
    GameScene* scene = nullptr;
    std::vector<ChipsStatus> scoreboard;
    std::vector<Settlement> settlement;
    std::vector<HostCutInfo> hostCutList;
    std::map<int, HandReviewInfo> reviews;
    std::vector<int> willShowCards;
    int autoOperation = kActionNone;
    int selfStatus = kStatusOut;
    int selfSeat = -1;
    int selfCards[2] = { -1, -1 };
    int addTimePrice = -1;
    bool canHandleMsg = true;
    int inningCount = 0;
    CollectStatus collectStatus;
    GamePlayerManager* players = nullptr;
    int inningStatus = 0;
    int bankerSeat = -1;
    int waitOpSeat = -1;
    int waitOpTime = 0;
    int curRound = 0;
    int publicCards[kPublicCardCount] = { -1, -1, -1, -1, -1 };
    std::vector<int> pools;
    HandSeat handSeats[GamePlayerManager::kSeatCount];
    GameType currentGameType = GAME_TYPE_POKER;
    MatchInfo matchInfo;
    std::vector<WatcherInfo> watchers;
    int watcherCount = 0;
    int fanCount = 0;
    // The counter of generated match names, for the whole run.
    int createNameCounter = 0;
};
