/*
 * Runs one table of texts through the narrow and the wide version of leadingInt, which must agree.
 */
#include "base/NumberText.h"

#include <gtest/gtest.h>

#include <climits>

TEST(NumberText, LeadingIntReadsTheDigitsAndHoldsAtTheIntsLimits)
{
    struct Case {
        const char* text;
        const wchar_t* wide;
        int value;
    };
    // Leading blanks and a sign are accepted and reading stops at the first other character; no
    // digits give 0. One past the limit, 2147483648, holds at INT_MAX instead of wrapping to a
    // negative number.
    const Case cases[] = {
        { "42", L"42", 42 },
        { "  -17 apples", L"  -17 apples", -17 },
        { "+8", L"+8", 8 },
        { "12abc", L"12abc", 12 },
        { "", L"", 0 },
        { "abc", L"abc", 0 },
        { "-", L"-", 0 },
        { "2147483647", L"2147483647", INT_MAX },
        { "2147483648", L"2147483648", INT_MAX },
        { "-2147483649", L"-2147483649", INT_MIN },
        { "99999999999999999999999", L"99999999999999999999999", INT_MAX },
        { "-99999999999999999999999", L"-99999999999999999999999", INT_MIN },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(leadingInt(c.text), c.value);
        EXPECT_EQ(leadingInt(c.wide), c.value);
    }
}
