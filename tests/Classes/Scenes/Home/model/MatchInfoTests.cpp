// The match record and its wire records: field order, bounded texts, the setters' fields.
#include "LobbyFixture.h"

#include <climits>

using namespace lobbytest;

namespace {

// Neighbouring values mostly differ, so a field read out of order shows up as a wrong number. The
// last four are approval, seat count and the bring limits.
Frame gameSettings(long long matchId, const std::string& name)
{
    Frame f(0x103302);
    f << 1 << 2 << 1 << 4 << 60 << matchId << name << 8 << 77u << "owner" << 555LL << 12u << 20 << 14 << 15
      << 16 << 17 << 654321 << 19 << 20 << 21 << 3 << 23LL;
    f << true << 6 << 1 << 10; // advanced settings
    return f;
}

} // namespace

// An id of 2^32 + 5 would shrink to 5 in an int. The name of 250 characters is cut to 199, and the
// fields after it must still be read from the right place.
TEST(MatchInfo, SettingsRecordKeepsTheWholeIdAndCutsLongNames)
{
    const Bytes frame = gameSettings((1LL << 32) + 5, std::string(250, 'x')).bytes();
    QMessage msg(frame.data());
    tagMatchInfo record;
    record.UnSerialize(msg);
    EXPECT_FALSE(msg.HasError());
    EXPECT_EQ(msg.BufLen(), msg.length + 8);
    MatchInfo match;
    match.SetMatchInfo(record);
    EXPECT_EQ(match.matchId, (1LL << 32) + 5);
    EXPECT_EQ(match.name.size(), 199u);
    EXPECT_EQ(match.ownerName, "owner");
    EXPECT_EQ(match.ownerGoldDiamonds, 12);
    EXPECT_EQ(match.bringUnit, 20);
    EXPECT_EQ(match.inviteCode, 654321);
    EXPECT_EQ(match.sizeClass, 3);
    EXPECT_TRUE(match.approval);
    EXPECT_EQ(match.seatCount, 6);
    EXPECT_EQ(match.bringMax, 10);
}

// A list entry carries no approval, bring limits, bring unit or think time. These are set
// beforehand to values that must survive, so that refreshing a list doesn't wipe settings received
// earlier.
TEST(MatchInfo, ListEntryLeavesTheSettingsAlone)
{
    Frame f(0x100a02);
    putUnionMatch(f, 9, "listed", 9, std::string(200, 'a'));
    const Bytes frame = f.bytes();
    QMessage msg(frame.data());
    tagUnionMatchInfo entry;
    entry.UnSerialize(msg);
    EXPECT_FALSE(msg.HasError());
    MatchInfo match;
    match.approval = true;
    match.bringMin = 2;
    match.bringMax = 5;
    match.bringUnit = 100;
    match.thinkTime = 15000;
    match.SetUnionMatchInfo(entry);
    // The 200 characters sent for the address are cut to 127, and the port behind them still reads
    // as 7000.
    EXPECT_EQ(match.serverAddress.size(), 127u);
    EXPECT_EQ(match.serverPort, 7000);
    EXPECT_EQ(match.smallBlind, 5);
    EXPECT_EQ(match.bigBlind, 10);
    EXPECT_EQ(match.createTime, 1700000000);
    EXPECT_EQ(match.seatCount, 9);
    EXPECT_EQ(match.pictureId, 42);
    EXPECT_TRUE(match.approval);
    EXPECT_EQ(match.bringMin, 2);
    EXPECT_EQ(match.bringMax, 5);
    EXPECT_EQ(match.bringUnit, 100);
    EXPECT_EQ(match.thinkTime, 15000);
}

TEST(MatchInfo, BeltsStatusesAndTime)
{
    MatchInfo match;
    EXPECT_EQ(match.seatCount, 6);
    // Belongs are bits: 12 is 8 + 4, and taking 4 away returns the 8 that remains.
    match.SetMatchBelong(12);
    EXPECT_EQ(match.DelMatchBelong(4), 8);
    EXPECT_TRUE(match.HashMatchBelong(8));
    EXPECT_FALSE(match.HashMatchBelong(4));

    tagTexasInningInfo inning;
    EXPECT_EQ(inning.seatCount, 9);
    EXPECT_EQ(inning.smallBlind, 5);
    EXPECT_EQ(inning.bigBlind, 10);
    EXPECT_EQ(inning.thinkTime, 20000);
    match.SetInningInfo(inning);
    EXPECT_EQ(match.thinkTime, 20000);

    Frame status(0x100a00);
    status << 2 << 5LL << 17 << 8 << 9 << true;
    // The seat arrays come one after another, nine values each, not seat by seat.
    for (int i = 0; i < 9; ++i)
        status << static_cast<unsigned int>(i);
    for (int i = 0; i < 9; ++i)
        status << "seat";
    for (int i = 0; i < 9; ++i)
        status << static_cast<unsigned int>(i + 100);
    const Bytes frame = status.bytes();
    QMessage msg(frame.data());
    tagUnionMatchStatus record;
    record.UnSerializeAll(msg);
    EXPECT_FALSE(msg.HasError());
    EXPECT_EQ(record.seatValuesB[8], 108u);
    // The texts are read past but not stored: "seat" was sent, yet the record stays empty, and the
    // values behind it still arrive, 100 + 8 = 108 for the last seat.
    EXPECT_EQ(record.seatTexts[0][0], '\0');
    match.SetUnionMatchStatus(record);
    EXPECT_EQ(match.handsPlayed, 17);
    EXPECT_EQ(match.opaque10, 9);

    // The length is in minutes and the times in seconds, so 30 gives 1800. Status 0 has all of it
    // whatever the clock says; status 1 at 1600 has 1000 + 1800 - 1600 = 1200. Status 3 has none,
    // even at the start time itself.
    match.length = 30;
    match.startTime = 1000;
    struct Case {
        int status;
        long long now;
        long long left;
    };
    for (const Case& c :
        { Case { 0, 5000, 1800 }, Case { 1, 1600, 1200 }, Case { 2, 9000, 0 }, Case { 3, 1000, 0 } }) {
        SCOPED_TRACE(c.status);
        match.status = c.status;
        EXPECT_EQ(match.timeLeft(c.now), c.left);
    }

    // A server's start time at either end of 64 bits gives all the time or none, never a
    // wrapped sum.
    struct Extreme {
        const char* what;
        long long startTime;
        long long now;
        long long left;
    };
    // The second start plus 1800 fits exactly, and it is the subtraction of -5 that would
    // overflow; in the first the sum itself would. Both the sum and the difference therefore need
    // a bound.
    const Extreme extremes[] = {
        { "start near the largest time", LLONG_MAX - 10, 1000, LLONG_MAX },
        { "start at the largest time, now before the epoch", LLONG_MAX - 1800, -5, LLONG_MAX },
        { "start near the smallest time, now near the largest", LLONG_MIN + 10, LLONG_MAX, 0 },
        { "now at the smallest time", 1000, LLONG_MIN, LLONG_MAX },
    };
    match.status = 1;
    for (const Extreme& e : extremes) {
        SCOPED_TRACE(e.what);
        match.startTime = e.startTime;
        EXPECT_EQ(match.timeLeft(e.now), e.left);
    }
}

// An absent card is -1 because 0 is a card number: seat 0 receives it here.
TEST(MatchInfo, FinishedHandCards)
{
    tagTexasInningStatus hand;
    EXPECT_EQ(hand.seats[8].card2, -1);
    EXPECT_EQ(hand.publicCards[4], -1);
    Frame f(0x103510);
    f << 1;
    // Seat s gets cards 4s and 4s + 1 as its third and fourth values, so seat 8 starts with 32.
    for (int s = 0; s < 9; ++s)
        f << 0 << 0 << s * 4 << s * 4 + 1 << 0 << 0;
    // Five zeros stand before the public cards; taking these for the cards would give 0 instead of
    // 44.
    for (int i = 0; i < 5; ++i)
        f << 0;
    for (int i = 0; i < 5; ++i)
        f << 40 + i;
    const Bytes frame = f.bytes();
    QMessage msg(frame.data());
    hand.UnSerializeAll(msg);
    EXPECT_FALSE(msg.HasError());
    EXPECT_EQ(hand.seats[8].card1, 32);
    EXPECT_EQ(hand.publicCards[4], 44);
    hand.Init();
    EXPECT_EQ(hand.seats[8].card1, -1);
    EXPECT_EQ(hand.value1, 0);
}

// The base reader stops after the VIP level. The 99 behind it is left unread, so diamonds keeps
// its 0, and the name of 260 characters is cut to 199.
TEST(AccountRecords, ReadersTakeTheirFields)
{
    Frame f(0x100304);
    f << 5u << std::string(260, 'n') << 1 << 2LL << 3 << 99u;
    const Bytes frame = f.bytes();
    QMessage msg(frame.data());
    tagUnionAccountInfo base;
    base.UnSerializeBase(msg);
    EXPECT_EQ(std::string(base.nickName).size(), 199u);
    EXPECT_EQ(base.vipLevel, 3);
    EXPECT_EQ(base.diamonds, 0u);
    EXPECT_EQ(base.dealerFlag, false);
}
