// The lobby model's two calls into the models built on top of it: the table model's join of
// a cached match and the baccarat model's room join (the login reply's return to a running
// table, the invitations, the pages' joins). The application fills both slots at start-up
// (AppDelegate::linkTableModels), so that a join reaches the table model whether or not a
// table ran before; an empty slot writes a console line and does nothing.
#pragma once

#include <functional>
#include <string>

struct LobbyLinks {
    // GameData::RequestJoinMatch (int64 match id): joins a match of the lobby's cache.
    static std::function<void(long long matchId)> joinMatchById;
    // GameModel::RequestJoinMatch (room id, host, port): joins a baccarat room.
    static std::function<void(long long roomId, const std::string& host, int port)> joinBaccaratRoom;

    static void JoinMatchById(long long matchId);
    static void JoinBaccaratRoom(long long roomId, const std::string& host, int port);

    // Tests: empties every slot.
    static void reset();
};
