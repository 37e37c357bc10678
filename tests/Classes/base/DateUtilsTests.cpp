/*
 * Checks the date helpers on leap years, legal dates, local day starts, minute differences and
 * days of the year. DayToSeconds supplies the times that isSameDay and dayOfYear are tested with,
 * so those checks rest on its result being one second past local midnight. Much of the data sits
 * at limits: the ends of months, of 32-bit seconds and of long long.
 */
#include "base/DateUtils.h"

#include <gtest/gtest.h>

#include <climits>
#include <ctime>

TEST(DateUtils, LegalDatesAndLeapYears)
{
    EXPECT_FALSE(DateUtils::IsLeapYear(1900));
    EXPECT_TRUE(DateUtils::IsLeapYear(2000));
    EXPECT_TRUE(DateUtils::IsLeapYear(2016));
    EXPECT_FALSE(DateUtils::IsLeapYear(2015));
    struct Case {
        int y, m, d;
        bool legal;
    };
    // Year 0 is accepted and negative years are not. 29 February passes in 2016 but not in 2015.
    const Case cases[] = {
        { 2016, 2, 29, true },
        { 2016, 2, 28, true },
        { 2015, 2, 29, false },
        { 2016, 4, 31, false },
        { 2016, 12, 31, true },
        { 2016, 6, 30, true },
        { 0, 1, 1, true },
        { -1, 1, 1, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << "-" << c.m << "-" << c.d);
        EXPECT_EQ(DateUtils::IsLegal(c.y, c.m, c.d), c.legal);
    }
    for (int year : { 1999, 2000, 2016 }) {
        EXPECT_FALSE(DateUtils::IsLegal(year, 0, 1));
        EXPECT_FALSE(DateUtils::IsLegal(year, 13, 1));
        EXPECT_FALSE(DateUtils::IsLegal(year, 5, 0));
        EXPECT_FALSE(DateUtils::IsLegal(year, 5, 32));
    }
}

TEST(DateUtils, DaySecondsAndSameDay)
{
    // A year before 1970 gives the same result as 1970 itself.
    EXPECT_EQ(DateUtils::DayToSeconds(1969, 1, 1), DateUtils::DayToSeconds(1970, 1, 1));
    // Past 2036 (and past 32 bits of seconds) a day is its own: four years and a leap day on.
    EXPECT_EQ(DateUtils::DayToSeconds(2040, 6, 1) - DateUtils::DayToSeconds(2036, 6, 1), 1461L * 86400);
    // 0x7fffffff is the largest signed 32-bit count of seconds, reached in January 2038.
    EXPECT_GT(DateUtils::DayToSeconds(2039, 1, 1), 0x7fffffffL);
    EXPECT_EQ(DateUtils::DayToSeconds(2018, 1, 7), DateUtils::DayToSeconds(2018, 1, 7));
    // Unlike IsLegal, DayToSeconds takes parts out of range: month 0 counts as January, and 32
    // January runs on into 1 February.
    EXPECT_EQ(DateUtils::DayToSeconds(2018, 0, 7), DateUtils::DayToSeconds(2018, 1, 7));
    EXPECT_EQ(DateUtils::DayToSeconds(2018, 1, 8) - DateUtils::DayToSeconds(2018, 1, 7), 86400);
    EXPECT_EQ(DateUtils::DayToSeconds(2018, 1, 32), DateUtils::DayToSeconds(2018, 2, 1));

    // 00:00:01 local time of that day.
    const std::time_t start = static_cast<std::time_t>(DateUtils::DayToSeconds(2018, 3, 5));
    std::tm local {};
    localtime_r(&start, &local);
    EXPECT_EQ(local.tm_mday, 5);
    // tm_mon counts from 0, so March is 2.
    EXPECT_EQ(local.tm_mon, 2);
    EXPECT_EQ(local.tm_sec + 60 * (local.tm_min + 60 * local.tm_hour) % 3600, 1);

    // DayToSeconds lands one second into the day, so taking 1 off gives midnight itself, and one
    // more second off falls on the 5th.
    const long midnight = DateUtils::DayToSeconds(2018, 3, 6) - 1; // 00:00:00 of the 6th
    EXPECT_FALSE(DateUtils::isSameDay(midnight - 1, midnight));
    EXPECT_TRUE(DateUtils::isSameDay(midnight, midnight + 3600));
    EXPECT_FALSE(DateUtils::isSameDay(midnight, midnight + 366L * 86400));
}

TEST(DateUtils, MinutesBetweenTimesAtTheEndsOfTheirBits)
{
    struct Case {
        const char* what;
        long long earlier, later, minutes;
    };
    // Division drops the fraction towards zero, so 90 seconds ahead is -1 and not -2. INT_MIN to
    // INT_MAX spans 4294967295 seconds, 71582788 minutes, which needs 64-bit subtraction. Where
    // even that would overflow, the difference is held at LLONG_MAX or LLONG_MIN before dividing;
    // from LLONG_MAX to a positive time it still fits.
    const Case cases[] = {
        { "75 minutes", 1700000000LL - 75 * 60, 1700000000LL, 75 },
        { "in the future", 1700000000LL + 90, 1700000000LL, -1 },
        { "past the 32-bit seconds", INT_MAX, INT_MAX + 3600LL, 60 },
        { "INT_MIN to INT_MAX", INT_MIN, INT_MAX, (2LL * INT_MAX + 1) / 60 },
        { "from LLONG_MIN: held", LLONG_MIN, 1700000000LL, LLONG_MAX / 60 },
        { "to LLONG_MIN: held", 1700000000LL, LLONG_MIN, LLONG_MIN / 60 },
        { "LLONG_MAX ahead: fits", 0, LLONG_MAX, LLONG_MAX / 60 },
        { "from LLONG_MAX", LLONG_MAX, 1700000000LL, (1700000000LL - LLONG_MAX) / 60 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DateUtils::minutesBetween(c.earlier, c.later), c.minutes);
    }
}

TEST(DateUtils, DayOfYearCountsFromTheFirstOfJanuary)
{
    struct Case {
        int y, m, d;
        int day;
    };
    // Days count from 0, so 1 March is 31 + 28 = 59 in 2015 and 60 in the leap year 2016, and 31
    // December is 364 or 365.
    const Case cases[] = {
        { 2018, 1, 1, 0 },
        { 2015, 3, 1, 59 },
        { 2016, 3, 1, 60 },
        { 2015, 12, 31, 364 },
        { 2016, 12, 31, 365 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << "-" << c.m << "-" << c.d);
        EXPECT_EQ(DateUtils::dayOfYear(DateUtils::DayToSeconds(c.y, c.m, c.d)), c.day);
    }
    // A year past what the calendar holds.
    EXPECT_EQ(DateUtils::dayOfYear(LLONG_MAX), 0);
}
