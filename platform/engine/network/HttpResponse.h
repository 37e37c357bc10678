// The outcome of one request, handed to its callback on the main thread. It holds a
// reference to its request. Tests may build one by hand to drive a callback.
#pragma once

#include "engine/base/Ref.h"

#include <string>
#include <vector>

namespace engine {

class HttpRequest;

class HttpResponse : public Ref {
public:
    // No HTTP answer at all (refused, timed out, cut short, bad address).
    static constexpr long kNoAnswer = -1;

    explicit HttpResponse(HttpRequest* request);
    ~HttpResponse() override;

    HttpRequest* getHttpRequest() const { return m_request; }

    // True only for a complete answer with a 2xx status.
    bool isSucceed() const { return m_succeed; }
    void setSucceed(bool succeed) { m_succeed = succeed; }

    // The status of the answer, or kNoAnswer.
    long getResponseCode() const { return m_code; }
    void setResponseCode(long code) { m_code = code; }

    // The body bytes as received (no terminating zero), also with an error status.
    std::vector<char>* getResponseData() { return &m_data; }
    void setResponseData(std::vector<char> data) { m_data = std::move(data); }

    // The raw header block of the last answer (after redirects).
    std::vector<char>* getResponseHeader() { return &m_header; }
    void setResponseHeader(std::vector<char> header) { m_header = std::move(header); }

    // The transport's error text; empty when an answer arrived.
    const char* getErrorBuffer() const { return m_error.c_str(); }
    void setErrorBuffer(const std::string& error) { m_error = error; }

private:
    HttpRequest* m_request;
    bool m_succeed = false;
    long m_code = kNoAnswer;
    std::vector<char> m_data;
    std::vector<char> m_header;
    std::string m_error;
};

} // namespace engine
