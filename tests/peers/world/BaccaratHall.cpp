/*
 * Runs the baccarat rooms: routed requests create, join and leave them, place bets and read past
 * rounds, and the members are told of changes by broadcast frames. A room goes from waiting to
 * betting, dealing, result and back to waiting. tick() drives this by the clock; when paced,
 * entering, betting and reading the record drive it instead. Live state sits in Room objects,
 * while rooms, settled rounds and settled bets are stored in SQLite, opened by ready(). An
 * account's room is noted both in m_members and in that room's own members, and the two must be
 * changed together.
 */
#include "world/BaccaratHall.h"
#include "world/SqlStatement.h"

#include "world/FrameServer.h"
#include "world/FrontEndServer.h"
#include "world/RecordStore.h"
#include "world/Routes.h"
#include "world/World.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>

namespace world {

namespace {

using QSystem::Net::QMessage;

// The four states must stay consecutive and in this order: setState() uses the distance from
// kWaiting as an index into its durations. The numbers also go to the clients as they are.
constexpr int kWaiting = 5;
constexpr int kBetting = 6;
constexpr int kDealing = 7;
constexpr int kResult = 8;
// The answer of join() and record() when there is no room to act on.
constexpr int kNoRoom = 100;
// The answer of create() and bet() to a request that was not carried out.
constexpr int kRefused = 1;
constexpr int kRecordRounds = 100;
constexpr int kWatchersListed = 10;

// The key of baccarat_rounds lets settle() replace a round stored before. baccarat_bets has no key
// and takes one row for each account and area of a round.
const char* const kTables[] = {
    "CREATE TABLE IF NOT EXISTS baccarat_rooms (id INTEGER PRIMARY KEY AUTOINCREMENT, creator INTEGER NOT "
    "NULL,"
    " creator_name TEXT NOT NULL, creator_photo INTEGER NOT NULL DEFAULT 0, name TEXT NOT NULL, picture "
    "INTEGER"
    " NOT NULL DEFAULT 0, mode INTEGER NOT NULL, closed INTEGER NOT NULL DEFAULT 0, created INTEGER NOT "
    "NULL)",
    "CREATE TABLE IF NOT EXISTS baccarat_rounds (room INTEGER NOT NULL, round INTEGER NOT NULL, winner "
    "INTEGER"
    " NOT NULL, player_pair INTEGER NOT NULL, banker_pair INTEGER NOT NULL, player_cards TEXT, banker_cards"
    " TEXT, PRIMARY KEY (room, round))",
    "CREATE TABLE IF NOT EXISTS baccarat_bets (room INTEGER NOT NULL, round INTEGER NOT NULL, account INTEGER"
    " NOT NULL, area INTEGER NOT NULL, amount INTEGER NOT NULL, returned INTEGER)",
};

// The store's statements, whose failures are said as the baccarat store's.
class Query : public SqlStatement {
public:
    Query(sqlite3* db, const char* sql)
        : SqlStatement(db, sql, "baccarat store")
    {
    }
};

// The cards 3, 17 and 42 become "3,17,42"; no cards give an empty text.
std::string cardsText(const std::vector<int>& cards)
{
    std::string text;
    for (int card : cards)
        text += (text.empty() ? "" : ",") + std::to_string(card);
    return text;
}

// The values are passed on as long long, so a format must use %lld for each of them; values beyond
// those the format names are ignored. The flush makes a line visible at once when the output goes
// to a pipe or file.
void log(const char* format, long long a, long long b = 0, long long c = 0, long long d = 0)
{
    std::printf(format, a, b, c, d);
    std::fflush(stdout);
}

} // namespace

struct BaccaratHall::Room {
    explicit Room(uint64_t seed)
        : shoe(seed)
    {
    }

    BaccaratRoomRecord record;
    // Belongs to the room and not to the round: successive coups are dealt from the same shoe.
    BaccaratShoe shoe;
    int state = kWaiting;
    // When the state is over, in clock milliseconds. It does not govern dealing, which goes by
    // nextCard.
    int64_t stateEnds = 0;
    // The number of the round being played, one past the last one settled.
    int round = 1;
    // The whole outcome, fixed when dealing starts; dealt counts how many of its cards the members
    // have been sent.
    BaccaratCoup coup;
    bool dealtThisRound = false;
    size_t dealt = 0;
    int64_t nextCard = 0;
    std::map<int, int> members; // account -> connection
    // Chips in here are already taken from the accounts. An account's inner map can be empty,
    // because entering a room looks it up with operator[].
    std::map<int, std::map<int, long long>> bets; // account -> area -> amount
};

BaccaratHall::BaccaratHall(World& world, FrameServer& server)
    : m_world(world)
    , m_server(server)
{
}

// Defined here because Room is complete only in this file, and destroying the owned rooms needs
// the complete type.
BaccaratHall::~BaccaratHall() = default;

bool BaccaratHall::open(sqlite3* db)
{
    m_db = db;
    for (const char* sql : kTables) {
        if (!m_db || sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
            // Cleared so that ready() tries again on the next request instead of working with
            // tables that are missing.
            m_db = nullptr;
            return false;
        }
    }
    return true;
}

bool BaccaratHall::ready()
{
    // The store opens after the servers are made: the tables are made on first use.
    return m_db || open(m_world.store().db());
}

// Leaving needs neither the connection nor the message, and gets no answer. The other four are
// answered under the request's number plus one: 0x103901 by 0x103902, 0x10390a by 0x10390b.
void BaccaratHall::registerRoutes(Routes& routes)
{
    routes.add(0x103901, [this](int c, int a, QMessage& m) { create(c, a, m); });
    routes.add(0x103903, [this](int c, int a, QMessage& m) { join(c, a, m); });
    routes.add(0x103905, [this](int, int a, QMessage&) { leave(a); });
    routes.add(0x10390a, [this](int c, int a, QMessage& m) { bet(c, a, m); });
    routes.add(0x10390d, [this](int c, int a, QMessage&) { record(c, a); });
}

bool BaccaratHall::inRoom(int account) const
{
    return m_members.count(account) != 0;
}

// Null when the account is in no room or its room is not in memory.
BaccaratHall::Room* BaccaratHall::roomOf(int account)
{
    const auto member = m_members.find(account);
    if (member == m_members.end())
        return nullptr;
    const auto room = m_rooms.find(member->second);
    return room == m_rooms.end() ? nullptr : room->second.get();
}

// Returns the live room or builds it from the store, so a room known from an earlier run can be
// entered again. Null for an unknown or closed one. The caller must have checked ready().
BaccaratHall::Room* BaccaratHall::load(long long id)
{
    // Memory comes first: a second Room for the same id would lose the members, bets and cards of
    // the live one.
    const auto known = m_rooms.find(id);
    if (known != m_rooms.end())
        return known->second.get();
    Query q(m_db,
        "SELECT creator, creator_name, creator_photo, name, picture, mode, closed FROM baccarat_rooms"
        " WHERE id = ?");
    q.bind(1, id);
    if (!q.row() || q.integer(6) != 0)
        return nullptr;
    auto room = std::make_unique<Room>(m_world.random()());
    room->record.id = id;
    room->record.creator = static_cast<int>(q.integer(0));
    room->record.creatorName = q.text(1);
    room->record.creatorPhoto = q.integer(2);
    room->record.name = q.text(3);
    room->record.picture = q.integer(4);
    room->record.mode = static_cast<int>(q.integer(5));
    // Numbering goes on after the stored rounds: with 12 as the highest, the room starts at 13.
    // MAX returns a row even without rounds, holding NULL, which SQLite converts to 0, so a new
    // room starts at round 1.
    Query last(m_db, "SELECT MAX(round) FROM baccarat_rounds WHERE room = ?");
    last.bind(1, id);
    if (last.row())
        room->round = static_cast<int>(last.integer(0)) + 1;
    // Set directly and not through setState(), since a room just loaded has no members to tell.
    room->stateEnds = m_world.clock().nowMs() + kWaitingMs;
    Room* raw = room.get();
    m_rooms[id] = std::move(room);
    return raw;
}

void BaccaratHall::create(int connection, int account, QMessage& message)
{
    if (!ready()) {
        m_server.send(connection, frame(0x103902, [](QMessage& m) { m << kRefused; }));
        return;
    }
    std::string name;
    long long picture = 0;
    int mode = 1;
    message >> name >> picture >> mode;
    // The creator's nickname and photo are copied into the room's row, so the account has to
    // exist.
    const std::optional<Account> creator = m_world.store().account(account);
    if (message.HasError() || !creator) {
        m_server.send(connection, frame(0x103902, [](QMessage& m) { m << kRefused; }));
        return;
    }
    Query q(m_db,
        "INSERT INTO baccarat_rooms (creator, creator_name, creator_photo, name, picture, mode, created)"
        " VALUES (?, ?, ?, ?, ?, ?, ?)");
    q.bind(1, account).bind(2, creator->nickname).bind(3, creator->photoId);
    // Without a name, a creator called Ann gets "Ann's room". The mode is forced into 1 to 9, so 0
    // becomes 1 and 12 becomes 9.
    q.bind(4, name.empty() ? creator->nickname + "'s room" : fieldText(name));
    q.bind(5, picture).bind(6, std::clamp(mode, 1, 9)).bind(7, m_world.clock().wallSeconds());
    if (!q.run()) {
        m_server.send(connection, frame(0x103902, [](QMessage& m) { m << kRefused; }));
        return;
    }
    // Read before another insert on the shared connection can replace it.
    const long long id = sqlite3_last_insert_rowid(m_db);
    log("[world] game: account %lld created baccarat room %lld\n", account, id);
    // Read back from the store, so that a new room is built in the same way as one found later.
    Room* room = load(id);
    if (!room) {
        m_server.send(connection, frame(0x103902, [](QMessage& m) { m << kRefused; }));
        return;
    }
    enter(*room, connection, account, true);
}

void BaccaratHall::join(int connection, int account, QMessage& message)
{
    long long id = 0;
    message >> id;
    // An unreadable message, a store that is not ready and an unknown or closed room all get the
    // same answer. ready() comes before load(), which queries the store.
    Room* room = message.HasError() || !ready() ? nullptr : load(id);
    if (!room) {
        m_server.send(connection, frame(0x103904, [](QMessage& m) { m << kNoRoom; }));
        return;
    }
    enter(*room, connection, account, false);
}

// Serves both creating and joining. The answer carries the room and its round; a joiner also gets
// the own bets and the watchers. The order of the writes and the casts form the message layout, so
// neither can change without the client.
void BaccaratHall::enter(Room& room, int connection, int account, bool created)
{
    // An account is in one room at a time. Entering the same room again just replaces its
    // connection. Bets left in the previous room stay there and are still settled, because
    // settle() goes by bets and not by members.
    if (Room* previous = roomOf(account); previous && previous != &room)
        previous->members.erase(account);
    room.members[account] = connection;
    m_members[account] = room.record.id;
    const BaccaratRoomRecord& r = room.record;
    const std::optional<Account> creator = m_world.store().account(r.creator);
    // Entering during betting, the member learns the whole seconds left, which the state push
    // told the others; a paced room's betting waits for its members, so it has the whole
    // window left, as its state push says.
    int secondsLeft = 0;
    // A paced room has no running clock and reports the full window. Otherwise 4700 ms left are
    // sent as 4 seconds, and an end already passed as 0.
    if (room.state == kBetting && paced())
        secondsLeft = kBettingMs / 1000;
    else if (room.state == kBetting)
        secondsLeft = static_cast<int>(std::max<int64_t>(0, room.stateEnds - m_world.clock().nowMs()) / 1000);
    m_server.send(connection, frame(created ? 0x103902 : 0x103904, [&](QMessage& m) {
        m << 0;
        m << static_cast<long long>(r.id) << 2 << r.mode << fieldText(r.name) << 0
          << static_cast<unsigned int>(r.creator) << fieldText(r.creatorName) << 0;
        m << static_cast<int>(r.id) << fieldText(r.name) << r.picture << static_cast<unsigned int>(r.creator)
          << fieldText(r.creatorName) << r.creatorPhoto << (creator ? creator->diamonds : 0) << r.mode << 0
          << 0 << 0u << false;
        // The round as it stands: the cards dealt so far.
        int cards[2][3] = {};
        int counts[2] = {};
        // Sides are numbered from 1 in the coup and from 0 here. Cards fixed but not yet sent are
        // left out, and places without a card stay 0, so six numbers are written whatever the
        // stage.
        for (size_t i = 0; i < room.dealt && i < room.coup.dealt.size(); ++i) {
            const int side = room.coup.dealt[i].first - 1;
            if (counts[side] < 3)
                cards[side][counts[side]++] = room.coup.dealt[i].second;
        }
        m << room.state << secondsLeft;
        for (int side = 0; side < 2; ++side) {
            for (int card : cards[side])
                m << card;
        }
        const BaccaratCoup& c = room.coup;
        m << c.winner << false << c.playerPair << c.playerDragon << c.playerPoints << c.playerDragonPoints;
        m << false << c.bankerPair << c.bankerDragon << c.bankerPoints << c.bankerDragonPoints;
        if (created)
            return;
        // operator[] leaves an empty entry for an account without bets, which the loops over bets
        // have to skip.
        const std::map<int, long long>& own = room.bets[account];
        m << static_cast<int>(own.size());
        for (const auto& bet : own)
            m << bet.first << static_cast<int>(bet.second);
        // The creator is not listed but is in the second count: twelve members including the
        // creator give ten listed watchers and a total of 12. The map's order puts the lowest
        // account numbers first.
        std::vector<int> watchers;
        for (const auto& member : room.members) {
            if (member.first != r.creator && watchers.size() < static_cast<size_t>(kWatchersListed))
                watchers.push_back(member.first);
        }
        m << static_cast<int>(watchers.size()) << static_cast<int>(room.members.size());
        for (int watcher : watchers) {
            const std::optional<Account> who = m_world.store().account(watcher);
            m << static_cast<unsigned int>(watcher) << (who ? who->photoId : 0LL);
        }
        m << 0 << 0;
    }));
    // The answer has gone out by now, so the client knows the room before the pushes below reach
    // it. The first member to enter a paced room opens its betting; in a room that is already
    // betting, the current totals are sent to everyone.
    log("[world] game: account %lld entered baccarat room %lld\n", account, r.id);
    if (paced() && room.state == kWaiting)
        setState(room, kBetting, m_world.clock().nowMs());
    else if (room.state == kBetting)
        sendTotals(room);
}

// Bets of the running round are not given back; they stay in the room and are settled with the
// others. The room stays in memory without members.
void BaccaratHall::leave(int account)
{
    if (Room* room = roomOf(account)) {
        room->members.erase(account);
        log("[world] game: account %lld left baccarat room %lld\n", account, room->record.id);
    }
    m_members.erase(account);
}

// Does nothing unless the account is in the room and created it.
void BaccaratHall::closeRoom(int account)
{
    Room* room = roomOf(account);
    if (!room || room->record.creator != account)
        return;
    // Bets of a round that will not be dealt go back.
    for (const auto& bets : room->bets) {
        // Nothing is left to return in the result state, because settle() has emptied the bets.
        if (bets.second.empty())
            continue;
        for (const auto& bet : bets.second)
            m_world.store().addChips(bets.first, bet.second);
        m_world.frontEnd().pushBalance(bets.first);
    }
    // Sent while the member list is still there, since broadcast() goes through it.
    broadcast(*room, frame(0x10390f));
    Query q(m_db, "UPDATE baccarat_rooms SET closed = 1 WHERE id = ?");
    q.bind(1, room->record.id);
    q.run();
    log("[world] game: baccarat room %lld closed by account %lld\n", room->record.id, account);
    // Copied because the erase at the end destroys the room that holds it.
    const long long id = room->record.id;
    // Erasing invalidates the current iterator, so the loop goes on with the one that erase
    // returns.
    for (auto it = m_members.begin(); it != m_members.end();)
        it = it->second == id ? m_members.erase(it) : std::next(it);
    m_rooms.erase(id);
}

// Takes all accepted areas of a request as one sum or refuses the request. Pairs (1, 100), (1, 50)
// and (3, 20) become 150 on area 1 and 20 on area 3, 170 chips together. A pair with an area
// outside 1 to 7 or an amount below 1 is dropped and the others stand; a count above 7 refuses the
// request.
void BaccaratHall::bet(int connection, int account, QMessage& message)
{
    Room* room = roomOf(account);
    int count = 0;
    message >> count;
    std::map<int, long long> asked;
    long long total = 0;
    for (int i = 0; i < count && i < 7 && !message.HasError(); ++i) {
        int area = 0, amount = 0;
        message >> area >> amount;
        if (area >= 1 && area <= 7 && amount > 0) {
            asked[area] += amount;
            total += amount;
        }
    }
    const std::optional<Account> who = m_world.store().account(account);
    // Taking the chips must stay the last condition: the chain stops at the first that fails, so
    // nothing is taken from a request refused for another reason.
    const bool ok = room && room->state == kBetting && !message.HasError() && count > 0 && count <= 7
        && !asked.empty() && who && who->chips >= total && m_world.store().addChips(account, -total);
    m_server.send(connection, frame(0x10390b, [&](QMessage& m) { m << (ok ? 0 : kRefused); }));
    if (!ok)
        return;
    m_world.frontEnd().pushBalance(account);
    // Added to what the account bet earlier in this round, not put in its place.
    for (const auto& area : asked) {
        room->bets[account][area.first] += area.second;
        log("[world] baccarat: account %lld bet %lld on area %lld\n", account, area.second, area.first);
    }
    sendTotals(*room);
    // Rooms run by the clock keep betting open until tick() ends it.
    if (!paced())
        return;
    // With two members, the first bet returns here because the other has none yet; the second
    // member's bet lets the deal go ahead.
    for (const auto& member : room->members) {
        // A member's entry may be there empty: entering reads it.
        const auto own = room->bets.find(member.first);
        if (own == room->bets.end() || own->second.empty())
            return;
    }
    // Every member has bet: the round is dealt and settled at once.
    const int64_t now = m_world.clock().nowMs();
    startDeal(*room, now);
    // No gap between cards is kept here: the members get the whole coup in one go.
    while (room->dealt < room->coup.dealt.size())
        sendCard(*room, now);
    finishDeal(*room, now);
}

// Sends two tables, the creator's amounts and those of all accounts, the creator included. If the
// creator has 100 on area 1 and another account 50, the first says 100 and the second says 2
// accounts with 150.
void BaccaratHall::sendTotals(Room& room)
{
    std::map<int, long long> creator;
    std::map<int, std::pair<int, long long>> all;
    for (const auto& bets : room.bets) {
        for (const auto& bet : bets.second) {
            if (bets.first == room.record.creator)
                creator[bet.first] += bet.second;
            // An account has one amount per area, so this counts accounts and not single bets.
            all[bet.first].first += 1;
            all[bet.first].second += bet.second;
        }
    }
    broadcast(room, frame(0x10390c, [&](QMessage& m) {
        m << static_cast<int>(creator.size());
        for (const auto& area : creator)
            m << area.first << static_cast<int>(area.second);
        m << static_cast<int>(all.size());
        for (const auto& area : all)
            m << area.first << area.second.first << static_cast<int>(area.second.second);
    }));
}

// The newest rounds are picked in descending order and then turned round: of rounds 1 to 150 with
// a limit of 100, it returns 51 to 150, oldest first.
std::vector<std::pair<int, std::pair<bool, bool>>> BaccaratHall::roadRecord(long long roomId, int limit)
{
    std::vector<std::pair<int, std::pair<bool, bool>>> rounds;
    Query q(m_db,
        "SELECT winner, player_pair, banker_pair FROM baccarat_rounds WHERE room = ? ORDER BY round DESC"
        " LIMIT ?");
    q.bind(1, roomId).bind(2, limit);
    while (q.row())
        rounds.push_back({ static_cast<int>(q.integer(0)), { q.integer(1) != 0, q.integer(2) != 0 } });
    std::reverse(rounds.begin(), rounds.end());
    return rounds;
}

// In a paced room this request also ends the result state, so reading the record is what starts
// the next round.
void BaccaratHall::record(int connection, int account)
{
    Room* room = roomOf(account);
    if (!room) {
        m_server.send(connection, frame(0x10390e, [](QMessage& m) { m << kNoRoom; }));
        return;
    }
    const auto rounds = roadRecord(room->record.id, kRecordRounds);
    log("[world] baccarat: account %lld read the road of room %lld, %lld rounds\n", account, room->record.id,
        static_cast<long long>(rounds.size()));
    m_server.send(connection, frame(0x10390e, [&](QMessage& m) {
        m << 0 << static_cast<int>(rounds.size());
        for (const auto& r : rounds)
            m << r.first << r.second.first << r.second.second;
    }));
    if (paced() && room->state == kResult) {
        const int64_t now = m_world.clock().nowMs();
        // The members get two pushes, waiting and then betting, so a paced room also passes
        // through the full cycle.
        nextRound(*room, now);
        setState(*room, kBetting, now);
    }
}

void BaccaratHall::broadcast(Room& room, const Bytes& bytes)
{
    for (const auto& member : room.members)
        m_server.send(member.second, bytes);
}

void BaccaratHall::setState(Room& room, int state, int64_t nowMs)
{
    room.state = state;
    // Indexed by state - kWaiting, so dealing is at index 2. Its 0 is not used as a limit, since
    // tick() handles dealing before it looks at stateEnds.
    const int durations[] = { kWaitingMs, kBettingMs, 0, kResultMs };
    room.stateEnds = nowMs + durations[state - kWaiting];
    // Just the betting state announces a time to the clients; the others send 0.
    const int seconds = state == kBetting ? kBettingMs / 1000 : 0;
    broadcast(room, frame(0x103907, [&](QMessage& m) { m << state << 0 << seconds; }));
}

// Stores the round, pays and stores the bets, then moves on to the next number. The coup must be
// complete.
void BaccaratHall::settle(Room& room)
{
    const BaccaratCoup& c = room.coup;
    Query save(m_db,
        "INSERT OR REPLACE INTO baccarat_rounds (room, round, winner, player_pair, banker_pair,"
        " player_cards, banker_cards) VALUES (?, ?, ?, ?, ?, ?, ?)");
    save.bind(1, room.record.id).bind(2, room.round).bind(3, c.winner).bind(4, c.playerPair ? 1 : 0);
    save.bind(5, c.bankerPair ? 1 : 0).bind(6, cardsText(c.player)).bind(7, cardsText(c.banker));
    save.run();
    RecordStore(m_db).baccaratSettled(room.record.id, room.round, m_world.clock().wallSeconds());
    for (const auto& bets : room.bets) {
        if (bets.second.empty())
            continue;
        for (const auto& bet : bets.second) {
            const long long back = baccaratReturn(bet.first, bet.second, c);
            // A lost bet returns 0: no chips move, but its row is still stored with that 0.
            if (back > 0)
                m_world.store().addChips(bets.first, back);
            Query row(m_db,
                "INSERT INTO baccarat_bets (room, round, account, area, amount, returned) VALUES (?, ?,"
                " ?, ?, ?, ?)");
            row.bind(1, room.record.id).bind(2, room.round).bind(3, bets.first).bind(4, bet.first);
            row.bind(5, bet.second).bind(6, back);
            row.run();
        }
        // Pushed once per account, after all its areas are paid.
        m_world.frontEnd().pushBalance(bets.first);
    }
    std::printf("[world] baccarat room %lld round %d: player %d banker %d, winner %d\n", room.record.id,
        room.round, c.playerPoints, c.bankerPoints, c.winner);
    std::fflush(stdout);
    // Both come last, because the rows above need the bets and this round's number. With the bets
    // left in place, the next settlement would pay them again.
    room.bets.clear();
    ++room.round;
}

// Reads the next card without a bounds check, so the callers make sure that one is left.
void BaccaratHall::sendCard(Room& room, int64_t nowMs)
{
    const auto card = room.coup.dealt[room.dealt++];
    broadcast(room, frame(0x103908, [&](QMessage& m) { m << card.first << card.second; }));
    room.nextCard = nowMs + kCardMs;
}

// The outcome is sent before settle() pushes the balances, so the members learn the result before
// their chips change.
void BaccaratHall::finishDeal(Room& room, int64_t nowMs)
{
    const BaccaratCoup& c = room.coup;
    broadcast(room, frame(0x103909, [&](QMessage& m) {
        m << c.winner << false << c.playerPair << c.playerDragon << c.playerPoints << c.playerDragonPoints;
        m << false << c.bankerPair << c.bankerDragon << c.bankerPoints << c.bankerDragonPoints;
    }));
    settle(room);
    setState(room, kResult, nowMs);
}

// The coup is drawn as a whole here and then revealed card by card. Leaving the betting state
// closes the bets, since bet() checks for it.
void BaccaratHall::startDeal(Room& room, int64_t nowMs)
{
    room.coup = dealBaccaratCoup(room.shoe);
    room.dealt = 0;
    room.nextCard = nowMs + kCardMs;
    setState(room, kDealing, nowMs);
}

// Clears the coup so that someone entering now is shown no old cards. The round number was already
// raised by settle().
void BaccaratHall::nextRound(Room& room, int64_t nowMs)
{
    room.coup = BaccaratCoup();
    room.dealt = 0;
    setState(room, kWaiting, nowMs);
}

bool BaccaratHall::paced() const
{
    return m_world.options().baccaratPaced;
}

// Moves each room by at most one step per call. A late call sends one card and not all that are
// due, as the next gap is counted from nowMs.
void BaccaratHall::tick(int64_t nowMs)
{
    // Paced rooms move on the members' requests alone.
    if (paced())
        return;
    for (auto& entry : m_rooms) {
        Room& room = *entry.second;
        if (room.state == kDealing) {
            if (nowMs < room.nextCard)
                continue;
            // sendCard() sets the gap after the last card too, so that card stays on the table for
            // kCardMs before the result.
            if (room.dealt < room.coup.dealt.size())
                sendCard(room, nowMs);
            else
                finishDeal(room, nowMs);
            continue;
        }
        if (nowMs < room.stateEnds)
            continue;
        if (room.state == kWaiting)
            setState(room, kBetting, nowMs);
        else if (room.state == kBetting)
            startDeal(room, nowMs);
        else
            nextRound(room, nowMs);
    }
}

// Read from the store and not from m_rooms, so rooms nobody has entered since the start are listed
// too. The newest come first, at most 20.
std::vector<BaccaratRoomRecord> BaccaratHall::openRooms()
{
    std::vector<BaccaratRoomRecord> rooms;
    if (!ready())
        return rooms;
    Query q(m_db,
        "SELECT id, creator, creator_name, creator_photo, name, picture, mode FROM baccarat_rooms WHERE"
        " closed = 0 ORDER BY id DESC LIMIT 20");
    while (q.row()) {
        BaccaratRoomRecord r;
        r.id = q.integer(0);
        r.creator = static_cast<int>(q.integer(1));
        r.creatorName = q.text(2);
        r.creatorPhoto = q.integer(3);
        r.name = q.text(4);
        r.picture = q.integer(5);
        r.mode = static_cast<int>(q.integer(6));
        rooms.push_back(r);
    }
    return rooms;
}

} // namespace world
