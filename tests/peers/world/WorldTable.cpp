// The messages of a table, in the order the client expects them: a hand's state and deal,
// the hole cards, the streets, the turns and actions, the pots at the end of each betting
// round, the public cards, the settlement with the cards shown, the final state.
#include "world/WorldTable.h"

#include "world/FrontEndServer.h"
#include "world/GameServer.h"
#include "world/Opponent.h"
#include "world/RecordStore.h"
#include "world/Records.h"
#include "world/World.h"

#include <algorithm>
#include <cstdio>

namespace world {

namespace {

using QSystem::Net::QMessage;

// The world's opponents have account ids of their own, far above the people's.
constexpr int kOpponentIdBase = 900000000;
// seatOpponent() picks a name modulo 9, which is the length of this list, so adding or removing a
// name means changing that number as well.
const char* const kOpponentNames[] = { "Ada", "Boris", "Chen", "Dora", "Emil", "Fay", "Gus", "Hana", "Ivo" };

// Results of the table's replies.
constexpr int kOk = 0;
// The shared failure answer for sitting, standing, starting, acting and reviewing. A client gets
// no finer reason from those replies; buying in has its own codes below.
constexpr int kFailed = 1;
// The seat still has chips, or an application of this account is waiting for the owner.
constexpr int kBringAlready = 101;
// The account is not a member, has no seat, or named a seat other than its own.
constexpr int kBringNotSeated = 102;
// The amount breaks the match's limits, or the balance could not be charged.
constexpr int kBringRefused = 103;

// One line of what happened at the table on the world's console; scripted runs read it.
template <typename... Args> void say(const char* format, Args... args)
{
    // The arguments go through C varargs, so a std::string has to be passed as c_str() and each
    // value has to fit its format, as %lld for a match id.
    std::printf(format, args...);
    // Flushed line by line, because output to a pipe is buffered and a script waiting for a line
    // would otherwise see it late.
    std::fflush(stdout);
}

} // namespace

// The dealer and the table's own generator take different seeds derived from one number, so a
// given seed fixes both while the opponents' draws do not start from the seed of the cards. The
// table registers its own address as listener and must therefore stay where it is while the dealer
// can report to it.
WorldTable::WorldTable(GameServer& server, const StoredMatch& match, uint64_t seed)
    : m_server(server)
    , m_match(match)
    , m_dealer(match.seats, match.smallBlind, match.bigBlind, seed)
    , m_random(seed ^ 0x9e3779b97f4a7c15ULL)
{
    m_dealer.setListener(this);
}

// Account 0 in m_seats marks an empty seat, so the comparison adds 1 for a held seat and 0 for a
// free one.
int WorldTable::seatedCount() const
{
    int n = 0;
    for (int s = 0; s < kMaxSeats; ++s)
        n += m_seats[s] != 0;
    return n;
}

bool WorldTable::isSeated(int account) const
{
    const auto it = m_members.find(account);
    return it != m_members.end() && it->second.seat >= 0;
}

// Null when the account is not at the table. The pointer leads into m_members and is dead once
// that entry is erased, so callers copy what they need first, as leave() does with the connection.
WorldTable::Member* WorldTable::member(int account)
{
    const auto it = m_members.find(account);
    return it == m_members.end() ? nullptr : &it->second;
}

// Null for a seat out of range, an empty seat, or a holder who is no longer a member. This lets
// callers pass -1, the value for no seat, without a check of their own.
WorldTable::Member* WorldTable::memberAt(int seat)
{
    return seat >= 0 && seat < kMaxSeats && m_seats[seat] ? member(m_seats[seat]) : nullptr;
}

void WorldTable::broadcast(const Bytes& bytes)
{
    // Connection 0 stands for nobody listening, the state disconnected() leaves behind while the
    // seat is kept.
    for (const auto& entry : m_members) {
        if (entry.second.connection)
            m_server.send(entry.second.connection, bytes);
    }
}

void WorldTable::sendTo(int account, const Bytes& bytes)
{
    const Member* m = member(account);
    if (m && m->connection)
        m_server.send(m->connection, bytes);
}

// Tells the whole table one member's standing. The member types set in this code are 1 without a
// seat, 2 seated and still to buy in, 3 waiting for the owner's approval, and 4 bought in. Only
// type 2 carries a deadline, 600 seconds ahead in wall-clock seconds: at 1000 it sends 1600. Set
// memberType before calling.
void WorldTable::playerState(const Member& m)
{
    const int chips = m.seat >= 0 ? m_dealer.chips(m.seat) : 0;
    const int deadline
        = m.memberType == 2 ? static_cast<int>(m_server.world().clock().wallSeconds() + 600) : 0;
    broadcast(frame(
        0x103507, [&](QMessage& out) { out << m.account << m.memberType << deadline << m.seat << chips; }));
}

void WorldTable::matchStatus()
{
    broadcast(frame(0x103307, [&](QMessage& out) {
        out << 0;
        writeMatchStatus(out, m_match);
    }));
}

// Builds the full state of the table for one viewer. The result depends on the account, since it
// holds that player's own hole cards, so it must not be broadcast.
Bytes WorldTable::snapshot(int account)
{
    return frame(0x103309, [&](QMessage& m) {
        m << kOk << static_cast<int>(m_match.id);
        writeMatchInfo(m, m_match);
        m << 2 << m_match.seats << m_match.smallBlind << m_match.bigBlind << 0
          << m_server.world().options().thinkTimeMs;
        writeMatchStatus(m, m_match);
        m << static_cast<int>(m_members.size());
        for (const auto& entry : m_members)
            writeMember(m, entry.first, entry.second.nickname, entry.second.photoId);
        const int toAct = m_dealer.seatToAct();
        m << 0 << m_handState << m_dealer.button() << toAct
          << (toAct >= 0 ? m_server.world().options().thinkTimeMs : 0) << 0
          << (m_dealer.handRunning() ? m_dealer.street() : 0);
        for (int i = 0; i < 5; ++i)
            m << (m_dealer.handRunning() ? m_dealer.board()[i] : -1);
        for (int s = 0; s < kMaxSeats; ++s) {
            const bool dealt = m_dealer.handRunning() && m_dealer.isDealt(s);
            m << dealt << (dealt ? m_seats[s] : 0);
        }
        const std::vector<int> pots = m_dealer.handRunning() ? m_dealer.potAmounts() : std::vector<int>();
        m << static_cast<int>(pots.size());
        for (int p : pots)
            m << p;
        // The count comes from m_seats while the loop below skips seats without a member. The two
        // agree as long as a seated account stays in m_members, which is why leave() empties the
        // seat before erasing the entry.
        m << seatedCount();
        for (int s = 0; s < kMaxSeats; ++s) {
            const Member* seated = memberAt(s);
            if (!seated)
                continue;
            writeMember(m, seated->account, seated->nickname, seated->photoId);
            // Hole cards go out to their holder during a running hand; for the other seats, and
            // between hands, -1 takes their place.
            const bool own = seated->account == account && m_dealer.handRunning();
            m << s << seated->memberType << 0 << m_dealer.chips(s)
              << (m_dealer.handRunning() ? m_dealer.status(s) : 0) << (own ? m_dealer.card(s, 0) : -1)
              << (own ? m_dealer.card(s, 1) : -1) << 0 << m_dealer.streetBet(s);
        }
        m << false << -1 << -1;
        m << -1 << -1;
        m << 0 << 0 << 0 << 0;
    });
}

// A known member, such as one who dropped, gets the new connection and is dealt in again if the
// seat was kept. A newcomer is entered before the broadcast and so receives it too, ahead of the
// snapshot.
void WorldTable::join(int account, int connection)
{
    World& world = m_server.world();
    if (Member* known = member(account)) {
        known->connection = connection;
        if (known->seat >= 0)
            m_dealer.setSittingOut(known->seat, false);
    } else {
        const std::optional<Account> a = world.store().account(account);
        Member m;
        m.account = account;
        // With no stored account the name is made from the id, for example Player42 for account
        // 42.
        m.nickname = a ? a->nickname : "Player" + std::to_string(account);
        m.photoId = a ? a->photoId : 0;
        m.connection = connection;
        m_members[account] = m;
        broadcast(frame(0x10330A, [&](QMessage& out) { writeMember(out, account, m.nickname, m.photoId); }));
    }
    m_server.send(connection, snapshot(account));
    say("[world] game: account %d joined match %lld\n", account, m_match.id);
}

// Gives up a seat and settles its money, leaving the member at the table. It does not erase from
// m_members, which finish() relies on while looping over that map. Without a seat it does nothing.
void WorldTable::leaveSeat(Member& m)
{
    if (m.seat < 0)
        return;
    const int seat = m.seat;
    World& world = m_server.world();
    // Chips held for an undecided buy-in are not with the dealer yet, so they go back separately
    // from those removePlayer() returns. Doing it first lets the balance pushed below include
    // both.
    withdrawApplication(m.account);
    if (!m.opponent) {
        const int back = m_dealer.removePlayer(seat);
        if (back > 0)
            world.store().addChips(m.account, back);
        world.store().setTableChips(m_match.id, m.account, 0);
        world.frontEnd().pushBalance(m.account);
    } else {
        m_dealer.removePlayer(seat);
    }
    // Cleared after the dealer has let the player go, so that a listener call made during the
    // removal can still find who held the seat.
    m_seats[seat] = 0;
    m.seat = -1;
    m.memberType = 1;
    broadcast(frame(0x103506, [&](QMessage& out) { out << m.account << seat; }));
}

void WorldTable::leave(int account)
{
    Member* m = member(account);
    if (!m)
        return;
    leaveSeat(*m);
    // Copied because the erase below destroys the member. For the same reason the answer goes
    // straight to the connection: sendTo() would no longer find the account.
    const int connection = m->connection;
    m_members.erase(account);
    if (connection)
        m_server.send(connection, frame(0x10330C, [](QMessage& out) { out << kOk; }));
    broadcast(frame(0x10330D, [&](QMessage& out) { out << account; }));
}

// A seated player keeps seat and chips and is marked as sitting out until join() lifts that;
// someone without a seat is removed as if they had left. The connection is cleared first, so the
// messages that follow are not sent to it.
void WorldTable::disconnected(int account)
{
    Member* m = member(account);
    if (!m)
        return;
    m->connection = 0;
    if (m->seat >= 0) {
        // Folded at once; the seat waits for the player to come back.
        m_dealer.foldSeat(m->seat);
        m_dealer.setSittingOut(m->seat, true);
        say("[world] game: account %d dropped, seat %d of match %lld kept\n", account, m->seat, m_match.id);
    } else {
        m_members.erase(account);
        broadcast(frame(0x10330D, [&](QMessage& out) { out << account; }));
    }
}

// Does not check that the seat is free: sit() and fillOpponents() do that before. The new holder
// has type 2 and no chips until a buy-in.
void WorldTable::takeSeat(Member& m, int seat)
{
    m_seats[seat] = m.account;
    m.seat = seat;
    m.memberType = 2;
    broadcast(frame(0x103503, [&](QMessage& out) { out << m.account << seat; }));
    playerState(m);
}

void WorldTable::sit(int account, int seat)
{
    Member* m = member(account);
    // A seat left during the hand it was dealt into takes nobody until that hand ends: its
    // chips could not play, and a buy-in there would be lost.
    const bool free = seat >= 0 && seat < m_match.seats && m_seats[seat] == 0 && m_dealer.canSeat(seat);
    if (!m || m->seat >= 0 || !free) {
        sendTo(account, frame(0x103502, [](QMessage& out) { out << kFailed; }));
        return;
    }
    // Answered before takeSeat(), so the player's client has its reply before the broadcast that
    // the seat is taken.
    sendTo(account, frame(0x103502, [&](QMessage& out) { out << kOk << seat; }));
    takeSeat(*m, seat);
    say("[world] game: account %d took seat %d of match %lld\n", account, seat, m_match.id);
}

void WorldTable::stand(int account)
{
    Member* m = member(account);
    const bool seated = m && m->seat >= 0;
    if (seated)
        leaveSeat(*m);
    sendTo(account, frame(0x103505, [&](QMessage& out) { out << (seated ? kOk : kFailed); }));
}

// Checks run from those without side effects to the one that takes money, and a refusal changes
// nothing. The seat must be the one the account holds. A player whose chips ran out may buy in
// again, since only a seat with chips left counts as already bought in.
void WorldTable::buyIn(int account, int chips, int seat)
{
    World& world = m_server.world();
    Member* m = member(account);
    auto reply = [&](int result) {
        sendTo(
            account, frame(0x103313, [&](QMessage& out) { out << result << (result == kOk ? chips : 0); }));
    };
    if (!m || m->seat < 0 || m->seat != seat) {
        reply(kBringNotSeated);
        return;
    }
    if ((m_dealer.isTaken(seat) && m_dealer.chips(seat) > 0) || m_applications.count(account)) {
        reply(kBringAlready);
        return;
    }
    // At least 1, so a unit of 0 cannot cause a division by zero below.
    const int unit = std::max(1, m_match.bringUnit);
    // The amount must be a whole number of units within the limits. With unit 200, minimum 1 and
    // maximum 10, 200 to 2000 pass in steps of 200; 500 fails because 100 is left over.
    const bool whole = chips > 0 && chips % unit == 0 && chips / unit >= m_match.bringMin
        && chips / unit <= m_match.bringMax;
    // The balance is charged inside the condition, and short-circuiting keeps a bad amount from
    // reaching it. Past this point the chips have left the balance and must end up at the table,
    // held in m_applications, or refunded.
    if (!whole || !world.store().addChips(account, -static_cast<long long>(chips))) {
        reply(kBringRefused);
        return;
    }
    reply(kOk);
    // The owner's own buy-in needs no approval. Others have already been told the request was
    // accepted, and learn the decision later through decideBuyIn().
    if (m_match.approval && account != m_match.owner) {
        // The chips are held from the balance until the owner decides.
        m_applications[account] = chips;
        say("[world] game: account %d asks to buy in %d at match %lld\n", account, chips, m_match.id);
        m->memberType = 3;
        playerState(*m);
        world.frontEnd().pushBalance(account);
        world.frontEnd().pushToAccount(m_match.owner, frame(0x100a11, [&](QMessage& out) {
            out << static_cast<int>(m_match.id) << 0 << fieldText(m_match.name) << account
                << fieldText(m->nickname) << 0LL << chips;
        }));
        return;
    }
    seatChips(*m, chips);
}

// Expects chips already taken from the balance. A seat the dealer knows is topped up, and a new
// one is entered with the amount. The stored table chips are read back from the dealer afterwards,
// so they include what was there before.
void WorldTable::seatChips(Member& m, int chips)
{
    World& world = m_server.world();
    if (m_dealer.isTaken(m.seat))
        m_dealer.addChips(m.seat, chips);
    else
        m_dealer.seatPlayer(m.seat, chips);
    world.store().addBuyIn(m_match.id, m.account, m.nickname, chips);
    say("[world] game: account %d bought in %d at match %lld\n", m.account, chips, m_match.id);
    world.store().setTableChips(m_match.id, m.account, m_dealer.chips(m.seat));
    m.memberType = 4;
    playerState(m);
    world.frontEnd().pushBalance(m.account);
    fillOpponents();
}

// Returns false and changes nothing unless the caller owns the match and the applicant is still
// seated with a waiting request. Approval moves the held chips to the table; refusal returns them
// to the balance and puts the player back to type 2, free to ask again.
bool WorldTable::decideBuyIn(int owner, int applicant, bool approve)
{
    const auto it = m_applications.find(applicant);
    Member* m = member(applicant);
    if (owner != m_match.owner || it == m_applications.end() || !m || m->seat < 0)
        return false;
    // Taken out before the erase, which invalidates the iterator. Erasing at once also means the
    // same request cannot be decided or refunded twice.
    const int chips = it->second;
    m_applications.erase(it);
    sendTo(applicant, frame(0x103522, [&](QMessage& out) { out << 0 << 0 << (approve ? 1 : 2); }));
    if (approve) {
        seatChips(*m, chips);
    } else {
        m_server.world().store().addChips(applicant, chips);
        m_server.world().frontEnd().pushBalance(applicant);
        m->memberType = 2;
        playerState(*m);
    }
    return true;
}

// Refunds the held chips and tells the owner the request is gone. It does not push the new balance
// itself: leaveSeat(), which calls it, does that at the end of the settlement.
void WorldTable::withdrawApplication(int account)
{
    const auto it = m_applications.find(account);
    if (it == m_applications.end())
        return;
    m_server.world().store().addChips(account, it->second);
    m_applications.erase(it);
    m_server.world().frontEnd().pushToAccount(m_match.owner,
        frame(0x100a12, [&](QMessage& out) { out << static_cast<int>(m_match.id) << 0 << account; }));
}

std::string WorldTable::nicknameOf(int account) const
{
    const auto it = m_members.find(account);
    return it == m_members.end() ? std::string() : it->second.nickname;
}

// The status moves from 0, created, to 1 here, to 2 in tick() with the first hand, and to 3 in
// finish(). Only the owner can start, and only from 0. The start time set here is what a timed
// match is measured from.
void WorldTable::startMatch(int account)
{
    if (account != m_match.owner || m_match.status != 0) {
        sendTo(account, frame(0x103311, [](QMessage& out) { out << kFailed; }));
        return;
    }
    m_match.status = 1;
    m_match.started = m_server.world().clock().wallSeconds();
    m_server.world().store().updateMatch(m_match);
    sendTo(account, frame(0x103311, [](QMessage& out) { out << kOk; }));
    matchStatus();
    fillOpponents();
}

void WorldTable::endMatch(int account)
{
    if (account == m_match.owner && !ended())
        finish();
}

void WorldTable::finish()
{
    World& world = m_server.world();
    // Seats are emptied before the status changes and the results are read, so table chips are
    // back in the balances, and a hand that this brings to its end is still recorded and counted
    // for the bill.
    for (auto& entry : m_members)
        leaveSeat(entry.second);
    m_match.status = 3;
    world.store().updateMatch(m_match);
    matchStatus();
    say("[world] game: match %lld ended after %d hands\n", m_match.id, m_match.handsPlayed);
    const Bytes ended = frame(0x102216, [&](QMessage& out) { out << static_cast<long long>(m_match.id); });
    const std::vector<MatchPlayer> players = world.store().matchResults(m_match.id);
    const Bytes bill = frame(0x101405, [&](QMessage& out) { writeMatchBill(out, m_match, players); });
    for (const auto& entry : m_members) {
        if (entry.second.opponent)
            continue;
        world.frontEnd().pushToAccount(entry.first, ended);
        // A match without a hand has nothing to settle, so its players hear that it ended but get
        // no bill.
        if (m_match.handsPlayed > 0) {
            world.frontEnd().pushToAccount(entry.first, bill);
            say("[world] front-end: the bill of match %lld went to account %d\n", m_match.id, entry.first);
        }
    }
    world.frontEnd().clubMatchEnded(m_match.id);
    // Kept as the last step: nothing after it uses the table, and tick() returns straight after
    // finish().
    m_server.tableEnded(m_match.id);
}

void WorldTable::seatOpponent(int seat)
{
    Member m;
    // The id joins the match and the seat: match 123456, seat 3 gives 23456 * 10 + 3 = 234563, so
    // 900234563. The seat fills the last digit and has to stay below 10 for ids at one table to
    // differ.
    m.account = kOpponentIdBase + static_cast<int>(m_match.id % 100000) * 10 + seat;
    // The counter at 1 gives Ada, at 9 Ivo, and at 10 Ada again.
    m.nickname = std::string("Bot ") + kOpponentNames[(m_nextOpponent++ - 1) % 9];
    m.opponent = true;
    m_members[m.account] = m;
    broadcast(frame(0x10330A, [&](QMessage& out) { writeMember(out, m.account, m.nickname, 0); }));
    // The map holds a copy of m, so the steps below have to work on the stored entry; changes to
    // the local one would be lost.
    Member& seated = m_members[m.account];
    takeSeat(seated, seat);
    m_dealer.seatPlayer(seat, opponentStake());
    // Its bring-in is kept as a person's is, so that the bill shows what it brought.
    World& world = m_server.world();
    world.store().addBuyIn(m_match.id, seated.account, seated.nickname, opponentStake());
    world.store().setTableChips(m_match.id, seated.account, m_dealer.chips(seat));
    seated.memberType = 4;
    playerState(seated);
    say("[world] game: opponent %s took seat %d of match %lld\n", seated.nickname.c_str(), seat, m_match.id);
}

// An opponent brings in the middle of what the table allows, each time it sits or runs out.
int WorldTable::opponentStake() const
{
    // The halving rounds down: limits 1 and 10 give 11 / 2 = 5 units, which at 200 a unit is 1000
    // chips. At least one unit is brought in.
    return m_match.bringUnit * std::max(1, (m_match.bringMin + m_match.bringMax) / 2);
}

// Tops the seated opponents up to the number in the options, lowest free seat first, and does
// nothing before the start or after the end. It can be called repeatedly, since those already
// seated are counted first.
void WorldTable::fillOpponents()
{
    if (m_match.status < 1 || ended())
        return;
    int opponents = 0;
    for (const auto& entry : m_members)
        opponents += entry.second.opponent && entry.second.seat >= 0;
    for (int s = 0; s < m_match.seats && opponents < m_server.world().options().opponents; ++s) {
        // Both records must agree that the seat is free: the table's holder is cleared on leaving,
        // but the dealer may still have the seat in use.
        if (m_seats[s] == 0 && !m_dealer.isTaken(s)) {
            seatOpponent(s);
            ++opponents;
        }
    }
}

// Hands start only while a connected person has chips, so opponents do not play on among
// themselves.
bool WorldTable::personCanPlay() const
{
    for (const auto& entry : m_members) {
        const Member& m = entry.second;
        if (!m.opponent && m.connection && m.seat >= 0 && m_dealer.chips(m.seat) > 0)
            return true;
    }
    return false;
}

void WorldTable::act(int account, int code, int amount)
{
    Member* m = member(account);
    HoldemDealer::Result result = HoldemDealer::Result::NotYourTurn;
    // The code comes from the client, so its range is checked before the cast to Act. Anything
    // outside 0 to 4, or sent without a seat, keeps the initial NotYourTurn and is answered as
    // failed.
    if (m && m->seat >= 0 && code >= 0 && code <= 4)
        result = m_dealer.act(m->seat, static_cast<Act>(code), amount);
    if (result == HoldemDealer::Result::Ok)
        say("[world] game: account %d acted %d (%d) at match %lld\n", account, code, amount, m_match.id);
    sendTo(account,
        frame(0x10350C, [&](QMessage& out) { out << (result == HoldemDealer::Result::Ok ? kOk : kFailed); }));
}

void WorldTable::review(int account, int handNo)
{
    WorldStore& store = m_server.world().store();
    const int latest = store.lastHand(m_match.id);
    // Zero, a negative number or one past the end means the latest hand. If no hand has been
    // played there are no lines and the request fails.
    if (handNo <= 0 || handNo > latest)
        handNo = latest;
    const std::vector<HandLine> lines = handNo > 0 ? store.hand(m_match.id, handNo) : std::vector<HandLine>();
    if (lines.empty()) {
        sendTo(account, frame(0x10351C, [](QMessage& out) { out << kFailed; }));
        return;
    }
    say("[world] game: account %d reviews hand %d of match %lld\n", account, handNo, m_match.id);
    sendTo(account, frame(0x10351C, [&](QMessage& out) {
        const CollectState collect = m_server.world().frontEnd().collectState(account, m_match.id, handNo);
        out << kOk << handNo << collect.count << collect.limit << latest << collect.collected
            << static_cast<int>(lines.size());
        for (const HandLine& l : lines) {
            // Cards the player did not show stay hidden from the others.
            const bool visible = l.account == account || l.category >= 0;
            out << 0 << fieldText(l.nickname) << l.photoId << l.account << l.folded
                << (visible ? l.cards[0] : -1) << (visible ? l.cards[1] : -1);
            for (int c : l.board)
                out << c;
            out << (visible ? l.category : -1);
            for (int c : l.best)
                out << (visible ? c : -1);
            out << l.net << 0;
        }
    }));
}

void WorldTable::scoreboard(int account)
{
    const std::vector<MatchPlayer> players = m_server.world().store().matchPlayers(m_match.id);
    sendTo(account, frame(0x103326, [&](QMessage& out) {
        out << kOk << static_cast<int>(players.size());
        for (const MatchPlayer& p : players) {
            const Member* m = member(p.account);
            // The dealer has the live count for someone seated; for others the stored value is
            // used, which leaveSeat() set to 0.
            const int chips = m && m->seat >= 0 ? m_dealer.chips(m->seat) : p.chips;
            out << p.account << fieldText(p.nickname) << true << 0 << p.buyIn << chips;
        }
    }));
    say("[world] game: account %d read the scoreboard of match %lld, %zu players\n", account, m_match.id,
        players.size());
}

void WorldTable::emote(int account, int emote, int toSeat)
{
    const Member* m = member(account);
    sendTo(account, frame(0x103702, [](QMessage& out) { out << kOk << 0; }));
    const int from = m ? m->seat : -1;
    broadcast(frame(0x103703, [&](QMessage& out) { out << emote << 0 << from << toSeat; }));
}

// Moves the table on by at most one step per call: one overdue turn, the end of the match, or the
// next hand. A running hand returns early, so the limits are looked at between hands. The argument
// must be on the same millisecond clock as nowMs(), from which the deadlines are made.
void WorldTable::tick(int64_t now)
{
    if (ended())
        return;
    World& world = m_server.world();
    if (m_dealer.handRunning()) {
        const int seat = m_dealer.seatToAct();
        if (seat >= 0 && now >= m_turnDeadline) {
            Member* m = memberAt(seat);
            if (m && m->opponent) {
                playFor(m_dealer, seat, m_random);
            } else {
                // Time is up (or nobody is there): check when free, else fold.
                if (m_dealer.act(seat, Act::Check, 0) != HoldemDealer::Result::Ok)
                    m_dealer.act(seat, Act::Fold, 0);
            }
        }
        return;
    }
    // A timed match ends when its time is up, after the hand that was running; with a hand
    // limit also after that many hands.
    const int handLimit = world.options().matchHands;
    // Measured in wall-clock seconds, with the length in minutes: a start at 1000 and a length of
    // 60 ends at 1000 + 3600 = 4600. Other modes have no time limit here.
    const bool timeUp = m_match.mode == 1 && m_match.started > 0
        && world.clock().wallSeconds() >= m_match.started + m_match.length * 60LL;
    if (m_match.status >= 1 && (timeUp || (handLimit > 0 && m_match.handsPlayed >= handLimit))) {
        finish();
        return;
    }
    if (now < m_nextHand || m_match.status < 1)
        return;
    // The hand is over once its pause has passed, whether or not another can start: a player
    // who went broke, alone at the table, can then stand up and leave.
    if (m_handState == 2) {
        m_handState = 0;
        broadcast(frame(0x103508, [&](QMessage& out) { out << 0 << m_dealer.button(); }));
    }
    if (!personCanPlay() || !m_dealer.canStartHand())
        return;
    if (m_match.status == 1) {
        m_match.status = 2;
        world.store().updateMatch(m_match);
        matchStatus();
    }
    m_dealer.startHand();
}

void WorldTable::onHandStarted(int button)
{
    m_handState = 1;
    // Noted at the deal because m_seats changes when somebody leaves during the hand;
    // onHandEnded() uses this copy to credit the line to the right account.
    for (int s = 0; s < kMaxSeats; ++s)
        m_dealtAccounts[s] = m_dealer.isDealt(s) ? m_seats[s] : 0;
    broadcast(frame(0x103508, [&](QMessage& out) { out << 1 << button; }));
    broadcast(frame(0x103511, [&](QMessage& out) {
        for (int s = 0; s < kMaxSeats; ++s)
            out << m_dealer.isDealt(s) << (m_dealer.isDealt(s) ? m_seats[s] : 0);
    }));
}

void WorldTable::onHoleCards(int seat, int card1, int card2)
{
    // Sent to the seat's holder alone; a broadcast would show the cards to the table.
    if (const Member* m = memberAt(seat))
        sendTo(m->account, frame(0x103512, [&](QMessage& out) { out << card1 << card2; }));
}

void WorldTable::onStreet(int street)
{
    broadcast(frame(0x103510, [&](QMessage& out) { out << street; }));
}

void WorldTable::onAction(int seat, int code, int amount)
{
    broadcast(frame(0x10350D, [&](QMessage& out) {
        out << seat << code << amount << m_dealer.chips(seat) << m_dealer.streetBet(seat)
            << m_dealer.potTotal();
    }));
}

// Sets the deadline that tick() waits for. With opponentThinkMs at 1000 an opponent acts after 500
// plus 0 to 1000 ms; the + 1 includes the upper end and avoids a modulo by zero when the option is
// 0. For a dropped player the deadline is now, so the next tick checks or folds.
void WorldTable::onTurn(int seat)
{
    const WorldOptions& options = m_server.world().options();
    const int64_t now = m_server.world().clock().nowMs();
    const Member* m = memberAt(seat);
    if (m && m->opponent)
        m_turnDeadline = now + options.opponentThinkMs / 2
            + static_cast<int64_t>(m_random() % (options.opponentThinkMs + 1));
    else if (m && m->connection)
        m_turnDeadline = now + options.thinkTimeMs;
    else
        m_turnDeadline = now; // the player is gone
    broadcast(frame(0x103517, [&](QMessage& out) { out << seat << -1; }));
}

void WorldTable::onRoundEnded(const std::vector<int>& pots)
{
    broadcast(frame(0x10350F, [&](QMessage& out) {
        out << 0 << static_cast<int>(pots.size());
        for (int p : pots)
            out << p;
    }));
}

void WorldTable::onPublicCards(const int* five)
{
    broadcast(frame(0x103513, [&](QMessage& out) {
        for (int i = 0; i < 5; ++i)
            out << five[i];
    }));
}

// Sends the settlement first, then the shown cards and state 2, which starts the pause that tick()
// ends. After that it writes the record and deals with empty stacks. The stored hand and the
// match's hand count change together here.
void WorldTable::onHandEnded(const HandResult& result)
{
    World& world = m_server.world();
    int lines = 0;
    // This count precedes the lines in the message, so it must use the same dealt test as the loop
    // that writes them.
    for (int s = 0; s < kMaxSeats; ++s)
        lines += result.seats[s].dealt;
    broadcast(frame(0x103509, [&](QMessage& out) {
        out << lines;
        for (int s = 0; s < kMaxSeats; ++s) {
            const SeatResult& r = result.seats[s];
            if (!r.dealt)
                continue;
            out << m_seats[s] << s << r.chipsAfter << r.won;
            for (int p = 0; p < kMaxSeats; ++p)
                out << r.wonByPot[p];
        }
        out << 0;
        for (int s = 0; s < kMaxSeats; ++s) {
            const SeatResult& r = result.seats[s];
            out << 0 << 0 << (r.shown ? r.cards[0] : -1) << (r.shown ? r.cards[1] : -1) << 0 << 0;
        }
        for (int i = 0; i < 5; ++i)
            out << 0;
        for (int i = 0; i < 5; ++i)
            out << result.board[i];
    }));
    if (result.showdown) {
        broadcast(frame(0x10352F, [&](QMessage& out) {
            for (int s = 0; s < kMaxSeats; ++s)
                out << (result.seats[s].shown ? result.seats[s].cards[0] : -1)
                    << (result.seats[s].shown ? result.seats[s].cards[1] : -1);
        }));
    }
    m_handState = 2;
    broadcast(frame(0x103508, [&](QMessage& out) { out << 2 << result.button; }));

    // The record, the balances at the table, the match's count of hands.
    std::vector<HandLine> record;
    for (int s = 0; s < kMaxSeats; ++s) {
        const SeatResult& r = result.seats[s];
        if (!r.dealt)
            continue;
        // The table ending during a hand empties its seats one after another before the hand
        // ends: the record keeps the players dealt in.
        const Member* m = memberAt(s);
        HandLine line;
        line.account = m_dealtAccounts[s] ? m_dealtAccounts[s] : m_seats[s];
        // Someone who only gave up the seat is still a member and is named from there, opponents
        // included. The store is asked for those who have left the table altogether.
        if (const Member* dealt = member(line.account)) {
            line.nickname = dealt->nickname;
            line.photoId = dealt->photoId;
        } else if (const std::optional<Account> a = world.store().account(line.account)) {
            line.nickname = a->nickname;
            line.photoId = a->photoId;
        }
        line.seat = s;
        line.folded = r.folded;
        line.cards[0] = r.cards[0];
        line.cards[1] = r.cards[1];
        std::copy(result.board, result.board + 5, line.board);
        line.category = r.shown ? r.category : -1;
        std::copy(r.best, r.best + 5, line.best);
        // For example, 300 put in and 500 won gives 200; folding after putting in 50 gives -50.
        line.net = r.won - r.putIn;
        record.push_back(line);
        // Skipped for a seat already given up, whose stored chips were settled by leaveSeat().
        // sit() refuses such a seat until the hand ends, so a holder found here is the player who
        // was dealt in.
        if (m)
            world.store().setTableChips(m_match.id, m->account, r.chipsAfter);
    }
    // Raised before saving, so hands are numbered from 1 and the record and the replay share the
    // number.
    ++m_match.handsPlayed;
    world.store().saveHand(m_match.id, m_match.handsPlayed, record);
    RecordStore(world.store().db())
        .saveReplay(m_match.id, m_match.handsPlayed, world.clock().wallSeconds(), result);
    std::string shown;
    for (const HandLine& line : record) {
        if (line.category >= 0)
            shown += (shown.empty() ? "" : ",") + std::to_string(line.account);
    }
    if (result.showdown)
        say("[world] game: match %lld hand %d ended at the showdown of accounts %s\n", m_match.id,
            m_match.handsPlayed, shown.c_str());
    else
        say("[world] game: match %lld hand %d ended without a showdown\n", m_match.id, m_match.handsPlayed);
    world.store().updateMatch(m_match);
    matchStatus();

    // Opponents buy in again; a person out of chips waits to buy in.
    for (int s = 0; s < kMaxSeats; ++s) {
        Member* m = memberAt(s);
        // The dealer's count is read after the settlement. Seats with chips left need nothing; the
        // others are told to the table with their new standing.
        if (!m || m_dealer.chips(s) > 0)
            continue;
        if (m->opponent) {
            m_dealer.addChips(s, opponentStake());
            world.store().addBuyIn(m_match.id, m->account, m->nickname, opponentStake());
            world.store().setTableChips(m_match.id, m->account, m_dealer.chips(s));
        } else {
            m->memberType = 2;
        }
        playerState(*m);
    }
    // Counted from the end of the work above; until then tick() keeps the settled hand on show and
    // starts no other.
    m_nextHand = world.clock().nowMs() + world.options().handPauseMs;
}

} // namespace world
