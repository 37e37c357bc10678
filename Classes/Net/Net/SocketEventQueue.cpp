// The event records grow by doubling, so a burst of n posts copies O(n) under the posters'
// lock; frames never move once copied.
#include "Net/Net/SocketEventQueue.h"

#include "Net/Net/QMessage.h"
#include "Net/Net/QTSocketManager.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <new>
#include <utility>

namespace QSystem {
namespace Net {
namespace {

// Each frame starts where a block of its own would, so a reader may take words in place.
constexpr size_t kFrameAlign = alignof(std::max_align_t);

// Room for one more item, doubling the buffer (at least `least`). False, with the buffer
// unchanged, when memory runs out.
template <typename T> bool makeRoom(std::vector<T>& items, size_t least)
{
    if (items.size() < items.capacity())
        return true;
    try {
        items.reserve(std::max(items.capacity() * 2, least));
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

} // namespace

bool SocketEventQueue::post(int type, int code, QTSocket* socket)
{
    if (!makeRoom(m_posted.events, kFirstEvents))
        return false;
    m_posted.events.push_back({ type, code, socket, nullptr });
    return true;
}

bool SocketEventQueue::startBlock()
{
    if (!makeRoom(m_posted.blocks, 4))
        return false;
    if (m_spare.empty()) {
        Block block(new (std::nothrow) unsigned char[kBlockBytes]);
        if (!block)
            return false;
        m_posted.blocks.push_back(std::move(block));
    } else {
        m_posted.blocks.push_back(std::move(m_spare.back()));
        m_spare.pop_back();
    }
    m_posted.used = 0;
    return true;
}

bool SocketEventQueue::postFrame(QTSocket* socket, const uint8_t* frame, size_t size)
{
    const size_t room = std::max<size_t>(size, kFrameHeaderSize);
    if (room > kBlockBytes || !makeRoom(m_posted.events, kFirstEvents))
        return false;
    size_t at = (m_posted.used + kFrameAlign - 1) & ~(kFrameAlign - 1);
    if (m_posted.blocks.empty() || at + room > kBlockBytes) {
        if (!startBlock())
            return false;
        at = 0;
    }
    unsigned char* copy = m_posted.blocks.back().get() + at;
    std::memcpy(copy, frame, size);
    std::memset(copy + size, 0, room - size);
    m_posted.used = at + room;
    m_posted.events.push_back({ QTSocketManager::kEventFrame, 1, socket, copy });
    return true;
}

void SocketEventQueue::take()
{
    if (!batchDone())
        return;
    for (Block& block : m_batch.blocks) {
        if (m_spare.size() >= kKeptBlocks)
            break;
        // Within kKeptBlocks, reserved once; a failure only frees the block.
        if (makeRoom(m_spare, kKeptBlocks))
            m_spare.push_back(std::move(block));
    }
    m_batch.blocks.clear();
    if (m_batch.events.capacity() > kKeptEvents)
        std::vector<TSOCKET_EVENT>().swap(m_batch.events);
    m_batch.events.clear();
    std::swap(m_posted, m_batch);
    m_posted.used = 0;
    m_next = 0;
}

bool SocketEventQueue::next(TSOCKET_EVENT& event)
{
    if (batchDone())
        return false;
    event = m_batch.events[m_next++];
    return true;
}

void SocketEventQueue::cancel(const QTSocket* socket)
{
    auto cancelIn = [socket](TSOCKET_EVENT& event) {
        if (event.socket == socket) {
            event.type = QTSocketManager::kEventCancelled;
            event.socket = nullptr;
        }
    };
    std::for_each(
        m_batch.events.begin() + static_cast<std::ptrdiff_t>(m_next), m_batch.events.end(), cancelIn);
    std::for_each(m_posted.events.begin(), m_posted.events.end(), cancelIn);
}

} // namespace Net
} // namespace QSystem
