// The body of the server logins: one byte-blob field with the login token as bytes. The
// web login hands the token out as Base64 text; the servers take it decoded, laid out in
// a 512-byte buffer behind its 32-bit length, so at most 508 bytes of it.
#pragma once

#include <string>

namespace QSystem {
namespace Net {
class QMessage;
}
} // namespace QSystem

namespace loginmessage {

constexpr int kBufferSize = 512;
constexpr int kMaxTokenBytes = kBufferSize - 4;

enum class TokenResult {
    Written, // the decoded token is the blob
    Empty, // no token: a blob of length 0
    Undecodable, // not Base64: a blob of length 0
    TooLong, // decodes to more than kMaxTokenBytes: refused, a blob of length 0
};

// Streams the login blob into the message. NOTE: the token is a secret; nothing here
// logs it, and callers log at most the result and the decoded length.
TokenResult writeLoginBody(
    const std::string& token, QSystem::Net::QMessage& message, unsigned int* decodedLength = nullptr);

} // namespace loginmessage
