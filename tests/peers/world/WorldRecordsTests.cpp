// The records pages' answers over real loopback TCP, from hands and baccarat rounds really
// played at the world: a hand's replay against what the table broadcast while it was
// played, the career record's counts, a table's commission by hand, the owner's commission
// by month, and the baccarat statistics and weekly settlement.
#include "world/BaccaratRules.h"
#include "world/WorldFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

namespace world::testing {
namespace {

using QSystem::Net::QMessage;

// One action at the table, in the form in which both the broadcasts and a replay are stored, so
// that two whole hands can be compared as vectors. Streets count from 1, the round of the blinds.
// Of the codes, 1 is a call, 3 is sent when the call takes all the chips, and 5 and 6 are the
// small and big blind.
struct Action {
    int street = 0;
    int seat = 0;
    int code = 0;
    int amount = 0;
    bool operator==(const Action& o) const
    {
        return street == o.street && seat == o.seat && code == o.code && amount == o.amount;
    }
};

// A calling station that remembers, per hand, its chips at the deal and every action the
// table broadcast.
struct Caller {
    // The account id and the seat have to be set before the first frame is handed over: the id
    // picks the own line out of a hand's result, and the seat indexes the bets when it is the
    // caller's turn.
    int id = 0;
    int seat = -1;
    // The own chips as last told by the table: the buy-in at first, then what each own action
    // left, then the stack after each hand's result.
    int chips = 0;
    // What each of the nine possible seats has bet since the bets were last cleared; the price of
    // a call is worked out from it.
    int bets[9] = {};
    // Hands finished, not begun. The hand in progress is therefore number hands + 1, which is the
    // key used in both maps below until its result comes.
    int hands = 0;
    int showdowns = 0;
    int street = 0;
    std::map<int, int> chipsAtDeal; // hand number (from 1) -> chips
    std::map<int, std::vector<Action>> actions;

    // Takes one frame from the game connection, updates the notes and answers when the table waits
    // for this seat. Every frame read while hands are played must pass through here, in order: a
    // skipped action would leave the bets wrong and the hand's list short.
    void onFrame(const Frame& frame, FrameClient& game)
    {
        QMessage m = frame.message();
        switch (frame.id) {
        case 0x103511:
            // Noted before the blinds are taken, since the replay counts the blinds among the
            // actions and compares its starting chips with this number.
            chipsAtDeal[hands + 1] = chips;
            break;
        case 0x103510:
            m >> street;
            break;
        case 0x10350D: {
            int s = 0, code = 0, amount = 0, left = 0, bet = 0;
            m >> s >> code >> amount >> left >> bet;
            // The actions of all seats are kept, not just the own ones, as the replay is compared
            // with the whole hand.
            actions[hands + 1].push_back({ street, s, code, amount });
            // The seat comes from the message and indexes an array of nine, so it is checked
            // first.
            if (s >= 0 && s < 9)
                bets[s] = bet;
            if (s == seat)
                chips = left;
            break;
        }
        case 0x103513:
            // Later bets count from zero again. With 10 left standing for everybody, a new bet of
            // 20 would look like a call of 10 instead of 20.
            std::fill(bets, bets + 9, 0);
            break;
        case 0x103517: {
            int s = -1;
            m >> s;
            // The turn is announced for other seats as well; only the own one is answered.
            if (s != seat)
                break;
            // The highest bet less the own one. With bets of 5 and 10 and nothing of its own, the
            // seat calls 10; having already put in 10, it owes 0 and sends code 0. With 60 chips
            // against a call of 80 it sends code 3, which carries no amount.
            const int call = *std::max_element(bets, bets + 9) - bets[seat];
            if (call == 0)
                game.send(0x10350B, [](QMessage& out) { out << 0 << 0; });
            else if (call >= chips)
                game.send(0x10350B, [](QMessage& out) { out << 3; });
            else
                game.send(0x10350B, [&](QMessage& out) { out << 1 << call; });
            break;
        }
        case 0x103509: {
            int n = 0;
            m >> n;
            // Each line ends in nine numbers, which are read only to reach the next player's line.
            for (int i = 0; i < n; ++i) {
                int pid = 0, s = 0, after = 0, line = 0, byPot = 0;
                m >> pid >> s >> after >> line;
                for (int p = 0; p < 9; ++p)
                    m >> byPot;
                if (pid == id)
                    chips = after;
            }
            // Counted up once the result has been read: from here on, new notes belong to the next
            // hand.
            ++hands;
            std::fill(bets, bets + 9, 0);
            break;
        }
        case 0x10352F:
            ++showdowns;
            break;
        case 0x103507: {
            int pid = 0, type = 0;
            m >> pid >> type;
            // Buys another 5000 for the own seat, and only once a hand has been finished, because
            // the first stake is bought before the caller starts to follow the frames.
            if (pid == id && type == 2 && hands > 0)
                game.send(0x103312, [&](QMessage& out) { out << 5000 << seat; });
            break;
        }
        default:
            break;
        }
    }
};

// A replay answer as the replay screen reads it.
struct Replay {
    // Stays -1 when no answer came, which keeps a timeout apart from a refusal, where the world
    // answers 1.
    int result = -1;
    long long match = 0;
    int hand = 0;
    int ownSeat = -1, seatCount = 0, dealer = -1;
    std::string name;
    struct Player {
        int seat = 0;
        std::string name;
        int chips = 0;
        // A card is 0 or more; -1 stands for one that was not shown. The board of a round uses
        // negative numbers in the same way for cards not yet dealt.
        int cards[2] = {};
        bool folded = false;
        int category = 0;
        // The net result of the hand, negative for a loser, so that the players' values add up to
        // zero.
        int win = 0;
    };
    std::vector<Player> players;
    struct Round {
        int board[5] = {};
        std::vector<Action> actions;
        // Runs parallel to the actions: entry a holds the chips the acting seat had left after
        // action a.
        std::vector<int> chipsLeft;
    };
    std::vector<Round> rounds;
    // True only when the answer was read to its end without an error. A refusal or a timeout
    // leaves it false.
    bool whole = false;
};

// Asks for one hand on the front connection and reads the answer field by field. The fields have
// no names in the message, so each one, wanted or not, must be read in its order and with its
// type, or all that follow are read from the wrong place. A refusal ends the reading right after
// its result.
Replay askReplay(FrameClient& front, long long match, int hand)
{
    front.send(0x101505, [&](QMessage& m) { m << match << hand; });
    Frame reply;
    Replay r;
    if (!front.waitFor(0x101506, reply))
        return r;
    QMessage m = reply.message();
    m >> r.result;
    if (r.result != 0)
        return r;
    int unused = 0;
    long long photo = 0;
    m >> r.match >> r.hand >> r.ownSeat >> r.seatCount >> r.name >> unused >> unused >> unused >> r.dealer;
    int n = 0;
    m >> n;
    // The error check stops the loop on a broken answer, whose count cannot be relied on.
    for (int i = 0; i < n && !m.HasError(); ++i) {
        Replay::Player p;
        int endSeat = 0;
        m >> p.seat >> p.name >> photo >> p.chips >> unused >> p.cards[0] >> p.cards[1];
        m >> endSeat >> p.folded >> p.category;
        for (int k = 0; k < 5; ++k)
            m >> unused;
        m >> p.win;
        // The seat is given twice for each player, once with the cards and once with the outcome;
        // both must name the same one.
        EXPECT_EQ(endSeat, p.seat);
        r.players.push_back(p);
    }
    int rounds = 0;
    m >> rounds;
    for (int i = 0; i < rounds && !m.HasError(); ++i) {
        Replay::Round round;
        for (int& card : round.board)
            m >> card;
        int extras = 0, k = 0;
        // A list of varying length stands between the board and the actions. Its entries are
        // skipped by their count.
        m >> extras;
        for (int e = 0; e < extras; ++e)
            m >> unused;
        m >> k;
        for (int a = 0; a < k; ++a) {
            Action action;
            // The answer numbers no streets, so the round's place gives it: round 0 becomes street
            // 1, as the table's broadcasts count. Comparing actions thus also checks that each one
            // lies in its right round.
            action.street = i + 1;
            int left = 0;
            m >> action.seat >> action.code >> action.amount >> left >> unused;
            round.actions.push_back(action);
            round.chipsLeft.push_back(left);
        }
        r.rounds.push_back(round);
    }
    r.whole = !m.HasError();
    return r;
}

// Fixture for the poker records. The game connection plays the hands, the front connection asks
// for the records, and the caller's notes are what the answers are checked against. As playHands
// asserts inside a helper, which ends only the helper, each test must check HasFatalFailure after
// it.
class WorldRecords : public WorldFixture {
protected:
    // The owner plays at a table of six with the world's three opponents until it has played
    // the hands and seen a showdown.
    void playHands(int atLeast)
    {
        owner = signUp("8613800000081");
        loginFrontEnd(front, owner);
        loginGame(game, owner);
        match = createTable(game, 6);
        joinTable(game, match);
        // Set by hand, since the caller sees frames only from the loop below on. The 5000 must
        // equal the buy-in: it becomes the chips noted for the first deal.
        caller.id = owner.id;
        caller.seat = 2;
        caller.chips = 5000;
        sitAndBuyIn(game, 2, 5000);
        game.send(0x103310);
        Frame frame;
        // Goes on past the wanted number until a showdown was seen, but for no more than 40 hands.
        // The showdown may arrive in a hand whose result is still to come, so the notes can hold a
        // part of hand number hands + 1.
        while ((caller.hands < atLeast || caller.showdowns < 1) && caller.hands < 40) {
            ASSERT_TRUE(game.next(frame)) << "after " << caller.hands << " hands";
            caller.onFrame(frame, game);
        }
    }

    Session owner;
    FrameClient front, game;
    long long match = 0;
    Caller caller;
};

// Checks each finished hand twice: against the caller's notes from the table, and in itself, by
// following every seat's chips through the actions and adding up the results.
TEST_F(WorldRecords, AReplayIsTheHandAsTheTableDealtIt)
{
    playHands(4);
    ASSERT_FALSE(HasFatalFailure());
    for (int hand = 1; hand <= caller.hands; ++hand) {
        SCOPED_TRACE(hand);
        const Replay r = askReplay(front, match, hand);
        ASSERT_EQ(r.result, 0);
        ASSERT_TRUE(r.whole);
        EXPECT_EQ(r.match, match);
        EXPECT_EQ(r.hand, hand);
        EXPECT_EQ(r.ownSeat, 2);
        EXPECT_EQ(r.seatCount, 6);
        // The table has six seats, but only the owner and the three opponents are dealt in; empty
        // seats have no entry.
        EXPECT_EQ(r.players.size(), 4u);
        // Every action the table broadcast, in order, street by street.
        std::vector<Action> played;
        for (const Replay::Round& round : r.rounds)
            played.insert(played.end(), round.actions.begin(), round.actions.end());
        EXPECT_EQ(played, caller.actions[hand]);
        // Asserted rather than expected, because the lines below index the first round and its
        // first two actions.
        ASSERT_FALSE(r.rounds.empty());
        ASSERT_GE(r.rounds[0].actions.size(), 2u);
        EXPECT_EQ(r.rounds[0].actions[0].code, 5) << "the small blind first, shown with the big";
        EXPECT_EQ(r.rounds[0].actions[1].code, 6);
        // The board of each round: none before the flop, then three, four and five cards.
        const int shown[] = { 0, 3, 4, 5 };
        // The comparison works both ways: on the flop, cards 0 to 2 must be there and cards 3 and
        // 4 must not.
        for (size_t i = 0; i < r.rounds.size(); ++i)
            for (int c = 0; c < 5; ++c)
                EXPECT_EQ(r.rounds[i].board[c] >= 0, c < shown[i]) << "round " << i << " card " << c;
        int net = 0;
        for (const Replay::Player& p : r.players) {
            net += p.win;
            // What a seat had, less what it put in, is what its last action left it.
            int left = p.chips;
            for (const Replay::Round& round : r.rounds)
                for (size_t a = 0; a < round.actions.size(); ++a)
                    if (round.actions[a].seat == p.seat) {
                        // An amount is what the action adds, not the seat's total on the street.
                        // From 5000, a small blind of 5 leaves 4995, and a call of 5 more leaves
                        // 4990.
                        left -= round.actions[a].amount;
                        EXPECT_EQ(round.chipsLeft[a], left);
                    }
            EXPECT_GE(left, 0);
            if (p.seat == r.ownSeat) {
                EXPECT_EQ(p.chips, caller.chipsAtDeal[hand]);
                EXPECT_GE(p.cards[0], 0) << "the own cards";
            } else if (p.folded || r.rounds.size() < 4) {
                // Holds for a seat that folded or a hand that ended before its fourth round.
                // Another seat still in after four rounds may have shown its cards, so nothing is
                // asked of it.
                EXPECT_EQ(p.cards[0], -1) << "cards not shown stay hidden";
            }
        }
        // Nothing is taken from the pot, so what some won is exactly what the others lost.
        EXPECT_EQ(net, 0);
    }

    // No replay of a hand not played, nor for a player who was not dealt in.
    EXPECT_EQ(askReplay(front, match, caller.hands + 5).result, 1);
    EXPECT_EQ(askReplay(front, match + 7, 1).result, 1);
    // A real account, signed in properly, that merely had no seat at the table: it gets the same
    // refusal as for a hand that does not exist.
    const Session other = signUp("8613800000082");
    FrameClient otherFront;
    loginFrontEnd(otherFront, other);
    EXPECT_EQ(askReplay(otherFront, match, 1).result, 1);
}

// The counters of the career record, read as the career page and the style analysis do.
TEST_F(WorldRecords, CareerCountsTheHandsPlayed)
{
    // Works out the expected counts from two sources, the stored hands for those won and the
    // caller's notes for the rest, and compares them with the one long row of counters in the
    // answer.
    playHands(5);
    ASSERT_FALSE(HasFatalFailure());
    // A hand counts as won when its net is above zero; getting back just the own chips does not
    // count.
    int won = 0, voluntary = 0;
    {
        // The running world uses the same store, so it is read under the world's lock. The block
        // ends before the request is sent, so the lock is not held while the answer is awaited.
        std::lock_guard<std::mutex> guard(world->lock());
        for (int hand = 1; hand <= caller.hands; ++hand)
            for (const HandLine& l : world->store().hand(match, hand))
                if (l.account == owner.id)
                    won += l.net > 0;
    }
    // Adds at most 1 for a hand, however often the seat acted in it. The last condition leaves out
    // a hand whose result had not come when the caller stopped, as its actions are already in the
    // map.
    for (const auto& entry : caller.actions)
        voluntary += std::any_of(entry.second.begin(), entry.second.end(), [&](const Action& a) {
            // A call, code 2 or all the chips before the flop. Posting a blind (5 or 6) or
            // checking (0) is not a choice to play.
            return a.street == 1 && a.seat == caller.seat && (a.code == 1 || a.code == 2 || a.code == 3);
        }) && entry.first <= caller.hands;

    Frame reply;
    front.send(0x10020f, [&](QMessage& m) { m << owner.id << 0; });
    ASSERT_TRUE(front.waitFor(0x100210, reply));
    QMessage m = reply.message();
    int result = -1, v = 0;
    unsigned int id = 0;
    int account[8] = {};
    long long bringIn = 0, total = 0;
    m >> result >> id;
    for (int& value : account)
        m >> value;
    m >> bringIn >> total >> v >> v >> v;
    // Index 9 holds the hands played voluntarily. From index 11 on the numbers come in pairs, a
    // count followed by what it is counted over: 11 over 12, 13 over 14, up to 23 over 24.
    int lead[25] = {};
    for (int& value : lead)
        m >> value;
    // Two doubles lie between the whole numbers and must be read as such to keep the place. The
    // first is the voluntary share: 3 hands out of 5 give 0.6.
    double values[2] = { -1, -1 };
    m >> values[0] >> values[1];
    // Five more pairs of the same kind, starting at index 0.
    int tail[10] = {};
    for (int& value : tail)
        m >> value;
    ASSERT_FALSE(m.HasError());
    EXPECT_EQ(result, 0);
    EXPECT_EQ(id, static_cast<unsigned int>(owner.id));
    EXPECT_EQ(account[1], 1) << "tables";
    EXPECT_EQ(account[2], caller.hands) << "hands";
    EXPECT_EQ(account[3], won) << "hands won";
    EXPECT_EQ(lead[9], voluntary) << "hands played voluntarily";
    // At least the first stake; each further buy-in raises it.
    EXPECT_GE(bringIn, 5000);
    EXPECT_DOUBLE_EQ(values[0], static_cast<double>(voluntary) / caller.hands);
    // The style analysis's pairs: none counts more than it is counted over.
    for (int i = 11; i < 25; i += 2) {
        EXPECT_GE(lead[i], 0) << "lead " << i + 1;
        EXPECT_LE(lead[i], lead[i + 1]) << "lead " << i + 1;
    }
    // After the flop: the calls and every action, as the table broadcast them.
    int calls = 0, actions = 0;
    for (const auto& entry : caller.actions)
        for (const Action& a : entry.second)
            if (entry.first <= caller.hands && a.seat == caller.seat && a.street >= 2) {
                // Checks are among the actions but not among the calls, so the first number can be
                // lower than the second.
                calls += a.code == 1;
                ++actions;
            }
    EXPECT_EQ(lead[21], calls);
    EXPECT_EQ(lead[22], actions);
    EXPECT_EQ(lead[24], actions);
    for (int i = 0; i < 10; i += 2) {
        EXPECT_GE(tail[i], 0);
        EXPECT_LE(tail[i], tail[i + 1]) << "tail " << i + 1;
    }
    EXPECT_EQ(lead[12], caller.hands);
    EXPECT_GT(tail[3] + tail[5], 0) << "six seats, four players: the blinds came round";

    // Another player's record, an unknown account's refused; the statistic costs nothing.
    const Session other = signUp("8613800000083");
    front.send(0x10020f, [&](QMessage& out) { out << other.id << 0; });
    ASSERT_TRUE(front.waitFor(0x100210, reply));
    {
        QMessage o = reply.message();
        // Only the start of the answer is read, as far as the tables and hands. A player who has
        // played nothing gets a record of zeros with result 0, unlike an unknown account, which
        // gets 1.
        int r = -1, unused = 0, tables = -1, hands = -1;
        unsigned int who = 0;
        o >> r >> who >> unused >> tables >> hands;
        EXPECT_EQ(r, 0);
        EXPECT_EQ(who, static_cast<unsigned int>(other.id));
        EXPECT_EQ(tables, 0);
        EXPECT_EQ(hands, 0);
    }
    front.send(0x10020f, [](QMessage& out) { out << 987654 << 0; });
    ASSERT_TRUE(front.waitFor(0x100210, reply));
    {
        QMessage o = reply.message();
        int r = -1;
        o >> r;
        EXPECT_EQ(r, 1);
    }
    front.send(0x100211, [&](QMessage& out) { out << owner.id << 0 << 0; });
    ASSERT_TRUE(front.waitFor(0x100212, reply));
    {
        QMessage o = reply.message();
        int r = -1, type = -1;
        o >> r >> type;
        EXPECT_EQ(r, 0);
        EXPECT_EQ(type, 0);
    }
}

// A table's commission lists each hand's winners; the owner's month the tables played.
TEST_F(WorldRecords, CommissionByHandAndByMonth)
{
    playHands(3);
    ASSERT_FALSE(HasFatalFailure());
    Frame reply;
    // The id goes out as an int here, while the replay request carries it as a long long; the cast
    // picks the form this message has.
    front.send(0x101406, [&](QMessage& m) { m << static_cast<int>(match); });
    ASSERT_TRUE(front.waitFor(0x101407, reply));
    {
        QMessage m = reply.message();
        int result = -1, n = 0;
        m >> result >> n;
        EXPECT_EQ(result, 0);
        // The table may have finished more hands than the caller has counted, so there can be more
        // but not fewer. They start at hand 1 and have no gaps.
        EXPECT_GE(n, caller.hands);
        for (int i = 0; i < n; ++i) {
            SCOPED_TRACE(i);
            int hand = 0, winners = 0;
            m >> hand >> winners;
            EXPECT_EQ(hand, i + 1);
            int paid = 0;
            for (int w = 0; w < winners; ++w) {
                int unused = 0, win = 0, commission = -1;
                long long photo = 0;
                std::string name;
                m >> unused >> name >> photo >> win >> commission;
                EXPECT_GT(win, 0);
                EXPECT_EQ(commission, 0) << "the world takes none";
                EXPECT_FALSE(name.empty());
                paid += win;
            }
            // What the winners won is what the others lost.
            int lost = 0;
            std::lock_guard<std::mutex> guard(world->lock());
            // Sums the losses as a positive number: nets of 30, -10 and -20 give 0 + 10 + 20 = 30,
            // which must equal the 30 paid.
            for (const HandLine& l : world->store().hand(match, hand))
                lost -= std::min(0, l.net);
            EXPECT_EQ(paid, lost);
            EXPECT_GE(winners, 1);
        }
        EXPECT_FALSE(m.HasError());
    }
    front.send(0x101406, [](QMessage& m) { m << 424242; });
    ASSERT_TRUE(front.waitFor(0x101407, reply));
    {
        QMessage m = reply.message();
        int result = -1, n = -1;
        m >> result >> n;
        EXPECT_EQ(result, 1);
        EXPECT_EQ(n, 0);
    }

    // The month of the manual clock (1 January 2026) holds the owner's table, on day 1.
    struct Month {
        const char* what;
        int year, month;
        // Only compared by address, to choose the connection that asks. A new row must therefore
        // point at one of the two copies below.
        Session* asker;
        int result, tables;
    };
    const Session other = signUp("8613800000084");
    Session ownerCopy = owner, otherCopy = other;
    // An empty month and a month in which the asker owned no table are both good answers with no
    // rows; only a month that does not exist is refused.
    const Month months[] = {
        { "the month played", 2026, 1, &ownerCopy, 0, 1 },
        { "the month before", 2025, 12, &ownerCopy, 0, 0 },
        { "not the owner", 2026, 1, &otherCopy, 0, 0 },
        { "no such month", 2026, 13, &ownerCopy, 1, 0 },
    };
    FrameClient otherFront;
    loginFrontEnd(otherFront, other);
    for (const Month& c : months) {
        SCOPED_TRACE(c.what);
        FrameClient& client = c.asker == &ownerCopy ? front : otherFront;
        client.send(0x101408, [&](QMessage& m) { m << c.year << c.month; });
        ASSERT_TRUE(client.waitFor(0x101409, reply));
        QMessage m = reply.message();
        int result = -1, n = -1;
        m >> result >> n;
        EXPECT_EQ(result, c.result);
        // Must hold before a row is read, since the fields below exist only when there is one.
        ASSERT_EQ(n, c.tables);
        if (n == 1) {
            int id = 0, hands = 0, day = 0, time = 0, minutes = 0, small = 0, big = 0, commission = -1;
            m >> id >> hands >> day >> time >> minutes >> small >> big >> commission;
            EXPECT_FALSE(m.HasError());
            EXPECT_EQ(id, static_cast<int>(match));
            EXPECT_GE(hands, caller.hands);
            EXPECT_EQ(day, 1);
            // The seconds of 1 January 2026, 00:00 UTC.
            EXPECT_EQ(time, 1767225600) << "created on the manual clock's first day";
            EXPECT_EQ(minutes, 60);
            EXPECT_EQ(small, 5);
            EXPECT_EQ(big, 10);
            EXPECT_EQ(commission, 0);
        }
    }
    // A table's commission is its owner's and its players' to read, not a stranger's.
    otherFront.send(0x101406, [&](QMessage& m) { m << static_cast<int>(match); });
    ASSERT_TRUE(otherFront.waitFor(0x101407, reply));
    QMessage refused = reply.message();
    int result = -1, n = -1;
    refused >> result >> n;
    EXPECT_EQ(result, 1);
    EXPECT_EQ(n, 0);
}

// A long table's hands do not fit in one frame: the latest that do are given, in order.
TEST_F(WorldRecords, ALongTablesCommissionGivesItsLatestHands)
{
    // No hand is played here: the table and its hands are written straight into the store, which
    // is the quick way to get more than one frame can hold.
    owner = signUp("8613800000086");
    loginFrontEnd(front, owner);
    long long id = 0;
    {
        std::lock_guard<std::mutex> guard(world->lock());
        StoredMatch table;
        table.owner = owner.id;
        table.ownerName = "owner";
        table.name = "long";
        table.inviteCode = 424242;
        id = world->store().createMatch(table);
        for (int hand = 1; hand <= 60; ++hand) {
            std::vector<HandLine> lines;
            for (int seat = 0; seat < 9; ++seat) {
                HandLine l;
                l.account = 100 + seat;
                // Names of 199 characters make the hands large. The eight winners' names alone
                // take 8 * 199 = 1592 bytes a hand, so a frame of 10240 bytes holds six hands at
                // the very most, and 60 are stored.
                l.nickname = std::string(199, static_cast<char>('a' + seat));
                l.seat = seat;
                // The loser's 80 pays the eight winners 10 each, so the hand adds up to zero like
                // a played one.
                l.net = seat == 0 ? -80 : 10; // eight winners a hand
                lines.push_back(l);
            }
            world->store().saveHand(id, hand, lines);
        }
    }
    front.send(0x101406, [&](QMessage& m) { m << static_cast<int>(id); });
    Frame reply;
    ASSERT_TRUE(front.waitFor(0x101407, reply));
    EXPECT_LE(reply.bytes.size(), 10240u);
    QMessage m = reply.message();
    int result = -1, n = 0;
    m >> result >> n;
    EXPECT_EQ(result, 0);
    EXPECT_GT(n, 1);
    EXPECT_LT(n, 60);
    for (int i = 0; i < n; ++i) {
        int hand = 0, winners = 0;
        m >> hand >> winners;
        // The first hand given is the one that leaves exactly n up to hand 60: with n = 6 they run
        // from 55 to 60. Dropping the latest hands, or giving them newest first, would fail here.
        EXPECT_EQ(hand, 60 - n + 1 + i);
        EXPECT_EQ(winners, 8);
        for (int w = 0; w < winners; ++w) {
            int account = 0, win = 0, commission = 0;
            long long photo = 0;
            std::string name;
            m >> account >> name >> photo >> win >> commission;
            // Room is made by leaving out whole hands, not by cutting names.
            EXPECT_EQ(name.size(), 199u);
        }
    }
    EXPECT_FALSE(m.HasError());
}

// The owner ends the table during a hand: the seats empty one after another before that hand
// ends, and its record still names the players dealt in, so that the bill lists them and the
// owner may replay it.
TEST_F(WorldRecords, AHandCutShortByTheTablesEndKeepsItsPlayers)
{
    playHands(1);
    ASSERT_FALSE(HasFatalFailure());
    Frame frame;
    bool ended = false;
    // The caller keeps playing until the awaited frame comes, so that the table is not held up at
    // its seat. The frame is handed over before the end is asked for, which keeps the count of
    // finished hands right for the number taken below.
    while (!ended) {
        ASSERT_TRUE(game.next(frame));
        caller.onFrame(frame, game);
        if (frame.id == 0x103512) {
            game.send(0x103707);
            ended = true;
        }
    }
    // The hand being cut short has no result yet, so it is one past those finished.
    const int running = caller.hands + 1;
    // The world ends the table in its own time. Only after this frame is the store looked at;
    // reading it at once would race with the recording of the hand.
    ASSERT_TRUE(front.waitFor(0x101405, frame));
    {
        std::lock_guard<std::mutex> guard(world->lock());
        ASSERT_EQ(world->store().lastHand(match), running) << "the hand cut short is recorded";
        for (const HandLine& l : world->store().hand(match, running)) {
            EXPECT_NE(l.account, 0) << "seat " << l.seat;
            EXPECT_FALSE(l.nickname.empty()) << "seat " << l.seat;
        }
    }
    front.send(0x101403, [&](QMessage& m) { m << static_cast<int>(match); });
    ASSERT_TRUE(front.waitFor(0x101404, frame));
    QMessage m = frame.message();
    int result = -1, v = 0, n = 0;
    long long big = 0;
    unsigned int owner = 0;
    std::string text;
    // The head of the bill is read only to get past it, into variables that are overwritten again
    // and again; the types have to match all the same.
    m >> result >> big >> v >> text >> owner >> text >> big >> big;
    for (int i = 0; i < 8; ++i)
        m >> v;
    m >> n;
    EXPECT_EQ(result, 0);
    EXPECT_EQ(n, 4) << "the owner and the three opponents, nobody else";
    for (int i = 0; i < n; ++i) {
        unsigned int account = 0;
        int buyIn = 0, net = 0;
        m >> account >> text >> big >> buyIn >> net >> v;
        EXPECT_NE(account, 0u);
        EXPECT_FALSE(text.empty());
        // The owner and the opponents alike brought whole stakes of 5000.
        EXPECT_GE(buyIn, 5000) << text;
        // Further buy-ins are whole stakes too, so 5000 and 10000 pass and 7000 does not. Below,
        // nobody may lose more than was brought: 5000 with a net of -5000 just reaches 0.
        EXPECT_EQ(buyIn % 5000, 0) << text;
        EXPECT_GE(buyIn + net, 0) << text;
    }
    EXPECT_FALSE(m.HasError());
    const Replay r = askReplay(front, match, running);
    EXPECT_EQ(r.result, 0);
    EXPECT_TRUE(r.whole);
}

// The style analysis items the web server serves: thirteen, each text of them in the shipped
// text table.
TEST_F(WorldRecords, TheStyleAnalysisItemsAreServedWithTextsTheClientKnows)
{
    // Follows each text id from the served items to the text table, by searching the plain text
    // instead of parsing it. It therefore depends on the exact spelling of the members, with one
    // space after the colon.
    const HttpAnswer items = httpGet(world->webPort(), "config/Player_DataAnalysis.json");
    ASSERT_EQ(items.status, 200);
    const HttpAnswer list = httpGet(world->webPort(), "config/configList.txt");
    EXPECT_NE(list.body.find("\"FileName\":\"Player_DataAnalysis.json\""), std::string::npos) << list.body;
    std::ifstream in(std::string(QV_WORLD_RESOURCES) + "/res/config/TextCfg.json");
    std::stringstream texts;
    texts << in.rdbuf();
    ASSERT_FALSE(texts.str().empty());
    int found = 0;
    // The opening quote belongs to each search text: without it, the search for Type would also
    // find the end of PlayerType and count those ids twice.
    for (const char* member :
        { "\"ChineseName\": \"", "\"PlayerType\": \"", "\"Describe\": \"", "\"Type\": \"" }) {
        for (size_t at = items.body.find(member); at != std::string::npos;
             at = items.body.find(member, at + 1)) {
            const size_t start = at + std::strlen(member);
            // The id runs from behind the opening quote up to the next quote.
            const std::string id = items.body.substr(start, items.body.find('"', start) - start);
            EXPECT_NE(texts.str().find("\"ID\": \"" + id + "\""), std::string::npos) << id;
            ++found;
        }
    }
    // Four texts for each of thirteen items, 52 in all. The count also keeps the test from passing
    // when the searches find nothing.
    EXPECT_EQ(found, 4 * 13);
}

// --- baccarat ------------------------------------------------------------------------------

class WorldBaccaratRecords : public WorldFixture {
protected:
    // The base sets the world up first. The player then makes a room over the game connection,
    // where the rounds are played, while the front connection is kept for the questions.
    void SetUp() override
    {
        WorldFixture::SetUp();
        player = signUp("8613800000085");
        loginGame(game, player);
        loginFrontEnd(front, player);
        game.send(0x103901, [](QMessage& m) { m << std::string("Records room") << 0LL << 1; });
        Frame reply;
        ASSERT_TRUE(game.waitFor(0x103902, reply));
        QMessage m = reply.message();
        int code = -1;
        m >> code >> room;
        ASSERT_EQ(code, 0);
    }

    // Waits for the bets, bets 100 on the banker and 300 on the player, and follows the
    // round to its settlement; what the bets paid back.
    long long playRound()
    {
        Frame frame;
        for (int i = 0; i < 40; ++i) {
            // The world runs on the test's clock, so waiting alone brings nothing: whenever no
            // frame comes for 200 ms, the clock is moved on by a second. State 6 is the one in
            // which bets are taken; other frames and states are passed over.
            if (game.next(frame, std::chrono::milliseconds(200))) {
                if (frame.id != 0x103907)
                    continue;
                QMessage m = frame.message();
                int state = 0;
                m >> state;
                if (state == 6)
                    break;
            } else {
                clock.advance(1000);
            }
        }
        // The number of bets, then side and chips for each: 100 on side 1, the banker, and 300 on
        // side 2, the player.
        game.send(0x10390a, [](QMessage& m) { m << 2 << 1 << 100 << 2 << 300; });
        std::vector<int> sequence;
        for (int i = 0; i < 200; ++i) {
            if (!game.next(frame, std::chrono::milliseconds(200))) {
                clock.advance(1000);
                continue;
            }
            if (frame.id == 0x103908) {
                QMessage m = frame.message();
                int side = 0, card = 0;
                m >> side >> card;
                // The cards are kept in the order dealt, as the coup is worked out again from that
                // order.
                sequence.push_back(card);
            }
            if (frame.id == 0x103909)
                break;
        }
        // Settled as the result leaves.
        EXPECT_TRUE(game.waitFor(0x103907, frame));
        // The expected payment comes from the cards seen, not from what the world reports. It
        // includes returned stakes, so the net is this less the 400 bet: 600 paid back is a gain
        // of 200.
        const BaccaratCoup coup = dealBaccaratCoup(sequence);
        return baccaratReturn(1, 100, coup) + baccaratReturn(2, 300, coup);
    }

    // The answer for one week: its rows as label, number of rounds and net chips, then the other
    // weeks that can be chosen, each with its state. The -1 values remain when no answer came.
    struct Settlement {
        int type = -1;
        std::string period;
        int state = -1;
        std::vector<std::pair<std::string, std::pair<int, int>>> rows;
        std::vector<std::pair<std::string, int>> periods;
    };
    Settlement settlement(int type, const std::string& period)
    {
        front.send(0x102214, [&](QMessage& m) { m << static_cast<unsigned char>(type) << period; });
        Frame reply;
        Settlement s;
        if (!front.waitFor(0x102215, reply))
            return s;
        QMessage m = reply.message();
        // Kind and state are single bytes in the message; read as ints they would swallow the
        // fields behind them.
        unsigned char kind = 0, state = 0;
        int n = 0;
        m >> kind >> s.period >> state >> n;
        s.type = kind;
        s.state = state;
        for (int i = 0; i < n; ++i) {
            std::string label;
            int count = 0, chips = 0;
            m >> label >> count >> chips;
            s.rows.push_back({ label, { count, chips } });
        }
        m >> n;
        for (int i = 0; i < n; ++i) {
            std::string label;
            unsigned char st = 0;
            m >> label >> st;
            s.periods.push_back({ label, st });
        }
        EXPECT_FALSE(m.HasError());
        return s;
    }

    Session player;
    FrameClient game, front;
    long long room = 0;
};

TEST_F(WorldBaccaratRecords, SettlementByWeekAndStatisticsByRound)
{
    // Taken before the first bet, and the end a minute after the second round, so that both rounds
    // lie within the range asked for.
    const long long start = clock.wallSeconds();
    const long long firstBack = playRound();
    // Eight days on: a round of the next week.
    clock.advance(8LL * 86400 * 1000);
    // From 1 January this is 9 January, a Friday in the week that began on Monday the 5th; hence
    // the label 01-09 under the period 2026-01-05.
    const long long secondBack = playRound();
    const long long end = clock.wallSeconds() + 60;

    // 1 January 2026 was a Thursday: its week began on Monday 29 December.
    struct Case {
        const char* what;
        int type;
        std::string asked;
        std::string period;
        // 0 for the week still running, 2 for one that is over.
        int state;
        std::string label;
        long long back;
        std::string otherPeriod;
    };
    // Type 0 gives a row a day and type 1 a row a room, labelled with the time as well. A period
    // must be the Monday of a listed week: 2025-12-30 lies inside the earlier week, yet it is
    // answered with the current one.
    const Case cases[] = {
        { "this week by day", 0, "", "2026-01-05", 0, "01-09", secondBack, "2025-12-29" },
        { "the week before by day", 0, "2025-12-29", "2025-12-29", 2, "01-01", firstBack, "2026-01-05" },
        { "the week before by room", 1, "2025-12-29", "2025-12-29", 2, "01-01 00:0", firstBack,
            "2026-01-05" },
        { "a name of no week: this week", 0, "2025-12-30", "2026-01-05", 0, "01-09", secondBack,
            "2025-12-29" },
        { "not a date: this week", 1, "next week", "2026-01-05", 0, "01-09 00:0", secondBack, "2025-12-29" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Settlement s = settlement(c.type, c.asked);
        EXPECT_EQ(s.type, c.type);
        EXPECT_EQ(s.period, c.period);
        EXPECT_EQ(s.state, c.state);
        ASSERT_EQ(s.rows.size(), 1u);
        // Only the start is compared. How often the clock was moved on decides the exact minute,
        // so the room labels are checked to the tens of minutes.
        EXPECT_EQ(s.rows[0].first.substr(0, c.label.size()), c.label);
        EXPECT_EQ(s.rows[0].second.first, 1) << "one round";
        EXPECT_EQ(s.rows[0].second.second, c.back - 400);
        // The week being answered is left out of the choice, so of the two weeks with bets just
        // the other one is listed.
        ASSERT_EQ(s.periods.size(), 1u);
        EXPECT_EQ(s.periods[0].first, c.otherPeriod);
    }

    // The statistics: a row a round, the bets of a round summed, a page from the offset.
    struct Stats {
        const char* what;
        // The total and the net cover the whole time range whatever the offset is; only the rows
        // given depend on it. Offset 5 of 2 rows gives none, but still the total of 2.
        int from, to, offset;
        int total, rows;
        long long net;
    };
    const Stats stats[] = {
        { "both rounds", static_cast<int>(start), static_cast<int>(end), 0, 2, 2,
            firstBack + secondBack - 800 },
        { "from the second row", static_cast<int>(start), static_cast<int>(end), 1, 2, 1,
            firstBack + secondBack - 800 },
        { "past the rows", static_cast<int>(start), static_cast<int>(end), 5, 2, 0,
            firstBack + secondBack - 800 },
        { "the first week only", static_cast<int>(start), static_cast<int>(start + 86400), 0, 1, 1,
            firstBack - 400 },
    };
    for (const Stats& c : stats) {
        SCOPED_TRACE(c.what);
        front.send(0x102212, [&](QMessage& m) { m << c.from << c.to << c.offset; });
        Frame reply;
        ASSERT_TRUE(front.waitFor(0x102213, reply));
        QMessage m = reply.message();
        int figure = 0, total = 0, n = 0;
        m >> figure >> total >> n;
        // The figure is sent as ten times the chips: a net of 200 arrives as 2000.
        EXPECT_EQ(figure, c.net * 10);
        EXPECT_EQ(total, c.total);
        ASSERT_EQ(n, c.rows);
        int lastTime = 0;
        for (int i = 0; i < n; ++i) {
            int time = 0, code = 0, amount = 0, payoff = 0;
            std::string roomName, table, result;
            m >> time >> roomName >> table >> result >> code >> amount >> payoff;
            // Oldest first, and no two rows at the same time.
            EXPECT_GT(time, lastTime);
            lastTime = time;
            EXPECT_EQ(roomName, "Records room");
            EXPECT_EQ(table[0], '#');
            EXPECT_TRUE(code >= 1 && code <= 3);
            EXPECT_FALSE(result.empty());
            // The bets of 100 and 300 make one row, not two.
            EXPECT_EQ(amount, 400);
        }
        EXPECT_FALSE(m.HasError());
    }
}

} // namespace
} // namespace world::testing
