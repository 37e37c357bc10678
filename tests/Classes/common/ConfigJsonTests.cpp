/*
 * Checks how JSON tables are read: the number at the front of a text, typed access to members,
 * parsing and the size bound on files. The getters share one contract: they return true and write
 * the result, or return false and leave the caller's variable alone, so callers can preset a
 * default. Parsing reports failure by its return value plus one log line. The last test writes
 * real files in a temporary folder, the others work on text in memory.
 */
#include "common/ConfigJson.h"

#include "kit/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <string>
#include <vector>

namespace {

TEST(ConfigJson, LeadingIntReadsTheNumberAtTheFront)
{
    struct Case {
        const char* text;
        int value;
    };
    // Blanks and one sign may lead, but the sign has to touch the digits, so "- 5" gives 0. A
    // value beyond the range sticks at the nearest limit instead of wrapping: 2147483648 is one
    // too many and gives INT_MAX, however many digits follow.
    const Case cases[] = {
        { "1001", 1001 },
        { "12x", 12 },
        { "abc", 0 },
        { "", 0 },
        { "  7", 7 },
        { "-42", -42 },
        { "+5", 5 },
        { "- 5", 0 },
        { "x12", 0 },
        { "2147483647", INT_MAX },
        { "2147483648", INT_MAX },
        { "99999999999999999999999", INT_MAX },
        { "-2147483648", INT_MIN },
        { "-99999999999999999999999", INT_MIN },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(configjson::leadingInt(c.text), c.value);
    }
}

TEST(ConfigJson, MembersOfAnotherTypeCountAsMissing)
{
    rapidjson::Document doc;
    ASSERT_TRUE(configjson::parse(R"({"s": "x", "i": -3, "u": 4000000000, "b": true,
                                      "big": 3000000000, "real": 2.5, "n": null})",
        "inline", doc));
    std::string s = "kept";
    int i = 11;
    unsigned u = 12;
    bool b = false;
    EXPECT_TRUE(configjson::getString(doc, "s", s));
    EXPECT_EQ(s, "x");
    EXPECT_TRUE(configjson::getInt(doc, "i", i));
    EXPECT_EQ(i, -3);
    EXPECT_TRUE(configjson::getUint(doc, "u", u));
    EXPECT_EQ(u, 4000000000u);
    EXPECT_TRUE(configjson::getBool(doc, "b", b));
    EXPECT_TRUE(b);

    // Known values again, so that the checks after the failing calls can tell whether any of them
    // wrote to its argument.
    i = 11;
    u = 12;
    s = "kept";
    // 3000000000 lies above 2147483647 and is refused rather than cut down, while the 4000000000
    // read earlier fits an unsigned value, whose limit is 4294967295.
    EXPECT_FALSE(configjson::getInt(doc, "big", i)); // does not fit 32 bits signed
    EXPECT_FALSE(configjson::getInt(doc, "real", i));
    EXPECT_FALSE(configjson::getInt(doc, "s", i));
    EXPECT_FALSE(configjson::getUint(doc, "i", u)); // negative
    EXPECT_FALSE(configjson::getString(doc, "n", s));
    EXPECT_FALSE(configjson::getBool(doc, "i", b));
    EXPECT_FALSE(configjson::getString(doc, "absent", s));
    EXPECT_EQ(i, 11);
    EXPECT_EQ(u, 12u);
    EXPECT_EQ(s, "kept");

    // Not an object at all: nothing to look into, and no crash.
    rapidjson::Document array;
    ASSERT_TRUE(configjson::parse("[1, 2]", "inline", array));
    EXPECT_FALSE(configjson::getString(array, "s", s));
    EXPECT_EQ(configjson::rootArray(array, "s"), nullptr);
}

TEST(ConfigJson, AParseErrorIsLoggedWithItsPlaceAndCode)
{
    engine::testkit::ConsoleCapture console;
    rapidjson::Document doc;
    EXPECT_FALSE(configjson::parse("{\"a\": ", "some/file.json", doc));
    ASSERT_EQ(console.lines().size(), 1u);
    // The expected text takes the code from the document itself, which keeps its parse error after
    // a failed call.
    EXPECT_EQ(console.lines()[0],
        "read json file some/file.json failed because of "
            + std::to_string(static_cast<int>(doc.GetParseError())));
}

TEST(ConfigJson, DeepNestingParsesWithoutRecursion)
{
    engine::testkit::ConsoleCapture console;
    // A parser that called itself once per bracket would need 200000 nested stack frames here and
    // could run out of stack.
    const size_t depth = 200000;
    rapidjson::Document doc;
    EXPECT_TRUE(configjson::parse(std::string(depth, '[') + std::string(depth, ']'), "deep", doc));
    EXPECT_TRUE(doc.IsArray());
    rapidjson::Document open;
    // The brackets are never closed, so the text ends too early; even at this depth that has to
    // come back as an ordinary failure.
    EXPECT_FALSE(configjson::parse(std::string(depth, '['), "deep", open));
}

} // namespace

TEST(ConfigJson, AFileOverTheSizeBoundIsLeftUnread)
{
    engine::testkit::TempFolder folder;
    ASSERT_TRUE(folder.isValid());
    const std::string path = folder.file("table.json");
    const std::string table = "{\"rows\": [1]}";
    struct Case {
        const char* what;
        long size;
        bool read;
    };
    const Case cases[] = {
        { "at the bound", configjson::kMaxFileBytes, true },
        { "one byte over", configjson::kMaxFileBytes + 1, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Blanks after the object keep it valid JSON of the given size.
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            << table << std::string(static_cast<size_t>(c.size) - table.size(), ' ');
        // A new capture for each case keeps the count of refusals at this case's own lines.
        engine::testkit::ConsoleCapture console;
        rapidjson::Document doc;
        EXPECT_EQ(configjson::loadTable(path, "rows", doc) != nullptr, c.read);
        std::string text;
        EXPECT_EQ(configjson::readFile(path, text), c.read);
        EXPECT_EQ(static_cast<long>(text.size()), c.read ? c.size : 0);
        const std::string refusal = "configuration file " + path + " is " + std::to_string(c.size)
            + " bytes, over the limit of " + std::to_string(configjson::kMaxFileBytes) + "; not read";
        const std::vector<std::string> lines = console.lines();
        // loadTable and readFile are each called once on the oversized file and each call logs the
        // refusal, hence two lines.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), refusal), c.read ? 0 : 2);
    }
}
