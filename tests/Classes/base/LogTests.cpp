/*
 * Checks two kinds of log output: lines that go to a file with an echo on the console, and dated
 * lines printed to standard output. The formatting helpers are tested with fixed times, so those
 * texts can be compared exactly. Output stamped with the current time is compared by shape, with
 * placeholders for the digits and letters that vary. The file tests work in a writable folder from
 * the fixture and read the log back after writing. They also cover cut messages, storage that
 * cannot be written, and the change to a new file when the old one is full.
 */
#include "base/Log.h"

#include "TextShape.h"
#include "WritableFolder.h"
#include "engine/base/Console.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

// The month counts from zero, as in std::tm, while the year is given in full: 2017 is stored as
// 117. The fields not named here stay zero.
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

// Wraps the formatter, which takes a va_list, so that tests can pass plain arguments. The return
// value copies the text into a string before the local buffer goes away.
std::string lineAt(const std::tm& when, const char* format, ...)
{
    char buffer[logformat::kLogLineBuffer];
    va_list args;
    va_start(args, format);
    logformat::formatLogLine(buffer, sizeof buffer, when, format, args);
    va_end(args);
    return buffer;
}

int currentMonth()
{
    std::time_t now = std::time(nullptr);
    std::tm when {};
    localtime_r(&now, &when);
    return when.tm_mon;
}

// Collects console lines for as long as it lives. The sink holds a pointer to this object, so the
// destructor must take it out before the lines are destroyed.
class ConsoleLines {
public:
    ConsoleLines()
    {
        engine::setConsoleSink([this](const std::string& line) { lines.push_back(line); });
    }
    ~ConsoleLines() { engine::setConsoleSink(nullptr); }
    std::vector<std::string> lines;
};

using TextLog = WritableFolder;

} // namespace

TEST(TextLogFormat, PrefixCountsMonthsFromZero)
{
    struct Case {
        const char* what;
        std::tm when;
        const char* expected;
    };
    // Day and month carry no leading zero, while hours, minutes and seconds have two digits. March
    // therefore gives 2/5 09:07:03.
    const Case cases[] = {
        { "5 March", makeTime(2017, 2, 5, 9, 7, 3), "[2/5 09:07:03]\t\tabc" },
        { "January is 0", makeTime(2018, 0, 1, 0, 0, 0), "[0/1 00:00:00]\t\tabc" },
        { "December is 11", makeTime(2018, 11, 31, 23, 59, 59), "[11/31 23:59:59]\t\tabc" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(lineAt(c.when, "%s", "abc"), c.expected);
    }
    EXPECT_EQ(lineAt(makeTime(2018, 5, 6, 7, 8, 9), "%d-%s", 42, "x"), "[5/6 07:08:09]\t\t42-x");
}

TEST_F(TextLog, FirstLineCreatesFolderAndFileAndLinesAppendInOrder)
{
    ConsoleLines console;
    // The folder must be absent at the start, or the test could not show that the first line
    // creates it.
    ASSERT_FALSE(std::filesystem::exists(path("Log")));

    writeLog("first %d", 1);
    writeLog("second");
    writeLog("banner\n\n");

    std::string text = readFile("Log/quorvane.log");
    // Month and day vary in width, so they have a different placeholder from the two-digit time
    // fields.
    const std::string stamp = "[%/% ##:##:##]\t\t";
    // The banner brings two line feeds of its own and the log adds one, hence three at the end.
    ASSERT_TRUE(matchesShape(text, stamp + "first 1\n" + stamp + "second\n" + stamp + "banner\n\n\n"))
        << text;

    // The echo carries the same text, without the file's line feed.
    ASSERT_EQ(console.lines.size(), 3u);
    EXPECT_EQ(console.lines[0] + "\n", text.substr(0, console.lines[0].size() + 1));
}

TEST_F(TextLog, MonthInTheFileIsTheLocalMonthFromZero)
{
    // The month is read on both sides of the write, because it could turn over in between and make
    // the expected number ambiguous.
    int before = currentMonth();
    writeLog("m");
    int after = currentMonth();
    if (before != after)
        GTEST_SKIP() << "the month changed during the test";
    std::string text = readFile("Log/quorvane.log");
    // A search backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(text.rfind("[" + std::to_string(before) + "/", 0), 0u) << text;
}

TEST_F(TextLog, LongMessageIsCutToTheLineLimit)
{
    ConsoleLines console;
    writeLog("%s", std::string(200000, 'x').c_str());

    std::string text = readFile("Log/quorvane.log");
    // The buffer gives up one byte to the terminating NUL, and the file gains one line feed after
    // the cut text.
    ASSERT_EQ(text.size(), logformat::kLogLineBuffer - 1 + 1);
    EXPECT_EQ(text.back(), '\n');
    EXPECT_EQ(text.find('\n'), text.size() - 1);
    // The cut falls inside the message, and the line feed is still added after it.
    EXPECT_EQ(text[text.size() - 2], 'x');
}

TEST_F(TextLog, UnwritableStorageStillEchoesToTheConsole)
{
    // A plain file where the folder should be: neither the folder nor the log can be made.
    {
        // The inner block closes the stream, so the empty file is in place before the log tries to
        // make its folder.
        std::ofstream blocker(path("Log"));
    }
    ConsoleLines console;
    writeLog("still %s", "here");

    ASSERT_EQ(console.lines.size(), 1u);
    EXPECT_TRUE(matchesShape(console.lines[0], "[%/% ##:##:##]\t\tstill here")) << console.lines[0];
    // The blocking file is left as it was, not replaced by a folder.
    EXPECT_TRUE(std::filesystem::is_regular_file(path("Log")));
}

TEST(ConsoleLineFormat, DateAndTimeTexts)
{
    struct Case {
        const char* what;
        std::tm when;
        const char* date;
        const char* time;
    };
    // The hour goes to a twelve-hour clock: 21:30 becomes 09:30 PM, and five past midnight becomes
    // 12:05 AM rather than 00:05.
    const Case cases[] = {
        { "morning", makeTime(2017, 2, 5, 9, 7, 0), "Mar. 05, 2017", "09:07 AM" },
        { "evening", makeTime(2020, 11, 31, 21, 30, 0), "Dec. 31, 2020", "09:30 PM" },
        { "midnight", makeTime(2019, 0, 1, 0, 5, 0), "Jan. 01, 2019", "12:05 AM" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(logformat::formatDate(c.when), c.date);
        EXPECT_EQ(logformat::formatTime(c.when), c.time);
    }
}

TEST(ConsoleLine, PrintWritesADatedLineToStandardOutput)
{
    ::testing::internal::CaptureStdout();
    PRINT("socket %d %s", 3, "closed");
    std::string out = ::testing::internal::GetCapturedStdout();
    // Unlike the lines in the log file, this one ends in a carriage return and a line feed.
    EXPECT_TRUE(matchesShape(out, "[@@@. ##, #### ##:## @M] socket 3 closed\r\n")) << out;
}

TEST(ConsoleLine, LongMessageIsCutWithinTheLineBuffer)
{
    ::testing::internal::CaptureStdout();
    PRINT("%s", std::string(5000, 'y').c_str());
    std::string out = ::testing::internal::GetCapturedStdout();
    // The limit holds for the whole line, date included, with one byte kept for the NUL. The
    // message fills what is left, so the line ending is cut off as well.
    EXPECT_EQ(out.size(), logformat::kConsoleLineBuffer - 1);
    // The date prefix takes 25 characters, so the 26th is the first of the message.
    EXPECT_TRUE(matchesShape(out.substr(0, 26), "[@@@. ##, #### ##:## @M] y")) << out.substr(0, 40);
    EXPECT_EQ(out.back(), 'y');
}

TEST_F(TextLog, FullFileIsKeptAsTheLastOneAndANewFileBegins)
{
    // Opening a file for writing does not create its folder, so the test has to.
    std::filesystem::create_directories(path("Log"));
    {
        std::ofstream full(path("Log/quorvane.log"), std::ios::binary);
        full << std::string(logformat::kMaxTextLogBytes - 1, 'o');
    }
    ConsoleLines console;

    // One byte under the bound: the line is appended to the old file.
    writeLog("under");
    EXPECT_FALSE(std::filesystem::exists(path("Log/quorvane.log.1")));
    const std::string grown = readFile("Log/quorvane.log");
    // The size is checked before a line is written and not after, so the file may pass the bound
    // by its last line.
    EXPECT_GT(static_cast<long>(grown.size()), logformat::kMaxTextLogBytes);
    EXPECT_NE(grown.find("\t\tunder\n"), std::string::npos);

    // At or over it: the file moves aside whole and the line starts a new one.
    writeLog("over");
    // The old file moves with nothing lost or added; the new line does not go into it.
    EXPECT_EQ(readFile("Log/quorvane.log.1"), grown);
    EXPECT_TRUE(matchesShape(readFile("Log/quorvane.log"), "[%/% ##:##:##]\t\tover\n"))
        << readFile("Log/quorvane.log");
    // Entry 0 is the echo of the first line, so the notice about the full file comes next.
    ASSERT_GE(console.lines.size(), 2u);
    EXPECT_NE(console.lines[1].find("quorvane.log reached"), std::string::npos) << console.lines[1];

    // Only the last full file is kept: a second rotation replaces it.
    {
        std::ofstream full(path("Log/quorvane.log"), std::ios::binary | std::ios::app);
        // Appended after the "over" line, so that this text can be recognised in the file once it
        // has moved.
        full << std::string(logformat::kMaxTextLogBytes, 'n');
    }
    writeLog("again");
    // The earlier kept file held "under"; its absence shows that it was replaced and not extended.
    EXPECT_EQ(readFile("Log/quorvane.log.1").find("\t\tunder\n"), std::string::npos);
    EXPECT_NE(readFile("Log/quorvane.log.1").find("\t\tover\n"), std::string::npos);
    EXPECT_TRUE(matchesShape(readFile("Log/quorvane.log"), "[%/% ##:##:##]\t\tagain\n"));
    EXPECT_FALSE(std::filesystem::exists(path("Log/quorvane.log.2")));
}
