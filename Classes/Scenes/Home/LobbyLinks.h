// The lobby model's calls into the models built on top of it: the table model's join by
// match id, the baccarat model's room join and the chat store's reset. Each owner fills
// its slot when it is created; until then an empty slot writes a console line and does
// nothing, so the lobby works without them.
#pragma once

#include <functional>
#include <string>

struct LobbyLinks {
    // GameData::RequestJoinMatch (int64 match id): joins a match of the lobby's cache.
    static std::function<void(long long matchId)> joinMatchById;
    // GameModel::RequestJoinMatch (room id, host, port): joins a baccarat room.
    static std::function<void(long long roomId, const std::string& host, int port)> joinBaccaratRoom;
    // ChatInfoManager::clearData.
    static std::function<void()> clearChatStore;

    static void JoinMatchById(long long matchId);
    static void JoinBaccaratRoom(long long roomId, const std::string& host, int port);
    static void ClearChatStore();

    // Tests: empties every slot.
    static void reset();
};
