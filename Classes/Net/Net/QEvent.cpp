// The event's state lives under its own lock; waiters sleep on a condition variable
// and every Set wakes them all, the first to run taking an auto-reset signal.
#include "Net/Net/QEvent.h"

#include "base/Log.h"

#include <cerrno>
#include <ctime>
#include <sys/time.h>

namespace QSystem {
namespace Thread {

CEventImpl::CEventImpl(bool autoReset)
    : m_autoReset(autoReset)
{
    if (pthread_cond_init(&m_condition, nullptr) != 0)
        PRINT("failed to create event condition.");
}

CEventImpl::~CEventImpl()
{
    pthread_cond_destroy(&m_condition);
}

void CEventImpl::SetImpl()
{
    QLockGuard guard(m_lock);
    m_signalled = true;
    pthread_cond_broadcast(&m_condition);
}

void CEventImpl::ResetImpl()
{
    QLockGuard guard(m_lock);
    m_signalled = false;
}

bool CEventImpl::WaitImpl()
{
    m_lock.lock();
    while (!m_signalled) {
        if (pthread_cond_wait(&m_condition, m_lock.obj()) != 0) {
            m_lock.unlock();
            PRINT("wait for event failed");
            return false;
        }
    }
    if (m_autoReset)
        m_signalled = false;
    m_lock.unlock();
    return true;
}

bool CEventImpl::WaitImpl(long milliseconds)
{
    if (milliseconds < 0)
        milliseconds = 0;
    // The deadline is on the wall clock, as the condition variable's default clock.
    timeval now;
    gettimeofday(&now, nullptr);
    timespec deadline;
    deadline.tv_sec = now.tv_sec + milliseconds / 1000;
    deadline.tv_nsec = now.tv_usec * 1000L + (milliseconds % 1000) * 1000000L;
    if (deadline.tv_nsec > 999999999L) {
        deadline.tv_nsec -= 1000000000L;
        deadline.tv_sec += 1;
    }

    m_lock.lock();
    while (!m_signalled) {
        const int result = pthread_cond_timedwait(&m_condition, m_lock.obj(), &deadline);
        if (result == ETIMEDOUT) {
            // A Set that raced the time-out still counts.
            break;
        }
        if (result != 0) {
            m_lock.unlock();
            PRINT("wait for event failed");
            return false;
        }
    }
    const bool signalled = m_signalled;
    if (signalled && m_autoReset)
        m_signalled = false;
    m_lock.unlock();
    return signalled;
}

QEvent::QEvent(bool autoReset)
    : m_impl(autoReset)
{
}

unsigned long GetTickCount()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<unsigned long>(now.tv_sec) * 1000UL
        + static_cast<unsigned long>(now.tv_nsec) / 1000000UL;
}

} // namespace Thread
} // namespace QSystem
