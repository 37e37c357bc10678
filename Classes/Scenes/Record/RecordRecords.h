// The wire records of the records side of the front-end protocol: the bills of a month, the
// bill of one finished table with its players, the owner's commission history and the
// commission detail of one table, and the rows of the baccarat statistics. Each reader reads
// its fields in wire order and answers whether it read the record whole.
#pragma once

#include <string>
#include <vector>

class WireReader;

// Names in these records are fixed fields of this size, always zero-terminated.
constexpr int kRecordTextSize = 200;

// One bill of the month list.
struct tagPlayerBillInfo {
    long long billId = 0;
    int matchKind = 0; // 1, 2 or 3: a person's, a VIP or a club table
    char creatorName[kRecordTextSize] = {};
    unsigned int spareId = 0;
    char secondName[kRecordTextSize] = {};
    long long photoId = 0;
    long long billTime = 0; // seconds since 1970
    int spare1 = 0;
    int durationMinutes = 0;
    int spare2 = 0;
    int smallBlind = 0;
    int bigBlind = 0;
    int winChips = 0; // the player's result at that table
    int spare3 = 0;

    bool unSerialize(WireReader& in);
};

// One player's line of a table bill.
struct tagMatchPlayerBillInfo {
    unsigned int playerId = 0;
    char nickName[kRecordTextSize] = {};
    long long photoId = 0;
    int bringIn = 0;
    int winChips = 0;
    int spare = 0;

    bool unSerialize(WireReader& in);
};

// The bill of one finished table; the table scene copies it to the bill page.
struct tagMatchBillInfo {
    long long billId = 0;
    int matchKind = 0;
    char creatorName[kRecordTextSize] = {};
    unsigned int spareId = 0;
    char secondName[kRecordTextSize] = {};
    long long photoId = 0;
    long long billTime = 0;
    int spare1 = 0;
    int durationMinutes = 0;
    int spare2 = 0;
    int smallBlind = 0;
    int bigBlind = 0;
    int totalHands = 0;
    int totalBringIn = 0;
    int spare3 = 0;
    std::vector<tagMatchPlayerBillInfo> playerBills;

    // The players read whole stay in playerBills when the list is cut short.
    bool unSerialize(WireReader& in);
};

// One table in the owner's commission history.
struct tagOwnerChouShuiInfo {
    int spare1 = 0;
    int spare2 = 0;
    int day = 0; // day of the month: the grouping key
    int startTime = 0; // the order within a day
    int durationMinutes = 0;
    int smallBlind = 0;
    int bigBlind = 0;
    int commission = 0;

    bool unSerialize(WireReader& in);
};

// One player's part in a hand's commission.
struct tagChouShuiPlayerInfo {
    int spare = 0;
    char nickName[kRecordTextSize] = {};
    long long playerId = 0;
    int winChips = 0;
    int commission = 0;

    bool unSerialize(WireReader& in);
};

// The commission detail of one hand of a table.
struct tagChouShuiInfo {
    int handIndex = 0;
    std::vector<tagChouShuiPlayerInfo> players;

    bool unSerialize(WireReader& in);
};

// One row of the baccarat statistics, keyed by its play time.
struct BaijialeTongJiDate {
    int playTime = 0;
    std::string info1;
    std::string info2;
    std::string info3;
    int value1 = 0;
    int value2 = 0;
    int value3 = 0;
    bool firstOfDay = false; // local: the first row of its calendar day

    bool unSerialize(WireReader& in);
};
