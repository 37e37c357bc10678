// A peer on 127.0.0.1 for the socket benchmarks: accepts one client and sends it frames of
// 64 bytes, either without end on a thread of its own or a counted burst on the caller's. Each frame's id
// word is its number in the stream, so a receiver can check that none is lost or reordered.
#pragma once

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace benchnet {

constexpr uint32_t kFrameBytes = 64;

inline void putWord(unsigned char* at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<unsigned char>(value >> (8 * i));
}

inline uint32_t getWord(const unsigned char* at)
{
    return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}

class FloodPeer {
public:
    ~FloodPeer() { stop(); }

    // Listens on an ephemeral port; 0 on failure.
    int listen()
    {
        m_listenFd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (m_listenFd < 0)
            return 0;
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(m_listenFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
            || ::listen(m_listenFd, 1) != 0
            || ::getsockname(m_listenFd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return 0;
        return ntohs(address.sin_port);
    }

    // Waits for the client; false when none came.
    bool accept()
    {
        m_clientFd = ::accept(m_listenFd, nullptr, nullptr);
        return m_clientFd >= 0;
    }

    // Sends frames without end on a thread of its own, until stop.
    void startFlood()
    {
        m_thread = std::thread([this] {
            while (!m_stopping && sendBurst(kPerSend)) { }
        });
    }

    // Sends `frames` frames on the calling thread; false when the client went away.
    bool sendBurst(uint64_t frames)
    {
        for (uint64_t done = 0; done < frames;) {
            const uint64_t count = std::min<uint64_t>(kPerSend, frames - done);
            for (uint64_t i = 0; i < count; ++i) {
                unsigned char* at = m_chunk.data() + i * kFrameBytes;
                putWord(at, static_cast<uint32_t>(m_sent + i));
                putWord(at + 4, kFrameBytes - 8);
                putWord(at + 8, 0);
                std::memset(at + 12, 0x5a, kFrameBytes - 12);
            }
            const size_t size = size_t(count) * kFrameBytes;
            for (size_t offset = 0; offset < size;) {
                const ssize_t n = ::send(m_clientFd, m_chunk.data() + offset, size - offset, MSG_NOSIGNAL);
                if (n <= 0)
                    return false;
                offset += static_cast<size_t>(n);
            }
            m_sent += count;
            done += count;
        }
        return true;
    }

    void stop()
    {
        m_stopping = true;
        if (m_clientFd >= 0)
            ::shutdown(m_clientFd, SHUT_RDWR);
        if (m_thread.joinable())
            m_thread.join();
        if (m_clientFd >= 0)
            ::close(m_clientFd);
        if (m_listenFd >= 0)
            ::close(m_listenFd);
        m_clientFd = m_listenFd = -1;
    }

private:
    static constexpr uint64_t kPerSend = 1024;

    int m_listenFd = -1;
    int m_clientFd = -1;
    std::atomic<bool> m_stopping { false };
    std::thread m_thread;
    uint64_t m_sent = 0; // frames sent so far: the next frame's id
    std::vector<unsigned char> m_chunk = std::vector<unsigned char>(size_t(kPerSend) * kFrameBytes);
};

} // namespace benchnet
