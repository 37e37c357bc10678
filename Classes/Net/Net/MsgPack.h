// The byte stream's coder functions: the raw-string flavour of MessagePack (fix raw, raw 16,
// raw 32; no str 8, bin or ext). Packers write one value and return its size; they check no
// room, the caller has. Unpackers return the bytes they consumed, or 0 for a marker they do not
// accept; they read as far as the form needs, so the caller checks that the form fits first.
#pragma once

#include <cstdint>
#include <cstring>

namespace QSystem {
namespace Text {

namespace wire {

// Network order is big-endian. A payload is swapped in a register and copied in one store (or
// load): a byte at a time costs a shift and a memory access per byte on every field.
#if defined(__GNUC__) && defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
inline uint16_t toNetwork(uint16_t v)
{
    return __builtin_bswap16(v);
}
inline uint32_t toNetwork(uint32_t v)
{
    return __builtin_bswap32(v);
}
inline uint64_t toNetwork(uint64_t v)
{
    return __builtin_bswap64(v);
}
#else
// Any host: the value whose bytes in memory are v's in network order.
template <typename T> inline T toNetwork(T v)
{
    unsigned char b[sizeof v];
    for (unsigned int i = 0; i < sizeof v; ++i)
        b[i] = uint8_t(v >> (8 * (sizeof v - 1 - i)));
    T out;
    std::memcpy(&out, b, sizeof out);
    return out;
}
#endif

// The swap is its own inverse on any host, so it also brings a payload back to host order.
template <typename T> inline T fromNetwork(T v)
{
    return toNetwork(v);
}

template <typename T> inline void storeNetwork(unsigned char* d, T v)
{
    v = toNetwork(v);
    std::memcpy(d, &v, sizeof v);
}

template <typename T> inline T loadNetwork(const unsigned char* s)
{
    T v;
    std::memcpy(&v, s, sizeof v);
    return fromNetwork(v);
}

inline void store16(unsigned char* d, uint16_t v)
{
    storeNetwork(d, v);
}

inline void store32(unsigned char* d, uint32_t v)
{
    storeNetwork(d, v);
}

inline void store64(unsigned char* d, uint64_t v)
{
    storeNetwork(d, v);
}

inline uint16_t load16(const unsigned char* s)
{
    return loadNetwork<uint16_t>(s);
}

inline uint32_t load32(const unsigned char* s)
{
    return loadNetwork<uint32_t>(s);
}

inline uint64_t load64(const unsigned char* s)
{
    return loadNetwork<uint64_t>(s);
}

// Size of the fixed part of the form a marker opens: the marker, its payload for numbers, its
// length or count field for raws and arrays. Markers outside the protocol's forms count as 1.
inline unsigned int formSize(unsigned char marker)
{
    switch (marker) {
    case 0xcc:
    case 0xd0:
        return 2;
    case 0xcd:
    case 0xd1:
    case 0xda:
    case 0xdc:
        return 3;
    case 0xce:
    case 0xd2:
    case 0xca:
    case 0xdb:
    case 0xdd:
        return 5;
    case 0xcf:
    case 0xd3:
    case 0xcb:
        return 9;
    default:
        return 1;
    }
}

// Integer forms decoded to 64 bits: unsigned forms zero-extended, signed ones sign-extended.
// maxWidth bounds the payload a reader accepts (1, 2, 4 or 8 bytes).
inline unsigned int unpackInteger(const unsigned char* s, uint64_t& v, unsigned int maxWidth)
{
    const unsigned char m = s[0];
    if (m <= 0x7f) {
        v = m;
        return 1;
    }
    if (m >= 0xe0) {
        v = uint64_t(int64_t(int8_t(m)));
        return 1;
    }
    switch (m) {
    case 0xcc:
        v = s[1];
        return 2;
    case 0xd0:
        v = uint64_t(int64_t(int8_t(s[1])));
        return 2;
    case 0xcd:
        if (maxWidth < 2)
            return 0;
        v = load16(s + 1);
        return 3;
    case 0xd1:
        if (maxWidth < 2)
            return 0;
        v = uint64_t(int64_t(int16_t(load16(s + 1))));
        return 3;
    case 0xce:
        if (maxWidth < 4)
            return 0;
        v = load32(s + 1);
        return 5;
    case 0xd2:
        if (maxWidth < 4)
            return 0;
        v = uint64_t(int64_t(int32_t(load32(s + 1))));
        return 5;
    case 0xcf:
        if (maxWidth < 8)
            return 0;
        v = load64(s + 1);
        return 9;
    case 0xd3:
        if (maxWidth < 8)
            return 0;
        v = load64(s + 1);
        return 9;
    default:
        return 0;
    }
}

template <typename T> inline unsigned int unpackNarrow(const unsigned char* s, T& out, unsigned int maxWidth)
{
    uint64_t v = 0;
    const unsigned int n = unpackInteger(s, v, maxWidth);
    if (n)
        out = T(v);
    return n;
}

} // namespace wire

inline unsigned int msgpack_pack_append_buffer(unsigned char* d, const void* s, unsigned int n)
{
    if (n)
        std::memcpy(d, s, n);
    return n;
}

inline unsigned int msgpack_pack_real_nil(unsigned char* d)
{
    return d[0] = 0xc0, 1;
}
inline unsigned int msgpack_pack_real_true(unsigned char* d)
{
    return d[0] = 0xc3, 1;
}
inline unsigned int msgpack_pack_real_false(unsigned char* d)
{
    return d[0] = 0xc2, 1;
}

inline unsigned int msgpack_pack_real_uint64(unsigned char* d, uint64_t v)
{
    if (v < 0x80) {
        d[0] = uint8_t(v);
        return 1;
    }
    if (v < 0x100) {
        d[0] = 0xcc;
        d[1] = uint8_t(v);
        return 2;
    }
    if (v < 0x10000) {
        d[0] = 0xcd;
        wire::store16(d + 1, uint16_t(v));
        return 3;
    }
    if (v < 0x100000000ull) {
        d[0] = 0xce;
        wire::store32(d + 1, uint32_t(v));
        return 5;
    }
    d[0] = 0xcf;
    wire::store64(d + 1, v);
    return 9;
}

inline unsigned int msgpack_pack_real_uint8(unsigned char* d, uint8_t v)
{
    return msgpack_pack_real_uint64(d, v);
}
inline unsigned int msgpack_pack_real_uint16(unsigned char* d, uint16_t v)
{
    return msgpack_pack_real_uint64(d, v);
}
inline unsigned int msgpack_pack_real_uint32(unsigned char* d, uint32_t v)
{
    return msgpack_pack_real_uint64(d, v);
}

// The smallest signed form; positive values take the unsigned forms.
inline unsigned int msgpack_pack_real_int64(unsigned char* d, int64_t v)
{
    if (v >= 0)
        return msgpack_pack_real_uint64(d, uint64_t(v));
    if (v >= -32) {
        d[0] = uint8_t(v);
        return 1;
    }
    if (v >= -128) {
        d[0] = 0xd0;
        d[1] = uint8_t(v);
        return 2;
    }
    if (v >= -32768) {
        d[0] = 0xd1;
        wire::store16(d + 1, uint16_t(v));
        return 3;
    }
    if (v >= -2147483647ll - 1) {
        d[0] = 0xd2;
        wire::store32(d + 1, uint32_t(v));
        return 5;
    }
    d[0] = 0xd3;
    wire::store64(d + 1, uint64_t(v));
    return 9;
}

inline unsigned int msgpack_pack_real_int8(unsigned char* d, int8_t v)
{
    return msgpack_pack_real_int64(d, v);
}
inline unsigned int msgpack_pack_real_int16(unsigned char* d, int16_t v)
{
    return msgpack_pack_real_int64(d, v);
}
inline unsigned int msgpack_pack_real_int32(unsigned char* d, int32_t v)
{
    return msgpack_pack_real_int64(d, v);
}

inline unsigned int msgpack_pack_real_float(unsigned char* d, float v)
{
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    d[0] = 0xca;
    wire::store32(d + 1, bits);
    return 5;
}

inline unsigned int msgpack_pack_real_double(unsigned char* d, double v)
{
    uint64_t bits;
    std::memcpy(&bits, &v, 8);
    d[0] = 0xcb;
    wire::store64(d + 1, bits);
    return 9;
}

// Header of a raw (small) or an array (fixMarker 0x90), with its 16- or 32-bit long forms.
inline unsigned int packLengthHeader(
    unsigned char* d, uint32_t n, uint32_t fixLimit, uint8_t fixMarker, uint8_t marker16)
{
    if (n < fixLimit) {
        d[0] = uint8_t(fixMarker | n);
        return 1;
    }
    if (n <= 0xffff) {
        d[0] = marker16;
        wire::store16(d + 1, uint16_t(n));
        return 3;
    }
    d[0] = uint8_t(marker16 + 1);
    wire::store32(d + 1, n);
    return 5;
}

inline unsigned int msgpack_pack_real_array(unsigned char* d, uint32_t count)
{
    return packLengthHeader(d, count, 16, 0x90, 0xdc);
}

inline unsigned int msgpack_pack_real_raw(unsigned char* d, uint32_t length)
{
    return packLengthHeader(d, length, 32, 0xa0, 0xda);
}

inline unsigned int msgpack_pack_real_raw_body(unsigned char* d, const void* s, unsigned int n)
{
    return msgpack_pack_append_buffer(d, s, n);
}

inline bool msgpack_unpack_real_nil(const unsigned char* s)
{
    return s[0] == 0xc0;
}
inline bool msgpack_unpack_real_true(const unsigned char* s)
{
    return s[0] == 0xc3;
}
inline bool msgpack_unpack_real_false(const unsigned char* s)
{
    return s[0] == 0xc2;
}

inline unsigned int msgpack_unpack_real_bool(const unsigned char* s, bool& v)
{
    if (s[0] != 0xc3 && s[0] != 0xc2)
        return 0;
    v = s[0] == 0xc3;
    return 1;
}

inline unsigned int msgpack_unpack_real_uint8(const unsigned char* s, uint8_t& v)
{
    return wire::unpackNarrow(s, v, 1);
}
inline unsigned int msgpack_unpack_real_int8(const unsigned char* s, int8_t& v)
{
    return wire::unpackNarrow(s, v, 1);
}
inline unsigned int msgpack_unpack_real_uint16(const unsigned char* s, uint16_t& v)
{
    return wire::unpackNarrow(s, v, 2);
}
inline unsigned int msgpack_unpack_real_int16(const unsigned char* s, int16_t& v)
{
    return wire::unpackNarrow(s, v, 2);
}
inline unsigned int msgpack_unpack_real_uint32(const unsigned char* s, uint32_t& v)
{
    return wire::unpackNarrow(s, v, 4);
}
inline unsigned int msgpack_unpack_real_int32(const unsigned char* s, int32_t& v)
{
    return wire::unpackNarrow(s, v, 4);
}
inline unsigned int msgpack_unpack_real_uint64(const unsigned char* s, uint64_t& v)
{
    return wire::unpackNarrow(s, v, 8);
}
inline unsigned int msgpack_unpack_real_int64(const unsigned char* s, int64_t& v)
{
    return wire::unpackNarrow(s, v, 8);
}

inline unsigned int msgpack_unpack_real_double(const unsigned char* s, double& v)
{
    if (s[0] == 0xcb) {
        const uint64_t bits = wire::load64(s + 1);
        std::memcpy(&v, &bits, 8);
        return 9;
    }
    if (s[0] == 0xca) {
        const uint32_t bits = wire::load32(s + 1);
        float f;
        std::memcpy(&f, &bits, 4);
        v = f;
        return 5;
    }
    return 0;
}

inline unsigned int msgpack_unpack_real_float(const unsigned char* s, float& v)
{
    double d = 0;
    const unsigned int n = msgpack_unpack_real_double(s, d);
    if (n)
        v = float(d);
    return n;
}

// Returns the header size and stores the length, or returns 0 and stores 0.
inline unsigned int unpackLengthHeader(
    const unsigned char* s, uint32_t& n, uint8_t fixFirst, uint8_t fixLast, uint8_t marker16)
{
    const unsigned char m = s[0];
    if (m >= fixFirst && m <= fixLast) {
        n = m & (fixLast - fixFirst);
        return 1;
    }
    if (m == marker16) {
        n = wire::load16(s + 1);
        return 3;
    }
    if (m == marker16 + 1) {
        n = wire::load32(s + 1);
        return 5;
    }
    n = 0;
    return 0;
}

inline unsigned int msgpack_unpack_real_raw(const unsigned char* s, uint32_t& length)
{
    return unpackLengthHeader(s, length, 0xa0, 0xbf, 0xda);
}

inline unsigned int msgpack_unpack_real_array(const unsigned char* s, uint32_t& count)
{
    return unpackLengthHeader(s, count, 0x90, 0x9f, 0xdc);
}

} // namespace Text
} // namespace QSystem
