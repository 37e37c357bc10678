// The transfer thread behind HttpClient: runs any number of transfers at once on
// libcurl's multi interface and reports each on that thread. It knows nothing of
// engine objects: jobs and results are plain copies.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

struct HttpJob {
    uint64_t id = 0;
    std::string url;
    bool isPost = false;
    std::string body;
    std::vector<std::string> headers;
    long connectTimeoutSeconds = 0;
    long readTimeoutSeconds = 0;
    size_t maxBodyBytes = 0; // the transfer stops when the body would grow past it
};

struct HttpResult {
    uint64_t id = 0;
    long status = -1; // -1 unless a complete HTTP answer arrived
    std::vector<char> body;
    std::vector<char> header;
    std::string error; // empty when the transfer completed
    bool overLimit = false; // stopped at maxBodyBytes: status -1, no body
};

class HttpWorker {
public:
    // Called on the worker thread, once per submitted job, unless the worker stops first.
    using ResultHandler = std::function<void(HttpResult&& result)>;

    explicit HttpWorker(ResultHandler onResult);
    // Stops; transfers still running are abandoned without results.
    ~HttpWorker();
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    bool start();
    void submit(HttpJob job);
    void stop();

private:
    struct Transfer;
    void run();
    void begin(HttpJob&& job);
    void finish(Transfer* transfer, int curlCode);

    ResultHandler m_onResult;
    std::mutex m_mutex;
    std::deque<HttpJob> m_queue;
    bool m_stopping = false;
    void* m_multi = nullptr; // CURLM*, kept out of this header
    std::thread m_thread;
    std::vector<std::unique_ptr<Transfer>> m_running; // worker thread only
};

} // namespace engine
