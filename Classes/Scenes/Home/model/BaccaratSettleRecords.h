// The baccarat settlement of the lobby model: the rows of one date (or of one date's table
// times) and the dates the player can choose. Plain values; read by the settlement page and
// its date selector.
#pragma once

#include <string>
#include <vector>

class WireReader;

struct BaccaratSettleInfo {
    std::string label; // a date for kind 0, a time for kind 1
    int hands = 0;
    int winChips = 0;
};

// States of a date: 0 running, 1 settling, any other value completed.
struct BaccaratSettleTime {
    std::string date;
    unsigned char state = 0;
};

struct BaccaratAllSettleInfo {
    unsigned char kind = 0; // 0 rows per date, 1 rows per table time
    std::string date;
    unsigned char dateState = 0;
    int rowCount = 0;
    std::vector<BaccaratSettleTime> dates; // the reply's own date first
    int dateCount = 0;
    std::vector<BaccaratSettleInfo> rows;

    // Replaces every field; what was read whole stays when the body is cut short.
    bool unSerialize(WireReader& in);
};
