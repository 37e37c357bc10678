// The client's record of one hold'em match and the wire records it is filled from: the
// game server's settings record (create and join replies) with its advanced settings, the
// front-end server's list entry, both status records, the betting structure and the cards
// of a finished hand, and a player's scoreboard values. Match ids stay 64-bit everywhere.
#pragma once

#include "Scenes/Home/model/AccountRecords.h"

#include <string>

namespace QSystem {
namespace Text {
class ByteStream;
}
} // namespace QSystem

struct tagMatchSeniorInfo {
    bool approval = false;
    int seatCount = 0;
    int bringMin = 0;
    int bringMax = 0;

    void UnSerialize(QSystem::Text::ByteStream& stream);
};

// The game server's settings record; values that no MatchInfo field takes are kept under
// their wire position.
struct tagMatchInfo {
    int opaque1 = 0;
    int kind = 0;
    int mode = 0;
    int value4 = 0;
    int length = 0;
    long long matchId = 0;
    char name[200] = {};
    int opaque3 = 0;
    unsigned int ownerId = 0;
    char ownerName[200] = {};
    long long ownerPhotoId = 0;
    unsigned int ownerGoldDiamonds = 0;
    int bringUnit = 0;
    int opaque4 = 0;
    int opaque5 = 0;
    int opaque6 = 0;
    int opaque7 = 0;
    int inviteCode = 0;
    int value19 = 0;
    int value20 = 0;
    int value21 = 0;
    int sizeClass = 0;
    long long value23 = 0;
    tagMatchSeniorInfo senior;

    void UnSerialize(QSystem::Text::ByteStream& stream);
};

// The front-end server's list entry.
struct tagUnionMatchInfo {
    int opaque1 = 0; // not on the wire
    long long matchId = 0;
    char name[200] = {};
    unsigned int ownerId = 0;
    char ownerName[200] = {};
    long long ownerPhotoId = 0;
    char serverAddress[128] = {};
    int serverPort = 0;
    int kind = 0;
    int mode = 0;
    int value10 = 0;
    int length = 0;
    int inviteCode = 0;
    int opaque3 = 0;
    int smallBlind = 0;
    int bigBlind = 0;
    int sizeClass = 0;
    long long createTime = 0;
    long long startTime = 0;
    int playerCount = 0;
    int seatCount = 0;
    int status = 0;
    long long pictureId = 0; // the match picture ("matchimg/%lld.jpg")

    void UnSerialize(QSystem::Text::ByteStream& stream);
};

struct tagMatchStatus {
    int status = 0;
    long long startTime = 0;
    int handsPlayed = 0;
    int opaque10 = 0;

    void UnSerialize(QSystem::Text::ByteStream& stream);
};

struct tagUnionMatchStatus {
    static constexpr int kSeats = 9;
    int status = 0;
    long long value2 = 0;
    int handsPlayed = 0;
    int opaque9 = 0;
    int opaque10 = 0;
    bool flag = false;
    unsigned int seatValuesA[kSeats] = {};
    char seatTexts[kSeats][200] = {}; // the wire's nine strings are read past, never kept
    unsigned int seatValuesB[kSeats] = {};

    void UnSerializeAll(QSystem::Text::ByteStream& stream);
};

struct tagTexasInningInfo {
    int value1 = 2;
    int seatCount = 9;
    int smallBlind = 5;
    int bigBlind = 10;
    int opaque8 = 0;
    int thinkTime = 20000;

    void UnSerializeAll(QSystem::Text::ByteStream& stream);
};

struct PoolAndChips {
    int values[9] = {};
};

struct tagTexasInningStatus {
    static constexpr int kSeats = 9;
    struct Seat {
        int value1 = 0;
        int value2 = 0;
        int card1 = -1;
        int card2 = -1;
        int value5 = 0;
        int value6 = 0;
    };
    int value1 = 0;
    Seat seats[kSeats];
    int values[5] = {};
    int publicCards[5] = { -1, -1, -1, -1, -1 };
    PoolAndChips pools[kSeats];

    void Init();
    void UnSerializeAll(QSystem::Text::ByteStream& stream);
};

struct tagTexasMatchAccountInfo {
    bool flag = true;
    int value2 = 0;
    int bringTotal = 0;
    int chips = 0;
    tagTexasAccountStatistic statistic; // not filled by UnSerializeBase

    void UnSerializeBase(QSystem::Text::ByteStream& stream);
};

struct MatchInfo {
    // "GAME_MATCH_..." limit kinds: 1 is a timed match (length in minutes); any other
    // value limits the match by a number of hands.
    static constexpr int kTimedMode = 1;

    // Membership bits: the lobby lists that name the match.
    static constexpr int kBelongPublic = 1;
    static constexpr int kBelongJoined = 2;
    static constexpr int kBelongPlayed = 4;
    static constexpr int kBelongCreated = 8;
    static constexpr int kBelongClub = 16;

    int opaque1 = 0;
    std::string serverAddress;
    int serverPort = 0;
    long long matchId = 0; // the wire's 64-bit id, never cut
    std::string ownerName;
    long long ownerPhotoId = 0;
    int ownerId = 0;
    int ownerGoldDiamonds = 0;
    int kind = 0;
    std::string name;
    int sizeClass = 0;
    int mode = 0;
    int length = 0;
    int opaque3 = 0;
    int opaque4 = 0;
    int opaque5 = 0;
    int bringUnit = 0;
    int opaque6 = 0;
    int opaque7 = 0;
    int inviteCode = 0;
    long long createTime = 0;
    long long startTime = 0;
    int playerCount = 0;
    int seatCount = 6;
    int smallBlind = 0;
    int bigBlind = 0;
    int opaque8 = 0;
    int thinkTime = 0;
    int status = 0;
    int handsPlayed = 0;
    int opaque9 = 0;
    int opaque10 = 0;
    bool approval = false;
    int bringMin = 0;
    int bringMax = 0;
    int belong = 0;
    long long pictureId = 0; // the match picture ("matchimg/%lld.jpg")

    bool isTimed() const { return mode == kTimedMode; }

    void SetMatchInfo(const tagMatchInfo& info);
    void SetUnionMatchInfo(const tagUnionMatchInfo& info);
    void SetMatchStatus(const tagMatchStatus& status);
    void SetUnionMatchStatus(const tagUnionMatchStatus& status);
    void SetInningInfo(const tagTexasInningInfo& inning);

    void SetMatchBelong(int bits) { belong |= bits; }
    // Clears the bits and returns what remains.
    int DelMatchBelong(int bits)
    {
        belong &= ~bits;
        return belong;
    }
    bool HashMatchBelong(int bits) const { return (belong & bits) != 0; }

    // Seconds left of a timed match at the given time, never below 0.
    long long timeLeft(long long now) const;
};
