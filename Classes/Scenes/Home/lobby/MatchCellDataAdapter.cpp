/*
 * Turns either kind of lobby record into the one shape the match cell reads. Each overload first
 * resets the whole adapter, so a reused one keeps nothing of its last row: a room set after a
 * match has blinds, seats and times of 0.
 */
#include "Scenes/Home/lobby/MatchCellDataAdapter.h"

#include "Scenes/Home/model/LobbyMatchRecords.h"
#include "Scenes/Home/model/MatchInfo.h"
#include "Scenes/Home/model/WireText.h"

void MatchCellDataAdapter::setAdapter(tagUnionMatchInfo match)
{
    *this = MatchCellDataAdapter();
    kind = kKindMatch;
    name = lobbywire::fieldText(match.name);
    smallBlind = match.smallBlind;
    bigBlind = match.bigBlind;
    players = match.playerCount;
    seats = match.seatCount;
    startTime = match.startTime;
    duration = match.length;
    createTime = match.createTime;
    pictureId = match.pictureId;
}

void MatchCellDataAdapter::setAdapter(const tagUnionBaccaratRoomInfo& room)
{
    *this = MatchCellDataAdapter();
    kind = kKindRoom;
    name = room.room.roomName;
    pictureId = room.room.imageId;
}
