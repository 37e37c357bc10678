/*
 * Turns bytes into Base64 text and back, three bytes against four digits at a time, through a
 * 24-bit group held in an integer. Both directions share one alphabet, which the decoder inverts
 * into a lookup table on first use. The caller owns the buffers and passes the output's size in
 * through outLength, which is overwritten only on success.
 */
#include "Net/Net/QBase64.h"

#include <cstdint>

namespace QSystem {
namespace Text {

namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Negative marks cannot collide with the digit values 0 to 63.
constexpr int kSkip = -1;
constexpr int kPad = -2;

struct DecodeTable {
    int values[256];
    DecodeTable()
    {
        for (int& value : values)
            value = kSkip;
        for (int i = 0; i < 64; ++i)
            values[static_cast<unsigned char>(kAlphabet[i])] = i;
        values[static_cast<unsigned char>('=')] = kPad;
    }
};

const DecodeTable& decodeTable()
{
    static const DecodeTable table;
    return table;
}

} // namespace

bool QBase64::Encode(
    const unsigned char* data, unsigned int length, unsigned char* out, unsigned int* outLength)
{
    if (!out || !outLength || (!data && length > 0))
        return false;
    // 64-bit: a length near the 32-bit limit must not wrap to a small requirement.
    uint64_t needed = 4 * ((static_cast<uint64_t>(length) + 2) / 3) + 1;
    if (needed > *outLength)
        return false;

    unsigned int written = 0;
    unsigned int i = 0;
    // The room check above also keeps length far enough below the 32-bit limit that i + 2 cannot
    // wrap.
    for (; i + 2 < length; i += 3) {
        uint32_t group = (uint32_t(data[i]) << 16) | (uint32_t(data[i + 1]) << 8) | data[i + 2];
        out[written++] = kAlphabet[(group >> 18) & 0x3f];
        out[written++] = kAlphabet[(group >> 12) & 0x3f];
        out[written++] = kAlphabet[(group >> 6) & 0x3f];
        out[written++] = kAlphabet[group & 0x3f];
    }
    // One byte left gives two digits and "==", two bytes give three digits and "=": "M" (0x4d)
    // becomes "TQ==".
    if (i < length) {
        uint32_t group = uint32_t(data[i]) << 16;
        bool pair = i + 1 < length;
        if (pair)
            group |= uint32_t(data[i + 1]) << 8;
        out[written++] = kAlphabet[(group >> 18) & 0x3f];
        out[written++] = kAlphabet[(group >> 12) & 0x3f];
        out[written++] = pair ? kAlphabet[(group >> 6) & 0x3f] : '=';
        out[written++] = '=';
    }
    out[written] = '\0';
    *outLength = written;
    return true;
}

// A failure may come after earlier groups were already written to out, while outLength still holds
// the capacity.
bool QBase64::Decode(
    const unsigned char* text, unsigned int length, unsigned char* out, unsigned int* outLength)
{
    if (!outLength || (!text && length > 0))
        return false;
    const DecodeTable& table = decodeTable();
    const unsigned int capacity = *outLength;

    unsigned int written = 0;
    uint32_t group = 0;
    int digits = 0;
    int pads = 0; // "=" in the current group; padding belongs at a group's end
    for (unsigned int i = 0; i < length; ++i) {
        int value = table.values[text[i]];
        if (value == kSkip)
            continue;
        if (value == kPad) {
            ++pads;
            // Padding shifts in as zero bits, so the group's real bytes stay at the top: "TQ=="
            // gives 0x4d0000, and only 0x4d is written.
            value = 0;
        } else if (pads > 0) {
            return false; // a digit after padding inside one group
        }
        group = (group << 6) | static_cast<uint32_t>(value);
        if (++digits < 4)
            continue;

        if (pads > 2)
            return false; // a group of four carries at least one byte
        unsigned int bytes = 3 - static_cast<unsigned int>(pads);
        // written never exceeds capacity, so the subtraction cannot wrap. A null out is refused
        // only once a group has bytes to store.
        if (!out || bytes > capacity - written)
            return false;
        out[written++] = static_cast<unsigned char>((group >> 16) & 0xff);
        if (bytes > 1)
            out[written++] = static_cast<unsigned char>((group >> 8) & 0xff);
        if (bytes > 2)
            out[written++] = static_cast<unsigned char>(group & 0xff);
        // Padding is counted per group, so joined texts decode on: "TQ==TQ==" gives "MM".
        group = 0;
        digits = 0;
        pads = 0;
    }
    *outLength = written;
    return true;
}

} // namespace Text
} // namespace QSystem
