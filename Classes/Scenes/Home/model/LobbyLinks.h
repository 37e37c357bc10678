// The lobby's calls into the models built on top of it: the table model's joins and its
// create request, the game kind of the next table, the baccarat model's room create and
// join, and the chat store's reset. The application fills every slot at start-up
// (AppDelegate::linkLobby), so that a join from the lobby model reaches the table model
// whether or not a table ran before; an empty slot writes a console line and does nothing.
#pragma once

#include <functional>
#include <string>

struct tagUnionMatchInfo;

// The hold'em create request's settings, in the order the table model takes them.
struct HoldemCreateSettings {
    int matchType = 1;
    int ownerId = 0;
    int durationLevel = 1;
    int blindLevel = 1;
    std::string matchName;
    bool advancedFlag = false;
    int seatCount = 6;
    int bringMinStep = 0;
    int bringMaxStep = 0;
};

struct LobbyLinks {
    // GameData::RequestJoinMatch (int64 match id): joins a match of the lobby's cache.
    static std::function<void(long long matchId)> joinMatchById;
    // GameData::RequestJoinMatch (list entry): joins on the entry's own address.
    static std::function<void(const tagUnionMatchInfo& entry)> joinMatchEntry;
    // GameModel::RequestJoinMatch (room id, host, port): joins a baccarat room.
    static std::function<void(long long roomId, const std::string& host, int port)> joinBaccaratRoom;
    // GameData::RequestCreateMatch.
    static std::function<void(const HoldemCreateSettings& settings)> createMatch;
    // GameModel::RequestCreateMatch (room name, broadcaster picture id, room mode).
    static std::function<void(const std::string& name, long long pictureId, int mode)> createBaccaratRoom;
    // GameData::GetCurrentGameType / SetCurrentGameType: 1 hold'em, 2 baccarat.
    static std::function<int()> currentGameType;
    static std::function<void(int type)> setCurrentGameType;
    // ChatInfoManager::clearData.
    static std::function<void()> clearChatStore;

    static void JoinMatchById(long long matchId);
    static void JoinMatchEntry(const tagUnionMatchInfo& entry);
    static void JoinBaccaratRoom(long long roomId, const std::string& host, int port);
    static void CreateMatch(const HoldemCreateSettings& settings);
    static void CreateBaccaratRoom(const std::string& name, long long pictureId, int mode);
    // 1 (hold'em) while unlinked, as the table model starts.
    static int CurrentGameType();
    static void SetCurrentGameType(int type);
    static void ClearChatStore();

    // Tests: empties every slot.
    static void reset();
};
