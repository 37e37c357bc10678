// The frame cutter: whole frames out in order whatever the chunking, the partial tail
// kept, and a length word beyond the frame limit refused without buffering more.
#include "Net/Net/FrameCutter.h"

#include "FrameTestBytes.h"

#include <gtest/gtest.h>

#include <string>

using QSystem::Net::FrameCutter;
using namespace frametest;

namespace {

// Feeds every chunk, taking frames as room is needed, as the receive thread does.
std::vector<Bytes> cutAll(FrameCutter& cutter, const std::vector<Bytes>& reads)
{
    std::vector<Bytes> frames;
    for (const Bytes& read : reads) {
        size_t offset = 0;
        for (;;) {
            const size_t taken = cutter.feed(read.data() + offset, read.size() - offset);
            offset += taken;
            size_t size = 0;
            while (const uint8_t* f = cutter.frontFrame(&size)) {
                frames.emplace_back(f, f + size);
                cutter.popFrame();
            }
            if (offset == read.size() || taken == 0)
                break;
        }
    }
    return frames;
}

TEST(FrameCutter, SplitsJoinsAndRefuses)
{
    const Bytes a = frame(1, 3);
    const Bytes b = frame(2, 0);
    const Bytes big = frame(3, QSystem::Net::kMaxBodySize); // a frame of the limit
    struct Case {
        const char* what;
        std::vector<Bytes> reads;
        std::vector<Bytes> frames;
        bool refused;
        size_t tail;
    };
    const Case cases[] = {
        { "nothing yet", { {} }, {}, false, 0 },
        { "length word split", { slice(a, 0, 5), slice(a, 5, a.size()) }, { a }, false, 0 },
        { "header only", { slice(a, 0, 12) }, {}, false, 12 },
        { "two frames in one read", { a + b }, { a, b }, false, 0 },
        { "frame and a partial one", { a + slice(b, 0, 9) }, { a }, false, 9 },
        { "length word 0 is 8 bytes", { lengthWord(0) + a }, { lengthWord(0), a }, false, 0 },
        { "largest frame in 1024-byte reads",
            { slice(big, 0, 1024), slice(big, 1024, 2048), slice(big, 2048, big.size()) }, { big }, false,
            0 },
        { "largest frame after a small one in one read", { a + big + b }, { a, big, b }, false, 0 },
        { "length over the limit", { lengthWord(10233) }, {}, true, 8 },
        { "frames before a length over the limit", { a + b + lengthWord(0xFFFFFFFFu) }, { a, b }, true, 8 },
        { "length over the limit, then more", { a + lengthWord(10233), Bytes(5000, 1) }, { a }, true, 8 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrameCutter cutter;
        EXPECT_EQ(cutAll(cutter, c.reads), c.frames);
        EXPECT_EQ(cutter.refused(), c.refused);
        EXPECT_EQ(cutter.buffered(), c.tail);
    }
}

TEST(FrameCutter, EveryTwoWaySplitOfTwoFramesGivesTheSameFrames)
{
    const Bytes stream = frame(7, 20) + frame(8, 1) + frame(9, 1500);
    const std::vector<Bytes> expected = { frame(7, 20), frame(8, 1), frame(9, 1500) };
    for (size_t at = 0; at <= stream.size(); ++at) {
        SCOPED_TRACE(at);
        FrameCutter cutter;
        EXPECT_EQ(cutAll(cutter, { slice(stream, 0, at), slice(stream, at, stream.size()) }), expected);
        EXPECT_EQ(cutter.buffered(), 0u);
    }
}

TEST(FrameCutter, ByteByByteFeedingGivesEachFrameOnItsLastByte)
{
    const Bytes stream = frame(1, 5) + frame(2, 0) + frame(3, 300);
    FrameCutter cutter;
    std::vector<size_t> completedAt;
    for (size_t i = 0; i < stream.size(); ++i) {
        ASSERT_EQ(cutter.feed(&stream[i], 1), 1u);
        size_t size = 0;
        if (cutter.frontFrame(&size)) {
            completedAt.push_back(i + 1);
            cutter.popFrame();
        }
    }
    EXPECT_EQ(completedAt, (std::vector<size_t> { 17, 29, 341 }));
}

TEST(FrameCutter, NeverHoldsMoreThanTheFrameLimit)
{
    // A peer that sends an endless partial frame cannot grow the buffer.
    FrameCutter cutter;
    const Bytes head = lengthWord(QSystem::Net::kMaxFrameLength);
    size_t total = cutter.feed(head.data(), head.size());
    const Bytes filler(4096, 0xAB);
    for (int i = 0; i < 10; ++i)
        total += cutter.feed(filler.data(), filler.size());
    EXPECT_EQ(total, FrameCutter::kCapacity);
    EXPECT_EQ(cutter.buffered(), FrameCutter::kCapacity);
    size_t size = 0;
    ASSERT_NE(cutter.frontFrame(&size), nullptr); // exactly the largest frame
    EXPECT_EQ(size, FrameCutter::kCapacity);
    cutter.popFrame();
    EXPECT_EQ(cutter.buffered(), 0u);
}

TEST(FrameCutter, ClearDropsTheTailAndTheRefusal)
{
    FrameCutter cutter;
    const Bytes bad = lengthWord(20000);
    cutter.feed(bad.data(), bad.size());
    size_t size = 0;
    EXPECT_EQ(cutter.frontFrame(&size), nullptr);
    EXPECT_TRUE(cutter.refused());
    EXPECT_EQ(cutter.feed(bad.data(), bad.size()), 0u);
    cutter.clear();
    EXPECT_FALSE(cutter.refused());
    EXPECT_EQ(cutAll(cutter, { frame(4, 2) }), std::vector<Bytes> { frame(4, 2) });
}

} // namespace
