// The club pages' plain rules as tables: a level's hours left, the width cut of a club name,
// the id a search text begins with (as "%u" reads it), the city grid's height and places,
// and the picture id of an upload answer.
#include "Scenes/Home/clubs/ClubRules.h"

#include "engine/math/Vec2.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

TEST(ClubRules, HoursLeftAreWholeAndNeverNegative)
{
    struct Case {
        const char* what;
        long long expiry;
        long long now;
        long long hours;
    };
    // 50 * 3600 + 3599 seconds remain in the first row: 183599 / 3600 is 50 and the rest is
    // dropped. In the two 64-bit rows the difference does not fit a long long. The first expects
    // it held at LLONG_MAX (the exact difference would give one hour more), the second expects 0
    // like any expired level.
    const Case cases[] = {
        { "50 hours and a bit", 1000 + 50 * 3600 + 3599, 1000, 50 },
        { "just under an hour", 3599, 0, 0 },
        { "expired 3 hours ago", 0, 3 * 3600, 0 },
        { "past the 32 bits", 5000000000LL + 7200, 5000000000LL, 2 },
        { "an expiry at the end of 64 bits", LLONG_MAX, -3600, LLONG_MAX / 3600 },
        { "an expiry at the start of 64 bits", LLONG_MIN, 1, 0 },
    };
    for (const Case& c : cases) {
        // The checks do not stop the loop, so the trace is what tells which row failed.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(clubrules::hoursLeft(c.expiry, c.now), c.hours);
    }
}

TEST(ClubRules, ANameIsCutAtTwentyWidthUnitsWithoutSplittingACharacter)
{
    const std::string han = "\xE4\xB8\xAD"; // three bytes, width 2
    const std::string emoji = "\xF0\x9F\x98\x80"; // four bytes, width 2
    const std::string accent = "\xC3\xA9"; // two bytes, width 2
    auto times = [](const std::string& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i)
            out += s;
        return out;
    };
    struct Case {
        const char* what;
        std::string name;
        std::string kept;
    };
    // The limit counts width, not bytes: ten Chinese characters are 30 bytes and ten emoji 40, yet
    // each ten fill the 20 units. Nine Chinese characters take 18, "ab" makes 20 and "c" would be
    // the 21st. After 19 letters an emoji would reach 21, so it goes whole and the name ends one
    // unit short.
    const Case cases[] = {
        { "20 letters stay whole", times("a", 20), times("a", 20) },
        { "21 letters lose the last", times("a", 21), times("a", 20) },
        { "12 Chinese characters keep 10", times(han, 12), times(han, 10) },
        { "9 Chinese characters and 3 letters: width 21", times(han, 9) + "abc", times(han, 9) + "ab" },
        { "an emoji counts 2 and is never split", times("a", 19) + emoji, times("a", 19) },
        { "10 emoji fill it", times(emoji, 11), times(emoji, 10) },
        { "two-byte characters count 2", times(accent, 11), times(accent, 10) },
        { "empty", "", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(clubrules::cutName(c.name), c.kept);
    }
}

TEST(ClubRules, ASearchTextReadsItsLeadingNumberAsUnsignedScanning)
{
    struct Case {
        std::string text;
        bool number;
        unsigned int id;
    };
    // Blanks are skipped, then one sign may stand directly before the digits, and whatever follows
    // the digits is ignored. A minus wraps modulo 2^32, so "-5" is 4294967296 - 5. 4294967296
    // keeps its low 32 bits, 0, and still counts as a number. The twenty nines pass 64 bits too
    // and end with all 32 bits set.
    const Case cases[] = {
        { "123", true, 123u },
        { "0042abc", true, 42u },
        { "abc123", false, 0 },
        { " 7", true, 7u },
        { "\t\n 8x", true, 8u },
        { "-1", true, 4294967295u },
        { "-5", true, 4294967291u },
        { "+9", true, 9u },
        { "4294967295", true, 4294967295u },
        { "4294967296", true, 0u },
        { "99999999999999999999", true, 4294967295u },
        { "-", false, 0 },
        { "+ 5", false, 0 },
        { "", false, 0 },
        { "   ", false, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<unsigned int> id = clubrules::searchId(c.text);
        EXPECT_EQ(id.has_value(), c.number);
        // An empty optional must not be dereferenced, and the 0 in the rows without a number is
        // only a filler.
        if (id && c.number) {
            EXPECT_EQ(*id, c.id);
        }
    }
}

TEST(ClubRules, TheCityGridPlacesThreeCitiesARowFromTheTop)
{
    struct Case {
        const char* what;
        size_t cities;
        float viewHeight;
        float height;
    };
    // A row takes 90 and the grid 40 more, but never less than the view: 40 cities make 14 rows,
    // 14 * 90 + 40 = 1300, while seven make 3 rows, 310, and the view's 1060 wins.
    const Case heights[] = {
        { "none", 0, 1060, 1060 },
        { "seven in a tall view", 7, 1060, 1060 },
        { "forty scroll", 40, 1060, 1300 },
        { "one row in a short view", 3, 100, 130 },
    };
    for (const Case& c : heights) {
        SCOPED_TRACE(c.what);
        EXPECT_FLOAT_EQ(clubrules::gridHeight(c.cities, c.viewHeight), c.height);
    }
    struct Place {
        size_t index;
        float height;
        float x;
        float y;
    };
    // Columns are 260 apart from x 100; y falls from the top by 85 and then 90 a row. Index 39 is
    // column 0 of row 13, at y 45.
    const Place places[] = {
        { 0, 1060, 100, 975 },
        { 1, 1060, 360, 975 },
        { 2, 1060, 620, 975 },
        { 3, 1060, 100, 885 },
        { 6, 1060, 100, 795 },
        { 0, 1300, 100, 1215 },
        { 39, 1300, 100, 1300 - 85 - 90 * 13 },
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.index);
        const engine::Vec2 at = clubrules::cityPlace(p.index, p.height);
        EXPECT_FLOAT_EQ(at.x, p.x);
        EXPECT_FLOAT_EQ(at.y, p.y);
    }
}

TEST(ClubRules, AnUploadAnswersPictureIdIsAPlainDecimalNumber)
{
    struct Case {
        std::string text;
        long long id; // 0: no id
    };
    // Stricter than the search text: a blank, a sign or a tail refuses the whole text, though
    // leading zeros pass. 8589934593 is 2^33 + 1, which a 32-bit read would turn into 1. One past
    // LLONG_MAX gives no id instead of a wrapped one.
    const Case cases[] = {
        { "77", 77 },
        { "8589934593", 8589934593LL },
        { "9223372036854775807", LLONG_MAX },
        { "9223372036854775808", 0 },
        { "00012", 12 },
        { "0", 0 },
        { "", 0 },
        { "12x", 0 },
        { " 12", 0 },
        { "+12", 0 },
        { "-12", 0 },
        { "../12", 0 },
        { "12.jpg", 0 },
        { "12345678901234567890", 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<long long> id = clubrules::pictureId(c.text);
        // No id and an id of 0 compare alike here, so the "0" row accepts either.
        EXPECT_EQ(id.value_or(0), c.id);
    }
}

TEST(ClubRules, AMatchsLengthShowsHoursLeftOfItsLength)
{
    constexpr long long now = 1700000000;
    struct Case {
        const char* what;
        int length;
        long long start;
        const char* text;
    };
    // A start of 0 means not started, so nothing is subtracted. With 30 of 90 minutes gone, 60 are
    // left, "1.0H", and the length shows as whole hours, "1H"; below an hour it keeps its decimal.
    // Overtime goes negative: 120 - 150 is -30 minutes, "-0.5H". In the last row about 5.98 hours
    // round to "6.0H".
    const Case cases[] = {
        { "90 minutes, 30 gone", 90, now - 30 * 60, "1.0H/1H" },
        { "30 minutes, not started", 30, 0, "0.5H/0.5H" },
        { "120 minutes, 150 gone", 120, now - 150 * 60, "-0.5H/2H" },
        { "an hour exactly, not started", 60, 0, "1.0H/1H" },
        { "six hours, a minute and a half gone", 360, now - 90, "6.0H/6H" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(clubrules::matchLengthText(c.length, c.start, now), c.text);
    }
    // Minutes from the time's low 32 bits, truncated.
    EXPECT_EQ(clubrules::minutesSince(now - 119, now), 1);
    // The start's low 32 bits equal now - 600, hence 10 minutes; a full 64-bit difference would be
    // far below zero.
    EXPECT_EQ(clubrules::minutesSince((1LL << 32) + (now - 600), now), 10);
}
