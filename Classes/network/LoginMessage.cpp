// Decodes the token into a scratch buffer of its own size first, so that a token too long
// for the login's buffer is measured and refused before anything is copied there.
#include "network/LoginMessage.h"

#include "Net/Net/QBase64.h"
#include "Net/Net/QMessage.h"

#include <vector>

namespace loginmessage {

TokenResult writeLoginBody(
    const std::string& token, QSystem::Net::QMessage& message, unsigned int* decodedLength)
{
    using QSystem::Net::QMessage;

    TokenResult result = TokenResult::Empty;
    // Every four Base64 digits give three bytes; skipped characters only make it less.
    std::vector<unsigned char> decoded(token.size() / 4 * 3 + 3);
    unsigned int length = 0;
    if (!token.empty()) {
        length = static_cast<unsigned int>(decoded.size());
        if (!QSystem::Text::QBase64::Decode(reinterpret_cast<const unsigned char*>(token.data()),
                static_cast<unsigned int>(token.size()), decoded.data(), &length)) {
            result = TokenResult::Undecodable;
            length = 0;
        } else if (length > static_cast<unsigned int>(kMaxTokenBytes)) {
            result = TokenResult::TooLong;
        } else if (length > 0) {
            result = TokenResult::Written;
        }
    }
    if (decodedLength)
        *decodedLength = length;
    const int blobLength = result == TokenResult::Written ? static_cast<int>(length) : 0;

    char buffer[kBufferSize] = {};
    QMessage::BufferToMsgBuffer(buffer, reinterpret_cast<char*>(decoded.data()), blobLength);
    message << static_cast<const char*>(buffer);
    return result;
}

} // namespace loginmessage
