// The small thread layer of the transfers: every download and every voice upload runs on
// a detached thread of its own, and nothing waits for it or stops it.
//
//   QDownload download(url, localPath, delegate);
//   StartThreadProcess(download.Init(), &QDownload::startDownload);
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <thread>
#include <type_traits>
#include <utility>

// A thread that runs the object's threadLogic(). NOTE: the object must outlive the thread.
class QThread {
public:
    virtual ~QThread() = default;
    // Starts threadLogic() on a new thread and detaches it.
    virtual void start();
    virtual void threadLogic() { }
};

// Counts the transfer threads still running, for tests that must not end while one
// still reports (a detached thread cannot be joined).
void transferThreadBegan();
void transferThreadEnded();
size_t runningTransferThreads();
// True once no more than `remaining` transfer threads run (each counts as ended after
// its object is gone).
bool waitForTransferThreads(std::chrono::milliseconds timeout, size_t remaining = 0);

// Moves the object into a new detached thread, calls the member on it there and destroys
// it when the member returns.
template <class Object, class Member> void StartThreadProcess(Object&& object, Member member)
{
    static_assert(!std::is_lvalue_reference_v<Object>, "the object moves into the thread: pass an rvalue");
    using Owned = std::remove_reference_t<Object>;
    auto owned = std::make_unique<Owned>(std::move(object));
    transferThreadBegan();
    std::thread([owned = std::move(owned), member]() mutable {
        ((*owned).*member)();
        owned.reset();
        transferThreadEnded();
    }).detach();
}
