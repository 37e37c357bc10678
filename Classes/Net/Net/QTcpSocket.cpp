// Blocking descriptor calls; no broken-pipe signal, no linger on close.
#include "Net/Net/QTcpSocket.h"

#include "Net/Net/QAddress.h"
#include "base/Log.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <unistd.h>

namespace QSystem {
namespace Net {
namespace {

// Wraps one blocking descriptor kept in an atomic member, where -1 stands for no socket. Host
// names pass through the resolver and then makeAddress, numeric bind addresses go straight to
// makeAddress, and addressText turns a system address back into text. A descriptor has to be
// opened by Socket, Create or Accept before the other calls can succeed; ConnectDirect opens and
// connects in one go. Closing swaps the member to -1 before the system call, so of two threads
// that close at once just one gets the number.
constexpr const char* kSourceName = "QTcpSocket.cpp";

// Fills an IPv4 or IPv6 address of the given family; false when the text does not
// parse in it.
bool makeAddress(int family, const char* numeric, unsigned int port, sockaddr_storage& out, socklen_t& length)
{
    // Clears the fields not set below, such as the IPv6 flow label and scope id.
    std::memset(&out, 0, sizeof(out));
    if (family == AF_INET6) {
        sockaddr_in6& a = reinterpret_cast<sockaddr_in6&>(out);
        a.sin6_family = AF_INET6;
        // The cast keeps the low 16 bits, so ports belong in 0 to 65535; 65616 would come out as
        // 80.
        a.sin6_port = htons(static_cast<uint16_t>(port));
        // inet_pton gives 1 on success and 0 for text that does not parse, hence the comparison
        // with 1. A null text skips parsing and gets the wildcard address below.
        if (numeric ? inet_pton(AF_INET6, numeric, &a.sin6_addr) != 1 : false)
            return false;
        if (!numeric)
            a.sin6_addr = in6addr_any;
        // connect and bind are given the size of the family's own structure, not of the larger
        // storage around it.
        length = sizeof(sockaddr_in6);
        return true;
    }
    sockaddr_in& a = reinterpret_cast<sockaddr_in&>(out);
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    if (numeric ? inet_pton(AF_INET, numeric, &a.sin_addr) != 1 : false)
        return false;
    if (!numeric)
        a.sin_addr.s_addr = htonl(INADDR_ANY);
    length = sizeof(sockaddr_in);
    return true;
}

// False when the address is not of the QIP_TYPE family or the text does not fit in size bytes. The
// port is optional and is written last, so a failure leaves it untouched.
bool addressText(const sockaddr_storage& addr, char* text, int size, int* port)
{
    const int family = QIP_TYPE;
    if (addr.ss_family != family)
        return false;
    const void* raw = nullptr;
    unsigned short netPort = 0;
    if (family == AF_INET6) {
        const sockaddr_in6& a = reinterpret_cast<const sockaddr_in6&>(addr);
        raw = &a.sin6_addr;
        netPort = a.sin6_port;
    } else {
        const sockaddr_in& a = reinterpret_cast<const sockaddr_in&>(addr);
        raw = &a.sin_addr;
        netPort = a.sin_port;
    }
    if (!inet_ntop(family, raw, text, static_cast<socklen_t>(size)))
        return false;
    if (port)
        *port = ntohs(netPort);
    return true;
}

} // namespace

QTcpSocket::~QTcpSocket()
{
    const int fd = m_hSocket.exchange(-1);
    if (fd != -1)
        ::close(fd);
}

bool QTcpSocket::Socket(int family, int type, int protocol)
{
    const int fd = ::socket(family, type, protocol);
    if (fd == -1)
        return false;
    // With lingering off, close returns at once and the system still tries to deliver what is
    // buffered.
    linger off;
    off.l_onoff = 0;
    off.l_linger = 0;
    setsockopt(fd, SOL_SOCKET, SO_LINGER, &off, sizeof(off));
    // Writing to a connection whose peer has gone must give an error, never SIGPIPE;
    // Send also passes MSG_NOSIGNAL for systems without this option.
#ifdef SO_NOSIGPIPE
    const int on = 1;
    setsockopt(fd, SOL_SOCKET, SO_NOSIGPIPE, &on, sizeof(on));
#endif
    m_hSocket = fd;
    return true;
}

// Opens a fresh descriptor of the given type, dropping an earlier one first. The port and address
// are ignored; nothing is bound here.
bool QTcpSocket::Create(unsigned int, const char*, int type)
{
    if (!IsSocketClosed())
        CloseDescriptor();
    return Socket(QIP_TYPE, type, 0);
}

// Needs an open descriptor. Blocks the calling thread for the name lookup and then for the
// connection itself.
bool QTcpSocket::Connect(const char* host, unsigned int port)
{
    if (IsSocketClosed() || !host)
        return false;
    // The resolver replaces the name with its numeric address in this buffer, so it works on a
    // copy. The extra byte holds the terminator: 48 characters fill 49 bytes.
    char resolved[kMaxResolvedHost + 1];
    if (std::strlen(host) > static_cast<size_t>(kMaxResolvedHost))
        return false;
    std::strcpy(resolved, host);
    const int family = QIP_TYPE;
    if (!tos::qtGetHostIP(family, resolved, sizeof(resolved)))
        return false;
    sockaddr_storage addr;
    socklen_t length = 0;
    if (!makeAddress(family, resolved, port, addr, length))
        return false;
    return Connect(reinterpret_cast<const sockaddr*>(&addr), static_cast<int>(length));
}

bool QTcpSocket::Connect(const sockaddr* addr, int length)
{
    return ::connect(m_hSocket, addr, static_cast<socklen_t>(length)) == 0;
}

bool QTcpSocket::Bind(const sockaddr* addr, int length)
{
    return ::bind(m_hSocket, addr, static_cast<socklen_t>(length)) == 0;
}

// The address must be numeric, as no name lookup is done; null binds to every local interface.
bool QTcpSocket::Bind(unsigned int port, const char* address)
{
    sockaddr_storage addr;
    socklen_t length = 0;
    if (!makeAddress(QIP_TYPE, address, port, addr, length))
        return false;
    return Bind(reinterpret_cast<const sockaddr*>(&addr), static_cast<int>(length));
}

bool QTcpSocket::Listen(int backlog)
{
    return ::listen(m_hSocket, backlog) == 0;
}

bool QTcpSocket::Accept(QTcpSocket& into, sockaddr* addr, int* length)
{
    // On entry length holds the room at addr, on return the size of the peer's address. It may be
    // null when the caller does not want the address.
    socklen_t size = length ? static_cast<socklen_t>(*length) : 0;
    const int fd = ::accept(m_hSocket, addr, length ? &size : nullptr);
    if (fd == -1)
        return false;
    if (length)
        *length = static_cast<int>(size);
    // The old descriptor of into goes only after a successful accept, so a failure leaves into as
    // it was.
    into.CloseDescriptor();
    into.m_hSocket = fd;
    return true;
}

// Here length is required: room in, actual size out. The size can exceed the room, in which case
// the address was cut short.
bool QTcpSocket::GetPeerName(sockaddr* addr, int* length)
{
    socklen_t size = static_cast<socklen_t>(*length);
    const bool ok = ::getpeername(m_hSocket, addr, &size) == 0;
    *length = static_cast<int>(size);
    return ok;
}

bool QTcpSocket::GetSockName(sockaddr* addr, int* length)
{
    socklen_t size = static_cast<socklen_t>(*length);
    const bool ok = ::getsockname(m_hSocket, addr, &size) == 0;
    *length = static_cast<int>(size);
    return ok;
}

bool QTcpSocket::GetPeerName(char* text, int size, int* port)
{
    sockaddr_storage addr;
    int length = sizeof(addr);
    return GetPeerName(reinterpret_cast<sockaddr*>(&addr), &length) && addressText(addr, text, size, port);
}

bool QTcpSocket::GetSockName(char* text, int size, int* port)
{
    sockaddr_storage addr;
    int length = sizeof(addr);
    return GetSockName(reinterpret_cast<sockaddr*>(&addr), &length) && addressText(addr, text, size, port);
}

bool QTcpSocket::SetSockOpt(int option, const void* value, int length, int level)
{
    return ::setsockopt(m_hSocket, level, option, value, static_cast<socklen_t>(length)) == 0;
}

bool QTcpSocket::GetSockOpt(int option, void* value, int* length, int level)
{
    socklen_t size = static_cast<socklen_t>(*length);
    const bool ok = ::getsockopt(m_hSocket, level, option, value, &size) == 0;
    *length = static_cast<int>(size);
    return ok;
}

// When only the connecting fails, the new descriptor stays open in the member until the next close
// or the destructor.
bool QTcpSocket::ConnectDirect(const char* host, unsigned int port)
{
    if (!IsSocketClosed())
        CloseDescriptor();
    if (!Socket(QIP_TYPE, SOCK_STREAM, 0)) {
        CloseDescriptor();
        return false;
    }
    return Connect(host, port);
}

// Without whole this is a single recv: the byte count, 0 when the peer has finished sending, -1 on
// error. With whole it is either size or -1, and a partial read is not reported.
int QTcpSocket::Receive(void* buffer, int size, int flags, bool whole)
{
    if (!whole)
        return static_cast<int>(::recv(m_hSocket, buffer, static_cast<size_t>(size), flags));
    int got = 0;
    while (got < size) {
        const ssize_t n
            = ::recv(m_hSocket, static_cast<char*>(buffer) + got, static_cast<size_t>(size - got), flags);
        if (n == 0)
            return -1;
        if (n < 0) {
            // An error before the first byte is returned at once. Later, a passing one is retried
            // after a second: with 40 of 100 bytes in, the next recv asks for 60 at offset 40.
            if (got == 0 || (errno != EINPROGRESS && errno != EAGAIN))
                return -1;
            sleep(1);
            continue;
        }
        got += static_cast<int>(n);
    }
    return size;
}

// Returns size or -1. One send call may take only part of the data, so the loop goes on from the
// first unsent byte.
int QTcpSocket::Send(const void* data, int size, int flags)
{
    int sent = 0;
    while (sent < size) {
        const ssize_t n = ::send(m_hSocket, static_cast<const char*>(data) + sent,
            static_cast<size_t>(size - sent), flags | MSG_NOSIGNAL);
        if (n < 0) {
            // Once part of a message is out, giving up would leave the peer with a cut message, so
            // passing errors are waited out. A -1 can still come after some bytes have gone.
            if (sent == 0 || (errno != EINPROGRESS && errno != EAGAIN))
                return -1;
            sleep(1);
            continue;
        }
        sent += static_cast<int>(n);
    }
    return size;
}

// Ends the traffic but keeps the descriptor open; a thread blocked in recv on it wakes up.
int QTcpSocket::Shutdown(int how)
{
    const int fd = m_hSocket;
    if (fd == -1)
        return -1;
    return ::shutdown(fd, how);
}

bool QTcpSocket::Close()
{
    return CloseDescriptor();
}

bool QTcpSocket::CloseDescriptor()
{
    PRINT("%s,%s start %d", kSourceName, "Close", 0);
    // Taking the number out first keeps a second closer from closing it again after the system has
    // given it to something else.
    const int fd = m_hSocket.exchange(-1);
    if (fd == -1)
        return false;
    ::shutdown(fd, SHUT_RDWR);
    const bool closed = ::close(fd) == 0;
    PRINT("%s,%s end  m_hSocket %d", kSourceName, "Close", static_cast<int>(m_hSocket));
    return closed;
}

} // namespace Net
} // namespace QSystem
