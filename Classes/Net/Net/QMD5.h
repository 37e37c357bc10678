// MD5 (RFC 1321) over bytes, strings or whole files; the digest as bytes or as
// lowercase hexadecimal text. Hashing may go on after a digest is taken.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

namespace QSystem {
namespace Text {

class QMD5 {
public:
    QMD5();
    QMD5(const void* input, unsigned int length);
    explicit QMD5(const std::string& text);
    explicit QMD5(std::ifstream& in);

    void reset();
    void update(const void* input, unsigned int length);
    void update(const unsigned char* input, unsigned int length);
    void update(const std::string& text);
    // Reads the stream to its end and closes it; a failed stream adds nothing.
    void update(std::ifstream& in);

    // The 16 bytes for every byte given since the last reset.
    const unsigned char* digest();
    std::string toString();
    static std::string bytesToHexString(const unsigned char* input, unsigned int length);

    static const unsigned char PADDING[64];
    static const char HEX[16];

private:
    void final();
    void transform(const unsigned char block[64]);
    static void encode(const uint32_t* input, unsigned char* output, unsigned int length);
    static void decode(const unsigned char* input, uint32_t* output, unsigned int length);

    uint32_t m_state[4];
    uint32_t m_count[2]; // bits, low word first
    unsigned char m_buffer[64];
    unsigned char m_digest[16];
    bool m_finished;
};

} // namespace Text
} // namespace QSystem
