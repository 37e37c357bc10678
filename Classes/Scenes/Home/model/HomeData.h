// The lobby data model: the one object that holds what the front-end server says about the
// signed-in player, friends, matches, applications, clubs seen from the lobby, chat, hands,
// bills, the store and agents, and that sends the front-end requests of those topics.
// Main thread only; created on first use, it lives for the whole run.
//
// Every received front-end message is a custom event named by its id in decimal whose user
// data is the QMessage at its body. The model's listeners are added when it is created, so
// they run before any page's. Each topic lives in a file of its own (HomeData<Topic>.cpp)
// and puts its handlers into the one handler table through its add...Handlers function:
//
//   void HomeData::addClubHandlers(Handlers& table)
//   {
//       table.add(frontmsg::kClubJoinReply, &HomeData::UserJoinClubBack);
//       table.addAfterSorted(frontmsg::kClubDismissReply, &HomeData::UserDismissClubBack);
//   }
//
// Listeners are added in ascending id order, then for the addAfterSorted entries in order.
#pragma once

#include "Scenes/Home/model/AccountRecords.h"
#include "Scenes/Home/model/AgentRecords.h"
#include "Scenes/Home/model/BaccaratSettleRecords.h"
#include "Scenes/Home/model/ClubRecords.h"
#include "Scenes/Home/model/FriendRecords.h"
#include "Scenes/Home/model/HandRecords.h"
#include "Scenes/Home/model/LobbyMatchRecords.h"
#include "Scenes/Home/model/MatchInfo.h"
#include "Scenes/Home/model/MergeMatchInfo.h"
#include "common/HandlerTable.h"
#include "common/MessageListeners.h"
#include "network/Forward.h"

#include "engine/event/Forward.h"

#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class ChatMsgInfo;
struct tagMatchBillInfo;

class HomeData {
public:
    using Handlers = HandlerTable<HomeData>;

    static HomeData* getInstance();
    // Tests: removes the listeners and forgets the instance; the next getInstance builds
    // and registers a new one.
    static void destroyInstance();

    virtual ~HomeData();
    virtual int getCreateAdvanceMatchCost();
    virtual void setCreateAdvanceMatchCost(int cost);

    // --- frame ------------------------------------------------------------------------
    void RegCallBackFun();
    void UnRegCallBackFun();
    static std::string HomeMakeNotifyID(unsigned long id);
    // The front-end connection takes the message over.
    void sendMsgToFEP(QSystem::Net::QMessage* message);
    void DispatchCustomEvent(const std::string& name, void* userData = nullptr);
    // The ids bound, in the order their listeners were added.
    const std::vector<unsigned long>& getRegisteredIds() const { return listenerList.msgIds(); }

    // --- login and account (HomeData.cpp) ----------------------------------------------
    void RequestLoginUnionServer(const std::string& unused);
    void RequestUserinfo();
    void LogOut();
    bool isProfileComplete() const { return profileComplete; }
    int getChangeNameCost() const { return changeNameCost; }
    // The account is a dealer's (from the user-information reply).
    bool isDealerAccount() const { return dealerFlag; }

    // --- account and statistics (HomeDataStatistics.cpp) ---------------------------------
    void RequestInfoByID(int accountId);
    void RequestAccountStatus(int accountId);
    void RequestGameWinAndLost(int accountId);
    void RequestStaticCostReQ(RequestStatisicCostType costType, int accountId);

    // --- friends, phone contacts, notices (HomeDataFriends.cpp) --------------------------
    void RequestFriendList();
    void RequestSearchFriend(const std::string& text);
    void RequestUpLoadPhone(const std::vector<long long>& numbers);
    void RequestPhoneInGame();
    void RequestAddFriend(int accountId, const std::string& unused);
    void RequestAddFriend(int index);
    void RequestDealAddFriend(int accountId, int decision);
    void RequestDeleteFriend(int accountId);
    void RequestSetSpecialFriend(int accountId, int flag);
    const std::vector<unsigned int>& GetFriendList() const { return friendIdList; }
    const std::vector<tagUnionAccountInfo>& getFriendSearchResultList() const { return friendSearchResults; }
    UserInfo* getPlayerInfoByID(int accountId);

    // --- match lists and the game-server address (HomeDataMatches.cpp) ------------------
    void RequestGameSvrAddrInfo();
    void RequestCreatedMatch();
    void RequestPlayedMatch();
    void RequestJoinedMatch();
    void RequestPublicMatch();
    void RequestPrivateMatchInfo(int code);
    void RequestHotMatch();
    void RequestFollowMatch();
    // Invites the friends into the match: 0x100a07 {int64 match id, int32 count, count x
    // uint32 account id}; an empty list sends nothing.
    void RequestInvFriendInMatch(const std::vector<unsigned int>& accountIds, long long matchId);
    const std::vector<HotMatchInfo>& getHotMatchList() const { return hotMatchList; }
    const std::vector<FollowMatchInfo>& getFollowMatchList() const { return followMatchList; }
    const std::vector<long long>& getcreatedMatchList() const { return createdMatchIds; }
    void clearPublicMatchList();
    void clearJoinedMatchList();
    void clearPlayedMatchList();
    void clearCreatedMatchList();

    // --- match cache (HomeDataMatches.cpp) ----------------------------------------------
    MatchInfo* getMatchInfoByMatchID(long long matchId);
    const std::vector<long long>& getMatchIDList();
    void createMatch(const tagMatchInfo& record);
    void cacheClubMatch(const MatchInfo& match);

    // --- buy-in applications (HomeDataApplies.cpp) ---------------------------------------
    void RequestMatchApplyList();
    void RequestMatchApplyDel(int keyA, int keyB, int applicant, int chips, int decision);

    // --- requests of other topics that the login reply sends ------------------------------
    void RequestAgentInfo(); // agents (HomeDataAgents.cpp)
    void RequestAgentMonthInfo(); // agents (HomeDataAgents.cpp)
    void RequestChatMessage(); // chat (HomeDataChat.cpp)

    // --- clubs seen from the lobby (HomeDataClubs.cpp) -----------------------------------
    void RequestJoinClub(int clubId, const std::string& unused);
    void RequestAddClubMember(int clubId, unsigned int accountId);
    void RequestUserInClub(int accountId);
    std::vector<ClubInfo>& getClubList();

    // --- chat (HomeDataChat.cpp) --------------------------------------------------------
    void RequestChatMessageFrom(const ChatMsgInfo& oldest);
    // Both stamp the message with the player and the time and hand a copy to the store.
    void sendClubChatMsg(ChatMsgInfo& message);
    void sendFriendChatMsg(ChatMsgInfo& message);

    // --- collected hands and replays (HomeDataHands.cpp) -------------------------------
    void RequestCollectedInning();
    void RequestDeleteHand(long long matchId, int handNo);
    void RequestMatchTexasVideo(long long matchId, int handNo);
    void RequestInningList();
    const std::vector<InningInfo>& getCollectedInningList() const { return collectedHands; }
    // Null when the key ("%lld_%d" of match id and hand number) was never fetched.
    tagTexasVideo* GetReplayDataByID(const std::string& key);
    static std::string makeReplayKey(long long matchId, int handNo);

    // --- bill caches (HomeDataBills.cpp) --------------------------------------------------
    void RequestMatchBillList(int page);
    std::vector<MergeMatchInfo>& getMergeDetailByBillID(long long billId);
    void RequestBillMergeDetail(long long billId);
    std::vector<tagMatchBillInfo*> recentBillList; // nothing fills it
    std::map<long long, std::vector<MergeMatchInfo>> mergeDetailsByBill;

    // --- store and VIP (HomeDataStore.cpp) ------------------------------------------------
    void RequestBuyDiamoond(int productId, int price);
    void RequestBuyVip(int vipId);

    // --- slot minigame (HomeDataMinigame.cpp) ---------------------------------------------
    // The pool and a spin of the given bet. The server's messages for them are not settled:
    // both send nothing yet, and nothing raises "Game777BufScore" or "Game777BeginGameBack".
    void RequestGame777BufScore();
    void RequestGame777Begin(int bet);

    // --- agents (HomeDataAgents.cpp) ------------------------------------------------------
    void RequestSearchAccount(const std::string& key);
    void RequestAuthAgent(int accountId);
    void RequestAgentDayInfo(int first, int second);
    const AgentInfo& getAgentInfo() const { return agentInfo; }
    const std::vector<AuthSearchPlayer>& getAuthSearchList() const { return authSearchList; }

    // --- baccarat settlement (HomeDataBaccarat.cpp) ---------------------------------------
    void RequestBaccaratTableSettlement(int kind, const std::string& date);
    const std::vector<BaccaratSettleTime>& GetBaccaratSettleTimeList() const
    {
        return baccaratSettlement.dates;
    }
    const std::vector<BaccaratSettleInfo>& GetBaccaratSettleInfoList() const
    {
        return baccaratSettlement.rows;
    }
    const BaccaratAllSettleInfo& getBaccaratSettlement() const { return baccaratSettlement; }

    // --- members read directly by pages -------------------------------------------------
    // Friends (owned records) and requests of the last friend-list reply.
    std::vector<std::unique_ptr<FriendInfo>> friendList;
    std::vector<std::unique_ptr<FriendApplyInfo>> friendApplyList;
    int specialFriendCount = 0;
    std::map<int, std::unique_ptr<UserInfo>> userInfoMap;
    std::vector<UserInfo*> userInfoList; // nothing fills it
    std::vector<stClubMebData> clubMemberList; // nothing fills it (the club invitation reads it)
    std::vector<MessageInfo> messageList;
    int pendingStatusCount = 0;
    int pendingPhoneUploads = 0;

    std::map<long long, MatchInfo> matchCache;
    std::vector<long long> matchIdList;
    std::vector<long long> publicMatchIds;
    std::vector<long long> joinedMatchIds;
    std::vector<long long> playedMatchIds;
    std::vector<long long> createdMatchIds;
    std::vector<HotMatchInfo> hotMatchList;
    std::vector<FollowMatchInfo> followMatchList;
    std::vector<unsigned int> followedAccountIds;

    std::vector<ApplyBringChipInfo> applyList;

protected:
    HomeData() = default;

private:
    // Topic tables, one per file.
    void addAccountHandlers(Handlers& table);
    void addStatisticHandlers(Handlers& table);
    void addFriendHandlers(Handlers& table);
    void addMatchHandlers(Handlers& table);
    void addApplyHandlers(Handlers& table);
    void addClubHandlers(Handlers& table); // HomeDataClubs.cpp
    void addChatHandlers(Handlers& table); // HomeDataChat.cpp
    void addHandHandlers(Handlers& table); // HomeDataHands.cpp
    void addStoreHandlers(Handlers& table); // HomeDataStore.cpp
    void addAgentHandlers(Handlers& table); // HomeDataAgents.cpp
    void addBaccaratHandlers(Handlers& table); // HomeDataBaccarat.cpp

    // Login and account.
    void UserLoginBack(engine::EventCustom* event);
    void UserInfoBack(engine::EventCustom* event);
    void ResponseAccountStatus(engine::EventCustom* event);
    // The lobby, or the dealer's scene for a dealer account: where a signed-in player goes who
    // is at no table.
    void enterOwnScene();
    void UserScoreChange(engine::EventCustom* event);
    void serverWillCloseNotify(engine::EventCustom* event);
    void TellChangeNameCostNotify(engine::EventCustom* event);
    void ChangeNameTimesChangeNotify(engine::EventCustom* event);
    void NotifyDisabledAccount(engine::EventCustom* event);
    void showBackToLoginBox(const std::string& textId);

    // Statistics.
    void UserWinLostBack(engine::EventCustom* event);
    void ResponseStatisticCost(engine::EventCustom* event);

    // Friends.
    void UserFriendListBack(engine::EventCustom* event);
    void UserFriendInfoBack(engine::EventCustom* event);
    void UserSearchFriendResponse(engine::EventCustom* event);
    void UserPhoneUploadBack(engine::EventCustom* event);
    void UserPhoneFriendInGameBack(engine::EventCustom* event);
    void UserInviteFriend(engine::EventCustom* event);
    void UserMsgAddFriend(engine::EventCustom* event);
    void UserDealAddFriend(engine::EventCustom* event);
    void UserNewFriendNotify(engine::EventCustom* event);
    void UserDeleteFriendResult(engine::EventCustom* event);
    void RequestSetSpecialFriendBack(engine::EventCustom* event);
    void NewMessagesNotify(engine::EventCustom* event);

    // Match lists.
    void ResponseFollowList(engine::EventCustom* event);
    void ResponseGameSvrAddrInfo(engine::EventCustom* event);
    void NotifyReconnect(engine::EventCustom* event);
    void ResponseCreatedMatch(engine::EventCustom* event);
    void ResponsePlayedMatch(engine::EventCustom* event);
    void ResponseJoinedMatch(engine::EventCustom* event);
    void ResponsePublicMatch(engine::EventCustom* event);
    void ResponsePrivateMatchInfo(engine::EventCustom* event);
    void ResponseHotMatch(engine::EventCustom* event);
    void ResponseFollowMatch(engine::EventCustom* event);
    void NotifyMatchEnd(engine::EventCustom* event);
    void readMatchList(engine::EventCustom* event, std::vector<long long>& ids, int bit, const char* handler);
    // Back to the hold'em match the player's own status names at sign-in. The join by id sends
    // nothing for a match the cache does not hold (one joined by its code in a run before), which
    // left the player at the sign-in under the overlay: the joined list brings it first.
    void returnToMatch(long long matchId);
    void clearMatchList(std::vector<long long>& ids, int bit);

    // Buy-in applications.
    void MatchApplyListBack(engine::EventCustom* event);
    void MatchApplyDelBack(engine::EventCustom* event);
    void NewApplyChipInfoNotify(engine::EventCustom* event);
    void DeleteApplyChipInfoNotify(engine::EventCustom* event);
    void removeApplication(int keyA, int keyB, int applicant);

    // Clubs seen from the lobby.
    void UserJoinClubBack(engine::EventCustom* event);
    void joinClubDealAck(engine::EventCustom* event);
    void UserDismissClubBack(engine::EventCustom* event); // the first club listener
    void UserDeleteClubNotify(engine::EventCustom* event);
    void RequestAddClubMemberBack(engine::EventCustom* event);
    void ClubNoticePush(engine::EventCustom* event); // the second club listener

    // Chat.
    void UserHistoryChatMsgBack(engine::EventCustom* event);
    void UserChatMsgBack(engine::EventCustom* event);
    void ChatMatchGameOverPush(engine::EventCustom* event);
    void UserMoreChatMsgBack(engine::EventCustom* event);
    void UserSendClubChatBack(engine::EventCustom* event);
    void UserSendFriendChatBack(engine::EventCustom* event);
    void sendChatMsg(unsigned int msgId, ChatMsgInfo& message);

    // Collected hands and replays.
    void ResponseCollectedInning(engine::EventCustom* event);
    void RequestDeleteHandBack(engine::EventCustom* event);
    void ResponseMatchTexasVideo(engine::EventCustom* event);

    // Store and VIP.
    void UserDiamondBuyEndBack(engine::EventCustom* event);
    void ResponseBuyVIP(engine::EventCustom* event);

    // Agents.
    void ResponseAgentInfo(engine::EventCustom* event);
    void ResponseSearchAccount(engine::EventCustom* event);
    void ResponseAuthAgent(engine::EventCustom* event);

    // Baccarat settlement.
    void ResponseBaccaratTableSettlement(engine::EventCustom* event);

    std::vector<InningInfo> collectedHands;
    std::map<std::string, tagTexasVideo> replayCache;
    AgentInfo agentInfo;
    std::vector<AuthSearchPlayer> authSearchList;
    std::vector<AgentMonthInfo> agentMonthList; // no reply fills it
    std::vector<AgentDayInfo> agentDayList; // no reply fills it
    BaccaratAllSettleInfo baccaratSettlement;
    // Counts the store purchases of the run; the request carries it after its increase.
    int purchaseCounter = 0;

    MessageListeners listenerList;
    std::vector<unsigned int> friendIdList;
    std::vector<tagUnionAccountInfo> friendSearchResults;
    int createAdvanceMatchCost = 0;
    bool profileComplete = false;
    int changeNameCost = 0;
    bool dealerFlag = false;
    // The match returnToMatch waits for in the joined list.
    std::optional<long long> returningMatchId;
    // The cost type of the paid statistics request under way (-1: none).
    int pendingStatisticCostType = -1;

    static HomeData* s_instance;
};
