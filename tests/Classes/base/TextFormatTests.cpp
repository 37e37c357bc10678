/*
 * Checks that a format text is used only when its conversions agree with the values in number and
 * kind. textformat::tryFormat reports this as a bool and fills a string, while formatText builds
 * on the same rule and falls back to the raw text with a log line. The first test runs a table of
 * accepted and refused formats; the second follows the fallback for a text that does not fit.
 */
#include "base/TextFormat.h"

#include "WritableFolder.h"
#include "kit/TempFolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

namespace {

// A scoped enumeration has no implicit conversion to int, so TextArg itself has to accept it.
enum class Seat : int { Fifth = 5 };

struct Case {
    const char* what;
    const char* format;
    std::vector<TextArg> args;
    const char* expected; // nullptr: refused
};

} // namespace

TEST(TextFormat, SubstitutesOnlyConversionsThatFitTheValues)
{
    const std::string name = "river";
    // Rows with an expected text come first, refused ones after them. The value decides the width:
    // int64_t(1) << 40 prints in full through a plain %d, and the int -1 wraps at 32 bits to
    // 4294967295 under %u.
    const Case cases[] = {
        { "no conversion, no value", "wait", {}, "wait" },
        { "int and text in order", "%s waits %d s", { name, 15 }, "river waits 15 s" },
        { "percent sign", "100%% of %d", { 3 }, "100% of 3" },
        { "zero-padded width", "%02d:%02d", { 5, 7 }, "05:07" },
        { "precision", "%.2f", { 3.14159f }, "3.14" },
        { "plain float", "%f", { 0.25 }, "0.250000" },
        { "64-bit with ll", "%lld.jpg", { int64_t(1234567890123) }, "1234567890123.jpg" },
        { "length modifiers follow the value", "%d|%ld|%hd", { int64_t(1) << 40, 2, 3 },
            "1099511627776|2|3" },
        { "unsigned wraps at the value's width", "%u %x", { -1, uint8_t(255) }, "4294967295 ff" },
        { "hex, octal, char", "%X %o %c", { 255, 8, 'Q' }, "FF 10 Q" },
        { "enumeration as its number", "seat %d", { Seat::Fifth }, "seat 5" },
        { "left-aligned text, cut text", "[%-6s][%.3s][%5s]", { "ab", "abcdef", "xy" },
            "[ab    ][abc][   xy]" },
        { "signs and exponents", "%+d %e %g", { 4, 1500.0, 0.5 }, "+4 1.500000e+03 0.5" },
        { "long double modifier", "%Lf", { 2.5 }, "2.500000" },
        { "alternate hex", "%#x", { 255 }, "0xff" },
        { "min long long", "%lld", { LLONG_MIN }, "-9223372036854775808" },

        { "text given to %d", "%d chips", { "ten" }, nullptr },
        { "int given to %s", "%s chips", { 10 }, nullptr },
        { "int given to %f", "%.1f", { 10 }, nullptr },
        { "float given to %d", "%d", { 1.5 }, nullptr },
        { "too few values", "%s has %d of %d", { name, 1 }, nullptr },
        { "too many values", "%s", { name, 1 }, nullptr },
        { "values for a text without conversions", "wait", { 1 }, nullptr },
        { "%n writes memory", "%d%n", { 1, 2 }, nullptr },
        { "%p", "%p", { 1 }, nullptr },
        { "%a", "%a", { 1.0 }, nullptr },
        { "star width", "%*d", { 3, 4 }, nullptr },
        { "star precision", "%.*f", { 3, 4.0 }, nullptr },
        { "positional", "%1$d", { 1 }, nullptr },
        { "lone percent at the end", "100%", {}, nullptr },
        { "unknown letter", "%y", { 1 }, nullptr },
        { "huge width", "%999999999d", { 1 }, nullptr },
        { "huge precision", "%.100000f", { 1.0 }, nullptr },
        { "ll on a text", "%lls", { "x" }, nullptr },
        { "L on an integer", "%Ld", { 1 }, nullptr },
        { "# on an integer", "%#d", { 1 }, nullptr },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Filled beforehand to prove that a refusal empties the string instead of leaving old text
        // in it.
        std::string out = "stale";
        const bool fitted = textformat::tryFormat(c.format, c.args.data(), c.args.size(), out);
        EXPECT_EQ(fitted, c.expected != nullptr);
        EXPECT_EQ(out, c.expected ? c.expected : "");
    }
}

// Adds nothing to the inherited folder handling; it gives the test below a suite name of its own.
class TextFormatFallback : public WritableFolder { };

TEST_F(TextFormatFallback, ShowsTheRawTextAndLogsItOnce)
{
    // Must exist before the first formatText call, because the log line is written only once.
    engine::testkit::ConsoleCapture console;
    // As a downloaded text table might ship it: the translation dropped a value and added %n.
    // A text of this run's own: each text is logged once in the process, repeated runs included.
    static int run = 0;
    // Two conversions meet two values below, so the count agrees and it is the %n that causes the
    // refusal.
    const std::string downloaded = "%s%n bought in (" + std::to_string(++run) + ")";
    EXPECT_EQ(formatText(downloaded, "river", 200), downloaded);
    EXPECT_EQ(formatText(downloaded, "lake", 300), downloaded);
    // The second call had other values but the same text, and still added no line: logging goes by
    // the text.
    EXPECT_EQ(console.count("text format \"" + downloaded + "\" does not fit its 2 value(s)"), 1u);

    EXPECT_EQ(formatText(std::string("%s bought in %d"), std::string("river"), 200), "river bought in 200");
    // Without values a conversion stays in the text as it is.
    EXPECT_EQ(formatText("%d"), "%d");
    EXPECT_EQ(formatText("no values"), "no values");
}
