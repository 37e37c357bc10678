/*
 * Supplies the rows of the hot list from the list kept in HomeData, where matches and baccarat
 * rooms stand together and are told apart by kind. Counting, filling and joining each read that
 * list anew, so an index is valid only while it is below the present rowCount. Filling and joining
 * must branch on kind alike, or a touch would join something other than the row shows.
 */
#include "Scenes/Home/lobby/HotTableView.h"

#include "Scenes/Game/model/GameData.h"
#include "Scenes/Home/lobby/MatchCell.h"
#include "Scenes/Home/model/HomeData.h"
#include "Scenes/Home/model/LobbyLinks.h"
#include "Scenes/Home/model/WireText.h"
#include "common/EventNames.h"

bool HotTableView::init()
{
    return initList(events::kHotMatchList);
}

size_t HotTableView::rowCount() const
{
    return HomeData::getInstance()->getHotMatchList().size();
}

void HotTableView::fillRow(MatchCell& cell, size_t index)
{
    const HotMatchInfo entry = HomeData::getInstance()->getHotMatchList()[index];
    cell.setGameOpen(true);
    MatchCellDataAdapter adapter;
    if (entry.kind == HotMatchInfo::kKindMatch)
        adapter.setAdapter(entry.match);
    else
        adapter.setAdapter(entry.room);
    cell.setMatch(adapter);
}

void HotTableView::joinRow(size_t index)
{
    const HotMatchInfo entry = HomeData::getInstance()->getHotMatchList()[index];
    if (entry.kind == HotMatchInfo::kKindMatch)
        GameData::getInstance()->RequestJoinMatch(entry.match);
    else
        LobbyLinks::JoinBaccaratRoom(static_cast<long long>(entry.room.room.roomId),
            lobbywire::fieldText(entry.room.serverHost), entry.room.serverPort);
}
