// The web stand-in reads form bodies as a server would, bad escapes included.
#include "peers/WebStandIn.h"

#include <gtest/gtest.h>

namespace {

// A percent sign without two hex digits after it is kept as text, and decoding goes on with the
// next character.
TEST(WebStandIn, FormValuesDecodeEscapesAndKeepMalformedOnes)
{
    struct Case {
        const char* what;
        const char* body;
        const char* value;
    };
    // In the last case the percent sign stays and the plus after it is still decoded, so "%+1"
    // reads "% 1".
    const Case cases[] = {
        { "either case of hex digit", "v=%e4%BD%a0", "\xE4\xBD\xA0" },
        { "plus is a space", "v=a+b", "a b" },
        { "escape cut at the end", "v=a%4", "a%4" },
        { "percent alone at the end", "v=a%", "a%" },
        { "not hex digits", "v=%zz", "%zz" },
        { "one hex digit then not", "v=%4g", "%4g" },
        { "a sign is not a digit", "v=%-1", "%-1" },
        { "a plus sign is not a digit", "v=%+1", "% 1" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const peers::FormFields fields = peers::WebStandIn::parseForm(c.body);
        // Asserted, not expected: fields[0] below must exist.
        ASSERT_EQ(fields.size(), 1u);
        EXPECT_EQ(fields[0].first, "v");
        EXPECT_EQ(fields[0].second, c.value);
    }
}

} // namespace
