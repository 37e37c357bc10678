// The receive and send threads of a client socket and the rule by which the last of
// the owner and the two threads deletes it.
#include "Net/Net/QThreadSocket.h"

#include "base/Log.h"

#include <climits>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <new>
#include <unistd.h>

namespace QSystem {
namespace Net {
namespace {

// Runs a client connection on two detached threads: Run connects and reads, OnSendShell writes
// what Send has queued. Received chunks go into m_recvBuffer, where the OnReceive hook cuts
// frames; outgoing data is copied into m_sendQueue and m_sendEvent wakes the sender. Create starts
// the threads, and Close stops them and gives up the owner's share. Each of the three parties
// marks itself done under m_ownLock, and the last one deletes the object, so it must live on the
// heap and not be touched after Close. A count of live objects lets a caller wait for those late
// deletions.
struct LiveSockets {
    std::mutex mutex;
    std::condition_variable changed;
    int count = 0;
};

// Never destroyed: a detached socket thread may delete its socket during exit.
LiveSockets& liveSockets()
{
    static LiveSockets* live = new LiveSockets;
    return *live;
}

bool startDetached(pthread_t* thread, void* (*entry)(void*), void* argument)
{
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0)
        return false;
    // Nobody joins these threads, since the object holding their handles may be deleted by one of
    // them; detached, they are reclaimed by the system.
    pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    const bool started = pthread_create(thread, &attributes, entry, argument) == 0;
    pthread_attr_destroy(&attributes);
    return started;
}

} // namespace

QThreadSocket::QThreadSocket()
{
    LiveSockets& live = liveSockets();
    std::lock_guard<std::mutex> guard(live.mutex);
    ++live.count;
}

QThreadSocket::~QThreadSocket()
{
    // By the deletion rule no thread uses the queue any more, so it is freed without m_sendLock.
    FreeSendQueue();
    // Close has set m_hSocket to -1, so the base destructor will not close this number.
    if (m_retiredSocket != -1)
        ::close(m_retiredSocket);
    LiveSockets& live = liveSockets();
    std::lock_guard<std::mutex> guard(live.mutex);
    --live.count;
    live.changed.notify_all();
}

int QThreadSocket::GetLiveCount()
{
    LiveSockets& live = liveSockets();
    std::lock_guard<std::mutex> guard(live.mutex);
    return live.count;
}

// True once the count equals the given one exactly, at once if it already does; false when the
// time runs out first.
bool QThreadSocket::WaitForLiveCount(int count, long milliseconds)
{
    LiveSockets& live = liveSockets();
    std::unique_lock<std::mutex> guard(live.mutex);
    return live.changed.wait_for(
        guard, std::chrono::milliseconds(milliseconds), [&] { return live.count == count; });
}

// Returns before the connection is made; its outcome arrives through OnConnect on the receive
// thread. After false the object still exists, and the caller has to Close it.
bool QThreadSocket::Create(const char* host, unsigned int port)
{
    if (!host || std::strlen(host) > static_cast<size_t>(kMaxHost)) {
        PRINT("socket host missing or longer than %d characters.", kMaxHost);
        return false;
    }
    std::strcpy(m_host, host);
    m_port = port;

    // Both flags are set before the thread starts. Set afterwards, they could overwrite what a
    // quickly ending thread has already marked.
    m_recvFinished = false;
    m_recvRunning = true;
    if (!startDetached(&m_recvThread, ThreadFunc, this)) {
        m_recvRunning = false;
        m_recvFinished = true;
        PRINT("failed to pthread; error!");
        return false;
    }
    m_sendFinished = false;
    m_sendRunning = true;
    if (!startDetached(&m_sendThread, ThreadSendFunc, this)) {
        {
            // The receive thread is already running and reads these flags in LeaveThread, so they
            // now change under the lock. The send side is marked finished here because no thread
            // will do it.
            Thread::QLockGuard guard(m_ownLock);
            m_sendRunning = false;
            m_sendFinished = true;
            m_recvRunning = false;
        }
        PRINT("failed to pthread sendthread; error!");
        // The receive thread runs on; the creator's Close lets it delete the socket.
        return false;
    }
    return true;
}

// True means queued, not sent. The data is copied, so the caller may reuse its buffer at once.
// Refused while there is no descriptor, which includes the time before Run has opened one.
bool QThreadSocket::Send(const void* data, int length)
{
    if (!data || length <= 0 || IsSocketClosed())
        return false;
    unsigned char* copy = new (std::nothrow) unsigned char[static_cast<size_t>(length)];
    SENDBUFINFO* info = copy ? new (std::nothrow) SENDBUFINFO { copy, length } : nullptr;
    if (!info) {
        delete[] copy;
        return false;
    }
    std::memcpy(copy, data, static_cast<size_t>(length));
    {
        Thread::QLockGuard guard(m_sendLock);
        // Until the queue accepts the entry, both blocks belong to this call; from then on the
        // send thread or FreeSendQueue frees them.
        if (!m_sendQueue.AddTail(info)) {
            delete[] copy;
            delete info;
            return false;
        }
    }
    m_sendEvent.Set();
    return true;
}

bool QThreadSocket::Send(const void* frame)
{
    if (!frame)
        return false;
    // The frame carries its own size: a length word of 20 sends 20 plus kFramePrefixSize bytes.
    const unsigned int length = readFrameWord(static_cast<const unsigned char*>(frame) + kFrameLengthOffset);
    // A length word beyond the frame limit would read past any real frame.
    if (length == 0 || length > kMaxFrameLength)
        return false;
    return Send(frame, static_cast<int>(length + kFramePrefixSize));
}

// Joins the pieces into one queue entry, so another thread's message cannot land between them.
bool QThreadSocket::Send(const void* first, int firstLength, const void* second, int secondLength,
    const void* third, int thirdLength)
{
    if (!first || firstLength <= 0)
        return false;
    const void* pieces[3] = { first, second, third };
    // A null second or third piece counts as empty. Lengths 4, null and 10 give 14 bytes, with the
    // third piece at offset 4.
    int lengths[3] = { firstLength, second ? secondLength : 0, third ? thirdLength : 0 };
    // Three int lengths can add up past INT_MAX, so the sum is wider and is checked before it is
    // narrowed.
    long long total = 0;
    for (int& length : lengths) {
        if (length < 0)
            length = 0;
        total += length;
    }
    if (total > INT_MAX)
        return false;
    unsigned char* joined = new (std::nothrow) unsigned char[static_cast<size_t>(total)];
    if (!joined)
        return false;
    size_t at = 0;
    for (int i = 0; i < 3; ++i) {
        if (lengths[i] > 0) {
            std::memcpy(joined + at, pieces[i], static_cast<size_t>(lengths[i]));
            at += static_cast<size_t>(lengths[i]);
        }
    }
    const bool sent = Send(joined, static_cast<int>(total));
    delete[] joined;
    return sent;
}

// The owner's last call: the object may be gone when it returns, so it must not be called twice.
bool QThreadSocket::Close()
{
    // Clearing the flags first means no hook posts from here on.
    {
        Thread::QLockGuard guard(m_ownLock);
        m_recvRunning = false;
        m_sendRunning = false;
    }
    PRINT("%s,%s start %d", "QThreadSocket.cpp", "Close", 0);
    // A socket thread may have just read this number for its next call. Closing it now would let
    // the system reuse it, and that thread would then work on a stranger's descriptor.
    const int descriptor = m_hSocket.exchange(-1);
    if (descriptor != -1) {
        // Wakes a blocked recv or send; the number stays reserved until deletion.
        ::shutdown(descriptor, SHUT_RDWR);
        Thread::QLockGuard guard(m_ownLock);
        m_retiredSocket = descriptor;
    }
    PRINT("%s,%s end  m_hSocket %d", "QThreadSocket.cpp", "Close", static_cast<int>(m_hSocket));
    // Wakes the send thread so that it sees the cleared flag without waiting out kSendWaitMs.
    m_sendEvent.Set();

    bool last = false;
    {
        // Setting one's own flag and testing the others happens under one lock, here and in
        // LeaveThread, so exactly one party finds all three set.
        Thread::QLockGuard guard(m_ownLock);
        m_ownerDone = true;
        last = m_recvFinished && m_sendFinished;
    }
    // Outside the guard's scope, because m_ownLock is a member and has to be released before it is
    // destroyed.
    if (last)
        delete this;
    return true;
}

// Only asks the threads to stop: a blocked recv is not interrupted, and the owner still has to
// call Close.
void QThreadSocket::StopThread()
{
    {
        Thread::QLockGuard guard(m_ownLock);
        m_recvRunning = false;
        m_sendRunning = false;
    }
    m_sendEvent.Set();
}

bool QThreadSocket::OnCloseShell(int code)
{
    OnClose(code);
    // Taken after the hook, so OnClose runs without m_recvLock on this path; OnReceiveShell also
    // lets go of it before calling here.
    Thread::QLockGuard guard(m_recvLock);
    m_recvBuffer.clear();
    return true;
}

void QThreadSocket::OnConnect(int)
{
}
void QThreadSocket::OnSend()
{
}
// Nothing here cuts frames, so nothing is ever taken.
bool QThreadSocket::OnReceive(int)
{
    return false;
}
void QThreadSocket::OnClose(int)
{
}
void QThreadSocket::OnIdle()
{
}

// Body of the receive thread. It connects unless a descriptor is already there, then reads chunk
// by chunk until stopped or until a read ends the connection.
void QThreadSocket::Run()
{
    if (IsSocketClosed() && !m_connected) {
        if (!QTcpSocket::Create(0, nullptr, SOCK_STREAM)) {
            // A socket whose owner is closing it reports no failure.
            if (m_recvRunning)
                OnConnect(kCreateFailed);
            m_connected = false;
            return;
        }
        if (!QTcpSocket::Connect(m_host, m_port)) {
            if (m_recvRunning)
                OnConnect(kConnectFailed);
            m_connected = false;
            return;
        }
        {
            // Bytes left from an earlier connection would otherwise stand in front of the new
            // one's first frame.
            Thread::QLockGuard guard(m_recvLock);
            m_recvBuffer.clear();
        }
        OnConnect(kConnected);
        m_connected = true;
    }
    while (m_recvRunning) {
        if (!OnReceiveShell()) {
            m_connected = false;
            return;
        }
    }
    PRINT("socket exit thread.");
}

bool QThreadSocket::OnReceiveShell()
{
    unsigned char chunk[kReceiveChunk];
    std::memset(chunk, 0, sizeof(chunk));
    // The end of the stream and an error are handled alike. When Close caused it, the running flag
    // is already down and no close is reported.
    const int received = QTcpSocket::Receive(chunk, kReceiveChunk, 0, false);
    if (received <= 0) {
        if (m_recvRunning)
            OnCloseShell(kReceiveEnded);
        return false;
    }

    // Held through feeding and cutting, so OnReceive runs under m_recvLock; locks taken in that
    // hook come after this one.
    m_recvLock.lock();
    size_t offset = 0;
    bool stuck = false;
    while (offset < static_cast<size_t>(received)) {
        // The buffer may take less than offered. If it takes 600 of 1000 bytes, the frames are cut
        // and the next pass offers 400 from offset 600.
        const size_t taken = m_recvBuffer.feed(chunk + offset, static_cast<size_t>(received) - offset);
        offset += taken;
        while (OnReceive(1)) { }
        // Room appears only as whole frames leave, so a refused length word or a hook
        // that cuts nothing ends the connection instead of growing the buffer.
        if (taken == 0 || m_recvBuffer.refused()) {
            stuck = true;
            break;
        }
    }
    const bool refused = m_recvBuffer.refused();
    m_recvLock.unlock();

    if (stuck) {
        if (refused)
            PRINT("refused a frame over %u bytes; closing the socket.", kMaxFrameSize);
        else
            PRINT("receive buffer full (%u bytes); closing the socket.", kMaxFrameSize);
        if (m_recvRunning)
            OnCloseShell(kReceiveEnded);
        return false;
    }
    return true;
}

void QThreadSocket::OnSendShell()
{
    while (m_sendRunning) {
        // The time limit lets the loop test its flag even when nobody signals the event.
        m_sendEvent.Wait(kSendWaitMs);
        if (IsSocketClosed())
            break;
        int count = 0;
        {
            Thread::QLockGuard guard(m_sendLock);
            // The count limits this round; messages queued meanwhile are left for the next one.
            count = m_sendQueue.GetCount();
        }
        for (int i = 0; i < count; ++i) {
            // Taken anew for each message and held while it is sent: callers of Send wait for the
            // one under way and can get in between two.
            Thread::QLockGuard guard(m_sendLock);
            SENDBUFINFO* info = m_sendQueue.GetHead();
            if (!info)
                continue;
            if (QTcpSocket::Send(info->data, info->length, 0) < 0
                && QTcpSocket::Send(info->data, info->length, 0) < 0) {
                PRINT("warning failed to send message. type=%08x",
                    info->length >= 4 ? readFrameWord(info->data) : 0u);
                // Drops everything queued, this entry included, so the loop must be left before
                // info is used again. The guard above covers the call, as FreeSendQueue takes no
                // lock.
                FreeSendQueue();
                if (m_sendRunning)
                    OnClose(kSendFailed);
                break;
            }
            // The entry leaves the queue before its memory is freed, so FreeSendQueue cannot meet
            // it again.
            m_sendQueue.RemoveHead();
            delete[] info->data;
            delete info;
        }
    }
}

// Frees the entries in place, then empties the list of the stale pointers. The caller holds
// m_sendLock or is the destructor.
void QThreadSocket::FreeSendQueue()
{
    for (int i = 0; i < m_sendQueue.GetCount(); ++i) {
        SENDBUFINFO* info = m_sendQueue.GetAt(i);
        delete[] info->data;
        delete info;
    }
    while (m_sendQueue.RemoveHead()) { }
}

// The last thing a socket thread does with the object, which may be deleted on return.
void QThreadSocket::LeaveThread(bool receiveThread)
{
    bool last = false;
    {
        Thread::QLockGuard guard(m_ownLock);
        if (receiveThread)
            m_recvFinished = true;
        else
            m_sendFinished = true;
        last = m_recvFinished && m_sendFinished && m_ownerDone;
    }
    if (last)
        delete this;
}

void* ThreadFunc(void* socket)
{
    QThreadSocket* self = static_cast<QThreadSocket*>(socket);
    self->Run();
    // Comes after Run has returned by whichever path, so a failed connect also gives up this
    // thread's share.
    self->LeaveThread(true);
    return nullptr;
}

void* ThreadSendFunc(void* socket)
{
    QThreadSocket* self = static_cast<QThreadSocket*>(socket);
    self->OnSendShell();
    self->LeaveThread(false);
    return nullptr;
}

} // namespace Net
} // namespace QSystem
