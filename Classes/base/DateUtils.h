// Calendar dates for the date pickers and the statistics pages: whether a date exists,
// the epoch seconds of a day, whether two times fall on the same local day, and a time's
// local day of the year.
#pragma once

class DateUtils {
public:
    DateUtils() = delete;

    static bool IsLeapYear(int year);
    // Year 0 or later, month 1-12, day within the month.
    static bool IsLegal(int year, int month, int day);
    // 00:00:01 local standard time of the day; a year before 1970 is held to 1970, a later
    // one (past 2038 too) is not held back.
    static long DayToSeconds(int year, int month, int day);
    static bool isSameDay(long time1, long time2);
    // The local day of the year the time falls on: 0 for 1 January, up to 365; 0 for a time
    // the system cannot place.
    static int dayOfYear(long long seconds);
    // Whole minutes from earlier to later, truncated toward zero. A server's time may lie
    // anywhere in 64 bits: a difference past them is held at their end, never wrapped.
    static long long minutesBetween(long long earlier, long long later);
};
