// Frames as raw bytes for the cutter and socket tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace frametest {

using Bytes = std::vector<uint8_t>;

inline void putWord(Bytes& out, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A frame with a body of bodySize bytes that depend on the id, so frames differ.
inline Bytes frame(uint32_t id, size_t bodySize)
{
    Bytes out;
    putWord(out, id);
    putWord(out, static_cast<uint32_t>(4 + bodySize));
    putWord(out, 0);
    for (size_t i = 0; i < bodySize; ++i)
        out.push_back(static_cast<uint8_t>(id * 7 + i));
    return out;
}

// Just the id and length words, with any length.
inline Bytes lengthWord(uint32_t length, uint32_t id = 0x100001)
{
    Bytes out;
    putWord(out, id);
    putWord(out, length);
    return out;
}

inline Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline Bytes slice(const Bytes& b, size_t from, size_t to)
{
    return Bytes(b.begin() + static_cast<long>(from), b.begin() + static_cast<long>(to));
}

} // namespace frametest
