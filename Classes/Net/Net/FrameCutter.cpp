// Frames are taken from a read offset so that many small frames in one chunk cost no
// moves; the tail moves to the start only when room is needed.
#include "Net/Net/FrameCutter.h"

#include <algorithm>
#include <cstring>

namespace QSystem {
namespace Net {

FrameCutter::FrameCutter()
    : m_buffer(new uint8_t[kCapacity])
{
}

size_t FrameCutter::feed(const void* data, size_t size)
{
    if (m_refused || !data || size == 0)
        return 0;
    if (m_begin > 0) {
        const size_t held = m_end - m_begin;
        std::memmove(m_buffer.get(), m_buffer.get() + m_begin, held);
        m_begin = 0;
        m_end = held;
    }
    const size_t taken = std::min(size, kCapacity - m_end);
    std::memcpy(m_buffer.get() + m_end, data, taken);
    m_end += taken;
    return taken;
}

size_t FrameCutter::frontFrameSize()
{
    if (m_refused || buffered() < kFramePrefixSize)
        return 0;
    const unsigned int length = readFrameWord(m_buffer.get() + m_begin + kFrameLengthOffset);
    if (length > kMaxFrameLength) {
        m_refused = true;
        return 0;
    }
    return static_cast<size_t>(length) + kFramePrefixSize;
}

const uint8_t* FrameCutter::frontFrame(size_t* size)
{
    const size_t frameSize = frontFrameSize();
    if (frameSize == 0 || buffered() < frameSize)
        return nullptr;
    if (size)
        *size = frameSize;
    return m_buffer.get() + m_begin;
}

void FrameCutter::popFrame()
{
    size_t frameSize = 0;
    if (!frontFrame(&frameSize))
        return;
    m_begin += frameSize;
    if (m_begin == m_end)
        m_begin = m_end = 0;
}

void FrameCutter::clear()
{
    m_begin = m_end = 0;
    m_refused = false;
}

} // namespace Net
} // namespace QSystem
