// The receiving side of the socket benchmarks: a socket manager connected to a flood peer,
// its receive callback checking that every frame arrives once and in order.
#pragma once

#include "FloodPeer.h"

#include "Net/Net/QTSocket.h"
#include "Net/Net/QTSocketManager.h"

#include <chrono>
#include <cstdint>

namespace benchnet {

struct RoadClient {
    QSystem::Net::QTSocketManager manager;
    QSystem::Net::QTSocket* socket = nullptr;
    FloodPeer peer;
    uint64_t received = 0;
    bool outOfOrder = false;
    bool connected = false;

    // Connects the manager's socket to the peer; false when that failed.
    bool connect()
    {
        manager.SetConnectCallBack([this](QSystem::Net::QTSocket*, int code) { connected = code == 1; });
        manager.SetReceiveCallBack([this](QSystem::Net::QTSocket*, void* frame) {
            const unsigned char* bytes = static_cast<const unsigned char*>(frame);
            outOfOrder
                |= getWord(bytes) != static_cast<uint32_t>(received) || getWord(bytes + 4) != kFrameBytes - 8;
            ++received;
        });
        const int port = peer.listen();
        if (port == 0)
            return false;
        socket = manager.CreateSocket("127.0.0.1", port, false);
        if (!socket || !peer.accept())
            return false;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!connected && std::chrono::steady_clock::now() < deadline)
            manager.Update();
        return connected;
    }

    ~RoadClient()
    {
        if (socket)
            manager.ReleaseSocket(socket);
        peer.stop();
    }
};

} // namespace benchnet
