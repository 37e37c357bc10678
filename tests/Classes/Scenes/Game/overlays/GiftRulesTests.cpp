// The gift picker's rules without a screen: the gifts it offers and where they sit, the six
// counts, the cost in 64 bits and which balance refuses a send.
#include "Scenes/Game/overlays/GiftRules.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

// A row with just the three fields these tests set: the id, the money type and the price. In the
// tables below, type 1 is paid in diamonds and type 2 in tickets.
GiftCfg gift(int id, int moneyType, int price)
{
    GiftCfg row;
    row.ID = id;
    row.MONEY_TYPE = moneyType;
    row.MONEY_COUNT = price;
    return row;
}

std::vector<int> idsOf(const std::vector<GiftCfg>& rows)
{
    std::vector<int> ids;
    for (const GiftCfg& row : rows)
        ids.push_back(row.ID);
    return ids;
}

} // namespace

TEST(GiftRules, TheOfferedGifts)
{
    struct Case {
        const char* what;
        std::vector<GiftCfg> rows;
        std::vector<int> offered;
        size_t dropped;
    };
    // Money types alternate (id 1 gets type 2, id 2 gets type 1), so the cut after sixteen is seen
    // to count gifts of both kinds together. Id 17 is the one dropped.
    std::vector<GiftCfg> seventeen;
    std::vector<int> firstSixteen;
    for (int i = 1; i <= 17; ++i) {
        seventeen.push_back(gift(i, 1 + i % 2, i));
        if (i <= 16)
            firstSixteen.push_back(i);
    }
    const Case cases[] = {
        { "nothing configured", {}, {}, 0 },
        { "diamonds and tickets in file order", { gift(4, 2, 1), gift(1, 1, 5), gift(9, 1, 2) }, { 4, 1, 9 },
            0 },
        { "more than sixteen: one per button", seventeen, firstSixteen, 1 },
        { "an unknown money type is not offered",
            { gift(1, 1, 1), gift(2, 3, 1), gift(3, 0, 1), gift(4, 2, 1) }, { 1, 4 }, 2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> dropped;
        // The ids are compared in order, so a sorted result would fail: 4, 1, 9 must come back as
        // configured. The second argument collects one message for each gift left out, whether for
        // its type or for lack of a button.
        EXPECT_EQ(idsOf(giftrules::offeredGifts(c.rows, &dropped)), c.offered);
        EXPECT_EQ(dropped.size(), c.dropped);
    }
    std::vector<std::string> dropped;
    giftrules::offeredGifts({ gift(7, 5, 1) }, &dropped);
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_EQ(dropped[0], "gift 7: unknown money type 5");
}

TEST(GiftRules, PagesAndSlots)
{
    struct Case {
        int page, slot, index;
    };
    // Eight slots to a page, all counted from 0: page 1, slot 7 is 1 * 8 + 7 = 15, the last
    // button. Each row is checked in both directions.
    const Case cases[] = { { 0, 0, 0 }, { 0, 7, 7 }, { 1, 0, 8 }, { 1, 7, 15 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(giftrules::slotIndex(c.page, c.slot), c.index);
        EXPECT_EQ(giftrules::pageOf(c.index), c.page);
        EXPECT_EQ(giftrules::slotOf(c.index), c.slot);
    }
}

TEST(GiftRules, CountsAndCosts)
{
    const int counts[] = { 1, 10, 66, 186, 520, 1314 };
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(giftrules::countAt(i), counts[i]) << i;
    // An index just outside 0..5 on either side gives a count of 1.
    EXPECT_EQ(giftrules::countAt(-1), 1);
    EXPECT_EQ(giftrules::countAt(6), 1);

    struct Case {
        const char* what;
        int price;
        int countIndex;
        long long cost;
    };
    // 2000000 * 1314 is 2628000000, above INT_MAX (2147483647), so the product has to be formed in
    // 64 bits. Widening an int product afterwards would be too late.
    const Case cases[] = {
        { "one of the first row", 5, 0, 5 },
        { "1314 of them", 5, 5, 6570 },
        { "1314 of a price past an int's 1314th part", 2000000, 5, 2628000000LL },
        { "the largest price", INT_MAX, 5, 1314LL * INT_MAX },
        { "free", 0, 5, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(giftrules::cost(c.price, c.countIndex), c.cost);
    }
}

TEST(GiftRules, WhichBalancePays)
{
    struct Case {
        const char* what;
        GiftCfg gift;
        int countIndex;
        int diamonds, tickets;
        std::string refusal;
    };
    // The count index picks the multiplier: index 1 is 10, so price 10 costs 100, and index 2 is
    // 66, so price 3 costs 198. Each "one short" row holds 1000 of the other currency, which must
    // not help. The last row costs 1634000 * 1314 = 2147076000, just under INT_MAX.
    const Case cases[] = {
        { "diamonds equal to the cost are enough", gift(1, 1, 10), 1, 100, 0, "" },
        { "one diamond short", gift(1, 1, 10), 1, 99, 1000, "gift_not_enough_diamond" },
        { "tickets equal to the cost are enough", gift(2, 2, 3), 2, 0, 198, "" },
        { "one ticket short", gift(2, 2, 3), 2, 1000, 197, "gift_not_enough_tickets" },
        { "a cost past an int is more than any balance", gift(3, 1, 2000000), 5, INT_MAX, INT_MAX,
            "gift_not_enough_diamond" },
        { "the largest balance pays 1314 of a price that fits", gift(3, 1, 1634000), 5, INT_MAX, 0, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(giftrules::refusal(c.gift, c.countIndex, c.diamonds, c.tickets), c.refusal);
    }
}

TEST(GiftRules, NumbersInDecimal)
{
    EXPECT_EQ(giftrules::toString(0), "0");
    EXPECT_EQ(giftrules::toString(1314), "1314");
    EXPECT_EQ(giftrules::toString(-7), "-7");
    // INT_MIN has no positive counterpart in an int, so negating it before taking its digits would
    // overflow.
    EXPECT_EQ(giftrules::toString(INT_MIN), "-2147483648");
}
