// The socket manager's event queue without threads: events come out in posting order across
// sockets with their own copies of the frames, a batch taken is what was posted before it,
// a cancel reaches what is posted and the rest of the batch being handed out, and frames
// stay where they were copied while more are posted.
#include "Net/Net/QMessage.h"
#include "Net/Net/QTSocketManager.h"
#include "Net/Net/SocketEventQueue.h"

#include "FrameTestBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using QSystem::Net::QTSocket;
using QSystem::Net::QTSocketManager;
using QSystem::Net::SocketEventQueue;
using QSystem::Net::TSOCKET_EVENT;
using namespace frametest;

namespace {

// Stand-ins for sockets: the queue only keeps and compares their addresses.
QTSocket* const kA = reinterpret_cast<QTSocket*>(uintptr_t(0x1000));
QTSocket* const kB = reinterpret_cast<QTSocket*>(uintptr_t(0x2000));

struct Out {
    int type;
    int code;
    QTSocket* socket;
    Bytes frame; // the frame's length word + 8 bytes; empty for other events

    bool operator==(const Out& o) const
    {
        return type == o.type && code == o.code && socket == o.socket && frame == o.frame;
    }
};

std::ostream& operator<<(std::ostream& out, const Out& o)
{
    return out << "{" << o.type << "," << o.code << "," << o.socket << "," << o.frame.size() << " bytes}";
}

Out outOf(const TSOCKET_EVENT& e)
{
    Bytes bytes;
    if (e.frame) {
        const uint32_t length = QSystem::Net::readFrameWord(e.frame + 4);
        bytes.assign(e.frame, e.frame + length + 8);
    }
    return { e.type, e.code, e.socket, bytes };
}

Out frameOut(QTSocket* socket, const Bytes& bytes)
{
    return { QTSocketManager::kEventFrame, 1, socket, bytes };
}

void postFrame(SocketEventQueue& queue, QTSocket* socket, const Bytes& bytes)
{
    ASSERT_TRUE(queue.postFrame(socket, bytes.data(), bytes.size()));
}

std::vector<Out> drain(SocketEventQueue& queue)
{
    std::vector<Out> out;
    TSOCKET_EVENT e {};
    while (queue.next(e))
        out.push_back(outOf(e));
    return out;
}

const Out kConnectA { QTSocketManager::kEventConnect, 1, kA, {} };
const Out kConnectB { QTSocketManager::kEventConnect, 1, kB, {} };

TEST(SocketEventQueue, HandsOutABatchInPostingOrderAcrossSockets)
{
    SocketEventQueue queue;
    const Bytes a1 = frame(1, 40), b1 = frame(2, 0), a2 = frame(3, QSystem::Net::kMaxBodySize);
    ASSERT_TRUE(queue.post(QTSocketManager::kEventConnect, 1, kA));
    postFrame(queue, kA, a1);
    ASSERT_TRUE(queue.post(QTSocketManager::kEventConnect, 1, kB));
    postFrame(queue, kB, b1);
    postFrame(queue, kA, a2);
    ASSERT_TRUE(queue.post(QTSocketManager::kEventClose, 5, kB));
    EXPECT_EQ(queue.posted(), 6u);
    EXPECT_TRUE(drain(queue).empty()) << "nothing is handed out before a take";

    queue.take();
    EXPECT_EQ(queue.posted(), 0u);
    EXPECT_EQ(queue.leftInBatch(), 6u);
    const Out closeB { QTSocketManager::kEventClose, 5, kB, {} };
    EXPECT_EQ(drain(queue),
        (std::vector<Out> {
            kConnectA, frameOut(kA, a1), kConnectB, frameOut(kB, b1), frameOut(kA, a2), closeB }));
    EXPECT_TRUE(queue.batchDone());
}

TEST(SocketEventQueue, PostsDuringABatchWaitForTheNextTake)
{
    SocketEventQueue queue;
    const Bytes f1 = frame(1, 4), f2 = frame(2, 4), f3 = frame(3, 4);
    postFrame(queue, kA, f1);
    postFrame(queue, kA, f2);
    queue.take();
    TSOCKET_EVENT e {};
    ASSERT_TRUE(queue.next(e));
    EXPECT_EQ(outOf(e), frameOut(kA, f1));
    postFrame(queue, kA, f3);
    queue.take(); // the batch is not done: nothing changes hands
    EXPECT_EQ(drain(queue), (std::vector<Out> { frameOut(kA, f2) }));
    queue.take();
    EXPECT_EQ(drain(queue), (std::vector<Out> { frameOut(kA, f3) }));
    queue.take(); // nothing posted: an empty batch
    EXPECT_TRUE(queue.batchDone());
    EXPECT_TRUE(drain(queue).empty());
}

TEST(SocketEventQueue, CancelReachesTheRestOfTheBatchAndWhatIsPosted)
{
    SocketEventQueue queue;
    const Bytes a1 = frame(1, 8), b1 = frame(2, 8), a2 = frame(3, 8), b2 = frame(4, 8), a3 = frame(5, 8);
    postFrame(queue, kA, a1);
    postFrame(queue, kB, b1);
    postFrame(queue, kA, a2);
    postFrame(queue, kB, b2);
    queue.take();
    postFrame(queue, kA, a3); // posted while the batch is being handed out
    TSOCKET_EVENT e {};
    ASSERT_TRUE(queue.next(e));
    ASSERT_TRUE(queue.next(e));
    EXPECT_EQ(outOf(e), frameOut(kB, b1));
    // As a release from inside a callback does: a's events not yet handed out go.
    queue.cancel(kA);
    ASSERT_TRUE(queue.next(e));
    EXPECT_EQ(e.type, QTSocketManager::kEventCancelled);
    EXPECT_EQ(e.socket, nullptr);
    EXPECT_EQ(drain(queue), (std::vector<Out> { frameOut(kB, b2) }));
    queue.take();
    std::vector<Out> next = drain(queue);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].type, QTSocketManager::kEventCancelled);
    EXPECT_EQ(next[0].socket, nullptr);
}

TEST(SocketEventQueue, ShortFramesGetAZeroedHeaderAndFramesStartAligned)
{
    SocketEventQueue queue;
    struct Case {
        const char* what;
        Bytes bytes;
        size_t readable; // bytes a reader may take
    };
    const Case cases[] = {
        { "length word 0", lengthWord(0, 0x77), QSystem::Net::kFrameHeaderSize },
        { "length word 2", lengthWord(2, 0x78) + Bytes { 0xaa, 0xbb }, QSystem::Net::kFrameHeaderSize },
        { "odd size", frame(9, 5), 17 },
        { "header only", frame(10, 0), QSystem::Net::kFrameHeaderSize },
    };
    // Poison the bytes the short frames' padding will take, through an earlier batch.
    const Bytes poison(4096, 0xee);
    postFrame(queue, kA, lengthWord(4088) + slice(poison, 0, 4088));
    queue.take();
    drain(queue);
    queue.take(); // the poisoned block is free for reuse
    for (const Case& c : cases)
        postFrame(queue, kA, c.bytes);
    queue.take();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TSOCKET_EVENT e {};
        ASSERT_TRUE(queue.next(e));
        EXPECT_EQ(reinterpret_cast<uintptr_t>(e.frame) % alignof(std::max_align_t), 0u);
        Bytes expected = c.bytes;
        expected.resize(c.readable, 0);
        EXPECT_EQ(Bytes(e.frame, e.frame + c.readable), expected);
    }
}

TEST(SocketEventQueue, FramesStayPutWhilePostsFillNewBlocksUntilTheNextTake)
{
    SocketEventQueue queue;
    // Enough largest frames for several blocks, and small ones past the records' first room.
    std::vector<Bytes> sent;
    for (uint32_t i = 0; i < 40; ++i)
        sent.push_back(frame(i, i % 2 ? QSystem::Net::kMaxBodySize : 3));
    for (uint32_t i = 40; i < 400; ++i)
        sent.push_back(frame(i, i % 50));
    for (const Bytes& f : sent)
        postFrame(queue, kA, f);
    queue.take();
    std::vector<TSOCKET_EVENT> handed;
    TSOCKET_EVENT e {};
    while (queue.next(e))
        handed.push_back(e);
    // A burst posted while the batch's frames are still in use must not move them.
    for (uint32_t i = 0; i < 2000; ++i)
        postFrame(queue, kB, frame(1000 + i, QSystem::Net::kMaxBodySize / 2));
    ASSERT_EQ(handed.size(), sent.size());
    for (size_t i = 0; i < sent.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(outOf(handed[i]), frameOut(kA, sent[i]));
    }
    queue.take();
    size_t second = 0;
    while (queue.next(e))
        second += QSystem::Net::readFrameWord(e.frame) == 1000 + second && e.socket == kB;
    EXPECT_EQ(second, 2000u);
    // The flood's blocks are reused or freed by the next take; the queue goes on.
    queue.take();
    postFrame(queue, kA, sent[1]);
    queue.take();
    EXPECT_EQ(drain(queue), (std::vector<Out> { frameOut(kA, sent[1]) }));
}

TEST(SocketEventQueue, RefusesAFrameLargerThanABlock)
{
    SocketEventQueue queue;
    const Bytes huge(SocketEventQueue::kBlockBytes + 1, 0);
    EXPECT_FALSE(queue.postFrame(kA, huge.data(), huge.size()));
    EXPECT_EQ(queue.posted(), 0u);
}

} // namespace
