/*
 * Hashes bytes in 64-byte blocks with MD5 and gives the result as 16 bytes or hexadecimal text.
 * Input of each kind ends up in the unsigned char overload of update, which counts bits, fills
 * m_buffer and passes full blocks to transform, where they are mixed into m_state. Bytes short of
 * a block wait in m_buffer for the next update or for the digest. Taking a digest pads through
 * that same update, then puts the running state back, and m_finished lets repeated calls reuse the
 * stored result until more data arrives.
 */
#include "Net/Net/QMD5.h"

#include <cstring>

namespace QSystem {
namespace Text {

// One 0x80 byte followed by zeros. final takes 1 to 64 bytes of it, so the table must not be
// shorter.
const unsigned char QMD5::PADDING[64] = { 0x80 };
const char QMD5::HEX[16] = { '0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'a', 'b', 'c', 'd', 'e', 'f' };

namespace {

// Needs n from 1 to 31, since n = 0 would shift a 32-bit value by 32, which is undefined. The
// rounds pass 4 to 23.
inline uint32_t rotateLeft(uint32_t x, int n)
{
    return (x << n) | (x >> (32 - n));
}
// Picks bit by bit: y where x has a 1, z where x has a 0.
inline uint32_t F(uint32_t x, uint32_t y, uint32_t z)
{
    return (x & y) | (~x & z);
}
// The same choice with z as the selector: x where z has a 1, y where it has a 0.
inline uint32_t G(uint32_t x, uint32_t y, uint32_t z)
{
    return (x & z) | (y & ~z);
}
inline uint32_t H(uint32_t x, uint32_t y, uint32_t z)
{
    return x ^ y ^ z;
}
inline uint32_t I(uint32_t x, uint32_t y, uint32_t z)
{
    return y ^ (x | ~z);
}

// Changes only a, by reference. transform rotates the order of the four variables from call to
// call, so each step reads the result of the one before and the calls cannot be reordered.
inline void FF(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, int s, uint32_t ac)
{
    a = rotateLeft(a + F(b, c, d) + x + ac, s) + b;
}
inline void GG(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, int s, uint32_t ac)
{
    a = rotateLeft(a + G(b, c, d) + x + ac, s) + b;
}
inline void HH(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, int s, uint32_t ac)
{
    a = rotateLeft(a + H(b, c, d) + x + ac, s) + b;
}
inline void II(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, int s, uint32_t ac)
{
    a = rotateLeft(a + I(b, c, d) + x + ac, s) + b;
}

} // namespace

QMD5::QMD5()
{
    reset();
}

QMD5::QMD5(const void* input, unsigned int length)
{
    reset();
    update(input, length);
}

QMD5::QMD5(const std::string& text)
{
    reset();
    update(text);
}

QMD5::QMD5(std::ifstream& in)
{
    reset();
    update(in);
}

void QMD5::reset()
{
    m_state[0] = 0x67452301;
    m_state[1] = 0xefcdab89;
    m_state[2] = 0x98badcfe;
    m_state[3] = 0x10325476;
    m_count[0] = m_count[1] = 0;
    std::memset(m_buffer, 0, sizeof m_buffer);
    std::memset(m_digest, 0, sizeof m_digest);
    m_finished = false;
}

void QMD5::update(const void* input, unsigned int length)
{
    // The cast selects the unsigned char overload; without it this function would call itself.
    update(static_cast<const unsigned char*>(input), length);
}

void QMD5::update(const unsigned char* input, unsigned int length)
{
    if (!input || length == 0)
        return;
    // Drops the cached digest. Empty input returns before this, so it keeps the cache.
    m_finished = false;

    // Bytes already waiting in m_buffer: after 70 bytes the count is 560 bits, and 70 & 63 gives
    // 6.
    unsigned int index = (m_count[0] >> 3) & 0x3f;
    uint32_t bits = static_cast<uint32_t>(length) << 3;
    m_count[0] += bits;
    // An unsigned sum smaller than what was added has wrapped, so carry one into the high word.
    if (m_count[0] < bits)
        ++m_count[1];
    // The top three bits of length, lost by the shift above: 0x20000000 bytes add 0 to the low
    // word and 1 here.
    m_count[1] += static_cast<uint32_t>(length) >> 29;

    unsigned int partLength = 64 - index;
    unsigned int i = 0;
    // With 10 bytes waiting and 200 new ones, 54 complete the buffer, two blocks are hashed
    // straight from input, and the last 18 are kept.
    if (length >= partLength) {
        std::memcpy(&m_buffer[index], input, partLength);
        transform(m_buffer);
        for (i = partLength; i + 63 < length; i += 64)
            transform(&input[i]);
        index = 0;
    }
    std::memcpy(&m_buffer[index], &input[i], length - i);
}

void QMD5::update(const std::string& text)
{
    update(reinterpret_cast<const unsigned char*>(text.data()), static_cast<unsigned int>(text.size()));
}

void QMD5::update(std::ifstream& in)
{
    if (!in)
        return;
    char block[1024];
    while (!in.eof()) {
        in.read(block, sizeof block);
        std::streamsize got = in.gcount();
        // The last read usually comes up short and sets the fail bit, yet its bytes still count,
        // so gcount decides and not the stream state.
        if (got > 0)
            update(block, static_cast<unsigned int>(got));
        // A read error need not set eof, so without this exit the loop could spin forever.
        if (got <= 0 && !in)
            break;
    }
    in.close();
}

// The pointer leads into this object: it dies with it, and reset or a digest taken after more
// input overwrites the bytes.
const unsigned char* QMD5::digest()
{
    if (!m_finished) {
        final();
        // Must come after final, whose own update calls clear the flag.
        m_finished = true;
    }
    return m_digest;
}

std::string QMD5::toString()
{
    return bytesToHexString(digest(), 16);
}

std::string QMD5::bytesToHexString(const unsigned char* input, unsigned int length)
{
    std::string text;
    if (!input)
        return text;
    text.reserve(static_cast<size_t>(length) * 2);
    for (unsigned int i = 0; i < length; ++i) {
        text += HEX[input[i] >> 4];
        text += HEX[input[i] & 0x0f];
    }
    return text;
}

void QMD5::final()
{
    // Finish a copy: the running hash goes on as if no digest had been taken.
    uint32_t savedState[4];
    uint32_t savedCount[2];
    unsigned char savedBuffer[64];
    std::memcpy(savedState, m_state, sizeof m_state);
    std::memcpy(savedCount, m_count, sizeof m_count);
    std::memcpy(savedBuffer, m_buffer, sizeof m_buffer);

    unsigned char bits[8];
    // Taken before padding, because update also counts the padding bits.
    encode(m_count, bits, 8);
    unsigned int index = (m_count[0] >> 3) & 0x3f;
    // Pads to 56 bytes modulo 64, leaving 8 for the bit count: index 3 needs 53, index 56 needs 64
    // and runs into another block.
    unsigned int padLength = index < 56 ? 56 - index : 120 - index;
    update(PADDING, padLength);
    // Completes the block, so transform has run and m_buffer is empty when the state is read.
    update(bits, 8);
    encode(m_state, m_digest, 16);

    std::memcpy(m_state, savedState, sizeof m_state);
    std::memcpy(m_count, savedCount, sizeof m_count);
    std::memcpy(m_buffer, savedBuffer, sizeof m_buffer);
}

void QMD5::transform(const unsigned char block[64])
{
    uint32_t a = m_state[0], b = m_state[1], c = m_state[2], d = m_state[3];
    uint32_t x[16];
    decode(block, x, 64);

    // Round 1
    FF(a, b, c, d, x[0], 7, 0xd76aa478);
    FF(d, a, b, c, x[1], 12, 0xe8c7b756);
    FF(c, d, a, b, x[2], 17, 0x242070db);
    FF(b, c, d, a, x[3], 22, 0xc1bdceee);
    FF(a, b, c, d, x[4], 7, 0xf57c0faf);
    FF(d, a, b, c, x[5], 12, 0x4787c62a);
    FF(c, d, a, b, x[6], 17, 0xa8304613);
    FF(b, c, d, a, x[7], 22, 0xfd469501);
    FF(a, b, c, d, x[8], 7, 0x698098d8);
    FF(d, a, b, c, x[9], 12, 0x8b44f7af);
    FF(c, d, a, b, x[10], 17, 0xffff5bb1);
    FF(b, c, d, a, x[11], 22, 0x895cd7be);
    FF(a, b, c, d, x[12], 7, 0x6b901122);
    FF(d, a, b, c, x[13], 12, 0xfd987193);
    FF(c, d, a, b, x[14], 17, 0xa679438e);
    FF(b, c, d, a, x[15], 22, 0x49b40821);
    // Round 2
    GG(a, b, c, d, x[1], 5, 0xf61e2562);
    // Word indexes advance by 5 modulo 16 in this round: 1, 6, 11, 0.
    GG(d, a, b, c, x[6], 9, 0xc040b340);
    GG(c, d, a, b, x[11], 14, 0x265e5a51);
    GG(b, c, d, a, x[0], 20, 0xe9b6c7aa);
    GG(a, b, c, d, x[5], 5, 0xd62f105d);
    GG(d, a, b, c, x[10], 9, 0x02441453);
    GG(c, d, a, b, x[15], 14, 0xd8a1e681);
    GG(b, c, d, a, x[4], 20, 0xe7d3fbc8);
    GG(a, b, c, d, x[9], 5, 0x21e1cde6);
    GG(d, a, b, c, x[14], 9, 0xc33707d6);
    GG(c, d, a, b, x[3], 14, 0xf4d50d87);
    GG(b, c, d, a, x[8], 20, 0x455a14ed);
    GG(a, b, c, d, x[13], 5, 0xa9e3e905);
    GG(d, a, b, c, x[2], 9, 0xfcefa3f8);
    GG(c, d, a, b, x[7], 14, 0x676f02d9);
    GG(b, c, d, a, x[12], 20, 0x8d2a4c8a);
    // Round 3
    HH(a, b, c, d, x[5], 4, 0xfffa3942);
    // Here they advance by 3: 5, 8, 11, 14.
    HH(d, a, b, c, x[8], 11, 0x8771f681);
    HH(c, d, a, b, x[11], 16, 0x6d9d6122);
    HH(b, c, d, a, x[14], 23, 0xfde5380c);
    HH(a, b, c, d, x[1], 4, 0xa4beea44);
    HH(d, a, b, c, x[4], 11, 0x4bdecfa9);
    HH(c, d, a, b, x[7], 16, 0xf6bb4b60);
    HH(b, c, d, a, x[10], 23, 0xbebfbc70);
    HH(a, b, c, d, x[13], 4, 0x289b7ec6);
    HH(d, a, b, c, x[0], 11, 0xeaa127fa);
    HH(c, d, a, b, x[3], 16, 0xd4ef3085);
    HH(b, c, d, a, x[6], 23, 0x04881d05);
    HH(a, b, c, d, x[9], 4, 0xd9d4d039);
    HH(d, a, b, c, x[12], 11, 0xe6db99e5);
    HH(c, d, a, b, x[15], 16, 0x1fa27cf8);
    HH(b, c, d, a, x[2], 23, 0xc4ac5665);
    // Round 4
    II(a, b, c, d, x[0], 6, 0xf4292244);
    // Here they advance by 7: 0, 7, 14, 5.
    II(d, a, b, c, x[7], 10, 0x432aff97);
    II(c, d, a, b, x[14], 15, 0xab9423a7);
    II(b, c, d, a, x[5], 21, 0xfc93a039);
    II(a, b, c, d, x[12], 6, 0x655b59c3);
    II(d, a, b, c, x[3], 10, 0x8f0ccc92);
    II(c, d, a, b, x[10], 15, 0xffeff47d);
    II(b, c, d, a, x[1], 21, 0x85845dd1);
    II(a, b, c, d, x[8], 6, 0x6fa87e4f);
    II(d, a, b, c, x[15], 10, 0xfe2ce6e0);
    II(c, d, a, b, x[6], 15, 0xa3014314);
    II(b, c, d, a, x[13], 21, 0x4e0811a1);
    II(a, b, c, d, x[4], 6, 0xf7537e82);
    II(d, a, b, c, x[11], 10, 0xbd3af235);
    II(c, d, a, b, x[2], 15, 0x2ad7d2bb);
    II(b, c, d, a, x[9], 21, 0xeb86d391);

    // Adding to the old state, not replacing it, chains each block to those before it.
    m_state[0] += a;
    m_state[1] += b;
    m_state[2] += c;
    m_state[3] += d;
}

// Low byte first on any host: 0x67452301 becomes 01 23 45 67. length counts bytes and must be a
// multiple of 4.
void QMD5::encode(const uint32_t* input, unsigned char* output, unsigned int length)
{
    for (unsigned int i = 0, j = 0; j < length; ++i, j += 4) {
        output[j] = static_cast<unsigned char>(input[i] & 0xff);
        output[j + 1] = static_cast<unsigned char>((input[i] >> 8) & 0xff);
        output[j + 2] = static_cast<unsigned char>((input[i] >> 16) & 0xff);
        output[j + 3] = static_cast<unsigned char>((input[i] >> 24) & 0xff);
    }
}

void QMD5::decode(const unsigned char* input, uint32_t* output, unsigned int length)
{
    for (unsigned int i = 0, j = 0; j < length; ++i, j += 4)
        output[i] = static_cast<uint32_t>(input[j]) | (static_cast<uint32_t>(input[j + 1]) << 8)
            | (static_cast<uint32_t>(input[j + 2]) << 16) | (static_cast<uint32_t>(input[j + 3]) << 24);
}

} // namespace Text
} // namespace QSystem
