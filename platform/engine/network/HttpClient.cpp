#include "engine/network/HttpClient.h"

#include "engine/base/Console.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "engine/network/HttpWorker.h"

#include <algorithm>

namespace engine {

namespace {

HttpClient* s_instance = nullptr;
// NOTE: a wake-up posted by a client that has since been destroyed finds another
// generation (or none) and does nothing.
uint64_t s_lastGeneration = 0;
uint64_t s_liveGeneration = 0;

} // namespace

HttpClient* HttpClient::getInstance()
{
    if (!s_instance)
        s_instance = new HttpClient();
    return s_instance;
}

void HttpClient::destroyInstance()
{
    HttpClient* client = s_instance;
    s_instance = nullptr;
    s_liveGeneration = 0;
    delete client;
}

HttpClient::HttpClient()
    : m_worker(std::make_unique<HttpWorker>([this](HttpResult&& result) { takeResult(std::move(result)); }))
    , m_generation(++s_lastGeneration)
{
    s_liveGeneration = m_generation;
    if (!m_worker->start())
        log("%s:%d: the HTTP transfer thread could not start", __FILE__, __LINE__);
}

HttpClient::~HttpClient()
{
    // The worker must be gone before the requests: it reports into this object.
    m_worker.reset();
    for (auto& entry : m_inFlight)
        entry.second->release();
    m_inFlight.clear();
}

void HttpClient::send(HttpRequest* request)
{
    if (!request) {
        log("%s:%d: HttpClient::send without a request", __FILE__, __LINE__);
        return;
    }
    if (request->getUrl().empty()) {
        log("%s:%d: HttpClient::send of request \"%s\" without an address", __FILE__, __LINE__,
            request->getTag().c_str());
        return;
    }
    request->retain();
    HttpJob job;
    job.id = m_nextId++;
    job.url = request->getUrl();
    job.isPost = request->getRequestType() == HttpRequest::Type::POST;
    if (job.isPost)
        job.body.assign(request->getRequestData(), request->getRequestDataSize());
    job.headers = request->getHeaders();
    job.connectTimeoutSeconds = m_connectTimeout;
    job.readTimeoutSeconds = m_readTimeout;
    job.maxBodyBytes = request->getMaxResponseBytes();
    m_inFlight.emplace(job.id, request);
    m_worker->submit(std::move(job));
}

void HttpClient::takeResult(HttpResult&& result)
{
    const uint64_t generation = m_generation;
    const uint64_t id = result.id;
    {
        std::lock_guard<std::mutex> lock(m_resultsMutex);
        m_results.push_back(std::move(result));
        // Posted before the waiters wake, so the frame they run next delivers it.
        MainThreadQueue::getInstance()->post([generation, id] {
            if (s_instance && s_liveGeneration == generation)
                s_instance->deliverResult(id);
        });
    }
    m_resultArrived.notify_all();
}

bool HttpClient::waitForResponses(std::chrono::milliseconds timeout, size_t count)
{
    std::unique_lock<std::mutex> lock(m_resultsMutex);
    return m_resultArrived.wait_for(lock, timeout, [this, count] { return m_results.size() >= count; });
}

void HttpClient::deliverResult(uint64_t id)
{
    // Each answer is delivered by the wake-up posted with it, and a frame runs only the
    // wake-ups posted before it began: an answer that comes in while a frame delivers (to a
    // request one of its callbacks sent, say) waits for the next frame whatever the worker's
    // speed, so a chain of requests advances one answer a frame on every machine.
    HttpResult result;
    {
        std::lock_guard<std::mutex> lock(m_resultsMutex);
        auto parked = std::find_if(
            m_results.begin(), m_results.end(), [id](const HttpResult& r) { return r.id == id; });
        if (parked == m_results.end())
            return;
        result = std::move(*parked);
        m_results.erase(parked);
    }
    auto found = m_inFlight.find(result.id);
    if (found == m_inFlight.end())
        return;
    HttpRequest* request = found->second;
    m_inFlight.erase(found);
    if (result.overLimit)
        log("HTTP answer to %s over %zu bytes; dropped", request->getTag().c_str(),
            request->getMaxResponseBytes());

    auto* response = new HttpResponse(request);
    response->setResponseCode(result.status);
    response->setSucceed(result.status >= 200 && result.status < 300);
    response->setResponseData(std::move(result.body));
    response->setResponseHeader(std::move(result.header));
    response->setErrorBuffer(result.error);
    // Copied: the callback may replace the request's own callback.
    HttpRequestCallback callback = request->getResponseCallback();
    // NOTE: the callback may destroy the client; nothing of it is touched afterwards.
    if (callback)
        callback(this, response);
    response->release();
    request->release();
}

} // namespace engine
