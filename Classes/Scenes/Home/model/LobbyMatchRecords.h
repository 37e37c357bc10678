// The lobby's match-list records: a baccarat room as the front-end server lists it, the
// discover page's hot and followed entries, and one buy-in application of a hosted table.
#pragma once

#include "Scenes/Home/model/MatchInfo.h"

#include <string>

namespace QSystem {
namespace Text {
class ByteStream;
}
} // namespace QSystem

// One baccarat room, as the baccarat model and the lobby's lists read it (wire order is
// field order); copied by value. The lists show its name and picture and join by its id.
struct tagBaccaratRoomInfo {
    int roomId = 0;
    std::string roomName;
    long long imageId = 0;
    unsigned int creatorId = 0;
    std::string creatorName;
    long long creatorPhotoId = 0;
    int creatorDiamonds = 0;
    int roomMode = 0; // the group of bet limits (RoomType of "BLJBetCfg.json")
    int extra1 = 0;
    int extra2 = 0;
    unsigned int liveChannelId = 0; // 0: the room has no live video channel
    bool extraFlag = false;

    void UnSerialzie(QSystem::Text::ByteStream& stream);
};

struct tagUnionBaccaratRoomInfo {
    tagBaccaratRoomInfo room;
    bool opaqueFlag = false; // not on the wire
    int opaque = 0;
    char serverHost[128] = {};
    int serverPort = 0;

    void UnSerialize(QSystem::Text::ByteStream& stream);
};

struct HotMatchInfo {
    static constexpr int kKindMatch = 1;
    static constexpr int kKindRoom = 2;
    int kind = kKindMatch;
    int opaque = 0;
    tagUnionMatchInfo match; // kind 1
    tagUnionBaccaratRoomInfo room; // kind 2
};

struct FollowMatchInfo {
    int kind = HotMatchInfo::kKindMatch;
    int sortValue = 0;
    long long opaque = 0;
    bool gameOpen = true;
    tagUnionMatchInfo match; // kind other than 2
    tagUnionBaccaratRoomInfo room; // kind 2
};

// One player's request to bring chips to a table the signed-in player hosts.
struct ApplyBringChipInfo {
    int tableKeyA = 0;
    int tableKeyB = 0; // the grouping key
    int applicantId = 0;
    std::string applicantName;
    std::string tableName;
    long long value = 0; // carried
    int chips = 0;
    bool groupHead = false; // the first record of a run with the same tableKeyB
};
