// Everyone in the current poker room: each member by player id, who sits on each of the
// nine seats, who was dealt into the hand on each seat, and each seat's state in the hand.
// Seat tables hold seats 0..8 only: a seat outside them is logged and leaves them as they
// are, and look-ups answer the empty member or an empty seat state. Main thread only.
#pragma once

#include "Scenes/Game/model/GamePlayer.h"

#include <map>

class GamePlayerManager {
public:
    static constexpr int kSeatCount = 9;

    // Created and reset on first use; lives for the whole run.
    static GamePlayerManager* getInstance();

    static bool isSeat(int seat) { return seat >= 0 && seat < kSeatCount; }

    void reset();

    // A member entering the room. A member already known keeps his member type, chips and
    // seat: a seated player announced again stays seated.
    void addBasePlayer(const PlayerBaseInfo& member);
    // A seated player of the join snapshot: the member, his seat's state and the seat.
    void addGamePlayer(const GamePlayer& player);
    void sitdown(int seat, int playerId, int chips, int memberType);
    void standUp(int seat, int playerId);
    void leaveMatch(int playerId);
    // Only for a member the room knows; another id is logged and kept nowhere.
    void updatePlayerStatus(int playerId, int memberType, int seat, int deadline, int chips);
    void updateChips(int playerId, int chips);
    void updateCurRoundBet(int seat, int bet);
    // The seat's bet grows by the amount (held at the ends of int) and takes the status; the
    // chips go to the player dealt in on that seat while he is in the room.
    void onOperation(int seat, int status, int amount, int chips);
    void setGamePlayrID(int seat, int playerId);

    // The first seat the id sits on, or -1.
    int getPlayerPost(int playerId) const;
    const PlayerGameInfo& getPlayerGameInfoByIndex(int seat) const;
    // The member on the seat; the empty member (id 0) for an empty or unknown seat.
    const PlayerBaseInfo& getPlayerBaseInfoByIndex(int seat) const;
    PlayerBaseInfo* getPlayerByID(int playerId);
    const std::map<int, PlayerBaseInfo>& getAllPlayerMap() const { return members; }

    int getSeatPlayerId(int seat) const { return isSeat(seat) ? seatPlayerIds[seat] : 0; }
    int getHandPlayerId(int seat) const { return isSeat(seat) ? handPlayerIds[seat] : 0; }

private:
    GamePlayerManager() = default;

    // The assertion line of the registry; the operation goes on.
    static void assertLine(const char* operation, int line);
    bool checkSeat(int seat, const char* operation, int line) const;
    bool checkId(int playerId, const char* operation, int line) const;
    void checkMemberType(int memberType, const char* operation, int line) const;
    PlayerBaseInfo& memberOf(int playerId);

    std::map<int, PlayerBaseInfo> members;
    PlayerGameInfo seats[kSeatCount];
    int seatPlayerIds[kSeatCount] = {};
    int handPlayerIds[kSeatCount] = {};
};
