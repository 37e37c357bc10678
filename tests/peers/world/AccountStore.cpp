/*
 * Keeps what an account owns beyond its login in SQLite tables, and reads the sold VIP levels and
 * chip products from JSON. The parsers touch no database; the rest works through the handle that
 * open() stores, so open() has to succeed first. Changes that belong together run between BEGIN
 * and COMMIT and are rolled back when a step fails. addDiamonds() and nameChanges() open no
 * transaction themselves, so spend() and updateProfile() can call them inside their own. The
 * accounts table that holds diamonds, chips and nicknames is used here but not created here.
 */
#include "world/AccountStore.h"
#include "world/SqlStatement.h"

#include <rapidjson/document.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>

namespace world {

namespace {

// IF NOT EXISTS lets open() run on a store that has the tables already, but a column changed here
// does not reach such a table. The primary keys do work too: collect() and addContacts() rely on
// them to drop duplicates, and INSERT OR REPLACE on vip and name_changes relies on them to keep
// one row per account. The defaults of cash_outs fill the state and reason that addCashOut() does
// not set.
const char* const kAccountSchema[] = {
    "CREATE TABLE IF NOT EXISTS vip (account INTEGER PRIMARY KEY, level INTEGER NOT NULL, end_time INTEGER "
    "NOT"
    " NULL)",
    "CREATE TABLE IF NOT EXISTS collected_hands (account INTEGER NOT NULL, match INTEGER NOT NULL, hand"
    " INTEGER NOT NULL, time INTEGER NOT NULL, PRIMARY KEY (account, match, hand))",
    "CREATE TABLE IF NOT EXISTS purchases (id INTEGER PRIMARY KEY AUTOINCREMENT, account INTEGER NOT NULL,"
    " kind TEXT NOT NULL, item INTEGER NOT NULL, diamonds INTEGER NOT NULL, chips INTEGER NOT NULL, time"
    " INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS cash_outs (id INTEGER PRIMARY KEY AUTOINCREMENT, account INTEGER NOT NULL, "
    "time"
    " INTEGER NOT NULL, amount INTEGER NOT NULL, chips INTEGER NOT NULL, state INTEGER NOT NULL DEFAULT 0,"
    " to_account TEXT NOT NULL, name TEXT NOT NULL, mobile TEXT NOT NULL, reason TEXT NOT NULL DEFAULT '')",
    "CREATE TABLE IF NOT EXISTS name_changes (account INTEGER PRIMARY KEY, count INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS phone_contacts (account INTEGER NOT NULL, phone INTEGER NOT NULL, PRIMARY KEY"
    " (account, phone))",
    "CREATE TABLE IF NOT EXISTS suggestions (id INTEGER PRIMARY KEY AUTOINCREMENT, account INTEGER NOT NULL,"
    " feedback TEXT NOT NULL, contact TEXT NOT NULL, time INTEGER NOT NULL)",
};

// The store's statements, whose failures are said as the account store's.
class Query : public SqlStatement {
public:
    Query(sqlite3* db, const char* sql)
        : SqlStatement(db, sql, "account store")
    {
    }
};

// Accepts a JSON number that fits an int; a text such as "10" is refused. On false, out keeps its
// value, so a caller may ignore the result and keep a default.
bool intMember(const rapidjson::Value& row, const char* name, int& out)
{
    const auto it = row.FindMember(name);
    if (it == row.MemberEnd() || !it->value.IsInt())
        return false;
    out = it->value.GetInt();
    return true;
}

// Like intMember(), leaves out untouched when the member is missing or of another type.
bool textMember(const rapidjson::Value& row, const char* name, std::string& out)
{
    const auto it = row.FindMember(name);
    if (it == row.MemberEnd() || !it->value.IsString())
        return false;
    out = it->value.GetString();
    return true;
}

// The store file keeps its numbers as texts.
bool textNumber(const rapidjson::Value& row, const char* name, int& out)
{
    std::string text;
    if (!textMember(row, name, text) || text.empty())
        return false;
    char* end = nullptr;
    // strtol stops at the first character that is no digit: "10.00" gives 10 with end at the
    // point, while "12a" stops at the "a" and is refused. Text without a number leaves end at the
    // start.
    const long value = std::strtol(text.c_str(), &end, 10);
    // "10" and "10.00" are whole diamonds; anything else is not a row the world sells.
    if (end == text.c_str() || (*end != '\0' && *end != '.') || value < 0 || value > 0x7fffffff)
        return false;
    // The range check above makes this cast lossless where long is wider than int.
    out = static_cast<int>(value);
    return true;
}

// Parses json into the caller's document and returns the array under that member. The pointer
// leads into doc, so doc must outlive it. Null means that the text did not parse, its root is no
// object, or the member is missing or no array.
const rapidjson::Value* rows(rapidjson::Document& doc, const std::string& json, const char* member)
{
    doc.Parse(json.c_str(), json.size());
    if (doc.HasParseError() || !doc.IsObject())
        return nullptr;
    const auto it = doc.FindMember(member);
    return it != doc.MemberEnd() && it->value.IsArray() ? &it->value : nullptr;
}

// The store's paid rows: goods type 2 (chips for diamonds) of the client's platform.
constexpr const char* kChipsGoodsType = "2";
constexpr const char* kStorePlatform = "2";

} // namespace

std::vector<VipLevel> parseVipLevels(const std::string& json)
{
    std::vector<VipLevel> out;
    rapidjson::Document doc;
    const rapidjson::Value* list = rows(doc, json, "VIP");
    if (!list)
        return out;
    // A row lacking one of the required members is skipped and the rest of the list is still read.
    for (const rapidjson::Value& row : list->GetArray()) {
        VipLevel level;
        int chips = 0;
        if (!row.IsObject() || !intMember(row, "ID", level.id) || !textMember(row, "NAME", level.name)
            || !intMember(row, "PRICE", level.price) || !intMember(row, "DAYS", level.days)
            || !intMember(row, "GIVE_CHIPS", chips))
            continue;
        // Read through an int because intMember() fills ints; the field itself is wider.
        level.giveChips = chips;
        // Optional, so the result is ignored: a row without this member stays in the list with a
        // limit of 0. The key is matched byte by byte, so this source must keep its UTF-8
        // encoding.
        intMember(row, "收藏牌局数", level.collectLimit);
        out.push_back(level);
    }
    return out;
}

// Numbers are texts in this file, unlike in the VIP list. A row with GoodsType "2", Platform "2",
// ID "7", Num "1000" and Price "10.00" becomes product 7, 1000 chips for 10 diamonds. A row of
// another type or platform is passed over.
std::vector<ChipsProduct> parseChipsProducts(const std::string& json)
{
    std::vector<ChipsProduct> out;
    rapidjson::Document doc;
    const rapidjson::Value* list = rows(doc, json, "AppleProduct");
    if (!list)
        return out;
    for (const rapidjson::Value& row : list->GetArray()) {
        std::string type, platform;
        ChipsProduct product;
        if (!row.IsObject() || !textMember(row, "GoodsType", type) || type != kChipsGoodsType
            || !textMember(row, "Platform", platform) || platform != kStorePlatform
            || !textNumber(row, "ID", product.productId) || !textNumber(row, "Num", product.chips)
            || !textNumber(row, "Price", product.price))
            continue;
        out.push_back(product);
    }
    return out;
}

// Runs fixed SQL that needs no bound values: the schema and the transaction commands. Without a
// handle it fails before calling SQLite, and message is still null.
bool AccountStore::exec(const char* sql)
{
    char* message = nullptr;
    if (!m_db || sqlite3_exec(m_db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        std::fprintf(stderr, "[world] account store: %s\n", message ? message : "not open");
        // SQLite allocated the message, so its own function frees it; null is allowed.
        sqlite3_free(message);
        return false;
    }
    return true;
}

// The handle is borrowed: the store keeps the pointer and does not close it, so the database must
// stay open as long as the store is used.
bool AccountStore::open(sqlite3* db)
{
    m_db = db;
    for (const char* sql : kAccountSchema) {
        if (!exec(sql))
            return false;
    }
    return true;
}

// An account without a row keeps the zero defaults, so it comes out as level 0 with end 0.
VipState AccountStore::vip(int account, long long now)
{
    VipState state;
    Query q(m_db, "SELECT level, end_time FROM vip WHERE account = ?");
    q.bind(1, account);
    if (q.row()) {
        state.level = static_cast<int>(q.integer(0));
        state.end = q.integer(1);
    }
    // The end itself no longer counts: with an end of 1000, the level holds at 999 and is 0 at
    // 1000.
    if (state.end <= now)
        state.level = 0;
    return state;
}

// Check and change are one statement, so no balance is read first and acted on later. With 50
// diamonds and a delta of -60, the condition 50 - 60 >= 0 fails, no row is updated and the result
// is false. An unknown account also gives false.
bool AccountStore::addDiamonds(int account, long long delta)
{
    Query q(m_db, "UPDATE accounts SET diamonds = diamonds + ? WHERE id = ? AND diamonds + ? >= 0");
    q.bind(1, delta).bind(2, account).bind(3, delta);
    // The count belongs to the latest completed change on the connection, so it is read right
    // after the run and not at all when the run failed.
    return q.run() && sqlite3_changes(m_db) == 1;
}

// The vip argument is the finished state to store; an extension of a running VIP time has to be
// worked out by the caller. BEGIN does not nest in SQLite, so a call inside an open transaction
// returns Failed.
AccountStore::Spend AccountStore::spend(int account, const std::string& kind, int item, int diamonds,
    long long chips, const std::optional<VipState>& vip, long long now)
{
    // A negative price would turn into a gift once it is negated below.
    if (diamonds < 0 || !exec("BEGIN"))
        return Spend::Failed;
    const auto rollBack = [this](Spend why) {
        exec("ROLLBACK");
        return why;
    };
    // Comes first, so that a short balance ends the purchase before chips or VIP are written.
    if (!addDiamonds(account, -diamonds)) {
        // addDiamonds() does not say why it refused. An account that exists is reported as short
        // of diamonds, an unknown one as a failure.
        Query known(m_db, "SELECT 1 FROM accounts WHERE id = ?");
        known.bind(1, account);
        return rollBack(known.row() ? Spend::NotEnough : Spend::Failed);
    }
    // No count of changed rows is needed here: addDiamonds() has just updated this same account's
    // row.
    Query give(m_db, "UPDATE accounts SET chips = chips + ? WHERE id = ?");
    give.bind(1, chips).bind(2, account);
    if (!give.run())
        return rollBack(Spend::Failed);
    if (vip) {
        Query set(m_db, "INSERT OR REPLACE INTO vip (account, level, end_time) VALUES (?, ?, ?)");
        set.bind(1, account).bind(2, vip->level).bind(3, vip->end);
        if (!set.run())
            return rollBack(Spend::Failed);
    }
    Query row(
        m_db, "INSERT INTO purchases (account, kind, item, diamonds, chips, time) VALUES (?, ?, ?, ?, ?, ?)");
    row.bind(1, account).bind(2, kind).bind(3, item).bind(4, diamonds).bind(5, chips).bind(6, now);
    if (!row.run())
        return rollBack(Spend::Failed);
    // A COMMIT that fails can leave the transaction open, which would make the next BEGIN fail, so
    // it is rolled back.
    return exec("COMMIT") ? Spend::Ok : rollBack(Spend::Failed);
}

// Collecting a hand again is ignored by the primary key: no row changes, the result is false and
// the time of the first collection stays.
bool AccountStore::collect(int account, long long match, int hand, long long now)
{
    Query q(m_db, "INSERT OR IGNORE INTO collected_hands (account, match, hand, time) VALUES (?, ?, ?, ?)");
    q.bind(1, account).bind(2, match).bind(3, hand).bind(4, now);
    return q.run() && sqlite3_changes(m_db) == 1;
}

bool AccountStore::isCollected(int account, long long match, int hand)
{
    Query q(m_db, "SELECT 1 FROM collected_hands WHERE account = ? AND match = ? AND hand = ?");
    q.bind(1, account).bind(2, match).bind(3, hand);
    return q.row();
}

bool AccountStore::uncollect(int account, long long match, int hand)
{
    Query q(m_db, "DELETE FROM collected_hands WHERE account = ? AND match = ? AND hand = ?");
    q.bind(1, account).bind(2, match).bind(3, hand);
    return q.run() && sqlite3_changes(m_db) == 1;
}

// Hands collected in the same second are ordered by match and hand, so the list has a fixed order.
std::vector<CollectedHand> AccountStore::collected(int account)
{
    Query q(m_db,
        "SELECT match, hand, time FROM collected_hands WHERE account = ? ORDER BY time DESC, match DESC, hand"
        " DESC");
    q.bind(1, account);
    std::vector<CollectedHand> out;
    while (q.row())
        out.push_back({ q.integer(0), static_cast<int>(q.integer(1)), q.integer(2) });
    return out;
}

// The chips taken and request.amount are stored side by side and not compared here. The id, state
// and reason of the request are not read: SQLite assigns the id and the table's defaults fill the
// others.
long long AccountStore::addCashOut(int account, const CashOut& request, long long chips)
{
    // A negative number would add chips in the subtraction below.
    if (chips < 0 || !exec("BEGIN"))
        return 0;
    // The balance is tested in the update itself: an account with 500 chips asking for 600 matches
    // no row, and the call ends with 0.
    Query take(m_db, "UPDATE accounts SET chips = chips - ? WHERE id = ? AND chips >= ?");
    take.bind(1, chips).bind(2, account).bind(3, chips);
    if (!take.run() || sqlite3_changes(m_db) != 1) {
        exec("ROLLBACK");
        return 0;
    }
    Query row(m_db,
        "INSERT INTO cash_outs (account, time, amount, chips, to_account, name, mobile) VALUES (?, ?, ?, ?, "
        "?, ?, ?)");
    row.bind(1, account).bind(2, request.time).bind(3, request.amount).bind(4, chips);
    row.bind(5, request.account).bind(6, request.name).bind(7, request.mobile);
    if (!row.run()) {
        exec("ROLLBACK");
        return 0;
    }
    // Read before another insert on this connection can replace it. AUTOINCREMENT ids start at 1,
    // which leaves 0 free to mean failure.
    const long long id = sqlite3_last_insert_rowid(m_db);
    if (!exec("COMMIT")) {
        exec("ROLLBACK");
        return 0;
    }
    return id;
}

std::vector<CashOut> AccountStore::cashOuts(int account)
{
    Query q(m_db,
        "SELECT id, time, amount, state, to_account, name, mobile, reason FROM cash_outs WHERE account = ?"
        " ORDER BY time DESC, id DESC");
    q.bind(1, account);
    std::vector<CashOut> out;
    // The column numbers follow the order of the SELECT list above; change both together.
    while (q.row()) {
        CashOut c;
        c.id = q.integer(0);
        c.time = q.integer(1);
        c.amount = static_cast<int>(q.integer(2));
        c.state = static_cast<int>(q.integer(3));
        c.account = q.text(4);
        c.name = q.text(5);
        c.mobile = q.text(6);
        c.reason = q.text(7);
        out.push_back(c);
    }
    return out;
}

// Failed requests (state -1) do not count: 100 waiting, 50 paid out and 30 failed give 150. A
// request made exactly at the given time is included. COALESCE turns the NULL sum of no rows into
// 0.
int AccountStore::cashedSince(int account, long long from)
{
    Query q(m_db,
        "SELECT COALESCE(SUM(amount), 0) FROM cash_outs WHERE account = ? AND time >= ? AND state >= 0");
    q.bind(1, account).bind(2, from);
    return q.row() ? static_cast<int>(q.integer(0)) : 0;
}

// The row appears with the first change, so an account without one counts 0.
int AccountStore::nameChanges(int account)
{
    Query q(m_db, "SELECT count FROM name_changes WHERE account = ?");
    q.bind(1, account);
    return q.row() ? static_cast<int>(q.integer(0)) : 0;
}

// The lookups run before BEGIN, so their early returns have nothing to roll back. After it, the
// charge, the change count and the new profile succeed or fail together.
AccountStore::Profile AccountStore::updateProfile(
    int account, const std::string& nickname, int sex, long long photo, int nameCost)
{
    Query current(m_db, "SELECT nickname FROM accounts WHERE id = ?");
    current.bind(1, account);
    if (!current.row())
        return Profile::Failed;
    // Saving the page with the same nickname is no change of name: it costs nothing and is not
    // counted.
    const bool renamed = current.text(0) != nickname;
    if (renamed) {
        Query taken(m_db, "SELECT 1 FROM accounts WHERE nickname = ? AND id != ?");
        taken.bind(1, nickname).bind(2, account);
        if (taken.row())
            return Profile::NameTaken;
    }
    if (!exec("BEGIN"))
        return Profile::Failed;
    const auto rollBack = [this](Profile why) {
        exec("ROLLBACK");
        return why;
    };
    if (renamed) {
        // The number of earlier changes, so 0 and 1 pass without a charge. At 2, the third change
        // takes nameCost diamonds, and a short balance undoes the transaction.
        const int changes = nameChanges(account);
        // The first change is free and the second only asked about.
        if (changes >= 2 && !addDiamonds(account, -nameCost))
            return rollBack(Profile::NotEnough);
        Query count(m_db, "INSERT OR REPLACE INTO name_changes (account, count) VALUES (?, ?)");
        count.bind(1, account).bind(2, changes + 1);
        if (!count.run())
            return rollBack(Profile::Failed);
    }
    // The photo is bound twice, once for the test against 0 and once as the new value; 0 keeps the
    // stored photo.
    Query update(m_db,
        "UPDATE accounts SET nickname = ?, sex = ?, photo_id = CASE WHEN ? = 0 THEN photo_id ELSE ? END WHERE"
        " id = ?");
    update.bind(1, nickname).bind(2, sex).bind(3, photo).bind(4, photo).bind(5, account);
    if (!update.run())
        return rollBack(Profile::Failed);
    return exec("COMMIT") ? Profile::Ok : rollBack(Profile::Failed);
}

// Adds to the numbers uploaded before and removes none; a number that is there already is ignored.
// One failing insert undoes the whole upload. An empty list commits nothing and returns true.
bool AccountStore::addContacts(int account, const std::vector<long long>& phones)
{
    if (!exec("BEGIN"))
        return false;
    for (long long phone : phones) {
        Query q(m_db, "INSERT OR IGNORE INTO phone_contacts (account, phone) VALUES (?, ?)");
        q.bind(1, account).bind(2, phone);
        if (!q.run()) {
            exec("ROLLBACK");
            return false;
        }
    }
    if (exec("COMMIT"))
        return true;
    exec("ROLLBACK");
    return false;
}

// The stored number is compared as decimal text, so 86123 matches the user name "86123" and no
// name with spaces or a plus sign.
std::vector<std::pair<int, long long>> AccountStore::contactsInGame(int account)
{
    // An account's user name is its dialling digits and number, as the client sends both.
    Query q(m_db,
        "SELECT accounts.id, phone_contacts.phone FROM phone_contacts JOIN accounts ON accounts.user_name ="
        " CAST(phone_contacts.phone AS TEXT) WHERE phone_contacts.account = ? AND accounts.id != ? ORDER BY"
        " accounts.id");
    // Bound twice: as the owner of the contacts, then to leave out the player's own account.
    q.bind(1, account).bind(2, account);
    std::vector<std::pair<int, long long>> out;
    while (q.row())
        out.push_back({ static_cast<int>(q.integer(0)), q.integer(1) });
    return out;
}

// AUTOINCREMENT ids start at 1, so 0 cannot be mistaken for a suggestion.
long long AccountStore::addSuggestion(
    int account, const std::string& feedback, const std::string& contact, long long now)
{
    Query q(m_db, "INSERT INTO suggestions (account, feedback, contact, time) VALUES (?, ?, ?, ?)");
    q.bind(1, account).bind(2, feedback).bind(3, contact).bind(4, now);
    return q.run() ? sqlite3_last_insert_rowid(m_db) : 0;
}

int AccountStore::suggestionCount(int account)
{
    Query q(m_db, "SELECT COUNT(*) FROM suggestions WHERE account = ?");
    q.bind(1, account);
    return q.row() ? static_cast<int>(q.integer(0)) : 0;
}

} // namespace world
