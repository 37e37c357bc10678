#include "engine/value/Value.h"

#include "kit/TempFolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

using engine::Value;
using engine::ValueMap;
using engine::ValueMapIntKey;
using engine::ValueVector;

TEST(Value, TypeCodesFollowTheAgreedOrder)
{
    struct Case {
        Value value;
        int code;
    };
    const Case cases[] = {
        { Value(), 0 },
        { Value(static_cast<unsigned char>(7)), 1 },
        { Value(7), 2 },
        { Value(7.5f), 3 },
        { Value(7.5), 4 },
        { Value(true), 5 },
        { Value("seven"), 6 },
        { Value(ValueVector { Value(1) }), 7 },
        { Value(ValueMap { { "a", Value(1) } }), 8 },
        { Value(ValueMapIntKey { { 1, Value(1) } }), 9 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(static_cast<int>(c.value.getType()), c.code);
    }
}

TEST(Value, ScalarConversions)
{
    struct Case {
        const char* what;
        Value value;
        int i;
        float f;
        double d;
        bool b;
        const char* s;
    };
    const Case cases[] = {
        { "none", Value(), 0, 0.0f, 0.0, false, "" },
        { "byte", Value(static_cast<unsigned char>(200)), 200, 200.0f, 200.0, true, "200" },
        { "int", Value(-12), -12, -12.0f, -12.0, true, "-12" },
        { "zero int", Value(0), 0, 0.0f, 0.0, false, "0" },
        { "float", Value(1.5f), 1, 1.5f, 1.5, true, "1.5" },
        { "double", Value(-2.75), -2, -2.75f, -2.75, true, "-2.75" },
        { "true", Value(true), 1, 1.0f, 1.0, true, "true" },
        { "false", Value(false), 0, 0.0f, 0.0, false, "false" },
        { "numeric string", Value("12"), 12, 12.0f, 12.0, true, "12" },
        { "leading digits", Value("42abc"), 42, 42.0f, 42.0, true, "42abc" },
        { "fraction text", Value("3.25"), 3, 3.25f, 3.25, true, "3.25" },
        { "no number", Value("abc"), 0, 0.0f, 0.0, true, "abc" },
        { "string zero", Value("0"), 0, 0.0f, 0.0, false, "0" },
        { "string false", Value("false"), 0, 0.0f, 0.0, false, "false" },
        { "empty string", Value(""), 0, 0.0f, 0.0, false, "" },
        { "vector", Value(ValueVector { Value(5) }), 0, 0.0f, 0.0, false, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.value.asInt(), c.i);
        EXPECT_FLOAT_EQ(c.value.asFloat(), c.f);
        EXPECT_DOUBLE_EQ(c.value.asDouble(), c.d);
        EXPECT_EQ(c.value.asBool(), c.b);
        EXPECT_EQ(c.value.asString(), c.s);
    }
}

TEST(Value, OutOfRangeNumbersClampInsteadOfOverflowing)
{
    EXPECT_EQ(Value(1e20).asInt(), INT_MAX);
    EXPECT_EQ(Value(-1e20f).asInt(), INT_MIN);
    EXPECT_EQ(Value("99999999999").asInt(), INT_MAX);
    EXPECT_EQ(Value(std::nan("")).asInt(), 0);
    EXPECT_EQ(Value(3000000000u).asUnsignedInt(), 3000000000u);
    EXPECT_EQ(Value(-1.0).asUnsignedInt(), 0u);
}

TEST(Value, StringRefIsTheHeldStringOrEmpty)
{
    const Value text("held");
    EXPECT_EQ(&text.asStringRef(), &text.asStringRef());
    EXPECT_EQ(text.asStringRef(), "held");
    EXPECT_EQ(Value(12).asStringRef(), "");
    EXPECT_EQ(Value().asStringRef(), "");
    EXPECT_EQ(Value(static_cast<const char*>(nullptr)).asStringRef(), "");
}

TEST(Value, ContainersCopyDeepAndCompareByContent)
{
    ValueMap inner(10);
    inner["name"] = Value("card");
    ValueVector list { Value(1), Value(inner) };
    Value original(list);
    Value copy = original;
    copy.asValueVector()[1].asValueMap()["name"] = Value("chip");

    EXPECT_EQ(original.asValueVector()[1].asValueMap().at("name").asString(), "card");
    EXPECT_EQ(copy.asValueVector()[1].asValueMap().at("name").asString(), "chip");
    EXPECT_NE(original, copy);
    copy.asValueVector()[1].asValueMap()["name"] = "card";
    EXPECT_EQ(original, copy);

    Value moved = std::move(copy);
    EXPECT_TRUE(copy.isNull());
    EXPECT_EQ(moved, original);
    EXPECT_EQ(Value(1), Value(1));
    EXPECT_NE(Value(1), Value(1.0f)); // same number, different types
}

TEST(Value, AssigningAnElementOfItselfKeepsTheElement)
{
    Value outer(ValueVector { Value("kept"), Value(2) });
    outer = outer.asValueVector()[0];
    EXPECT_EQ(outer.getType(), Value::Type::STRING);
    EXPECT_EQ(outer.asString(), "kept");

    Value map(ValueMap { { "child", Value(ValueMap { { "x", Value(3) } }) } });
    map = std::move(map.asValueMap()["child"]);
    EXPECT_EQ(map.asValueMap().at("x").asInt(), 3);
}

TEST(Value, WrongContainerGivesEmptyAndLogsOnMutableAccess)
{
    engine::testkit::ConsoleCapture console;
    const Value number(5);
    EXPECT_TRUE(number.asValueMap().empty());
    EXPECT_TRUE(number.asValueVector().empty());
    EXPECT_TRUE(number.asIntKeyMap().empty());
    EXPECT_TRUE(console.lines().empty());

    Value mutableNumber(5);
    mutableNumber.asValueMap()["lost"] = Value(1);
    EXPECT_TRUE(console.contains("Assert failed: Value::asValueMap"));
    EXPECT_EQ(mutableNumber.asInt(), 5);
    EXPECT_TRUE(mutableNumber.asValueMap().empty()); // the scratch map is emptied each time
}

TEST(Value, DescriptionShowsNestedContent)
{
    const Value v(
        ValueVector { Value(1), Value("a"), Value(), Value(ValueMapIntKey { { 4, Value(true) } }) });
    EXPECT_EQ(v.getDescription(), "[1, \"a\", null, {4: true}]");
}
