// The event queue and the socket list under one mutex, held only for short steps: a post,
// a release's cancelling, and Update's taking of the whole queue at once.
#include "Net/Net/QTSocketManager.h"

#include "Net/Net/FrameCutter.h"
#include "Net/Net/QTSocket.h"
#include "base/Log.h"

#include <cstdint>
#include <new>

namespace QSystem {
namespace Net {
namespace {

unsigned long addressOf(const void* p)
{
    return static_cast<unsigned long>(reinterpret_cast<uintptr_t>(p));
}

} // namespace

QTSocketManager::~QTSocketManager()
{
    for (;;) {
        QTSocket* socket = nullptr;
        {
            Thread::QLockGuard guard(m_lock);
            socket = m_sockets.GetHead();
        }
        if (!socket)
            break;
        ReleaseSocket(socket);
    }
    // The queued events and their frames go with the batches' buffers.
}

QTSocket* QTSocketManager::CreateSocket(const char* host, int port, bool)
{
    QTSocket* socket = new (std::nothrow) QTSocket(this);
    if (!socket) {
        PRINT("failed to create; socket is null.");
        return nullptr;
    }
    if (!socket->Create(host, static_cast<unsigned int>(port))) {
        PRINT("failed to create socket.");
        DropSocket(socket);
        return nullptr;
    }
    PRINT("CreateSocket %08lx", addressOf(socket));
    bool listed = false;
    {
        Thread::QLockGuard guard(m_lock);
        listed = m_sockets.AddTail(socket);
    }
    if (!listed) {
        PRINT("failed to create socket.");
        DropSocket(socket);
        return nullptr;
    }
    return socket;
}

QTSocket* QTSocketManager::CreateSocket(bool)
{
    QTSocket* socket = new (std::nothrow) QTSocket(this);
    if (!socket) {
        PRINT("failed to create; socket is null.");
        return nullptr;
    }
    bool listed = false;
    {
        Thread::QLockGuard guard(m_lock);
        listed = m_sockets.AddTail(socket);
    }
    if (!listed) {
        PRINT("failed to create; socket is null.");
        socket->Close();
        return nullptr;
    }
    return socket;
}

void QTSocketManager::ReleaseSocket(QTSocket* socket)
{
    if (!socket)
        return;
    {
        Thread::QLockGuard guard(m_lock);
        if (m_sockets.FindItem(socket) < 0) {
            // Releasing twice would close a socket that may already be gone.
            PRINT("%s:%d ReleaseSocket of an unknown socket %08lx ignored.", "QTSocketManager.cpp", __LINE__,
                addressOf(socket));
            return;
        }
    }
    PRINT("ReleaseSocket begin %08lx", addressOf(socket));
    PRINT("ReleaseSocket close %08lx", addressOf(socket));
    DropSocket(socket);
    PRINT("ReleaseSocket end %08lx", addressOf(socket));
}

void QTSocketManager::DropSocket(QTSocket* socket)
{
    // NOTE: after Close the socket may already be deleted; only its address is used.
    socket->Close();
    Thread::QLockGuard guard(m_lock);
    m_sockets.DeleteItem(socket);
    CancelEventsLocked(socket);
}

bool QTSocketManager::PostEvent(int type, int code, QTSocket* socket)
{
    Thread::QLockGuard guard(m_lock);
    if (!m_events.post(type, code, socket))
        return false;
    m_waiting.fetch_add(1, std::memory_order_relaxed);
    return true;
}

void QTSocketManager::PostFrames(QTSocket* socket, FrameCutter& cutter)
{
    Thread::QLockGuard guard(m_lock);
    size_t posted = 0;
    size_t size = 0;
    while (const uint8_t* frame = cutter.frontFrame(&size)) {
        if (m_events.postFrame(socket, frame, size))
            ++posted;
        else
            PRINT("no memory for a received frame of %u bytes; dropped.", static_cast<unsigned>(size));
        cutter.popFrame();
    }
    m_waiting.fetch_add(posted, std::memory_order_relaxed);
}

size_t QTSocketManager::GetPendingCount() const
{
    Thread::QLockGuard guard(m_lock);
    return m_events.posted() + m_events.leftInBatch();
}

void QTSocketManager::Update()
{
    const bool outermost = m_depth == 0;
    struct Depth {
        int& depth;
        ~Depth() { --depth; }
    } depth { ++m_depth };
    // Only what was queued on entry, taken in one step: a peer that floods cannot keep the
    // frame here. The count is read without the lock: a post it misses is taken next frame.
    // A nested call goes on with the batch: the outer callback may still read its frame.
    if (outermost && m_events.batchDone() && m_waiting.load(std::memory_order_relaxed) > 0) {
        Thread::QLockGuard guard(m_lock);
        m_events.take();
        m_waiting.store(0, std::memory_order_relaxed);
    }
    TSOCKET_EVENT event {};
    while (m_events.next(event))
        Deliver(event);
}

void QTSocketManager::Deliver(const TSOCKET_EVENT& event)
{
    switch (event.type) {
    case kEventConnect:
        if (m_onConnect)
            m_onConnect(event.socket, event.code);
        break;
    case kEventClose:
        if (m_onClose)
            m_onClose(event.socket, event.code);
        break;
    case kEventFrame:
        if (m_onReceive)
            m_onReceive(event.socket, event.frame);
        break;
    default:
        break;
    }
}

} // namespace Net
} // namespace QSystem
