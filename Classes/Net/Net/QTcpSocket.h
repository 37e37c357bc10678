// A thin wrapper of a blocking POSIX TCP descriptor in the family of QIP_TYPE.
#pragma once

#include <atomic>
#include <sys/socket.h>

namespace QSystem {
namespace Net {

class QTcpSocket {
public:
    // The longest host the resolver's buffer takes.
    static constexpr int kMaxResolvedHost = 48;

    QTcpSocket() = default;
    virtual ~QTcpSocket();
    virtual bool Close();

    QTcpSocket(const QTcpSocket&) = delete;
    QTcpSocket& operator=(const QTcpSocket&) = delete;

    bool Socket(int family, int type, int protocol);
    bool Create(unsigned int port, const char* address, int type);
    bool Connect(const char* host, unsigned int port);
    bool Connect(const sockaddr* addr, int length);
    bool Bind(const sockaddr* addr, int length);
    bool Bind(unsigned int port, const char* address);
    bool Listen(int backlog);
    bool Accept(QTcpSocket& into, sockaddr* addr, int* length);
    bool GetPeerName(sockaddr* addr, int* length);
    bool GetSockName(sockaddr* addr, int* length);
    bool GetPeerName(char* text, int size, int* port);
    bool GetSockName(char* text, int size, int* port);
    bool SetSockOpt(int option, const void* value, int length, int level);
    bool GetSockOpt(int option, void* value, int* length, int level);
    bool ConnectDirect(const char* host, unsigned int port);
    int Receive(void* buffer, int size, int flags, bool whole);
    int Send(const void* data, int size, int flags);
    int Shutdown(int how);
    bool IsSocketClosed() const { return m_hSocket == -1; }

protected:
    // The plain close of the descriptor, whatever a subclass makes of Close.
    bool CloseDescriptor();

    // Written by the owner's thread, read by the socket threads.
    std::atomic<int> m_hSocket { -1 };
};

} // namespace Net
} // namespace QSystem
