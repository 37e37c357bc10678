// Hands the socket threads' events to the main thread: the threads post into a queue
// under a mutex, and Update, called once a frame, gives each to its callback.
#pragma once

#include "Net/Net/QLock.h"
#include "Net/Net/QPointerList.h"
#include "Net/Net/SocketEventQueue.h"

#include <atomic>
#include <cstddef>
#include <functional>

namespace QSystem {
namespace Net {

class FrameCutter;

class QTSocketManager {
public:
    static constexpr int kEventCancelled = 0;
    static constexpr int kEventConnect = 1;
    static constexpr int kEventFrame = 2;
    static constexpr int kEventClose = 3;
    static constexpr int kListGrow = 10;

    using ConnectCallBack = std::function<void(QTSocket*, int)>;
    using CloseCallBack = std::function<void(QTSocket*, int)>;
    using ReceiveCallBack = std::function<void(QTSocket*, void*)>;

    QTSocketManager() = default;
    virtual ~QTSocketManager();

    QTSocketManager(const QTSocketManager&) = delete;
    QTSocketManager& operator=(const QTSocketManager&) = delete;

    bool InitSocketApi() { return true; }
    void CleanSocketApi() { }

    void SetConnectCallBack(ConnectCallBack callback) { m_onConnect = std::move(callback); }
    void SetCloseCallBack(CloseCallBack callback) { m_onClose = std::move(callback); }
    void SetReceiveCallBack(ReceiveCallBack callback) { m_onReceive = std::move(callback); }

    // Starts connecting at once on the socket's receive thread; null on failure.
    QTSocket* CreateSocket(const char* host, int port, bool unused);
    QTSocket* CreateSocket(bool unused);
    // Main thread (also from inside a callback). NOTE: the socket deletes itself once its
    // threads end; forget the pointer.
    void ReleaseSocket(QTSocket* socket);
    // Main thread, once a frame: delivers the events queued when it was called, in posting
    // order, taken out in one step under the lock, with no lock held while a callback runs.
    // Called from inside a callback it goes on with the same batch.
    void Update();

    // Events posted and not yet handed out (cancelled ones included).
    size_t GetPendingCount() const;

private:
    friend class QTSocket;

    // Socket threads, under the socket's own lock. False when the queue cannot grow.
    bool PostEvent(int type, int code, QTSocket* socket);
    // Posts every whole frame buffered in cutter in one step and takes them out of it.
    void PostFrames(QTSocket* socket, FrameCutter& cutter);
    // Under the lock: every queued event of the socket, and every one still to be handed
    // out of the batch Update is delivering, is skipped.
    void CancelEventsLocked(const QTSocket* socket) { m_events.cancel(socket); }
    void DropSocket(QTSocket* socket);
    void Deliver(const TSOCKET_EVENT& event);

    ConnectCallBack m_onConnect;
    CloseCallBack m_onClose;
    ReceiveCallBack m_onReceive;
    // Posting, taking and cancelling under m_lock; the batch taken is read by Update alone.
    SocketEventQueue m_events;
    int m_depth = 0; // Update calls under way (a callback may call Update)
    // Posted events not taken yet: lets an Update with nothing to do skip the lock.
    alignas(64) std::atomic<size_t> m_waiting { 0 };
    Collections::QPointerList<QTSocket> m_sockets { kListGrow };
    mutable Thread::QLock m_lock;
};

} // namespace Net
} // namespace QSystem
