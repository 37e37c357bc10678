// The wire records the world writes, in the field order the client reads them.
#pragma once

#include "world/WorldStore.h"

#include "Net/Net/QMessage.h"

#include <string>
#include <vector>

namespace world {

// The game server's settings record of a match (with its advanced settings at the end).
void writeMatchInfo(QSystem::Net::QMessage& m, const StoredMatch& match);
// The front-end server's list entry of a match.
void writeUnionMatchInfo(
    QSystem::Net::QMessage& m, const StoredMatch& match, const std::string& host, int port, int players);
// Status, start time, hands played, one more value.
void writeMatchStatus(QSystem::Net::QMessage& m, const StoredMatch& match);
// The bill of a match: its settings and every player's bring-in and result.
void writeMatchBill(
    QSystem::Net::QMessage& m, const StoredMatch& match, const std::vector<MatchPlayer>& players);
// A room member: id, nickname, a value, photo id, two values.
void writeMember(QSystem::Net::QMessage& m, int id, const std::string& nickname, long long photoId);

} // namespace world
