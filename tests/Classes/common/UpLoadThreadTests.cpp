/*
 * Runs real upload threads against a local HTTP server and checks the form that arrives, the calls
 * to the delegate and the lines in the log. Each test writes a recording, starts a thread that
 * converts it to an MP3 beside it and posts that, then waits for a delegate call or for the
 * threads to end. The threads share the user data, the timeout and the converter with the test, so
 * these may be reset only after the threads have ended. A recording that cannot be converted sends
 * no request and tells the delegate nothing.
 */
#include "VoiceFixture.h"

#include "common/QThread.h"
#include "common/UserData.h"
#include "common/VoiceLinks.h"
#include "kit/TestKit.h"
#include "peers/HttpTestServer.h"

#include <gtest/gtest.h>

#include <map>

using namespace voicetest;

namespace {

// The headers are kept as one raw block to search in. The content is the bytes after the blank
// line, without the line break that belongs to the next boundary.
struct FormPart {
    std::string headers;
    std::string content;
};

// The parts of a multipart body by name, read as the web server reads them.
std::map<std::string, FormPart> partsOf(const peers::HttpTestRequest& request)
{
    std::map<std::string, FormPart> parts;
    const std::string type = request.header("Content-Type");
    const size_t at = type.find("boundary=");
    if (at == std::string::npos)
        return parts;
    // In the body each boundary has two more dashes in front than in the header. The 9 skips the
    // text "boundary=".
    const std::string boundary = "--" + type.substr(at + 9);
    size_t position = request.body.find(boundary);
    while (position != std::string::npos) {
        const size_t start = position + boundary.size() + 2; // after CRLF
        // The line break is part of the search, so it is not counted as content. After the closing
        // boundary no further one is found, which ends the loop.
        const size_t next = request.body.find("\r\n" + boundary, start);
        if (next == std::string::npos)
            break;
        const std::string part = request.body.substr(start, next - start);
        const size_t blank = part.find("\r\n\r\n");
        const std::string headers = part.substr(0, blank);
        const size_t nameAt = headers.find("name=\"");
        if (blank != std::string::npos && nameAt != std::string::npos) {
            // The 6 skips the text name=" so that name="userId" gives userId. The same text also
            // sits inside filename=", so this relies on the name standing first in the part's
            // headers.
            const size_t nameEnd = headers.find('"', nameAt + 6);
            parts[headers.substr(nameAt + 6, nameEnd - nameAt - 6)] = { headers, part.substr(blank + 4) };
        }
        // Steps over the line break to the boundary itself, where the loop expects to start.
        position = next + 2;
    }
    return parts;
}

class UpLoadThreadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.start());
        // A fresh object, so that the id in the form can only be the one set here.
        UserData::destroyInstance();
        UserData::getInstance()->SetUserID(4321);
    }
    void TearDown() override
    {
        // The order matters: a thread waiting for a held answer cannot end before the answer is
        // let go, and the server and the user data must stay until the threads are done with them.
        // The timeout and the converter are static and would carry over into the next test.
        server.releaseHeld();
        EXPECT_TRUE(waitForTransferThreads(30s));
        UpLoadThread::setTimeoutSeconds(20);
        voice::setMp3Converter(nullptr);
        server.stop();
        UserData::destroyInstance();
    }

    // The path has no extension: the recording adds .3gp and the converted file .mp3.
    std::string base(const std::string& name = "1700000000") const { return kit.writablePath() + name; }
    void record(const std::string& name = "1700000000", double seconds = 0.5) const
    {
        writeBytes(base(name) + ".3gp", recordingBytes(tone(seconds)));
    }
    void upload(QUploadDelegate* delegate, const std::string& name = "1700000000")
    {
        UpLoadThread thread(base(name), server.url("/UploadVoice.aspx"), delegate);
        // The thread object is moved into the call, so anything to be set on it must be set
        // before.
        StartThreadProcess(std::move(thread), &UpLoadThread::threadLogic);
    }

    engine::testkit::TestKit kit;
    peers::HttpTestServer server;
};

} // namespace

TEST_F(UpLoadThreadTest, PostsTheConvertedRecordingAsAForm)
{
    server.setPage("/UploadVoice.aspx", 200, R"({"result":0,"file":"1700000000.mp3"})");
    record();
    RecordingUploadDelegate delegate;

    upload(&delegate);

    // The answer is heard on another thread, so the test has to wait before it reads the events.
    // The wait gives up after 10 s and returns false.
    ASSERT_TRUE(delegate.heard.waitFor(1));
    EXPECT_EQ(delegate.heard.events(),
        std::vector<std::string> { R"(success {"result":0,"file":"1700000000.mp3"})" });
    ASSERT_EQ(server.requestCount(), 1u);
    const peers::HttpTestRequest request = server.requests()[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_NE(request.header("Content-Type").find("multipart/form-data"), std::string::npos);
    std::map<std::string, FormPart> parts = partsOf(request);
    // The count comes first because looking up a missing name in the map below would quietly add
    // an empty part.
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts["userId"].content, "4321");
    EXPECT_EQ(parts["serverId"].content, "901");
    EXPECT_EQ(parts["submit"].content, "submit");
    EXPECT_NE(parts["file"].headers.find("Content-Type: application/octet-stream"), std::string::npos);
    EXPECT_NE(parts["file"].headers.find("filename=\"1700000000.mp3\""), std::string::npos);
    // What went up is the MP3 of the recording, as written next to it.
    EXPECT_EQ(parts["file"].content, readBytes(base() + ".mp3"));
    const DecodedMp3 mp3 = decodeMp3(base() + ".mp3");
    ASSERT_TRUE(mp3.ok);
    // At least, not exactly: an MP3 is made of whole frames, so the end of the tone may be filled
    // up.
    EXPECT_GE(mp3.seconds(), 0.5);
    EXPECT_TRUE(kit.console().contains("m_sLoacalFile---->" + base()));
    EXPECT_TRUE(kit.console().contains("userid---->4321"));
    EXPECT_TRUE(kit.console().contains(R"(upload response data {"result":0,"file":"1700000000.mp3"})"));
}

TEST_F(UpLoadThreadTest, NoRecordingOrNoConversionCancelsWithoutAWord)
{
    // The second case has just the 4096 bytes that stand before the samples, so the file is there
    // but holds no sound to convert.
    struct Case {
        const char* what;
        const char* name;
        std::string bytes; // none: no recording at all
        bool exists;
    };
    const Case cases[] = {
        { "no recording", "missing", "", false },
        { "only the recorder's header", "header", std::string(4096, 'x'), true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kit.console().clear();
        if (c.exists)
            writeBytes(base(c.name) + ".3gp", c.bytes);
        RecordingUploadDelegate delegate;

        upload(&delegate, c.name);

        // Silence gives nothing to wait for. Only when the threads have ended does an empty list
        // prove that nothing was said.
        ASSERT_TRUE(waitForTransferThreads(10s));
        EXPECT_TRUE(delegate.heard.events().empty());
        EXPECT_TRUE(kit.console().contains("音效文件无效，取消上传"));
        // Only the missing file is logged as not found; the other one fails later, at the
        // conversion.
        EXPECT_EQ(kit.console().contains(base(c.name) + ".3gp  not found"), !c.exists);
    }
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(UpLoadThreadTest, TheLinkedPlatformConverterDoesTheConversion)
{
    std::vector<std::string> asked;
    voice::setMp3Converter([&asked](const std::string& source, const std::string& target) {
        asked = { source, target };
        // Reports a failed conversion, so nothing may be posted. The paths are kept for the check
        // below, which reads them only after the threads have ended.
        return false;
    });
    record();
    RecordingUploadDelegate delegate;

    upload(&delegate);

    ASSERT_TRUE(waitForTransferThreads(10s));
    EXPECT_EQ(asked, (std::vector<std::string> { base() + ".3gp", base() + ".mp3" }));
    EXPECT_TRUE(delegate.heard.events().empty());
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(UpLoadThreadTest, ErrorAnswersAndTimeOutsAreFailures)
{
    // One second lets the held answer run out well within the 10 s that waitFor allows.
    UpLoadThread::setTimeoutSeconds(1);
    struct Case {
        const char* what;
        peers::HttpTestReply reply;
    };
    const Case cases[] = {
        { "server error", peers::HttpTestReply::text("upload failed", 500) },
        { "not found", peers::HttpTestReply::text("no page", 404) },
        { "dropped", peers::HttpTestReply::dropped() },
        { "no answer in time", peers::HttpTestReply::text("late").held() },
    };
    record();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case is captured by value because the handler stays with the server after this round
        // of the loop.
        server.setHandler("/UploadVoice.aspx", [c](const peers::HttpTestRequest&) { return c.reply; });
        RecordingUploadDelegate delegate;

        upload(&delegate);

        ASSERT_TRUE(delegate.heard.waitFor(1));
        EXPECT_EQ(delegate.heard.events(), std::vector<std::string> { "failed" });
        // Each round uploads the same recording, so the last thread must be over before the next
        // converts into the same MP3.
        server.releaseHeld();
        ASSERT_TRUE(waitForTransferThreads(10s));
    }
    EXPECT_FALSE(kit.console().contains("upload response data"));
}

TEST_F(UpLoadThreadTest, WithoutADelegateOrOnceItIsGoneNobodyIsTold)
{
    server.setHandler("/UploadVoice.aspx",
        [](const peers::HttpTestRequest&) { return peers::HttpTestReply::text("ok").held(); });
    // A recording each: two uploads of one converted it into the same MP3 at once, one
    // truncating the file while the other posted it.
    record("first");
    record("second");
    upload(nullptr, "first");
    auto gone = std::make_unique<RecordingUploadDelegate>();
    upload(gone.get(), "second");
    // Both requests have reached the server and neither is answered, so the delegate goes away in
    // the middle of its transfer.
    ASSERT_TRUE(server.waitForHeld(2, 20s));

    // Its destructor takes it off the register, so the late answer must find nobody to tell.
    gone.reset();
    server.releaseHeld();

    ASSERT_TRUE(waitForTransferThreads(10s));
    EXPECT_EQ(server.requestCount(), 2u);
}

TEST_F(UpLoadThreadTest, SetUploadFileChangesTheRecording)
{
    server.setPage("/UploadVoice.aspx", 200, "ok");
    record("second");
    RecordingUploadDelegate delegate;
    // There is no recording called "first". If the new path were ignored, the upload would be
    // cancelled in silence and the wait below would time out.
    UpLoadThread thread(base("first"), server.url("/UploadVoice.aspx"), &delegate);
    thread.setUploadFile(base("second"));

    StartThreadProcess(std::move(thread), &UpLoadThread::threadLogic);

    ASSERT_TRUE(delegate.heard.waitFor(1));
    EXPECT_EQ(delegate.heard.events(), std::vector<std::string> { "success ok" });
    EXPECT_NE(
        partsOf(server.requests()[0])["file"].headers.find("filename=\"second.mp3\""), std::string::npos);
}
