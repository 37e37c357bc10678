/*
 * Checks the printf-style fmtstr and the in-place replaceString. fmtstr returns references into a
 * ring of thirty strings shared by its callers, so a result keeps its text only until the
 * thirtieth call after it. The ring tests therefore compare addresses as well as contents.
 * replaceString edits its first argument and returns how many replacements it made.
 */
#include "base/StringFormat.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
enum BetType { kBetBanker = 3 };
enum class ResultType : int { Tie = 7 };
} // namespace

TEST(Fmtstr, FormatsEveryKindOfArgument)
{
    std::string name = "river";
    const std::string& text = fmtstr("%d|%s|%s|%.2f|%f|%lld|%d|%d|%u", 5, name, "x", 1.5f, 0.25,
        1234567890123LL, kBetBanker, ResultType::Tie, 9u);
    EXPECT_EQ(text, "5|river|x|1.50|0.250000|1234567890123|3|7|9");
    EXPECT_EQ(fmtstr("plain"), "plain");
    EXPECT_EQ(fmtstr("%lld.jpg", 42LL), "42.jpg");
}

TEST(Fmtstr, RingOfThirtyIsOverwrittenByThe31stCall)
{
    // Pointers, not copies, so that later reads show what each slot holds now.
    std::vector<const std::string*> results;
    for (int i = 0; i < 30; ++i)
        results.push_back(&fmtstr("value %d", i));
    // All thirty are still intact, the first and the 30th included.
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(*results[i], "value " + std::to_string(i));

    const std::string& thirtyFirst = fmtstr("value %d", 30);
    EXPECT_EQ(&thirtyFirst, results[0]);
    EXPECT_EQ(*results[0], "value 30");
    EXPECT_EQ(*results[29], "value 29");
    // i runs from 31 to 58, which is 28 calls; with "value 30" before them that makes 29.
    for (int i = 31; i < 59; ++i)
        fmtstr("later %d", i);
    EXPECT_EQ(*results[29], "value 29"); // 29 calls after the 30th
    fmtstr("one more");
    EXPECT_EQ(*results[29], "one more");
}

TEST(Fmtstr, ResultMayFeedTheNextCall)
{
    // inner lives in a ring slot, so the next call must write to another slot while it reads this
    // one.
    const std::string& inner = fmtstr("%d", 12);
    EXPECT_EQ(fmtstr("<%s>", inner), "<12>");
}

TEST(Fmtstr, OutputIsCutAt102399Bytes)
{
    // Longer than the limit, so the closing '!' is lost and the last byte kept is a 'q'.
    std::string big(150000, 'q');
    const std::string& text = fmtstr("%s!", big);
    EXPECT_EQ(text.size(), 102399u);
    EXPECT_EQ(text.back(), 'q');
}

TEST(ReplaceString, ReplacesEveryOccurrenceOnce)
{
    struct Case {
        const char* what;
        std::string text;
        std::string from;
        std::string to;
        int start;
        int count;
        std::string result;
    };
    // The search resumes behind the inserted text, or "a" into "aa" would never end. In "abcab"
    // the last "ab" begins at 3, so a start of 4 finds none.
    const Case cases[] = {
        { "a into aa", "aaa", "a", "aa", 0, 3, "aaaaaa" },
        { "slashes doubled once", "a/b/c", "/", "//", 0, 2, "a//b//c" },
        { "start beyond every occurrence", "abcab", "ab", "x", 4, 0, "abcab" },
        { "start past the end", "abc", "a", "x", 10, 0, "abc" },
        { "start in the middle", "abab", "ab", "x", 1, 1, "abx" },
        { "into nothing", "banana", "an", "", 0, 2, "ba" },
        { "not found", "abc", "z", "y", 0, 0, "abc" },
        { "empty search text", "abc", "", "y", 0, 0, "abc" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = c.text;
        EXPECT_EQ(replaceString(text, c.from, c.to, c.start), c.count);
        EXPECT_EQ(text, c.result);
    }
}
