#include "common/StringSplitTool.h"

#include <gtest/gtest.h>

#include <climits>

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
    EXPECT_EQ(StringSplitTool::split("a,b", ""), (Pieces { "a,b" }));
}

TEST(StringSplitTool, ChipAmountsInGroupsOfThree)
{
    struct Case {
        int amount;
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(StringSplitTool::chipFormatNum(c.amount), c.text);
    }
}
