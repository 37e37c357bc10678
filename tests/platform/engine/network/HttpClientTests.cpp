// The HTTP client against a real HTTP/1.1 server on 127.0.0.1: answers, HTTP errors,
// refused and dropped connections, time-outs, many requests at once, and who holds the
// request when.
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "engine/scene/Director.h"
#include "kit/TempFolder.h"
#include "peers/HttpTestServer.h"
#include "peers/LoopbackSocket.h"

#include <chrono>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <thread>
#include <vector>

using namespace engine;
using peers::HttpTestReply;
using peers::HttpTestRequest;
using peers::HttpTestServer;
using namespace std::chrono_literals;

namespace {

// What a callback saw, copied by value: the request may be destroyed by the end of the frame that
// delivered it, while the tests look at the answer afterwards.
struct Answer {
    std::string tag;
    long code = 0;
    bool succeed = false;
    std::string body;
    std::string error;
    void* userData = nullptr;
    std::thread::id thread;
    // The Director's frame count when the callback ran; tests compare it with a count taken
    // earlier to tell in which frame an answer was delivered.
    uint64_t frame = 0;
};

// A request that reports its own destruction.
class WatchedRequest : public HttpRequest {
public:
    explicit WatchedRequest(bool* destroyed)
        : m_destroyed(destroyed)
    {
    }
    ~WatchedRequest() override { *m_destroyed = true; }

private:
    // Belongs to the test and must outlive the request, whose destructor writes to it.
    bool* m_destroyed;
};

// Runs a local server and collects answers in m_answers. Frames pass only when a test calls
// mainLoop, itself or through runUntilAnswers, so a test decides when callbacks may run.
class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Director::getInstance()->reset();
        // A fatal failure here keeps the test body from running, so no test goes on without a
        // server.
        ASSERT_TRUE(m_server.start());
    }

    void TearDown() override
    {
        // The client goes first: the prepared callbacks capture this fixture, and destroying the
        // client drops the requests still under way without calling them.
        HttpClient::destroyInstance();
        m_server.stop();
        Director::getInstance()->reset();
    }

    // The caller owns the one reference of the new request and has to release it after sending, as
    // sendAndRelease does.
    HttpRequest* makeRequest(
        const std::string& url, const std::string& tag, HttpRequest::Type type = HttpRequest::Type::GET)
    {
        auto* request = new HttpRequest();
        prepare(request, url, tag, type);
        return request;
    }

    // Kept apart from makeRequest so that a WatchedRequest, which the test creates itself, gets
    // the same recording callback.
    void prepare(HttpRequest* request, const std::string& url, const std::string& tag, HttpRequest::Type type)
    {
        request->setUrl(url);
        request->setTag(tag);
        request->setRequestType(type);
        request->setResponseCallback([this](HttpClient*, HttpResponse* response) {
            Answer answer;
            answer.tag = response->getHttpRequest()->getTag();
            answer.code = response->getResponseCode();
            answer.succeed = response->isSucceed();
            // Copied by range, not as a C string, so a zero byte in the body does not end it.
            answer.body.assign(response->getResponseData()->begin(), response->getResponseData()->end());
            answer.error = response->getErrorBuffer();
            answer.userData = response->getHttpRequest()->getUserData();
            answer.thread = std::this_thread::get_id();
            answer.frame = Director::getInstance()->getTotalFrames();
            m_answers.push_back(answer);
        });
    }

    // Sends and drops the caller's reference, as the application does.
    void sendAndRelease(HttpRequest* request)
    {
        // The client takes its own reference when it accepts a request, so the release below
        // leaves the request alive until its callback has run. If send refuses the request, that
        // release destroys it.
        HttpClient::getInstance()->send(request);
        request->release();
    }

    // Runs frames as results come in until count answers are there.
    bool runUntilAnswers(size_t count, std::chrono::milliseconds timeout = 10s)
    {
        // The deadline is fixed once, so the time-out bounds the whole run and not each single
        // wait.
        auto deadline = std::chrono::steady_clock::now() + timeout;
        while (m_answers.size() < count) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            // The cast above cuts down to whole milliseconds, so less than one left already counts
            // as run out.
            if (left.count() <= 0)
                return false;
            // Waiting delivers nothing by itself; the callbacks run in the frame that follows. The
            // result can be ignored because the loop looks at the number of answers and at the
            // deadline. One frame may bring several answers, so there can be more than count at
            // the end.
            HttpClient::getInstance()->waitForResponses(left);
            Director::getInstance()->mainLoop();
        }
        return true;
    }

    // Gives the first answer with this tag, so tags have to be unique within a test. The pointer
    // goes into m_answers and is good only until the next answer is added.
    const Answer* answerFor(const std::string& tag) const
    {
        for (const Answer& answer : m_answers) {
            if (answer.tag == tag)
                return &answer;
        }
        return nullptr;
    }

    HttpTestServer m_server;
    // In order of delivery, which for requests under way together need not be the order of
    // sending. Such tests look answers up by tag, not by index.
    std::vector<Answer> m_answers;
};

TEST_F(HttpClientTest, AnswersAndHttpErrorsReachTheCallbackOnTheMainThread)
{
    struct Case {
        const char* path;
        int status;
        const char* body;
        bool succeed;
    };
    const Case cases[] = {
        { "/ok", 200, "hello", true },
        { "/empty", 200, "", true },
        { "/missing", 404, "no such page", false },
        { "/broken", 500, "server fault", false },
    };
    int userData = 7;
    for (const Case& c : cases) {
        m_server.setPage(c.path, c.status, c.body);
        // The path serves as the tag too, which is how the second loop finds the answer to each
        // case.
        HttpRequest* request = makeRequest(m_server.url(c.path), c.path);
        request->setUserData(&userData);
        sendAndRelease(request);
    }
    ASSERT_TRUE(runUntilAnswers(std::size(cases)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const Answer* answer = answerFor(c.path);
        ASSERT_NE(answer, nullptr);
        EXPECT_EQ(answer->code, c.status);
        EXPECT_EQ(answer->body, c.body);
        EXPECT_EQ(answer->succeed, c.succeed);
        // An HTTP error is still an answer: for 404 and 500 the code and the body come through and
        // only succeed is false. The error text is kept for requests that got no answer at all.
        EXPECT_STREQ(answer->error.c_str(), "");
        EXPECT_EQ(answer->userData, &userData);
        // This thread runs mainLoop, so it is the one the callback must have run on.
        EXPECT_EQ(answer->thread, std::this_thread::get_id());
    }
    EXPECT_EQ(HttpClient::getInstance()->getPendingCount(), 0u);
}

TEST_F(HttpClientTest, AnAnswerOverItsBoundIsDroppedAsNoAnswer)
{
    testkit::ConsoleCapture console;
    struct Case {
        const char* tag;
        size_t limit; // 0: the default bound
        size_t size;
        bool kept;
    };
    // Each bound is tried with a body of exactly that size, which is kept, and with one byte more,
    // which is dropped. The bound itself is therefore still allowed.
    const Case cases[] = {
        { "at the bound", 1000, 1000, true },
        { "one byte over", 1000, 1001, false },
        { "far over", 1000, 300000, false },
        { "default bound, at it", 0, HttpRequest::kDefaultMaxResponseBytes, true },
        { "default bound, one byte over", 0, HttpRequest::kDefaultMaxResponseBytes + 1, false },
    };
    for (const Case& c : cases) {
        // The index in the table makes the path, "/0" to "/4", because the tags contain blanks and
        // commas.
        const std::string path = std::string("/") + std::to_string(&c - cases);
        m_server.setPage(path, 200, std::string(c.size, 'b'));
        HttpRequest* request = makeRequest(m_server.url(path), c.tag);
        // With 0 the setter is not called at all, so these cases try the bound a new request
        // starts with.
        if (c.limit)
            request->setMaxResponseBytes(c.limit);
        sendAndRelease(request);
    }
    ASSERT_TRUE(runUntilAnswers(std::size(cases)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        const Answer* answer = answerFor(c.tag);
        ASSERT_NE(answer, nullptr);
        // The bound that really applied, for the expected texts. The case "far over" looks for the
        // line "HTTP answer to far over over 1000 bytes; dropped".
        const size_t limit = c.limit ? c.limit : HttpRequest::kDefaultMaxResponseBytes;
        const std::string line
            = std::string("HTTP answer to ") + c.tag + " over " + std::to_string(limit) + " bytes; dropped";
        if (c.kept) {
            EXPECT_EQ(answer->code, 200);
            EXPECT_EQ(answer->body.size(), c.size);
            // The line holds the tag, so the lines logged for the dropped cases cannot be mistaken
            // for one about this case.
            EXPECT_FALSE(console.contains(line));
        } else {
            // A cut-off answer is no answer: nothing of its body reaches the caller.
            EXPECT_EQ(answer->code, -1);
            EXPECT_FALSE(answer->succeed);
            EXPECT_TRUE(answer->body.empty());
            EXPECT_NE(answer->error.find("over " + std::to_string(limit) + " bytes"), std::string::npos)
                << answer->error;
            EXPECT_TRUE(console.contains(line));
        }
    }
}

TEST_F(HttpClientTest, PostSendsTheBodyBytesAndHeaderLinesAsGiven)
{
    m_server.setPage("/form", 200, "taken");
    const char bodyBytes[] = "gameid=1&name=a b&bin=\0\x01\xff";
    // The length is given because the text has a zero byte in the middle, where a plain C string
    // would end. The 1 taken off is the closing zero that sizeof counts.
    const std::string body(bodyBytes, sizeof bodyBytes - 1);
    HttpRequest* post = makeRequest(m_server.url("/form"), "post", HttpRequest::Type::POST);
    post->setRequestData(body.data(), body.size());
    // "Expect:" has no value and is there to keep that header out of the request; the server's
    // view is checked below.
    post->setHeaders({ "Content-Type: multipart/form-data; boundary=xyz", "X-Extra: one", "Expect:" });
    sendAndRelease(post);
    HttpRequest* get = makeRequest(m_server.url("/form?id=3"), "get");
    // A GET sends no body even when data was set: the server must see an empty one.
    get->setRequestData("ignored", 7);
    sendAndRelease(get);
    // As big as the application's multipart uploads; sent after a "100 Continue".
    std::string upload(262144, '\0');
    // The pattern repeats every 251 bytes, which does not divide the usual block sizes, so a block
    // lost, doubled or swapped on the way changes the content. The first bytes are 0, 31 and 62.
    for (size_t i = 0; i < upload.size(); ++i)
        upload[i] = static_cast<char>(i * 31 % 251);
    HttpRequest* big = makeRequest(m_server.url("/upload"), "upload", HttpRequest::Type::POST);
    big->setRequestData(upload.data(), upload.size());
    sendAndRelease(big);
    ASSERT_TRUE(runUntilAnswers(3));
    // No page is set for this path, hence the 404. Only the body that reached the server matters
    // here.
    EXPECT_EQ(answerFor("upload")->code, 404);

    std::map<std::string, HttpTestRequest> byMethod;
    // The three requests may arrive in any order, so they are sorted by method. The upload is a
    // POST too and is kept out of the map, where it could replace the form post.
    for (const HttpTestRequest& seen : m_server.requests()) {
        if (seen.path == "/upload")
            EXPECT_TRUE(seen.body == upload) << "upload of " << seen.body.size() << " bytes";
        else
            byMethod[seen.method] = seen;
    }
    // Checked before the lookup below, since operator[] would quietly put in an empty request if
    // none had come.
    ASSERT_EQ(byMethod.count("POST"), 1u);
    const HttpTestRequest& seenPost = byMethod["POST"];
    EXPECT_EQ(seenPost.body, body);
    EXPECT_EQ(seenPost.header("Content-Type"), "multipart/form-data; boundary=xyz");
    EXPECT_EQ(seenPost.header("X-Extra"), "one");
    EXPECT_FALSE(seenPost.hasHeader("Expect"));
    ASSERT_EQ(byMethod.count("GET"), 1u);
    EXPECT_EQ(byMethod["GET"].query, "id=3");
    EXPECT_EQ(byMethod["GET"].body, "");
}

TEST_F(HttpClientTest, NoHttpAnswerGivesMinusOneWithAnErrorText)
{
    m_server.setHandler("/drop", [](const HttpTestRequest&) { return HttpTestReply::dropped(); });
    // Stays in scope for the whole test because the first case uses its port.
    const peers::RefusingPort refusing;
    ASSERT_GT(refusing.port(), 0);
    struct Case {
        const char* what;
        std::string url;
    };
    const Case cases[] = {
        { "connection refused", "http://127.0.0.1:" + std::to_string(refusing.port()) + "/x" },
        { "connection closed without an answer", m_server.url("/drop") },
        { "no such scheme", "gopher://127.0.0.1/" },
        { "local files are not reachable", "file:///etc/hostname" },
    };
    // Unlike a request with an empty address, which send refuses, each of these is accepted and
    // gets its callback, even where the scheme is not allowed.
    for (const Case& c : cases)
        sendAndRelease(makeRequest(c.url, c.what));
    ASSERT_TRUE(runUntilAnswers(std::size(cases)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Answer* answer = answerFor(c.what);
        ASSERT_NE(answer, nullptr);
        EXPECT_EQ(answer->code, HttpResponse::kNoAnswer);
        EXPECT_FALSE(answer->succeed);
        EXPECT_FALSE(answer->error.empty());
        EXPECT_EQ(answer->body, "");
    }
}

TEST_F(HttpClientTest, RedirectsAreFollowedOnlyToWebAddresses)
{
    m_server.setHandler("/old", [&](const HttpTestRequest&) {
        return HttpTestReply::text("moved", 302).withHeader("Location", m_server.url("/new"));
    });
    m_server.setPage("/new", 200, "new place");
    m_server.setHandler("/to-file", [](const HttpTestRequest&) {
        return HttpTestReply::text("moved", 302).withHeader("Location", "file:///etc/hostname");
    });
    sendAndRelease(makeRequest(m_server.url("/old"), "web"));
    sendAndRelease(makeRequest(m_server.url("/to-file"), "file"));
    ASSERT_TRUE(runUntilAnswers(2));
    // The callback sees only the end of the chain: the 302 and its body "moved" are not reported.
    EXPECT_EQ(answerFor("web")->code, 200);
    EXPECT_EQ(answerFor("web")->body, "new place");
    // A redirect that may not be followed counts as no answer, so the 302 is not handed on in its
    // place and its body is held back too.
    EXPECT_EQ(answerFor("file")->code, HttpResponse::kNoAnswer);
    EXPECT_EQ(answerFor("file")->body, "");
}

TEST_F(HttpClientTest, AnAnswerLateBeyondTheReadTimeOutIsNoAnswer)
{
    EXPECT_EQ(HttpClient::getInstance()->getTimeoutForConnect(), HttpClient::kDefaultConnectTimeoutSeconds);
    EXPECT_EQ(HttpClient::getInstance()->getTimeoutForRead(), HttpClient::kDefaultReadTimeoutSeconds);
    // In seconds, and set before the request is sent. The defaults are checked first, while
    // nothing has changed them.
    HttpClient::getInstance()->setTimeoutForRead(1);
    // A held reply is not sent until releaseHeld, so the time-out is sure to come first.
    m_server.setHandler(
        "/slow", [](const HttpTestRequest&) { return HttpTestReply::text("too late").held(); });
    auto started = std::chrono::steady_clock::now();
    sendAndRelease(makeRequest(m_server.url("/slow"), "slow"));
    ASSERT_TRUE(runUntilAnswers(1));
    auto waited = std::chrono::steady_clock::now() - started;

    const Answer& answer = m_answers.front();
    EXPECT_EQ(answer.code, HttpResponse::kNoAnswer);
    EXPECT_NE(answer.error.find("timed out"), std::string::npos) << answer.error;
    EXPECT_EQ(answer.body, "");
    // Shows that the client did wait before it gave up. The limit is a little under the full
    // second to leave room for timer inaccuracy; the upper limit is the ten seconds of
    // runUntilAnswers.
    EXPECT_GE(waited, 900ms);
    m_server.releaseHeld();
}

TEST_F(HttpClientTest, ManyRequestsRunAtOnceAndASlowOneHoldsNoneBack)
{
    constexpr int kCount = 40;
    m_server.setHandler(
        "/held", [](const HttpTestRequest&) { return HttpTestReply::text("finally").held(); });
    // Answers the paths that have no page or handler of their own, each with its own text: "/7"
    // gives "page/7", so a mixed-up answer would show.
    m_server.setFallback(
        [](const HttpTestRequest& request) { return HttpTestReply::text("page" + request.path); });
    sendAndRelease(makeRequest(m_server.url("/held"), "held"));
    // The slow request must have reached the server before the others are sent; otherwise they
    // might be done before it held anything up.
    ASSERT_TRUE(m_server.waitForHeld(1, 5s));
    for (int i = 0; i < kCount; ++i)
        sendAndRelease(makeRequest(m_server.url("/" + std::to_string(i)), std::to_string(i)));

    // Exactly the 40 quick ones: the held request cannot answer yet, so it is still the one
    // pending below.
    ASSERT_TRUE(runUntilAnswers(kCount));
    EXPECT_EQ(answerFor("held"), nullptr);
    EXPECT_EQ(HttpClient::getInstance()->getPendingCount(), 1u);
    for (int i = 0; i < kCount; ++i) {
        SCOPED_TRACE(i);
        const Answer* answer = answerFor(std::to_string(i));
        ASSERT_NE(answer, nullptr);
        EXPECT_EQ(answer->code, 200);
        EXPECT_EQ(answer->body, "page/" + std::to_string(i));
    }

    m_server.releaseHeld();
    ASSERT_TRUE(runUntilAnswers(kCount + 1));
    EXPECT_EQ(answerFor("held")->body, "finally");
}

TEST_F(HttpClientTest, TheCallbackRunsOnlyInAFrameAndTheClientHoldsTheRequestUntilThen)
{
    m_server.setPage("/ok", 200, "fine");
    bool destroyed = false;
    auto* request = new WatchedRequest(&destroyed);
    prepare(request, m_server.url("/ok"), "watched", HttpRequest::Type::GET);
    sendAndRelease(request);
    EXPECT_FALSE(destroyed);
    // The caller's reference is gone and the one left is the client's. It is also what makes it
    // valid to use the pointer here.
    EXPECT_EQ(request->getReferenceCount(), 1u);

    // Returns once the answer is in, but leaves it undelivered.
    ASSERT_TRUE(HttpClient::getInstance()->waitForResponses(10s));
    EXPECT_TRUE(m_answers.empty()) << "no callback outside a frame";
    EXPECT_FALSE(destroyed);
    // Taken before the loop runs: the frame is already counted when callbacks run, so the answer
    // must carry a higher number.
    uint64_t frame = Director::getInstance()->getTotalFrames();
    Director::getInstance()->mainLoop();
    ASSERT_EQ(m_answers.size(), 1u);
    EXPECT_GT(m_answers.front().frame, frame);
    // The client lets go of the request in the same frame, after the callback; the pointer must
    // not be used from here on.
    EXPECT_TRUE(destroyed);
}

TEST_F(HttpClientTest, DestroyingTheClientDropsRequestsUnderWayWithoutCallbacks)
{
    m_server.setHandler("/held", [](const HttpTestRequest&) { return HttpTestReply::text("late").held(); });
    m_server.setPage("/ok", 200, "fine");
    bool heldDestroyed = false;
    bool answeredDestroyed = false;
    auto* held = new WatchedRequest(&heldDestroyed);
    prepare(held, m_server.url("/held"), "held", HttpRequest::Type::GET);
    sendAndRelease(held);
    auto* answered = new WatchedRequest(&answeredDestroyed);
    prepare(answered, m_server.url("/ok"), "answered", HttpRequest::Type::GET);
    sendAndRelease(answered);
    // Both waits are needed to have the two states at once: one request stuck at the server, the
    // other answered but not yet delivered.
    ASSERT_TRUE(m_server.waitForHeld(1, 5s));
    ASSERT_TRUE(HttpClient::getInstance()->waitForResponses(10s));

    // The answered one's wake-up is already queued for the main thread.
    HttpClient::destroyInstance();
    // Destroying the client gives up its references in both states, and they were the last ones.
    EXPECT_TRUE(heldDestroyed);
    EXPECT_TRUE(answeredDestroyed);
    // Lets a frame deal with the wake-up left over from the destroyed client; it must not bring a
    // callback.
    Director::getInstance()->mainLoop();
    EXPECT_TRUE(m_answers.empty());
    m_server.releaseHeld();
}

TEST_F(HttpClientTest, ARequestWithoutAnAddressIsRefusedWithALogLine)
{
    testkit::ConsoleCapture console;
    bool destroyed = false;
    auto* request = new WatchedRequest(&destroyed);
    prepare(request, "", "nowhere", HttpRequest::Type::POST);
    sendAndRelease(request);
    // The client kept no reference, so the caller's release was the last one. No callback tells of
    // the refusal, only the log line.
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(console.contains("without an address"));
    // A null request is refused in the same way, with a line of its own.
    HttpClient::getInstance()->send(nullptr);
    EXPECT_TRUE(console.contains("without a request"));
    EXPECT_EQ(HttpClient::getInstance()->getPendingCount(), 0u);
}

TEST_F(HttpClientTest, ACallbackMaySendTheNextRequest)
{
    m_server.setPage("/first", 200, "1");
    m_server.setPage("/second", 200, "2");
    HttpRequest* first = makeRequest(m_server.url("/first"), "first");
    // Takes the place of the recording callback from makeRequest, so it has to add its own answer.
    first->setResponseCallback([this](HttpClient* client, HttpResponse* response) {
        Answer answer;
        answer.tag = response->getHttpRequest()->getTag();
        answer.code = response->getResponseCode();
        m_answers.push_back(answer);
        HttpRequest* second = makeRequest(m_server.url("/second"), "second");
        client->send(second);
        // The rule of ownership is the same inside a callback: the client holds the request after
        // send, and the caller drops its own reference.
        second->release();
    });
    sendAndRelease(first);
    ASSERT_TRUE(runUntilAnswers(2));
    // The index is certain here, because the second request is sent only after the first answer
    // has been recorded.
    EXPECT_EQ(m_answers[1].tag, "second");
    EXPECT_EQ(m_answers[1].body, "2");
}

TEST_F(HttpClientTest, AnAnswerToARequestSentFromACallbackWaitsForTheNextFrame)
{
    // The second answer is made to be in before the first callback returns, as a fast worker
    // on an idle machine would have it; it still belongs to the next frame.
    m_server.setPage("/first", 200, "1");
    m_server.setPage("/second", 200, "2");
    HttpRequest* first = makeRequest(m_server.url("/first"), "first");
    first->setResponseCallback([this](HttpClient* client, HttpResponse*) {
        Answer answer;
        answer.tag = "first";
        m_answers.push_back(answer);
        HttpRequest* second = makeRequest(m_server.url("/second"), "second");
        client->send(second);
        second->release();
        // Holds the first callback until the second answer is in, so the outcome does not depend
        // on how fast the worker is.
        EXPECT_TRUE(client->waitForResponses(10s));
    });
    sendAndRelease(first);
    ASSERT_TRUE(HttpClient::getInstance()->waitForResponses(10s));
    Director::getInstance()->mainLoop();
    // Only the first: the frame did not pick up the answer that came in while it was delivering.
    ASSERT_EQ(m_answers.size(), 1u);
    uint64_t frame = Director::getInstance()->getTotalFrames();
    Director::getInstance()->mainLoop();
    ASSERT_EQ(m_answers.size(), 2u);
    EXPECT_EQ(m_answers[1].tag, "second");
    EXPECT_GT(m_answers[1].frame, frame);
}

TEST_F(HttpClientTest, AnAnswerThatComesInWhileAFrameDeliversWaitsForTheNextFrame)
{
    // Two answers wait as the frame begins. The first one's callback sends a third request
    // whose answer is in before the frame has delivered the other, as a fast worker would
    // have it: the frame delivers the two it began with, the third comes a frame later.
    m_server.setPage("/first", 200, "1");
    m_server.setPage("/second", 200, "2");
    m_server.setPage("/third", 200, "3");
    HttpRequest* first = makeRequest(m_server.url("/first"), "first");
    first->setResponseCallback([this](HttpClient* client, HttpResponse*) {
        Answer answer;
        answer.tag = "first";
        answer.frame = Director::getInstance()->getTotalFrames();
        m_answers.push_back(answer);
        HttpRequest* third = makeRequest(m_server.url("/third"), "third");
        client->send(third);
        third->release();
        // The second answer, if the frame has not delivered it yet, and the third.
        const size_t waiting = answerFor("second") ? 1 : 2;
        // Counting only to 1 while the second answer still waits would let that one end the wait,
        // and the third might not be in yet. Which of the first two is delivered first is not
        // fixed, hence the two counts.
        EXPECT_TRUE(client->waitForResponses(10s, waiting));
    });
    sendAndRelease(first);
    sendAndRelease(makeRequest(m_server.url("/second"), "second"));
    // Waits for both, so that the frame begins with two answers to deliver.
    ASSERT_TRUE(HttpClient::getInstance()->waitForResponses(10s, 2));
    Director::getInstance()->mainLoop();
    const uint64_t frame = Director::getInstance()->getTotalFrames();
    // Both of the first answers came in this one frame, in either order, and the third did not
    // slip in with them.
    ASSERT_EQ(m_answers.size(), 2u);
    EXPECT_NE(answerFor("first"), nullptr);
    EXPECT_NE(answerFor("second"), nullptr);
    Director::getInstance()->mainLoop();
    ASSERT_EQ(m_answers.size(), 3u);
    EXPECT_EQ(m_answers[2].tag, "third");
    EXPECT_GT(m_answers[2].frame, frame);
}

} // namespace
