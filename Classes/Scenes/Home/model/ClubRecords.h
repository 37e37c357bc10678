// The club records of the front-end protocol: one club with its pending join requests, one
// member with a role, and one request to join. Each reader reads its fields in wire order
// and answers whether it read the record whole.
#pragma once

#include <string>
#include <vector>

class WireReader;

// One request to join a club.
struct stClubReqData {
    unsigned int accountId = 0; // the id an agree or refuse decision names
    int spareInt = 0;
    long long photoId = 0;
    std::string nickName;

    bool unSerialize(WireReader& in);
};

// One member of a club.
struct stClubMebData {
    static constexpr int kRoleCreator = 101;
    static constexpr int kRoleManager = 102;
    static constexpr int kRoleRevokedManager = 103; // any value but 101 and 102 is a member

    int role = 0;
    int accountId = 0;
    std::string nickName;
    long long photoId = 0;
    int spareInt = 0;
    long long lastLoginTime = 0; // seconds since 1970

    bool unSerialize(WireReader& in);
};

// One club as the server sends it, with the join requests asked for since.
struct ClubInfo {
    int clubId = 0;
    std::string clubName;
    long long pictureId = 0; // 0: the default club picture
    int cityId = 0;
    int level = 0;
    long long levelEndTime = 0;
    int creatorId = 0;
    std::string creatorName;
    long long spareValue = 0;
    int createTime = 0;
    bool managerCanCreateMatch = false;
    std::string description;
    int memberCount = 0;
    int memberLimit = 0;
    int spareCount1 = 0;
    int spareCount2 = 0;
    int runningMatchCount = 0;
    std::vector<stClubReqData> listClubReq; // local: empty until a join-request reply

    bool unSerialize(WireReader& in);
};
