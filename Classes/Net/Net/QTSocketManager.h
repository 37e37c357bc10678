// Hands the socket threads' events to the main thread: the threads post into a queue
// under a mutex, and Update, called once a frame, gives each to its callback.
#pragma once

#include "Net/Net/QLock.h"
#include "Net/Net/QPointerList.h"
#include "Net/Net/QPointerQueue.h"

#include <functional>

namespace QSystem {
namespace Net {

class QTSocket;

struct TSOCKET_EVENT {
    int type; // kEventCancelled, kEventConnect, kEventFrame or kEventClose
    int code; // the hook's code; 1 for a frame
    QTSocket* socket; // null once cancelled
    unsigned char* frame; // a frame event's own block of one whole frame
};

class QTSocketManager {
public:
    static constexpr int kEventCancelled = 0;
    static constexpr int kEventConnect = 1;
    static constexpr int kEventFrame = 2;
    static constexpr int kEventClose = 3;
    static constexpr int kQueueCapacity = 64;
    static constexpr int kQueueGrow = 64;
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
    // NOTE: the socket deletes itself once its threads end; forget the pointer.
    void ReleaseSocket(QTSocket* socket);
    // Main thread, once a frame: delivers the events queued when it was called, in
    // posting order, with no lock held while a callback runs.
    void Update();

private:
    friend class QTSocket;

    // Socket threads, under the socket's own lock. False when the queue cannot grow.
    bool PostEvent(TSOCKET_EVENT* event);
    // Under the lock: every queued event of the socket is skipped by Update.
    void CancelEventsLocked(const QTSocket* socket);
    void DropSocket(QTSocket* socket);

    ConnectCallBack m_onConnect;
    CloseCallBack m_onClose;
    ReceiveCallBack m_onReceive;
    Collections::QPointerQueue<TSOCKET_EVENT> m_events { kQueueCapacity, kQueueGrow };
    Collections::QPointerList<QTSocket> m_sockets { kListGrow };
    Thread::QLock m_lock;
};

} // namespace Net
} // namespace QSystem
