// The engine's HTTP client: send() hands a request to the transfer thread, and its
// callback runs later on the main thread (through the main-thread queue, at the start
// of a frame) with the status code and the body. Main thread only.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace engine {

class HttpRequest;
class HttpWorker;
struct HttpResult;

class HttpClient {
public:
    // Whole seconds; a read time-out bounds the whole transfer after the request is sent.
    static constexpr int kDefaultConnectTimeoutSeconds = 30;
    static constexpr int kDefaultReadTimeoutSeconds = 60;

    static HttpClient* getInstance();
    // Stops the transfer thread and drops every request still under way without calling
    // back (engine end; tests between cases).
    static void destroyInstance();

    // Takes the client's own reference until the callback has run; a null request or one
    // without an address is refused with a log line.
    void send(HttpRequest* request);

    // Apply to requests sent afterwards.
    void setTimeoutForConnect(int seconds) { m_connectTimeout = seconds; }
    int getTimeoutForConnect() const { return m_connectTimeout; }
    void setTimeoutForRead(int seconds) { m_readTimeout = seconds; }
    int getTimeoutForRead() const { return m_readTimeout; }

    // Requests sent whose callback has not run yet.
    size_t getPendingCount() const { return m_inFlight.size(); }
    // Blocks until at least `count` finished transfers wait for the main thread (their
    // callbacks then run in the next frame), or the time-out passes. For tests and
    // frame-less hosts.
    bool waitForResponses(std::chrono::milliseconds timeout, size_t count = 1);

private:
    HttpClient();
    ~HttpClient();
    // Worker thread: parks the result and wakes the main thread.
    void takeResult(HttpResult&& result);
    // Main thread: runs the callback of the parked result of that transfer.
    void deliverResult(uint64_t id);

    std::unique_ptr<HttpWorker> m_worker;
    uint64_t m_generation;
    uint64_t m_nextId = 1;
    int m_connectTimeout = kDefaultConnectTimeoutSeconds;
    int m_readTimeout = kDefaultReadTimeoutSeconds;
    std::unordered_map<uint64_t, HttpRequest*> m_inFlight; // main thread only
    std::mutex m_resultsMutex;
    std::condition_variable m_resultArrived;
    std::deque<HttpResult> m_results;
};

} // namespace engine
