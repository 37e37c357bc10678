// The records pages' side of the front-end server, answered from the hands played and the
// baccarat rounds settled, as the store keeps them: the career record and its statistic,
// the commission of a table and the owner's commission by month (the world takes none, so
// each table's commission is 0), the replays of the hands played, and the baccarat
// statistics and settlement history. Each answer says so on the console for the scripted runs.
#include "world/FrontEndServer.h"

#include "world/GameServer.h"
#include "world/RecordStore.h"
#include "world/Wire.h"
#include "world/World.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <set>

namespace world {

namespace {

using QSystem::Net::QMessage;

constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kStatisticPrice = 10; // diamonds
// The statistics page asks for its rows in pages.
constexpr int kStatisticsPage = 20;
constexpr int kSettlementPeriods = 8;
constexpr long long kDay = 86400;
constexpr long long kWeek = 7 * kDay;
// What the hands of a table's commission may take of a frame's body, its head aside.
constexpr size_t kCommissionBudget = QSystem::Net::kMaxBodySize - 64;

template <typename... Args> void say(const char* format, Args... args)
{
    std::printf(format, args...);
    std::fflush(stdout);
}

// A frame whose body has two doubles between its leading and its trailing fields, since the
// message writer has no writer of its own for them: MessagePack's float 64 form.
Bytes frameWithDoubles(unsigned int msgId, const std::function<void(QMessage&)>& before, double first,
    double second, const std::function<void(QMessage&)>& after)
{
    Bytes bytes = frame(msgId, before);
    for (double value : { first, second }) {
        uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        bytes.push_back(0xcb);
        for (int i = 7; i >= 0; --i)
            bytes.push_back(static_cast<uint8_t>(bits >> (8 * i)));
    }
    const Bytes rest = frame(0, after);
    bytes.insert(bytes.end(), rest.begin() + QSystem::Net::kFrameHeaderSize, rest.end());
    QSystem::Net::writeFrameWord(bytes.data() + QSystem::Net::kFrameLengthOffset,
        static_cast<unsigned int>(bytes.size() - QSystem::Net::kFramePrefixSize));
    return bytes;
}

// [from, to) of a calendar month in UTC, as the month's bills count it; false for no month.
bool monthBounds(int year, int month, long long& from, long long& to)
{
    if (month < 1 || month > 12 || year < 1970 || year > 9999)
        return false;
    std::tm start {};
    start.tm_year = year - 1900;
    start.tm_mon = month - 1;
    start.tm_mday = 1;
    std::tm end = start;
    end.tm_mon += 1;
    from = timegm(&start);
    to = timegm(&end);
    return true;
}

std::tm utc(long long seconds)
{
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm out {};
    gmtime_r(&t, &out);
    return out;
}

std::string dateText(long long seconds, const char* pattern)
{
    const std::tm t = utc(seconds);
    char text[32] = {};
    std::strftime(text, sizeof text, pattern, &t);
    return text;
}

// Settlement periods are weeks from Monday 00:00 UTC, named by that Monday's date.
long long weekOf(long long seconds)
{
    long long day = seconds / kDay;
    if (seconds < 0 && seconds % kDay)
        --day;
    const long long weekday = ((day + 3) % 7 + 7) % 7; // 1 January 1970 was a Thursday
    return (day - weekday) * kDay;
}

// A period's name back to its week; -1 when it names none.
long long weekNamed(const std::string& label)
{
    int year = 0, month = 0, day = 0;
    char tail = 0;
    if (std::sscanf(label.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &tail) != 3)
        return -1;
    long long from = 0, to = 0;
    if (!monthBounds(year, month, from, to) || day < 1 || from + (day - 1) * kDay >= to)
        return -1;
    const long long start = from + (day - 1) * kDay;
    return weekOf(start) == start ? start : -1;
}

const char* baccaratWinnerText(int winner)
{
    switch (winner) {
    case 1:
        return "闲";
    case 2:
        return "庄";
    case 3:
        return "和";
    default:
        return "";
    }
}

} // namespace

void FrontEndServer::registerRecordHandlers()
{
    // The career record of any player (the friend and member pages ask for others').
    m_routes.add(0x10020f, [this](int c, int, QMessage& m) {
        int asked = 0, unused = 0;
        m >> asked >> unused;
        if (m.HasError() || !m_world.store().account(asked)) {
            m_server.send(c, frame(0x100210, [](QMessage& out) { out << kFailed; }));
            return;
        }
        const CareerCounts k = RecordStore(m_world.store().db()).career(asked);
        // The hold'em block: the 10th counter the hands played voluntarily, the 12th to 25th
        // and the trailing ten the pairs the style analysis divides (README).
        int lead[25] = {};
        lead[9] = k.voluntary;
        const int pairs[] = { k.voluntary, k.hands, k.preflopRaises, k.hands, k.showdownsWon, k.showdowns,
            k.sawFlop, k.hands, k.showdowns, k.sawFlop, k.postflopCalls, k.postflopActions,
            k.postflopAggressive, k.postflopActions };
        std::copy(std::begin(pairs), std::end(pairs), lead + 11);
        const int tail[10] = { k.allIns, k.hands, k.smallBlindFolds, k.smallBlinds, k.bigBlindFolds,
            k.bigBlinds, k.buttonVoluntary, k.buttons, k.blindVoluntary, k.smallBlinds + k.bigBlinds };
        m_server.send(c,
            frameWithDoubles(
                0x100210,
                [&](QMessage& out) {
                    out << kOk << static_cast<unsigned int>(asked) << 0 << k.tables << k.hands << k.won << 0
                        << 0 << 0 << 0 << k.bringIn << k.result << 0 << 0 << 0;
                    for (int v : lead)
                        out << v;
                },
                k.hands ? static_cast<double>(k.voluntary) / k.hands : 0.0,
                k.hands ? static_cast<double>(k.won) / k.hands : 0.0,
                [&](QMessage& out) {
                    for (int v : tail)
                        out << v;
                }));
        say("[world] records: career of account %d read (%d tables, %d hands, %d won)\n", asked, k.tables,
            k.hands, k.won);
    });
    // The own statistic (cost type 0) is free; the analysis of another member's costs the
    // diamonds the client reports as its price, taken with the purchase kept.
    m_routes.add(0x100211, [this](int c, int a, QMessage& m) {
        int asked = 0, unused = 0, costType = 0;
        m >> asked >> unused >> costType;
        bool known = !m.HasError() && m_world.store().account(asked).has_value();
        const bool paid = known && costType != 0;
        if (paid)
            known = accounts().spend(a, "statistic", asked, kStatisticPrice, 0, std::nullopt,
                        m_world.clock().wallSeconds())
                == AccountStore::Spend::Ok;
        m_server.send(c, frame(0x100212, [&](QMessage& out) { out << (known ? kOk : kFailed) << costType; }));
        if (known)
            say("[world] records: account %d opened the statistic of account %d (cost type %d)\n", a, asked,
                costType);
        if (known && paid)
            pushBalance(a);
    });
    m_routes.add(0x101406, [this](int c, int a, QMessage& m) { tableCommission(c, a, m); });
    m_routes.add(0x101408, [this](int c, int a, QMessage& m) { commissionHistory(c, a, m); });
    m_routes.add(0x101505, [this](int c, int a, QMessage& m) { handReplay(c, a, m); });
    m_routes.add(0x102212, [this](int c, int a, QMessage& m) { baccaratStatistics(c, a, m); });
    m_routes.add(0x102214, [this](int c, int a, QMessage& m) { baccaratSettlement(c, a, m); });
}

// The winners of every hand of a table and the commission taken from each.
void FrontEndServer::tableCommission(int connection, int account, QMessage& message)
{
    int id = 0;
    message >> id;
    const std::optional<StoredMatch> match = message.HasError() ? std::nullopt : m_world.store().match(id);
    // Its owner's and its players' to read.
    if (!match
        || (match->owner != account && !RecordStore(m_world.store().db()).playedAt(account, match->id))) {
        m_server.send(connection, frame(0x101407, [](QMessage& out) { out << kFailed << 0; }));
        return;
    }
    // The latest hands that fit in one frame, oldest of them first: a long table has more.
    std::vector<Bytes> entries;
    size_t size = 0;
    for (int h = m_world.store().lastHand(match->id); h >= 1; --h) {
        std::vector<HandLine> winners = m_world.store().hand(match->id, h);
        winners.erase(
            std::remove_if(winners.begin(), winners.end(), [](const HandLine& l) { return l.net <= 0; }),
            winners.end());
        Bytes entry = frame(0, [&](QMessage& out) {
            out << h << static_cast<int>(winners.size());
            for (const HandLine& l : winners)
                out << l.account << fieldText(l.nickname) << l.photoId << l.net << 0;
        });
        entry.erase(entry.begin(), entry.begin() + QSystem::Net::kFrameHeaderSize);
        if (size + entry.size() > kCommissionBudget)
            break;
        size += entry.size();
        entries.push_back(std::move(entry));
    }
    Bytes reply = frame(0x101407, [&](QMessage& out) { out << kOk << static_cast<int>(entries.size()); });
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        reply.insert(reply.end(), it->begin(), it->end());
    QSystem::Net::writeFrameWord(reply.data() + QSystem::Net::kFrameLengthOffset,
        static_cast<unsigned int>(reply.size() - QSystem::Net::kFramePrefixSize));
    m_server.send(connection, reply);
    say("[world] records: account %d read the commission of match %lld (%d hands)\n", account, match->id,
        static_cast<int>(entries.size()));
}

// The owner's tables of a month at which hands were played, each with its day in UTC.
void FrontEndServer::commissionHistory(int connection, int account, QMessage& message)
{
    int year = 0, month = 0;
    message >> year >> month;
    long long from = 0, to = 0;
    if (message.HasError() || !monthBounds(year, month, from, to)) {
        m_server.send(connection, frame(0x101409, [](QMessage& out) { out << kFailed << 0; }));
        return;
    }
    std::vector<StoredMatch> tables;
    for (long long id : RecordStore(m_world.store().db()).ownedTablesBetween(account, from, to))
        if (std::optional<StoredMatch> m = m_world.store().match(id))
            tables.push_back(*m);
    m_server.send(connection, frame(0x101409, [&](QMessage& out) {
        out << kOk << static_cast<int>(tables.size());
        for (const StoredMatch& t : tables)
            out << static_cast<int>(t.id) << t.handsPlayed << utc(t.created).tm_mday
                << static_cast<int>(t.created) << t.length << t.smallBlind << t.bigBlind << 0;
    }));
    say("[world] records: account %d read the commission history of %d-%d (%d tables)\n", account, year,
        month, static_cast<int>(tables.size()));
}

// A hand as the replay plays it, seen from the player's seat: the cards of others only
// where they were shown at the showdown.
void FrontEndServer::handReplay(int connection, int account, QMessage& message)
{
    long long matchId = 0;
    int handNo = 0;
    message >> matchId >> handNo;
    const std::optional<StoredMatch> match
        = message.HasError() ? std::nullopt : m_world.store().match(matchId);
    const std::optional<HandReplay> replay
        = match ? RecordStore(m_world.store().db()).replay(m_world.store(), matchId, handNo) : std::nullopt;
    const auto own = replay ? std::find_if(replay->lines.begin(), replay->lines.end(),
                         [&](const HandLine& l) { return l.account == account; })
                            : std::vector<HandLine>::const_iterator();
    if (!replay || own == replay->lines.end()) {
        m_server.send(connection, frame(0x101506, [](QMessage& out) { out << kFailed; }));
        return;
    }
    const int* board = own->board;
    const int rounds = 1 + (board[0] >= 0) + (board[3] >= 0) + (board[4] >= 0);
    m_server.send(connection, frame(0x101506, [&](QMessage& out) {
        out << kOk << matchId << handNo;
        out << own->seat << match->seats << fieldText(match->name) << 0 << 0 << 0 << replay->button;
        out << static_cast<int>(replay->lines.size());
        for (size_t i = 0; i < replay->lines.size(); ++i) {
            const HandLine& l = replay->lines[i];
            const bool visible = l.account == account || l.category >= 0;
            out << l.seat << fieldText(l.nickname) << l.photoId << replay->startChips[i] << 0
                << (visible ? l.cards[0] : -1) << (visible ? l.cards[1] : -1);
            out << l.seat << l.folded << (l.category >= 0 ? l.category : 0);
            for (int card : l.best)
                out << (visible ? card : -1);
            out << l.net;
        }
        out << rounds;
        const int shown[] = { 0, 3, 4, 5 };
        for (int r = 0; r < rounds; ++r) {
            for (int i = 0; i < 5; ++i)
                out << (i < shown[r] ? board[i] : -1);
            out << 0;
            int count = 0;
            for (const ReplayAction& a : replay->actions)
                count += a.street == r + 1;
            out << count;
            for (const ReplayAction& a : replay->actions)
                if (a.street == r + 1)
                    out << a.seat << a.code << a.amount << a.chipsLeft << 0;
        }
    }));
    say("[world] records: account %d replays hand %d of match %lld (%d actions, %d rounds)\n", account,
        handNo, matchId, static_cast<int>(replay->actions.size()), rounds);
}

// The player's baccarat rounds settled in a range, a row per round, a page at a time.
void FrontEndServer::baccaratStatistics(int connection, int account, QMessage& message)
{
    int start = 0, end = 0, offset = 0;
    message >> start >> end >> offset;
    if (message.HasError() || offset < 0) {
        m_server.send(connection, frame(0x102213, [](QMessage& out) { out << 0 << 0 << 0; }));
        return;
    }
    struct Round {
        long long time = 0;
        std::string room;
        int round = 0;
        int winner = 0;
        int amount = 0;
        int payoff = 0;
    };
    std::vector<Round> rounds;
    long long net = 0;
    for (const SettledBet& b : RecordStore(m_world.store().db()).baccaratBets(account, start, end)) {
        if (rounds.empty() || rounds.back().time != b.time || rounds.back().round != b.round)
            rounds.push_back({ b.time, b.roomName, b.round, b.winner, 0, 0 });
        rounds.back().amount += b.amount;
        rounds.back().payoff += b.returned - b.amount;
        net += b.returned - b.amount;
    }
    const int first = std::min(offset, static_cast<int>(rounds.size()));
    const int count = std::min(kStatisticsPage, static_cast<int>(rounds.size()) - first);
    m_server.send(connection, frame(0x102213, [&](QMessage& out) {
        out << static_cast<int>(net * 10) << static_cast<int>(rounds.size()) << count;
        for (int i = first; i < first + count; ++i) {
            const Round& r = rounds[static_cast<size_t>(i)];
            out << static_cast<int>(r.time) << fieldText(r.room) << ("#" + std::to_string(r.round))
                << std::string(baccaratWinnerText(r.winner)) << r.winner << r.amount << r.payoff;
        }
    }));
    say("[world] records: account %d read %d of %d baccarat statistics rows\n", account, count,
        static_cast<int>(rounds.size()));
}

// One week's settlement: by day (type 0: rounds and chips won) or by room (type 1: the time
// of its first round, rounds and the gain), with the weeks the player bet in.
void FrontEndServer::baccaratSettlement(int connection, int account, QMessage& message)
{
    unsigned char type = 0;
    std::string label;
    message >> type >> label;
    const long long now = m_world.clock().wallSeconds();
    const long long current = weekOf(now);
    long long week = label.empty() ? current : weekNamed(label);
    if (message.HasError() || week < 0)
        week = current;
    RecordStore records(m_world.store().db());
    std::set<long long, std::greater<long long>> weeks { current };
    for (long long t : records.baccaratBetTimes(account))
        weeks.insert(weekOf(t));
    struct Row {
        std::string label;
        std::set<std::pair<long long, int>> rounds;
        int chips = 0;
    };
    std::vector<Row> rows;
    std::map<std::string, size_t> byKey;
    for (const SettledBet& b : records.baccaratBets(account, week, week + kWeek)) {
        const std::string key = type == 0 ? dateText(b.time, "%m-%d") : std::to_string(b.room);
        auto it = byKey.find(key);
        if (it == byKey.end()) {
            it = byKey.emplace(key, rows.size()).first;
            rows.push_back({ type == 0 ? key : dateText(b.time, "%m-%d %H:%M"), {}, 0 });
        }
        Row& row = rows[it->second];
        row.rounds.insert({ b.room, b.round });
        row.chips += b.returned - b.amount;
    }
    auto state = [&](long long w) { return static_cast<unsigned char>(w == current ? 0 : 2); };
    std::vector<long long> others;
    for (long long w : weeks)
        if (w != week && others.size() < kSettlementPeriods)
            others.push_back(w);
    m_server.send(connection, frame(0x102215, [&](QMessage& out) {
        out << type << dateText(week, "%Y-%m-%d") << state(week) << static_cast<int>(rows.size());
        for (const Row& r : rows)
            out << r.label << static_cast<int>(r.rounds.size()) << r.chips;
        out << static_cast<int>(others.size());
        for (long long w : others)
            out << dateText(w, "%Y-%m-%d") << state(w);
    }));
    say("[world] records: account %d read the baccarat settlement of %s (type %d, %d rows)\n", account,
        dateText(week, "%Y-%m-%d").c_str(), static_cast<int>(type), static_cast<int>(rows.size()));
}

} // namespace world
