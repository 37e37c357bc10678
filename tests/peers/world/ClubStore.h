// The world's clubs in its SQLite store: the clubs with their name, city and picture, their
// members and roles, the requests to join waiting for an answer, and the tables made for a
// club. Every statement is prepared with bound values. Not thread-safe: the world holds its
// lock.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace world {

struct StoredClub {
    int id = 0;
    std::string name;
    long long picture = 0;
    int city = 0;
    int level = 1;
    long long levelEnd = 0;
    int creator = 0;
    long long created = 0;
    bool managersCreate = false;
    std::string description;
    int members = 0;
};

struct ClubMember {
    int account = 0;
    int role = 0;
    long long joined = 0;
};

class ClubStore {
public:
    static constexpr int kRoleCreator = 101;
    static constexpr int kRoleManager = 102;
    static constexpr int kRoleMember = 100;
    static constexpr int kFirstClubId = 100001;

    // Creates the tables when missing; false when the store fails.
    bool open(sqlite3* db);

    // The new club's id with its creator as the first member; 0 when the name is taken.
    int create(const std::string& name, long long picture, int city, int creator, long long now);
    std::optional<StoredClub> club(int id);
    std::optional<StoredClub> clubByName(const std::string& name);
    // The first club whose name holds the text, lowest id first.
    std::optional<StoredClub> clubNamed(const std::string& text);
    std::vector<StoredClub> clubsInCity(int city, int limit);
    std::vector<StoredClub> createdBy(int account);
    // The clubs the account is a member of without having created them.
    std::vector<StoredClub> joinedBy(int account);

    std::vector<ClubMember> members(int club);
    // 0 when the account is not a member.
    int roleOf(int club, int account);
    bool addMember(int club, int account, int role, long long now);

    // False when the account has one waiting already.
    bool addRequest(int club, int account);
    bool hasRequest(int club, int account);
    std::vector<int> requests(int club);
    void removeRequest(int club, int account);

    void addMatch(int club, long long match);
    std::vector<long long> matches(int club);
    // The clubs a table was made for.
    std::vector<int> clubsOfMatch(long long match);

private:
    std::vector<StoredClub> clubs(const char* where, long long value, int limit = -1);

    sqlite3* m_db = nullptr;
};

} // namespace world
