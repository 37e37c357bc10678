// A default POSIX mutex; a failed init is reported and later calls fail quietly.
#include "Net/Net/QLock.h"

#include "base/Log.h"

namespace QSystem {
namespace Thread {

QLock::QLock()
{
    if (pthread_mutex_init(&m_mutex, nullptr) != 0)
        PRINT("failed to pthread_mutex_init.");
}

QLock::~QLock()
{
    pthread_mutex_destroy(&m_mutex);
}

void QLock::lock()
{
    pthread_mutex_lock(&m_mutex);
}

void QLock::unlock()
{
    pthread_mutex_unlock(&m_mutex);
}

} // namespace Thread
} // namespace QSystem
