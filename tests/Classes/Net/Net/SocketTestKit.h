// Drives a socket manager from the test's thread as the main loop would, recording
// every callback, and waits with time-outs for what the test expects.
#pragma once

#include "Net/Net/QEvent.h"
#include "Net/Net/QTSocket.h"
#include "Net/Net/QTSocketManager.h"

#include "FrameTestBytes.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace frametest {

using namespace std::chrono_literals;
constexpr long kWaitMs = 10000;

struct Recorded {
    std::string what; // "connect", "frame" or "close"
    int code;
    QSystem::Net::QTSocket* socket;
};

struct ManagerRecorder {
    std::vector<Recorded> events;
    std::vector<Bytes> frames;

    explicit ManagerRecorder(QSystem::Net::QTSocketManager& manager)
    {
        manager.SetConnectCallBack([this](QSystem::Net::QTSocket* s, int code) {
            events.push_back({ "connect", code, s });
        });
        manager.SetCloseCallBack([this](QSystem::Net::QTSocket* s, int code) {
            events.push_back({ "close", code, s });
        });
        manager.SetReceiveCallBack([this](QSystem::Net::QTSocket* s, void* frame) {
            const uint8_t* f = static_cast<const uint8_t*>(frame);
            const uint32_t length
                = uint32_t(f[4]) | uint32_t(f[5]) << 8 | uint32_t(f[6]) << 16 | uint32_t(f[7]) << 24;
            frames.emplace_back(f, f + length + 8);
            events.push_back({ "frame", 1, s });
        });
    }

    size_t count(const std::string& what) const
    {
        size_t n = 0;
        for (const Recorded& e : events)
            n += e.what == what;
        return n;
    }
};

// Calls Update until done() holds or the time-out passes; between drains it waits on
// an event that nobody sets, a bounded pause that no result depends on.
inline bool pumpUntil(
    QSystem::Net::QTSocketManager& manager, const std::function<bool()>& done, long timeoutMs = kWaitMs)
{
    QSystem::Thread::QEvent idle(true);
    const unsigned long deadline = QSystem::Thread::GetTickCount() + static_cast<unsigned long>(timeoutMs);
    for (;;) {
        manager.Update();
        if (done())
            return true;
        if (QSystem::Thread::GetTickCount() > deadline)
            return false;
        idle.Wait(1);
    }
}

} // namespace frametest
