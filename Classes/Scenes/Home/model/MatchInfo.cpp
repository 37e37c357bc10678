/*
 * Reads the hold'em wire records field by field and folds them into one MatchInfo. The UnSerialize
 * methods consume the stream in the sender's order; the Set methods then copy what MatchInfo
 * keeps. A setter overwrites only its own fields, so several records can be applied in turn, and
 * the last one wins where they overlap. timeLeft works from the status, length and start time
 * gathered that way.
 */
#include "Scenes/Home/model/MatchInfo.h"

#include "Net/Net/ByteStream.h"
#include "Scenes/Home/model/WireText.h"

#include <algorithm>
#include <climits>

using lobbywire::fieldText;
using lobbywire::readText;
using QSystem::Text::ByteStream;

void tagMatchSeniorInfo::UnSerialize(ByteStream& stream)
{
    stream >> approval >> seatCount >> bringMin >> bringMax;
}

void tagMatchInfo::UnSerialize(ByteStream& stream)
{
    stream >> opaque1 >> kind >> mode >> value4 >> length >> matchId;
    readText(stream, name);
    stream >> opaque3 >> ownerId;
    readText(stream, ownerName);
    stream >> ownerPhotoId >> ownerGoldDiamonds >> bringUnit >> opaque4 >> opaque5 >> opaque6 >> opaque7
        >> inviteCode >> value19 >> value20 >> value21 >> sizeClass >> value23;
    senior.UnSerialize(stream);
}

void tagUnionMatchInfo::UnSerialize(ByteStream& stream)
{
    stream >> matchId;
    readText(stream, name);
    stream >> ownerId;
    readText(stream, ownerName);
    stream >> ownerPhotoId;
    readText(stream, serverAddress);
    stream >> serverPort >> kind >> mode >> value10 >> length >> inviteCode >> opaque3 >> smallBlind
        >> bigBlind >> sizeClass >> createTime >> startTime >> playerCount >> seatCount >> status
        >> pictureId;
}

void tagMatchStatus::UnSerialize(ByteStream& stream)
{
    stream >> status >> startTime >> handsPlayed >> opaque10;
}

void tagUnionMatchStatus::UnSerializeAll(ByteStream& stream)
{
    stream >> status >> value2 >> handsPlayed >> opaque9 >> opaque10 >> flag;
    for (unsigned int& value : seatValuesA)
        stream >> value;
    // Each string has to be consumed even though it is dropped, or the reads of seatValuesB would
    // start inside the text.
    for (int i = 0; i < kSeats; ++i) {
        std::string skipped;
        stream >> skipped;
    }
    for (unsigned int& value : seatValuesB)
        stream >> value;
}

void tagTexasInningInfo::UnSerializeAll(ByteStream& stream)
{
    stream >> value1 >> seatCount >> smallBlind >> bigBlind >> opaque8 >> thinkTime;
}

// Assigning a fresh value brings back the member defaults, so cards return to -1 rather than 0.
void tagTexasInningStatus::Init()
{
    *this = tagTexasInningStatus();
}

// Leaves pools untouched, so a reused record keeps its earlier pools unless Init runs first.
void tagTexasInningStatus::UnSerializeAll(ByteStream& stream)
{
    stream >> value1;
    for (Seat& seat : seats)
        stream >> seat.value1 >> seat.value2 >> seat.card1 >> seat.card2 >> seat.value5 >> seat.value6;
    for (int& value : values)
        stream >> value;
    for (int& card : publicCards)
        stream >> card;
}

void tagTexasMatchAccountInfo::UnSerializeBase(ByteStream& stream)
{
    stream >> flag >> value2 >> bringTotal >> chips;
}

void MatchInfo::SetMatchInfo(const tagMatchInfo& info)
{
    opaque1 = info.opaque1;
    kind = info.kind;
    mode = info.mode;
    length = info.length;
    matchId = info.matchId;
    name = fieldText(info.name);
    opaque3 = info.opaque3;
    ownerId = static_cast<int>(info.ownerId);
    ownerName = fieldText(info.ownerName);
    ownerPhotoId = info.ownerPhotoId;
    ownerGoldDiamonds = static_cast<int>(info.ownerGoldDiamonds);
    bringUnit = info.bringUnit;
    opaque4 = info.opaque4;
    opaque5 = info.opaque5;
    opaque6 = info.opaque6;
    opaque7 = info.opaque7;
    inviteCode = info.inviteCode;
    sizeClass = info.sizeClass;
    approval = info.senior.approval;
    seatCount = info.senior.seatCount;
    bringMin = info.senior.bringMin;
    bringMax = info.senior.bringMax;
}

// opaque1 comes from a member that UnSerialize does not fill: a new record read from the stream
// carries 0 and replaces an earlier value.
void MatchInfo::SetUnionMatchInfo(const tagUnionMatchInfo& info)
{
    opaque1 = info.opaque1;
    matchId = info.matchId;
    name = fieldText(info.name);
    ownerId = static_cast<int>(info.ownerId);
    ownerName = fieldText(info.ownerName);
    ownerPhotoId = info.ownerPhotoId;
    serverAddress = fieldText(info.serverAddress);
    serverPort = info.serverPort;
    kind = info.kind;
    mode = info.mode;
    length = info.length;
    inviteCode = info.inviteCode;
    opaque3 = info.opaque3;
    smallBlind = info.smallBlind;
    bigBlind = info.bigBlind;
    sizeClass = info.sizeClass;
    createTime = info.createTime;
    startTime = info.startTime;
    playerCount = info.playerCount;
    seatCount = info.seatCount;
    status = info.status;
    pictureId = info.pictureId;
}

void MatchInfo::SetMatchStatus(const tagMatchStatus& record)
{
    status = record.status;
    startTime = record.startTime;
    handsPlayed = record.handsPlayed;
    opaque10 = record.opaque10;
}

// Leaves startTime alone and does not take value2, so timeLeft goes on using the start time an
// earlier record brought.
void MatchInfo::SetUnionMatchStatus(const tagUnionMatchStatus& record)
{
    status = record.status;
    handsPlayed = record.handsPlayed;
    opaque9 = record.opaque9;
    opaque10 = record.opaque10;
}

void MatchInfo::SetInningInfo(const tagTexasInningInfo& inning)
{
    seatCount = inning.seatCount;
    smallBlind = inning.smallBlind;
    bigBlind = inning.bigBlind;
    opaque8 = inning.opaque8;
    thinkTime = inning.thinkTime;
}

// Takes length as minutes without looking at mode, so the result has a meaning only where
// isTimed() holds. With length 30 and startTime 1000 the end is 2800: at 1600 there are 1200
// seconds left, at 3000 the -200 becomes 0.
long long MatchInfo::timeLeft(long long now) const
{
    switch (status) {
    case 0:
        return static_cast<long long>(length) * 60;
    case 1:
    case 2: {
        // The start time is the server's own 64 bits: a sum past their range is no time
        // left (before the epoch) or all the time there is.
        long long end = 0;
        long long left = 0;
        // An int times 60 fits 64 bits, so only the sum can overflow, and it does so in the
        // direction of startTime's sign.
        if (__builtin_add_overflow(static_cast<long long>(length) * 60, startTime, &end))
            return startTime < 0 ? 0 : LLONG_MAX;
        // The difference overflows only when end and now have opposite signs, so now's sign gives
        // the direction: negative means an end too far ahead, positive an end long past.
        if (__builtin_sub_overflow(end, now, &left))
            return now < 0 ? LLONG_MAX : 0;
        return std::max(0LL, left);
    }
    default:
        return 0;
    }
}
