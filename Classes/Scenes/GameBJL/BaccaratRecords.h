// The baccarat room's wire records: a round's snapshot, its result, one round of the road
// record, the match header nobody reads, and one bet area's totals. The room itself is
// tagBaccaratRoomInfo (Scenes/Home/model/LobbyMatchRecords.h), which the lobby's lists share.
#pragma once

#include "common/WireReader.h"

// The bet areas 1 to 7; the bounds are outside the range.
enum BACCARAT_BET_TYPE : int {
    BACCARAT_BET_TYPE_MIN = 0,
    BACCARAT_BET_TYPE_1 = 1,
    BACCARAT_BET_TYPE_2,
    BACCARAT_BET_TYPE_3,
    BACCARAT_BET_TYPE_4,
    BACCARAT_BET_TYPE_5,
    BACCARAT_BET_TYPE_6,
    BACCARAT_BET_TYPE_7,
    BACCARAT_BET_TYPE_MAX = 8,
};

inline bool isBetType(int type)
{
    return type > BACCARAT_BET_TYPE_MIN && type < BACCARAT_BET_TYPE_MAX;
}

// A round as the enter reply finds it; 0 in a card slot is no card.
struct tagBaccarat {
    int state = 0;
    int extraValue = 0; // in state 6 (betting), its seconds left
    int playerCards[3] = {};
    int bankerCards[3] = {};

    bool read(WireReader& in)
    {
        in >> state >> extraValue;
        for (int& card : playerCards)
            in >> card;
        for (int& card : bankerCards)
            in >> card;
        return in.ok();
    }
};

// A round's result: winner 1 player, 2 banker, 3 tie. Each side sends its points before its
// dragon points.
struct tagBaccaratResult {
    int winner = 0;
    bool playerFlag = false;
    bool playerPair = false;
    bool playerDragon = false;
    int playerDragonPoint = 0;
    int playerPoint = 0;
    bool bankerFlag = false;
    bool bankerPair = false;
    bool bankerDragon = false;
    int bankerDragonPoint = 0;
    int bankerPoint = 0;

    bool read(WireReader& in)
    {
        in >> winner >> playerFlag >> playerPair >> playerDragon >> playerPoint >> playerDragonPoint;
        in >> bankerFlag >> bankerPair >> bankerDragon >> bankerPoint >> bankerDragonPoint;
        return in.ok();
    }
};

// One round of the road record.
struct tagBaccaratResultRecord {
    int winner = 0;
    bool playerPair = false;
    bool bankerPair = false;

    bool read(WireReader& in)
    {
        in >> winner >> playerPair >> bankerPair;
        return in.ok();
    }
};

// The match header of an enter reply; kept, never read.
struct tagMatchBaseInfo {
    long long value1 = 0;
    int value2 = 0;
    int value3 = 0;
    char text4[200] = {};
    int value5 = 0;
    unsigned int value6 = 0;
    char text7[200] = {};
    int value8 = 0;

    bool read(WireReader& in)
    {
        *this = tagMatchBaseInfo();
        in >> value1 >> value2 >> value3;
        in.text(text4);
        in >> value5 >> value6;
        in.text(text7);
        in >> value8;
        return in.ok();
    }
};

// One bet area's totals: all players' count and chips, and the room creator's bet.
struct GameBetInfo {
    int allNumber = 0;
    int allChip = 0;
    int anchorNumber = 0;
};
