// The field coder of both server protocols: a cursor over a buffer it does not own that writes
// and reads typed values in the raw-string flavour of MessagePack, allocating nothing.
#pragma once

#include "Net/Net/MsgPack.h"

#include <string>

namespace QSystem {
namespace Text {

class ByteStream {
public:
    ByteStream(unsigned char* buffer, unsigned int capacity);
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

// Where a value of at most `bytes` bytes goes, or null (and the flag) when it does not fit.
inline unsigned char* ByteStream::spaceFor(unsigned long long bytes)
{
    if (m_buffer && bytes <= room())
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
    if (unsigned char* at = spaceFor(1))
        m_position += value ? msgpack_pack_real_true(at) : msgpack_pack_real_false(at);
    return *this;
}

inline ByteStream& ByteStream::operator<<(char value)
{
    if (unsigned char* at = spaceFor(2))
        m_position += msgpack_pack_real_int8(at, static_cast<int8_t>(value));
    return *this;
}

inline ByteStream& ByteStream::operator<<(unsigned char value)
{
    if (unsigned char* at = spaceFor(2))
        m_position += msgpack_pack_real_uint8(at, value);
    return *this;
}

inline ByteStream& ByteStream::operator<<(int value)
{
    if (unsigned char* at = spaceFor(5))
        m_position += msgpack_pack_real_int32(at, value);
    return *this;
}

inline ByteStream& ByteStream::operator<<(unsigned int value)
{
    if (unsigned char* at = spaceFor(5))
        m_position += msgpack_pack_real_uint32(at, value);
    return *this;
}

inline ByteStream& ByteStream::operator<<(long long value)
{
    if (unsigned char* at = spaceFor(9))
        m_position += msgpack_pack_real_int64(at, value);
    return *this;
}

inline ByteStream& ByteStream::operator<<(const std::string& value)
{
    return writeRaw(value.data(), value.size());
}

inline ByteStream& ByteStream::operator>>(bool& value)
{
    if (const unsigned char* at = nextValue())
        m_position += msgpack_unpack_real_bool(at, value);
    return *this;
}

// Both byte readers store the byte as it stands.
inline ByteStream& ByteStream::operator>>(unsigned char& value)
{
    if (const unsigned char* at = nextValue())
        m_position += msgpack_unpack_real_uint8(at, value);
    return *this;
}

inline ByteStream& ByteStream::operator>>(char& value)
{
    return *this >> reinterpret_cast<unsigned char&>(value);
}

inline ByteStream& ByteStream::operator>>(int& value)
{
    if (const unsigned char* at = nextValue())
        m_position += msgpack_unpack_real_int32(at, value);
    return *this;
}

inline ByteStream& ByteStream::operator>>(unsigned int& value)
{
    if (const unsigned char* at = nextValue())
        m_position += msgpack_unpack_real_uint32(at, value);
    return *this;
}

// The protocol's long is 32 bits whatever the host's long is.
inline ByteStream& ByteStream::operator>>(long& value)
{
    int32_t narrow = 0;
    if (const unsigned char* at = nextValue()) {
        const unsigned int used = msgpack_unpack_real_int32(at, narrow);
        if (used)
            value = narrow;
        m_position += used;
    }
    return *this;
}

inline ByteStream& ByteStream::operator>>(long long& value)
{
    int64_t wide = 0;
    if (const unsigned char* at = nextValue()) {
        const unsigned int used = msgpack_unpack_real_int64(at, wide);
        if (used)
            value = wide;
        m_position += used;
    }
    return *this;
}

inline ByteStream& ByteStream::operator>>(unsigned long long& value)
{
    uint64_t wide = 0;
    if (const unsigned char* at = nextValue()) {
        const unsigned int used = msgpack_unpack_real_uint64(at, wide);
        if (used)
            value = wide;
        m_position += used;
    }
    return *this;
}

inline ByteStream& ByteStream::operator>>(double& value)
{
    if (const unsigned char* at = nextValue())
        m_position += msgpack_unpack_real_double(at, value);
    return *this;
}

} // namespace Text
} // namespace QSystem
