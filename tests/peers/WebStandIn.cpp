/*
 * Answers HTTP requests with scripted pages and turns the recorded requests into calls a test can
 * inspect. Replies are looked up by page name in a map guarded by a mutex, since tests may change
 * it while requests are being served. The recorded requests stay in the HTTP server; each query
 * builds its calls from them afresh, decoding form bodies on the way.
 */
#include "peers/WebStandIn.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace peers {

namespace {

// "%41" and the like: the byte of the two hex digits after i, or -1 when there are not two.
int escapedByte(const std::string& text, size_t i)
{
    // For "%41" at i = 0 the size is 3 and both digits exist; for "%4" the size is 2 and the
    // result is -1.
    if (i + 2 >= text.size())
        return -1;
    const char* first = text.data() + i + 1;
    const char* last = first + 2;
    unsigned int value = 0; // unsigned: from_chars takes no sign
    const std::from_chars_result result = std::from_chars(first, last, value, 16);
    // Both digits must be used: "%4g" parses as 4 but stops one character early, so it is refused.
    return result.ec == std::errc() && result.ptr == last ? static_cast<int>(value) : -1;
}

std::string decode(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // An escape that cannot be read stays in the text as it is. A decoded byte is not looked
        // at again, so "a%2Bb+c" becomes "a+b c": the escaped plus survives and the bare one turns
        // into a space.
        const int escaped = text[i] == '%' ? escapedByte(text, i) : -1;
        if (text[i] == '+') {
            out += ' ';
        } else if (escaped >= 0) {
            out += static_cast<char>(escaped);
            // Skips the two digits; the loop's own step passes the percent sign.
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace

std::string WebCall::field(const std::string& name) const
{
    // The first field of that name wins. A missing field and an empty one both give an empty
    // string; fieldCount() tells them apart.
    for (const auto& f : fields) {
        if (f.first == name)
            return f.second;
    }
    return std::string();
}

size_t WebCall::fieldCount(const std::string& name) const
{
    return static_cast<size_t>(
        std::count_if(fields.begin(), fields.end(), [&](const auto& f) { return f.first == name; }));
}

std::string WebCall::header(const std::string& name) const
{
    // Borrows the request type's own lookup, so names match here just as they do on a request.
    HttpTestRequest probe;
    probe.headers = headers;
    return probe.header(name);
}

bool WebCall::hasHeader(const std::string& name) const
{
    HttpTestRequest probe;
    probe.headers = headers;
    return probe.hasHeader(name);
}

WebStandIn::WebStandIn()
{
    // The fallback captures this object, so it must stay at the same address while the server can
    // call it.
    m_http.setFallback([this](const HttpTestRequest& request) { return replyFor(request); });
}

bool WebStandIn::start()
{
    return m_http.start();
}

void WebStandIn::stop()
{
    m_http.stop();
}

std::string WebStandIn::webSvr() const
{
    // The port is read at the time of the call, so ask for the address after start().
    return "http://127.0.0.1:" + std::to_string(m_http.port());
}

void WebStandIn::answer(const std::string& page, const std::string& body, int status)
{
    answer(page, HttpTestReply::text(body, status));
}

void WebStandIn::answer(const std::string& page, HttpTestReply reply)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pages[page] = std::move(reply);
}

void WebStandIn::answerPort(const std::string& body)
{
    // Takes the place of the default reply, which names this server's own port.
    answer("RequestWebPort.aspx", body);
}

void WebStandIn::forget(const std::string& page)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The page goes back to its default: the server's port for the port page, 404 for the others.
    m_pages.erase(page);
}

HttpTestReply WebStandIn::replyFor(const HttpTestRequest& request)
{
    // Drops the leading slash, so "/a.aspx" is looked up as "a.aspx". The empty check is needed
    // because substr(1) throws on an empty string.
    const std::string page = request.path.empty() ? std::string() : request.path.substr(1);
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_pages.find(page);
    if (found != m_pages.end())
        return found->second;
    // Unscripted, the port page tells the port the server listens on, so every other
    // page is found here too.
    if (page == "RequestWebPort.aspx")
        return HttpTestReply::text(std::to_string(m_http.port()));
    return HttpTestReply::text("not found", 404);
}

std::vector<WebCall> WebStandIn::calls() const
{
    std::vector<WebCall> out;
    for (const HttpTestRequest& request : m_http.requests()) {
        WebCall call;
        call.page = request.path.empty() ? std::string() : request.path.substr(1);
        call.method = request.method;
        call.body = request.body;
        call.headers = request.headers;
        // A multipart body is not split into fields; the test reads it from body. A request
        // without a Content-Type is parsed as a form.
        if (request.header("Content-Type").find("multipart/") == std::string::npos)
            call.fields = parseForm(request.body);
        out.push_back(std::move(call));
    }
    return out;
}

std::vector<WebCall> WebStandIn::callsTo(const std::string& page) const
{
    std::vector<WebCall> out;
    // calls() returns a fresh list, so moving entries out of it does not touch the server's
    // record.
    for (WebCall& call : calls()) {
        if (call.page == page)
            out.push_back(std::move(call));
    }
    return out;
}

std::vector<std::string> WebStandIn::pages() const
{
    std::vector<std::string> out;
    for (const WebCall& call : calls())
        out.push_back(call.page);
    return out;
}

bool WebStandIn::waitForCalls(size_t count, std::chrono::milliseconds timeout) const
{
    return m_http.waitForRequests(count, timeout);
}

FormFields WebStandIn::parseForm(const std::string& body)
{
    FormFields fields;
    size_t start = 0;
    // "a=1&&b" gives a = "1", skips the empty piece, then gives b with an empty value. After the
    // last piece start is one past the size, which ends the loop.
    while (start <= body.size() && !body.empty()) {
        size_t end = body.find('&', start);
        if (end == std::string::npos)
            end = body.size();
        const std::string pair = body.substr(start, end - start);
        if (!pair.empty()) {
            // Split at the first equals sign and before decoding, so "x=a=b" keeps "a=b" as the
            // value, and an escaped "%26" or "%3D" stays data instead of acting as a separator.
            const size_t eq = pair.find('=');
            if (eq == std::string::npos)
                fields.emplace_back(decode(pair), std::string());
            else
                fields.emplace_back(decode(pair.substr(0, eq)), decode(pair.substr(eq + 1)));
        }
        start = end + 1;
    }
    return fields;
}

} // namespace peers
