/*
 * Computes a 32-bit checksum by feeding text or raw bytes, one at a time, through a small
 * accumulator that works in four-byte words. The text forms stop at the NUL and differ only in
 * case folding.
 */
#include "Net/Net/QCheckSum.h"

namespace QSystem {
namespace Text {

namespace {

class Summer {
public:
    void add(unsigned char byte)
    {
        m_word = m_word * 256u + byte;
        if (++m_count == 4) {
            // Unsigned arithmetic wraps by design. "ABCD" as first word gives 0x12345678 +
            // 0x41424344 = 0x537699bc.
            m_sum = (m_sum ^ m_mix) + m_word;
            m_word = 0;
            m_count = 0;
            // The second word is mixed with 0x99999999, so a word's effect depends on its place.
            m_mix += 0x87654321u;
        }
    }
    uint32_t result() const { return m_sum + m_word; }

private:
    uint32_t m_sum = 0;
    uint32_t m_word = 0;
    int m_count = 0;
    uint32_t m_mix = 0x12345678u;
};

uint32_t sumText(const char* text, bool foldCase)
{
    Summer summer;
    if (!text)
        return summer.result();
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        unsigned char byte = *p;
        if (foldCase && byte >= 'a' && byte <= 'z')
            byte = static_cast<unsigned char>(byte - 'a' + 'A');
        summer.add(byte);
    }
    return summer.result();
}

} // namespace

uint32_t QCheckSum::GetCheckSum(const char* text)
{
    return sumText(text, true);
}

uint32_t QCheckSum::GetCheckSumCaseOn(const char* text)
{
    return sumText(text, false);
}

uint32_t QCheckSum::GetCheckSum(const void* data, int length)
{
    Summer summer;
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    // Null data or a length of zero or less gives 0.
    for (int i = 0; bytes && i < length; ++i)
        summer.add(bytes[i]);
    return summer.result();
}

} // namespace Text
} // namespace QSystem
