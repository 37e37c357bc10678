// The table model's records of a hand's end and of the table's extras: settlement lines,
// scoreboard and commission lines, reviewed hands, the collect state, the bet state of the
// local player and the hand's seats.
#pragma once

#include <limits>
#include <string>
#include <vector>

enum GameType : int {
    GAME_TYPE_POKER = 1,
    GAME_TYPE_BACCARAT = 2,
};

// One settlement line: chips won from each pot in the order of the pot list.
struct Settlement {
    static constexpr int kPotCount = 9;
    int playerId = 0;
    int seat = -1;
    int chips = 0; // after the hand
    int winChips = 0; // above 0 for a winner
    int potWins[kPotCount] = {};
};

struct ChipsStatus {
    int playerId = 0;
    std::string nickname;
    int buyIn = 0;
    int chips = 0;

    // In 64 bits: the server's two amounts may lie further apart than an int holds.
    long long profit() const { return static_cast<long long>(chips) - buyIn; }
};

struct HostCutInfo {
    int handNo = 0;
    std::string winnerName;
    int winChips = 0;
    int cutChips = 0;
    bool lastOfHand = false;
};

struct ReviewInfo {
    int playerId = 0;
    std::string nickname;
    long long photoId = 0;
    bool folded = false;
    int card1 = -1;
    int card2 = -1;
    int publicCards[5] = { -1, -1, -1, -1, -1 };
    int cardType = -1; // 0..9, -1 none
    int bestCards[5] = { -1, -1, -1, -1, -1 };
    int winChips = 0;
    int fee = 0;
};

struct HandReviewInfo {
    std::vector<ReviewInfo> lines;
    bool collected = false;
};

struct CollectStatus {
    bool collected = false;
    int collectedCount = 0;
    int collectLimit = 0;
};

// The local player's bets on this street, for the action bar and the pre-selected actions.
struct BetStatus {
    int selfBet = 0;
    int selfChips = 0;
    int bigBlind = 0;
    int maxBet = 0; // the highest bet on this street over the nine seats

    // What the local player still has to put in to match the highest bet. The bets are the
    // server's: the difference is taken in 64 bits and held at the ends of int.
    int call() const
    {
        const long long difference = static_cast<long long>(maxBet) - selfBet;
        if (difference > std::numeric_limits<int>::max())
            return std::numeric_limits<int>::max();
        if (difference < std::numeric_limits<int>::min())
            return std::numeric_limits<int>::min();
        return static_cast<int>(difference);
    }
};

struct WatcherInfo {
    unsigned int accountId = 0;
    long long photoId = 0;
};

// Who was dealt into the current hand on a seat.
struct HandSeat {
    int playerId = 0;
    bool dealtIn = false;
};
