// The field coder of both server protocols: a cursor over a buffer it does not own that writes
// and reads typed values in the raw-string flavour of MessagePack, allocating nothing.
#pragma once

#include "Net/Net/MsgPack.h"

#include <cstring>
#include <string>

namespace QSystem {
namespace Text {

class ByteStream {
public:
    ByteStream(unsigned char* buffer, unsigned int capacity)
        : m_buffer(buffer)
        , m_position(0)
        , m_capacity(capacity)
        , m_error(false)
    {
    }
    ByteStream(const ByteStream& other) = default;
    ByteStream& operator=(const ByteStream& other) = default;
    virtual ~ByteStream();

    // Points the stream at another buffer; the position and the error flag stay.
    void SetBuffer(unsigned char* buffer, unsigned int capacity);

    unsigned int BufLen() const { return m_position; }
    void Overflow() { m_error = true; }
    // Set once any operation found too little room; never cleared. The owner decides what it means.
    bool HasError() const { return m_error; }

    // Writers: each refuses (flag set, nothing written) unless the widest form of its type fits.
    ByteStream& operator<<(bool value);
    ByteStream& operator<<(char value);
    ByteStream& operator<<(unsigned char value);
    ByteStream& operator<<(int value);
    ByteStream& operator<<(unsigned int value);
    ByteStream& operator<<(long long value);
    ByteStream& operator<<(const std::string& value);
    // NOTE: these two take a length-prefixed blob (32-bit host-order length, then the bytes),
    // not a C string; QMessage::BufferToMsgBuffer builds one.
    ByteStream& operator<<(void* blob);
    ByteStream& operator<<(const char* blob);

    // Readers: a marker of another type leaves the target and the position alone, without the
    // flag; a value cut short by the end of the buffer sets the flag.
    ByteStream& operator>>(bool& value);
    ByteStream& operator>>(char& value);
    ByteStream& operator>>(unsigned char& value);
    ByteStream& operator>>(int& value);
    ByteStream& operator>>(unsigned int& value);
    ByteStream& operator>>(long& value);
    ByteStream& operator>>(long long& value);
    ByteStream& operator>>(unsigned long long& value);
    ByteStream& operator>>(double& value);
    ByteStream& operator>>(std::string& value);

protected:
    // Bytes left before the capacity; never wraps, even when the position lies beyond it.
    unsigned int room() const { return m_position < m_capacity ? m_capacity - m_position : 0; }

    unsigned char* m_buffer;
    unsigned int m_position;
    unsigned int m_capacity;
    bool m_error;

private:
    unsigned char* spaceFor(unsigned long long bytes);
    const unsigned char* nextValue();
    ByteStream& writeRaw(const void* bytes, unsigned long long length);
};

// The fixed-size writers and readers are defined here: a message is built and taken apart field
// by field, and a call per field would cost more than the field's own work.
//
// Each writer and reader stores the position it read before storing the value plus the value's
// size, never `m_position +=` after it: the value never overlaps the stream itself, but as a char
// (or int) store it could in the compiler's eyes, so it would read the position back after it
// and chain every field to the one before through a store-to-load round trip.

// Where a value of at most `bytes` bytes goes, or null (and the flag) when it does not fit.
inline unsigned char* ByteStream::spaceFor(unsigned long long bytes)
{
    // The same test as bytes <= room() for the sizes asked for (at least 1, under 2^33), in one
    // add and one compare: the position widened cannot wrap, and one beyond the capacity fails.
    if (m_buffer && m_position + bytes <= m_capacity)
        return m_buffer + m_position;
    Overflow();
    return nullptr;
}

// The value at the cursor when its marker and the fixed part of its form lie before the
// capacity, or null (and the flag).
inline const unsigned char* ByteStream::nextValue()
{
    if (m_buffer && m_position < m_capacity
        && wire::formSize(m_buffer[m_position]) <= m_capacity - m_position)
        return m_buffer + m_position;
    Overflow();
    return nullptr;
}

inline ByteStream& ByteStream::operator<<(bool value)
{
    const unsigned int position = m_position;
    if (unsigned char* at = spaceFor(1))
        m_position = position + (value ? msgpack_pack_real_true(at) : msgpack_pack_real_false(at));
    return *this;
}

inline ByteStream& ByteStream::operator<<(char value)
{
    const unsigned int position = m_position;
    if (unsigned char* at = spaceFor(2))
        m_position = position + msgpack_pack_real_int8(at, static_cast<int8_t>(value));
    return *this;
}

inline ByteStream& ByteStream::operator<<(unsigned char value)
{
    const unsigned int position = m_position;
    if (unsigned char* at = spaceFor(2))
        m_position = position + msgpack_pack_real_uint8(at, value);
    return *this;
}

inline ByteStream& ByteStream::operator<<(int value)
{
    const unsigned int position = m_position;
    if (unsigned char* at = spaceFor(5))
        m_position = position + msgpack_pack_real_int32(at, value);
    return *this;
}

inline ByteStream& ByteStream::operator<<(unsigned int value)
{
    const unsigned int position = m_position;
    if (unsigned char* at = spaceFor(5))
        m_position = position + msgpack_pack_real_uint32(at, value);
    return *this;
}

inline ByteStream& ByteStream::operator<<(long long value)
{
    const unsigned int position = m_position;
    if (unsigned char* at = spaceFor(9))
        m_position = position + msgpack_pack_real_int64(at, value);
    return *this;
}

inline ByteStream& ByteStream::operator<<(const std::string& value)
{
    return writeRaw(value.data(), value.size());
}

// Inline with the fixed-size writers: nicknames and ids are short, and a call into the C library
// for a dozen bytes would cost more than copying them.
inline ByteStream& ByteStream::writeRaw(const void* bytes, unsigned long long length)
{
    const unsigned int header = length < 32 ? 1 : length <= 0xffff ? 3 : 5;
    const unsigned int position = m_position;
    unsigned char* at = spaceFor(header + length);
    if (!at)
        return *this;
    at += msgpack_pack_real_raw(at, static_cast<uint32_t>(length));
    const unsigned char* from = static_cast<const unsigned char*>(bytes);
    const unsigned int n = static_cast<unsigned int>(length);
    // Two copies of a fixed width that overlap in the middle cover any length from that width
    // to twice it, touching no byte outside the value.
    if (n >= 8 && n <= 16) {
        std::memcpy(at, from, 8);
        std::memcpy(at + n - 8, from + n - 8, 8);
    } else if (n >= 4 && n < 8) {
        std::memcpy(at, from, 4);
        std::memcpy(at + n - 4, from + n - 4, 4);
    } else if (n < 4) {
        if (n) {
            at[0] = from[0];
            at[n / 2] = from[n / 2];
            at[n - 1] = from[n - 1];
        }
    } else {
        std::memcpy(at, from, n);
    }
    m_position = position + header + n;
    return *this;
}

inline ByteStream& ByteStream::operator>>(bool& value)
{
    const unsigned int position = m_position;
    if (const unsigned char* at = nextValue())
        m_position = position + msgpack_unpack_real_bool(at, value);
    return *this;
}

// Both byte readers store the byte as it stands.
inline ByteStream& ByteStream::operator>>(unsigned char& value)
{
    const unsigned int position = m_position;
    if (const unsigned char* at = nextValue())
        m_position = position + msgpack_unpack_real_uint8(at, value);
    return *this;
}

inline ByteStream& ByteStream::operator>>(char& value)
{
    return *this >> reinterpret_cast<unsigned char&>(value);
}

inline ByteStream& ByteStream::operator>>(int& value)
{
    const unsigned int position = m_position;
    if (const unsigned char* at = nextValue())
        m_position = position + msgpack_unpack_real_int32(at, value);
    return *this;
}

inline ByteStream& ByteStream::operator>>(unsigned int& value)
{
    const unsigned int position = m_position;
    if (const unsigned char* at = nextValue())
        m_position = position + msgpack_unpack_real_uint32(at, value);
    return *this;
}

// The protocol's long is 32 bits whatever the host's long is.
inline ByteStream& ByteStream::operator>>(long& value)
{
    int32_t narrow = 0;
    const unsigned int position = m_position;
    if (const unsigned char* at = nextValue()) {
        const unsigned int used = msgpack_unpack_real_int32(at, narrow);
        if (used)
            value = narrow;
        m_position = position + used;
    }
    return *this;
}

inline ByteStream& ByteStream::operator>>(long long& value)
{
    int64_t wide = 0;
    const unsigned int position = m_position;
    if (const unsigned char* at = nextValue()) {
        const unsigned int used = msgpack_unpack_real_int64(at, wide);
        if (used)
            value = wide;
        m_position = position + used;
    }
    return *this;
}

inline ByteStream& ByteStream::operator>>(unsigned long long& value)
{
    uint64_t wide = 0;
    const unsigned int position = m_position;
    if (const unsigned char* at = nextValue()) {
        const unsigned int used = msgpack_unpack_real_uint64(at, wide);
        if (used)
            value = wide;
        m_position = position + used;
    }
    return *this;
}

inline ByteStream& ByteStream::operator>>(double& value)
{
    const unsigned int position = m_position;
    if (const unsigned char* at = nextValue())
        m_position = position + msgpack_unpack_real_double(at, value);
    return *this;
}

} // namespace Text
} // namespace QSystem
