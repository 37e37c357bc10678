// A small HTTP/1.1 server on 127.0.0.1 for tests: answers pages by path, records
// every request, and can delay, hold back or drop an answer. One thread per connection,
// joined as soon as the connection ends; out of descriptors or threads, a new connection
// is closed at once and the server goes on.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace peers {

using HttpHeaderList = std::vector<std::pair<std::string, std::string>>;

struct HttpTestRequest {
    std::string method;
    std::string target; // as sent: path and query
    std::string path;
    std::string query; // after '?', without it
    HttpHeaderList headers;
    std::string body;

    // Case-insensitive; empty when absent.
    std::string header(const std::string& name) const;
    bool hasHeader(const std::string& name) const;
};

struct HttpTestReply {
    int status = 200;
    std::string body;
    HttpHeaderList headers; // added after Content-Length
    std::chrono::milliseconds delay { 0 }; // the server waits this long before answering
    bool holdUntilReleased = false; // answered only by releaseHeld(); stop() drops it
    bool drop = false; // the connection is closed without any answer

    static HttpTestReply text(std::string body, int status = 200);
    static HttpTestReply dropped();
    HttpTestReply& delayed(std::chrono::milliseconds by);
    HttpTestReply& held();
    HttpTestReply& withHeader(std::string name, std::string value);
};

using HttpTestHandler = std::function<HttpTestReply(const HttpTestRequest&)>;

class HttpTestServer {
public:
    HttpTestServer();
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    // Listens on 127.0.0.1 at a port the system picks; false when that fails.
    bool start();
    // Closes every connection, held ones included, and joins the threads.
    void stop();

    int port() const { return m_port; }
    // "http://127.0.0.1:<port>" followed by path (which starts with '/').
    std::string url(const std::string& path) const;

    // Pages by exact path (the query is not part of the match).
    void setPage(const std::string& path, int status, std::string body);
    void setHandler(const std::string& path, HttpTestHandler handler);
    // For paths without a page; the default answers 404 "not found".
    void setFallback(HttpTestHandler handler);

    // Answers every held reply now.
    void releaseHeld();
    size_t heldCount() const;
    bool waitForHeld(size_t count, std::chrono::milliseconds timeout) const;

    // A long-running server (the local world) keeps none: every request's body would stay
    // in memory. On by default.
    void setRecording(bool on);
    std::vector<HttpTestRequest> requests() const;
    size_t requestCount() const;
    bool waitForRequests(size_t count, std::chrono::milliseconds timeout) const;

    // Connections closed at once for want of a descriptor or a thread.
    size_t refusedCount() const;
    // Threads of connections not joined yet: those open, and those ended since the last
    // accepted connection.
    size_t threadCount() const;

private:
    void acceptLoop();
    // Joins the threads of connections that have ended.
    void reapEnded();
    void serveConnection(uint64_t id, int fd);
    bool readRequest(int fd, std::string& buffer, HttpTestRequest& request, bool& keepAlive);
    HttpTestReply replyFor(const HttpTestRequest& request);
    // False when the connection is to close without (further) answers.
    bool waitBeforeAnswer(const HttpTestReply& reply);

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    int m_listenFd = -1;
    int m_port = 0;
    bool m_stopping = false;
    std::thread m_acceptThread;
    std::map<uint64_t, std::thread> m_connectionThreads;
    std::vector<uint64_t> m_ended; // connections whose thread has finished its work
    uint64_t m_nextConnection = 1;
    int m_spareFd = -1; // given up to accept (and close) a connection when out of descriptors
    size_t m_refused = 0;
    bool m_recording = true;
    std::set<int> m_openFds;
    std::map<std::string, HttpTestHandler> m_handlers;
    HttpTestHandler m_fallback;
    std::vector<HttpTestRequest> m_requests;
    size_t m_held = 0;
    uint64_t m_releaseGeneration = 0;
};

} // namespace peers
