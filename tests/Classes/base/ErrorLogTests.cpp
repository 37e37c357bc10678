#include "base/ErrorLog.h"

#include "TextShape.h"
#include "WritableFolder.h"

#include <gtest/gtest.h>

namespace {

std::tm makeTime(int year, int month0, int day, int hour, int minute, int second)
{
    std::tm when {};
    when.tm_year = year - 1900;
    when.tm_mon = month0;
    when.tm_mday = day;
    when.tm_hour = hour;
    when.tm_min = minute;
    when.tm_sec = second;
    return when;
}

using ErrorLog = WritableFolder;

} // namespace

TEST(ErrorLogFormat, PrefixHasCalendarMonthAndTag)
{
    std::tm when = makeTime(2018, 0, 7, 9, 5, 3);
    EXPECT_EQ(logformat::formatErrorLogPrefix(when, "X:12"), "[2018-01-07 09:05:03 X:12]");
    EXPECT_EQ(logformat::formatErrorLogPrefix(when, nullptr), "[2018-01-07 09:05:03 ]");
    std::string longTag(5000, 't');
    EXPECT_EQ(logformat::formatErrorLogPrefix(when, longTag.c_str()).size(), 21 + 5000u + 1);
}

TEST_F(ErrorLog, AppendsOneLinePerCall)
{
    log_string("log_error.txt", "X:12", nullptr, "m");
    log_string_safe("log_error.txt", "Game.cpp:7", nullptr, "no %s in %d", std::string("key"), 3);
    log_string("log_error.txt", nullptr, nullptr, "untagged");

    const std::string stamp = "[####-##-## ##:##:## ";
    std::string text = readFile("log_error.txt");
    EXPECT_TRUE(
        matchesShape(text, stamp + "X:12]m\n" + stamp + "Game.cpp:7]no key in 3\n" + stamp + "]untagged\n"))
        << text;
}

TEST_F(ErrorLog, SuffixIsWrittenAsItStands)
{
    log_string("log_error.txt", "T:1", " %s%n%d", "body");
    std::string text = readFile("log_error.txt");
    EXPECT_NE(text.find("]body %s%n%d\n"), std::string::npos) << text;
}

TEST_F(ErrorLog, UnopenableFileLosesTheLineQuietly)
{
    log_string("missing/folder/log_error.txt", "T:1", nullptr, "lost");
    EXPECT_FALSE(std::filesystem::exists(path("missing")));
    log_string(nullptr, "T:1", nullptr, "lost");
}
