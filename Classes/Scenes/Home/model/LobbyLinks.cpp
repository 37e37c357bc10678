#include "Scenes/Home/model/LobbyLinks.h"

#include "Scenes/Home/model/MatchInfo.h"

#include "engine/base/Console.h"

std::function<void(long long)> LobbyLinks::joinMatchById;
std::function<void(const tagUnionMatchInfo&)> LobbyLinks::joinMatchEntry;
std::function<void(long long, const std::string&, int)> LobbyLinks::joinBaccaratRoom;
std::function<void(const HoldemCreateSettings&)> LobbyLinks::createMatch;
std::function<void(const std::string&, long long, int)> LobbyLinks::createBaccaratRoom;
std::function<int()> LobbyLinks::currentGameType;
std::function<void(int)> LobbyLinks::setCurrentGameType;
std::function<void()> LobbyLinks::clearChatStore;

void LobbyLinks::JoinMatchById(long long matchId)
{
    if (joinMatchById)
        joinMatchById(matchId);
    else
        engine::log("LobbyLinks: no table model to join match %lld", matchId);
}

void LobbyLinks::JoinMatchEntry(const tagUnionMatchInfo& entry)
{
    if (joinMatchEntry)
        joinMatchEntry(entry);
    else
        engine::log("LobbyLinks: no table model to join match %lld", entry.matchId);
}

void LobbyLinks::JoinBaccaratRoom(long long roomId, const std::string& host, int port)
{
    if (joinBaccaratRoom)
        joinBaccaratRoom(roomId, host, port);
    else
        engine::log("LobbyLinks: no baccarat model to join room %lld", roomId);
}

void LobbyLinks::CreateMatch(const HoldemCreateSettings& settings)
{
    if (createMatch)
        createMatch(settings);
    else
        engine::log("LobbyLinks: no table model to create a match");
}

void LobbyLinks::CreateBaccaratRoom(const std::string& name, long long pictureId, int mode)
{
    if (createBaccaratRoom)
        createBaccaratRoom(name, pictureId, mode);
    else
        engine::log("LobbyLinks: no baccarat model to create a room");
}

int LobbyLinks::CurrentGameType()
{
    return currentGameType ? currentGameType() : 1;
}

void LobbyLinks::SetCurrentGameType(int type)
{
    if (setCurrentGameType)
        setCurrentGameType(type);
    else
        engine::log("LobbyLinks: no table model to take game type %d", type);
}

void LobbyLinks::ClearChatStore()
{
    if (clearChatStore)
        clearChatStore();
    else
        engine::log("LobbyLinks: no chat store to empty");
}

void LobbyLinks::reset()
{
    joinMatchById = nullptr;
    joinMatchEntry = nullptr;
    joinBaccaratRoom = nullptr;
    createMatch = nullptr;
    createBaccaratRoom = nullptr;
    currentGameType = nullptr;
    setCurrentGameType = nullptr;
    clearChatStore = nullptr;
}
