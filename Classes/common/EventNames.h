// The names of the custom events the application raises and listens to, each declared once,
// so that a misspelt name is a compile error rather than an event nobody hears. The texts are
// the system's own and never change; an event named after a message id is that id in decimal
// (MakeCustomEventName), not listed here.
//
// Naming: `events::k` + the text's words in PascalCase, with the prefix "E_ID_" (or "E_")
// dropped and the text's own spelling kept, so the constant follows from the text:
// "E_ID_PLAYER_SIT" -> kPlayerSit, "CLUB_LIST_CHANGED" -> kClubListChanged,
// "FriendlistEnd" -> kFriendlistEnd, "E_WEB_GET_CONFIG" -> kWebGetConfig,
// "SearchClubBakc" -> kSearchClubBakc. Requests from the table's views to the table scene
// ("E_S_ID_...") take kScene...: "E_S_ID_OPENSTORE" -> kSceneOpenstore.
//
// A flat list: one constant a line, grouped by who raises the event. New names go at the
// end, in a section headed by the subsystem that raises them.
#pragma once

namespace events {

// Application and server connections.
inline constexpr char kAppEnterBackground[] = "E_ID_APP_ENTER_BACKGROUND";
inline constexpr char kAppEnterForeground[] = "E_ID_APP_ENTER_FOREGROUND";
inline constexpr char kConnectClosed[] = "E_ID_CONNECT_CLOSED";
inline constexpr char kConnectFailed[] = "E_ID_CONNECT_FAILED";
inline constexpr char kGamesvrMsg[] = "E_ID_GAMESVR_MSG";
inline constexpr char kNetWorkChanged[] = "NetWorkChanged";
inline constexpr char kConfigFresh[] = "E_ID_CONFIG_FRESH";
inline constexpr char kEventRendererRecreated[] = "event_renderer_recreated";
inline constexpr char kEventTitlewithbacklayerBack[] = "EVENT_TITLEWITHBACKLAYER_BACK";

// Web answers: named after the request; the user data is the body text.
inline constexpr char kRequestWebPort[] = "RequestWebPort";
inline constexpr char kRequestVersion[] = "RequestVersion";
inline constexpr char kRequestUserLogin[] = "RequestUserLogin";
inline constexpr char kRequestRegUserLogin[] = "RequestRegUserLogin";
inline constexpr char kRequestUserCode[] = "RequestUserCode";
inline constexpr char kRequestModfyPwdCode[] = "RequestModfyPwdCode";
inline constexpr char kRequestModfyPwd[] = "RequestModfyPwd";
inline constexpr char kRequestUserReg[] = "RequestUserReg";
inline constexpr char kUserUpdateuserInfo[] = "UserUpdateuserInfo";
inline constexpr char kUpdateBroastImg[] = "UpdateBroastImg";
inline constexpr char kUpdatePhoto[] = "UpdatePhoto";
inline constexpr char kWebGetSuggestion[] = "E_WEB_GET_SUGGESTION";
inline constexpr char kWebGetHeadImage[] = "E_WEB_GET_HEAD_IMAGE";
inline constexpr char kWebGetMatchImage[] = "E_WEB_GET_MATCH_IMAGE";
inline constexpr char kRequestBroastImg[] = "request_broast_img";
inline constexpr char kWebGetConfig[] = "E_WEB_GET_CONFIG";
inline constexpr char kWebGetConfigList[] = "E_WEB_GET_CONFIG_LIST";
inline constexpr char kHttpNetworkError[] = "HttpNetworkError";
inline constexpr char kWriteBroastImgFileDone[] = "WRITE_BROAST_IMG_FILE_DONE";

// Avatar cache.
inline constexpr char kAvartarDone[] = "E_ID_AVARTAR_DONE";
inline constexpr char kMatchimgDone[] = "E_ID_MATCHIMG_DONE";
inline constexpr char kHeadHaveUpdate[] = "HeadHaveUpdate";

// Signed-in user.
inline constexpr char kChipsChange[] = "E_ID_CHIPS_CHANGE";
inline constexpr char kDiamondChange[] = "E_ID_DIAMOND_CHANGE";
inline constexpr char kVipinfoUpdate[] = "E_ID_VIPINFO_UPDATE";

// Lobby model.
inline constexpr char kRemainVipdays[] = "E_ID_REMAIN_VIPDAYS";
inline constexpr char kUserScoreChange[] = "UserScoreChange";
inline constexpr char kFriendlistEnd[] = "FriendlistEnd";
inline constexpr char kWinLostInfo[] = "WinLostInfo";
inline constexpr char kRequestStatisicSucessNotify[] = "RequestStatisicSucessNotify";
inline constexpr char kUserFriendListBack[] = "UserFriendListBack";
inline constexpr char kSearchFriendEnd[] = "SearchFriendEnd";
inline constexpr char kPhoneFriendList[] = "PhoneFriendList";
inline constexpr char kAddFriendEnd[] = "AddFriendEnd";
inline constexpr char kFriendApplyNewMessage[] = "FriendApplyNewMessage";
inline constexpr char kMsgDealEnd[] = "MsgDealEnd";
inline constexpr char kDeleteFriendEnd[] = "deleteFriendEnd";
inline constexpr char kSetSpecialEnd[] = "setSpecialEnd";
inline constexpr char kNewMessagesNotify[] = "NewMessagesNotify";
inline constexpr char kMatchGamerOverNotify[] = "MatchGamerOverNotify";
inline constexpr char kGetGamesvraddr[] = "E_ID_GET_GAMESVRADDR";
inline constexpr char kCreateedMatchListUpdate[] = "E_ID_CREATEED_MATCH_LIST_UPDATE";
inline constexpr char kFoundMatchList[] = "E_ID_FOUND_MATCH_LIST";
inline constexpr char kHotMatchList[] = "E_ID_HOT_MATCH_LIST";
inline constexpr char kFollowMatchList[] = "E_ID_FOLLOW_MATCH_LIST";
inline constexpr char kFollowList[] = "E_FOLLOW_LIST";
inline constexpr char kMatchRecoredSuccess[] = "matchRecoredSuccess";
inline constexpr char kMatchRecoredFailed[] = "matchRecoredFailed";
inline constexpr char kApplyChipCountChange[] = "ApplyChipCountChange";
inline constexpr char kApplyDealFailed[] = "ApplyDealFailed";
inline constexpr char kCollectedUpdate[] = "E_ID_COLLECTED_UPDATE";
inline constexpr char kReplayData[] = "E_ID_REPLAY_DATA";
inline constexpr char kAgentInfoResp[] = "E_ID_AGENT_INFO_RESP";
inline constexpr char kAuthSearchResp[] = "E_ID_AUTH_SEARCH_RESP";
inline constexpr char kAhtuResp[] = "E_ID_AHTU_RESP";
inline constexpr char kGetBaccaratSettlement[] = "E_ID_GET_BACCARAT_SETTLEMENT";

// Club model.
inline constexpr char kSearchClubBakc[] = "SearchClubBakc";
inline constexpr char kClubListChanged[] = "CLUB_LIST_CHANGED";
inline constexpr char kClubMemberRecieve[] = "CLUB_MEMBER_RECIEVE";
inline constexpr char kClubApplyListChanged[] = "CLUB_APPLY_LIST_CHANGED";
inline constexpr char kUserLeaveClubDone[] = "USER_LEAVE_CLUB_DONE";
inline constexpr char kClubUserRoleChanged[] = "CLUB_USER_ROLE_CHANGED";
inline constexpr char kClubKickoutUser[] = "CLUB_KICKOUT_USER";
inline constexpr char kClubInfoChanged[] = "CLUB_INFO_CHANGED";
inline constexpr char kClubMatchListBack[] = "CLUB_MATCH_LIST_BACK";

// Records model.
inline constexpr char kUserMonthRecordBack[] = "USER_MONTH_RECORD_BACK";
inline constexpr char kMatchCommissionBack[] = "MATCH_COMMISSION_BACK";
inline constexpr char kBillInfoBack[] = "BILL_INFO_BACK";
inline constexpr char kMatchbillOk[] = "E_ID_MATCHBILL_OK";
inline constexpr char kBaijileTongjiDataBack[] = "BAIJILE_TONGJI_DATA_BACK";

// Chat store.
inline constexpr char kClubRedPointStatusChanged[] = "ClubRedPointStatusChanged";
inline constexpr char kReceivedNewFriendChat[] = "ReceivedNewFriendChat";

// Table model.
inline constexpr char kMatchStatusUpdate[] = "E_ID_MATCH_STATUS_UPDATE";
inline constexpr char kPlayerSit[] = "E_ID_PLAYER_SIT";
inline constexpr char kPlayerStandup[] = "E_ID_PLAYER_STANDUP";
inline constexpr char kInningStateUpdate[] = "E_ID_INNING_STATE_UPDATE";
inline constexpr char kModiyMatchAdvanceSettingSucess[] = "modiyMatchAdvanceSettingSucess";
inline constexpr char kModiyMatchAdvanceSettingFailed[] = "modiyMatchAdvanceSettingFailed";
inline constexpr char kMatchSetting[] = "E_ID_MATCH_SETTING";
inline constexpr char kReviewResp[] = "E_ID_REVIEW_RESP";
inline constexpr char kCollectUpdate[] = "E_ID_COLLECT_UPDATE";
inline constexpr char kGamebillOk[] = "E_ID_GAMEBILL_OK";
inline constexpr char kHostcutResp[] = "E_ID_HOSTCUT_RESP";

// Seat views.
inline constexpr char kPlayermoveEnded[] = "E_ID_PLAYERMOVE_ENDED";

// Table views (player panel, buy-in dialog): requests to the table scene.
inline constexpr char kSceneOpenstore[] = "E_S_ID_OPENSTORE";

// Table scene: its own events and the requests it listens to (nothing in the system raises
// "E_ID_INV_RESP", "E_ID_MATCH_PLAYER_LIST", "E_S_ID_OPENBET", "E_S_ID_OPENLOGIN" or
// "E_S_ID_STANDUP"; the table listens all the same).
inline constexpr char kPlayermoveBegan[] = "E_ID_PLAYERMOVE_BEGAN";
inline constexpr char kInvResp[] = "E_ID_INV_RESP";
inline constexpr char kMatchPlayerList[] = "E_ID_MATCH_PLAYER_LIST";
inline constexpr char kSceneOpenbet[] = "E_S_ID_OPENBET";
inline constexpr char kSceneOpenlogin[] = "E_S_ID_OPENLOGIN";
inline constexpr char kSceneStandup[] = "E_S_ID_STANDUP";

// Lobby pages: the platform's answer to the broadcaster picture picker (user data: the
// picked file's path as a std::string).
inline constexpr char kSelectBorastLogoSuccess[] = "selectBorastLogoSuccess";

// Chat bubbles: every voice bubble stops its sound and wave when one starts playing.
inline constexpr char kStopAllSound[] = "stopAllSound";

// Club pages: the platform's answer to a photo taken or chosen (user data: the stored file's
// path as a std::string).
inline constexpr char kTakePhotoSuccess[] = "TakePhotoSuccess";

// Merged bills: the tables merged into a bill, and the list of merged bills, have arrived
// (no user data). Nothing raises them yet: no message delivers merged bills.
inline constexpr char kMergeDetailOk[] = "E_ID_MERGE_DETAIL_OK";
inline constexpr char kMergedbillUpdate[] = "E_ID_MERGEDBILL_UPDATE";

// Phone contacts: the platform's address book (user data: a std::vector<void*> of the names
// std::vector<std::string>* and the numbers std::vector<int64_t>*), and a number whose SMS
// was sent (user data: its int64_t; nothing raises it).
inline constexpr char kPhoneListBack[] = "PhoneListBack";
inline constexpr char kSendSMSEND[] = "SendSMSEND";

// The older member information page: the account to show (user data: its int, null to
// hide the page) and the clubs that player joined (user data: a std::vector<ClubInfo>).
// Nothing raises them.
inline constexpr char kDelFriendSuc[] = "DelFriendSuc";
inline constexpr char kUserInClubsBack[] = "UserInClubsBack";

// Slot minigame: the pool (user data: the pool value itself, carried in the pointer) and a
// spin's result (user data: a Game777Result*, valid during the dispatch). Nothing raises them
// yet: the lobby model's requests for them send nothing.
inline constexpr char kGame777BufScore[] = "Game777BufScore";
inline constexpr char kGame777BeginGameBack[] = "Game777BeginGameBack";

// Server connections: a connection that was up dropped (not closed by the client), before
// its reconnection starts; what was queued or awaited on it is lost. User data: the
// NetConnect.
inline constexpr char kConnectLost[] = "E_ID_CONNECT_LOST";

} // namespace events
