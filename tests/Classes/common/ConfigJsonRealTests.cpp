// The real-number readers of the configuration tables.
#include "common/ConfigJson.h"

#include "kit/TempFolder.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace {

TEST(ConfigJsonReals, LeadingFloatReadsOnlyAPlainDecimalAtTheFront)
{
    struct Case {
        const char* text;
        float value;
    };
    // Reading stops at the first character that does not fit, so "0x10" gives the 0 before the x.
    // An exponent without digits is dropped, which makes "7e+" just 7, and a sign or point without
    // digits gives 0. Words such as "inf" are not numbers here.
    const Case cases[] = {
        { "6.50", 6.5f },
        { "  12", 12.0f },
        { "-0.25x", -0.25f },
        { "+3.", 3.0f },
        { ".5", 0.5f },
        { "1e2", 100.0f },
        { "2E-1", 0.2f },
        { "7e", 7.0f },
        { "7e+", 7.0f },
        { "", 0.0f },
        { "abc", 0.0f },
        { ".", 0.0f },
        { "-", 0.0f },
        { "inf", 0.0f },
        { "nan", 0.0f },
        { "0x10", 0.0f },
        { "1e999", FLT_MAX },
        { "-1e999", -FLT_MAX },
        { "1e-999", 0.0f },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The comparison allows a few units in the last place, since 0.2 has no exact binary form.
        EXPECT_FLOAT_EQ(configjson::leadingFloat(c.text), c.value);
    }
}

TEST(ConfigJsonReals, GetFloatTakesAnyNumberAndNothingElse)
{
    engine::testkit::ConsoleCapture console;
    rapidjson::Document doc;
    ASSERT_TRUE(configjson::parse(R"({"r": 0.5, "i": 3, "big": 1e300, "neg": -1e300, "s": "0.5",
                                      "b": true, "n": null})",
        "reals", doc));
    struct Case {
        const char* member;
        bool found;
        float value;
    };
    // Integers are accepted as reals, but a string that looks like a number is not, nor is a
    // boolean or null.
    const Case cases[] = {
        { "r", true, 0.5f },
        { "i", true, 3.0f },
        { "big", true, FLT_MAX },
        { "neg", true, -FLT_MAX },
        { "s", false, 9.0f },
        { "b", false, 9.0f },
        { "n", false, 9.0f },
        { "missing", false, 9.0f },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        // A fresh 9 for each case, a value no member holds, reveals a write on failure.
        float out = 9.0f;
        EXPECT_EQ(configjson::getFloat(doc, c.member, out), c.found);
        EXPECT_FLOAT_EQ(out, c.value) << "untouched when not found";
    }
    float out = 9.0f;
    EXPECT_FALSE(configjson::getFloat(doc["r"], "r", out)) << "a number is not an object";
}

} // namespace
