/*
 * Checks the two functions of StringSplitTool against tables of inputs and expected results,
 * naming the failing row through a trace.
 */
#include "common/StringSplitTool.h"

#include <gtest/gtest.h>

#include <climits>

// Pieces number one more than the separators, empty ones included: "a,b," has two commas and gives
// three pieces, and an empty text gives one empty piece.
TEST(StringSplitTool, SplitKeepsEveryPiece)
{
    using Pieces = std::vector<std::string>;
    struct Case {
        const char* text;
        Pieces pieces;
    };
    const Case cases[] = {
        { "a,b", { "a", "b" } },
        { "a,,b", { "a", "", "b" } },
        { "a,b,", { "a", "b", "" } },
        { "", { "" } },
        { "x", { "x" } },
        { ",", { "", "" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StringSplitTool::split(c.text, ","), c.pieces);
    }
    // An empty separator cuts nothing: the whole text comes back as one piece.
    EXPECT_EQ(StringSplitTool::split("a,b", ""), (Pieces { "a,b" }));
}

TEST(StringSplitTool, ChipAmountsInGroupsOfThree)
{
    struct Case {
        long long amount;
        const char* text;
    };
    const Case cases[] = {
        { 0, "0" },
        { 100, "100" },
        { 999, "999" },
        { 1000, "1,000" },
        { 123456, "123,456" },
        { 1234567, "1,234,567" },
        { INT_MAX, "2,147,483,647" },
        { -1000, "-1,000" },
        // Sums of 32-bit amounts go past int and are written whole.
        { INT_MAX + 1LL, "2,147,483,648" },
        { 2LL * INT_MIN, "-4,294,967,296" },
        { LLONG_MAX, "9,223,372,036,854,775,807" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(StringSplitTool::chipFormatNum(c.amount), c.text);
    }
}
