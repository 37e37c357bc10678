/*
 * Holds the shared slots and forwards each call to its slot with the arguments unchanged. Each
 * call tests its slot first, because calling an empty std::function throws std::bad_function_call.
 * The slots are static, so one assignment serves the whole program and a later one replaces it.
 */
#include "Scenes/Home/LobbyLinks.h"

#include "engine/base/Console.h"

std::function<void(long long)> LobbyLinks::joinMatchById;
std::function<void(long long, const std::string&, int)> LobbyLinks::joinBaccaratRoom;
std::function<void()> LobbyLinks::clearChatStore;

void LobbyLinks::JoinMatchById(long long matchId)
{
    if (joinMatchById)
        joinMatchById(matchId);
    else
        engine::log("LobbyLinks: no table model to join match %lld", matchId);
}

void LobbyLinks::JoinBaccaratRoom(long long roomId, const std::string& host, int port)
{
    if (joinBaccaratRoom)
        joinBaccaratRoom(roomId, host, port);
    else
        engine::log("LobbyLinks: no baccarat model to join room %lld", roomId);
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
    joinBaccaratRoom = nullptr;
    clearChatStore = nullptr;
}
