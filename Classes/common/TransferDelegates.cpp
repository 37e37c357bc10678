#include "common/TransferDelegates.h"

#include <map>
#include <mutex>

namespace {

// Delegate -> its registration ticket. A plain mutex: callbacks never re-enter.
std::map<const void*, uint64_t> g_mapPlayerView;
std::mutex g_mutexDownLoad;
uint64_t g_lastTicket = 0;

} // namespace

uint64_t registerTransferDelegate(const void* delegate)
{
    std::lock_guard<std::mutex> lock(g_mutexDownLoad);
    auto found = g_mapPlayerView.find(delegate);
    if (found != g_mapPlayerView.end())
        return found->second;
    const uint64_t ticket = ++g_lastTicket;
    g_mapPlayerView.emplace(delegate, ticket);
    return ticket;
}

void unregisterTransferDelegate(const void* delegate)
{
    std::lock_guard<std::mutex> lock(g_mutexDownLoad);
    g_mapPlayerView.erase(delegate);
}

uint64_t transferDelegateTicket(const void* delegate)
{
    std::lock_guard<std::mutex> lock(g_mutexDownLoad);
    auto found = g_mapPlayerView.find(delegate);
    return found == g_mapPlayerView.end() ? 0 : found->second;
}

bool callTransferDelegate(const void* delegate, uint64_t ticket, const std::function<void()>& call)
{
    std::lock_guard<std::mutex> lock(g_mutexDownLoad);
    auto found = g_mapPlayerView.find(delegate);
    if (delegate == nullptr || ticket == 0 || found == g_mapPlayerView.end() || found->second != ticket)
        return false;
    call();
    return true;
}
