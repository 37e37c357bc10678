// A client TCP connection that never blocks its owner: a receive thread resolves,
// connects and receives, a send thread sends what the owner queued, and the owner
// hears of everything through the hooks, which run on those threads.
#pragma once

#include "Net/Net/FrameCutter.h"
#include "Net/Net/QEvent.h"
#include "Net/Net/QLock.h"
#include "Net/Net/QPointerList.h"
#include "Net/Net/QTcpSocket.h"

#include <atomic>
#include <pthread.h>

namespace QSystem {
namespace Net {

// One queued send: the socket's own copy of the bytes.
struct SENDBUFINFO {
    unsigned char* data;
    int length;
};

void* ThreadFunc(void* socket);
void* ThreadSendFunc(void* socket);

// NOTE: a started socket deletes itself. Close is the owner's last word: once it and
// both threads are done, the last of the three deletes the socket. The owner never
// deletes it and never touches it after Close.
class QThreadSocket : public QTcpSocket {
public:
    static constexpr int kMaxHost = 65; // the host field, without its NUL
    static constexpr int kReceiveChunk = 1024; // bytes per recv
    static constexpr long kSendWaitMs = 5000; // the send thread's longest sleep
    static constexpr int kSendQueueGrow = 10;

    // Hook codes.
    static constexpr int kConnected = 1;
    static constexpr int kCreateFailed = 2;
    static constexpr int kConnectFailed = 3;
    static constexpr int kReceiveEnded = 5;
    static constexpr int kSendFailed = 6;

    QThreadSocket();
    ~QThreadSocket() override;

    using QTcpSocket::Create;
    bool Close() override;
    virtual bool Create(const char* host, unsigned int port);
    virtual void OnConnect(int code);
    virtual void OnSend();
    // Called under the receive lock until it answers false.
    virtual bool OnReceive(int code);
    virtual void OnClose(int code);
    virtual void OnIdle();
    virtual void StopThread();

    // Each copies the bytes; the caller may free them at once.
    bool Send(const void* data, int length);
    bool Send(const void* frame);
    bool Send(const void* first, int firstLength, const void* second, int secondLength, const void* third,
        int thirdLength);

    bool OnCloseShell(int code);
    void SetIdleTime(int idleTime) { m_idleTime = idleTime; }

    // Live QThreadSocket objects in the process, for tests that check that every
    // socket was deleted exactly once.
    static int GetLiveCount();
    static bool WaitForLiveCount(int count, long milliseconds);

protected:
    bool IsReceiveRunning() const { return m_recvRunning; }
    // The socket's own lock: guards the running flags' clearing, the thread marks
    // and every post a hook makes, so nothing is posted after Close has returned.
    Thread::QLock& OwnLock() { return m_ownLock; }

    // Bytes received and not yet cut; guarded by the receive lock.
    FrameCutter m_recvBuffer;

private:
    friend void* ThreadFunc(void* socket);
    friend void* ThreadSendFunc(void* socket);

    void Run();
    bool OnReceiveShell();
    void OnSendShell();
    void LeaveThread(bool receiveThread);
    void FreeSendQueue();

    std::atomic<bool> m_sendFinished { true }; // true while no send thread runs
    std::atomic<bool> m_recvFinished { true };
    bool m_ownerDone = false;
    char m_host[kMaxHost + 1] = {};
    unsigned int m_port = 0;
    std::atomic<bool> m_connected { false };
    Thread::QLock m_recvLock;
    Thread::QLock m_sendLock;
    Thread::QLock m_ownLock;
    pthread_t m_recvThread {};
    std::atomic<bool> m_recvRunning { false };
    pthread_t m_sendThread {};
    std::atomic<bool> m_sendRunning { false };
    Thread::QEvent m_sendEvent { true };
    Collections::QPointerList<SENDBUFINFO> m_sendQueue { kSendQueueGrow };
    int m_idleTime = 0;
    // A descriptor Close has shut down; closed at deletion, so that a thread still
    // holding its number never reaches a descriptor reused elsewhere.
    int m_retiredSocket = -1;
};

} // namespace Net
} // namespace QSystem
