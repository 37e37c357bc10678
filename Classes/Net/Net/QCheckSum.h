// The library's own 32-bit checksum: big-endian words of four bytes, each mixed in
// with a changing constant; a short last group is added without mixing.
#pragma once

#include <cstdint>

namespace QSystem {
namespace Text {

class QCheckSum {
public:
    // NUL-terminated text, ASCII lowercase letters taken as uppercase.
    static uint32_t GetCheckSum(const char* text);
    static uint32_t GetCheckSumCaseOn(const char* text);
    static uint32_t GetCheckSum(const void* data, int length);
};

} // namespace Text
} // namespace QSystem
