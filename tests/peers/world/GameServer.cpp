/*
 * Runs the matches: signs connections in, creates and joins matches, and passes the players'
 * messages to their tables. m_tables owns the open tables by match id, and m_rooms records which
 * match an account's room belongs to; a message in a room goes from account to match to table
 * through these two. Frames, closed connections and ticks all take the world lock, so they work on
 * the tables one at a time. A table is opened by create, or by join from its stored match, and an
 * ended one is queued by tableEnded and destroyed at the end of a tick.
 */
#include "world/GameServer.h"

#include "world/FrontEndServer.h"
#include "world/PasswordHash.h"
#include "world/Records.h"
#include "world/Wire.h"
#include "world/World.h"
#include "world/WorldTable.h"

#include <algorithm>
#include <cstdio>

namespace world {

namespace {

using QSystem::Net::QMessage;

constexpr unsigned int kLogin = 0x103201;
constexpr int kJoinGameOver = 100;
constexpr int kCreateFailed = 1;

// The create page's blind levels (option numbers from 1) and durations in minutes.
struct BlindLevel {
    int small;
    int big;
    int bringUnit;
};
// In each row bringUnit is 100 times the big blind, as 10 and 1000 in the third. create clamps the
// level to 1 to 5, so a row added here cannot be reached until that bound grows too.
const BlindLevel kBlindLevels[]
    = { { 1, 2, 200 }, { 2, 4, 400 }, { 5, 10, 1000 }, { 10, 20, 2000 }, { 25, 50, 5000 } };
// Picked by option number like the blinds, with the same fixed bound of 5 in create.
const int kDurations[] = { 30, 60, 120, 240, 360 }; // the page's 0.5H, 1H, 2H, 4H, 6H

} // namespace

// The route table and the baccarat hall both take m_server, so it has to stay declared ahead of
// them in the class.
GameServer::GameServer(World& world)
    : m_world(world)
    , m_server("game", world.clock())
    , m_routes("game", m_server, kLogin, [this](int c, QMessage& m) { login(c, m); })
    , m_baccarat(world, m_server)
{
    registerHandlers();
    m_server.setFrameHandler([this](int connection, unsigned int msgId, QMessage& message) {
        onFrame(connection, msgId, message);
    });
    m_server.setCloseHandler([this](int connection) { onClose(connection); });
    m_server.setSendDelay(world.options().answerDelayMs);
    m_server.setTickHandler([this] { onTick(); }, 20);
}

// Defined here because the header only declares WorldTable, and destroying the unique_ptrs in
// m_tables needs the complete type.
GameServer::~GameServer() = default;

void GameServer::registerHandlers()
{
    // In the room of a table: the handler finds the table of the account's room.
    auto atTable = [this](std::function<void(WorldTable&, int account, QMessage&)> body) {
        // body is captured by value because the returned handler lives on in the route table after
        // registerHandlers has ended.
        return [this, body](int, int account, QMessage& message) {
            // A message from an account with no open table is dropped without a reply, so the
            // bodies below can rely on a valid table.
            if (WorldTable* table = tableOf(account))
                body(*table, account, message);
        };
    };
    m_routes.add(0x103301, [this](int c, int a, QMessage& m) { create(c, a, m); });
    m_routes.add(0x103308, [this](int c, int a, QMessage& m) { join(c, a, m); });
    m_routes.add(0x10330B, [this](int, int a, QMessage&) {
        if (WorldTable* table = tableOf(a)) {
            // The table is told first, while the room still leads to it; once the entry is gone,
            // tableOf gives null for this account.
            table->leave(a);
            m_rooms.erase(a);
        }
    });
    m_routes.add(0x103501, atTable([](WorldTable& t, int a, QMessage& m) {
        int seat = -1;
        m >> seat;
        t.sit(a, seat);
    }));
    m_routes.add(0x103504, atTable([](WorldTable& t, int a, QMessage&) { t.stand(a); }));
    m_routes.add(0x103310, atTable([](WorldTable& t, int a, QMessage&) { t.startMatch(a); }));
    // Not wrapped in atTable, since an account in a baccarat room may have no table at all. The
    // baccarat room comes first; a table is ended when there is none.
    m_routes.add(0x103707, [this](int, int a, QMessage&) {
        if (m_baccarat.inRoom(a))
            m_baccarat.closeRoom(a);
        else if (WorldTable* table = tableOf(a))
            table->endMatch(a);
    });
    m_routes.add(0x103312, atTable([](WorldTable& t, int a, QMessage& m) {
        int chips = 0, seat = -1;
        m >> chips >> seat;
        t.buyIn(a, chips, seat);
    }));
    m_routes.add(0x10350B, atTable([](WorldTable& t, int a, QMessage& m) {
        // An all-in carries no amount.
        int code = -1, amount = 0;
        m >> code >> amount;
        t.act(a, code, amount);
    }));
    m_routes.add(0x10351B, atTable([](WorldTable& t, int a, QMessage& m) {
        // match is read to get to the hand number behind it. The review is of the table the
        // account is in, whatever id was sent.
        int match = 0, hand = 0;
        m >> match >> hand;
        t.review(a, hand);
    }));
    m_routes.add(0x103325, atTable([](WorldTable& t, int a, QMessage&) { t.scoreboard(a); }));
    m_routes.add(0x103329, atTable([this](WorldTable& t, int a, QMessage&) {
        // Handlers made by atTable are not given the connection, so the reply goes to all
        // connections signed in to the account.
        for (const auto& entry : m_routes.accounts()) {
            if (entry.second == a)
                m_server.send(entry.first, frame(0x10332A, [](QMessage& out) { out << 0 << 0; }));
        }
        std::printf("[world] game: account %d read the host's commission of match %lld\n", a, t.match().id);
        std::fflush(stdout);
    }));
    m_routes.add(0x103701, atTable([](WorldTable& t, int a, QMessage& m) {
        int emote = 0, seat = -1;
        m >> emote >> seat;
        t.emote(a, emote, seat);
    }));
    // Pre-selected actions are carried out by the client on its turn.
    m_routes.add(0x10352A, [](int, int, QMessage&) {});
    m_routes.add(0x10352C, [](int, int, QMessage&) {});
    m_baccarat.registerRoutes(m_routes);
    registerCollectHandler();
}

bool GameServer::start(int port)
{
    return m_server.start(port);
}

void GameServer::stop()
{
    m_server.stop();
}

long long GameServer::matchOfAccount(int account) const
{
    const auto room = m_rooms.find(account);
    if (room == m_rooms.end())
        return 0;
    const auto table = m_tables.find(room->second);
    // Being in the room is not enough: someone watching match 12 gets 0, someone seated there gets
    // 12.
    return table != m_tables.end() && table->second->isSeated(account) ? room->second : 0;
}

int GameServer::playersAt(long long matchId) const
{
    const auto table = m_tables.find(matchId);
    return table == m_tables.end() ? 0 : table->second->seatedCount();
}

bool GameServer::decideBuyIn(int owner, long long matchId, int applicant, bool approve)
{
    // Without an open table of this id the answer is false and nothing is decided, even if the
    // match is still in the store.
    const auto table = m_tables.find(matchId);
    return table != m_tables.end() && table->second->decideBuyIn(owner, applicant, approve);
}

// Looks at open tables alone. The map is ordered by match id, so the list is too.
std::vector<const WorldTable*> GameServer::tablesAwaitingApproval(int owner) const
{
    std::vector<const WorldTable*> out;
    for (const auto& entry : m_tables) {
        if (entry.second->match().owner == owner && !entry.second->applications().empty())
            out.push_back(entry.second.get());
    }
    return out;
}

void GameServer::tableEnded(long long matchId)
{
    // Queued rather than erased: if a table reports its end during its own tick, erasing it here
    // would destroy it inside its own method and break the walk over m_tables in onTick.
    m_ended.push_back(matchId);
}

// Null both for an account in no room and for a room whose table is not open. The table stays
// owned by m_tables.
WorldTable* GameServer::tableOf(int account)
{
    const auto room = m_rooms.find(account);
    if (room == m_rooms.end())
        return nullptr;
    const auto table = m_tables.find(room->second);
    return table == m_tables.end() ? nullptr : table->second.get();
}

void GameServer::onFrame(int connection, unsigned int msgId, QMessage& message)
{
    WorldLockGuard guard(m_world);
    m_routes.dispatch(connection, msgId, message);
}

void GameServer::onClose(int connection)
{
    WorldLockGuard guard(m_world);
    // Gives back the account that was signed in, or 0 for a connection that closed before login,
    // which has no room to tidy. It has to run before the search below, or this connection would
    // be found as its own substitute.
    const int account = m_routes.forget(connection);
    if (!account)
        return;
    // Another connection of the same account keeps the room.
    for (const auto& entry : m_routes.accounts()) {
        if (entry.second == account)
            return;
    }
    m_baccarat.leave(account);
    if (WorldTable* table = tableOf(account)) {
        table->disconnected(account);
        // Asked after disconnected, so a seat given up there counts as gone. A player still seated
        // keeps the room entry, and tableOf finds the table again after a new login.
        if (!table->isSeated(account))
            m_rooms.erase(account);
    }
}

void GameServer::onTick()
{
    WorldLockGuard guard(m_world);
    // Read once, so all tables and the baccarat hall work with the same time in this tick.
    const int64_t now = m_world.clock().nowMs();
    for (auto& entry : m_tables)
        entry.second->tick(now);
    m_baccarat.tick(now);
    // Runs after the walk over m_tables, when erasing is harmless to it. Ends reported by messages
    // between two ticks are picked up here as well, and an id queued twice finds nothing the
    // second time.
    for (long long id : m_ended) {
        // erase returns the next valid iterator, so the loop steps forward only when nothing was
        // removed. With match 7 ended, the rooms 1 to 7 and 2 to 8 leave just 2 to 8.
        for (auto it = m_rooms.begin(); it != m_rooms.end();)
            it = it->second == id ? m_rooms.erase(it) : std::next(it);
        m_tables.erase(id);
    }
    m_ended.clear();
}

void GameServer::login(int connection, QMessage& message)
{
    std::string token;
    message >> token;
    const int account = message.HasError()
        ? 0
        : m_world.store().accountForToken(tokenDigest(token), m_world.clock().wallSeconds());
    // Success and refusal share this reply, 0 and 1. It is sent before the close, so a refused
    // client is given a result first.
    m_server.send(connection, frame(0x103202, [&](QMessage& m) { m << (account ? 0 : 1); }));
    if (!account) {
        m_server.close(connection);
        return;
    }
    m_routes.signIn(connection, account);
}

void GameServer::create(int connection, int account, QMessage& message)
{
    int kind = 1, one = 0, club = 0, end = 1, level = 1, seats = 9, bringMin = 1, bringMax = 10;
    std::string name;
    bool approval = false;
    long long picture = 0;
    // The order of the reads is the message format. Fields without a use below still have to be
    // read to reach those behind them.
    message >> kind >> one >> club >> end >> level >> name >> approval >> seats >> bringMin >> bringMax
        >> picture;
    const std::optional<Account> owner = m_world.store().account(account);
    if (message.HasError() || !owner) {
        m_server.send(connection, frame(0x103302, [](QMessage& m) { m << kCreateFailed; }));
        return;
    }
    // Out-of-range levels go to the nearest row: 3 gives blinds 5/10, 0 gives 1/2 and 9 gives
    // 25/50.
    const BlindLevel& blinds = kBlindLevels[std::clamp(level, 1, 5) - 1];
    StoredMatch match;
    match.owner = account;
    match.ownerName = owner->nickname;
    match.name = name.empty() ? owner->nickname + "'s table" : name;
    match.kind = std::clamp(kind, 1, 3);
    match.mode = 1;
    match.length = kDurations[std::clamp(end, 1, 5) - 1];
    // The client's create page always asks for six; the world can seat more.
    const int tableSeats = m_world.options().tableSeats;
    // A positive world option overrides the client's number, and the result is held to 2 to 9: an
    // asked 6 with the option at 9 gives 9, an asked 1 without it gives 2.
    match.seats = std::clamp(tableSeats > 0 ? tableSeats : seats, 2, 9);
    match.smallBlind = blinds.small;
    match.bigBlind = blinds.big;
    match.bringUnit = blinds.bringUnit;
    match.bringMin = std::clamp(bringMin, 1, 50);
    // The lower bound is the clamped minimum, so the range cannot turn round: a minimum of 20 with
    // a maximum of 5 gives 20 to 20. The minimum is at most 50, which keeps the bounds valid for
    // std::clamp.
    match.bringMax = std::clamp(bringMax, match.bringMin, 50);
    match.approval = approval;
    match.created = m_world.clock().wallSeconds();
    // A six-figure invitation code nobody else has.
    for (int attempt = 0; attempt < 50 && match.inviteCode == 0; ++attempt) {
        // The remainder runs from 0 to 899999, so the code lies between 100000 and 999999 and
        // cannot be 0, the value that means none was found.
        const int code = static_cast<int>(m_world.random()() % 900000) + 100000;
        if (!m_world.store().matchByInvite(code))
            match.inviteCode = code;
    }
    // After 50 taken codes the match is not stored at all. The lines below use match.id, so
    // createMatch has to set it on the object it is passed.
    if (match.inviteCode == 0 || m_world.store().createMatch(match) == 0) {
        m_server.send(connection, frame(0x103302, [](QMessage& m) { m << kCreateFailed; }));
        return;
    }
    // The picture the table is shown with becomes the account's.
    if (picture != 0)
        m_world.store().setBroadcastPicture(account, picture);
    // The table opens empty: the creator gets no room entry here and enters through join like the
    // others.
    m_tables[match.id] = std::make_unique<WorldTable>(*this, match, m_world.random()());
    // Comes after the table is in the map, so the club is told of a match that can already be
    // joined.
    if (club != 0)
        m_world.frontEnd().clubMatchCreated(account, club, match.id);
    std::printf("[world] game: account %d created match %lld (%d seats, blinds %d/%d, code %d)\n", account,
        match.id, match.seats, match.smallBlind, match.bigBlind, match.inviteCode);
    std::fflush(stdout);
    m_server.send(connection, frame(0x103302, [&](QMessage& m) {
        m << 0 << static_cast<long long>(match.id);
        writeMatchInfo(m, match);
    }));
}

void GameServer::join(int connection, int account, QMessage& message)
{
    long long id = 0;
    int kind = 0, code = 0;
    message >> id >> kind >> code;
    auto table = m_tables.find(id);
    if (table == m_tables.end()) {
        // A match of an earlier run opens again as it was stored.
        const std::optional<StoredMatch> stored
            = message.HasError() ? std::nullopt : m_world.store().match(id);
        // The reopened table is built from the stored match alone, and one with status 3 or above
        // stays closed.
        if (stored && stored->status < 3)
            table = m_tables.emplace(id, std::make_unique<WorldTable>(*this, *stored, m_world.random()()))
                        .first;
    }
    // An ended table stays in the map until the next tick removes it, so finding one does not yet
    // mean that it can be joined.
    if (table == m_tables.end() || table->second->ended()) {
        m_server.send(connection, frame(0x103309, [](QMessage& m) { m << kJoinGameOver; }));
        return;
    }
    // One room at a time: joining another leaves the first.
    WorldTable* previous = tableOf(account);
    // The old table was looked up before m_rooms is overwritten below, after which it could no
    // longer be found. Joining the same table again skips the leave, so a returning player is not
    // taken out of it first.
    if (previous && previous != table->second.get())
        previous->leave(account);
    m_rooms[account] = id;
    // A successful join gets no reply here; the table is given the connection and takes over.
    table->second->join(account, connection);
}

} // namespace world
