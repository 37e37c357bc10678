// One hold'em table of the game server: the room (people watching and seated), seats and
// buy-ins, the world's opponents, the dealer and its timers, and the messages of a hand.
// Everything runs with the world's lock held.
#pragma once

#include "world/HoldemDealer.h"
#include "world/Wire.h"
#include "world/WorldStore.h"

#include <cstdint>
#include <map>
#include <random>
#include <string>

namespace world {

class GameServer;

class WorldTable : public DealerListener {
public:
    WorldTable(GameServer& server, const StoredMatch& match, uint64_t seed);

    const StoredMatch& match() const { return m_match; }
    bool ended() const { return m_match.status >= 3; }
    int seatedCount() const;
    bool isSeated(int account) const;

    // The room. join sends the snapshot; a member who dropped takes the seat up again.
    void join(int account, int connection);
    void leave(int account);
    void disconnected(int account);

    // Requests of a member; each answers the member's connection.
    void sit(int account, int seat);
    void stand(int account);
    void buyIn(int account, int chips, int seat);
    // The owner's answer to a buy-in that waits for approval; false when none waits.
    bool decideBuyIn(int owner, int applicant, bool approve);
    // The buy-ins waiting for the owner: applicant -> chips (held from the balance).
    const std::map<int, int>& applications() const { return m_applications; }
    std::string nicknameOf(int account) const;
    void startMatch(int account);
    void endMatch(int account);
    void act(int account, int code, int amount);
    void review(int account, int handNo);
    void scoreboard(int account);
    void emote(int account, int emote, int toSeat);

    void tick(int64_t now);

    // DealerListener
    void onHandStarted(int button) override;
    void onHoleCards(int seat, int card1, int card2) override;
    void onStreet(int street) override;
    void onAction(int seat, int code, int amount) override;
    void onTurn(int seat) override;
    void onRoundEnded(const std::vector<int>& pots) override;
    void onPublicCards(const int* five) override;
    void onHandEnded(const HandResult& result) override;

private:
    struct Member {
        int account = 0;
        std::string nickname;
        long long photoId = 0;
        int connection = 0; // 0 while dropped
        bool opponent = false;
        int seat = -1;
        int memberType = 1; // 1 in the room, 2 waiting to buy in, 4 playing
    };

    void broadcast(const Bytes& bytes);
    void sendTo(int account, const Bytes& bytes);
    Member* member(int account);
    Member* memberAt(int seat);
    Bytes snapshot(int account);
    void playerState(const Member& m);
    // Seats the chips of a buy-in (approved or not needing approval).
    void seatChips(Member& m, int chips);
    // An application that ends without a decision: the chips go back, the owner is told.
    void withdrawApplication(int account);
    void fillOpponents();
    void seatOpponent(int seat);
    int opponentStake() const;
    void takeSeat(Member& m, int seat);
    void leaveSeat(Member& m);
    bool personCanPlay() const;
    void matchStatus();
    // The match is over: chips back to the balances, the lobby and the bill told.
    void finish();

    GameServer& m_server;
    StoredMatch m_match;
    HoldemDealer m_dealer;
    std::mt19937_64 m_random;
    std::map<int, Member> m_members;
    int m_seats[kMaxSeats] = {};
    // The accounts dealt in the running hand: a seat left during it is still theirs in its record.
    int m_dealtAccounts[kMaxSeats] = {};
    int m_handState = 0; // 0 waiting, 1 running, 2 final
    int64_t m_turnDeadline = 0;
    int64_t m_nextHand = 0;
    int m_nextOpponent = 1;
    std::map<int, int> m_applications;
};

} // namespace world
