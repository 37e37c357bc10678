// An event a thread can wait on, with or without a time-out; with auto reset a
// successful wait consumes the signal.
#pragma once

#include "Net/Net/QLock.h"

#include <pthread.h>

namespace QSystem {
namespace Thread {

class CEventImpl {
public:
    explicit CEventImpl(bool autoReset);
    ~CEventImpl();

    CEventImpl(const CEventImpl&) = delete;
    CEventImpl& operator=(const CEventImpl&) = delete;

    void SetImpl();
    void ResetImpl();
    bool WaitImpl();
    // False on time-out (state unchanged) or on a failed wait.
    bool WaitImpl(long milliseconds);

private:
    bool m_autoReset;
    bool m_signalled = false;
    QLock m_lock;
    pthread_cond_t m_condition;
};

class QEvent {
public:
    explicit QEvent(bool autoReset);

    void Set() { m_impl.SetImpl(); }
    void Reset() { m_impl.ResetImpl(); }
    bool Wait() { return m_impl.WaitImpl(); }
    bool Wait(long milliseconds) { return m_impl.WaitImpl(milliseconds); }

private:
    CEventImpl m_impl;
};

// Milliseconds of a monotonic clock read at the call.
unsigned long GetTickCount();

} // namespace Thread
} // namespace QSystem
