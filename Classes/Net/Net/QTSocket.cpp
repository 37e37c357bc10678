// Posting takes the socket's own lock, then the manager's: a socket whose owner has
// begun closing it posts nothing, and never touches the manager again.
#include "Net/Net/QTSocket.h"

#include "Net/Net/QTSocketManager.h"

namespace QSystem {
namespace Net {

void QTSocket::OnConnect(int code)
{
    Post(QTSocketManager::kEventConnect, code);
}

bool QTSocket::OnReceive(int)
{
    if (!m_recvBuffer.frontFrame(nullptr))
        return false;
    // Every whole frame of the chunk goes in one post, one lock for the lot.
    Thread::QLockGuard guard(OwnLock());
    if (m_manager && IsReceiveRunning())
        m_manager->PostFrames(this, m_recvBuffer);
    while (m_recvBuffer.frontFrame(nullptr))
        m_recvBuffer.popFrame();
    return true;
}

void QTSocket::OnClose(int code)
{
    Post(QTSocketManager::kEventClose, code);
    Shutdown(SHUT_RDWR);
}

void QTSocket::Post(int type, int code)
{
    Thread::QLockGuard guard(OwnLock());
    if (m_manager && IsReceiveRunning())
        m_manager->PostEvent(type, code, this);
}

} // namespace Net
} // namespace QSystem
