/*
 * Feeds the base list view from the followed matches in HomeData, which is read again on each call
 * instead of being kept here. The entry's kind decides which half of it is used, the room or the
 * match, both for drawing a row and for joining it.
 */
#include "Scenes/Home/lobby/FollowTableView.h"

#include "Scenes/Game/model/GameData.h"
#include "Scenes/Home/lobby/MatchCell.h"
#include "Scenes/Home/model/HomeData.h"
#include "Scenes/Home/model/LobbyLinks.h"
#include "Scenes/Home/model/WireText.h"
#include "common/EventNames.h"

bool FollowTableView::init()
{
    return initList(events::kFollowMatchList);
}

size_t FollowTableView::rowCount() const
{
    return HomeData::getInstance()->getFollowMatchList().size();
}

void FollowTableView::fillRow(MatchCell& cell, size_t index)
{
    // The index is not checked here, so it must be below rowCount() at the moment of the call.
    const FollowMatchInfo entry = HomeData::getInstance()->getFollowMatchList()[index];
    cell.setGameOpen(entry.gameOpen);
    MatchCellDataAdapter adapter;
    if (entry.kind != HotMatchInfo::kKindRoom)
        adapter.setAdapter(entry.match);
    else
        adapter.setAdapter(entry.room);
    cell.setMatch(adapter);
}

void FollowTableView::joinRow(size_t index)
{
    const FollowMatchInfo entry = HomeData::getInstance()->getFollowMatchList()[index];
    // A match is joined through GameData, a room by its id together with the host and port of its
    // own server.
    if (entry.kind != HotMatchInfo::kKindRoom)
        GameData::getInstance()->RequestJoinMatch(entry.match);
    else
        LobbyLinks::JoinBaccaratRoom(static_cast<long long>(entry.room.room.roomId),
            lobbywire::fieldText(entry.room.serverHost), entry.room.serverPort);
}
