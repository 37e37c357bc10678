/*
 * Serves the account side of the world: sign-in, account data and balances, match lists, bills and
 * decisions on buy-ins. A frame enters at onFrame, which takes the world lock and lets the route
 * table pick the handler for its message id; the handler reads its fields, asks the store or the
 * game server, and sends a framed reply on the same connection. The route table also holds which
 * account is signed in on which connection: login adds to it, onClose removes from it, and
 * isOnline and the pushes search it. The constructor wires routes and callbacks, and start opens
 * the club and account stores before the port.
 */
#include "world/FrontEndServer.h"

#include "world/GameServer.h"
#include "world/PasswordHash.h"
#include "world/Records.h"
#include "world/Wire.h"
#include "world/World.h"
#include "world/WorldTable.h"

#include <cstdio>
#include <ctime>

namespace world {

namespace {

// Handed to the route table's constructor rather than to add, because the login handler runs
// before an account is known and so takes none.
constexpr unsigned int kLogin = 0x100201;
// Account results of the login reply: 99 marks a first sign-in.
constexpr long long kLoginNewAccount = 99;
// A long long like the other login results, so that the stream operator chosen by type writes the
// same kind of field on success and on refusal.
constexpr long long kLoginRefused = 1012;
constexpr int kNotAnAgent = 1;

} // namespace

// m_server is declared before m_routes in the class and so is built first, which the route table
// needs because it takes the server as an argument.
FrontEndServer::FrontEndServer(World& world)
    : m_world(world)
    , m_server("front-end", world.clock())
    , m_routes("front-end", m_server, kLogin, [this](int c, QSystem::Net::QMessage& m) { login(c, m); })
{
    registerHandlers();
    // The callbacks capture this, so the object has to stay at its address and outlive the running
    // server.
    m_server.setFrameHandler([this](int connection, unsigned int msgId, QSystem::Net::QMessage& message) {
        onFrame(connection, msgId, message);
    });
    m_server.setCloseHandler([this](int connection) { onClose(connection); });
    m_server.setSendDelay(world.options().answerDelayMs);
}

void FrontEndServer::registerHandlers()
{
    using QSystem::Net::QMessage;
    m_routes.add(0x100203, [this](int c, int a, QMessage&) { userInfo(c, a); });
    m_routes.add(0x100305, [this](int c, int a, QMessage& m) { accountStatus(c, a, m); });
    m_routes.add(0x100218, [this](int c, int, QMessage&) { gameServerAddress(c); });
    // The four list requests share one method. The last two arguments are the reply id, here the
    // request id plus one, and the selector of the query in matchList.
    m_routes.add(0x100a01, [this](int c, int a, QMessage&) { matchList(c, a, 0x100a02, 8); });
    m_routes.add(0x100a03, [this](int c, int a, QMessage&) { matchList(c, a, 0x100a04, 4); });
    m_routes.add(0x100a05, [this](int c, int a, QMessage&) { matchList(c, a, 0x100a06, 2); });
    m_routes.add(0x100a09, [this](int c, int a, QMessage&) { matchList(c, a, 0x100a0a, 1); });
    m_routes.add(0x100a0b, [this](int c, int, QMessage& m) { privateMatch(c, m); });
    m_routes.add(0x10220e, [this](int c, int, QMessage&) { hotMatches(c); });
    m_routes.add(0x100a0d, [this](int c, int a, QMessage&) { applications(c, a); });
    m_routes.add(0x100a0f, [this](int c, int a, QMessage& m) { decideApplication(c, a, m); });
    m_routes.add(0x101401, [this](int c, int a, QMessage& m) { billList(c, a, m); });
    m_routes.add(0x101403, [this](int c, int, QMessage& m) { billInfo(c, m); });
    m_routes.add(0x102210, [this](int c, int, QMessage&) {
        m_server.send(c, frame(0x102211, [](QSystem::Net::QMessage& m) { m << 0; }));
    });
    // The agent list the world does not keep yet answers empty, so that its page shows
    // nothing rather than wait: not an agent.
    m_routes.add(0x102101, [this](int c, int, QMessage&) {
        m_server.send(c, frame(0x102102, [](QSystem::Net::QMessage& m) { m << kNotAnAgent; }));
    });
    registerFriendHandlers();
    registerClubHandlers();
    registerAccountHandlers();
    registerRecordHandlers();
}

// Listening comes last, so no frame can reach a handler before both stores are open. If the first
// open fails the second is not tried, and false is returned with the port still closed.
bool FrontEndServer::start(int port)
{
    // The store is open by now.
    if (!m_clubs.open(m_world.store().db()) || !m_accounts.open(m_world.store().db()))
        return false;
    return m_server.start(port);
}

void FrontEndServer::stop()
{
    m_server.stop();
}

// The map goes from connection to account, so finding an account means a walk through its entries;
// one open connection is enough for true.
bool FrontEndServer::isOnline(int account) const
{
    for (const auto& entry : m_routes.accounts()) {
        if (entry.second == account)
            return true;
    }
    return false;
}

// An account signed in on connections 4 and 9 is sent the bytes twice. With no connection nothing
// is sent, and the bytes are not kept for later.
void FrontEndServer::pushToAccount(int account, const Bytes& bytes)
{
    for (const auto& entry : m_routes.accounts()) {
        if (entry.second == account)
            m_server.send(entry.first, bytes);
    }
}

void FrontEndServer::pushBalance(int account)
{
    // The balance is read back from the store, so a caller has to store the changed amounts before
    // asking for the push.
    const std::optional<Account> a = m_world.store().account(account);
    if (!a)
        return;
    pushToAccount(account, frame(0x10020e, [&](QSystem::Net::QMessage& m) {
        // The literals' suffixes set the width and sign of the filler fields; a plain 0 in place
        // of 0LL would select another stream operator and shift what the client reads after it.
        m << static_cast<unsigned int>(a->diamonds) << a->chips << 0LL << 0u << 0u;
    }));
}

void FrontEndServer::onFrame(int connection, unsigned int msgId, QSystem::Net::QMessage& message)
{
    // The game server takes the same lock for its frames and ticks, so a handler here can read its
    // tables without one changing or vanishing midway. The guard holds until the handler has
    // returned.
    WorldLockGuard guard(m_world);
    m_routes.dispatch(connection, msgId, message);
}

void FrontEndServer::onClose(int connection)
{
    WorldLockGuard guard(m_world);
    // From here on isOnline and the pushes no longer count this connection; the account stays
    // online if another one is signed in.
    m_routes.forget(connection);
}

void FrontEndServer::login(int connection, QSystem::Net::QMessage& message)
{
    std::string token;
    message >> token;
    // 0 stands for no account: an unreadable message gives it without asking the store. The store
    // is handed the token's digest rather than the token, and the current time to judge it by.
    const int account = message.HasError()
        ? 0
        : m_world.store().accountForToken(tokenDigest(token), m_world.clock().wallSeconds());
    // A token may name an account whose record cannot be loaded; that ends in the same refusal as
    // an unknown token.
    const std::optional<Account> a = account ? m_world.store().account(account) : std::nullopt;
    if (!a) {
        m_server.send(connection, frame(0x100202, [](QSystem::Net::QMessage& m) { m << kLoginRefused; }));
        m_server.close(connection);
        return;
    }
    m_routes.signIn(connection, account);
    // fresh comes from the copy loaded before markSignedIn runs, so the reply describes the
    // account as it was before this sign-in.
    m_server.send(connection, frame(0x100202, [&](QSystem::Net::QMessage& m) {
        m << (a->fresh ? kLoginNewAccount : 0LL) << 0 << true;
    }));
    m_world.store().markSignedIn(account);
}

void FrontEndServer::userInfo(int connection, int account)
{
    const std::optional<Account> a = m_world.store().account(account);
    if (!a)
        return;
    // The VIP state is worked out for the present moment, and its level and end both go into the
    // reply from this one reading.
    const VipState vip = m_accounts.vip(account, m_world.clock().wallSeconds());
    // The nickname tells one read from another after a rename.
    std::printf(
        "[world] front-end: account %d read its account (VIP level %d, %d diamonds, %lld chips) as \"%s\"\n",
        account, vip.level, a->diamonds, a->chips, a->nickname.c_str());
    std::fflush(stdout);
    // The fields carry no names, so their order and types are the format. A field added, dropped
    // or retyped here moves all that follow it.
    m_server.send(connection, frame(0x100204, [&](QSystem::Net::QMessage& m) {
        m << 0LL << static_cast<unsigned int>(a->id) << fieldText(a->nickname) << a->sex << a->photoId
          << vip.level << static_cast<unsigned int>(a->diamonds) << a->chips << 0u << 0u << 0LL << 0u
          << vip.end << m_accounts.nameChanges(account) << a->broadcastPicture << false;
    }));
    // The price of a rename travels in a message of its own, right after the account.
    m_server.send(connection, frame(0x100214, [](QSystem::Net::QMessage& m) { m << kNameChangeCost; }));
}

// The account looked up is the one named in the message, not the one signed in, which is why the
// second parameter has no name. An unreadable request gets no reply.
void FrontEndServer::accountStatus(int connection, int, QSystem::Net::QMessage& message)
{
    int asked = 0;
    message >> asked;
    if (message.HasError())
        return;
    // matchOfAccount gives 0 unless the account is seated. Seated at match 57, the three fields
    // built from it are 1, 57 and 1; otherwise they are all 0, with the address and port sent just
    // the same.
    const long long match = m_world.game().matchOfAccount(asked);
    const bool online = isOnline(asked);
    m_server.send(connection, frame(0x100306, [&](QSystem::Net::QMessage& m) {
        // In a running match: the server kind 1 (hold'em) with the game server's address.
        m << 0 << asked << online << static_cast<long long>(m_world.clock().wallSeconds()) << (match ? 1 : 0)
          << static_cast<int>(match) << (match ? 1 : 0) << std::string("127.0.0.1") << m_world.gamePort();
    }));
}

void FrontEndServer::gameServerAddress(int connection)
{
    m_server.send(connection, frame(0x100219, [&](QSystem::Net::QMessage& m) {
        m << 0 << std::string("127.0.0.1") << m_world.gamePort();
    }));
}

// Selector 8 lists the matches the account owns, 4 and 2 both list those it played, and other
// values list up to 30 open matches. The requests 0x100a03 and 0x100a05 therefore differ in their
// reply id alone.
void FrontEndServer::matchList(int connection, int account, unsigned int replyId, int which)
{
    std::vector<StoredMatch> matches;
    if (which == 8)
        matches = m_world.store().matchesOwnedBy(account);
    else if (which == 4 || which == 2)
        matches = m_world.store().matchesPlayedBy(account);
    else
        matches = m_world.store().openMatches(30);
    // The matches come from the store but the head count from the live tables, so a stored match
    // with no open table shows 0 players.
    m_server.send(connection, frame(replyId, [&](QSystem::Net::QMessage& m) {
        m << 0 << static_cast<int>(matches.size());
        for (const StoredMatch& match : matches)
            writeUnionMatchInfo(
                m, match, "127.0.0.1", m_world.gamePort(), m_world.game().playersAt(match.id));
    }));
}

void FrontEndServer::privateMatch(int connection, QSystem::Net::QMessage& message)
{
    int code = 0;
    message >> code;
    const std::optional<StoredMatch> match
        = message.HasError() ? std::nullopt : m_world.store().matchByInvite(code);
    // Status 3 and above counts as over, the same bound GameServer::join uses before it reopens a
    // match. The test for a missing match comes first because the status is read through the
    // optional.
    if (!match || match->status >= 3) {
        m_server.send(connection, frame(0x100a0c, [](QSystem::Net::QMessage& m) { m << 1; }));
        return;
    }
    m_server.send(connection, frame(0x100a0c, [&](QSystem::Net::QMessage& m) {
        m << 0;
        writeUnionMatchInfo(m, *match, "127.0.0.1", m_world.gamePort(), m_world.game().playersAt(match->id));
    }));
}

void FrontEndServer::hotMatches(int connection)
{
    const std::vector<StoredMatch> matches = m_world.store().openMatches(20);
    // Two lists in one message, each led by its count: open matches, then baccarat rooms. The
    // counts must agree with the entries written, as nothing else marks where a list ends.
    m_server.send(connection, frame(0x10220f, [&](QSystem::Net::QMessage& m) {
        m << static_cast<int>(matches.size());
        for (const StoredMatch& match : matches) {
            writeUnionMatchInfo(
                m, match, "127.0.0.1", m_world.gamePort(), m_world.game().playersAt(match.id));
            // Each match entry here has one more field than in matchList, written after the shared
            // match info.
            m << 0;
        }
        const std::vector<BaccaratRoomRecord> rooms = m_world.game().baccarat().openRooms();
        m << static_cast<int>(rooms.size());
        for (const BaccaratRoomRecord& room : rooms) {
            m << static_cast<int>(room.id) << fieldText(room.name) << room.picture
              << static_cast<unsigned int>(room.creator) << fieldText(room.creatorName) << room.creatorPhoto
              << 0 << room.mode << 0 << 0 << 0u << false;
            m << 0 << std::string("127.0.0.1") << m_world.gamePort() << 0;
        }
    }));
}

// The bills of a month (UTC): one line per match the player played hands at.
void FrontEndServer::billList(int connection, int account, QSystem::Net::QMessage& message)
{
    int year = 0, month = 0;
    message >> year >> month;
    // The range is checked before the date is built, because timegm would quietly turn month 13
    // into January of the next year.
    if (message.HasError() || month < 1 || month > 12 || year < 1970 || year > 9999) {
        m_server.send(connection, frame(0x101402, [](QSystem::Net::QMessage& m) { m << 1; }));
        return;
    }
    // Value initialisation zeroes hours, minutes and seconds, so both bounds fall on midnight. tm
    // counts years from 1900 and months from 0: December 2024 becomes 124 and 11.
    std::tm start {};
    start.tm_year = year - 1900;
    start.tm_mon = month - 1;
    start.tm_mday = 1;
    std::tm end = start;
    // For December this makes the month 12, which timegm normalises to 1 January of the next year,
    // so the year's end needs no case of its own.
    end.tm_mon += 1;
    const std::vector<PlayedMatch> played
        = m_world.store().playedBetween(account, timegm(&start), timegm(&end));
    // Sums over the whole month, sent ahead of the lines: nets of 500 and -200 over 30 and 12
    // hands give 42 hands and 300.
    int hands = 0, net = 0;
    for (const PlayedMatch& p : played) {
        hands += p.hands;
        net += p.net;
    }
    m_server.send(connection, frame(0x101402, [&](QSystem::Net::QMessage& m) {
        m << 0 << hands << net << 0 << static_cast<int>(played.size());
        for (const PlayedMatch& p : played) {
            m << static_cast<long long>(p.match.id) << p.match.kind << fieldText(p.match.ownerName)
              << static_cast<unsigned int>(p.match.owner) << fieldText(p.match.name) << 0LL
              << static_cast<long long>(p.match.created) << 0 << p.match.length << 0 << p.match.smallBlind
              << p.match.bigBlind << p.net << 0;
        }
    }));
    std::printf("[world] records: account %d read the bills of %d-%d (%d tables)\n", account, year, month,
        static_cast<int>(played.size()));
    std::fflush(stdout);
}

// The bill of one match: every player's bring-in and result.
void FrontEndServer::billInfo(int connection, QSystem::Net::QMessage& message)
{
    int id = 0;
    message >> id;
    // An unreadable message and an unknown id end alike, in a reply that holds just the result 1.
    const std::optional<StoredMatch> match = message.HasError() ? std::nullopt : m_world.store().match(id);
    if (!match) {
        m_server.send(connection, frame(0x101404, [](QSystem::Net::QMessage& m) { m << 1; }));
        return;
    }
    const std::vector<MatchPlayer> players = m_world.store().matchResults(match->id);
    m_server.send(connection, frame(0x101404, [&](QSystem::Net::QMessage& m) {
        m << 0;
        writeMatchBill(m, *match, players);
    }));
    std::printf("[world] records: the bill of match %lld read (%d players)\n", match->id,
        static_cast<int>(players.size()));
    std::fflush(stdout);
}

// The buy-ins waiting at the owner's tables, grouped by table.
void FrontEndServer::applications(int connection, int account)
{
    // These pointers belong to the game server, which destroys ended tables in its tick. They hold
    // good while the world lock taken in onFrame is held and must not be kept beyond this call.
    const std::vector<const WorldTable*> tables = m_world.game().tablesAwaitingApproval(account);
    m_server.send(connection, frame(0x100a0e, [&](QSystem::Net::QMessage& m) {
        m << 0 << static_cast<int>(tables.size());
        for (const WorldTable* table : tables) {
            m << static_cast<int>(table->match().id) << 0 << fieldText(table->match().name)
              << static_cast<int>(table->applications().size());
            for (const auto& application : table->applications())
                m << application.first << fieldText(table->nicknameOf(application.first)) << 0LL
                  << application.second;
        }
    }));
}

// Approve (1) or refuse (2) a buy-in at one of the owner's tables.
void FrontEndServer::decideApplication(int connection, int account, QSystem::Net::QMessage& message)
{
    int match = 0, key = 0, applicant = 0, chips = 0, decision = 0;
    message >> match >> key >> applicant >> chips >> decision;
    // An unreadable message or a decision such as 3 stops before the table is asked. Result 0
    // means that the decision was carried out, whether it approved or refused; 1 means that it was
    // not.
    const bool known = !message.HasError() && (decision == 1 || decision == 2)
        && m_world.game().decideBuyIn(account, match, applicant, decision == 1);
    // match, key and applicant go back as they came, so the reply names the entry it settles.
    m_server.send(connection, frame(0x100a10, [&](QSystem::Net::QMessage& m) {
        m << (known ? 0 : 1) << match << key << applicant;
    }));
}

} // namespace world
