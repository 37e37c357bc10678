/*
 * Turns stored matches and players into flat sequences of message fields, without names or tags,
 * so the position and type of each value are the format. The type of an operand selects the stream
 * operator, which is why casts and suffixes such as 0LL and 0u matter: changing one can shift all
 * that follows. Constants hold the places of values the world does not keep. Nothing is sent here;
 * the caller owns the message and may write more around a record.
 */
#include "world/Records.h"

#include "world/Wire.h"

namespace world {

void writeMatchInfo(QSystem::Net::QMessage& m, const StoredMatch& match)
{
    m << 0 << match.kind << match.mode << 0 << match.length << static_cast<long long>(match.id)
      << fieldText(match.name) << 0 << static_cast<unsigned int>(match.owner) << fieldText(match.ownerName)
      << 0LL << 0u << match.bringUnit << 0 << 0 << 0 << 0 << match.inviteCode << 0 << 0 << 0 << 1 << 0LL;
    m << match.approval << match.seats << match.bringMin << match.bringMax;
}

void writeUnionMatchInfo(
    QSystem::Net::QMessage& m, const StoredMatch& match, const std::string& host, int port, int players)
{
    // Host and port come from the caller, as does the number of players. The host is given its own
    // length limit of 127.
    m << static_cast<long long>(match.id) << fieldText(match.name) << static_cast<unsigned int>(match.owner)
      << fieldText(match.ownerName) << 0LL << fieldText(host, 127) << port << match.kind << match.mode << 0
      << match.length << match.inviteCode << 0 << match.smallBlind << match.bigBlind << 1
      << static_cast<long long>(match.created) << static_cast<long long>(match.started) << players
      << match.seats << match.status << 0LL;
}

void writeMatchStatus(QSystem::Net::QMessage& m, const StoredMatch& match)
{
    m << match.status << static_cast<long long>(match.started) << match.handsPlayed << 0;
}

void writeMatchBill(
    QSystem::Net::QMessage& m, const StoredMatch& match, const std::vector<MatchPlayer>& players)
{
    // The total precedes the player rows in the record, so it is added up first: buy-ins of 1000
    // and 2000 write 3000.
    int bringIn = 0;
    for (const MatchPlayer& p : players)
        bringIn += p.buyIn;
    // The player count closes the fixed part and tells the reader how many rows of six fields
    // follow.
    m << static_cast<long long>(match.id) << match.kind << fieldText(match.ownerName)
      << static_cast<unsigned int>(match.owner) << fieldText(match.name) << 0LL
      << static_cast<long long>(match.created) << 0 << match.length << 0 << match.smallBlind << match.bigBlind
      << match.handsPlayed << bringIn << 0 << static_cast<int>(players.size());
    for (const MatchPlayer& p : players)
        m << static_cast<unsigned int>(p.account) << fieldText(p.nickname) << 0LL << p.buyIn << p.net << 0;
}

void writeMember(QSystem::Net::QMessage& m, int id, const std::string& nickname, long long photoId)
{
    m << id << fieldText(nickname) << 0 << photoId << 0 << 0;
}

} // namespace world
