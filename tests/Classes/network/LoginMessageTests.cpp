// The login body: the Base64 token decoded into one blob field, at most 508 bytes of it;
// anything else (none, not Base64, too long) gives an empty blob and never touches more
// than the login's buffer.
#include "Net/Net/QBase64.h"
#include "Net/Net/QMessage.h"
#include "network/LoginMessage.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using loginmessage::TokenResult;
using QSystem::Net::QMessage;

namespace {

std::string base64(const std::string& bytes)
{
    std::vector<unsigned char> out(bytes.size() / 3 * 4 + 8);
    unsigned int length = static_cast<unsigned int>(out.size());
    EXPECT_TRUE(QSystem::Text::QBase64::Encode(reinterpret_cast<const unsigned char*>(bytes.data()),
        static_cast<unsigned int>(bytes.size()), out.data(), &length));
    return std::string(reinterpret_cast<const char*>(out.data()), length);
}

// The bytes a server reads back from the login body's one field.
std::string bodyBlob(QMessage& written)
{
    auto received = std::make_unique<QMessage>(written.GetData());
    std::string blob; // an empty raw leaves the target as it is
    *received >> blob;
    EXPECT_FALSE(received->HasError());
    EXPECT_EQ(received->BufLen(), written.GetDatalength()) << "the blob is the whole body";
    return blob;
}

} // namespace

TEST(LoginMessage, DecodesTheTokenIntoOneBlobAndRefusesWhatDoesNotFit)
{
    const std::string binary("\x00\x01\xfe\xff token \x7f", 12);
    struct Case {
        const char* what;
        std::string token;
        TokenResult result;
        std::string blob;
        unsigned int decoded;
    };
    const Case cases[] = {
        { "a token with binary bytes", base64(binary), TokenResult::Written, binary, 12 },
        { "line breaks inside are skipped", "QUJD\nREVG", TokenResult::Written, "ABCDEF", 6 },
        { "508 bytes: the most that fits", base64(std::string(508, 'x')), TokenResult::Written,
            std::string(508, 'x'), 508 },
        { "509 bytes: refused", base64(std::string(509, 'x')), TokenResult::TooLong, "", 509 },
        { "a very long token: refused", base64(std::string(20000, 'y')), TokenResult::TooLong, "", 20000 },
        { "no token", "", TokenResult::Empty, "", 0 },
        { "only padding", "====", TokenResult::Undecodable, "", 0 },
        { "malformed padding", "QQ=A", TokenResult::Undecodable, "", 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto message = std::make_unique<QMessage>(0x100201, 0);
        unsigned int decoded = 12345;
        EXPECT_EQ(loginmessage::writeLoginBody(c.token, *message, &decoded), c.result);
        EXPECT_EQ(decoded, c.decoded);
        EXPECT_FALSE(message->HasError());
        EXPECT_EQ(bodyBlob(*message), c.blob);
    }
}
