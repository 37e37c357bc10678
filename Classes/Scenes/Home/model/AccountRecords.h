// How the front-end server describes an account: its profile, its online and game state,
// a friend's cached profile, a player's statistics with the hold'em counters, and one
// phone number to upload.
#pragma once

#include <string>

namespace QSystem {
namespace Text {
class ByteStream;
}
} // namespace QSystem

struct tagUnionAccountInfo {
    unsigned int accountId = 0;
    char nickName[200] = {};
    int sex = 0;
    long long photoId = 0;
    int vipLevel = 0;
    unsigned int diamonds = 0;
    long long chips = 0;
    unsigned int goldDiamonds = 0;
    unsigned int tickets = 0;
    long long phoneNumber = 0;
    unsigned int extraValue = 0;
    long long vipEndTime = 0;
    int nameChangeCount = 0;
    long long broadcastImgId = 0;
    bool dealerFlag = false;

    // All fifteen fields: the signed-in player's profile.
    void UnSerializeAll(QSystem::Text::ByteStream& stream);
    // Fields 1 to 5: a friend's profile, a search result.
    void UnSerializeBase(QSystem::Text::ByteStream& stream);
    // Account id and phone number: a phone contact who plays.
    void UnSerializePhone(QSystem::Text::ByteStream& stream);
};

struct tagUnionAccountStatus {
    bool online = false;
    long long statusTime = 0;
    int inGame = 0;
    int gameId = 0;

    void UnSerializeBase(QSystem::Text::ByteStream& stream);
};

struct UserInfo {
    int accountId = 0;
    std::string nickName;
    int sex = 0;
    long long photoId = 0;
    int vipLevel = 0;
    bool online = false;
    long long statusTime = 0;
    int role = 0; // in a club: 101 creator, 102 manager (no reply fills it)
};

struct tagTexasAccountStatistic {
    static constexpr int kLeadingCounters = 25;
    static constexpr int kTrailingCounters = 10;
    // The 10th counter: hands in which the player put chips into the pot.
    static constexpr int kPotEntryCounter = 9;

    int counters[kLeadingCounters] = {};
    double values[2] = {};
    int moreCounters[kTrailingCounters] = {};

    void UnSerialize(QSystem::Text::ByteStream& stream);
};

struct tagAccountStatistic {
    unsigned int accountId = 0;
    int statValue1 = 0;
    int totalMatches = 0;
    int totalHands = 0;
    int handsWon = 0;
    int statValue2 = 0;
    int statValue3 = 0;
    int statValue4 = 0;
    int statValue5 = 0;
    long long totalBringIn = 0;
    long long totalResult = 0;
    int statValue6 = 0;
    int statValue7 = 0;
    int statValue8 = 0;
    tagTexasAccountStatistic texasStatistic;

    void UnSerialize(QSystem::Text::ByteStream& stream);
};

struct tagPhoneNumInfo {
    long long phoneNumber = 0;

    void Serialize(QSystem::Text::ByteStream& stream) const;
};

// The kind of a paid statistics request.
enum RequestStatisicCostType : int {
    STATISTIC_COST_OWN = 0, // the own career page
    STATISTIC_COST_OTHER = 3, // another player's, from the friend or club member page
};
