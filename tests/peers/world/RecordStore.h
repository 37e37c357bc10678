// What the records pages read of the world's store beyond the hands' lines: each hand's
// replay (the chips every seat started with, the button and every action in order), the
// counts of a player's career, and when each baccarat round was settled. The tables are in
// the store's list (hand_replays, hand_starts, hand_actions, baccarat_settled). A view over the open
// database, made where it is needed; called with the world's lock held.
#pragma once

#include "world/HoldemDealer.h"
#include "world/WorldStore.h"

#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace world {

struct ReplayAction {
    int street = 1; // 1 before the flop .. 4 the river
    int seat = 0;
    int code = 0; // the wire's action codes, the blinds 5 and 6
    int amount = 0; // chips this action put in
    int chipsLeft = 0;
};

// One recorded hand: its lines (WorldStore::hand) with what the replay adds.
struct HandReplay {
    long long match = 0;
    int hand = 0;
    int button = 0;
    long long time = 0; // when it ended, seconds since 1970
    std::vector<HandLine> lines; // by seat
    std::vector<int> startChips; // beside the lines
    std::vector<ReplayAction> actions; // in the order played
};

// The account's counts over every hand it played, for its career record.
struct CareerCounts {
    int tables = 0;
    int hands = 0;
    int won = 0; // hands that ended with more than the player put in
    long long bringIn = 0;
    long long result = 0;
    int voluntary = 0; // called or raised before the flop
    int preflopRaises = 0;
    int sawFlop = 0;
    int showdowns = 0;
    int showdownsWon = 0;
    int postflopAggressive = 0; // bets and raises after the flop
    int postflopCalls = 0;
    int postflopActions = 0;
    int allIns = 0;
    int smallBlinds = 0;
    int smallBlindFolds = 0;
    int bigBlinds = 0;
    int bigBlindFolds = 0;
    int buttons = 0;
    int buttonVoluntary = 0;
    int blindVoluntary = 0; // called or raised before the flop from a blind
};

// One baccarat bet with its round's settlement.
struct SettledBet {
    long long room = 0;
    std::string roomName;
    int round = 0;
    long long time = 0;
    int winner = 0; // 1 player, 2 banker, 3 tie
    int area = 0;
    int amount = 0;
    int returned = 0;
};

class RecordStore {
public:
    explicit RecordStore(sqlite3* db)
        : m_db(db)
    {
    }

    // From the dealer's result of the hand just saved with WorldStore::saveHand.
    void saveReplay(long long match, int hand, long long time, const HandResult& result);
    // The hand with its lines and actions; none when either is missing.
    std::optional<HandReplay> replay(WorldStore& store, long long match, int hand);

    CareerCounts career(int account);
    bool playedAt(int account, long long match);
    // The owner's tables created within [from, to) at which hands were played, oldest first.
    std::vector<long long> ownedTablesBetween(int owner, long long from, long long to);

    void baccaratSettled(long long room, int round, long long time);
    // The account's bets of rounds settled within [from, to), oldest first.
    std::vector<SettledBet> baccaratBets(int account, long long from, long long to);
    // The settlement times of the account's bets, newest first.
    std::vector<long long> baccaratBetTimes(int account);

private:
    sqlite3* m_db;
};

} // namespace world
