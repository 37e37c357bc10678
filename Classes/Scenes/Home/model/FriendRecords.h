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

// One system message of the server's list (0x100217); what its key and number identify is
// the server's affair: they are kept as read.
struct MessageInfo {
    long long messageKey = 0;
    unsigned int messageNumber = 0;
    int time = 0; // seconds since 1970
    std::string title;
    std::string body; // rich-text markup
    bool unread = false;
    bool hidden = false; // not to be listed
    long long photoId = 0; // 0: the default picture
};

struct PhoneFrindList {
    long long phoneNumber = 0;
    int accountId = 0;
    int spare = 0; // always 0
};
