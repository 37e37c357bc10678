#include "base/ErrorLog.h"

#include "TextShape.h"
#include "WritableFolder.h"
#include "engine/base/Console.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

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

TEST_F(ErrorLog, FullFileIsKeptAsTheLastOneAndANewFileBegins)
{
    struct Case {
        const char* what;
        long before; // bytes in the file before the line
        bool rotates;
    };
    const Case cases[] = {
        { "empty", 0, false },
        { "one byte under the bound", kMaxErrorLogBytes - 1, false },
        { "at the bound", kMaxErrorLogBytes, true },
        { "over the bound", kMaxErrorLogBytes + 100, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(path("log_error.txt.1"));
        const std::string old(static_cast<size_t>(c.before), 'o');
        {
            std::ofstream file(path("log_error.txt"), std::ios::binary | std::ios::trunc);
            file << old;
        }
        std::vector<std::string> console;
        engine::setConsoleSink([&](const std::string& line) { console.push_back(line); });
        log_string("log_error.txt", "T:1", nullptr, "m");
        engine::setConsoleSink(nullptr);

        const std::string text = readFile("log_error.txt");
        if (c.rotates) {
            EXPECT_EQ(readFile("log_error.txt.1"), old);
            EXPECT_TRUE(matchesShape(text, "[####-##-## ##:##:## T:1]m\n")) << text;
            ASSERT_EQ(console.size(), 1u);
            EXPECT_NE(console[0].find("log_error.txt reached"), std::string::npos) << console[0];
        } else {
            EXPECT_FALSE(std::filesystem::exists(path("log_error.txt.1")));
            EXPECT_EQ(text.substr(0, old.size()), old);
            EXPECT_TRUE(matchesShape(text.substr(old.size()), "[####-##-## ##:##:## T:1]m\n"));
            EXPECT_TRUE(console.empty());
        }
    }
}
