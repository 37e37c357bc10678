/*
 * Checks the seat, bet and dealer coordinates of the six- and nine-seat tables and the icon lookup
 * for gift currencies, all without a scene. getSeatLayout hands out a SeatLayout that points at
 * the shared coordinate arrays, so the tests reach the same entries through the layout and through
 * the arrays directly. Exact spots, symmetry and bounds are tested separately, so moving a seat
 * can break more than one test.
 */
#include "Scenes/Game/TableLayout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TableLayout, EachSeatCountTakesItsOwnTables)
{
    const SeatLayout* nine = getSeatLayout(9);
    ASSERT_NE(nine, nullptr);
    EXPECT_EQ(nine->seatCount, 9);
    // Both sides are pointers, so this asks for the very same array, not for equal coordinates.
    EXPECT_EQ(nine->seats, SEAT_POS_9);
    EXPECT_EQ(nine->bets, BET_POS_9);
    EXPECT_EQ(nine->dealers, DEALER_POS_9);
    const SeatLayout* six = getSeatLayout(6);
    ASSERT_NE(six, nullptr);
    EXPECT_EQ(six->seatCount, 6);
    EXPECT_EQ(six->seats, SEAT_POS_6);
    EXPECT_EQ(six->bets, BET_POS_6);
    EXPECT_EQ(six->dealers, DEALER_POS_6);
    // Only the exact counts 6 and 9 have a layout; their neighbours get null instead of the
    // nearest table, so callers must check.
    for (int count : { 0, 2, 5, 7, 8, 10, -9 }) {
        SCOPED_TRACE(count);
        EXPECT_EQ(getSeatLayout(count), nullptr);
    }
    EXPECT_TRUE(six->hasSeat(0));
    EXPECT_TRUE(six->hasSeat(5));
    EXPECT_FALSE(six->hasSeat(6));
    EXPECT_FALSE(six->hasSeat(-1));
    EXPECT_TRUE(nine->hasSeat(8));
    EXPECT_FALSE(nine->hasSeat(9));
}

TEST(TableLayout, SpotsStandWhereTheTableDrawsThem)
{
    EXPECT_EQ(SEAT_POS_9[0], engine::Vec2(360, 268));
    EXPECT_EQ(SEAT_POS_9[4], engine::Vec2(257, 1122));
    EXPECT_EQ(BET_POS_9[5], engine::Vec2(440, 1013));
    EXPECT_EQ(DEALER_POS_9[8], engine::Vec2(573, 365));
    EXPECT_EQ(SEAT_POS_6[1], engine::Vec2(633, 1059));
    EXPECT_EQ(BET_POS_6[5], engine::Vec2(541, 327));
    EXPECT_EQ(DEALER_POS_6[3], engine::Vec2(559, 642));

    // The own place of six seats is the nine-seat one moved down; the bet spot keeps its x.
    EXPECT_EQ(SELF_SEAT_OFFSET, engine::Vec2(0, -54));
    EXPECT_EQ(SEAT_POS_6[0], SEAT_POS_9[0] + SELF_SEAT_OFFSET);
    EXPECT_EQ(DEALER_POS_6[0], DEALER_POS_9[0] + SELF_SEAT_OFFSET);
    EXPECT_EQ(BET_POS_6[0], engine::Vec2(403, BET_POS_9[0].y - 54));

    // The side columns of nine seats mirror about the middle.
    for (int left = 1; left <= 3; ++left) {
        SCOPED_TRACE(left);
        // Pairs 1 with 8, 2 with 7 and 3 with 6. Two x values adding up to 720 lie equally far
        // from the middle at 360.
        const int right = 9 - left;
        EXPECT_EQ(SEAT_POS_9[left].x + SEAT_POS_9[right].x, 720);
        EXPECT_EQ(SEAT_POS_9[left].y, SEAT_POS_9[right].y);
        EXPECT_EQ(BET_POS_9[left].x + BET_POS_9[right].x, 720);
        EXPECT_EQ(DEALER_POS_9[left].x + DEALER_POS_9[right].x, 720);
    }
    // The top pair: 257 + 463 = 720.
    EXPECT_EQ(SEAT_POS_9[4].x + SEAT_POS_9[5].x, 720);
}

TEST(TableLayout, EveryEntryLiesInTheDesignArea)
{
    const SeatLayout* layouts[] = { getSeatLayout(9), getSeatLayout(6) };
    for (const SeatLayout* layout : layouts) {
        ASSERT_NE(layout, nullptr);
        for (const engine::Vec2* table : { layout->seats, layout->bets, layout->dealers }) {
            // The arrays arrive as bare pointers, so seatCount is the only bound on the index.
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
    // Types on either side of the known two, and the largest int, share one fallback.
    for (int type : { 0, 3, -1, 2147483647 }) {
        SCOPED_TRACE(type);
        EXPECT_STREQ(getGiftMoneyIcon(type), "");
    }
}

} // namespace
