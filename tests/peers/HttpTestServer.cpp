// Loopback HTTP/1.1 server for tests. Enough of the protocol for our client: request
// line, headers, a Content-Length body, "Expect: 100-continue" and keep-alive.
#include "HttpTestServer.h"

#include "peers/LoopbackSocket.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/socket.h>
#include <system_error>
#include <unistd.h>

namespace peers {

namespace {

// Checked before each receive, so a head may pass it by up to one 4096-byte chunk if the blank
// line arrives in that chunk.
constexpr size_t kMaxHeadBytes = 64 * 1024;
constexpr size_t kMaxBodyBytes = 16 * 1024 * 1024;
// Out of descriptors with none kept in reserve: the accept waits this long, or until one
// of the server's connections ends, before it tries again.
constexpr std::chrono::milliseconds kOutOfDescriptorsPause { 100 };

// Errors after which accepting is worth another try; acceptLoop() ends on others, apart from EINTR
// and ECONNABORTED.
bool outOfDescriptors(int error)
{
    return error == EMFILE || error == ENFILE || error == ENOBUFS || error == ENOMEM;
}

// Gives -1 on failure, which is also how m_spareFd says that nothing is in reserve, so callers
// store the result unchecked.
int openSpare()
{
    return ::open("/dev/null", O_RDONLY | O_CLOEXEC);
}

std::string lowered(std::string text)
{
    // The unsigned char parameter matters: std::tolower() is undefined for the negative values a
    // plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string trimmed(const std::string& text)
{
    size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos)
        return {};
    size_t end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

const char* reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    // An unlisted status still gets a well-formed line: 418 becomes "HTTP/1.1 418 Status".
    default:
        return "Status";
    }
}

// Appends what one recv() gives; false on end of stream or error.
bool receiveMore(int fd, std::string& buffer)
{
    char chunk[4096];
    for (;;) {
        ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        // A signal that interrupts the wait is no end of stream, so the receive is repeated.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        buffer.append(chunk, static_cast<size_t>(n));
        return true;
    }
}

} // namespace

// The first of several headers with the same name wins. An absent header and one with an empty
// value look alike here; hasHeader() tells them apart.
std::string HttpTestRequest::header(const std::string& name) const
{
    std::string wanted = lowered(name);
    for (const auto& [key, value] : headers) {
        if (lowered(key) == wanted)
            return value;
    }
    return {};
}

bool HttpTestRequest::hasHeader(const std::string& name) const
{
    std::string wanted = lowered(name);
    return std::any_of(
        headers.begin(), headers.end(), [&](const auto& entry) { return lowered(entry.first) == wanted; });
}

HttpTestReply HttpTestReply::text(std::string body, int status)
{
    HttpTestReply reply;
    reply.status = status;
    reply.body = std::move(body);
    return reply;
}

HttpTestReply HttpTestReply::dropped()
{
    HttpTestReply reply;
    reply.drop = true;
    return reply;
}

HttpTestReply& HttpTestReply::delayed(std::chrono::milliseconds by)
{
    delay = by;
    return *this;
}

HttpTestReply& HttpTestReply::held()
{
    holdUntilReleased = true;
    return *this;
}

HttpTestReply& HttpTestReply::withHeader(std::string name, std::string value)
{
    headers.emplace_back(std::move(name), std::move(value));
    return *this;
}

// With a fallback in place from the start, replyFor() has something to call even before a page is
// set.
HttpTestServer::HttpTestServer()
    : m_fallback([](const HttpTestRequest&) { return HttpTestReply::text("not found", 404); })
{
}

// A std::thread destroyed while joinable ends the program, so the threads must be joined before
// the members go.
HttpTestServer::~HttpTestServer()
{
    stop();
}

bool HttpTestServer::start()
{
    const int fd = listenOnLoopback(false, 0, 64, &m_port);
    if (fd < 0)
        return false;
    m_listenFd = fd;
    // Set before the accept thread exists and cleared after it is joined; in between only that
    // thread touches it, which is why it needs no lock.
    m_spareFd = openSpare();
    m_stopping = false;
    m_acceptThread = std::thread([this] { acceptLoop(); });
    return true;
}

void HttpTestServer::stop()
{
    // Makes a second call, or one on a server never started, do nothing; the destructor relies on
    // this after an explicit stop().
    if (m_listenFd < 0)
        return;
    {
        // Set under the mutex so that a waiter cannot test m_stopping, miss the change and then
        // sleep through the notification.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    // Wakes the blocked accept().
    ::shutdown(m_listenFd, SHUT_RDWR);
    // Joined before the connections are shut down: from here on nothing adds a descriptor or a
    // thread that the steps below would miss. The listening descriptor is closed only afterwards,
    // since the loop still uses it.
    if (m_acceptThread.joinable())
        m_acceptThread.join();
    ::close(m_listenFd);
    m_listenFd = -1;
    if (m_spareFd >= 0)
        ::close(m_spareFd);
    m_spareFd = -1;

    std::map<uint64_t, std::thread> threads;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Shut down, not closed: this wakes a thread blocked in recv() or send(), while the close
        // stays with serveConnection(). That function removes a descriptor from the set under this
        // same mutex, so those listed are still open.
        for (int fd : m_openFds)
            ::shutdown(fd, SHUT_RDWR);
        // Taken out so that the joins happen without the mutex; each connection thread needs it
        // once more to finish, and joining under it would deadlock.
        threads.swap(m_connectionThreads);
        m_ended.clear();
    }
    m_changed.notify_all();
    for (auto& entry : threads)
        entry.second.join();
}

std::string HttpTestServer::url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

void HttpTestServer::setPage(const std::string& path, int status, std::string body)
{
    // The body lives in the handler and is copied into each reply, so the page can be served
    // repeatedly and by several threads at once.
    setHandler(path, [status, body = std::move(body)](const HttpTestRequest&) {
        return HttpTestReply::text(body, status);
    });
}

void HttpTestServer::setHandler(const std::string& path, HttpTestHandler handler)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_handlers[path] = std::move(handler);
}

void HttpTestServer::setFallback(HttpTestHandler handler)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fallback = std::move(handler);
}

void HttpTestServer::releaseHeld()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A counter rather than a flag: it frees the replies held at this moment, while one held
        // later notes the new value and waits for the next call.
        ++m_releaseGeneration;
    }
    m_changed.notify_all();
}

size_t HttpTestServer::heldCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_held;
}

bool HttpTestServer::waitForHeld(size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The condition variable is shared by all kinds of waiters, hence the predicate here and
    // notify_all() elsewhere. On timeout the result is whether the count is reached by then.
    return m_changed.wait_for(lock, timeout, [&] { return m_held >= count; });
}

void HttpTestServer::setRecording(bool on)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Switching off stops further recording but keeps the requests already stored.
    m_recording = on;
}

std::vector<HttpTestRequest> HttpTestServer::requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Returns a copy, so the caller can read it while connection threads go on recording.
    return m_requests;
}

size_t HttpTestServer::requestCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests.size();
}

bool HttpTestServer::waitForRequests(size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, timeout, [&] { return m_requests.size() >= count; });
}

size_t HttpTestServer::refusedCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_refused;
}

size_t HttpTestServer::threadCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_connectionThreads.size();
}

// At the descriptor limit accept() fails at once whether or not a connection waits, and a
// connection it cannot take stays queued: the descriptor kept in reserve is given up to take
// it, and unless one can be had again afterwards the connection is closed on the spot. So
// every connection is answered or refused, and the loop never spins on a full table.
void HttpTestServer::acceptLoop()
{
    // True during a stretch of refusals, so that its start and its end are each logged once and
    // not per connection.
    bool refusing = false;
    for (;;) {
        int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        // Saved at once, because the close() and open() calls below may overwrite errno.
        int error = fd < 0 ? errno : 0;
        bool refused = false;
        if (fd < 0 && outOfDescriptors(error)) {
            if (m_spareFd >= 0) {
                ::close(m_spareFd);
                fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
                error = fd < 0 ? errno : 0;
                m_spareFd = openSpare();
                // The connection is kept only if the reserve could be refilled as well. With a
                // full table, the accept uses the slot just freed, openSpare() fails, the
                // connection is closed, and its slot becomes the reserve again.
                if (fd >= 0 && m_spareFd < 0) {
                    ::close(fd);
                    fd = -1;
                    refused = true;
                    m_spareFd = openSpare();
                }
            } else {
                // No reserve to give up: try to regain one. The error stays set, so the loop
                // pauses below before the next accept.
                m_spareFd = openSpare();
            }
        }
        // Must come before the lock below, since reapEnded() takes the same non-recursive mutex.
        reapEnded();
        std::unique_lock<std::mutex> lock(m_mutex);
        // stop() sets the flag before it shuts the listener down, so the accept that fails from
        // the shutdown ends here. A connection accepted in that moment is not yet in m_openFds and
        // has to be closed here.
        if (m_stopping) {
            if (fd >= 0)
                ::close(fd);
            return;
        }
        if (refused) {
            ++m_refused;
            if (!refusing)
                std::fprintf(stderr, "[http] out of descriptors: new connections are closed\n");
            refusing = true;
            continue;
        }
        if (fd < 0) {
            // These concern one interrupted call or one connection its peer gave up, not the
            // listener.
            if (error == EINTR || error == ECONNABORTED)
                continue;
            if (outOfDescriptors(error)) {
                // An ended connection has closed its descriptor before it is listed in m_ended, so
                // waking on that list means one has been freed.
                m_changed.wait_for(
                    lock, kOutOfDescriptorsPause, [&] { return m_stopping || !m_ended.empty(); });
                continue;
            }
            return;
        }
        if (refusing)
            std::fprintf(stderr, "[http] descriptors free again: connections are taken\n");
        refusing = false;
        // Lost in a race with another thread for the last descriptor: kept again when one is free.
        if (m_spareFd < 0)
            m_spareFd = openSpare();
        const uint64_t id = m_nextConnection++;
        // Registered while the mutex is held. Even a connection that ends immediately must wait
        // for the mutex to list its id, and by then its thread is in the map.
        m_openFds.insert(fd);
        try {
            m_connectionThreads.emplace(id, std::thread([this, id, fd] { serveConnection(id, fd); }));
        } catch (const std::system_error&) {
            // No thread to be had: this connection is refused, the server goes on.
            m_openFds.erase(fd);
            ::close(fd);
            ++m_refused;
        }
    }
}

void HttpTestServer::reapEnded()
{
    std::vector<std::thread> ended;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (uint64_t id : m_ended) {
            auto it = m_connectionThreads.find(id);
            // stop() may already have taken the thread and joined it itself, leaving only the id.
            // Ids are not reused, so a leftover one cannot match a later connection.
            if (it == m_connectionThreads.end())
                continue;
            ended.push_back(std::move(it->second));
            m_connectionThreads.erase(it);
        }
        m_ended.clear();
    }
    // Joined outside the lock: a listed thread may still have to release the mutex and send its
    // last notification.
    for (std::thread& thread : ended)
        thread.join();
}

void HttpTestServer::serveConnection(uint64_t id, int fd)
{
    // Outlives the single request: bytes received beyond one request are the start of the next and
    // must carry over.
    std::string buffer;
    for (;;) {
        HttpTestRequest request;
        bool keepAlive = true;
        if (!readRequest(fd, buffer, request, keepAlive))
            break;
        {
            // Recorded before the handler runs, so waitForRequests() can return while the answer
            // is still being made, delayed or held.
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_recording)
                m_requests.push_back(request);
        }
        m_changed.notify_all();

        HttpTestReply reply = replyFor(request);
        if (!waitBeforeAnswer(reply))
            break;
        // The length is sent for HEAD too, though the body is then left out. On a kept connection
        // it is how the client finds where the answer ends.
        std::string answer = "HTTP/1.1 " + std::to_string(reply.status) + " " + reasonPhrase(reply.status)
            + "\r\nContent-Length: " + std::to_string(reply.body.size()) + "\r\n";
        for (const auto& [name, value] : reply.headers)
            answer += name + ": " + value + "\r\n";
        if (!keepAlive)
            answer += "Connection: close\r\n";
        answer += "\r\n";
        if (request.method != "HEAD")
            answer += reply.body;
        if (!sendAll(fd, answer) || !keepAlive)
            break;
    }
    {
        // Closed and listed as ended at once: a client that sees the end finds the thread
        // ready to be joined.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_openFds.erase(fd);
        ::close(fd);
        m_ended.push_back(id);
    }
    m_changed.notify_all();
}

// Consumes exactly one request from the buffer. False covers a peer that closed between requests
// as well as malformed or oversized input; the caller then closes without an answer.
bool HttpTestServer::readRequest(int fd, std::string& buffer, HttpTestRequest& request, bool& keepAlive)
{
    size_t headEnd;
    while ((headEnd = buffer.find("\r\n\r\n")) == std::string::npos) {
        if (buffer.size() > kMaxHeadBytes || !receiveMore(fd, buffer))
            return false;
    }
    std::string head = buffer.substr(0, headEnd);
    buffer.erase(0, headEnd + 4);

    size_t lineEnd = head.find("\r\n");
    std::string requestLine = head.substr(0, lineEnd);
    size_t firstSpace = requestLine.find(' ');
    size_t secondSpace = requestLine.find(' ', firstSpace == std::string::npos ? 0 : firstSpace + 1);
    if (firstSpace == std::string::npos || secondSpace == std::string::npos)
        return false;
    request.method = requestLine.substr(0, firstSpace);
    // For "GET /a?k=v HTTP/1.1" the spaces are at 3 and 10, so the target is the 6 characters from
    // 4, "/a?k=v"; it splits into path "/a" and query "k=v".
    request.target = requestLine.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    std::string version = requestLine.substr(secondSpace + 1);
    size_t question = request.target.find('?');
    request.path = request.target.substr(0, question);
    if (question != std::string::npos)
        request.query = request.target.substr(question + 1);

    size_t position = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
    while (position < head.size()) {
        size_t end = head.find("\r\n", position);
        // The blank line was cut off together with the last header's line break, so that header
        // runs to the end of the head.
        if (end == std::string::npos)
            end = head.size();
        std::string line = head.substr(position, end - position);
        position = end + 2;
        size_t colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        request.headers.emplace_back(trimmed(line.substr(0, colon)), trimmed(line.substr(colon + 1)));
    }

    std::string connection = lowered(request.header("Connection"));
    // HTTP/1.1 keeps the connection unless told to close; for another version the client has to
    // ask for keep-alive.
    keepAlive = version == "HTTP/1.1" ? connection != "close" : connection == "keep-alive";

    size_t length = 0;
    std::string lengthText = request.header("Content-Length");
    if (!lengthText.empty()) {
        char* end = nullptr;
        unsigned long long parsed = std::strtoull(lengthText.c_str(), &end, 10);
        // Refuses text without digits, trailing characters and lengths above the limit. A number
        // too large for the type is covered too, as strtoull() then returns the maximum value.
        if (end == lengthText.c_str() || *end != '\0' || parsed > kMaxBodyBytes)
            return false;
        length = static_cast<size_t>(parsed);
    }
    // Sent before the body is read, because such a client may hold the body back until it sees
    // this line.
    if (length > 0 && lowered(request.header("Expect")) == "100-continue"
        && !sendAll(fd, "HTTP/1.1 100 Continue\r\n\r\n"))
        return false;
    while (buffer.size() < length) {
        if (!receiveMore(fd, buffer))
            return false;
    }
    request.body = buffer.substr(0, length);
    buffer.erase(0, length);
    return true;
}

HttpTestReply HttpTestServer::replyFor(const HttpTestRequest& request)
{
    HttpTestHandler handler;
    {
        // The handler is copied under the lock and called without it, so it may call the server's
        // own methods, take its time, or be replaced while it runs.
        std::lock_guard<std::mutex> lock(m_mutex);
        auto found = m_handlers.find(request.path);
        handler = found != m_handlers.end() ? found->second : m_fallback;
    }
    return handler(request);
}

bool HttpTestServer::waitBeforeAnswer(const HttpTestReply& reply)
{
    // Tested first, so a dropped reply closes at once even if it also has a delay or is held.
    if (reply.drop)
        return false;
    std::unique_lock<std::mutex> lock(m_mutex);
    // True only when the server is stopping; when the delay simply runs out the predicate is false
    // and the reply goes on. Other notifications do not shorten the delay.
    if (reply.delay.count() > 0 && m_changed.wait_for(lock, reply.delay, [&] { return m_stopping; }))
        return false;
    if (!reply.holdUntilReleased)
        return !m_stopping;
    ++m_held;
    // Read under the same lock that raises m_held: once a test sees the reply counted, its
    // releaseHeld() is sure to change this number, say from 4 to 5, and free the reply.
    uint64_t generation = m_releaseGeneration;
    m_changed.notify_all();
    m_changed.wait(lock, [&] { return m_stopping || m_releaseGeneration != generation; });
    // Lowered by the woken thread itself, so heldCount() may still include the reply for a moment
    // after releaseHeld() returns.
    --m_held;
    return !m_stopping;
}

} // namespace peers
