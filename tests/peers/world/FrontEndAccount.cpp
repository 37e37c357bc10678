// The world's account pages: the collected hands (collected at the table's review through
// the game server, listed and removed through the front-end server, built from the hands
// as they were recorded), the VIP cards and the chips sold for diamonds, each purchase a
// balance change in the store with the balance pushed afterwards, the cash-out requests,
// kept waiting with their chips taken, and the phone contacts who play here.
#include "world/FrontEndServer.h"

#include "world/GameServer.h"
#include "world/RecordStore.h"
#include "world/Wire.h"
#include "world/World.h"
#include "world/WorldTable.h"

#include <algorithm>
#include <cstdio>

namespace world {

namespace {

using QSystem::Net::QMessage;

constexpr int kOk = 0;
// VIP purchase: a lower card while a higher level runs (the client's own box), a card the
// configuration does not sell, and the error table's "not enough diamonds".
constexpr int kVipHigherHeld = 1;
constexpr int kUnknownGoods = 2;
constexpr int kNotEnoughDiamonds = 1003;
constexpr int kStoreFailed = 3;
// Collecting: the hand is not (or no longer) recorded, collected already, the level's limit.
constexpr int kCollectEnded = 100;
constexpr int kCollectedAlready = 101;
constexpr int kCollectLimit = 102;
constexpr int kNotCollected = 1;
constexpr int kContactsPerMessage = 50;
constexpr int kContactsRefused = 1;

constexpr long long kDay = 86400;

// Cash-outs: 100 to 500 in hundreds, at most 500 a day (UTC), each hundred worth 100000 chips
// of the balance, as the page offers them; the texts as long as its boxes take.
constexpr int kCashStep = 100;
constexpr int kCashDayLimit = 500;
constexpr long long kChipsPerCash = 1000;
constexpr size_t kLongestCashField = 50;
constexpr int kCashRefused = 1;
constexpr int kCashOverLimit = 2;
constexpr int kCashShort = 3;

template <typename... Args> void say(const char* format, Args... args)
{
    std::printf(format, args...);
    std::fflush(stdout);
}

const std::string& configFile(World& world, const char* name)
{
    static const std::string none;
    const auto it = world.configFiles().find(name);
    return it == world.configFiles().end() ? none : it->second;
}

// One collected hand as the list carries it: where and when, then the collector's part.
void writeCollected(QMessage& m, const CollectedHand& c, const StoredMatch& match,
    const std::vector<HandLine>& lines, int account)
{
    const HandLine* own = nullptr;
    for (const HandLine& line : lines) {
        if (line.account == account)
            own = &line;
    }
    m << static_cast<long long>(c.match) << c.hand << static_cast<int>(c.time) << fieldText(match.name)
      << match.kind << match.smallBlind << match.bigBlind;
    if (own) {
        m << 1 << own->folded << own->cards[0] << own->cards[1];
        for (int card : own->board)
            m << card;
        m << own->category;
        for (int card : own->best)
            m << card;
        m << own->net;
        return;
    }
    // Watching, not dealt in: the board as it was dealt.
    m << 0 << false << -1 << -1;
    for (int i = 0; i < 5; ++i)
        m << (lines.empty() ? -1 : lines.front().board[i]);
    m << -1;
    for (int i = 0; i < 5; ++i)
        m << -1;
    m << 0;
}

} // namespace

std::vector<VipLevel> FrontEndServer::vipLevels() const
{
    return parseVipLevels(configFile(m_world, "VipCfg.json"));
}

CollectState FrontEndServer::collectState(int account, long long match, int hand)
{
    CollectState state;
    state.count = static_cast<int>(m_accounts.collected(account).size());
    const std::vector<VipLevel> levels = vipLevels();
    const int level = m_accounts.vip(account, m_world.clock().wallSeconds()).level;
    if (level >= 0 && level < static_cast<int>(levels.size()))
        state.limit = levels[static_cast<size_t>(level)].collectLimit;
    else if (!levels.empty())
        state.limit = levels.front().collectLimit;
    state.collected = m_accounts.isCollected(account, match, hand);
    return state;
}

void FrontEndServer::registerAccountHandlers()
{
    WorldStore& store = m_world.store();
    // The whole collection, newest first; a hand whose record is gone is left out.
    m_routes.add(0x101501, [this, &store](int c, int account, QMessage&) {
        struct Row {
            CollectedHand hand;
            StoredMatch match;
            std::vector<HandLine> lines;
        };
        std::vector<Row> rows;
        RecordStore records(store.db());
        for (CollectedHand hand : m_accounts.collected(account)) {
            std::optional<StoredMatch> match = store.match(hand.match);
            std::vector<HandLine> lines = store.hand(hand.match, hand.hand);
            if (!match || lines.empty())
                continue;
            // When the hand ended, from its replay; a hand recorded without one shows when
            // it was collected.
            if (const std::optional<HandReplay> replay = records.replay(store, hand.match, hand.hand))
                hand.time = replay->time;
            rows.push_back({ hand, *match, std::move(lines) });
        }
        say("[world] account %d read %zu collected hands\n", account, rows.size());
        m_server.send(c, frame(0x101502, [&](QMessage& m) {
            m << kOk << static_cast<int>(rows.size());
            for (const Row& row : rows)
                writeCollected(m, row.hand, row.match, row.lines, account);
        }));
    });
    m_routes.add(0x101503, [this](int c, int account, QMessage& in) {
        long long match = 0;
        int hand = 0;
        in >> match >> hand;
        const bool removed = !in.HasError() && m_accounts.uncollect(account, match, hand);
        if (removed)
            say("[world] account %d no longer collects hand %d of match %lld\n", account, hand, match);
        m_server.send(c, frame(0x101504, [&](QMessage& m) { m << (removed ? kOk : kNotCollected); }));
    });
    m_routes.add(0x100706, [this](int c, int account, QMessage& in) { buyVip(c, account, in); });
    m_routes.add(0x100702, [this](int c, int account, QMessage& in) { buyChips(c, account, in); });
    m_routes.add(0x102206, [this, &store](int c, int account, QMessage&) {
        const std::optional<Account> a = store.account(account);
        const long long now = m_world.clock().wallSeconds();
        const int counted = m_accounts.cashedSince(account, now - now % kDay);
        const long long chips = a ? a->chips : 0;
        m_server.send(c, frame(0x102207, [&](QMessage& m) {
            m << counted << static_cast<int>(std::min<long long>(chips, 0x7fffffff));
        }));
    });
    m_routes.add(0x102208, [this](int c, int account, QMessage& in) { cashOut(c, account, in); });
    // Phone contacts: the numbers uploaded in messages of at most 50, then the players among them.
    m_routes.add(0x10030a, [this](int c, int account, QMessage& in) {
        int count = 0;
        in >> count;
        std::vector<long long> phones;
        for (int i = 0; !in.HasError() && i < count && i < kContactsPerMessage; ++i) {
            long long phone = 0;
            in >> phone;
            phones.push_back(phone);
        }
        const bool kept = !in.HasError() && count >= 0 && count <= kContactsPerMessage
            && m_accounts.addContacts(account, phones);
        if (kept)
            say("[world] account %d uploaded %d phone contacts\n", account, count);
        m_server.send(c, frame(0x10030b, [&](QMessage& m) { m << (kept ? kOk : kContactsRefused); }));
    });
    m_routes.add(0x10030c, [this](int c, int account, QMessage&) {
        const std::vector<std::pair<int, long long>> found = m_accounts.contactsInGame(account);
        say("[world] account %d: %zu phone contacts play here\n", account, found.size());
        m_server.send(c, frame(0x10030d, [&](QMessage& m) {
            m << kOk << static_cast<int>(found.size());
            for (const auto& f : found)
                m << static_cast<unsigned int>(f.first) << f.second;
        }));
    });
    m_routes.add(0x10220a, [this](int c, int account, QMessage&) {
        const std::vector<CashOut> requests = m_accounts.cashOuts(account);
        m_server.send(c, frame(0x10220b, [&](QMessage& m) {
            m << static_cast<int>(requests.size());
            for (const CashOut& r : requests)
                m << ("CO" + std::to_string(r.id)) << static_cast<int>(r.time) << r.amount << r.state
                  << fieldText(r.account) << fieldText(r.name) << fieldText(r.mobile) << fieldText(r.reason);
        }));
    });
}

// A cash-out request: kept waiting with its chips taken from the balance.
void FrontEndServer::cashOut(int connection, int account, QMessage& in)
{
    CashOut request;
    in >> request.account >> request.name >> request.mobile >> request.amount;
    request.time = m_world.clock().wallSeconds();
    int result = kOk;
    const auto fits
        = [](const std::string& text) { return !text.empty() && text.size() <= kLongestCashField; };
    if (in.HasError() || request.amount < kCashStep || request.amount > kCashDayLimit
        || request.amount % kCashStep != 0 || !fits(request.account) || !fits(request.name)
        || !fits(request.mobile))
        result = kCashRefused;
    else if (m_accounts.cashedSince(account, request.time - request.time % kDay) + request.amount
        > kCashDayLimit)
        result = kCashOverLimit;
    else if (m_accounts.addCashOut(account, request, request.amount * kChipsPerCash) == 0)
        result = kCashShort;
    if (result == kOk)
        say("[world] account %d asked to cash out %d\n", account, request.amount);
    else
        say("[world] account %d: cash-out of %d refused (%d)\n", account, request.amount, result);
    m_server.send(connection, frame(0x102209, [&](QMessage& m) { m << result; }));
    if (result == kOk)
        pushBalance(account);
}

// A card of the VIP list by its id: its position is the level. The same level runs on from
// its end; another level starts now. A lower card while a higher level runs is refused.
void FrontEndServer::buyVip(int connection, int account, QMessage& in)
{
    int id = 0;
    in >> id;
    const std::vector<VipLevel> levels = vipLevels();
    int level = -1;
    for (size_t i = 0; !in.HasError() && i < levels.size(); ++i) {
        if (levels[i].id == id)
            level = static_cast<int>(i);
    }
    const long long now = m_world.clock().wallSeconds();
    const VipState held = m_accounts.vip(account, now);
    int result = kOk;
    VipState bought;
    // Level 0 is what every player has; it is not sold.
    if (level <= 0 || levels[static_cast<size_t>(level)].days <= 0) {
        result = kUnknownGoods;
    } else if (held.level > level) {
        result = kVipHigherHeld;
    } else {
        const VipLevel& card = levels[static_cast<size_t>(level)];
        bought.level = level;
        bought.end = (held.level == level ? held.end : now) + card.days * kDay;
        switch (m_accounts.spend(account, "vip", card.id, card.price, card.giveChips, bought, now)) {
        case AccountStore::Spend::Ok:
            say("[world] account %d bought VIP level %d (card %d) for %d diamonds, %lld chips given\n",
                account, level, card.id, card.price, card.giveChips);
            break;
        case AccountStore::Spend::NotEnough:
            result = kNotEnoughDiamonds;
            break;
        case AccountStore::Spend::Failed:
            result = kStoreFailed;
            break;
        }
    }
    if (result != kOk)
        say("[world] account %d: VIP card %d refused (%d)\n", account, id, result);
    m_server.send(connection, frame(0x100707, [&](QMessage& m) {
        m << result;
        if (result == kOk)
            m << bought.level << bought.end;
    }));
    if (result == kOk)
        pushBalance(account);
}

// Chips for diamonds at the price of the store's row, whatever price the request names.
void FrontEndServer::buyChips(int connection, int account, QMessage& in)
{
    int productId = 0, price = 0, counter = 0;
    in >> productId >> price >> counter;
    std::optional<ChipsProduct> product;
    for (const ChipsProduct& p : parseChipsProducts(configFile(m_world, "StoreCfg.json"))) {
        if (!in.HasError() && p.productId == productId)
            product = p;
    }
    int result = kUnknownGoods;
    if (product && product->price == price) {
        switch (m_accounts.spend(account, "chips", product->productId, product->price, product->chips,
            std::nullopt, m_world.clock().wallSeconds())) {
        case AccountStore::Spend::Ok:
            result = kOk;
            say("[world] account %d bought product %d: %d chips for %d diamonds\n", account, productId,
                product->chips, product->price);
            break;
        case AccountStore::Spend::NotEnough:
            result = kNotEnoughDiamonds;
            break;
        case AccountStore::Spend::Failed:
            result = kStoreFailed;
            break;
        }
    }
    if (result != kOk)
        say("[world] account %d: product %d refused (%d)\n", account, productId, result);
    m_server.send(connection, frame(0x100703, [&](QMessage& m) {
        m << result;
        if (result == kOk)
            m << counter;
    }));
    if (result == kOk)
        pushBalance(account);
}

// At the table's review: the hand of the account's table by its number.
void GameServer::registerCollectHandler()
{
    m_routes.add(0x10351d, [this](int connection, int account, QMessage& in) {
        int match = 0, hand = 0;
        in >> match >> hand;
        WorldTable* table = tableOf(account);
        int result = kCollectEnded;
        if (!in.HasError() && table && static_cast<int>(table->match().id) == match && hand > 0
            && !m_world.store().hand(table->match().id, hand).empty()) {
            FrontEndServer& front = m_world.frontEnd();
            const CollectState state = front.collectState(account, table->match().id, hand);
            if (state.collected)
                result = kCollectedAlready;
            else if (state.count >= state.limit)
                result = kCollectLimit;
            else if (front.accounts().collect(
                         account, table->match().id, hand, m_world.clock().wallSeconds()))
                result = kOk;
            else
                result = kCollectedAlready;
        }
        if (result == kOk)
            say("[world] game: account %d collected hand %d of match %d\n", account, hand, match);
        else
            say("[world] game: account %d cannot collect hand %d of match %d (%d)\n", account, hand, match,
                result);
        m_server.send(connection, frame(0x10351e, [&](QMessage& m) {
            m << result;
            if (result == kOk)
                m << hand;
        }));
    });
}

} // namespace world
