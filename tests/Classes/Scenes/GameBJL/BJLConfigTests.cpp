/*
 * Checks how BJLConfig reads its settings file and answers from it. A test writes JSON text into a
 * temporary resource folder, has the BJLConfig singleton load or reload it, then compares the
 * stored values, the getters and the console lines with what is expected. The singleton outlives a
 * test, so it is destroyed before and after each one. The bet limit test needs no file: it fills
 * the rows ConfigManager holds.
 */
#include "Scenes/GameBJL/BJLConfig.h"

#include "common/ConfigManager.h"

#include "engine/platform/FileUtils.h"
#include "kit/TestKit.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

class BJLConfigTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(resources.isValid());
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(resources.path());
        engine::FileUtils::getInstance()->setSearchPaths({});
        // Loads add to the table, so a leftover instance would bring its old values and file name
        // into the next test.
        BJLConfig::destroyInstance();
    }
    void TearDown() override { BJLConfig::destroyInstance(); }

    void writeSettings(const std::string& text)
    {
        // Truncating makes a second call replace the whole file, and binary mode writes the bytes
        // unaltered. The stream closes on return, so a load right after the call reads the full
        // text.
        std::ofstream out(resources.file("BJLConfig.json"), std::ios::binary | std::ios::trunc);
        out << text;
    }

    engine::testkit::TestKit kit;
    engine::testkit::TempFolder resources { "qv-bjl" };
};

TEST_F(BJLConfigTest, MembersAreStoredByTheirNameBeforeTheBar)
{
    // A bar splits a name and a string value: game_bgm keeps bgm.mp3 and the value's note goes
    // under _game_bgm, while the name's note is dropped. The integer 3000000000 is past the int
    // limit of 2147483647 and becomes a float. A member named Null ends the reading, unlike a null
    // value, which is reported and passed over.
    writeSettings(R"({
        "game_bgm|背景音乐": "bgm.mp3|大厅共用",
        "send_card": "send.mp3",
        "empty_note": "plain.mp3|",
        "bet_seconds|下注时间": 15,
        "fly_time": 0.35,
        "big": 3000000000,
        "show_roads": false,
        "voice": "null",
        "voice2": "Null|note",
        "list": [1, 2],
        "object": {"a": 1},
        "nothing": null,
        "after_nothing": 7,
        "Null|end": 0,
        "after_the_end": "unread"
    })");
    BJLConfig* settings = BJLConfig::getInstance();
    kit.console().clear();
    EXPECT_TRUE(settings->loadFromFile("BJLConfig.json"));
    EXPECT_EQ(settings->getFileName(), "BJLConfig.json");
    EXPECT_EQ(kit.console().count("Assert failed: un surport json value type!"), 3u)
        << "the array, the object and the null";

    struct Case {
        const char* key;
        engine::Value::Type type;
        std::string text;
    };
    // An empty note after the bar leaves no _empty_note entry, and a string of null or Null stores
    // nothing under its name.
    const Case cases[] = {
        { "game_bgm", engine::Value::Type::STRING, "bgm.mp3" },
        { "_game_bgm", engine::Value::Type::STRING, "大厅共用" },
        { "send_card", engine::Value::Type::STRING, "send.mp3" },
        { "empty_note", engine::Value::Type::STRING, "plain.mp3" },
        { "_empty_note", engine::Value::Type::NONE, "" },
        { "bet_seconds", engine::Value::Type::INTEGER, "15" },
        { "fly_time", engine::Value::Type::FLOAT, "0.35" },
        { "big", engine::Value::Type::FLOAT, "3e+09" },
        { "show_roads", engine::Value::Type::BOOLEAN, "false" },
        { "voice", engine::Value::Type::NONE, "" },
        { "voice2", engine::Value::Type::NONE, "" },
        { "list", engine::Value::Type::NONE, "" },
        { "nothing", engine::Value::Type::NONE, "" },
        { "after_nothing", engine::Value::Type::INTEGER, "7" },
        { "Null", engine::Value::Type::NONE, "" },
        { "after_the_end", engine::Value::Type::NONE, "" },
        { "game_bgm|背景音乐", engine::Value::Type::NONE, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const engine::Value value = settings->findValue(c.key);
        EXPECT_EQ(value.getType(), c.type);
        if (c.type == engine::Value::Type::NONE) {
            EXPECT_EQ(settings->getString(c.key, "default"), "default");
        } else if (c.type != engine::Value::Type::FLOAT) {
            // Float rows are left out here, so their text in the table is not compared; the values
            // are checked after the loop.
            EXPECT_EQ(settings->getString(c.key, "default"), c.text);
        }
    }
    EXPECT_FLOAT_EQ(settings->findValue("fly_time").asFloat(), 0.35f);
    EXPECT_FLOAT_EQ(settings->findValue("big").asFloat(), 3e9f);
    EXPECT_EQ(settings->getString("bet_seconds", ""), "15") << "an integer as its text";
}

TEST_F(BJLConfigTest, ALaterFileAddsToTheTable)
{
    // The second file repeats b and leaves out a: after both loads a is still 1, b has gone from x
    // to y and c is new.
    writeSettings(R"({"a": 1, "b": "x"})");
    BJLConfig* settings = BJLConfig::getInstance();
    ASSERT_TRUE(settings->loadFromFile("BJLConfig.json"));
    writeSettings(R"({"b": "y", "c": true})");
    ASSERT_TRUE(settings->loadFromFile("BJLConfig.json"));
    EXPECT_EQ(settings->findValue("a").asInt(), 1);
    EXPECT_EQ(settings->getString("b", ""), "y");
    EXPECT_TRUE(settings->findValue("c").asBool());
    EXPECT_EQ(BJLConfig::getInstance(), settings);
}

TEST_F(BJLConfigTest, BadFilesAreRefusedAndTheTableKept)
{
    writeSettings(R"({"kept": 1})");
    BJLConfig* settings = BJLConfig::getInstance();
    ASSERT_TRUE(settings->loadFromFile("BJLConfig.json"));

    struct Case {
        const char* what;
        std::string text;
        const char* line;
    };
    // The first four do not parse; the last two are valid JSON with the wrong root. The deep case
    // opens 100000 arrays and closes none, so a reader that recursed without a limit would run out
    // of stack.
    const Case cases[] = {
        { "empty", "", "read json file " },
        { "cut short", "{\"a\": ", "read json file " },
        { "not JSON", "hello", "read json file " },
        { "deep nesting", "{\"a\": " + std::string(100000, '['), "read json file " },
        { "root an array", "[{\"a\": 1}]", "is not a JSON object" },
        { "root a string", "\"a\"", "is not a JSON object" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeSettings(c.text);
        kit.console().clear();
        EXPECT_FALSE(settings->loadFromFile("BJLConfig.json"));
        EXPECT_EQ(kit.console().count(c.line), 1u);
        EXPECT_EQ(settings->findValue("kept").asInt(), 1);
    }

    kit.console().clear();
    EXPECT_FALSE(settings->loadFromFile("Missing.json"));
    EXPECT_EQ(settings->getFileName(), "Missing.json");
    EXPECT_TRUE(kit.console().contains("未找到 Missing.json 文件 ！"));
    EXPECT_EQ(settings->findValue("kept").asInt(), 1);
}

} // namespace

namespace {

TEST_F(BJLConfigTest, GettersConvertOrFallBack)
{
    writeSettings(R"({"turn_card_time|秒": 1.5, "real": 2.9, "whole": 3, "text": "42abc",
        "word": "abc", "flag": true, "chip_value_1": 50})");
    BJLConfig* settings = BJLConfig::getInstance();
    // Relies on SetUp having destroyed the instance: after a load a file name would be set.
    EXPECT_FALSE(settings->reload()) << "no file named yet";
    ASSERT_TRUE(settings->loadFromFile("BJLConfig.json"));

    struct Case {
        const char* key;
        int asInt;
        float asFloat;
    };
    // Fractions are cut, so 2.9 gives 2. Text converts by its leading digits: 42abc gives 42 and
    // abc gives 0, not the default. Only the absent name falls back, to -7 and -7.5.
    const Case cases[] = {
        { "turn_card_time", 1, 1.5f },
        { "real", 2, 2.9f },
        { "whole", 3, 3.0f },
        { "text", 42, 42.0f },
        { "word", 0, 0.0f },
        { "flag", 1, 1.0f },
        { "chip_value_1", 50, 50.0f },
        { "absent", -7, -7.5f },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(settings->getInt(c.key, -7), c.asInt);
        EXPECT_FLOAT_EQ(settings->getFloat(c.key, -7.5f), c.asFloat);
    }

    writeSettings(R"({"whole": 9})");
    EXPECT_TRUE(settings->reload());
    EXPECT_EQ(settings->getInt("whole", 0), 9);
    EXPECT_EQ(settings->getInt("real", 0), 2) << "values the file no longer has stay";
}

TEST_F(BJLConfigTest, BetLimitsOfAModeFollowTheRowsInFileOrder)
{
    auto& rows = ConfigManager::getInstance()->getBJLBetLimitCfg();
    const auto saved = rows;
    rows.clear();
    // In each row the second field is the maximum, the third the minimum and the fourth the type
    // that keys the result.
    rows[2] = {
        { "", 1000, 100, 1, "Room", 2 }, { "", 500, 10, 3, "Room", 2 },
        { "", 2000, 200, 1, "Room", 2 }, // a later row of type 1 replaces the first
    };
    rows[3] = {};

    const std::map<int, BetLimit> limits = loadBetLimits(2);
    ASSERT_EQ(limits.size(), 2u);
    EXPECT_EQ(limits.at(1).min, 200);
    EXPECT_EQ(limits.at(1).max, 2000);
    EXPECT_EQ(limits.at(3).min, 10);
    EXPECT_EQ(limits.at(3).max, 500);
    // Mode 3 has an empty row list and mode 9 has no entry; both give an empty map.
    EXPECT_TRUE(loadBetLimits(3).empty());
    EXPECT_TRUE(loadBetLimits(9).empty());
    rows = saved;
}

} // namespace
