#include "base/DateUtils.h"

#include <algorithm>
#include <climits>
#include <ctime>

bool DateUtils::IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

bool DateUtils::IsLegal(int year, int month, int day)
{
    static const int kDays[12] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    if (year < 0 || month < 1 || month > 12 || day < 1)
        return false;
    const int length = month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
    return day <= length;
}

long DateUtils::DayToSeconds(int year, int month, int day)
{
    std::tm when {};
    // Years before 1970 are held to it; later ones are taken as they are (time is 64 bits).
    when.tm_year = std::max(year, 1970) - 1900;
    when.tm_mon = std::max(month - 1, 0);
    when.tm_mday = day;
    when.tm_hour = 0;
    when.tm_min = 0;
    when.tm_sec = 1;
    when.tm_isdst = 0;
    return static_cast<long>(std::mktime(&when));
}

long long DateUtils::minutesBetween(long long earlier, long long later)
{
    long long seconds = 0;
    if (__builtin_sub_overflow(later, earlier, &seconds))
        seconds = earlier < 0 ? LLONG_MAX : LLONG_MIN;
    return seconds / 60;
}

bool DateUtils::isSameDay(long time1, long time2)
{
    const std::time_t first = static_cast<std::time_t>(time1);
    const std::time_t second = static_cast<std::time_t>(time2);
    std::tm a {};
    std::tm b {};
    if (!localtime_r(&first, &a) || !localtime_r(&second, &b))
        return false;
    return a.tm_year == b.tm_year && a.tm_yday == b.tm_yday;
}

int DateUtils::dayOfYear(long long seconds)
{
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm local {};
    if (!localtime_r(&time, &local))
        return 0;
    return local.tm_yday;
}
