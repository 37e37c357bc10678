// Form bodies, multipart bodies and the file names taken from the network.
#include "network/WebForm.h"
#include "peers/WebStandIn.h"

#include <gtest/gtest.h>

namespace {

TEST(WebForm, PercentEncodingKeepsEveryValueOneField)
{
    struct Case {
        const char* what;
        std::string value;
        const char* encoded;
    };
    // The zero-byte row passes the length 3 because a string built from the bare literal would
    // stop at the zero and hold only "a".
    const Case cases[] = {
        { "plain", "abcXYZ019-_.~", "abcXYZ019-_.~" },
        { "field separators", "a&b=c", "a%26b%3Dc" },
        { "percent and plus", "100%+1", "100%25%2B1" },
        { "space and line feed", "a b\n", "a%20b%0A" },
        { "UTF-8", "\xE4\xBD\xA0", "%E4%BD%A0" },
        { "a zero byte", std::string("a\0b", 3), "a%00b" },
        { "empty", "", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(webform::percentEncode(c.value), c.encoded);

        std::string body = "gameid=7";
        webform::appendField(body, "password", c.value);
        body += "&platform=1";
        const peers::FormFields fields = peers::WebStandIn::parseForm(body);
        // The empty value must still arrive as a field of its own, and the indexing below relies
        // on all three being there.
        ASSERT_EQ(fields.size(), 3u);
        EXPECT_EQ(fields[1].first, "password");
        EXPECT_EQ(fields[1].second, c.value);
        EXPECT_EQ(fields[2].second, "1");
    }
}

TEST(WebForm, PlainFileNamesOnly)
{
    struct Case {
        const char* name;
        bool plain;
    };
    // Single dots may stand anywhere, but two in a row refuse the name even inside "x..json".
    // Either kind of slash, a line feed and an empty name are refused too.
    const Case cases[] = {
        { "ErrorInfo.json", true },
        { "123.jpg", true },
        { "a.b.c", true },
        { "", false },
        { "..", false },
        { "../x.json", false },
        { "a/b.json", false },
        { "a\\b.json", false },
        { "x..json", false },
        { "/etc/passwd", false },
        { "line\nbreak", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(webform::isPlainFileName(c.name), c.plain);
    }
    // The part after the last slash is taken, or the whole text when there is no slash. An address
    // ending in a slash gives an empty name, which the table above refuses.
    EXPECT_EQ(webform::lastPathPart("http://h:1/headimg/5.jpg"), "5.jpg");
    EXPECT_EQ(webform::lastPathPart("noslash"), "noslash");
    EXPECT_EQ(webform::lastPathPart("http://h/dir/"), "");
}

TEST(WebForm, MultipartPartsInOrderWithinTheBuffer)
{
    webform::MultipartBody body;
    ASSERT_TRUE(body.addText("id", "5"));
    ASSERT_TRUE(body.addPicture({ 'P', 'N', 'G' }));
    EXPECT_EQ(body.finish(),
        "--2389jhrwfjsjd9823\r\n"
        "Content-Disposition: form-data; name=\"id\"\r\n"
        "Content-Type: text/plain; charset=UTF-8\r\n\r\n"
        "5"
        "\r\n--2389jhrwfjsjd9823\r\n"
        "Content-Disposition: form-data; name=\"filedata\"; filename=\"image.jpg\"\r\n"
        "Content-Type: image/jpeg\r\n\r\n"
        "PNG"
        "\r\n--2389jhrwfjsjd9823--");

    // A part that would overflow the 262144-byte buffer is refused whole; the body stays
    // what it was and never exceeds the buffer.
    const std::string before = body.finish();
    EXPECT_FALSE(body.addPicture(std::vector<char>(webform::MultipartBody::kCapacity, 'x')));
    EXPECT_EQ(body.finish(), before);

    webform::MultipartBody full;
    // An empty body's finish() measures the closing text. The picture is sized to leave 200 bytes
    // for its own part headers, so less than that stays free and a text of 300 bytes cannot fit.
    const size_t overhead = full.finish().size() + 200;
    std::vector<char> fits(webform::MultipartBody::kCapacity - overhead, 'y');
    EXPECT_TRUE(full.addPicture(fits));
    EXPECT_LE(full.finish().size(), webform::MultipartBody::kCapacity);
    EXPECT_FALSE(full.addText("more", std::string(300, 'z')));
}

} // namespace
