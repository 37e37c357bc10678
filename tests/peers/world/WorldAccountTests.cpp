// The world's account pages over its protocols: VIP cards bought with diamonds (refused
// for an unknown card, a short balance or a lower card while a higher level runs; the same
// card runs on from its end), chips bought for diamonds at the store's price, the balance
// pushed after each purchase and the account's answer carrying the level; cash-outs taking
// their chips, refused past the day's limit or the balance, and listed; suggestions and
// profile changes taken only with the account's sign-in, a nickname another account has
// refused, the third change paid; another member's statistic paid; the phone contacts who play here; hands
// collected at the review of the table, up to the level's limit, listed with the collector's part and
// removed; and a second run of the world remembering all of it.
#include "world/WorldFixture.h"

#include "world/FrontEndServer.h"

#include <cctype>

namespace world::testing {
namespace {

using QSystem::Net::QMessage;

constexpr long long kDay = 86400;

struct Balance {
    unsigned int diamonds = 0;
    long long chips = -1;
};

Balance balancePush(FrameClient& front)
{
    Balance b;
    Frame push;
    if (!front.waitFor(0x10020e, push))
        return b;
    QMessage m = push.message();
    long long unused = 0;
    unsigned int gold = 0, tickets = 0;
    m >> b.diamonds >> b.chips >> unused >> gold >> tickets;
    EXPECT_FALSE(m.HasError());
    return b;
}

struct VipAnswer {
    int result = -1;
    int level = -1;
    long long end = -1;
};

VipAnswer buyVip(FrameClient& front, int card)
{
    front.send(0x100706, [&](QMessage& m) { m << card; });
    VipAnswer a;
    Frame reply;
    if (!front.waitFor(0x100707, reply))
        return a;
    QMessage m = reply.message();
    m >> a.result;
    if (a.result == 0)
        m >> a.level >> a.end;
    EXPECT_FALSE(m.HasError());
    return a;
}

struct Profile {
    int vip = -1;
    long long vipEnd = -1;
    unsigned int diamonds = 0;
    long long chips = -1;
};

Profile profile(FrameClient& front)
{
    Profile p;
    front.send(0x100203);
    Frame reply;
    if (!front.waitFor(0x100204, reply))
        return p;
    QMessage m = reply.message();
    long long result = -1, photo = 0, phone = 0, picture = 0;
    unsigned int id = 0, gold = 0, tickets = 0, extra = 0;
    std::string nickname;
    int sex = 0, nameChanges = 0;
    bool dealer = false;
    m >> result >> id >> nickname >> sex >> photo >> p.vip >> p.diamonds >> p.chips >> gold >> tickets
        >> phone >> extra >> p.vipEnd >> nameChanges >> picture >> dealer;
    EXPECT_FALSE(m.HasError());
    return p;
}

int resultOf(FrameClient& client, unsigned int replyId)
{
    Frame reply;
    if (!client.waitFor(replyId, reply))
        return -1;
    QMessage m = reply.message();
    int result = -1;
    m >> result;
    return result;
}

// One collected hand as the list carries it.
struct Collected {
    long long match = 0;
    int hand = 0;
    int time = 0;
    std::string table;
    int kind = 0, small = 0, big = 0;
    int tookPart = -1;
    bool gaveUp = false;
    int cards[2] = {};
    int board[5] = {};
    int category = -2;
    int net = 0;
};

std::vector<Collected> collectedList(FrameClient& front, unsigned int account)
{
    front.send(0x101501, [&](QMessage& m) { m << account; });
    std::vector<Collected> out;
    Frame reply;
    if (!front.waitFor(0x101502, reply))
        return out;
    QMessage m = reply.message();
    int result = -1, count = 0;
    m >> result >> count;
    EXPECT_EQ(result, 0);
    for (int i = 0; i < count && !m.HasError(); ++i) {
        Collected c;
        int best = 0;
        m >> c.match >> c.hand >> c.time >> c.table >> c.kind >> c.small >> c.big >> c.tookPart >> c.gaveUp
            >> c.cards[0] >> c.cards[1];
        for (int& card : c.board)
            m >> card;
        m >> c.category;
        for (int k = 0; k < 5; ++k)
            m >> best;
        m >> c.net;
        out.push_back(c);
    }
    EXPECT_FALSE(m.HasError());
    return out;
}

int collect(FrameClient& game, long long match, int hand)
{
    game.send(0x10351d, [&](QMessage& m) { m << static_cast<int>(match) << hand; });
    return resultOf(game, 0x10351e);
}

HandLine line(int account, int seat, int card1, int card2, bool folded, int category, int net)
{
    HandLine l;
    l.account = account;
    l.nickname = "Player" + std::to_string(account);
    l.seat = seat;
    l.folded = folded;
    l.cards[0] = card1;
    l.cards[1] = card2;
    const int board[5] = { 10, 23, 36, 49, 4 };
    std::copy(board, board + 5, l.board);
    l.category = category;
    l.net = net;
    return l;
}

class WorldAccount : public WorldFixture {
protected:
    WorldOptions options() const override
    {
        WorldOptions o = WorldFixture::options();
        o.startDiamonds = 0;
        return o;
    }
    void giveDiamonds(int account, int diamonds)
    {
        std::lock_guard<std::mutex> guard(world->lock());
        ASSERT_TRUE(world->frontEnd().accounts().addDiamonds(account, diamonds));
    }
    // The hand as the table records one, without playing it.
    void recordHand(long long match, int hand, const std::vector<HandLine>& lines)
    {
        std::lock_guard<std::mutex> guard(world->lock());
        world->store().saveHand(match, hand, lines);
    }
};

TEST_F(WorldAccount, VipCardsAreBoughtWithDiamondsAndKeptAcrossARun)
{
    const Session player = signUp("8613900000301");
    FrameClient front;
    loginFrontEnd(front, player);
    const Profile fresh = profile(front);
    EXPECT_EQ(fresh.vip, 0);
    EXPECT_EQ(fresh.vipEnd, 0);

    // Refusals change nothing: the configuration's level 0 and unknown ids are not sold,
    // and the first card costs 300 with no diamonds held.
    EXPECT_EQ(buyVip(front, 1).result, 2);
    EXPECT_EQ(buyVip(front, 99).result, 2);
    EXPECT_EQ(buyVip(front, 2).result, 1003);
    EXPECT_EQ(profile(front).vip, 0);

    giveDiamonds(player.id, 2000);
    const long long now = clock.wallSeconds();
    const VipAnswer first = buyVip(front, 2);
    EXPECT_EQ(first.result, 0);
    EXPECT_EQ(first.level, 1);
    EXPECT_EQ(first.end, now + 30 * kDay);
    // 300 diamonds paid, the card's 1000 chips given.
    const Balance afterFirst = balancePush(front);
    EXPECT_EQ(afterFirst.diamonds, 1700u);
    EXPECT_EQ(afterFirst.chips, 101000);

    // The same card again runs on from its end; the next one starts its own 30 days now.
    EXPECT_EQ(buyVip(front, 2).end, now + 60 * kDay);
    EXPECT_EQ(balancePush(front).diamonds, 1400u);
    const VipAnswer second = buyVip(front, 3);
    EXPECT_EQ(second.level, 2);
    EXPECT_EQ(second.end, now + 30 * kDay);
    EXPECT_EQ(balancePush(front).diamonds, 420u);
    // A lower card while the higher level runs: the client's own box, nothing paid.
    EXPECT_EQ(buyVip(front, 2).result, 1);
    // Level 2 costs 980, more than the 420 left.
    EXPECT_EQ(buyVip(front, 3).result, 1003);

    const Profile bought = profile(front);
    EXPECT_EQ(bought.vip, 2);
    EXPECT_EQ(bought.vipEnd, now + 30 * kDay);
    EXPECT_EQ(bought.diamonds, 420u);
    EXPECT_EQ(bought.chips, 100000 + 1000 + 1000 + 5000);

    front.close();
    startWorld();
    FrameClient again;
    loginFrontEnd(again, player);
    EXPECT_EQ(profile(again).vip, 2);
    // Past its end the level is gone; a lower card may then be bought again.
    clock.advance((30 * kDay + 1) * 1000);
    const Profile expired = profile(again);
    EXPECT_EQ(expired.vip, 0);
    EXPECT_EQ(expired.vipEnd, now + 30 * kDay);
}

TEST_F(WorldAccount, ChipsAreBoughtAtTheStoresPrice)
{
    const Session player = signUp("8613900000302");
    FrameClient front;
    loginFrontEnd(front, player);
    auto buy = [&](int product, int price) {
        front.send(0x100702, [&](QMessage& m) { m << product << price << 1; });
        return resultOf(front, 0x100703);
    };
    EXPECT_EQ(buy(3001, 10), 1003);
    giveDiamonds(player.id, 60);
    // A price that is not the store's, a diamond row (paid by the platform's store) and an
    // unknown product are refused.
    EXPECT_EQ(buy(3001, 1), 2);
    EXPECT_EQ(buy(1001, 6), 2);
    EXPECT_EQ(buy(4242, 10), 2);
    EXPECT_EQ(buy(3002, 50), 0);
    const Balance after = balancePush(front);
    EXPECT_EQ(after.diamonds, 10u);
    EXPECT_EQ(after.chips, 105000);
    EXPECT_EQ(buy(3002, 50), 1003);
    EXPECT_EQ(profile(front).diamonds, 10u);
}

TEST_F(WorldAccount, CashOutsTakeTheirChipsAndWaitWithinTheDaysLimit)
{
    const Session player = signUp("8613900000305");
    FrameClient front;
    loginFrontEnd(front, player);
    {
        std::lock_guard<std::mutex> guard(world->lock());
        ASSERT_TRUE(world->store().addChips(player.id, 900000));
    }
    auto info = [&]() {
        front.send(0x102206);
        Frame reply;
        std::pair<int, int> counted { -1, -1 };
        if (!front.waitFor(0x102207, reply))
            return counted;
        QMessage m = reply.message();
        m >> counted.first >> counted.second;
        return counted;
    };
    auto cashOut = [&](int amount, const std::string& name = "Li Lei") {
        front.send(0x102208, [&](QMessage& m) {
            m << std::string("6222020200112233") << name << std::string("8613812345678") << amount;
        });
        return resultOf(front, 0x102209);
    };
    EXPECT_EQ(info(), std::make_pair(0, 1000000));
    const struct {
        int amount;
        const char* name;
        int result;
    } cases[] = {
        { 150, "Li Lei", 1 }, // not in hundreds
        { 600, "Li Lei", 1 }, // above the page's largest
        { 0, "Li Lei", 1 },
        { 100, "", 1 }, // no holder's name
        { 300, "Li Lei", 0 },
        { 300, "Li Lei", 2 }, // 600 in a day
        { 200, "Li Lei", 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(cashOut(c.amount, c.name), c.result);
    }
    EXPECT_EQ(info(), std::make_pair(500, 500000));
    // The next day counts afresh; the balance is what limits it then.
    clock.advance(kDay * 1000);
    EXPECT_EQ(info(), std::make_pair(0, 500000));
    EXPECT_EQ(cashOut(500), 0);
    clock.advance(kDay * 1000);
    EXPECT_EQ(info(), std::make_pair(0, 0));
    EXPECT_EQ(cashOut(100), 3);

    front.send(0x10220a);
    Frame reply;
    ASSERT_TRUE(front.waitFor(0x10220b, reply));
    QMessage m = reply.message();
    int count = 0;
    m >> count;
    ASSERT_EQ(count, 3);
    std::vector<int> amounts;
    for (int i = 0; i < count; ++i) {
        std::string order, account, name, mobile, reason;
        int time = 0, value = 0, state = -2;
        m >> order >> time >> value >> state >> account >> name >> mobile >> reason;
        amounts.push_back(value);
        EXPECT_EQ(state, 0);
        EXPECT_EQ(account, "6222020200112233");
        EXPECT_EQ(name, "Li Lei");
        EXPECT_EQ(mobile, "8613812345678");
        if (i == 0) {
            EXPECT_EQ(order, "CO3");
            EXPECT_EQ(time, clock.wallSeconds() - kDay);
        }
    }
    EXPECT_FALSE(m.HasError());
    EXPECT_EQ(amounts, (std::vector<int> { 500, 200, 300 }));
}

std::string formEncoded(const std::string& text)
{
    static const char* const hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c))
            out += static_cast<char>(c);
        else
            out += std::string("%") + hex[c >> 4] + hex[c & 15];
    }
    return out;
}

// The profile page's multipart form, as the client's web layer writes it.
std::string profileForm(const std::vector<std::pair<std::string, std::string>>& parts)
{
    std::string body;
    for (const auto& p : parts) {
        body += "--2389jhrwfjsjd9823\r\nContent-Disposition: form-data; name=\"" + p.first + "\"";
        body += p.first == "filedata" ? "; filename=\"image.jpg\"\r\nContent-Type: image/jpeg\r\n\r\n"
                                      : "\r\nContent-Type: text/plain; charset=UTF-8\r\n\r\n";
        body += p.second + "\r\n";
    }
    return body + "--2389jhrwfjsjd9823--";
}

TEST_F(WorldAccount, SuggestionsAndProfileChangesNeedTheAccountsSignIn)
{
    const Session player = signUp("8613900000306");
    const Session other = signUp("8613900000307");
    const int port = world->webPort();
    auto suggest = [&](int id, const std::string& token, const std::string& feedback) {
        return httpPost(port, "PostFeedback.aspx",
            "gameid=1001&id=" + std::to_string(id) + "&feedback=" + formEncoded(feedback)
                + "&qq=12345&token=" + formEncoded(token))
            .body;
    };
    EXPECT_EQ(suggest(player.id, "", "More tables"), "{\"code\":-1}");
    EXPECT_EQ(suggest(player.id, other.token, "More tables"), "{\"code\":-1}");
    EXPECT_EQ(suggest(player.id, player.token, ""), "{\"code\":-1}");
    EXPECT_EQ(suggest(player.id, player.token, "More tables & faster deals"), "{\"code\":0}");
    {
        std::lock_guard<std::mutex> guard(world->lock());
        EXPECT_EQ(world->frontEnd().accounts().suggestionCount(player.id), 1);
        EXPECT_EQ(world->frontEnd().accounts().suggestionCount(other.id), 0);
    }

    auto update = [&](const std::string& token, const std::string& nickname, const std::string& photo = "") {
        std::vector<std::pair<std::string, std::string>> parts = { { "id", std::to_string(player.id) },
            { "nickname", nickname }, { "sex", "1" }, { "gameId", "1001" }, { "token", token } };
        if (!photo.empty())
            parts.push_back({ "filedata", photo });
        return httpPost(port, "UpdatePlayerInfo.aspx", profileForm(parts),
            "multipart/form-data; boundary=2389jhrwfjsjd9823")
            .body;
    };
    EXPECT_EQ(update(other.token, "Aces High"), "{\"code\":-1}");
    EXPECT_EQ(update(player.token, "Aces High"), "{\"code\":0,\"imgId\":\"0\"}");
    // Another account's nickname is taken; the photo is stored and served as the avatar.
    EXPECT_EQ(update(player.token, "Player" + std::to_string(other.id)), "{\"code\":-2}");
    const std::string answer = update(player.token, "Aces Low", "JPEGBYTES");
    const std::string photoId = jsonMember(answer, "imgId");
    EXPECT_EQ(jsonMember(answer, "code"), "0") << answer;
    EXPECT_NE(photoId, "0");
    EXPECT_EQ(httpGet(port, "headimg/" + photoId + ".jpg").body, "JPEGBYTES");

    // Two changes made: the third costs the announced 20 diamonds, which the player lacks.
    FrameClient front;
    loginFrontEnd(front, player);
    EXPECT_EQ(userInfo(front).nickname, "Aces Low");
    Frame cost;
    ASSERT_TRUE(front.waitFor(0x100214, cost));
    {
        QMessage m = cost.message();
        int diamonds = 0;
        m >> diamonds;
        EXPECT_EQ(diamonds, 20);
    }
    EXPECT_EQ(update(player.token, "Aces Again"), "{\"code\":-1}");
    giveDiamonds(player.id, 25);
    EXPECT_EQ(jsonMember(update(player.token, "Aces Again"), "code"), "0");
    EXPECT_EQ(profile(front).diamonds, 5u);
    // The same nickname again is no change and costs nothing.
    EXPECT_EQ(jsonMember(update(player.token, "Aces Again"), "code"), "0");
    EXPECT_EQ(profile(front).diamonds, 5u);
}

TEST_F(WorldAccount, AnotherMembersStatisticCostsTenDiamonds)
{
    const Session player = signUp("8613900000310");
    const Session member = signUp("8613900000311");
    FrameClient front;
    loginFrontEnd(front, player);
    auto open = [&](int account, int costType) {
        front.send(0x100211, [&](QMessage& m) { m << account << 0 << costType; });
        return resultOf(front, 0x100212);
    };
    EXPECT_EQ(open(player.id, 0), 0); // the own one is free
    EXPECT_EQ(open(member.id, 3), 1);
    giveDiamonds(player.id, 15);
    EXPECT_EQ(open(member.id, 3), 0);
    EXPECT_EQ(balancePush(front).diamonds, 5u);
    EXPECT_EQ(open(member.id, 3), 1);
    EXPECT_EQ(profile(front).diamonds, 5u);
}

TEST_F(WorldAccount, PhoneContactsWhoPlayHereAreFound)
{
    const Session player = signUp("8613900000308");
    const Session friendOf = signUp("8613900000309");
    FrameClient front;
    loginFrontEnd(front, player);
    auto upload = [&](const std::vector<long long>& phones, int count) {
        front.send(0x10030a, [&](QMessage& m) {
            m << count;
            for (long long phone : phones)
                m << phone;
        });
        return resultOf(front, 0x10030b);
    };
    // The friend, a number nobody registered, and the player's own.
    EXPECT_EQ(upload({ 8613900000309LL, 8613912345678LL, 8613900000308LL }, 3), 0);
    EXPECT_EQ(upload(std::vector<long long>(51, 8613900000309LL), 51), 1); // more than a message holds
    EXPECT_EQ(upload({ 8613900000309LL }, 1), 0); // the same again is kept once
    front.send(0x10030c);
    Frame reply;
    ASSERT_TRUE(front.waitFor(0x10030d, reply));
    QMessage m = reply.message();
    int result = -1, count = 0;
    unsigned int account = 0;
    long long phone = 0;
    m >> result >> count >> account >> phone;
    EXPECT_FALSE(m.HasError());
    EXPECT_EQ(result, 0);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(account, static_cast<unsigned int>(friendOf.id));
    EXPECT_EQ(phone, 8613900000309LL);
}

TEST_F(WorldAccount, HandsAreCollectedAtTheReviewListedAndRemoved)
{
    const Session owner = signUp("8613900000303");
    const Session watcher = signUp("8613900000304");
    FrameClient front, game, watcherFront, watcherGame;
    loginFrontEnd(front, owner);
    loginGame(game, owner);
    loginFrontEnd(watcherFront, watcher);
    loginGame(watcherGame, watcher);
    const long long match = createTable(game);
    joinTable(game, match);
    joinTable(watcherGame, match);
    // Hand 1: the owner lost 40 after folding; hand 2: the owner won 75 with two pair.
    recordHand(
        match, 1, { line(owner.id, 0, 12, 25, true, -1, -40), line(900000010, 3, 1, 2, false, 3, 40) });
    recordHand(match, 2, { line(owner.id, 0, 7, 8, false, 2, 75), line(900000010, 3, 1, 2, false, 1, -75) });

    const struct {
        long long match;
        int hand;
        int result;
    } cases[] = {
        { match, 2, 0 },
        { match, 2, 101 }, // collected already
        { match, 3, 100 }, // not played
        { match, 0, 100 },
        { match + 1, 1, 100 }, // not this table
        { match, 1, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hand);
        EXPECT_EQ(collect(game, c.match, c.hand), c.result);
    }

    // The review says how many are collected of the level's 20 and that this one is.
    game.send(0x10351B, [&](QMessage& m) { m << static_cast<int>(match) << 2; });
    Frame review;
    ASSERT_TRUE(game.waitFor(0x10351C, review));
    {
        QMessage m = review.message();
        int result = -1, hand = 0, count = 0, limit = 0, latest = 0;
        bool collected = false;
        m >> result >> hand >> count >> limit >> latest >> collected;
        EXPECT_EQ(result, 0);
        EXPECT_EQ(hand, 2);
        EXPECT_EQ(count, 2);
        EXPECT_EQ(limit, 20);
        EXPECT_EQ(latest, 2);
        EXPECT_TRUE(collected);
    }

    const std::vector<Collected> list = collectedList(front, static_cast<unsigned int>(owner.id));
    ASSERT_EQ(list.size(), 2u);
    // Newest first: hand 1 was collected last (same second, so by hand number).
    EXPECT_EQ(list[0].hand, 2);
    EXPECT_EQ(list[1].hand, 1);
    EXPECT_EQ(list[0].match, match);
    EXPECT_EQ(list[0].time, clock.wallSeconds());
    EXPECT_EQ(list[0].table, "nine of us");
    EXPECT_EQ(list[0].small, 5);
    EXPECT_EQ(list[0].big, 10);
    EXPECT_EQ(list[0].tookPart, 1);
    EXPECT_FALSE(list[0].gaveUp);
    EXPECT_EQ(list[0].cards[0], 7);
    EXPECT_EQ(list[0].cards[1], 8);
    EXPECT_EQ(list[0].board[4], 4);
    EXPECT_EQ(list[0].category, 2);
    EXPECT_EQ(list[0].net, 75);
    EXPECT_TRUE(list[1].gaveUp);
    EXPECT_EQ(list[1].net, -40);

    // The one watching was not dealt in: no cards of its own, the board as dealt.
    EXPECT_EQ(collect(watcherGame, match, 1), 0);
    const std::vector<Collected> watched = collectedList(watcherFront, static_cast<unsigned int>(watcher.id));
    ASSERT_EQ(watched.size(), 1u);
    EXPECT_EQ(watched[0].tookPart, 0);
    EXPECT_EQ(watched[0].cards[0], -1);
    EXPECT_EQ(watched[0].board[0], 10);
    EXPECT_EQ(watched[0].net, 0);

    // Removed once; the second removal finds nothing. The other player's collection stays.
    const auto uncollect = [&](int hand) {
        front.send(0x101503, [&](QMessage& m) { m << match << hand; });
        return resultOf(front, 0x101504);
    };
    EXPECT_EQ(uncollect(2), 0);
    EXPECT_EQ(uncollect(2), 1);
    EXPECT_EQ(collectedList(front, static_cast<unsigned int>(owner.id)).size(), 1u);
    EXPECT_EQ(collectedList(watcherFront, static_cast<unsigned int>(watcher.id)).size(), 1u);

    // The level's limit: 20 hands at level 0.
    for (int hand = 3; hand <= 22; ++hand)
        recordHand(match, hand, { line(owner.id, 0, 7, 8, false, 2, 1) });
    for (int hand = 3; hand <= 21; ++hand)
        ASSERT_EQ(collect(game, match, hand), 0) << hand;
    EXPECT_EQ(collect(game, match, 22), 102);

    // A second run of the world remembers the collection.
    front.close();
    game.close();
    watcherFront.close();
    watcherGame.close();
    startWorld();
    FrameClient again;
    loginFrontEnd(again, owner);
    EXPECT_EQ(collectedList(again, static_cast<unsigned int>(owner.id)).size(), 20u);
}

} // namespace
} // namespace world::testing
