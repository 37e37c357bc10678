/*
 * Pins the fixed coordinates of the table screen and the gift icon names with plain value checks,
 * with no scene running. The seat lookup comes first, by comparing table addresses, then the
 * coordinates reached through it, then their bounds, so a failure in the first test usually
 * explains the later ones. Expected numbers are written out by hand, so moving a seat on purpose
 * means editing them here too. The tests share no state and can run in any order.
 */
#include "Scenes/Game/scene/TableLayout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TableLayout, EachSeatCountTakesItsOwnTables)
{
    const SeatLayout* nine = getSeatLayout(9);
    ASSERT_NE(nine, nullptr);
    EXPECT_EQ(nine->seatCount, 9);
    EXPECT_EQ(nine->seats, SEAT_POS_9);
    EXPECT_EQ(nine->bets, BET_POS_9);
    EXPECT_EQ(nine->dealers, DEALER_POS_9);
    const SeatLayout* six = getSeatLayout(6);
    ASSERT_NE(six, nullptr);
    EXPECT_EQ(six->seatCount, 6);
    EXPECT_EQ(six->seats, SEAT_POS_6);
    EXPECT_EQ(six->bets, BET_POS_6);
    EXPECT_EQ(six->dealers, DEALER_POS_6);
    // Unsupported counts give null instead of the nearest table, so a caller has to check before
    // using the layout.
    for (int count : { 0, 2, 5, 7, 8, 10, -9 }) {
        SCOPED_TRACE(count);
        EXPECT_EQ(getSeatLayout(count), nullptr);
    }
    // Local positions run from 0 to seatCount - 1: with six seats, 5 is the last one and 6 the
    // first outside.
    EXPECT_TRUE(six->hasSeat(0));
    EXPECT_TRUE(six->hasSeat(5));
    EXPECT_FALSE(six->hasSeat(6));
    EXPECT_FALSE(six->hasSeat(-1));
    EXPECT_TRUE(nine->hasSeat(8));
    EXPECT_FALSE(nine->hasSeat(9));
}

// Every seat's three places at both table sizes, as the table is drawn.
TEST(TableLayout, EachSeatsViewBetChipsAndDealerButton)
{
    struct Row {
        int seats;
        int local;
        engine::Vec2 seat;
        engine::Vec2 bet;
        engine::Vec2 dealer;
    };
    const Row rows[] = {
        { 9, 0, { 360, 268 }, { 455, 243 }, { 201, 77 } },
        { 9, 1, { 73, 429 }, { 165, 403 }, { 147, 365 } },
        { 9, 2, { 73, 676 }, { 165, 644 }, { 147, 605 } },
        { 9, 3, { 73, 921 }, { 165, 894 }, { 147, 855 } },
        { 9, 4, { 257, 1122 }, { 240, 1013 }, { 328, 1058 } },
        { 9, 5, { 463, 1122 }, { 440, 1013 }, { 540, 1058 } },
        { 9, 6, { 647, 921 }, { 555, 894 }, { 573, 855 } },
        { 9, 7, { 647, 676 }, { 555, 644 }, { 573, 605 } },
        { 9, 8, { 647, 429 }, { 555, 403 }, { 573, 365 } },
        { 6, 0, { 360, 214 }, { 403, 189 }, { 201, 23 } },
        { 6, 1, { 633, 1059 }, { 541, 1033 }, { 559, 995 } },
        { 6, 2, { 633, 882 }, { 541, 846 }, { 559, 817 } },
        { 6, 3, { 633, 706 }, { 541, 670 }, { 559, 642 } },
        { 6, 4, { 633, 531 }, { 541, 495 }, { 559, 466 } },
        { 6, 5, { 633, 353 }, { 541, 327 }, { 559, 289 } },
    };
    // Indexed directly by seat count, hence ten slots to reach index 9; the totals after the loop
    // fail if a row is dropped from the list.
    int perSize[10] = {};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.seats) + " seats, local position " + std::to_string(r.local));
        const SeatLayout* layout = getSeatLayout(r.seats);
        ASSERT_NE(layout, nullptr);
        // Fatal on purpose: a position out of range would read past the three arrays below.
        ASSERT_TRUE(layout->hasSeat(r.local));
        EXPECT_EQ(layout->seats[r.local], r.seat);
        EXPECT_EQ(layout->bets[r.local], r.bet);
        EXPECT_EQ(layout->dealers[r.local], r.dealer);
        ++perSize[r.seats];
    }
    EXPECT_EQ(perSize[9], 9);
    EXPECT_EQ(perSize[6], 6);

    // The bottom seat's places while the player holds cards and once he stands up, and the
    // hole cards, at any table; the six-seat bottom is the nine-seat one moved down.
    EXPECT_EQ(HOLDING_SEAT_POS, engine::Vec2(252, 91));
    EXPECT_EQ(HOLDING_BET_POS, engine::Vec2(404, 189));
    EXPECT_EQ(HAND_CARDS_POS, engine::Vec2(386, 94));
    // The same point as local position 0 of the nine-seat table.
    EXPECT_EQ(STANDING_SEAT_POS, engine::Vec2(360, 268));
    EXPECT_EQ(STANDING_BET_POS, engine::Vec2(455, 243));
    EXPECT_EQ(BET_LABEL_OFFSET, engine::Vec2(23, 0));
    // Here (360, 268) becomes (360, 214) and the dealer's (201, 77) becomes (201, 23), both 54
    // down. The bet place has no such check because it also moves 52 to the left.
    EXPECT_EQ(SEAT_POS_6[0], SEAT_POS_9[0] + SELF_SEAT_OFFSET);
    EXPECT_EQ(DEALER_POS_6[0], DEALER_POS_9[0] + SELF_SEAT_OFFSET);
}

TEST(TableLayout, EveryEntryLiesInTheDesignArea)
{
    const SeatLayout* layouts[] = { getSeatLayout(9), getSeatLayout(6) };
    for (const SeatLayout* layout : layouts) {
        ASSERT_NE(layout, nullptr);
        for (const engine::Vec2* table : { layout->seats, layout->bets, layout->dealers }) {
            for (int i = 0; i < layout->seatCount; ++i) {
                SCOPED_TRACE(std::to_string(layout->seatCount) + " seats, entry " + std::to_string(i));
                EXPECT_GE(table[i].x, 0);
                EXPECT_LE(table[i].x, 720);
                EXPECT_GE(table[i].y, 0);
                EXPECT_LE(table[i].y, 1280);
            }
        }
    }
}

TEST(TableLayout, GiftCurrencyIcons)
{
    EXPECT_STREQ(getGiftMoneyIcon(1), "gift_icon_zs.png");
    EXPECT_STREQ(getGiftMoneyIcon(2), "gift_icon_piao.png");
    // Unknown types give an empty string and not null, which EXPECT_STREQ would tell apart; the
    // last value is the largest 32-bit int.
    for (int type : { 0, 3, -1, 2147483647 }) {
        SCOPED_TRACE(type);
        EXPECT_STREQ(getGiftMoneyIcon(type), "");
    }
}

} // namespace
