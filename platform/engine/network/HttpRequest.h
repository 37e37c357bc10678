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

    void setResponseCallback(const HttpRequestCallback& callback) { m_callback = callback; }
    const HttpRequestCallback& getResponseCallback() const { return m_callback; }

private:
    Type m_type = Type::GET;
    std::string m_url;
    std::vector<char> m_data;
    std::string m_tag;
    std::vector<std::string> m_headers;
    void* m_userData = nullptr;
    HttpRequestCallback m_callback;
};

} // namespace engine
