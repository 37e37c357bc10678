// Cuts a TCP byte stream into whole frames. It knows nothing of sockets: feed it bytes,
// take whole frames until none is left; the partial tail waits for more. It never holds
// more than one frame limit of bytes, since no valid frame is longer.
#pragma once

#include "Net/Net/QMessage.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace QSystem {
namespace Net {

class FrameCutter {
public:
    // The most the cutter holds: one frame of the largest size the frame allows.
    static constexpr size_t kCapacity = kMaxFrameSize;

    FrameCutter();

    // Appends as many bytes as there is room for and returns how many it took. Room is
    // made by taking frames, so a caller feeds, takes frames, and feeds the rest. Takes
    // nothing once refused.
    size_t feed(const void* data, size_t size);

    // The whole frame at the front, or null when none is complete yet (or the stream was
    // refused). The pointer is valid until the next feed, pop or clear.
    const uint8_t* frontFrame(size_t* size);
    // Drops the front frame; nothing when there is none.
    void popFrame();

    // A length word beyond the frame limit: the stream can no longer be cut.
    bool refused() const { return m_refused; }
    size_t buffered() const { return m_end - m_begin; }
    void clear();

private:
    // The size of the frame at the front, 0 when its length word has not arrived.
    size_t frontFrameSize();

    std::unique_ptr<uint8_t[]> m_buffer;
    size_t m_begin = 0;
    size_t m_end = 0;
    bool m_refused = false;
};

} // namespace Net
} // namespace QSystem
