// The event queue and the socket list under one mutex, held only for short steps.
#include "Net/Net/QTSocketManager.h"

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
    Thread::QLockGuard guard(m_lock);
    while (TSOCKET_EVENT* event = m_events.GetHead()) {
        m_events.RemoveHead();
        delete[] event->frame;
        delete event;
    }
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

void QTSocketManager::CancelEventsLocked(const QTSocket* socket)
{
    for (int i = 0; i < m_events.GetCount(); ++i) {
        TSOCKET_EVENT* event = m_events.GetAt(i);
        if (event && event->socket == socket) {
            event->type = kEventCancelled;
            event->socket = nullptr;
        }
    }
}

bool QTSocketManager::PostEvent(TSOCKET_EVENT* event)
{
    Thread::QLockGuard guard(m_lock);
    return m_events.AddTail(event);
}

void QTSocketManager::Update()
{
    int pending = 0;
    {
        Thread::QLockGuard guard(m_lock);
        pending = m_events.GetCount();
    }
    // Only what was queued on entry: a peer that floods cannot keep the frame here.
    for (; pending > 0; --pending) {
        TSOCKET_EVENT* event = nullptr;
        {
            Thread::QLockGuard guard(m_lock);
            event = m_events.GetHead();
            if (!event)
                break;
            m_events.RemoveHead();
        }
        switch (event->type) {
        case kEventConnect:
            if (m_onConnect)
                m_onConnect(event->socket, event->code);
            break;
        case kEventClose:
            if (m_onClose)
                m_onClose(event->socket, event->code);
            break;
        case kEventFrame:
            if (m_onReceive)
                m_onReceive(event->socket, event->frame);
            break;
        default:
            break;
        }
        delete[] event->frame;
        delete event;
    }
}

} // namespace Net
} // namespace QSystem
