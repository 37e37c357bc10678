// The stream's out-of-line parts: its life cycle, the blob writer and the string reader.
#include "Net/Net/ByteStream.h"

#include <cstdint>
#include <cstring>

namespace QSystem {
namespace Text {

ByteStream::~ByteStream() = default;

void ByteStream::SetBuffer(unsigned char* buffer, unsigned int capacity)
{
    m_buffer = buffer;
    m_capacity = capacity;
}

ByteStream& ByteStream::operator<<(const char* blob)
{
    // A missing blob has nothing to send: refused like a value without room.
    if (!blob) {
        Overflow();
        return *this;
    }
    uint32_t length;
    std::memcpy(&length, blob, sizeof length);
    return writeRaw(blob + sizeof length, length);
}

ByteStream& ByteStream::operator<<(void* blob)
{
    return *this << static_cast<const char*>(blob);
}

ByteStream& ByteStream::operator>>(std::string& value)
{
    const unsigned char* at = nextValue();
    if (!at)
        return *this;
    uint32_t length;
    const unsigned int header = msgpack_unpack_real_raw(at, length);
    if (!header)
        return *this;
    // The header is consumed even when the bytes it announces run past the capacity.
    m_position += header;
    if (length > room()) {
        Overflow();
        return *this;
    }
    if (length)
        value.assign(reinterpret_cast<const char*>(at + header), length);
    m_position += length;
    return *this;
}

} // namespace Text
} // namespace QSystem
