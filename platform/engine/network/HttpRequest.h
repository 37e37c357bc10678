// One HTTP request as the application builds it. Created with new (count 1); send()
// takes the client's own reference, after which the caller releases its own.
#pragma once

#include "engine/base/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class HttpClient;
class HttpResponse;

// Runs on the main thread once the transfer has ended, whatever its outcome.
using HttpRequestCallback = std::function<void(HttpClient* client, HttpResponse* response)>;

class HttpRequest : public Ref {
public:
    enum class Type { GET, POST };

    // The default bound of an answer's body; a longer answer is cut off and ends as a
    // failure (status -1) with the console line "HTTP answer to <tag> over <n> bytes; dropped".
    static constexpr size_t kDefaultMaxResponseBytes = 4u << 20;

    HttpRequest() = default;

    void setRequestType(Type type) { m_type = type; }
    Type getRequestType() const { return m_type; }

    void setUrl(const std::string& url) { m_url = url; }
    const std::string& getUrl() const { return m_url; }

    // The body of a POST, copied; a GET sends none.
    void setRequestData(const char* data, size_t length);
    const char* getRequestData() const { return m_data.data(); }
    size_t getRequestDataSize() const { return m_data.size(); }

    void setTag(const std::string& tag) { m_tag = tag; }
    const std::string& getTag() const { return m_tag; }

    // Whole header lines ("Name: value"); "Name:" removes a header the client would send.
    void setHeaders(const std::vector<std::string>& headers) { m_headers = headers; }
    const std::vector<std::string>& getHeaders() const { return m_headers; }

    // Not owned; it must outlive the request.
    void setUserData(void* userData) { m_userData = userData; }
    void* getUserData() const { return m_userData; }

    // The most bytes its answer's body may have.
    void setMaxResponseBytes(size_t bytes) { m_maxResponseBytes = bytes; }
    size_t getMaxResponseBytes() const { return m_maxResponseBytes; }

    void setResponseCallback(const HttpRequestCallback& callback) { m_callback = callback; }
    const HttpRequestCallback& getResponseCallback() const { return m_callback; }

private:
    Type m_type = Type::GET;
    std::string m_url;
    std::vector<char> m_data;
    std::string m_tag;
    std::vector<std::string> m_headers;
    void* m_userData = nullptr;
    size_t m_maxResponseBytes = kDefaultMaxResponseBytes;
    HttpRequestCallback m_callback;
};

} // namespace engine
