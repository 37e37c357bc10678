// One shape for a row of the discover lists, whether it shows a hold'em match or a baccarat
// room, so that the match cell fills itself one way. Times are 64-bit seconds, picture ids
// 64-bit, as the server sends them.
#pragma once

#include <string>

struct tagUnionMatchInfo;
struct tagUnionBaccaratRoomInfo;

struct MatchCellDataAdapter {
    static constexpr int kKindMatch = 1;
    static constexpr int kKindRoom = 2;

    int kind = 0;
    std::string name;
    int smallBlind = 0;
    int bigBlind = 0;
    int players = 0;
    int seats = 0;
    long long startTime = 0; // 0: not started
    int duration = 0; // minutes
    long long createTime = 0;
    long long pictureId = 0;

    void setAdapter(tagUnionMatchInfo match);
    void setAdapter(const tagUnionBaccaratRoomInfo& room);
};
