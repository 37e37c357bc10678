// libcurl transfers on one thread. Every transfer verifies TLS peers and hosts, speaks
// only http and https (a server-given address cannot reach file:// or other schemes),
// and follows a few redirects as the phone's own HTTP stack does.
#include "engine/network/HttpWorker.h"

#include <algorithm>
#include <cstring>
#include <curl/curl.h>

namespace engine {

namespace {

constexpr long kMaxRedirects = 5;
constexpr int kIdlePollMilliseconds = 1000;

void initialiseCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t appendBytes(char* data, size_t size, size_t count, void* target)
{
    auto* bytes = static_cast<std::vector<char>*>(target);
    bytes->insert(bytes->end(), data, data + size * count);
    return size * count;
}

struct BoundedBody {
    std::vector<char> bytes;
    size_t limit = 0;
    bool overLimit = false;
};

// Returning less than it was given makes libcurl stop the transfer with a write error.
size_t appendBounded(char* data, size_t size, size_t count, void* target)
{
    auto* body = static_cast<BoundedBody*>(target);
    const size_t length = size * count;
    if (length > body->limit - body->bytes.size()) {
        body->overLimit = true;
        return 0;
    }
    body->bytes.insert(body->bytes.end(), data, data + length);
    return length;
}

CURLM* multiOf(void* multi)
{
    return static_cast<CURLM*>(multi);
}

} // namespace

struct HttpWorker::Transfer {
    HttpJob job;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    BoundedBody body;
    std::vector<char> header;
    char error[CURL_ERROR_SIZE] = {};

    ~Transfer()
    {
        if (easy)
            curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
};

HttpWorker::HttpWorker(ResultHandler onResult)
    : m_onResult(std::move(onResult))
{
}

HttpWorker::~HttpWorker()
{
    stop();
}

bool HttpWorker::start()
{
    if (m_thread.joinable())
        return true;
    initialiseCurlOnce();
    m_multi = curl_multi_init();
    if (!m_multi)
        return false;
    m_stopping = false;
    m_thread = std::thread([this] { run(); });
    return true;
}

void HttpWorker::submit(HttpJob job)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queue.push_back(std::move(job));
    }
    if (m_multi)
        curl_multi_wakeup(multiOf(m_multi));
}

void HttpWorker::stop()
{
    if (!m_thread.joinable())
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    curl_multi_wakeup(multiOf(m_multi));
    m_thread.join();
    curl_multi_cleanup(multiOf(m_multi));
    m_multi = nullptr;
    m_queue.clear();
}

void HttpWorker::run()
{
    CURLM* multi = multiOf(m_multi);
    for (;;) {
        std::deque<HttpJob> jobs;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stopping)
                break;
            jobs.swap(m_queue);
        }
        for (HttpJob& job : jobs)
            begin(std::move(job));

        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            finish(transfer, message->data.result);
        }
        // NOTE: libcurl shortens this wait to its own next time-out; submit() and stop()
        // wake it at once.
        curl_multi_poll(multi, nullptr, 0, kIdlePollMilliseconds, nullptr);
    }
    for (auto& transfer : m_running)
        curl_multi_remove_handle(multi, transfer->easy);
    m_running.clear();
}

void HttpWorker::begin(HttpJob&& job)
{
    auto transfer = std::make_unique<Transfer>();
    transfer->job = std::move(job);
    CURL* easy = curl_easy_init();
    if (!easy) {
        HttpResult result;
        result.id = transfer->job.id;
        result.error = "could not create a transfer";
        m_onResult(std::move(result));
        return;
    }
    transfer->easy = easy;
    const HttpJob& spec = transfer->job;
    curl_easy_setopt(easy, CURLOPT_URL, spec.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, spec.connectTimeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, spec.readTimeoutSeconds);
    // Decodes a compressed answer whatever Accept-Encoding the caller's headers name.
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    transfer->body.limit = spec.maxBodyBytes;
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendBounded);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->body);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, appendBytes);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer->header);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    for (const std::string& line : spec.headers)
        transfer->headers = curl_slist_append(transfer->headers, line.c_str());
    if (transfer->headers)
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    if (spec.isPost) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(spec.body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, spec.body.data());
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
    CURLMcode added = curl_multi_add_handle(multiOf(m_multi), easy);
    if (added != CURLM_OK) {
        HttpResult result;
        result.id = spec.id;
        result.error = curl_multi_strerror(added);
        m_onResult(std::move(result));
        return;
    }
    m_running.push_back(std::move(transfer));
}

void HttpWorker::finish(Transfer* transfer, int curlCode)
{
    auto found = std::find_if(m_running.begin(), m_running.end(),
        [&](const std::unique_ptr<Transfer>& running) { return running.get() == transfer; });
    if (found == m_running.end())
        return;
    std::unique_ptr<Transfer> done = std::move(*found);
    m_running.erase(found);
    curl_multi_remove_handle(multiOf(m_multi), done->easy);

    HttpResult result;
    result.id = done->job.id;
    long status = 0;
    curl_easy_getinfo(done->easy, CURLINFO_RESPONSE_CODE, &status);
    if (curlCode == CURLE_OK && status > 0) {
        result.status = status;
    } else {
        // A cut-short answer counts as none: a partial body must never pass for a page.
        result.status = -1;
        result.error = done->error[0] ? done->error : curl_easy_strerror(static_cast<CURLcode>(curlCode));
        if (result.error.empty())
            result.error = "no HTTP answer";
    }
    if (done->body.overLimit) {
        result.status = -1;
        result.overLimit = true;
        result.error = "answer over " + std::to_string(done->job.maxBodyBytes) + " bytes";
        done->body.bytes.clear();
    }
    result.body = std::move(done->body.bytes);
    result.header = std::move(done->header);
    m_onResult(std::move(result));
}

} // namespace engine
