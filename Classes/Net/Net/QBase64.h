// Base64 with the RFC 4648 alphabet and "=" padding, into caller-owned buffers.
#pragma once

namespace QSystem {
namespace Text {

class QBase64 {
public:
    // outLength: the output's size in, the text length (without its NUL) out. Needs
    // 4 * ((length + 2) / 3) + 1 bytes; false, with nothing written, when smaller.
    static bool Encode(
        const unsigned char* data, unsigned int length, unsigned char* out, unsigned int* outLength);
    // Characters outside the alphabet (line breaks, spaces) are skipped; digits left
    // after the last whole group of four are ignored. outLength: the output's size in,
    // the byte count out. False when a group does not fit or its padding is malformed.
    static bool Decode(
        const unsigned char* text, unsigned int length, unsigned char* out, unsigned int* outLength);
};

} // namespace Text
} // namespace QSystem
