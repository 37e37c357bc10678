/*
 * Runs downloads against a test HTTP server and checks what the delegate heard, what is left on
 * disk and which requests arrived. A test sets the server's page or handler, starts a transfer on
 * another thread, and waits for the delegate's event or for the transfer threads to end before it
 * looks at the results. Answers marked as held keep a transfer open midway until the server
 * releases them, which is how the stall and the lost delegate are staged. The last test leaves the
 * server alone and checks the thread class by itself.
 */
#include "VoiceFixture.h"

#include "common/QThread.h"
#include "kit/TestKit.h"
#include "peers/HttpTestServer.h"
#include "peers/LoopbackSocket.h"

#include <gtest/gtest.h>

using namespace voicetest;

namespace {

class QDownloadTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.start()); }
    // The order matters. Held answers go out first, or their transfers could keep the wait from
    // ending; the timeouts, shared by all downloads, are set only once no thread is using them;
    // the server stops last, when nobody is talking to it.
    void TearDown() override
    {
        server.releaseHeld();
        EXPECT_TRUE(waitForTransferThreads(20s));
        QDownload::setTimeouts(30, 60);
        server.stop();
    }

    std::string target(const std::string& name) const { return kit.writablePath() + name; }

    // Returns as soon as the thread is started. The QDownload here is a local that is gone by
    // then, so the transfer has to live on what Init() handed over.
    void download(const std::string& path, const std::string& local, QDownload_delegate* delegate)
    {
        std::string url = server.url(path);
        QDownload download(url, local, delegate);
        StartThreadProcess(download.Init(), &QDownload::startDownload);
    }

    std::vector<std::string> methodsAsked() const
    {
        std::vector<std::string> methods;
        for (const peers::HttpTestRequest& request : server.requests())
            methods.push_back(request.method);
        return methods;
    }

    engine::testkit::TestKit kit;
    peers::HttpTestServer server;
};

} // namespace

TEST_F(QDownloadTest, FetchesTheWholeFileWithProgress)
{
    std::string body;
    for (int i = 0; i < 300000; ++i)
        body += static_cast<char>('a' + i % 26);
    server.setPage("/mp3/v.mp3", 200, body);
    // The old copy must be replaced, not continued: the missing Range header and the exact
    // comparison with the body both show it.
    writeBytes(target("v.mp3"), "an older copy");
    RecordingDownloadDelegate delegate;

    download("/mp3/v.mp3", target("v.mp3"), &delegate);

    ASSERT_TRUE(delegate.heard.waitFor(1));
    EXPECT_EQ(delegate.heard.events(), std::vector<std::string> { "success " + target("v.mp3") });
    EXPECT_EQ(readBytes(target("v.mp3")), body);
    // The length first, then the whole file (no resume).
    EXPECT_EQ(methodsAsked(), (std::vector<std::string> { "HEAD", "GET" }));
    EXPECT_FALSE(server.requests()[1].hasHeader("Range"));
    const std::vector<double> progress = delegate.progressSeen();
    ASSERT_FALSE(progress.empty());
    for (size_t i = 1; i < progress.size(); ++i)
        EXPECT_LE(progress[i - 1], progress[i]);
    EXPECT_EQ(progress.back(), 100.0);
    for (double percent : progress)
        EXPECT_EQ(percent, static_cast<int>(percent)) << "whole percent";
}

// A successful length answer of 0 is enough to create the empty file and report success, so no GET
// follows. In the next test the length is also 0 but the status is 405, and the GET must still be
// sent.
TEST_F(QDownloadTest, AnEmptyRemoteFileSucceedsWithoutATransfer)
{
    server.setPage("/mp3/empty.mp3", 200, "");
    RecordingDownloadDelegate delegate;

    download("/mp3/empty.mp3", target("empty.mp3"), &delegate);

    ASSERT_TRUE(delegate.heard.waitFor(1));
    EXPECT_EQ(delegate.heard.events(), std::vector<std::string> { "success " + target("empty.mp3") });
    EXPECT_TRUE(fileExists(target("empty.mp3")));
    EXPECT_EQ(readBytes(target("empty.mp3")), "");
    EXPECT_EQ(methodsAsked(), std::vector<std::string> { "HEAD" });
}

TEST_F(QDownloadTest, AFailedLengthRequestLeavesTheDecisionToTheTransfer)
{
    // The length request is refused, and an error page's length (here 0) is not the file's.
    server.setHandler("/mp3/v.mp3", [](const peers::HttpTestRequest& request) {
        if (request.method == "HEAD")
            return peers::HttpTestReply::text("", 405);
        return peers::HttpTestReply::text("voice bytes");
    });
    RecordingDownloadDelegate delegate;

    download("/mp3/v.mp3", target("v.mp3"), &delegate);

    ASSERT_TRUE(delegate.heard.waitFor(1));
    EXPECT_EQ(delegate.heard.events(), std::vector<std::string> { "success " + target("v.mp3") });
    EXPECT_EQ(readBytes(target("v.mp3")), "voice bytes");
}

TEST_F(QDownloadTest, AFileOverItsBoundFailsAndLeavesNothing)
{
    struct Case {
        const char* what;
        long size;
        bool fetched;
    };
    // Both cases write to the same target, in this order. The file fetched at the bound is still
    // there when the second case starts, so that case also shows that a refused download removes
    // an earlier copy.
    const Case cases[] = {
        { "at the bound", QDownload::kMaxFileBytes, true },
        { "one byte over", QDownload::kMaxFileBytes + 1, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = "/mp3/" + std::to_string(c.size) + ".mp3";
        server.setPage(path, 200, std::string(static_cast<size_t>(c.size), 'v'));
        kit.console().clear();
        RecordingDownloadDelegate delegate;

        download(path, target("big.mp3"), &delegate);

        ASSERT_TRUE(delegate.heard.waitFor(1));
        ASSERT_TRUE(waitForTransferThreads(10s));
        const std::string line = "QDownload: " + server.url(path) + " is over "
            + std::to_string(QDownload::kMaxFileBytes) + " bytes; stopped";
        if (c.fetched) {
            EXPECT_EQ(delegate.heard.events(), std::vector<std::string> { "success " + target("big.mp3") });
            EXPECT_EQ(static_cast<long>(readBytes(target("big.mp3")).size()), c.size);
            EXPECT_FALSE(kit.console().contains(line));
        } else {
            EXPECT_EQ(delegate.heard.events(), std::vector<std::string> { "fail " + target("big.mp3") });
            EXPECT_FALSE(fileExists(target("big.mp3"))) << "half a file must not pass for the file";
            EXPECT_TRUE(kit.console().contains(line));
        }
    }
}

TEST_F(QDownloadTest, ErrorAnswersAndLostConnectionsAreFailures)
{
    struct Case {
        const char* what;
        int status;
        bool drop;
    };
    const Case cases[] = {
        { "not found", 404, false },
        { "server error", 500, false },
        { "redirect not followed", 302, false },
        { "connection dropped", 200, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = "/mp3/" + std::to_string(c.status) + (c.drop ? "d" : "") + ".mp3";
        server.setHandler(path, [c](const peers::HttpTestRequest&) {
            return c.drop ? peers::HttpTestReply::dropped()
                          : peers::HttpTestReply::text("error page", c.status);
        });
        writeBytes(target("v.mp3"), "an older copy");
        RecordingDownloadDelegate delegate;

        download(path, target("v.mp3"), &delegate);

        ASSERT_TRUE(delegate.heard.waitFor(1));
        EXPECT_EQ(delegate.heard.events(), std::vector<std::string> { "fail " + target("v.mp3") });
        EXPECT_FALSE(fileExists(target("v.mp3"))) << "an error page must not pass for the file";
        // The next round writes the same target and this round's delegate is about to go, so the
        // thread must have ended first.
        ASSERT_TRUE(waitForTransferThreads(10s));
    }
}

TEST_F(QDownloadTest, ARefusedConnectionAndAStalledTransferFail)
{
    // Must come before the transfers start, so that the stall is given up within the 20 seconds
    // waited for below.
    QDownload::setTimeouts(2, 1);
    RecordingDownloadDelegate refused;
    const peers::RefusingPort refusing;
    ASSERT_GT(refusing.port(), 0);
    QDownload noServer(
        "http://127.0.0.1:" + std::to_string(refusing.port()) + "/mp3/v.mp3", target("a.mp3"), &refused);
    StartThreadProcess(noServer.Init(), &QDownload::startDownload);

    // The handler holds every request, the length request included. Held answers are released only
    // in TearDown, so the failure heard here can come only from the timeout.
    server.setHandler("/mp3/slow.mp3",
        [](const peers::HttpTestRequest&) { return peers::HttpTestReply::text("never sent").held(); });
    RecordingDownloadDelegate stalled;
    download("/mp3/slow.mp3", target("b.mp3"), &stalled);

    ASSERT_TRUE(refused.heard.waitFor(1));
    EXPECT_EQ(refused.heard.events(), std::vector<std::string> { "fail " + target("a.mp3") });
    ASSERT_TRUE(stalled.heard.waitFor(1, 20s));
    EXPECT_EQ(stalled.heard.events(), std::vector<std::string> { "fail " + target("b.mp3") });
}

// The target is opened before the server is asked, hence no request at all. With no event to wait
// for, the end of the thread is the only sign that it is over.
TEST_F(QDownloadTest, AnUncreatableTargetEndsWithoutAWord)
{
    server.setPage("/mp3/v.mp3", 200, "voice");
    RecordingDownloadDelegate delegate;

    download("/mp3/v.mp3", target("no/such/folder/v.mp3"), &delegate);

    ASSERT_TRUE(waitForTransferThreads(10s));
    EXPECT_TRUE(delegate.heard.events().empty());
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(QDownloadTest, ADelegateGoneBeforeTheEndHearsNothing)
{
    // Refusing HEAD moves both transfers on to their GET, where they are held. Waiting for two
    // held answers then guarantees that both are midway when the delegates change.
    server.setHandler("/mp3/v.mp3", [](const peers::HttpTestRequest& request) {
        if (request.method == "HEAD")
            return peers::HttpTestReply::text("", 405);
        return peers::HttpTestReply::text("voice").held();
    });
    auto gone = std::make_unique<RecordingDownloadDelegate>();
    download("/mp3/v.mp3", target("gone.mp3"), gone.get());
    // A delegate that leaves and comes back is a new registration: the old download
    // is not its business either.
    RecordingDownloadDelegate back;
    download("/mp3/v.mp3", target("back.mp3"), &back);
    ASSERT_TRUE(server.waitForHeld(2, 10s));

    gone.reset();
    // The delegate comes back at the same address, so comparing addresses would not tell the two
    // registrations apart. Only this one is checked afterwards, as the other no longer exists.
    unregisterTransferDelegate(&back);
    registerTransferDelegate(&back);
    server.releaseHeld();

    ASSERT_TRUE(waitForTransferThreads(10s));
    EXPECT_TRUE(back.heard.events().empty());
    EXPECT_TRUE(back.progressSeen().empty());
}

TEST_F(QDownloadTest, QThreadRunsItsLogicOnAThreadOfItsOwn)
{
    struct Worker : QThread {
        void threadLogic() override
        {
            // The id is stored before the event is added, so the test may read it once waitFor has
            // seen the event.
            id = std::this_thread::get_id();
            heard.add("ran");
        }
        std::thread::id id;
        Heard heard;
    } worker;

    worker.start();

    ASSERT_TRUE(worker.heard.waitFor(1));
    ASSERT_TRUE(waitForTransferThreads(10s));
    EXPECT_NE(worker.id, std::this_thread::get_id());
}
