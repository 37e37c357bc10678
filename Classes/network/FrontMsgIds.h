// The message ids of the front-end server, each named once. An id is 0x10 << 16 | family << 8
// | number; a reply is, as a rule, its request's id + 1 and begins with an int result, 0 for
// success. The event a received message is raised under is its id in decimal
// (MakeCustomEventName).
//
// Naming: `frontmsg::k` + topic + what + Request (the client asks), Reply (the answer to a
// request) or Push (the server speaks on its own): kClubListRequest, kClubListReply,
// kChatPush. Ids appear in ascending order within each family.
#pragma once

namespace frontmsg {

// Connection.
inline constexpr unsigned int kHeartbeat = 0x100001;

// 0x02: account, login, statistics and the game server's address.
inline constexpr unsigned int kLoginRequest = 0x100201;
inline constexpr unsigned int kLoginReply = 0x100202;
inline constexpr unsigned int kUserInfoRequest = 0x100203;
inline constexpr unsigned int kUserInfoReply = 0x100204;
inline constexpr unsigned int kFollowListReply = 0x100205;
inline constexpr unsigned int kScorePush = 0x10020e;
inline constexpr unsigned int kWinLostRequest = 0x10020f;
inline constexpr unsigned int kWinLostReply = 0x100210;
inline constexpr unsigned int kStatisticCostRequest = 0x100211;
inline constexpr unsigned int kStatisticCostReply = 0x100212;
inline constexpr unsigned int kMaintenancePush = 0x100213;
inline constexpr unsigned int kNameChangeCostPush = 0x100214;
inline constexpr unsigned int kNameChangeCountPush = 0x100215;
inline constexpr unsigned int kNewMessagesPush = 0x100217;
inline constexpr unsigned int kGameServerAddrRequest = 0x100218;
inline constexpr unsigned int kGameServerAddrReply = 0x100219;
inline constexpr unsigned int kReconnectPush = 0x10021a;
inline constexpr unsigned int kAccountDisabledPush = 0x10021b;

// 0x03: friends, phone contacts and account status.
inline constexpr unsigned int kFriendListRequest = 0x100301;
inline constexpr unsigned int kFriendListReply = 0x100302;
inline constexpr unsigned int kFriendInfoRequest = 0x100303;
inline constexpr unsigned int kFriendInfoReply = 0x100304;
inline constexpr unsigned int kAccountStatusRequest = 0x100305;
inline constexpr unsigned int kAccountStatusReply = 0x100306;
inline constexpr unsigned int kFriendSearchRequest = 0x100308;
inline constexpr unsigned int kFriendSearchReply = 0x100309;
inline constexpr unsigned int kPhoneUploadRequest = 0x10030a;
inline constexpr unsigned int kPhoneUploadReply = 0x10030b;
inline constexpr unsigned int kPhoneFriendsRequest = 0x10030c;
inline constexpr unsigned int kPhoneFriendsReply = 0x10030d;
inline constexpr unsigned int kAddFriendRequest = 0x10030e;
inline constexpr unsigned int kAddFriendReply = 0x10030f;
inline constexpr unsigned int kFriendRequestPush = 0x100310;
inline constexpr unsigned int kFriendDecisionRequest = 0x100311;
inline constexpr unsigned int kFriendDecisionReply = 0x100312;
inline constexpr unsigned int kNewFriendPush = 0x100313;
inline constexpr unsigned int kDeleteFriendRequest = 0x100314;
inline constexpr unsigned int kDeleteFriendReply = 0x100315;
inline constexpr unsigned int kSpecialFriendRequest = 0x100316;
inline constexpr unsigned int kSpecialFriendReply = 0x100317;

// 0x04: clubs.
inline constexpr unsigned int kClubSearchRequest = 0x100401;
inline constexpr unsigned int kClubSearchReply = 0x100402;
inline constexpr unsigned int kClubSearchByCityRequest = 0x100403;
inline constexpr unsigned int kClubSearchByCityReply = 0x100404;
inline constexpr unsigned int kClubListRequest = 0x100405;
inline constexpr unsigned int kClubListReply = 0x100406;
inline constexpr unsigned int kClubInfoRequest = 0x100407;
inline constexpr unsigned int kClubInfoReply = 0x100408;
inline constexpr unsigned int kClubCreateRequest = 0x100409;
inline constexpr unsigned int kClubCreateReply = 0x10040a;
inline constexpr unsigned int kClubJoinRequest = 0x10040d;
inline constexpr unsigned int kClubJoinReply = 0x10040e;
inline constexpr unsigned int kClubJoinRequestPush = 0x10040f;
inline constexpr unsigned int kClubNoticePush = 0x100410;
inline constexpr unsigned int kClubJoinDecisionRequest = 0x100411;
inline constexpr unsigned int kClubJoinDecisionReply = 0x100412;
inline constexpr unsigned int kClubAskRequest = 0x100413;
inline constexpr unsigned int kClubAskReply = 0x100414;
inline constexpr unsigned int kClubQuitRequest = 0x100415;
inline constexpr unsigned int kClubQuitReply = 0x100416;
inline constexpr unsigned int kClubRoleRequest = 0x100417;
inline constexpr unsigned int kClubRoleReply = 0x100418;
inline constexpr unsigned int kClubDismissRequest = 0x100419;
inline constexpr unsigned int kClubDismissReply = 0x10041a;
inline constexpr unsigned int kClubRemovedPush = 0x10041b;
inline constexpr unsigned int kClubRolePush = 0x10041c;
inline constexpr unsigned int kClubInviteRequest = 0x10041d;
inline constexpr unsigned int kClubInviteReply = 0x10041e;
inline constexpr unsigned int kClubLevelRequest = 0x10041f;
inline constexpr unsigned int kClubLevelReply = 0x100420;
inline constexpr unsigned int kClubModifyRequest = 0x100421;
inline constexpr unsigned int kClubModifyReply = 0x100422;
inline constexpr unsigned int kClubMatchListRequest = 0x100423;
inline constexpr unsigned int kClubMatchListReply = 0x100424;

// 0x07: store and VIP.
inline constexpr unsigned int kBuyProductRequest = 0x100702;
inline constexpr unsigned int kBuyProductReply = 0x100703;
inline constexpr unsigned int kBuyVipRequest = 0x100706;
inline constexpr unsigned int kBuyVipReply = 0x100707;

// 0x0a: match lists and buy-in applications.
inline constexpr unsigned int kCreatedMatchesRequest = 0x100a01;
inline constexpr unsigned int kCreatedMatchesReply = 0x100a02;
inline constexpr unsigned int kPlayedMatchesRequest = 0x100a03;
inline constexpr unsigned int kPlayedMatchesReply = 0x100a04;
inline constexpr unsigned int kJoinedMatchesRequest = 0x100a05;
inline constexpr unsigned int kJoinedMatchesReply = 0x100a06;
inline constexpr unsigned int kPublicMatchesRequest = 0x100a09;
inline constexpr unsigned int kPublicMatchesReply = 0x100a0a;
inline constexpr unsigned int kPrivateMatchRequest = 0x100a0b;
inline constexpr unsigned int kPrivateMatchReply = 0x100a0c;
inline constexpr unsigned int kApplyListRequest = 0x100a0d;
inline constexpr unsigned int kApplyListReply = 0x100a0e;
inline constexpr unsigned int kApplyDecisionRequest = 0x100a0f;
inline constexpr unsigned int kApplyDecisionReply = 0x100a10;
inline constexpr unsigned int kApplyNewPush = 0x100a11;
inline constexpr unsigned int kApplyRemovedPush = 0x100a12;
// The marked friends invited into the player's running match (no reply is read).
inline constexpr unsigned int kMatchInviteRequest = 0x100a07;

// 0x14: bills and commissions.
inline constexpr unsigned int kBillListRequest = 0x101401;
inline constexpr unsigned int kBillListReply = 0x101402;
inline constexpr unsigned int kBillInfoRequest = 0x101403;
inline constexpr unsigned int kBillInfoReply = 0x101404;
inline constexpr unsigned int kBillPush = 0x101405;
inline constexpr unsigned int kCommissionDetailRequest = 0x101406;
inline constexpr unsigned int kCommissionDetailReply = 0x101407;
inline constexpr unsigned int kCommissionHistoryRequest = 0x101408;
inline constexpr unsigned int kCommissionHistoryReply = 0x101409;

// 0x15: collected hands and replays.
inline constexpr unsigned int kCollectedHandsRequest = 0x101501;
inline constexpr unsigned int kCollectedHandsReply = 0x101502;
inline constexpr unsigned int kDeleteHandRequest = 0x101503;
inline constexpr unsigned int kDeleteHandReply = 0x101504;
inline constexpr unsigned int kHandVideoRequest = 0x101505;
inline constexpr unsigned int kHandVideoReply = 0x101506;

// 0x20: chat.
inline constexpr unsigned int kChatHistoryRequest = 0x102001;
inline constexpr unsigned int kChatHistoryReply = 0x102002;
inline constexpr unsigned int kChatPush = 0x102003;
inline constexpr unsigned int kChatMatchOverPush = 0x102004;
inline constexpr unsigned int kChatMoreRequest = 0x102005;
inline constexpr unsigned int kChatMoreReply = 0x102006;
inline constexpr unsigned int kClubChatRequest = 0x102007;
inline constexpr unsigned int kClubChatReply = 0x102008;
inline constexpr unsigned int kFriendChatRequest = 0x10200b;
inline constexpr unsigned int kFriendChatReply = 0x10200c;

// 0x21: agents.
inline constexpr unsigned int kAgentInfoRequest = 0x102101;
inline constexpr unsigned int kAgentInfoReply = 0x102102;
inline constexpr unsigned int kAgentSearchRequest = 0x102103;
inline constexpr unsigned int kAgentSearchReply = 0x102104;
inline constexpr unsigned int kAgentAuthRequest = 0x102105;
inline constexpr unsigned int kAgentAuthReply = 0x102106;

// 0x22: agent statistics, hot and followed matches, baccarat statistics and settlement.
inline constexpr unsigned int kAgentMonthRequest = 0x102201;
inline constexpr unsigned int kAgentDayRequest = 0x102203;
// The cash-out page's own messages: information (counted sum, balance), a cash-out and
// its result, the records.
inline constexpr unsigned int kCashInfoRequest = 0x102206;
inline constexpr unsigned int kCashInfoReply = 0x102207;
inline constexpr unsigned int kCashOutRequest = 0x102208;
inline constexpr unsigned int kCashOutReply = 0x102209;
inline constexpr unsigned int kCashRecordRequest = 0x10220a;
inline constexpr unsigned int kCashRecordReply = 0x10220b;
inline constexpr unsigned int kHotMatchesRequest = 0x10220e;
inline constexpr unsigned int kHotMatchesReply = 0x10220f;
inline constexpr unsigned int kFollowMatchesRequest = 0x102210;
inline constexpr unsigned int kFollowMatchesReply = 0x102211;
inline constexpr unsigned int kBaccaratStatsRequest = 0x102212;
inline constexpr unsigned int kBaccaratStatsReply = 0x102213;
inline constexpr unsigned int kBaccaratSettlementRequest = 0x102214;
inline constexpr unsigned int kBaccaratSettlementReply = 0x102215;
inline constexpr unsigned int kMatchEndPush = 0x102216;

} // namespace frontmsg
