#include "base/GameFunctions.h"

#include "engine/scene/Node.h"
#include "kit/TempWritableFolder.h"
#include "kit/TestKit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>

using engine::Value;
using engine::ValueMap;
using engine::Vec2;

class GameFunctionsTest : public ::testing::Test {
protected:
    void writeFile(const std::string& name, const std::string& text)
    {
        std::ofstream(kit.writablePath() + name, std::ios::binary) << text;
    }
    size_t errorLogLines()
    {
        std::ifstream in(kit.writablePath() + "log_error.txt");
        size_t lines = 0;
        for (std::string line; std::getline(in, line);)
            ++lines;
        return lines;
    }
    engine::testkit::TestKit kit;
};

TEST_F(GameFunctionsTest, DataFileObjectsConvertMemberByMember)
{
    writeFile("rows.json",
        "[{\"id|the key\": 7, \"rate\": 1.5, \"big\": 1e2, \"name\": \"ace|a note\","
        " \"on\": true, \"skip\": \"null\", \"nested\": {\"a\": 1}, \"huge\": 9000000000,"
        " \"Null\": 0, \"after\": 1},"
        " {\"id\": 8}, {\"id\": 9}]");
    std::vector<ValueMap> rows;
    const bool ok = loadJsonDataObjects("rows.json", [&](ValueMap& row) {
        rows.push_back(row);
        return rows.size() < 2; // stops after the second
    });
    ASSERT_TRUE(ok);
    ASSERT_EQ(rows.size(), 2u);
    const ValueMap& first = rows[0];
    EXPECT_EQ(first.at("id").getType(), Value::Type::INTEGER);
    EXPECT_EQ(first.at("id").asInt(), 7);
    EXPECT_EQ(first.at("rate").getType(), Value::Type::FLOAT);
    EXPECT_FLOAT_EQ(first.at("big").asFloat(), 100.0f);
    EXPECT_EQ(first.at("big").getType(), Value::Type::FLOAT);
    EXPECT_EQ(first.at("name").asString(), "ace");
    EXPECT_EQ(first.at("_name").asString(), "a note");
    EXPECT_TRUE(first.at("on").asBool());
    // Skipped: the "null" string, the object, the 64-bit number; ended at "Null".
    for (const char* gone : { "skip", "nested", "huge", "Null", "after", "_id" })
        EXPECT_EQ(first.count(gone), 0u) << gone;
    EXPECT_EQ(first.size(), 6u);
    EXPECT_TRUE(kit.console().contains("Assert failed: un surport json value type!"));
    EXPECT_EQ(rows[1].at("id").asInt(), 8);
}

TEST_F(GameFunctionsTest, UnreadableDataFilesFailWithoutCallingTheVisitor)
{
    writeFile("empty.json", "");
    writeFile("object.json", "{\"a\": 1}");
    writeFile("broken.json", "[{\"a\": 1},");
    writeFile("deep.json", std::string(200000, '['));
    int visits = 0;
    for (const char* file : { "missing.json", "empty.json", "object.json", "broken.json", "deep.json" }) {
        SCOPED_TRACE(file);
        const size_t before = errorLogLines();
        EXPECT_FALSE(loadJsonDataObjects(file, [&](ValueMap&) { return ++visits, true; }));
        EXPECT_EQ(errorLogLines(), before + 1);
        EXPECT_FALSE(loadJsonDataKeyValues(
            file, [&](const std::string&, const Value&) { return ++visits, true; }, "k", "v"));
        EXPECT_EQ(errorLogLines(), before + 1); // the key-value form writes no line
    }
    EXPECT_EQ(visits, 0);
    std::ifstream in(kit.writablePath() + "log_error.txt");
    std::string line;
    std::getline(in, line);
    EXPECT_NE(line.find("GameFunctions.cpp:"), std::string::npos) << line;
    EXPECT_NE(line.find("从文件 missing.json 中读取对象属性失败！"), std::string::npos) << line;
}

TEST_F(GameFunctionsTest, KeyValuesAndMapGetters)
{
    writeFile("kv.json", "[{\"k\": \"a\", \"v\": 1}, {\"k\": 5, \"v\": \"x\"}, {\"v\": 2}, {\"k\": \"d\"}]");
    std::vector<std::pair<std::string, std::string>> seen;
    EXPECT_TRUE(loadJsonDataKeyValues(
        "kv.json",
        [&](const std::string& key, const Value& value) {
            seen.emplace_back(key, value.isNull() ? "none" : value.asString());
            return true;
        },
        "k", "v"));
    const std::vector<std::pair<std::string, std::string>> expected { { "a", "1" }, { "", "x" }, { "", "2" },
        { "d", "none" } };
    EXPECT_EQ(seen, expected);

    ValueMap map(10);
    map["n"] = Value("42abc");
    map["f"] = Value(2.5f);
    map["s"] = Value("text");
    map["none"] = Value();
    EXPECT_EQ(intVal(map, "n", -1), 42);
    EXPECT_EQ(intVal(map, "none", -1), -1);
    EXPECT_EQ(intVal(map, "gone", -1), -1);
    EXPECT_FLOAT_EQ(floatVal(map, "f", 0), 2.5f);
    EXPECT_FLOAT_EQ(floatVal(map, "gone", 9), 9.0f);
    EXPECT_EQ(strVal(map, "s", "d"), "text");
    EXPECT_EQ(strVal(map, "f", "d"), "");
    EXPECT_EQ(strVal(map, "gone", "d"), "d");
    EXPECT_EQ(strVal(map, "none", nullptr), "");
    EXPECT_EQ(ValueMapFormat(map, "[$s$|$gone$|$$]", '$'), "[text|$gone$|$]");
}

TEST_F(GameFunctionsTest, VariablesInText)
{
    const auto echo = [](const std::string& name) { return "<" + name + ">"; };
    EXPECT_EQ(parseStringVariant("a$$b", echo, '$'), "a$b");
    EXPECT_EQ(parseStringVariant("x$name", echo, '$'), "x");
    EXPECT_EQ(parseStringVariant("x$name$y", echo, '$'), "x<name>y");
    EXPECT_EQ(parseStringVariant("$~3$ $3~$", echo, '$'), "<~3> <3~>");
    EXPECT_EQ(parseStringVariant(nullptr, echo, '$'), "");
    std::set<std::string> drawn;
    for (int i = 0; i < 200; ++i)
        drawn.insert(parseStringVariant("$1~3$", echo, '$'));
    EXPECT_EQ(drawn, (std::set<std::string> { "1", "2", "3" }));
}

TEST_F(GameFunctionsTest, ComparingValues)
{
    EXPECT_LT(compareValue(Value(1), Value(2)), 0);
    EXPECT_GT(compareValue(Value(INT_MAX), Value(-1)), 0); // no overflow to a negative
    EXPECT_LT(compareValue(Value(INT_MIN), Value(1)), 0);
    EXPECT_EQ(compareValue(Value(1.0f), Value(1.0000001f)), 0);
    EXPECT_GT(compareValue(Value(1e30), Value(-1e30)), 0);
    EXPECT_EQ(compareValue(Value(true), Value(false)), 1);
    EXPECT_EQ(compareValue(Value(false), Value(true)), -1);
    EXPECT_LT(compareValue(Value("abc"), Value("abd")), 0);
    EXPECT_EQ(compareValue(Value(), Value()), 1);
    EXPECT_TRUE(kit.console().contains("Assert failed:"));
}

TEST(GameFunctionsSplit, PiecesAndRests)
{
    std::vector<std::string> log;
    splitStringValues2(
        "a,b",
        [&](int i, const std::string& piece, const char* rest) {
            log.push_back(std::to_string(i) + piece + "|" + (rest ? rest : "null"));
            return true;
        },
        ',');
    splitStringValues(
        "a,",
        [&](const std::string& piece, const char* rest) {
            log.push_back(piece + "|" + (rest ? rest : "null"));
            return true;
        },
        ',');
    splitStringValues(
        "", [&](const std::string& piece, const char*) { return log.push_back("[" + piece + "]"), true; },
        ',');
    splitStringValues2(
        "x,y,z",
        [&](int i, const std::string& piece, const char*) {
            log.push_back(piece);
            return i < 0;
        },
        ',');
    splitStringValues2(
        nullptr, [&](int, const std::string&, const char*) { return log.push_back("!"), true; }, ',');
    EXPECT_EQ(log, (std::vector<std::string> { "0a|b", "1b|null", "a|null", "|null", "[]", "x" }));

    std::vector<int> ints;
    splitStringValues("1,2,", ints, ',');
    EXPECT_EQ(ints, (std::vector<int> { 1, 2, 0 }));
    std::vector<float> floats;
    splitStringValues(std::string("0.5;x;3"), floats, ';');
    EXPECT_EQ(floats, (std::vector<float> { 0.5f, 0.0f, 3.0f }));

    EXPECT_EQ(splitPairString("10|comment", '|'), "10");
    EXPECT_EQ(splitPairString("plain", '|'), "plain");
    const char* rest = "unset";
    EXPECT_EQ(splitPairString("a|b", &rest, '|'), "a");
    EXPECT_STREQ(rest, "b");
    EXPECT_EQ(splitPairString("a|", &rest, '|'), "a");
    EXPECT_EQ(rest, nullptr);
    std::string second = "kept";
    EXPECT_EQ(splitPairString(std::string("plain"), second, '|'), "plain");
    EXPECT_EQ(second, "kept");
    EXPECT_EQ(splitPairString(std::string("k|v|w"), second, '|'), "k");
    EXPECT_EQ(second, "v|w");
}

TEST(GameFunctionsSplit, RangesColoursEscapesAndNames)
{
    struct Case {
        const char* text;
        std::vector<int> range;
    };
    const Case cases[]
        = { { "10-20", { 10, 20 } }, { "-5", { 5 } }, { "7", { 7 } }, { "", { 0 } }, { "-", { 0 } } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(stringToIntRange(c.text, '-'), c.range);
    }
    EXPECT_EQ(stringToFloatRange("0.5~1.5", '~'), (std::vector<float> { 0.5f, 1.5f }));

    engine::testkit::ConsoleCapture console;
    EXPECT_EQ(stringIntToColor3B("255,128,0", ','), engine::Color3B(255, 128, 0));
    EXPECT_EQ(stringFloatToColor3B("1,0.5,0", ','), engine::Color3B(255, 127, 0));
    EXPECT_FALSE(console.contains("Assert failed"));
    EXPECT_EQ(stringIntToColor3B("9", ','), engine::Color3B(9, 9, 9));
    EXPECT_EQ(stringIntToColor3B("1,2", ','), engine::Color3B(1, 2, 2));
    EXPECT_EQ(stringFloatToColor3B("7,-3,nan", ','), engine::Color3B(255, 0, 0)); // held to a byte
    EXPECT_EQ(console.count("Assert failed"), 2u); // the two without three numbers

    std::string like = "a/b'c[d]e%f&g_h(i)";
    sqliteString(like);
    EXPECT_EQ(like, "a//b''c/[d/]e/%f/&g/_h/(i/)");

    EXPECT_EQ(nameFromPath("a/b/c.cpp"), "c.cpp");
    EXPECT_EQ(nameFromPath("a\\b\\c.cpp"), "c.cpp");
    EXPECT_EQ(nameFromPath("c.cpp"), "c.cpp");
}

TEST(GameFunctionsRandom, BoundsHold)
{
    for (int i = 0; i < 500; ++i) {
        EXPECT_EQ(random0N(0), 0);
        EXPECT_EQ(randomMN(5, 5), 5);
        const int r = randomMN(3, 6);
        EXPECT_TRUE(r >= 3 && r < 6) << r;
        const float small = randomFloat(1, 2, 0.25f);
        EXPECT_TRUE(small >= 1 && small < 2);
        EXPECT_FLOAT_EQ(std::fmod((small - 1) * 4, 1.0f), 0.0f);
        const float whole = randomFloat(10, 30, 0.5f);
        EXPECT_TRUE(whole >= 10 && whole < 30);
        EXPECT_FLOAT_EQ(whole, std::floor(whole)); // no fraction in the range: whole numbers
        EXPECT_FLOAT_EQ(randomFloat(1, 2, 0), 1.0f); // no step: no steps
    }
}

// Its own writable folder: a format that does not fit is logged to the text log there.
class GameFunctionsTime : public ::testing::Test {
protected:
    engine::testkit::TempWritableFolder writable;
};

TEST_F(GameFunctionsTime, PartsTextsAndParsing)
{
    ASSERT_TRUE(writable.isValid());
    int h = -1, m = -1, s = -1;
    getTimePart(3725.9f, &h, &m, &s);
    EXPECT_EQ((std::vector<int> { h, m, s }), (std::vector<int> { 1, 2, 5 }));
    getTimePart(59, nullptr, &m, nullptr);
    EXPECT_EQ(m, 0);
    getTimePart(NAN, &h, &m, &s);
    EXPECT_EQ((std::vector<int> { h, m, s }), (std::vector<int> { 0, 0, 0 }));

    std::tm t {};
    ASSERT_TRUE(parseTimeString("2018-01-07 09:05:03", t));
    EXPECT_EQ(toTimeString(t), "2018-01-07 09:05:03");
    ASSERT_TRUE(parseTimeString("2018-1-7", t));
    EXPECT_EQ(toTimeString(t), "2018-01-07 00:00:00");
    t.tm_year = 99;
    for (const char* bad : { "", " 10:00:00", "2018-01", "garbage" }) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(parseTimeString(bad, t));
        EXPECT_EQ(t.tm_year, 99); // left untouched
    }

    ValueMap out(10);
    EXPECT_FALSE(parseTimeSecond(-1, out, "%d", "%02d", "%02d"));
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(parseTimeSecond(125.7f, out, "%ds", "%02d", "%02d"));
    EXPECT_EQ(out["total_sec"].asString(), "125s");
    EXPECT_EQ(out["min"].asString(), "02");
    EXPECT_EQ(out["sec"].asString(), "05");
    // A downloaded format that asks for a text is shown as written, never handed to printf.
    EXPECT_TRUE(parseTimeSecond(5, out, "%s left%n", "%02d", "%02d"));
    EXPECT_EQ(out["total_sec"].asString(), "%s left%n");

    // Seconds since the process's first call (an earlier test's, maybe): never back.
    const float first = getGlobalTime();
    EXPECT_GE(first, 0.0f);
    EXPECT_GE(getGlobalTime(), first);
}

TEST(GameFunctionsGeometry, AnglesPolygonsAndPolylines)
{
    EXPECT_NEAR(calculateRadian({ 0, 0 }, { 1, 0 }, { 0, 1 }), M_PI / 2, 1e-6);
    EXPECT_NEAR(normalizeRadian(3 * M_PI / 2), -M_PI / 2, 1e-5);
    EXPECT_NEAR(normalizeRadian(-3 * M_PI / 2), M_PI / 2, 1e-5);

    const Vec2 square[] = { { 0, 0 }, { 10, 0 }, { 10, 10 }, { 0, 10 } };
    EXPECT_TRUE(pointInPolygon({ 5, 5 }, square, 4, { 0, 0 }));
    EXPECT_FALSE(pointInPolygon({ 15, 5 }, square, 4, { 0, 0 }));
    EXPECT_FALSE(pointInPolygon({ 5, -1 }, square, 4, { 0, 0 }));
    EXPECT_TRUE(pointInPolygon({ 105, 5 }, square, 4, { 100, 0 }));
    EXPECT_FALSE(pointInPolygon({ 0, 0 }, square, 1, { 0, 0 }));
    EXPECT_FALSE(pointInPolygon({ 0, 0 }, nullptr, 4, { 0, 0 }));

    Vec2 line[] = { { 1, 1 }, { 2, 2 }, { 3, 1 } };
    ASSERT_TRUE(adjustPolylinePoints({ 10, 10 }, { 10, 20 }, line, 3));
    EXPECT_NEAR(line[0].x, 10, 1e-4);
    EXPECT_NEAR(line[0].y, 10, 1e-4);
    EXPECT_NEAR(line[2].x, 10, 1e-4);
    EXPECT_NEAR(line[2].y, 20, 1e-4);
    EXPECT_NEAR(line[1].x, 5, 1e-4); // turned a quarter left and scaled by 5
    EXPECT_NEAR(line[1].y, 15, 1e-4);
    Vec2 loop[] = { { 1, 1 }, { 2, 3 }, { 1, 1 } };
    ASSERT_TRUE(adjustPolylinePoints({ 5, 5 }, { 9, 9 }, loop, 3));
    EXPECT_FALSE(std::isnan(loop[1].x));
    EXPECT_NEAR(loop[1].x, 6, 1e-4); // only moved
    EXPECT_NEAR(loop[1].y, 7, 1e-4);
    EXPECT_FALSE(adjustPolylinePoints({ 0, 0 }, { 1, 1 }, line, 1));
}

TEST_F(GameFunctionsTest, NodeWalkVisitsChildrenBeforeGrandchildren)
{
    engine::Node* root = engine::Node::create();
    auto add = [](engine::Node* parent, const char* name) {
        engine::Node* node = engine::Node::create();
        node->setName(name);
        parent->addChild(node);
        return node;
    };
    engine::Node* a = add(root, "a");
    add(a, "a1");
    add(root, "b");
    add(a, "a2");
    std::vector<std::string> order;
    EXPECT_TRUE(
        visitNodeOffspringBase(root, [&](engine::Node* n) { return order.push_back(n->getName()), true; }));
    EXPECT_EQ(order, (std::vector<std::string> { "a", "b", "a1", "a2" }));
    order.clear();
    EXPECT_FALSE(visitNodeOffspringBase(root, [&](engine::Node* n) {
        order.push_back(n->getName());
        return n->getName() != "a1";
    }));
    EXPECT_EQ(order, (std::vector<std::string> { "a", "b", "a1" }));
}
