// One friend row as the friend list, its cells and the friend chat page pass it by value.
#pragma once

#include <string>

struct FriendCellInfo {
    static constexpr int kSpecial = 1;
    static constexpr int kNormal = 2;

    int accountId = 0; // also the friend chat's group id
    std::string name;
    long long photoId = 0;
    int extra = 0; // carried unchanged
    int kind = 0; // 1 special; any other value lists the friend among the normal ones
};
