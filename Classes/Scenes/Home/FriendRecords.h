// The friend topic's records: a friend, a pending friend request, a server notice and a
// phone contact who plays.
#pragma once

#include <string>

struct FriendInfo {
    int accountId = 0;
    std::string nickName;
    long long photoId = 0;
    int spareInt = 0; // passed to the friend list's cells, not shown
    int specialFlag = 0; // 1: marked special
};

struct FriendApplyInfo {
    int accountId = 0;
    std::string nickName;
    long long photoId = 0;
    int spareInt = 0;
};

struct MessageInfo {
    long long noticeId = 0;
    unsigned int noticeWord = 0;
    int noticeKind = 0;
    std::string noticeText1;
    std::string noticeText2;
    char noticeFlag1 = 0;
    char noticeFlag2 = 0;
    long long noticeValue = 0;
};

struct PhoneFrindList {
    long long phoneNumber = 0;
    int accountId = 0;
    int spare = 0; // always 0
};
