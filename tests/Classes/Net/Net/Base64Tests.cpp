/*
 * Tests the Base64 coder against the RFC 4648 vectors, malformed padding, foreign characters,
 * buffers that are too small and seeded noise. Both directions share one convention: the length
 * argument goes in as the capacity of the output and comes back as the number of bytes produced.
 * Decoding tests go through one helper, which checks a guard byte on every call, accepted or
 * refused. Encoding tests pass their buffers directly, since the encoder also needs room for a
 * closing NUL.
 */
#include "Net/Net/QBase64.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

using QSystem::Text::QBase64;

namespace {

// The pointer is valid only while the string lives unchanged, so pass a named string, not a
// temporary.
const unsigned char* bytes(const std::string& s)
{
    return reinterpret_cast<const unsigned char*>(s.data());
}

// The output buffer sits exactly in a vector so that AddressSanitizer sees any
// write past it; a guard byte behind it catches the rest.
struct Decoded {
    bool ok;
    // Left empty on refusal, so check ok as well: empty input also gives empty data.
    std::string data;
};

Decoded decode(const std::string& text, unsigned int capacity)
{
    std::vector<unsigned char> out(capacity + 1, 0xee);
    // Holds the capacity without the guard byte, so the decoder is never told about that extra
    // byte.
    unsigned int size = capacity;
    bool ok = QBase64::Decode(bytes(text), static_cast<unsigned int>(text.size()), out.data(), &size);
    EXPECT_EQ(out[capacity], 0xee) << "wrote past the output";
    return { ok, ok ? std::string(reinterpret_cast<char*>(out.data()), size) : std::string() };
}

struct Vector {
    const char* data;
    const char* text;
};

// RFC 4648, section 10.
const Vector kRfc4648[] = {
    { "", "" },
    { "f", "Zg==" },
    { "fo", "Zm8=" },
    { "foo", "Zm9v" },
    { "foob", "Zm9vYg==" },
    { "fooba", "Zm9vYmE=" },
    { "foobar", "Zm9vYmFy" },
    { "Man", "TWFu" },
    { "Ma", "TWE=" },
    { "M", "TQ==" },
};

} // namespace

TEST(QBase64, EncodesTheRfc4648Vectors)
{
    for (const Vector& v : kRfc4648) {
        SCOPED_TRACE(v.data);
        std::string data = v.data;
        // Four digits for each started group of three bytes, plus the NUL. For "fooba" that is 4 *
        // ((5 + 2) / 3) + 1 = 9.
        unsigned int needed = 4 * ((static_cast<unsigned int>(data.size()) + 2) / 3) + 1;
        std::vector<unsigned char> out(needed, 0xee);
        unsigned int length = needed;
        ASSERT_TRUE(
            QBase64::Encode(bytes(data), static_cast<unsigned int>(data.size()), out.data(), &length));
        // The returned length leaves out the NUL, although the capacity passed in must count it.
        EXPECT_EQ(length, std::strlen(v.text));
        EXPECT_EQ(std::string(reinterpret_cast<char*>(out.data())), v.text);
    }
}

TEST(QBase64, EncodeRefusesAnOutputWithoutRoomForTheNul)
{
    const unsigned char one[] = { 'M' };
    unsigned char out[5];
    std::memset(out, 0xee, sizeof out);
    // One byte encodes to four digits and a NUL, so 4 is one short. A refusal must leave both the
    // length and the buffer alone.
    unsigned int length = 4;
    EXPECT_FALSE(QBase64::Encode(one, 1, out, &length));
    EXPECT_EQ(length, 4u);
    for (unsigned char c : out)
        EXPECT_EQ(c, 0xee);
    length = 5;
    EXPECT_TRUE(QBase64::Encode(one, 1, out, &length));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(out)), "TQ==");
}

TEST(QBase64, DecodesTheRfc4648Vectors)
{
    for (const Vector& v : kRfc4648) {
        SCOPED_TRACE(v.text);
        // The capacity is exactly the decoded size, so the decoder may not ask for spare room
        // after padding.
        Decoded d = decode(v.text, static_cast<unsigned int>(std::strlen(v.data)));
        EXPECT_TRUE(d.ok);
        EXPECT_EQ(d.data, v.data);
    }
}

TEST(QBase64, DecodeSkipsForeignCharactersAndIgnoresATrailingPartialGroup)
{
    struct Case {
        const char* what;
        const char* text;
        const char* data;
    };
    // Skipped characters do not break a group, and padding does not end the input: "Zg==Zg=="
    // gives two bytes. An unfinished group is dropped without an error, so "Zm9vYmF" yields just
    // "foo".
    const Case cases[] = {
        { "line breaks", "Zm9v\r\nYmFy\n", "foobar" },
        { "spaces and punctuation", " Zm9v!Ym*Fy ", "foobar" },
        { "three digits", "TWE", "" },
        { "digits after the last group", "Zm9vYmF", "foo" },
        { "padded groups one after another", "Zg==Zg==", "ff" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Decoded d = decode(c.text, 16);
        EXPECT_TRUE(d.ok);
        EXPECT_EQ(d.data, c.data);
    }
}

TEST(QBase64, DecodeRefusesMalformedPaddingAndSmallOutputs)
{
    struct Case {
        const char* what;
        const char* text;
        unsigned int capacity;
    };
    // The capacity must hold the whole result: "Zm9vYg==" decodes to four bytes, so 3 is refused
    // although the first group fits.
    const Case cases[] = {
        { "group of padding only", "====", 16 },
        { "three pads", "T===", 16 },
        { "digit after a pad", "Zg=v", 16 },
        { "no room at all", "Zm9v", 0 },
        { "two of three bytes fit", "Zm9v", 2 },
        { "second group does not fit", "Zm9vYmFy", 5 },
        { "padded group does not fit", "Zm9vYg==", 3 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(decode(c.text, c.capacity).ok);
    }
}

TEST(QBase64, EveryByteValueRoundTrips)
{
    // The 256 bytes make 85 full groups and one single byte, so the text also ends in padding. The
    // last byte is 0, which a C string would lose.
    std::string data;
    for (int i = 0; i < 256; ++i)
        data += static_cast<char>(255 - i);
    std::vector<unsigned char> text(4 * ((data.size() + 2) / 3) + 1);
    unsigned int length = static_cast<unsigned int>(text.size());
    ASSERT_TRUE(QBase64::Encode(bytes(data), static_cast<unsigned int>(data.size()), text.data(), &length));
    Decoded d = decode(std::string(reinterpret_cast<char*>(text.data()), length), 256);
    EXPECT_TRUE(d.ok);
    EXPECT_EQ(d.data, data);
}

TEST(QBase64, ArbitraryTextNeverWritesPastTheOutput)
{
    // Deterministic noise over the alphabet, padding and foreign bytes, into small outputs.
    const char pool[] = "QUJDZm9v+/==\r\n !~\x80\xff";
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        // The high bits are used because the low bits of such a generator repeat after short
        // cycles.
        return seed >> 16;
    };
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        unsigned int length = next() % 24;
        // The modulus leaves out the NUL that ends the pool literal.
        for (unsigned int i = 0; i < length; ++i)
            text += pool[next() % (sizeof pool - 1)];
        unsigned int capacity = next() % 10;
        Decoded d = decode(text, capacity);
        if (d.ok) {
            EXPECT_LE(d.data.size(), capacity);
        }
    }
}
