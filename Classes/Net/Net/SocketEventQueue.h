// The socket manager's queue of events: what the socket threads post, and the batch the main
// thread hands out. Frames are copied into blocks kept for reuse, so a frame costs no block
// of its own, and a batch changes hands by swapping buffers.
// Not thread-safe: its owner locks around posting, take and cancel; the batch taken is read
// by one thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace QSystem {
namespace Net {

class QTSocket;

// One event as it is queued and handed out.
struct TSOCKET_EVENT {
    int type; // QTSocketManager::kEventCancelled, kEventConnect, kEventFrame or kEventClose
    int code; // the hook's code; 1 for a frame
    QTSocket* socket; // null once cancelled
    unsigned char* frame; // a frame event's one whole frame, in the queue's blocks
};

class SocketEventQueue {
public:
    // Room the event records start with; it doubles when full.
    static constexpr size_t kFirstEvents = 64;
    // Frames are copied into blocks of this size, never across two; the largest frame fits.
    static constexpr size_t kBlockBytes = 64 * 1024;
    // What a handed-out batch leaves for the next ones; a flood's larger buffers are freed.
    static constexpr size_t kKeptEvents = 32768;
    static constexpr size_t kKeptBlocks = 16;

    SocketEventQueue() = default;
    SocketEventQueue(const SocketEventQueue&) = delete;
    SocketEventQueue& operator=(const SocketEventQueue&) = delete;

    // Posting side. False, with nothing posted, when memory runs out.
    bool post(int type, int code, QTSocket* socket);
    // A frame event with its own copy of the frame's size bytes, at least a header's worth
    // (zero-padded), since a reader takes the 12 header bytes.
    bool postFrame(QTSocket* socket, const uint8_t* frame, size_t size);
    size_t posted() const { return m_posted.events.size(); }

    // Once the batch before is done: makes everything posted the batch to hand out, and
    // the blocks of the batch before free for reuse.
    void take();
    // The batch's next event, false at its end. A frame stays valid until the next take.
    bool next(TSOCKET_EVENT& event);
    bool batchDone() const { return m_next == m_batch.events.size(); }
    size_t leftInBatch() const { return m_batch.events.size() - m_next; }

    // Every posted event of the socket, and every one of the batch not handed out yet,
    // becomes a cancelled event without a socket.
    void cancel(const QTSocket* socket);

private:
    using Block = std::unique_ptr<unsigned char[]>;

    struct Side {
        std::vector<TSOCKET_EVENT> events;
        std::vector<Block> blocks; // the frames' bytes; the last one is being filled
        size_t used = 0; // bytes taken in the last block
    };

    bool startBlock();

    // The posting side and the batch apart on cache lines of their own: a socket thread
    // posts while the main thread hands out, and neither should stall the other.
    alignas(64) Side m_posted;
    std::vector<Block> m_spare;
    alignas(64) Side m_batch;
    size_t m_next = 0;
};

} // namespace Net
} // namespace QSystem
