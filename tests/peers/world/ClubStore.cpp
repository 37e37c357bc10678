/*
 * Keeps clubs, their members, join requests and the matches linked to them in four SQLite tables.
 * open must succeed before the other methods are used, since they all run on the handle it stores.
 * Club lookups share one column list and one row reader, and differ only in the condition they
 * append. Membership, requests and match links are pair tables whose primary key makes a repeated
 * insert harmless. No result is cached, so each call reads the store as it is.
 */
#include "world/ClubStore.h"
#include "world/SqlStatement.h"

#include <sqlite3.h>

#include <cstdio>

namespace world {

namespace {

// IF NOT EXISTS lets these run at each open, but it also leaves an existing table as it is: a
// column added here does not reach a store that already has the table. The composite keys allow
// one row per pair, which the INSERT OR IGNORE statements below rely on.
const char* const kClubSchema[] = {
    "CREATE TABLE IF NOT EXISTS clubs (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT UNIQUE NOT NULL,"
    " picture INTEGER NOT NULL, city INTEGER NOT NULL, level INTEGER NOT NULL DEFAULT 1, level_end INTEGER"
    " NOT NULL DEFAULT 0, creator INTEGER NOT NULL, created INTEGER NOT NULL, managers_create INTEGER NOT"
    " NULL DEFAULT 0, description TEXT NOT NULL DEFAULT '')",
    "CREATE TABLE IF NOT EXISTS club_members (club INTEGER NOT NULL, account INTEGER NOT NULL, role INTEGER"
    " NOT NULL, joined INTEGER NOT NULL, PRIMARY KEY (club, account))",
    "CREATE TABLE IF NOT EXISTS club_requests (club INTEGER NOT NULL, account INTEGER NOT NULL, PRIMARY KEY"
    " (club, account))",
    "CREATE TABLE IF NOT EXISTS club_matches (club INTEGER NOT NULL, match INTEGER NOT NULL, PRIMARY KEY"
    " (club, match))",
};

// The store's statements, whose failures are said as the club store's.
class Query : public SqlStatement {
public:
    Query(sqlite3* db, const char* sql)
        : SqlStatement(db, sql, "club store")
    {
    }
};

// The club's columns, then its member count, with the rest of the statement.
std::string selectClubs(const char* rest)
{
    return std::string("SELECT id, name, picture, city, level, level_end, creator, created, managers_create,"
                       " description, (SELECT COUNT(*) FROM club_members WHERE club_members.club = clubs.id)"
                       " FROM clubs ")
        + rest;
}

// The indexes follow the column order in selectClubs, with the member count last at 10. A column
// added in the middle there shifts every later index here.
StoredClub readClub(const Query& q)
{
    StoredClub c;
    c.id = static_cast<int>(q.integer(0));
    c.name = q.text(1);
    c.picture = q.integer(2);
    c.city = static_cast<int>(q.integer(3));
    c.level = static_cast<int>(q.integer(4));
    c.levelEnd = q.integer(5);
    c.creator = static_cast<int>(q.integer(6));
    c.created = q.integer(7);
    c.managersCreate = q.integer(8) != 0;
    c.description = q.text(9);
    c.members = static_cast<int>(q.integer(10));
    return c;
}

} // namespace

bool ClubStore::open(sqlite3* db)
{
    m_db = db;
    for (const char* sql : kClubSchema) {
        char* message = nullptr;
        // A null handle stops before sqlite3_exec, so message stays null and "not open" is
        // printed. Text that sqlite3_exec does set has to be released with sqlite3_free, which
        // accepts null too.
        if (!m_db || sqlite3_exec(m_db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
            std::fprintf(stderr, "[world] club store: %s\n", message ? message : "not open");
            sqlite3_free(message);
            return false;
        }
    }
    return true;
}

int ClubStore::create(const std::string& name, long long picture, int city, int creator, long long now)
{
    // The client keeps club and friend chats in one map by group id, a club's id or a
    // friend's account id: club ids start past the accounts' so that the two never meet.
    Query q(m_db,
        "INSERT INTO clubs (id, name, picture, city, creator, created) VALUES"
        " ((SELECT COALESCE(MAX(id), ?) + 1 FROM clubs), ?, ?, ?, ?, ?)");
    // On an empty table MAX(id) is NULL, so COALESCE supplies kFirstClubId - 1 and the first club
    // gets kFirstClubId; later ones get the highest id plus one. The name column is UNIQUE, so a
    // taken name fails the insert and create returns 0.
    q.bind(1, kFirstClubId - 1).bind(2, name).bind(3, picture).bind(4, city).bind(5, creator).bind(6, now);
    if (!q.run())
        return 0;
    // Has to be read before addMember, whose own insert would replace the last rowid. The creator
    // is stored as a member as well, so the member count starts at 1.
    const int id = static_cast<int>(sqlite3_last_insert_rowid(m_db));
    addMember(id, creator, kRoleCreator, now);
    return id;
}

// where is spliced into the SQL as it stands and must hold exactly one placeholder, for value; the
// limit takes the second. Pass only fixed text here and let the data go through bind.
std::vector<StoredClub> ClubStore::clubs(const char* where, long long value, int limit)
{
    const std::string sql = selectClubs(where) + " ORDER BY id LIMIT ?";
    Query q(m_db, sql.c_str());
    q.bind(1, value).bind(2, limit);
    std::vector<StoredClub> out;
    while (q.row())
        out.push_back(readClub(q));
    return out;
}

std::optional<StoredClub> ClubStore::club(int id)
{
    const std::vector<StoredClub> found = clubs("WHERE id = ?", id, 1);
    return found.empty() ? std::nullopt : std::optional<StoredClub>(found.front());
}

std::optional<StoredClub> ClubStore::clubByName(const std::string& name)
{
    Query q(m_db, selectClubs("WHERE name = ?").c_str());
    q.bind(1, name);
    return q.row() ? std::optional<StoredClub>(readClub(q)) : std::nullopt;
}

std::optional<StoredClub> ClubStore::clubNamed(const std::string& text)
{
    // An exact name wins over a partial one with a lower id: asking for "Ace" finds "Ace" even
    // when "Aces" is older. Only without an exact match does the lowest id containing the text
    // count.
    if (std::optional<StoredClub> exact = clubByName(text))
        return exact;
    // instr, not LIKE: the text's own % and _ are plain characters.
    Query q(m_db, selectClubs("WHERE instr(name, ?) > 0 ORDER BY id LIMIT 1").c_str());
    q.bind(1, text);
    return q.row() ? std::optional<StoredClub>(readClub(q)) : std::nullopt;
}

std::vector<StoredClub> ClubStore::clubsInCity(int city, int limit)
{
    return clubs("WHERE city = ?", city, limit);
}

std::vector<StoredClub> ClubStore::createdBy(int account)
{
    return clubs("WHERE creator = ?", account);
}

std::vector<StoredClub> ClubStore::joinedBy(int account)
{
    // ?1 stands twice for the same account, so one bind fills both. Clubs the account created are
    // left out, although their creator has a member row, so this list and createdBy never share a
    // club.
    Query q(m_db,
        selectClubs("WHERE creator != ?1 AND id IN (SELECT club FROM club_members WHERE account = ?1)"
                    " ORDER BY id")
            .c_str());
    q.bind(1, account);
    std::vector<StoredClub> out;
    while (q.row())
        out.push_back(readClub(q));
    return out;
}

std::vector<ClubMember> ClubStore::members(int club)
{
    Query q(m_db, "SELECT account, role, joined FROM club_members WHERE club = ? ORDER BY joined, account");
    q.bind(1, club);
    std::vector<ClubMember> out;
    while (q.row())
        out.push_back({ static_cast<int>(q.integer(0)), static_cast<int>(q.integer(1)), q.integer(2) });
    return out;
}

int ClubStore::roleOf(int club, int account)
{
    Query q(m_db, "SELECT role FROM club_members WHERE club = ? AND account = ?");
    q.bind(1, club).bind(2, account);
    // 0 means the account has no member row in the club.
    return q.row() ? static_cast<int>(q.integer(0)) : 0;
}

bool ClubStore::addMember(int club, int account, int role, long long now)
{
    Query q(m_db, "INSERT OR IGNORE INTO club_members (club, account, role, joined) VALUES (?, ?, ?, ?)");
    q.bind(1, club).bind(2, account).bind(3, role).bind(4, now);
    // An ignored insert still runs without error but changes no row, so the change count tells a
    // new member from an existing one. An existing member keeps the stored role and joining time.
    return q.run() && sqlite3_changes(m_db) == 1;
}

bool ClubStore::addRequest(int club, int account)
{
    Query q(m_db, "INSERT OR IGNORE INTO club_requests (club, account) VALUES (?, ?)");
    q.bind(1, club).bind(2, account);
    // True only for a new request; a repeat returns false and keeps its place in the list.
    return q.run() && sqlite3_changes(m_db) == 1;
}

bool ClubStore::hasRequest(int club, int account)
{
    Query q(m_db, "SELECT 1 FROM club_requests WHERE club = ? AND account = ?");
    q.bind(1, club).bind(2, account);
    return q.row();
}

std::vector<int> ClubStore::requests(int club)
{
    // The table has no time column, so the implicit rowid gives the order in which requests came
    // in.
    Query q(m_db, "SELECT account FROM club_requests WHERE club = ? ORDER BY rowid");
    q.bind(1, club);
    std::vector<int> out;
    while (q.row())
        out.push_back(static_cast<int>(q.integer(0)));
    return out;
}

void ClubStore::removeRequest(int club, int account)
{
    Query q(m_db, "DELETE FROM club_requests WHERE club = ? AND account = ?");
    q.bind(1, club).bind(2, account).run();
}

void ClubStore::addMatch(int club, long long match)
{
    Query q(m_db, "INSERT OR IGNORE INTO club_matches (club, match) VALUES (?, ?)");
    q.bind(1, club).bind(2, match).run();
}

std::vector<long long> ClubStore::matches(int club)
{
    // Highest match id first, unlike the other lists here, which run upwards.
    Query q(m_db, "SELECT match FROM club_matches WHERE club = ? ORDER BY match DESC");
    q.bind(1, club);
    std::vector<long long> out;
    while (q.row())
        out.push_back(q.integer(0));
    return out;
}

std::vector<int> ClubStore::clubsOfMatch(long long match)
{
    // One match can be linked to several clubs, since the key is the pair and not the match alone.
    Query q(m_db, "SELECT club FROM club_matches WHERE match = ? ORDER BY club");
    q.bind(1, match);
    std::vector<int> out;
    while (q.row())
        out.push_back(static_cast<int>(q.integer(0)));
    return out;
}

} // namespace world
