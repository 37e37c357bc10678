// Feeds the frame cutter arbitrary chunk sequences and checks it against a model that
// cuts the whole stream at once: the same frames in the same order, the refusal at the
// same length word, and never more than the frame limit held.
#include "Net/Net/FrameCutter.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

using QSystem::Net::FrameCutter;

namespace {

struct Cut {
    std::vector<std::vector<uint8_t>> frames;
    bool refused = false;
};

Cut model(const uint8_t* data, size_t size)
{
    Cut cut;
    size_t at = 0;
    while (size - at >= QSystem::Net::kFramePrefixSize) {
        const uint32_t length = QSystem::Net::readFrameWord(data + at + QSystem::Net::kFrameLengthOffset);
        if (length > QSystem::Net::kMaxFrameLength) {
            cut.refused = true;
            break;
        }
        const size_t frameSize = length + QSystem::Net::kFramePrefixSize;
        if (size - at < frameSize)
            break;
        cut.frames.emplace_back(data + at, data + at + frameSize);
        at += frameSize;
    }
    return cut;
}

} // namespace

// The first byte picks chunk sizes; the rest is the stream.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const unsigned seed = data[0];
    const uint8_t* stream = data + 1;
    const size_t streamSize = size - 1;
    const Cut expected = model(stream, streamSize);

    FrameCutter cutter;
    Cut got;
    size_t at = 0;
    unsigned step = seed;
    while (at < streamSize && !cutter.refused()) {
        step = step * 1103515245u + 12345u;
        size_t chunk = 1 + (step >> 16) % 2048;
        if (chunk > streamSize - at)
            chunk = streamSize - at;
        size_t done = 0;
        while (done < chunk) {
            const size_t taken = cutter.feed(stream + at + done, chunk - done);
            done += taken;
            if (cutter.buffered() > FrameCutter::kCapacity)
                abort();
            size_t frameSize = 0;
            while (const uint8_t* frame = cutter.frontFrame(&frameSize)) {
                got.frames.emplace_back(frame, frame + frameSize);
                cutter.popFrame();
            }
            if (taken == 0)
                break;
        }
        at += done;
        if (done < chunk && !cutter.refused())
            abort(); // no room although nothing was refused
    }
    got.refused = cutter.refused();
    if (got.refused != expected.refused || got.frames != expected.frames)
        abort();
    return 0;
}
