// The records of collected hands and recorded hands: one collected hand with the signed-in
// player's part in it, and the recorded hand the replay player steps through (the table at
// the start, each player at the start and the end, and up to four betting rounds with their
// actions). Cards are values 0..51 (-1: not dealt or hidden); hand types the categories 0..9.
// Each reader reads its fields in wire order and answers whether it read the record whole.
#pragma once

#include <string>
#include <vector>

class WireReader;

constexpr int kHandTextSize = 200;

// The signed-in player's part in a collected hand.
struct tagLastTexasPlayerInfo {
    int joined = 0; // non-zero when the player was dealt in
    bool folded = false;
    int card1 = 0;
    int card2 = 0;
    int boardCards[5] = {};
    int handType = 0;
    int bestCards[5] = {}; // carried, not shown
    int winChips = 0;

    bool unSerialize(WireReader& in);
};

struct tagTexasHistory {
    long long matchId = 0;
    int handNo = 0;
    int handTime = 0; // seconds since 1970
    std::string matchName;
    int matchKind = 0; // 1, 2 or 3: a person's, a VIP or a club table
    int smallBlind = 0;
    int bigBlind = 0;
    tagLastTexasPlayerInfo player;

    bool unSerialize(WireReader& in);
};

// One collected hand.
struct InningInfo {
    tagTexasHistory history;
};

struct tagTexasBaseInfo {
    int ownSeat = 0; // the watcher's seat: every other seat's hole cards stay hidden
    int seatCount = 0;
    char baseText[kHandTextSize] = {};
    int baseOpaque[3] = {};
    int dealerSeat = 0;

    bool unSerialize(WireReader& in);
};

struct tagTexasBeginPlayerInfo {
    int seat = 0;
    char name[kHandTextSize] = {};
    long long avatarId = 0;
    int chips = 0;
    int beginOpaque = 0;
    int card1 = 0;
    int card2 = 0;

    bool unSerialize(WireReader& in);
};

struct tagTexasEndPlayerInfo {
    int seat = 0;
    bool folded = false;
    int handType = 0;
    int endCards[5] = {};
    int winChips = 0;

    bool unSerialize(WireReader& in);
};

// One action: 0 check, 1 call, 2 raise, 3 all-in, 4 fold; 5 plays with the action after it.
struct tagTexasOperInfo {
    int seat = 0;
    int action = 0;
    int bet = 0;
    int chipsLeft = 0;
    int operOpaque = 0;

    bool unSerialize(WireReader& in);
};

struct tagTexasRoundInfo {
    static constexpr int kMaxExtraValues = 9;

    int boardCards[5] = {};
    int extraCount = 0;
    int extraValues[kMaxExtraValues] = {};
    int actionCount = 0;
    std::vector<tagTexasOperInfo> actions;

    // Extra values past the array are read and dropped, so the stream stays in step.
    bool unSerialize(WireReader& in);
};

// One recorded hand, for the replay player.
struct tagTexasVideo {
    static constexpr int kMaxPlayers = 9;
    static constexpr int kMaxRounds = 4;

    tagTexasBaseInfo base;
    int playerCount = 0;
    tagTexasBeginPlayerInfo beginPlayers[kMaxPlayers];
    tagTexasEndPlayerInfo endPlayers[kMaxPlayers];
    int roundCount = 0;
    tagTexasRoundInfo rounds[kMaxRounds];

    // A hand with more players or rounds than the record holds is refused (false, and the
    // counts keep to what was stored): the server never sends one.
    bool unSerialize(WireReader& in);
};
