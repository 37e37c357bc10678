// Fuzzes a message over an arbitrary frame: the bytes are a received block of their exact size,
// read through the bounded Init and, when the block holds what its length word claims (the frame
// cutter's promise), through the plain pointer constructor; every field is read, the message is
// rewound and read again, and must give the same fields.
#include "Net/Net/QMessage.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

using QSystem::Net::QMessage;

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

// Reads fields of every type in turn until the cursor stops; returns a digest of what was read.
std::string readAll(QMessage& m, unsigned int end)
{
    std::string digest;
    for (int stalled = 0, turn = 0; stalled < 6 && turn < 20000; ++turn) {
        const unsigned int before = m.BufLen();
        switch (turn % 6) {
        case 0: {
            int v = 0;
            m >> v;
            digest += std::to_string(v);
            break;
        }
        case 1: {
            long long v = 0;
            m >> v;
            digest += std::to_string(v);
            break;
        }
        case 2: {
            std::string v;
            m >> v;
            digest += v;
            break;
        }
        case 3: {
            bool v = false;
            m >> v;
            digest += v ? 't' : 'f';
            break;
        }
        case 4: {
            double v = 0;
            m >> v;
            digest += std::to_string(v);
            break;
        }
        default: {
            unsigned char v = 0;
            m >> v;
            digest += std::to_string(v);
            break;
        }
        }
        check(m.BufLen() <= end || m.BufLen() == before);
        digest += ',';
        stalled = m.BufLen() == before ? stalled + 1 : 0;
    }
    return digest;
}

void readTwice(QMessage& m, unsigned int size)
{
    const std::string first = readAll(m, size);
    m.SeekBegin(0);
    check(readAll(m, size) == first);

    QMessage copy;
    copy = m;
    copy.SeekBegin(0);
    check(readAll(copy, size) == first);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::unique_ptr<unsigned char[]> block(new unsigned char[size ? size : 1]);
    if (size)
        std::memcpy(block.get(), data, size);
    const unsigned int blockSize = static_cast<unsigned int>(size);

    QMessage bounded;
    const bool readable = bounded.Init(block.get(), blockSize);
    if (readable) {
        check(bounded.length + 8 <= size);
        check(bounded.length >= 4 && bounded.length <= QSystem::Net::kMaxFrameLength);
        readTwice(bounded, blockSize);
    }

    if (size >= QSystem::Net::kFramePrefixSize) {
        const unsigned long long claimed = QSystem::Net::readFrameWord(block.get() + 4);
        if (claimed + 8 <= size) {
            QMessage inPlace(static_cast<const void*>(block.get()));
            check(inPlace.HasError() == !readable); // both forms judge a frame alike
            readTwice(inPlace, blockSize);
        }
    }

    // The same bytes as a body written into an outgoing message: never more than a frame.
    QMessage out(0x100001, 0);
    out << std::string(reinterpret_cast<const char*>(data), size) << static_cast<int>(size);
    check(out.GetDatalength() <= QSystem::Net::kMaxFrameSize);
    const unsigned char* frame = out.GetData();
    check(QSystem::Net::readFrameWord(frame + 4) + 8 == out.GetDatalength());
    QMessage back(frame);
    std::string body;
    back >> body;
    check(out.HasError() || body == std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
