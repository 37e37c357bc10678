/*
 * Writes each finished hand as a button row, starting stacks and numbered actions, and reads them
 * back joined with the hand lines that WorldStore keeps. The career counts come from several
 * queries merged in memory by match and hand, then added up in one pass. Baccarat bets become
 * visible to the readers here once their round has a settlement row. A statement that fails to
 * prepare is reported on stderr and yields no rows, so readers then return empty or zero results
 * instead of throwing.
 */
#include "world/RecordStore.h"
#include "world/SqlStatement.h"

#include <sqlite3.h>

#include <cstdio>
#include <map>

namespace world {

namespace {

// The store's statements, whose failures are said as the record store's.
class Query : public SqlStatement {
public:
    Query(sqlite3* db, const char* sql)
        : SqlStatement(db, sql, "record store")
    {
    }
};

// Runs SQL without parameters or results. A failure is printed but not returned, so the caller
// carries on. The message is allocated by SQLite and has to go back through sqlite3_free.
void exec(sqlite3* db, const char* sql)
{
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        std::fprintf(stderr, "[world] record store: %s\n", message ? message : "?");
        sqlite3_free(message);
    }
}

// Code 1 is a call, 2 a bet or raise and 3 an all-in. The blinds have codes of their own, so
// posting one does not count as choosing to play.
bool voluntary(int code)
{
    return code == 1 || code == 2 || code == 3;
}

bool aggressive(int code)
{
    return code == 2 || code == 3;
}

} // namespace

// Everything goes into one transaction, so a reader of the database sees the whole replay or none
// of it. SQLite does not nest BEGIN, so the caller must not have a transaction open on this
// connection.
void RecordStore::saveReplay(long long match, int hand, long long time, const HandResult& result)
{
    exec(m_db, "BEGIN");
    {
        Query q(m_db, "INSERT OR REPLACE INTO hand_replays (match, hand, button, time) VALUES (?, ?, ?, ?)");
        q.bind(1, match).bind(2, hand).bind(3, result.button).bind(4, time).run();
    }
    // What a seat had before the deal: what it ends with, less what the pots paid it, plus
    // what it put in (an unmatched bet that came back is not in either).
    int chips[kMaxSeats] = {};
    for (int s = 0; s < kMaxSeats; ++s) {
        const SeatResult& r = result.seats[s];
        if (!r.dealt)
            continue;
        // A seat that ends with 1200 after winning 300 and putting in 100 began with 1200 - 300 +
        // 100 = 1000. Seats that were not dealt in get no row.
        chips[s] = r.chipsAfter - r.won + r.putIn;
        Query q(m_db, "INSERT OR REPLACE INTO hand_starts (match, hand, seat, chips) VALUES (?, ?, ?, ?)");
        q.bind(1, match).bind(2, hand).bind(3, s).bind(4, chips[s]).run();
    }
    int step = 0;
    for (const ActionRecord& a : result.actions) {
        // The seat indexes chips, so one out of range is skipped. It takes no step number, which
        // keeps the stored steps consecutive from 0.
        if (a.seat < 0 || a.seat >= kMaxSeats)
            continue;
        // chips turns from the starting stack into a running one here, so the actions must come in
        // the order played: from 1000, a blind of 10 stores 990 left and a call of 90 then stores
        // 900.
        chips[a.seat] -= a.amount;
        Query q(m_db,
            "INSERT OR REPLACE INTO hand_actions (match, hand, step, street, seat, code, amount, chips_left)"
            " VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
        q.bind(1, match).bind(2, hand).bind(3, step++).bind(4, a.street).bind(5, a.seat).bind(6, a.code);
        q.bind(7, a.amount).bind(8, chips[a.seat]).run();
    }
    exec(m_db, "COMMIT");
}

// The replay row is looked up first and the lines second; without either there is no result. A
// hand that has both but no stored actions is still returned, with an empty action list.
std::optional<HandReplay> RecordStore::replay(WorldStore& store, long long match, int hand)
{
    HandReplay r;
    r.match = match;
    r.hand = hand;
    {
        Query q(m_db, "SELECT button, time FROM hand_replays WHERE match = ? AND hand = ?");
        q.bind(1, match).bind(2, hand);
        if (!q.row())
            return std::nullopt;
        r.button = q.number(0);
        r.time = q.integer(1);
    }
    r.lines = store.hand(match, hand);
    if (r.lines.empty())
        return std::nullopt;
    for (const HandLine& line : r.lines) {
        // One value is pushed for every line, 0 when the seat has no starting row, so that
        // startChips[i] stays beside lines[i].
        Query q(m_db, "SELECT chips FROM hand_starts WHERE match = ? AND hand = ? AND seat = ?");
        q.bind(1, match).bind(2, hand).bind(3, line.seat);
        r.startChips.push_back(q.row() ? q.number(0) : 0);
    }
    Query q(m_db,
        "SELECT street, seat, code, amount, chips_left FROM hand_actions WHERE match = ? AND hand = ?"
        " ORDER BY step");
    q.bind(1, match).bind(2, hand);
    while (q.row())
        r.actions.push_back({ q.number(0), q.number(1), q.number(2), q.number(3), q.number(4) });
    return r;
}

// The hand lines decide which hands count. The button and the actions are then added to those
// hands, and the totals are taken last, when every flag of a hand is known.
CareerCounts RecordStore::career(int account)
{
    CareerCounts c;
    struct Played {
        int seat = 0;
        bool flop = false; // the hand reached the flop
        int category = -1;
        int net = 0;
        int button = -1;
        bool foldedBeforeFlop = false;
        bool voluntary = false;
        bool raised = false;
        bool smallBlind = false;
        bool bigBlind = false;
        bool allIn = false;
    };
    // Keyed by match and hand number, since hand numbers alone can repeat between matches.
    std::map<std::pair<long long, int>, Played> hands;
    {
        Query q(m_db, "SELECT match, hand, seat, board, category, net FROM hand_lines WHERE account = ?");
        q.bind(1, account);
        while (q.row()) {
            Played p;
            p.seat = q.number(2);
            // An empty board, or one whose text begins with '-', means the hand ended before the
            // flop.
            p.flop = !q.text(3).empty() && q.text(3)[0] != '-';
            p.category = q.number(4);
            p.net = q.number(5);
            hands[{ q.integer(0), q.number(1) }] = p;
        }
    }
    {
        Query q(m_db,
            "SELECT r.match, r.hand, r.button FROM hand_replays r JOIN hand_lines l ON l.match = r.match AND"
            " l.hand = r.hand WHERE l.account = ?");
        q.bind(1, account);
        while (q.row()) {
            // A hand without a replay row keeps the button at -1, which matches no seat from 0 up,
            // so it does not count as played on the button.
            const auto it = hands.find({ q.integer(0), q.number(1) });
            if (it != hands.end())
                it->second.button = q.number(2);
        }
    }
    {
        // The join includes the seat, so the actions of the other players in the same hand are
        // left out.
        Query q(m_db,
            "SELECT a.match, a.hand, a.street, a.code FROM hand_actions a JOIN hand_lines l ON l.match ="
            " a.match AND l.hand = a.hand AND l.seat = a.seat WHERE l.account = ? ORDER BY a.match, a.hand,"
            " a.step");
        q.bind(1, account);
        while (q.row()) {
            const auto it = hands.find({ q.integer(0), q.number(1) });
            if (it == hands.end())
                continue;
            Played& p = it->second;
            const int street = q.number(2);
            const int code = q.number(3);
            // Flags are only ever set, so a hand counts once however often the player acts: a big
            // blind followed by a call and a raise before the flop gives one big blind, one
            // voluntary hand and one raised hand.
            p.allIn = p.allIn || code == 3;
            p.smallBlind = p.smallBlind || code == kCodeSmallBlind;
            p.bigBlind = p.bigBlind || code == kCodeBigBlind;
            if (street == 1) {
                p.voluntary = p.voluntary || voluntary(code);
                p.raised = p.raised || aggressive(code);
                p.foldedBeforeFlop = p.foldedBeforeFlop || code == 4;
            } else {
                // From the flop on, single actions are counted instead of hands. postflopActions
                // takes every code, so it can exceed the aggressive actions and calls together.
                c.postflopAggressive += aggressive(code);
                c.postflopCalls += code == 1;
                ++c.postflopActions;
            }
        }
    }
    // Serves as a set: its size is the number of different matches among the hands.
    std::map<long long, bool> tables;
    for (const auto& entry : hands) {
        const Played& p = entry.second;
        tables[entry.first.first] = true;
        ++c.hands;
        c.won += p.net > 0;
        c.result += p.net;
        c.voluntary += p.voluntary;
        c.preflopRaises += p.raised;
        // The board can go on to the flop after this player folded, so the fold is checked as
        // well.
        c.sawFlop += p.flop && !p.foldedBeforeFlop;
        // A category of -1 means no showdown for the player, while 0 already counts as one.
        // Breaking even is not a win, neither here nor in won.
        c.showdowns += p.category >= 0;
        c.showdownsWon += p.category >= 0 && p.net > 0;
        c.allIns += p.allIn;
        c.smallBlinds += p.smallBlind;
        c.smallBlindFolds += p.smallBlind && p.foldedBeforeFlop;
        c.bigBlinds += p.bigBlind;
        c.bigBlindFolds += p.bigBlind && p.foldedBeforeFlop;
        c.buttons += p.button == p.seat;
        c.buttonVoluntary += p.button == p.seat && p.voluntary;
        c.blindVoluntary += (p.smallBlind || p.bigBlind) && p.voluntary;
    }
    c.tables = static_cast<int>(tables.size());
    // Taken from the buy-ins of the matches, so it includes tables where the account has no hand
    // lines. SUM over no rows is NULL, which IFNULL turns into 0.
    Query q(m_db, "SELECT IFNULL(SUM(buy_in), 0) FROM match_players WHERE account = ?");
    q.bind(1, account);
    if (q.row())
        c.bringIn = q.integer(0);
    return c;
}

bool RecordStore::playedAt(int account, long long match)
{
    Query q(m_db, "SELECT 1 FROM hand_lines WHERE match = ? AND account = ? LIMIT 1");
    q.bind(1, match).bind(2, account);
    return q.row();
}

std::vector<long long> RecordStore::ownedTablesBetween(int owner, long long from, long long to)
{
    std::vector<long long> out;
    // The end of the range is exclusive, so a table created exactly at a limit falls into just one
    // of two adjoining ranges. The id settles the order of tables created in the same second.
    Query q(m_db,
        "SELECT id FROM matches WHERE owner = ? AND created >= ? AND created < ? AND hands > 0 ORDER BY"
        " created, id");
    q.bind(1, owner).bind(2, from).bind(3, to);
    while (q.row())
        out.push_back(q.integer(0));
    return out;
}

void RecordStore::baccaratSettled(long long room, int round, long long time)
{
    Query q(m_db, "INSERT OR REPLACE INTO baccarat_settled (room, round, time) VALUES (?, ?, ?)");
    q.bind(1, room).bind(2, round).bind(3, time).run();
}

std::vector<SettledBet> RecordStore::baccaratBets(int account, long long from, long long to)
{
    std::vector<SettledBet> out;
    // The inner join drops bets whose round is not settled yet. The left joins keep a settled bet
    // whose room or round row is absent, with an empty name or winner 0. The rowid orders bets
    // that share a settlement time.
    Query q(m_db,
        "SELECT b.room, IFNULL(r.name, ''), b.round, s.time, IFNULL(d.winner, 0), b.area, b.amount,"
        " IFNULL(b.returned, 0) FROM baccarat_bets b JOIN baccarat_settled s ON s.room = b.room AND"
        " s.round = b.round LEFT JOIN baccarat_rooms r ON r.id = b.room LEFT JOIN baccarat_rounds d ON"
        " d.room = b.room AND d.round = b.round WHERE b.account = ? AND s.time >= ? AND s.time < ?"
        " ORDER BY s.time, b.rowid");
    q.bind(1, account).bind(2, from).bind(3, to);
    while (q.row())
        out.push_back({ q.integer(0), q.text(1), q.number(2), q.integer(3), q.number(4), q.number(5),
            q.number(6), q.number(7) });
    return out;
}

std::vector<long long> RecordStore::baccaratBetTimes(int account)
{
    std::vector<long long> out;
    // DISTINCT gives one time for several bets in a round, and also for different rounds settled
    // in the same second.
    Query q(m_db,
        "SELECT DISTINCT s.time FROM baccarat_bets b JOIN baccarat_settled s ON s.room = b.room AND"
        " s.round = b.round WHERE b.account = ? ORDER BY s.time DESC");
    q.bind(1, account);
    while (q.row())
        out.push_back(q.integer(0));
    return out;
}

} // namespace world
