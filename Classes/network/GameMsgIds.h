// The message ids of the game server, each named once. An id is 0x10 << 16 | family << 8 |
// number; a reply is, as a rule, its request's id + 1. Every game-server frame arrives as
// events::kGamesvrMsg and is raised again under its id in decimal (MakeCustomEventName).
//
// Naming: `gamemsg::k` + what + Request (the client asks), Reply (the answer to a request) or
// Notice (the server tells the table on its own): kSitRequest, kSitReply, kSitNotice. Ids
// appear in ascending order within each family; a model of its own (baccarat, family 0x39)
// adds its ids in a section of its own at the end.
#pragma once

namespace gamemsg {

// 0x32: login.
inline constexpr unsigned int kLoginRequest = 0x103201;
inline constexpr unsigned int kLoginReply = 0x103202;

// 0x33: match and room.
inline constexpr unsigned int kCreateRequest = 0x103301;
inline constexpr unsigned int kCreateReply = 0x103302;
inline constexpr unsigned int kMatchStatusNotice = 0x103307;
inline constexpr unsigned int kJoinRequest = 0x103308;
inline constexpr unsigned int kJoinReply = 0x103309;
inline constexpr unsigned int kMemberInRoom = 0x10330a;
inline constexpr unsigned int kLeaveRoomRequest = 0x10330b;
inline constexpr unsigned int kLeaveRoomReply = 0x10330c;
inline constexpr unsigned int kMemberLeft = 0x10330d;
inline constexpr unsigned int kStartRequest = 0x103310;
inline constexpr unsigned int kStartReply = 0x103311;
inline constexpr unsigned int kBringRequest = 0x103312;
inline constexpr unsigned int kBringReply = 0x103313;
inline constexpr unsigned int kChatRequest = 0x103314;
inline constexpr unsigned int kChatNotice = 0x103316;
inline constexpr unsigned int kScoreboardRequest = 0x103325;
inline constexpr unsigned int kScoreboardReply = 0x103326;
inline constexpr unsigned int kOwnerChipsRequest = 0x103329;
inline constexpr unsigned int kOwnerChipsReply = 0x10332a;

// 0x35: hand.
inline constexpr unsigned int kSitRequest = 0x103501;
inline constexpr unsigned int kSitReply = 0x103502;
inline constexpr unsigned int kSitNotice = 0x103503;
inline constexpr unsigned int kStandRequest = 0x103504;
inline constexpr unsigned int kStandReply = 0x103505;
inline constexpr unsigned int kStandNotice = 0x103506;
inline constexpr unsigned int kPlayerStateNotice = 0x103507;
inline constexpr unsigned int kInningStateNotice = 0x103508;
inline constexpr unsigned int kFinalChipsNotice = 0x103509;
inline constexpr unsigned int kActionRequest = 0x10350b;
inline constexpr unsigned int kActionReply = 0x10350c;
inline constexpr unsigned int kActionNotice = 0x10350d;
inline constexpr unsigned int kRoundEndNotice = 0x10350f;
inline constexpr unsigned int kStreetNotice = 0x103510;
inline constexpr unsigned int kDealNotice = 0x103511;
inline constexpr unsigned int kHoleCardsNotice = 0x103512;
inline constexpr unsigned int kPublicCardsNotice = 0x103513;
inline constexpr unsigned int kTurnNotice = 0x103517;
inline constexpr unsigned int kSeeCardRequest = 0x103518;
inline constexpr unsigned int kSeeCardReply = 0x103519;
inline constexpr unsigned int kReviewRequest = 0x10351b;
inline constexpr unsigned int kReviewReply = 0x10351c;
inline constexpr unsigned int kCollectRequest = 0x10351d;
inline constexpr unsigned int kCollectReply = 0x10351e;
inline constexpr unsigned int kSettingRequest = 0x10351f;
inline constexpr unsigned int kSettingReply = 0x103520;
inline constexpr unsigned int kSettingNotice = 0x103521;
inline constexpr unsigned int kBringAuthNotice = 0x103522;
inline constexpr unsigned int kAddTimeRequest = 0x103523;
inline constexpr unsigned int kAddTimeNotice = 0x103524;
inline constexpr unsigned int kOpenCardsRequest = 0x103527;
inline constexpr unsigned int kOpenCardsReply = 0x103528;
inline constexpr unsigned int kOpenCardsNotice = 0x103529;
inline constexpr unsigned int kAutoRequest = 0x10352a;
inline constexpr unsigned int kAutoCancelRequest = 0x10352c;
inline constexpr unsigned int kAutoCancelNotice = 0x10352e;
inline constexpr unsigned int kShowdownNotice = 0x10352f;

// 0x37: emotes and room end.
inline constexpr unsigned int kEmoteRequest = 0x103701;
inline constexpr unsigned int kEmoteReply = 0x103702;
inline constexpr unsigned int kEmoteNotice = 0x103703;
inline constexpr unsigned int kEndRoomRequest = 0x103707;

// Read and sent by the table's views (table chat, host head block) themselves.
inline constexpr unsigned int kChatReply = 0x103315;
inline constexpr unsigned int kGiftNotice = 0x103319;
inline constexpr unsigned int kOwnerDiamondsNotice = 0x10331a;
inline constexpr unsigned int kGiftRankRequest = 0x10331b;
inline constexpr unsigned int kGiftRankReply = 0x10331c;
inline constexpr unsigned int kWatchersNotice = 0x10331f;
inline constexpr unsigned int kFollowRequest = 0x103704;
inline constexpr unsigned int kFansNotice = 0x103706;

// 0x39: baccarat room (the baccarat model; the room is closed with kEndRoomRequest).
inline constexpr unsigned int kBaccaratCreateRequest = 0x103901;
inline constexpr unsigned int kBaccaratCreateReply = 0x103902;
inline constexpr unsigned int kBaccaratJoinRequest = 0x103903;
inline constexpr unsigned int kBaccaratJoinReply = 0x103904;
inline constexpr unsigned int kBaccaratLeaveRequest = 0x103905;
inline constexpr unsigned int kBaccaratStateNotice = 0x103907;
inline constexpr unsigned int kBaccaratCardNotice = 0x103908;
inline constexpr unsigned int kBaccaratResultNotice = 0x103909;
inline constexpr unsigned int kBaccaratBetRequest = 0x10390a;
inline constexpr unsigned int kBaccaratBetReply = 0x10390b;
inline constexpr unsigned int kBaccaratBetTotalsNotice = 0x10390c;
inline constexpr unsigned int kBaccaratRecordRequest = 0x10390d;
inline constexpr unsigned int kBaccaratRecordReply = 0x10390e;
inline constexpr unsigned int kBaccaratClosedNotice = 0x10390f;

// 0x33: gifts, sent and read by the gift views themselves.
inline constexpr unsigned int kGiftSendRequest = 0x103317;
inline constexpr unsigned int kGiftSendReply = 0x103318;
inline constexpr unsigned int kGiftDetailRequest = 0x10331d;
inline constexpr unsigned int kGiftDetailReply = 0x10331e;

} // namespace gamemsg
