// Statements are prepared per call with their values bound; the store is small and a
// world serves one developer, so there is no statement cache.
#include "world/WorldStore.h"
#include "world/SqlStatement.h"

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <sstream>

namespace world {

namespace {

// The tables, created in this order when missing; a later topic appends its own.
const char* const kSchema[] = {
    "CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY AUTOINCREMENT, user_name TEXT UNIQUE NOT "
    "NULL,"
    " salt BLOB NOT NULL, hash BLOB NOT NULL, nickname TEXT NOT NULL, sex INTEGER NOT NULL DEFAULT 2,"
    " photo_id INTEGER NOT NULL DEFAULT 0, chips INTEGER NOT NULL, diamonds INTEGER NOT NULL DEFAULT 0,"
    " fresh INTEGER NOT NULL DEFAULT 1)",
    // A code lives a few minutes: those of the earlier table, which counted no attempts, are
    // let go.
    "DROP TABLE IF EXISTS codes",
    "CREATE TABLE IF NOT EXISTS verify_codes (user_name TEXT NOT NULL, purpose INTEGER NOT NULL, code TEXT "
    "NOT"
    " NULL, issued INTEGER NOT NULL, expires INTEGER NOT NULL, wrong INTEGER NOT NULL DEFAULT 0,"
    " PRIMARY KEY (user_name, purpose))",
    "CREATE TABLE IF NOT EXISTS tokens (digest BLOB PRIMARY KEY, account INTEGER NOT NULL, expires INTEGER "
    "NOT NULL)",
    "CREATE TABLE IF NOT EXISTS matches (id INTEGER PRIMARY KEY AUTOINCREMENT, owner INTEGER NOT NULL,"
    " owner_name TEXT NOT NULL, name TEXT NOT NULL, kind INTEGER, mode INTEGER, length INTEGER, seats "
    "INTEGER,"
    " small_blind INTEGER, big_blind INTEGER, bring_unit INTEGER, bring_min INTEGER, bring_max INTEGER,"
    " approval INTEGER, invite_code INTEGER UNIQUE, status INTEGER, hands INTEGER, created INTEGER, started "
    "INTEGER)",
    "CREATE TABLE IF NOT EXISTS match_players (match INTEGER NOT NULL, account INTEGER NOT NULL, nickname "
    "TEXT,"
    " buy_in INTEGER NOT NULL DEFAULT 0, chips INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (match, account))",
    "CREATE TABLE IF NOT EXISTS hand_lines (match INTEGER NOT NULL, hand INTEGER NOT NULL, account INTEGER "
    "NOT NULL,"
    " nickname TEXT, photo_id INTEGER, seat INTEGER, folded INTEGER, cards TEXT, board TEXT, category "
    "INTEGER,"
    " best TEXT, net INTEGER, PRIMARY KEY (match, hand, seat))",
    "CREATE TABLE IF NOT EXISTS pictures (id INTEGER PRIMARY KEY AUTOINCREMENT, bytes BLOB NOT NULL)",
    "CREATE TABLE IF NOT EXISTS broadcast_pictures (account INTEGER PRIMARY KEY, picture INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS friends (account INTEGER NOT NULL, friend INTEGER NOT NULL, starred INTEGER "
    "NOT"
    " NULL DEFAULT 0, PRIMARY KEY (account, friend))",
    "CREATE TABLE IF NOT EXISTS friend_requests (applicant INTEGER NOT NULL, target INTEGER NOT NULL, state"
    " INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (applicant, target))",
    "CREATE TABLE IF NOT EXISTS friend_chat (id INTEGER PRIMARY KEY AUTOINCREMENT, sender INTEGER NOT NULL,"
    " receiver INTEGER NOT NULL, type INTEGER NOT NULL, content TEXT NOT NULL, time INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS voices (id INTEGER PRIMARY KEY AUTOINCREMENT, bytes BLOB NOT NULL)",
    // Each hand's replay beside its lines, and when each baccarat round was settled (RecordStore).
    "CREATE TABLE IF NOT EXISTS hand_replays (match INTEGER NOT NULL, hand INTEGER NOT NULL, button INTEGER"
    " NOT NULL, time INTEGER NOT NULL, PRIMARY KEY (match, hand))",
    "CREATE TABLE IF NOT EXISTS hand_starts (match INTEGER NOT NULL, hand INTEGER NOT NULL, seat INTEGER NOT"
    " NULL, chips INTEGER NOT NULL, PRIMARY KEY (match, hand, seat))",
    "CREATE TABLE IF NOT EXISTS hand_actions (match INTEGER NOT NULL, hand INTEGER NOT NULL, step INTEGER NOT"
    " NULL, street INTEGER NOT NULL, seat INTEGER NOT NULL, code INTEGER NOT NULL, amount INTEGER NOT NULL,"
    " chips_left INTEGER NOT NULL, PRIMARY KEY (match, hand, step))",
    "CREATE TABLE IF NOT EXISTS baccarat_settled (room INTEGER NOT NULL, round INTEGER NOT NULL, time INTEGER"
    " NOT NULL, PRIMARY KEY (room, round))",
    "CREATE TABLE IF NOT EXISTS club_chat (id INTEGER PRIMARY KEY AUTOINCREMENT, club INTEGER NOT NULL,"
    " sender INTEGER NOT NULL, type INTEGER NOT NULL, content TEXT NOT NULL, time INTEGER NOT NULL)",
};

// The store's statements, whose failures are said as the store's.
class Statement : public SqlStatement {
public:
    Statement(sqlite3* db, const char* sql)
        : SqlStatement(db, sql, "store")
    {
    }
};

// Gives the text form in which saveHand stores a fixed number of cards in one column: the values
// 12 and 40 become "12,40". splitInts reads it back.
std::string joinInts(const int* values, int count)
{
    std::string out;
    // The comma goes before each value but the first, so there is no trailing comma that would
    // read back as an extra empty part.
    for (int i = 0; i < count; ++i)
        out += (i ? "," : "") + std::to_string(values[i]);
    return out;
}

// The reverse of joinInts. It writes at most count values, so a longer text cannot run past the
// caller's array. With a shorter text the remaining elements keep what they held before: "7,9"
// read with a count of 5 sets only the first two.
void splitInts(const std::string& text, int* values, int count)
{
    std::istringstream in(text);
    std::string part;
    // The count is tested before getline, so no further part is taken once the array is full. A
    // part that does not begin with a number becomes 0, as atoi gives.
    for (int i = 0; i < count && std::getline(in, part, ','); ++i)
        values[i] = std::atoi(part.c_str());
}

// The order of these names is a contract with readMatch, which reads columns by position. A name
// added, removed or moved here needs the same change there, or values land in the wrong fields
// without an error.
const char* const kMatchColumns
    = "id, owner, owner_name, name, kind, mode, length, seats, small_blind, big_blind,"
      " bring_unit, bring_min, bring_max, approval, invite_code, status, hands, created,"
      " started";

// Turns the current row into a StoredMatch without stepping the statement, so the caller must have
// had a true row() first. It fits only a SELECT that begins with kMatchColumns.
StoredMatch readMatch(const Statement& s)
{
    StoredMatch m;
    m.id = s.integer(0);
    m.owner = static_cast<int>(s.integer(1));
    m.ownerName = s.text(2);
    m.name = s.text(3);
    m.kind = static_cast<int>(s.integer(4));
    m.mode = static_cast<int>(s.integer(5));
    m.length = static_cast<int>(s.integer(6));
    m.seats = static_cast<int>(s.integer(7));
    m.smallBlind = static_cast<int>(s.integer(8));
    m.bigBlind = static_cast<int>(s.integer(9));
    m.bringUnit = static_cast<int>(s.integer(10));
    m.bringMin = static_cast<int>(s.integer(11));
    m.bringMax = static_cast<int>(s.integer(12));
    // SQLite has no boolean type: createMatch and updateMatch write 1 or 0 here, and anything
    // other than 0 reads as true.
    m.approval = s.integer(13) != 0;
    m.inviteCode = static_cast<int>(s.integer(14));
    m.status = static_cast<int>(s.integer(15));
    m.handsPlayed = static_cast<int>(s.integer(16));
    m.created = s.integer(17);
    m.started = s.integer(18);
    return m;
}

} // namespace

// Also releases the handle of an open that failed, since sqlite3_open can leave one behind that
// still has to be closed.
WorldStore::~WorldStore()
{
    if (m_db)
        sqlite3_close(m_db);
}

bool WorldStore::exec(const char* sql)
{
    char* message = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        std::fprintf(stderr, "[world] store: %s\n", message ? message : "?");
        // The message is allocated by SQLite and so has to go back through sqlite3_free, after it
        // has been printed. Freeing a null one does nothing.
        sqlite3_free(message);
        return false;
    }
    return true;
}

// Has to succeed before any other method is used, as they all work on m_db. On failure error holds
// a text for the user; the handle, if there is one, is left to the destructor. The folder may
// exist already, and its missing parents are made too.
bool WorldStore::open(const std::string& folder, std::string& error)
{
    std::error_code fsError;
    std::filesystem::create_directories(folder, fsError);
    if (fsError) {
        error = "cannot create " + folder + ": " + fsError.message();
        return false;
    }
    const std::string path = (std::filesystem::path(folder) / "world.sqlite").string();
    if (sqlite3_open(path.c_str(), &m_db) != SQLITE_OK) {
        // SQLite normally hands out a handle even when opening fails, and the reason is read from
        // it. Only when it could not allocate one is the handle null, hence the fixed text.
        error = "cannot open " + path + ": " + (m_db ? sqlite3_errmsg(m_db) : "out of memory");
        return false;
    }
    // Set before the first statement, so that a lock held by another connection is waited for, up
    // to two seconds, instead of failing at once. This covers the journal change and the table
    // creation below as well.
    sqlite3_busy_timeout(m_db, 2000);
    // The result is not looked at: the store works in another journal mode too, so a refusal is
    // only printed.
    exec("PRAGMA journal_mode=WAL");
    // This runs at each start, also on a file that already has its tables. IF NOT EXISTS leaves an
    // existing table as it is, so a column added to a CREATE above does not reach an older file;
    // verify_codes got a new table name for its new column.
    for (const char* sql : kSchema) {
        if (!exec(sql)) {
            error = "cannot create the tables of " + path;
            return false;
        }
    }
    return true;
}

// Returns the new account's id, or 0 when the password record is incomplete or the insert fails,
// as it does for a user name already taken (the column is UNIQUE). Ids start at 1, so 0 cannot be
// an account.
int WorldStore::createAccount(
    const std::string& userName, const PasswordRecord& password, long long startChips)
{
    if (password.salt.empty() || password.hash.empty())
        return 0;
    Statement s(m_db, "INSERT INTO accounts (user_name, salt, hash, nickname, chips) VALUES (?, ?, ?, ?, ?)");
    // The nickname is made from the id, which is known only after the insert. The column is NOT
    // NULL, so an empty text holds its place until the update below.
    s.bind(1, userName)
        .blob(2, password.salt)
        .blob(3, password.hash)
        .bind(4, std::string())
        .bind(5, startChips);
    if (!s.run())
        return 0;
    // Read directly after the insert: the value belongs to the connection and changes with its
    // next successful insert.
    const int id = static_cast<int>(sqlite3_last_insert_rowid(m_db));
    Statement name(m_db, "UPDATE accounts SET nickname = ? WHERE id = ?");
    // Account 7 starts out as "Player7".
    name.bind(1, "Player" + std::to_string(id)).bind(2, id).run();
    return id;
}

// Gives the id together with the stored salt and hash, for the caller to compare; no password is
// checked here. An unknown user name gives nullopt.
std::optional<std::pair<int, PasswordRecord>> WorldStore::passwordOf(const std::string& userName)
{
    Statement s(m_db, "SELECT id, salt, hash FROM accounts WHERE user_name = ?");
    s.bind(1, userName);
    if (!s.row())
        return std::nullopt;
    return std::make_pair(static_cast<int>(s.integer(0)), PasswordRecord { s.text(1), s.text(2) });
}

// An empty salt or hash is refused before the database is touched, as in createAccount, so the old
// password stays.
bool WorldStore::setPassword(const std::string& userName, const PasswordRecord& password)
{
    if (password.salt.empty() || password.hash.empty())
        return false;
    Statement s(m_db, "UPDATE accounts SET salt = ?, hash = ? WHERE user_name = ?");
    s.blob(1, password.salt).blob(2, password.hash).bind(3, userName);
    // An UPDATE that matches no row still succeeds in SQLite, so the count of changed rows is what
    // tells an unknown user name from a real change. User names are unique, so it is 0 or 1.
    return s.run() && sqlite3_changes(m_db) == 1;
}

// Builds the whole Account from two tables. accountByName and findAccounts first find ids and then
// come through here, so a new field needs to be read in this one place only.
std::optional<Account> WorldStore::account(int id)
{
    Statement s(m_db,
        "SELECT id, user_name, nickname, sex, photo_id, chips, diamonds, fresh FROM accounts WHERE id = ?");
    s.bind(1, id);
    if (!s.row())
        return std::nullopt;
    Account a;
    a.id = static_cast<int>(s.integer(0));
    a.userName = s.text(1);
    a.nickname = s.text(2);
    a.sex = static_cast<int>(s.integer(3));
    a.photoId = s.integer(4);
    a.chips = s.integer(5);
    a.diamonds = static_cast<int>(s.integer(6));
    a.fresh = s.integer(7) != 0;
    // The broadcast picture has its own table with a row only for accounts that set one. Without a
    // row the field keeps the default of Account.
    Statement picture(m_db, "SELECT picture FROM broadcast_pictures WHERE account = ?");
    picture.bind(1, id);
    if (picture.row())
        a.broadcastPicture = picture.integer(0);
    return a;
}

std::optional<Account> WorldStore::accountByName(const std::string& userName)
{
    Statement s(m_db, "SELECT id FROM accounts WHERE user_name = ?");
    s.bind(1, userName);
    if (!s.row())
        return std::nullopt;
    return account(static_cast<int>(s.integer(0)));
}

// A new account gets fresh = 1 from the table's default, and this clears it for good: nothing here
// sets it again. Calling it twice does no harm.
void WorldStore::markSignedIn(int id)
{
    Statement(m_db, "UPDATE accounts SET fresh = 0 WHERE id = ?").bind(1, id).run();
}

// Adds or, with a negative delta, takes chips. The balance test and the change are one statement,
// so nothing can alter the balance between them. With 100 chips, a delta of -100 leaves 0 and
// returns true; -150 matches no row, leaves the 100 and returns false, as an unknown id does.
bool WorldStore::addChips(int id, long long delta)
{
    Statement s(m_db, "UPDATE accounts SET chips = chips + ? WHERE id = ? AND chips + ? >= 0");
    // Each ? is a parameter of its own, so delta is bound twice: once for the sum and once for the
    // test.
    s.bind(1, delta).bind(2, id).bind(3, delta);
    return s.run() && sqlite3_changes(m_db) == 1;
}

// Keeps one code per user name and purpose: the primary key makes a new code replace the old one,
// and its count of wrong tries starts again at 0.
void WorldStore::putCode(
    const std::string& userName, int purpose, const std::string& code, long long issued, long long expires)
{
    // Codes past their time are let go, so that codes asked for many numbers do not pile up.
    Statement(m_db, "DELETE FROM verify_codes WHERE expires < ? AND issued + ? < ?")
        .bind(1, issued)
        .bind(2, kCodeSpacing)
        .bind(3, issued)
        .run();
    Statement s(m_db,
        "INSERT OR REPLACE INTO verify_codes (user_name, purpose, code, issued, expires, wrong)"
        " VALUES (?, ?, ?, ?, ?, 0)");
    s.bind(1, userName).bind(2, purpose).bind(3, code).bind(4, issued).bind(5, expires).run();
}

// Returns 0 when no code is stored, which includes one that takeCode has accepted and deleted.
long long WorldStore::codeIssued(const std::string& userName, int purpose)
{
    Statement s(m_db, "SELECT issued FROM verify_codes WHERE user_name = ? AND purpose = ?");
    s.bind(1, userName).bind(2, purpose);
    return s.row() ? s.integer(0) : 0;
}

// A code that has had its tries is refused even when right, and stays (with its time of
// issue) until a new one replaces it.
WorldStore::Code WorldStore::takeCode(
    const std::string& userName, int purpose, const std::string& code, long long now)
{
    // The order of the checks below matters. The count of tries comes first, so a used-up code
    // answers UsedUp whether the text is right or not, and also after its time. Expiry comes
    // before the comparison, so tries against an expired code are not counted.
    Statement s(m_db, "SELECT code, expires, wrong FROM verify_codes WHERE user_name = ? AND purpose = ?");
    s.bind(1, userName).bind(2, purpose);
    if (!s.row())
        return Code::Wrong;
    if (s.integer(2) >= kCodeAttempts)
        return Code::UsedUp;
    // The last second still counts: a code with expires 1000 is accepted at 1000 and is Expired at
    // 1001.
    if (s.integer(1) < now)
        return Code::Expired;
    if (s.text(0) != code) {
        // Counted in the database rather than in memory, so the tries add up over separate calls
        // and over a restart of the world.
        Statement(m_db, "UPDATE verify_codes SET wrong = wrong + 1 WHERE user_name = ? AND purpose = ?")
            .bind(1, userName)
            .bind(2, purpose)
            .run();
        return Code::Wrong;
    }
    // A code works once. The row goes with it, so the same code given again finds nothing and
    // answers Wrong.
    Statement(m_db, "DELETE FROM verify_codes WHERE user_name = ? AND purpose = ?")
        .bind(1, userName)
        .bind(2, purpose)
        .run();
    return Code::Ok;
}

// The store is given a digest as the key and keeps that. Storing the same digest again replaces
// its account and expiry.
void WorldStore::putToken(const std::string& digest, int account, long long expires)
{
    Statement s(m_db, "INSERT OR REPLACE INTO tokens (digest, account, expires) VALUES (?, ?, ?)");
    s.blob(1, digest).bind(2, account).bind(3, expires).run();
}

// Returns 0 both for an unknown token and for one past its time; a token is still good in the
// second it expires. Expired rows are passed over, not deleted.
int WorldStore::accountForToken(const std::string& digest, long long now)
{
    Statement s(m_db, "SELECT account FROM tokens WHERE digest = ? AND expires >= ?");
    // Bound as a blob just as in putToken: SQLite never treats a text and a blob as equal, even
    // with the same bytes, so a text here would find nothing.
    s.blob(1, digest).bind(2, now);
    return s.row() ? static_cast<int>(s.integer(0)) : 0;
}

// Stores the match and writes the new id into the caller's m as well as returning it. On failure
// it returns 0 and leaves m.id alone; an invite code that another match already has is such a
// case, since the column is UNIQUE.
long long WorldStore::createMatch(StoredMatch& m)
{
    Statement s(m_db,
        "INSERT INTO matches (owner, owner_name, name, kind, mode, length, seats, small_blind, big_blind, "
        "bring_unit,"
        " bring_min, bring_max, approval, invite_code, status, hands, created, started)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // The numbers follow the column list of the INSERT, which is kMatchColumns without the id. A
    // new column shifts each number after it.
    s.bind(1, m.owner).bind(2, m.ownerName).bind(3, m.name).bind(4, m.kind).bind(5, m.mode).bind(6, m.length);
    s.bind(7, m.seats).bind(8, m.smallBlind).bind(9, m.bigBlind).bind(10, m.bringUnit).bind(11, m.bringMin);
    s.bind(12, m.bringMax).bind(13, m.approval ? 1 : 0).bind(14, m.inviteCode).bind(15, m.status);
    s.bind(16, m.handsPlayed).bind(17, m.created).bind(18, m.started);
    if (!s.run())
        return 0;
    m.id = sqlite3_last_insert_rowid(m_db);
    return m.id;
}

// Writes only the fields that the statement names. Changes to others in m, such as the blinds or
// the name, are not saved. An id that is not in the table changes nothing.
void WorldStore::updateMatch(const StoredMatch& m)
{
    Statement s(m_db,
        "UPDATE matches SET status = ?, hands = ?, started = ?, approval = ?, bring_min = ?,"
        " bring_max = ? WHERE id = ?");
    s.bind(1, m.status)
        .bind(2, m.handsPlayed)
        .bind(3, m.started)
        .bind(4, m.approval ? 1 : 0)
        .bind(5, m.bringMin);
    s.bind(6, m.bringMax).bind(7, m.id).run();
}

std::optional<StoredMatch> WorldStore::match(long long id)
{
    // The joined string is a temporary that lives until the end of this declaration, so its
    // c_str() is valid while the constructor runs and not after it.
    Statement s(m_db, (std::string("SELECT ") + kMatchColumns + " FROM matches WHERE id = ?").c_str());
    s.bind(1, id);
    if (!s.row())
        return std::nullopt;
    return readMatch(s);
}

std::optional<StoredMatch> WorldStore::matchByInvite(int code)
{
    Statement s(
        m_db, (std::string("SELECT ") + kMatchColumns + " FROM matches WHERE invite_code = ?").c_str());
    s.bind(1, code);
    if (!s.row())
        return std::nullopt;
    return readMatch(s);
}

// The newest 30 matches of this owner whose status is below 3, newest first by id. openMatches
// uses the same bound on the status, so the two should change together.
std::vector<StoredMatch> WorldStore::matchesOwnedBy(int owner)
{
    Statement s(m_db,
        (std::string("SELECT ") + kMatchColumns
            + " FROM matches WHERE owner = ? AND status < 3 ORDER BY id DESC LIMIT 30")
            .c_str());
    s.bind(1, owner);
    std::vector<StoredMatch> out;
    while (s.row())
        out.push_back(readMatch(s));
    return out;
}

// Goes by match_players, where addBuyIn makes the rows, so a match counts once the account has
// bought in. Unlike matchesOwnedBy it does not look at the status.
std::vector<StoredMatch> WorldStore::matchesPlayedBy(int account)
{
    Statement s(m_db,
        (std::string("SELECT ") + kMatchColumns
            + " FROM matches WHERE id IN (SELECT match FROM match_players WHERE account = ?) ORDER BY id "
              "DESC LIMIT 30")
            .c_str());
    s.bind(1, account);
    std::vector<StoredMatch> out;
    while (s.row())
        out.push_back(readMatch(s));
    return out;
}

// The limit is passed on to SQLite, for which a negative one means no limit and 0 gives an empty
// list.
std::vector<StoredMatch> WorldStore::openMatches(int limit)
{
    Statement s(m_db,
        (std::string("SELECT ") + kMatchColumns + " FROM matches WHERE status < 3 ORDER BY id DESC LIMIT ?")
            .c_str());
    s.bind(1, limit);
    std::vector<StoredMatch> out;
    while (s.row())
        out.push_back(readMatch(s));
    return out;
}

// The first buy-in creates the player's row and later ones add to it: 200 and then 100 gives a
// buy_in of 300. The nickname and the chips column stay as they were on a later buy-in, so the
// name is the one from the first.
void WorldStore::addBuyIn(long long matchId, int account, const std::string& nickname, int chips)
{
    Statement s(m_db,
        "INSERT INTO match_players (match, account, nickname, buy_in, chips) VALUES (?, ?, ?, ?, 0)"
        " ON CONFLICT (match, account) DO UPDATE SET buy_in = buy_in + excluded.buy_in");
    s.bind(1, matchId).bind(2, account).bind(3, nickname).bind(4, chips).run();
}

// Sets the amount outright rather than adding to it. The row must already exist through addBuyIn;
// otherwise nothing is stored.
void WorldStore::setTableChips(long long matchId, int account, int chips)
{
    Statement s(m_db, "UPDATE match_players SET chips = ? WHERE match = ? AND account = ?");
    s.bind(1, chips).bind(2, matchId).bind(3, account).run();
}

std::vector<MatchPlayer> WorldStore::matchPlayers(long long matchId)
{
    Statement s(
        m_db, "SELECT account, nickname, buy_in, chips FROM match_players WHERE match = ? ORDER BY account");
    s.bind(1, matchId);
    std::vector<MatchPlayer> out;
    // The last field is a fixed 0 here because this table holds no result. matchResults fills the
    // same field with the summed net and leaves the chips at 0 instead.
    while (s.row())
        out.push_back({ static_cast<int>(s.integer(0)), s.text(1), static_cast<int>(s.integer(2)),
            static_cast<int>(s.integer(3)), 0 });
    return out;
}

// Saving a hand again replaces its lines seat by seat, as the key is match, hand and seat. A seat
// that is missing from the second call keeps its old line.
void WorldStore::saveHand(long long matchId, int handNo, const std::vector<HandLine>& lines)
{
    // One transaction for the whole hand, so its lines are committed together instead of one by
    // one. SQLite does not nest BEGIN, so this must not be called while a transaction is open.
    exec("BEGIN");
    for (const HandLine& l : lines) {
        Statement s(m_db,
            "INSERT OR REPLACE INTO hand_lines (match, hand, account, nickname, photo_id, seat, folded,"
            " cards, board, category, best, net) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        s.bind(1, matchId)
            .bind(2, handNo)
            .bind(3, l.account)
            .bind(4, l.nickname)
            .bind(5, l.photoId)
            .bind(6, l.seat);
        s.bind(7, l.folded ? 1 : 0)
            .bind(8, joinInts(l.cards, 2))
            .bind(9, joinInts(l.board, 5))
            .bind(10, l.category);
        s.bind(11, joinInts(l.best, 5)).bind(12, l.net).run();
    }
    exec("COMMIT");
}

// The lines in seat order. A hand that was never saved gives an empty list, not an error.
std::vector<HandLine> WorldStore::hand(long long matchId, int handNo)
{
    Statement s(m_db,
        "SELECT account, nickname, photo_id, seat, folded, cards, board, category, best, net"
        " FROM hand_lines WHERE match = ? AND hand = ? ORDER BY seat");
    s.bind(1, matchId).bind(2, handNo);
    std::vector<HandLine> out;
    while (s.row()) {
        HandLine l;
        l.account = static_cast<int>(s.integer(0));
        l.nickname = s.text(1);
        l.photoId = s.integer(2);
        l.seat = static_cast<int>(s.integer(3));
        l.folded = s.integer(4) != 0;
        splitInts(s.text(5), l.cards, 2);
        splitInts(s.text(6), l.board, 5);
        l.category = static_cast<int>(s.integer(7));
        splitInts(s.text(8), l.best, 5);
        l.net = static_cast<int>(s.integer(9));
        out.push_back(l);
    }
    return out;
}

// MAX without GROUP BY always yields a row, and for a match without hands its value is NULL, which
// SQLite turns into the integer 0. So 0 means that no hand has been saved.
int WorldStore::lastHand(long long matchId)
{
    Statement s(m_db, "SELECT MAX(hand) FROM hand_lines WHERE match = ?");
    s.bind(1, matchId);
    return s.row() ? static_cast<int>(s.integer(0)) : 0;
}

// Counts the account's hands and sums its net for each match. The period applies to the creation
// time of the match, not to the time of its hands, and includes from but not to, so adjoining
// periods never count a match twice.
std::vector<PlayedMatch> WorldStore::playedBetween(int account, long long from, long long to)
{
    std::vector<PlayedMatch> out;
    std::vector<std::pair<long long, std::pair<int, int>>> rows;
    {
        // The rows are gathered first and the statement ends with this block, so the lookups
        // through match() below do not run inside an open query.
        Statement s(m_db,
            "SELECT h.match, COUNT(*), SUM(h.net) FROM hand_lines h JOIN matches m ON m.id = h.match"
            " WHERE h.account = ? AND m.created >= ? AND m.created < ? GROUP BY h.match"
            " ORDER BY h.match DESC LIMIT 30");
        s.bind(1, account).bind(2, from).bind(3, to);
        while (s.row())
            rows.push_back(
                { s.integer(0), { static_cast<int>(s.integer(1)), static_cast<int>(s.integer(2)) } });
    }
    for (const auto& row : rows) {
        if (std::optional<StoredMatch> m = match(row.first))
            out.push_back({ *m, row.second.first, row.second.second });
    }
    return out;
}

// The results come from the saved hand lines, so someone who bought in but has no line is not
// listed. The LEFT JOIN keeps a player without a match_players row, with a buy-in of 0. That table
// has at most one row per match and account, so the join does not multiply the summed net.
std::vector<MatchPlayer> WorldStore::matchResults(long long matchId)
{
    Statement s(m_db,
        "SELECT h.account, MAX(h.nickname), SUM(h.net), IFNULL(p.buy_in, 0) FROM hand_lines h"
        " LEFT JOIN match_players p ON p.match = h.match AND p.account = h.account"
        " WHERE h.match = ? GROUP BY h.account ORDER BY h.account LIMIT 9");
    s.bind(1, matchId);
    std::vector<MatchPlayer> out;
    while (s.row())
        out.push_back({ static_cast<int>(s.integer(0)), s.text(1), static_cast<int>(s.integer(3)), 0,
            static_cast<int>(s.integer(2)) });
    return out;
}

// Returns the new picture's id, or 0 when it could not be stored; ids start at 1.
long long WorldStore::addPicture(const std::string& bytes)
{
    Statement s(m_db, "INSERT INTO pictures (bytes) VALUES (?)");
    s.blob(1, bytes);
    return s.run() ? sqlite3_last_insert_rowid(m_db) : 0;
}

std::optional<std::string> WorldStore::picture(long long id)
{
    Statement s(m_db, "SELECT bytes FROM pictures WHERE id = ?");
    s.bind(1, id);
    if (!s.row())
        return std::nullopt;
    return s.text(0);
}

// The tables declare no foreign key, so the picture's existence is checked here. An unknown id
// returns false and keeps the account's previous picture. The account is the primary key, so a new
// choice replaces the old one.
bool WorldStore::setBroadcastPicture(int account, long long picture)
{
    Statement known(m_db, "SELECT 1 FROM pictures WHERE id = ?");
    known.bind(1, picture);
    if (!known.row())
        return false;
    Statement s(m_db, "INSERT OR REPLACE INTO broadcast_pictures (account, picture) VALUES (?, ?)");
    s.bind(1, account).bind(2, picture);
    return s.run();
}

// --- friends and their chat ----------------------------------------------------------------

std::vector<WorldStore::FriendLink> WorldStore::friendsOf(int account)
{
    std::vector<FriendLink> links;
    // Ordering by SQLite's own rowid lists friends in the order in which they were added.
    Statement s(m_db, "SELECT friend, starred FROM friends WHERE account = ? ORDER BY rowid");
    s.bind(1, account);
    while (s.row())
        links.push_back({ static_cast<int>(s.integer(0)), s.integer(1) != 0 });
    return links;
}

// Looks at one direction only, which is enough because makeFriends writes both directions and
// removeFriends deletes both.
bool WorldStore::areFriends(int a, int b)
{
    Statement s(m_db, "SELECT 1 FROM friends WHERE account = ? AND friend = ?");
    s.bind(1, a).bind(2, b);
    return s.row();
}

// A friendship is two rows, one for each side, so that each can have its own star. For 3 and 8 the
// loop writes (3, 8) and (8, 3), and marks requests in both directions as answered, in case each
// had asked the other.
void WorldStore::makeFriends(int a, int b)
{
    for (auto [one, other] : { std::pair<int, int> { a, b }, std::pair<int, int> { b, a } }) {
        // IGNORE leaves an existing link as it is; a REPLACE would reset its star and move it to
        // the end of friendsOf.
        Statement s(m_db, "INSERT OR IGNORE INTO friends (account, friend) VALUES (?, ?)");
        s.bind(1, one).bind(2, other).run();
        answerFriendRequest(one, other, 1);
    }
}

// Removes both sides in one statement, stars included. Requests stay in their table with their
// answered state, which does not stop a new one in addFriendRequest.
void WorldStore::removeFriends(int a, int b)
{
    Statement s(
        m_db, "DELETE FROM friends WHERE (account = ? AND friend = ?) OR (account = ? AND friend = ?)");
    s.bind(1, a).bind(2, b).bind(3, b).bind(4, a).run();
}

// Changes only the row of account, so the friend's own star for this account is not touched.
void WorldStore::setStarred(int account, int friendId, bool starred)
{
    Statement s(m_db, "UPDATE friends SET starred = ? WHERE account = ? AND friend = ?");
    s.bind(1, starred ? 1 : 0).bind(2, account).bind(3, friendId).run();
}

// State 0 means waiting. A second request while one waits returns false and changes nothing. An
// answered one is replaced and waits again, and as REPLACE writes a new row it moves to the end of
// requestsTo.
bool WorldStore::addFriendRequest(int applicant, int target)
{
    Statement waiting(m_db, "SELECT state FROM friend_requests WHERE applicant = ? AND target = ?");
    waiting.bind(1, applicant).bind(2, target);
    if (waiting.row() && waiting.integer(0) == 0)
        return false;
    Statement s(m_db, "INSERT OR REPLACE INTO friend_requests (applicant, target, state) VALUES (?, ?, 0)");
    return s.bind(1, applicant).bind(2, target).run();
}

// Includes answered requests with their state, so a caller that wants only the waiting ones has to
// filter for state 0.
std::vector<WorldStore::FriendRequest> WorldStore::requestsTo(int target)
{
    std::vector<FriendRequest> requests;
    Statement s(m_db, "SELECT applicant, state FROM friend_requests WHERE target = ? ORDER BY rowid");
    s.bind(1, target);
    while (s.row())
        requests.push_back({ static_cast<int>(s.integer(0)), static_cast<int>(s.integer(1)) });
    return requests;
}

bool WorldStore::waitingRequest(int applicant, int target)
{
    Statement s(m_db, "SELECT 1 FROM friend_requests WHERE applicant = ? AND target = ? AND state = 0");
    s.bind(1, applicant).bind(2, target);
    return s.row();
}

// Overwrites the state whatever it was, and does nothing if there is no such request; makeFriends
// relies on that when it answers both directions. State 1 is the one it gives for accepted.
void WorldStore::answerFriendRequest(int applicant, int target, int state)
{
    Statement s(m_db, "UPDATE friend_requests SET state = ? WHERE applicant = ? AND target = ?");
    s.bind(1, state).bind(2, applicant).bind(3, target).run();
}

std::vector<Account> WorldStore::findAccounts(const std::string& text, int limit)
{
    std::vector<Account> found;
    // instr: the typed text is a value, never part of a pattern.
    Statement s(m_db,
        "SELECT id FROM accounts WHERE instr(nickname, ?) > 0 OR CAST(id AS TEXT) = ? ORDER BY id"
        " LIMIT ?");
    s.bind(1, text).bind(2, text).bind(3, limit);
    std::vector<int> ids;
    while (s.row())
        ids.push_back(static_cast<int>(s.integer(0)));
    for (int id : ids)
        if (std::optional<Account> a = account(id))
            found.push_back(*a);
    return found;
}

void WorldStore::addChat(const StoredChat& chat)
{
    Statement s(
        m_db, "INSERT INTO friend_chat (sender, receiver, type, content, time) VALUES (?, ?, ?, ?, ?)");
    s.bind(1, chat.sender)
        .bind(2, chat.receiver)
        .bind(3, chat.type)
        .bind(4, chat.content)
        .bind(5, chat.time)
        .run();
}

// Both sent and received messages, with all friends mixed, in the order in which they were stored.
// The caller separates them by sender and receiver.
std::vector<WorldStore::StoredChat> WorldStore::chatsOf(int account)
{
    std::vector<StoredChat> chats;
    Statement s(m_db,
        "SELECT sender, receiver, type, content, time FROM friend_chat WHERE sender = ? OR"
        " receiver = ? ORDER BY id");
    s.bind(1, account).bind(2, account);
    while (s.row())
        chats.push_back({ static_cast<int>(s.integer(0)), static_cast<int>(s.integer(1)),
            static_cast<int>(s.integer(2)), s.text(3), s.integer(4) });
    return chats;
}

// --- club chat ------------------------------------------------------------------------------

long long WorldStore::addClubChat(const StoredClubChat& chat)
{
    Statement s(m_db, "INSERT INTO club_chat (club, sender, type, content, time) VALUES (?, ?, ?, ?, ?)");
    s.bind(1, chat.club).bind(2, chat.sender).bind(3, chat.type).bind(4, chat.content).bind(5, chat.time);
    return s.run() ? sqlite3_last_insert_rowid(m_db) : 0;
}

// A before of 0 means no upper bound; otherwise only messages from earlier seconds are read. To
// page back, pass the time of the first message of the last batch. The result runs from oldest to
// newest and may be longer than limit.
std::vector<WorldStore::StoredClubChat> WorldStore::clubChats(int club, int limit, long long before)
{
    // Newest first, so that the limit keeps the latest; then the rest of the oldest one's
    // second, so that a batch never ends inside a second and the next one can start below it.
    std::vector<StoredClubChat> chats;
    // Both queries below go through this, so they must select the same columns in the same order.
    auto read = [&](Statement& s) {
        while (s.row())
            chats.push_back({ s.integer(0), static_cast<int>(s.integer(1)), static_cast<int>(s.integer(2)),
                static_cast<int>(s.integer(3)), s.text(4), s.integer(5) });
    };
    Statement latest(m_db,
        "SELECT id, club, sender, type, content, time FROM club_chat WHERE club = ? AND (? = 0 OR time < ?)"
        " ORDER BY time DESC, id DESC LIMIT ?");
    latest.bind(1, club).bind(2, before).bind(3, before).bind(4, limit);
    read(latest);
    if (!chats.empty()) {
        Statement rest(m_db,
            "SELECT id, club, sender, type, content, time FROM club_chat WHERE club = ? AND time = ?"
            " AND id < ? ORDER BY id DESC");
        // Take ids 1 to 3 in second 10, id 4 in second 11 and a limit of 2. The first query gives
        // 4 and 3, and this one adds 2 and 1. Without it, the next batch with before = 10 would
        // skip those two.
        rest.bind(1, club).bind(2, chats.back().time).bind(3, chats.back().id);
        read(rest);
    }
    // The rows were collected newest first in both queries, so reading them backwards puts the
    // whole batch in time order.
    return { chats.rbegin(), chats.rend() };
}

// The whole history of one type, without a limit, in the order of storing rather than by the time
// column that clubChats sorts by.
std::vector<WorldStore::StoredClubChat> WorldStore::clubChatsOfType(int club, int type)
{
    Statement s(m_db,
        "SELECT id, club, sender, type, content, time FROM club_chat WHERE club = ? AND type = ?"
        " ORDER BY id");
    s.bind(1, club).bind(2, type);
    std::vector<StoredClubChat> chats;
    while (s.row())
        chats.push_back({ s.integer(0), static_cast<int>(s.integer(1)), static_cast<int>(s.integer(2)),
            static_cast<int>(s.integer(3)), s.text(4), s.integer(5) });
    return chats;
}

// Replaces the text in place. The id, sender and time stay, so the message keeps its position in
// clubChats. An unknown id changes nothing.
void WorldStore::setClubChatContent(long long id, const std::string& content)
{
    Statement s(m_db, "UPDATE club_chat SET content = ? WHERE id = ?");
    s.bind(1, content).bind(2, id).run();
}

// The total size of pictures and voices together, in bytes, as LENGTH counts bytes for a blob. SUM
// over an empty table is NULL and would make the whole sum NULL, hence an IFNULL for each table.
long long WorldStore::storedUploadBytes()
{
    Statement s(m_db,
        "SELECT (SELECT IFNULL(SUM(LENGTH(bytes)), 0) FROM pictures) + (SELECT IFNULL(SUM(LENGTH(bytes)), 0)"
        " FROM voices)");
    return s.row() ? s.integer(0) : 0;
}

// Voices have a table and ids of their own, so a voice and a picture can share a number. As in
// addPicture, 0 means that it was not stored.
long long WorldStore::addVoice(const std::string& bytes)
{
    Statement s(m_db, "INSERT INTO voices (bytes) VALUES (?)");
    s.blob(1, bytes);
    return s.run() ? sqlite3_last_insert_rowid(m_db) : 0;
}

std::optional<std::string> WorldStore::voice(long long id)
{
    Statement s(m_db, "SELECT bytes FROM voices WHERE id = ?");
    s.bind(1, id);
    if (!s.row())
        return std::nullopt;
    return s.text(0);
}

} // namespace world
