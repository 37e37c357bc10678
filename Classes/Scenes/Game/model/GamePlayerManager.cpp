/*
 * Keeps the room's members in a map by player id and, beside it, tables by seat for the seated id,
 * the id dealt in and the state in the hand. Look-ups of a seat's member go from the seated id to
 * the map, so both must agree for a player to be found. The check helpers only write a log line;
 * each method decides for itself whether to go on. Members are created on entering or sitting
 * down, while later updates change only those already there.
 */
#include "Scenes/Game/model/GamePlayerManager.h"

#include "base/Log.h"
#include "engine/base/Console.h"

#include <climits>

namespace {

constexpr const char* kSourceName = "jni/../../../Classes/Scenes/Game/GamePlayrManager";

// What look-ups of an empty or unknown seat answer; never written.
const PlayerBaseInfo& emptyMember()
{
    static const PlayerBaseInfo empty;
    return empty;
}

const PlayerGameInfo& emptySeatState()
{
    static const PlayerGameInfo empty;
    return empty;
}

bool isMemberType(int memberType)
{
    return memberType >= kMemberWatcher && memberType <= kMemberPlayingToo;
}

} // namespace

GamePlayerManager* GamePlayerManager::getInstance()
{
    static GamePlayerManager* instance = [] {
        GamePlayerManager* made = new GamePlayerManager();
        made->reset();
        return made;
    }();
    return instance;
}

void GamePlayerManager::assertLine(const char* operation, int line)
{
    engine::log("%s function:%s line:%d", kSourceName, operation, line);
}

bool GamePlayerManager::checkSeat(int seat, const char* operation, int line) const
{
    if (isSeat(seat))
        return true;
    assertLine(operation, line);
    return false;
}

bool GamePlayerManager::checkId(int playerId, const char* operation, int line) const
{
    if (playerId != 0)
        return true;
    assertLine(operation, line);
    return false;
}

void GamePlayerManager::checkMemberType(int memberType, const char* operation, int line) const
{
    if (!isMemberType(memberType))
        assertLine(operation, line);
}

// An unknown id gets a default member, a watcher without a seat, whose own playerId is still 0
// until the caller sets it. Methods that must not invent members use members.find instead.
PlayerBaseInfo& GamePlayerManager::memberOf(int playerId)
{
    auto found = members.find(playerId);
    if (found == members.end())
        found = members.emplace(playerId, PlayerBaseInfo()).first;
    return found->second;
}

// The seat states return to their defaults, with both cards at -1, and id 0 marks a seat as empty
// in both id tables.
void GamePlayerManager::reset()
{
    members.clear();
    for (int seat = 0; seat < kSeatCount; ++seat) {
        seats[seat].clear();
        seatPlayerIds[seat] = 0;
        handPlayerIds[seat] = 0;
    }
}

void GamePlayerManager::addBasePlayer(const PlayerBaseInfo& member)
{
    writeLog("[DEBUG] 进入房间 %d", member.playerId);
    // Has to be asked before memberOf, which inserts the id and would make everyone look known.
    const bool known = members.count(member.playerId) != 0;
    PlayerBaseInfo& stored = memberOf(member.playerId);
    // setPlayerBaseInfo copies the member type too, but the base message carries none, so the
    // incoming record holds the default. A player known as type 4 would drop to 1 without putting
    // the old value back.
    const int memberType = stored.memberType;
    stored.setPlayerBaseInfo(member);
    if (known)
        stored.memberType = memberType;
}

void GamePlayerManager::addGamePlayer(const GamePlayer& player)
{
    const int seat = player.base.seat;
    const bool seatOk = checkSeat(seat, "addGamePlayer", __LINE__);
    checkMemberType(player.base.memberType, "addGamePlayer", __LINE__);
    if (player.game.status < 0 || player.game.status > 6)
        assertLine("addGamePlayer", __LINE__);
    checkId(player.base.playerId, "addGamePlayer", __LINE__);

    // Replaces the whole record, chips and seat included, unlike addBasePlayer. The member is kept
    // even when his seat is out of range; only the seat tables, which such an index would overrun,
    // are left alone.
    memberOf(player.base.playerId) = player.base;
    if (!seatOk)
        return;
    seats[seat] = player.game;
    seatPlayerIds[seat] = player.base.playerId;
}

void GamePlayerManager::sitdown(int seat, int playerId, int chips, int memberType)
{
    writeLog("[DEBUG] 玩家坐下 idx(%d) %d", seat, playerId);
    checkMemberType(memberType, "sitdown", __LINE__);
    const bool seatOk = checkSeat(seat, "sitdown", __LINE__);
    checkId(playerId, "sitdown", __LINE__);

    PlayerBaseInfo& member = memberOf(playerId);
    member.seat = seat;
    // Needed for a player who was never announced: memberOf has just made his record, and its id
    // is still 0.
    member.playerId = playerId;
    member.chips = chips;
    member.memberType = memberType;
    if (seatOk)
        seatPlayerIds[seat] = playerId;
}

// The player stays in the room as a watcher and keeps his chips value. The id dealt in is not
// touched, so the running hand still knows whose cards lay on the seat.
void GamePlayerManager::standUp(int seat, int playerId)
{
    writeLog("[DEBUG]\t 站起：index(%d) %d", seat, playerId);
    const bool seatOk = checkSeat(seat, "standUp", __LINE__);
    checkId(playerId, "standUp", __LINE__);
    if (seatOk)
        seatPlayerIds[seat] = 0;
    auto found = members.find(playerId);
    if (found != members.end()) {
        found->second.memberType = kMemberWatcher;
        found->second.seat = -1;
    }
}

// The caller gives no seat, so all of them are searched. handPlayerIds keeps the id of the player
// who left, which is why onOperation must cope with an id that the map no longer holds.
void GamePlayerManager::leaveMatch(int playerId)
{
    writeLog("[DEBUG] 离开房间 %d", playerId);
    members.erase(playerId);
    for (int& seated : seatPlayerIds) {
        if (seated == playerId)
            seated = 0;
    }
}

// Changes the member's record only; who holds a seat in the seat table is decided by
// addGamePlayer, sitdown, standUp and leaveMatch.
void GamePlayerManager::updatePlayerStatus(int playerId, int memberType, int seat, int deadline, int chips)
{
    checkMemberType(memberType, "updatePlayerStatus", __LINE__);
    checkId(playerId, "updatePlayerStatus", __LINE__);
    // A state for someone the room does not know (gone already, or never announced) would
    // invent a nameless member: it is not kept.
    auto found = members.find(playerId);
    if (found == members.end()) {
        assertLine("updatePlayerStatus", __LINE__);
        return;
    }
    PlayerBaseInfo& member = found->second;
    member.memberType = memberType;
    member.seat = seat;
    member.chips = chips;
    member.bringDeadline = deadline;
}

void GamePlayerManager::updateChips(int playerId, int chips)
{
    checkId(playerId, "updateChips", __LINE__);
    auto found = members.find(playerId);
    if (found != members.end())
        found->second.chips = chips;
}

// Sets the bet outright, where onOperation adds to it.
void GamePlayerManager::updateCurRoundBet(int seat, int bet)
{
    if (checkSeat(seat, "updateCurRoundBet", __LINE__))
        seats[seat].roundBet = bet;
}

// The amount is added, but the chips are the new total: a bet of 40 with amount 60 and chips 900
// becomes a bet of 100 and chips of 900.
void GamePlayerManager::onOperation(int seat, int status, int amount, int chips)
{
    if (status < 0 || status > 6)
        assertLine("onOperation", __LINE__);
    if (!checkSeat(seat, "onOperation", __LINE__))
        return;
    // The street's bet adds the server's 32-bit amounts: a sum past the int range is held at
    // its end, with the assertion line, rather than overflowing.
    long long roundBet = static_cast<long long>(seats[seat].roundBet) + amount;
    if (roundBet > INT_MAX || roundBet < INT_MIN) {
        assertLine("onOperation", __LINE__);
        roundBet = roundBet > INT_MAX ? INT_MAX : INT_MIN;
    }
    seats[seat].roundBet = static_cast<int>(roundBet);
    seats[seat].status = status;
    // The player dealt in may have left the room since: his chips go with him, and no
    // nameless member takes his place.
    if (handPlayerIds[seat] != 0) {
        // Found through the id dealt in rather than the id seated now, because the seat may have
        // changed hands since the deal.
        auto found = members.find(handPlayerIds[seat]);
        if (found != members.end())
            found->second.chips = chips;
    }
}

void GamePlayerManager::setGamePlayrID(int seat, int playerId)
{
    if (checkSeat(seat, "setGamePlayrID", __LINE__))
        handPlayerIds[seat] = playerId;
}

int GamePlayerManager::getPlayerPost(int playerId) const
{
    if (!checkId(playerId, "getPlayerPost", __LINE__))
        return -1; // id 0 would find the empty seats
    for (int seat = 0; seat < kSeatCount; ++seat) {
        if (seatPlayerIds[seat] != playerId)
            continue;
        auto found = members.find(playerId);
        // The seat table decides. If it has the player on seat 3 and his record says 5, the
        // difference is logged and 3 is returned.
        if (found != members.end() && found->second.seat != seat)
            assertLine("getPlayerPost", __LINE__);
        return seat;
    }
    return -1;
}

const PlayerGameInfo& GamePlayerManager::getPlayerGameInfoByIndex(int seat) const
{
    if (!checkSeat(seat, "getPlayerGameInfoByIndex", __LINE__))
        return emptySeatState();
    return seats[seat];
}

// The reference leads to the stored record, so it must not be kept across leaveMatch or reset,
// which erase map entries.
const PlayerBaseInfo& GamePlayerManager::getPlayerBaseInfoByIndex(int seat) const
{
    if (!checkSeat(seat, "getPlayerBaseInfoByIndex", __LINE__))
        return emptyMember();
    auto found = members.find(seatPlayerIds[seat]);
    // The test for 0 keeps an empty seat from matching a record that was stored under id 0.
    if (seatPlayerIds[seat] == 0 || found == members.end())
        return emptyMember();
    return found->second;
}

// Gives write access to the stored record, or null for an unknown id. The pointer ends with the
// member, as in leaveMatch.
PlayerBaseInfo* GamePlayerManager::getPlayerByID(int playerId)
{
    auto found = members.find(playerId);
    return found == members.end() ? nullptr : &found->second;
}
