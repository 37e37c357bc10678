// The plain (non-recursive) mutex under the socket library's threads.
#pragma once

#include <pthread.h>

namespace QSystem {
namespace Thread {

class QLock {
public:
    QLock();
    virtual ~QLock();

    QLock(const QLock&) = delete;
    QLock& operator=(const QLock&) = delete;

    void lock();
    void unlock();
    // The mutex itself, for waiting on a condition variable with it.
    pthread_mutex_t* obj() { return &m_mutex; }

private:
    pthread_mutex_t m_mutex;
};

// Holds a QLock for one scope.
class QLockGuard {
public:
    explicit QLockGuard(QLock& lock)
        : m_lock(lock)
    {
        m_lock.lock();
    }
    ~QLockGuard() { m_lock.unlock(); }

    QLockGuard(const QLockGuard&) = delete;
    QLockGuard& operator=(const QLockGuard&) = delete;

private:
    QLock& m_lock;
};

} // namespace Thread
} // namespace QSystem
