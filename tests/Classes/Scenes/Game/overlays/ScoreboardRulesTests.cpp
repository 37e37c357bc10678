// The scoreboard's and the commission records' pure rules as tables: the score line's
// colours and sign, who watches and how watchers fill rows, which commission lines a name
// selects and their sum, the player filter's rows, and the rows' stripes and hand numbers.
#include "Scenes/Game/overlays/CommissionRules.h"
#include "Scenes/Game/overlays/ScoreboardRules.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

using engine::Color4B;

// The expected colours are spelled out here and not taken from the rules, so a changed colour in
// the rules fails the tests. Red marks a gain and green a loss.
const Color4B kRed(232, 72, 64, 255);
const Color4B kGrey(146, 153, 176, 255);
const Color4B kGreen(0, 153, 68, 255);
const Color4B kGold(192, 163, 117, 255);

// A loss gets an empty sign because the printed number brings its own minus; zero has none either.
TEST(ScoreboardRules, NetColourAndSign)
{
    struct Case {
        long long net;
        Color4B colour;
        const char* sign;
    };
    // The last case is 2147483647 + 2147483648 = 4294967295. The cast makes the subtraction run in
    // 64 bits, and the rules must take it as a long long: cut down to int it would be -1 and come
    // out green.
    const Case cases[] = {
        { 1, kRed, "+" },
        { 500, kRed, "+" },
        { 0, kGrey, "" },
        { -1, kGreen, "" },
        { -600, kGreen, "" },
        { static_cast<long long>(INT_MAX) - INT_MIN, kRed, "+" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.net);
        EXPECT_EQ(scoreboard::netColour(c.net), c.colour);
        EXPECT_STREQ(scoreboard::netSign(c.net), c.sign);
    }
    EXPECT_EQ(scoreboard::nameColour(true), kGold);
    EXPECT_EQ(scoreboard::nameColour(false), kGrey);
}

// Both ends of the int range: chips minus buy-in must be widened before the subtraction, since
// widening an int result afterwards would be too late.
TEST(ScoreboardRules, TheNetResultDoesNotOverflow)
{
    ChipsStatus line;
    line.chips = INT_MAX;
    line.buyIn = INT_MIN;
    EXPECT_EQ(line.profit(), 4294967295LL);
    line.chips = INT_MIN;
    line.buyIn = INT_MAX;
    EXPECT_EQ(line.profit(), -4294967295LL);
}

// Fills only the fields that the watcher rule is tested on; the others keep their defaults.
PlayerBaseInfo member(int id, const char* name, int memberType, long long photo)
{
    PlayerBaseInfo m;
    m.playerId = id;
    m.nickname = name;
    m.memberType = memberType;
    m.photoId = photo;
    return m;
}

TEST(ScoreboardRules, WatchersAreTheMembersWhoDoNotSit)
{
    std::map<int, PlayerBaseInfo> members;
    // Listed out of order on purpose. The map sorts by player id, so Gus, added first with id 7,
    // must come after Bob with id 2.
    for (const PlayerBaseInfo& m : {
             member(7, "Gus", kMemberWatcher, 70),
             member(3, "Cid", kMemberPlaying, 30),
             member(0, "Nobody", kMemberWatcher, 1),
             member(2, "Bob", kMemberWatcher, 20),
             member(4, "Dee", kMemberWaitBring, 40),
             member(5, "Eve", kMemberWaitAccept, 50),
             member(6, "Fay", kMemberPlayingToo, 60),
             member(9, "Ivy", kMemberWatcher, 0),
         })
        members[m.playerId] = m;
    const std::vector<scoreboard::Watcher> watchers = scoreboard::watchersOf(members);
    std::vector<std::string> names;
    std::vector<long long> photos;
    for (const scoreboard::Watcher& w : watchers) {
        names.push_back(w.nickname);
        photos.push_back(w.photoId);
    }
    // Ascending player id; the seated states 2 to 5 and the id 0 are left out.
    EXPECT_EQ(names, std::vector<std::string>({ "Bob", "Gus", "Ivy" }));
    // Ivy's photo id of 0 is carried along as it is; having no picture does not remove a watcher.
    EXPECT_EQ(photos, std::vector<long long>({ 20, 70, 0 }));
    EXPECT_TRUE(scoreboard::watchersOf({}).empty());
}

TEST(ScoreboardRules, WatcherRowsOfThree)
{
    // Pairs of watchers and rows, rounded up: 3 still fit one row, 4 need a second and 7 a third.
    // Zero watchers give zero rows.
    const size_t rows[][2] = { { 0, 0 }, { 1, 1 }, { 3, 1 }, { 4, 2 }, { 6, 2 }, { 7, 3 } };
    for (const auto& c : rows) {
        SCOPED_TRACE(c[0]);
        EXPECT_EQ(scoreboard::watcherRows(c[0]), c[1]);
    }
}

// Builds one commission line. The last flag marks the final line of its hand, which decides where
// an unfiltered list shows the hand number.
HostCutInfo line(int hand, const char* winner, int won, int cut, bool last)
{
    HostCutInfo l;
    l.handNo = hand;
    l.winnerName = winner;
    l.winChips = won;
    l.cutChips = cut;
    l.lastOfHand = last;
    return l;
}

TEST(CommissionRules, ANameSelectsItsLinesByteForByte)
{
    // Three spellings that differ only in letter case or a trailing space, so that any trimming or
    // case folding in the rule would merge them.
    const std::vector<HostCutInfo> lines = {
        line(1, "Ann", 100, 5, false),
        line(1, "Bob", 50, 2, true),
        line(2, "ann", 300, 15, true),
        line(3, "Ann ", 10, 1, false),
        line(3, "Ann", 40, 4, true),
    };
    struct Case {
        const char* name;
        std::vector<int> positions;
        long long sum;
    };
    // Positions are indexes into the lines: "Ann" is at 0 and 4, and 5 + 4 = 9. An empty name
    // selects no positions yet sums everything, 5 + 2 + 15 + 1 + 4 = 27. "Zed" has no positions
    // either, so an empty list alone doesn't mean unfiltered.
    const Case cases[] = {
        { "", {}, 27 },
        { "Ann", { 0, 4 }, 9 },
        { "ann", { 2 }, 15 },
        { "Ann ", { 3 }, 1 },
        { "Zed", {}, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.name + "\"");
        const commission::Selection s = commission::select(lines, c.name);
        EXPECT_EQ(s.positions, c.positions);
        EXPECT_EQ(s.sum, c.sum);
    }
    EXPECT_EQ(commission::select({}, "").sum, 0);
    // Many large commissions add up past int.
    const std::vector<HostCutInfo> big(3, line(1, "Ann", 0, INT_MAX, false));
    EXPECT_EQ(commission::select(big, "").sum, 3LL * INT_MAX);
}

std::vector<std::string> namesOf(const std::vector<FilterPlayer>& rows)
{
    std::vector<std::string> names;
    for (const FilterPlayer& p : rows)
        names.push_back(p.name);
    return names;
}

TEST(CommissionRules, TheFilterListsEachWinnerOnceBySumSmallestFirst)
{
    // P 5 + 4 = 9 and R 9 tie: either order.
    std::vector<FilterPlayer> rows = commission::filterRows({
        line(1, "P", 0, 5, false),
        line(1, "Q", 0, 3, true),
        line(2, "P", 0, 4, true),
        line(3, "R", 0, 9, true),
    });
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].name, "Q");
    EXPECT_EQ(rows[0].total, 3);
    const std::vector<std::string> names = namesOf(rows);
    // The rule promises no order between equal sums, so both are accepted; the totals below hold
    // either way.
    EXPECT_TRUE(names == std::vector<std::string>({ "Q", "P", "R" })
        || names == std::vector<std::string>({ "Q", "R", "P" }));
    EXPECT_EQ(rows[1].total, 9);
    EXPECT_EQ(rows[2].total, 9);

    rows = commission::filterRows({ line(1, "p", 0, 1, false), line(1, "P", 0, 2, true) });
    EXPECT_EQ(namesOf(rows), std::vector<std::string>({ "p", "P" })) << "letter case tells names apart";
    EXPECT_TRUE(commission::filterRows({}).empty());
    // The total per player is a long long as well: two such lines make 4294967294.
    const std::vector<HostCutInfo> big(2, line(1, "Ann", 0, INT_MAX, false));
    EXPECT_EQ(commission::filterRows(big).at(0).total, 2LL * INT_MAX);
}

TEST(CommissionRules, StripesAndHandNumbers)
{
    struct Case {
        const char* what;
        HostCutInfo line;
        int displayIndex;
        bool stripe;
        bool handNumber;
    };
    // Passed as the display index, this value means that no filter is on; 0 and above are rows of
    // a filtered list.
    const int all = commission::kUnfiltered;
    // Unfiltered, the stripe follows the hand's parity and only a hand's last line has the number.
    // Filtered, the row's parity counts and each row has its number. The filtered cases pair odd
    // hands with even rows so the two parities can't be confused. Hand -3 is there because -3 % 2
    // is -1 in C++, which a test for 1 would miss.
    const Case cases[] = {
        { "all lines, odd hand, first of two", line(1, "A", 0, 0, false), all, true, false },
        { "all lines, odd hand, its last", line(1, "B", 0, 0, true), all, true, true },
        { "all lines, even hand", line(2, "A", 0, 0, true), all, false, true },
        { "all lines, negative odd hand", line(-3, "A", 0, 0, true), all, true, true },
        { "filtered, row 0", line(1, "A", 0, 0, false), 0, false, true },
        { "filtered, row 1", line(2, "A", 0, 0, false), 1, true, true },
        { "filtered, row 2", line(3, "A", 0, 0, true), 2, false, true },
        { "filtered, row 3", line(4, "A", 0, 0, true), 3, true, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(commission::stripeShown(c.line, c.displayIndex), c.stripe);
        EXPECT_EQ(commission::handNumberShown(c.line, c.displayIndex), c.handNumber);
    }
    // The player filter's own rows alternate between two pictures, starting with
    // review_ssklist2.png for row 0.
    const char* stripes[]
        = { "review_ssklist2.png", "review_ssklist1.png", "review_ssklist2.png", "review_ssklist1.png" };
    for (int row = 0; row < 4; ++row)
        EXPECT_STREQ(commission::filterStripe(row), stripes[row]) << row;
}

} // namespace
