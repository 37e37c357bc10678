/*
 * Forwards join requests through two static slots, so callers depend on no model's header. Each
 * slot is tested first, because calling an empty std::function raises std::bad_function_call
 * instead of doing nothing.
 */
#include "Scenes/Home/model/LobbyLinks.h"

#include "engine/base/Console.h"

std::function<void(long long)> LobbyLinks::joinMatchById;
std::function<void(long long, const std::string&, int)> LobbyLinks::joinBaccaratRoom;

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

void LobbyLinks::reset()
{
    joinMatchById = nullptr;
    joinBaccaratRoom = nullptr;
}
