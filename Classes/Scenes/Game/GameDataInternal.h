// What the table model's source files share: the message ids and the error-log line of a
// fault; a received body is checked with the lobby's wire helpers.
#pragma once

#include "Net/Net/QMessage.h"
#include "Scenes/Home/WireText.h"

namespace gamewire {

enum MsgId : unsigned int {
    kLoginReply = 0x103202,
    kCreateRequest = 0x103301,
    kCreateReply = 0x103302,
    kMatchStatusNotice = 0x103307,
    kJoinRequest = 0x103308,
    kJoinReply = 0x103309,
    kMemberInRoom = 0x10330A,
    kLeaveRoomRequest = 0x10330B,
    kLeaveRoomReply = 0x10330C,
    kMemberLeft = 0x10330D,
    kStartRequest = 0x103310,
    kStartReply = 0x103311,
    kBringRequest = 0x103312,
    kBringReply = 0x103313,
    kChatRequest = 0x103314,
    kChatNotice = 0x103316,
    kScoreboardRequest = 0x103325,
    kScoreboardReply = 0x103326,
    kOwnerChipsRequest = 0x103329,
    kOwnerChipsReply = 0x10332A,
    kSitRequest = 0x103501,
    kSitReply = 0x103502,
    kSitNotice = 0x103503,
    kStandRequest = 0x103504,
    kStandReply = 0x103505,
    kStandNotice = 0x103506,
    kPlayerStateNotice = 0x103507,
    kInningStateNotice = 0x103508,
    kFinalChipsNotice = 0x103509,
    kActionRequest = 0x10350B,
    kActionReply = 0x10350C,
    kActionNotice = 0x10350D,
    kRoundEndNotice = 0x10350F,
    kStreetNotice = 0x103510,
    kDealNotice = 0x103511,
    kHoleCardsNotice = 0x103512,
    kPublicCardsNotice = 0x103513,
    kTurnNotice = 0x103517,
    kSeeCardRequest = 0x103518,
    kSeeCardReply = 0x103519,
    kReviewRequest = 0x10351B,
    kReviewReply = 0x10351C,
    kCollectRequest = 0x10351D,
    kCollectReply = 0x10351E,
    kSettingRequest = 0x10351F,
    kSettingReply = 0x103520,
    kSettingNotice = 0x103521,
    kBringAuthNotice = 0x103522,
    kAddTimeRequest = 0x103523,
    kAddTimeNotice = 0x103524,
    kOpenCardsRequest = 0x103527,
    kOpenCardsReply = 0x103528,
    kOpenCardsNotice = 0x103529,
    kAutoRequest = 0x10352A,
    kAutoCancelRequest = 0x10352C,
    kAutoCancelNotice = 0x10352E,
    kShowdownNotice = 0x10352F,
    kEmoteRequest = 0x103701,
    kEmoteReply = 0x103702,
    kEmoteNotice = 0x103703,
    kEndRoomRequest = 0x103707,
};

void logFault(const char* handler, const char* format, int value);

} // namespace gamewire
