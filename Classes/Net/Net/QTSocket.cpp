// Posting takes the socket's own lock, then the manager's: a socket whose owner has
// begun closing it posts nothing, and never touches the manager again.
#include "Net/Net/QTSocket.h"

#include "Net/Net/QTSocketManager.h"
#include "base/Log.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace QSystem {
namespace Net {

void QTSocket::OnConnect(int code)
{
    Post(QTSocketManager::kEventConnect, code, nullptr);
}

bool QTSocket::OnReceive(int)
{
    size_t size = 0;
    const uint8_t* frame = m_recvBuffer.frontFrame(&size);
    if (!frame)
        return false;
    // A frame shorter than its header (length word below 4) still gets a block of
    // header size, zero-padded, since a reader takes the 12 header bytes.
    const size_t blockSize = std::max<size_t>(size, kFrameHeaderSize);
    unsigned char* block = new (std::nothrow) unsigned char[blockSize];
    if (block) {
        std::memcpy(block, frame, size);
        std::memset(block + size, 0, blockSize - size);
    } else {
        PRINT("no memory for a received frame of %u bytes; dropped.", static_cast<unsigned>(size));
    }
    m_recvBuffer.popFrame();
    if (block)
        Post(QTSocketManager::kEventFrame, 1, block);
    return true;
}

void QTSocket::OnClose(int code)
{
    Post(QTSocketManager::kEventClose, code, nullptr);
    Shutdown(SHUT_RDWR);
}

void QTSocket::Post(int type, int code, unsigned char* frame)
{
    TSOCKET_EVENT* event = new (std::nothrow) TSOCKET_EVENT { type, code, this, frame };
    bool posted = false;
    if (event) {
        Thread::QLockGuard guard(OwnLock());
        if (m_manager && IsReceiveRunning())
            posted = m_manager->PostEvent(event);
    }
    if (!posted) {
        delete[] frame;
        delete event;
    }
}

} // namespace Net
} // namespace QSystem
