/*
 * Exercises the voice message player from announcement to sound, against a local HTTP server whose
 * replies can be held back. A test announces a file name, the player fetches it from under /mp3/
 * on a transfer thread, and the frames run by kit.step() take over finished downloads and play
 * them one at a time. The checks read the recorder's log of engine calls and the start callbacks
 * gathered in the fixture. Transfers run outside the frame clock, so a test waits for their
 * threads before it counts frames.
 */
#include "ShellDataFixture.h"
#include "VoiceFixture.h"

#include "common/MatchAudioPlayer.h"
#include "common/QThread.h"
#include "common/VoiceLinks.h"
#include "common/VoiceMp3.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "peers/HttpTestServer.h"

#include <gtest/gtest.h>

#include <optional>

using namespace voicetest;

namespace {

// One start callback as it arrived; frame is the director's frame count at that moment, for
// comparison with the frame that began playback.
struct Started {
    int sender;
    float seconds;
    uint64_t frame;
};

class MatchAudioPlayerTest : public ShellDataTest {
protected:
    static void SetUpTestSuite()
    {
        // Real voice files, made the way the phones make them.
        engine::testkit::TempFolder folder { "qv-voice" };
        engine::testkit::ConsoleCapture quiet;
        // Both passes write to the same r.3gp and r.mp3, so the bytes are read into memory before
        // the next pass overwrites them.
        for (auto [name, seconds] : { std::pair<const char*, double> { "a", 0.5 }, { "b", 0.3 } }) {
            writeBytes(folder.file("r.3gp"), recordingBytes(tone(seconds)));
            ASSERT_TRUE(ConverRecordingToMp3(folder.file("r.3gp"), folder.file("r.mp3")));
            voiceFiles()[name] = readBytes(folder.file("r.mp3"));
        }
    }
    // Holding the map in a function lets the captureless server handlers reach it. Looking up a
    // name that was never made inserts an empty string instead of failing, so a mistyped key would
    // serve an empty file.
    static std::map<std::string, std::string>& voiceFiles()
    {
        static std::map<std::string, std::string> files;
        return files;
    }

    void SetUp() override
    {
        ShellDataTest::SetUp();
        ASSERT_TRUE(server.start());
        // The port page's port is cut off; the voice comes from the web port.
        writeResource("res/config/client.json", R"({"DefaultSvr": "Main", "ServerAddrs": [
            {"Name": "Main", "WebSvr": "http://127.0.0.1:1", "GameID": 3}]})");
        ConfigManager::getInstance();
        voice::setWebPortSource([this] { return server.port(); });
        engine::AudioEngine::end();
        // Cleared after end(), so whatever the engine records while shutting down is not counted
        // for the test.
        engine::AudioRecorder::getInstance()->clear();
        MatchAudioPlayer::destroyInstance();
        player = MatchAudioPlayer::getInstance();
    }
    void TearDown() override
    {
        // Has to come first: a transfer thread still waiting for a held reply could not finish,
        // and the wait below would run into its 20 s limit.
        server.releaseHeld();
        EXPECT_TRUE(waitForTransferThreads(20s));
        // Destroyed after the threads have ended and while the fixture still exists, since waiting
        // messages hold callbacks that write to started.
        MatchAudioPlayer::destroyInstance();
        voice::setWebPortSource(nullptr);
        voice::setVolumeSource(nullptr);
        engine::AudioEngine::end();
        server.stop();
        ShellDataTest::TearDown();
    }

    void serve(const std::string& name, const std::string& bytes)
    {
        server.setPage("/mp3/" + name, 200, bytes);
    }

    void announce(const std::string& fileName, int sender)
    {
        MatchAudioInfo info;
        info.sender = sender;
        info.fileName = fileName;
        info.startCallback = [this](int who, float seconds) {
            started.push_back({ who, seconds, kit.director()->getTotalFrames() });
        };
        player->newAudioMsgComming(info);
    }

    // Calls since the recorder was last cleared, in order; a start that failed is listed too, with
    // id -1.
    std::vector<engine::AudioCall> plays() const
    {
        return engine::AudioRecorder::getInstance()->callsOf("play2d");
    }
    std::string local(const std::string& name) const { return kit.writablePath() + "voice/" + name; }

    // Frames until the predicate holds (at most the count); true when it did.
    template <class Predicate> bool stepUntil(Predicate predicate, int frames = 300)
    {
        // The predicate is asked before each step, so one that already holds costs no frame. With
        // the default count, one that never holds is asked 301 times: 300 in the loop and once
        // more for the result, because the last step may be the one that fulfils it.
        for (int i = 0; i < frames && !predicate(); ++i)
            kit.step();
        return predicate();
    }

    peers::HttpTestServer server;
    MatchAudioPlayer* player = nullptr;
    std::vector<Started> started;
};

} // namespace

TEST_F(MatchAudioPlayerTest, PlaysMessagesOneAfterAnotherInTheOrderTheyArrived)
{
    // The first message's file comes late; the second one plays first.
    server.setHandler("/mp3/101.mp3", [](const peers::HttpTestRequest& request) {
        peers::HttpTestReply reply = peers::HttpTestReply::text(voiceFiles()["a"]);
        // The HEAD for the length is answered at once and the GET is held, so one held reply means
        // that the download has reached the file itself.
        return request.method == "HEAD" ? reply : reply.held();
    });
    serve("102.mp3", voiceFiles()["b"]);
    announce("101.mp3", 1);
    announce("102.mp3", 2);
    ASSERT_TRUE(server.waitForHeld(1, 10s));
    // The second argument leaves room for the one thread that is still held.
    ASSERT_TRUE(waitForTransferThreads(10s, 1));

    kit.step();
    ASSERT_EQ(plays().size(), 1u);
    EXPECT_EQ(plays()[0].path, local("102.mp3"));
    EXPECT_EQ(plays()[0].loop, false);
    EXPECT_EQ(readBytes(local("102.mp3")), voiceFiles()["b"]);
    const int bId = plays()[0].id;
    ASSERT_NE(bId, -1);

    server.releaseHeld();
    ASSERT_TRUE(waitForTransferThreads(10s));
    ASSERT_TRUE(stepUntil([&] { return plays().size() == 2; }));
    EXPECT_EQ(plays()[1].path, local("101.mp3"));
    // The finish callback runs from the engine's per-frame update, before the player's
    // step, so the next message starts in that same frame.
    const std::vector<engine::AudioCall> ends = engine::AudioRecorder::getInstance()->callsOf("finished");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].id, bId);
    EXPECT_EQ(plays()[1].time, ends[0].time);
    EXPECT_FALSE(engine::AudioEngine::isCached(local("102.mp3"))) << "a finished file leaves the cache";

    ASSERT_TRUE(stepUntil([&] { return !player->isPlaying() && player->queuedCount() == 0; }));
    // The encoded files run slightly longer than their tones of 0.3 s and 0.5 s, hence a range for
    // each length; sender 2 comes first because its file played first.
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[0].sender, 2);
    EXPECT_GT(started[0].seconds, 0.3f);
    EXPECT_LT(started[0].seconds, 0.4f);
    EXPECT_EQ(started[1].sender, 1);
    EXPECT_GT(started[1].seconds, 0.5f);
    EXPECT_LT(started[1].seconds, 0.6f);
    EXPECT_TRUE(kit.console().contains("dealMsg 播放动画开始"));
    // Downloaded files stay.
    EXPECT_TRUE(fileExists(local("101.mp3")));
}

TEST_F(MatchAudioPlayerTest, TheStartCallbackComesOnceInTheFirstFrameTheLengthIsKnown)
{
    serve("102.mp3", voiceFiles()["b"]);
    announce("102.mp3", 7);
    ASSERT_TRUE(waitForTransferThreads(10s));

    kit.step();
    ASSERT_EQ(plays().size(), 1u);
    EXPECT_TRUE(started.empty()) << "playback starts in this frame; the callback comes with the next";
    // Read after the step, so it is the number of the frame that started playback; the callback in
    // the next step then has to carry playFrame + 1.
    const uint64_t playFrame = kit.director()->getTotalFrames();
    const float duration = engine::AudioEngine::getDuration(plays()[0].id);
    // Ten frames instead of one, so a callback repeated in a later frame would show up as a second
    // entry.
    kit.step(10);

    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].sender, 7);
    EXPECT_EQ(started[0].seconds, duration);
    EXPECT_EQ(started[0].frame, playFrame + 1);
}

TEST_F(MatchAudioPlayerTest, AnUnplayableFileIsDroppedAndTheNextStartsInTheFollowingFrame)
{
    serve("103.mp3", "this is no sound at all");
    serve("102.mp3", voiceFiles()["b"]);
    announce("103.mp3", 1);
    ASSERT_TRUE(waitForTransferThreads(10s));
    announce("102.mp3", 2);
    ASSERT_TRUE(waitForTransferThreads(10s));

    kit.step();
    ASSERT_EQ(plays().size(), 1u);
    EXPECT_EQ(plays()[0].id, -1);
    EXPECT_TRUE(kit.console().contains("dealMsg 103.mp3 play failed exit now sound"));
    // The failed start used up the previous frame; the next message gets its turn in this one.
    kit.step();
    ASSERT_EQ(plays().size(), 2u);
    EXPECT_EQ(plays()[1].path, local("102.mp3"));
    EXPECT_NE(plays()[1].id, -1);
    kit.step();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].sender, 2);
}

TEST_F(MatchAudioPlayerTest, AFailedDownloadIsNeverPlayed)
{
    // The failing answer waits until the message has been seen pending: the download runs
    // on a thread of its own and could otherwise fail before the count is read.
    server.setHandler("/mp3/104.mp3", [](const peers::HttpTestRequest& request) {
        peers::HttpTestReply reply = peers::HttpTestReply::text("no such voice", 404);
        // The HEAD gets its 404 at once and the GET still follows, which the wait for a held reply
        // relies on.
        return request.method == "HEAD" ? reply : reply.held();
    });
    announce("104.mp3", 1);
    ASSERT_TRUE(server.waitForHeld(1, 10s));
    EXPECT_EQ(player->pendingCount(), 1u);
    server.releaseHeld();
    ASSERT_TRUE(waitForTransferThreads(10s));

    // Thirty frames leave time for the failure to reach the main thread, so the zero counts are
    // not just read too early.
    kit.step(30);
    EXPECT_EQ(player->pendingCount(), 0u);
    EXPECT_EQ(player->queuedCount(), 0u);
    EXPECT_TRUE(plays().empty());
    EXPECT_TRUE(started.empty());
    EXPECT_TRUE(kit.events().empty());
    EXPECT_FALSE(fileExists(local("104.mp3")));
}

TEST_F(MatchAudioPlayerTest, WhilePlaybackIsOffMessagesWaitAndAStopDropsThem)
{
    serve("101.mp3", voiceFiles()["a"]);
    serve("102.mp3", voiceFiles()["b"]);
    player->stopPlayAudio();
    announce("101.mp3", 1);
    ASSERT_TRUE(waitForTransferThreads(10s));
    kit.step(5);
    EXPECT_EQ(player->queuedCount(), 1u);
    EXPECT_TRUE(plays().empty());

    // b's download has finished, but its hand-over to the main thread is still on its way
    // when the stop comes: a (queued) is dropped, b still arrives.
    announce("102.mp3", 2);
    ASSERT_TRUE(waitForTransferThreads(10s));
    player->stopPlayAudio();
    kit.step();
    // Again one message, but a different one: 101 went with the stop and 102 arrived in the step
    // after it. The path checked at the end tells them apart.
    EXPECT_EQ(player->queuedCount(), 1u);
    EXPECT_TRUE(plays().empty());

    player->startPlayAudio();
    kit.step();
    ASSERT_EQ(plays().size(), 1u);
    EXPECT_EQ(plays()[0].path, local("102.mp3"));
}

TEST_F(MatchAudioPlayerTest, StopSilencesThePlayingMessageAndForgetsPendingDownloads)
{
    serve("101.mp3", voiceFiles()["a"]);
    server.setHandler("/mp3/102.mp3", [](const peers::HttpTestRequest& request) {
        peers::HttpTestReply reply = peers::HttpTestReply::text(voiceFiles()["b"]);
        return request.method == "HEAD" ? reply : reply.held();
    });
    announce("101.mp3", 1);
    announce("102.mp3", 2);
    ASSERT_TRUE(server.waitForHeld(1, 10s));
    ASSERT_TRUE(waitForTransferThreads(10s, 1));
    kit.step();
    ASSERT_EQ(plays().size(), 1u);

    player->stopPlayAudio();
    EXPECT_EQ(engine::AudioRecorder::getInstance()->count("stopAll"), 1u);
    EXPECT_EQ(player->pendingCount(), 0u);
    EXPECT_FALSE(player->isPlaying());
    server.releaseHeld();
    ASSERT_TRUE(waitForTransferThreads(10s));
    // Playback is switched on again so that 102 staying silent comes from its being forgotten, not
    // from the player being off.
    player->startPlayAudio();
    kit.step(60);

    EXPECT_EQ(plays().size(), 1u) << "b finished after the stop and is dropped";
    EXPECT_TRUE(engine::AudioRecorder::getInstance()->callsOf("finished").empty());
}

TEST_F(MatchAudioPlayerTest, AFileAlreadyComingKeepsItsFirstMessage)
{
    server.setHandler("/mp3/102.mp3", [](const peers::HttpTestRequest& request) {
        peers::HttpTestReply reply = peers::HttpTestReply::text(voiceFiles()["b"]);
        return request.method == "HEAD" ? reply : reply.held();
    });
    announce("102.mp3", 1);
    ASSERT_TRUE(server.waitForHeld(1, 10s));
    // The same name is announced while its GET is held: no second transfer starts and this sender
    // is discarded, so the callback names sender 1.
    announce("102.mp3", 2);
    EXPECT_EQ(player->pendingCount(), 1u);
    server.releaseHeld();
    ASSERT_TRUE(waitForTransferThreads(10s));

    ASSERT_TRUE(stepUntil([&] { return started.size() == 1; }));
    EXPECT_EQ(started[0].sender, 1);
    EXPECT_EQ(server.requestCount(), 2u) << "one download: its length, then the file";
    EXPECT_EQ(readBytes(local("102.mp3")), voiceFiles()["b"]);
}

TEST_F(MatchAudioPlayerTest, NamesNotInTheServersFormAreRefusedAndTouchNoFile)
{
    for (const char* name : { "credentials.json", "UserDefault.prefs", "client.json" })
        writeBytes(kit.writablePath() + name, std::string("kept: ") + name);
    // The list covers names without the .mp3 ending, parent and absolute paths, both kinds of
    // slash, an empty name, a line break, a space, non-ASCII bytes and an overlong number. The
    // explicit length 6 keeps the zero byte and the text after it, which a plain literal would
    // lose.
    const std::string names[] = { "credentials.json", "UserDefault.prefs", "client.json", "audioflag",
        "../x.mp3", "..", "mp3/../../x.mp3", "a/b.mp3", "a\\b.mp3", "/etc/passwd",
        kit.writablePath() + "client.json", "", "x\n.mp3", "v 1.mp3", std::string("1\0.mp3", 6),
        "\xd9\xa1.mp3", std::string(40, '1') + ".mp3" };
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // A page exists for the name, so a request would succeed and be counted rather than fail
        // for want of a file.
        server.setPage("/mp3/" + name, 200, "would overwrite");
        kit.console().clear();
        announce(name, 1);
        EXPECT_TRUE(kit.console().contains("MatchAudioPlayer: refused the voice file name"));
        EXPECT_EQ(player->pendingCount(), 0u);
    }
    ASSERT_TRUE(waitForTransferThreads(10s));
    EXPECT_EQ(server.requestCount(), 0u);
    for (const char* name : { "credentials.json", "UserDefault.prefs", "client.json" })
        EXPECT_EQ(readBytes(kit.writablePath() + name), std::string("kept: ") + name);
}

TEST_F(MatchAudioPlayerTest, FetchesFromTheWebPortIntoTheVoiceFolder)
{
    serve("105.mp3", voiceFiles()["b"]);
    announce("105.mp3", 1);
    ASSERT_TRUE(waitForTransferThreads(10s));

    ASSERT_GE(server.requestCount(), 1u);
    EXPECT_EQ(server.requests().back().target, "/mp3/105.mp3");
    EXPECT_EQ(readBytes(kit.writablePath() + "voice/105.mp3"), voiceFiles()["b"]);
    EXPECT_FALSE(fileExists(kit.writablePath() + "105.mp3"));
}

TEST_F(MatchAudioPlayerTest, PlaysAtTheTableVolume)
{
    struct Case {
        const char* what;
        std::optional<float> linked; // PlayMusic::getVolume, when linked
        bool storedSwitch; // "audioflag"
        float volume;
    };
    // The linked rows store the opposite switch, so the result shows which one wins: a linked 1.0
    // with the switch off still plays at 1.0, and a linked 0.0 with it on plays at 0.0.
    const Case cases[] = {
        { "linked, sounds on", 1.0f, false, 1.0f },
        { "linked, sounds off", 0.0f, true, 0.0f },
        { "unlinked, stored switch on", std::nullopt, true, 1.0f },
        { "unlinked, stored switch off", std::nullopt, false, 0.0f },
    };
    serve("102.mp3", voiceFiles()["b"]);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.linked)
            voice::setVolumeSource([v = *c.linked] { return v; });
        else
            voice::setVolumeSource(nullptr);
        engine::UserDefault::getInstance()->setBoolForKey("audioflag", c.storedSwitch);
        // Cleared for each case, so the single setVolume and the first play2d belong to this
        // announcement.
        engine::AudioRecorder::getInstance()->clear();
        announce("102.mp3", 1);
        ASSERT_TRUE(waitForTransferThreads(10s));
        kit.step();

        const std::vector<engine::AudioCall> volumes
            = engine::AudioRecorder::getInstance()->callsOf("setVolume");
        ASSERT_EQ(volumes.size(), 1u);
        EXPECT_EQ(volumes[0].id, plays().at(0).id);
        EXPECT_EQ(volumes[0].volume, c.volume);
        // The message has to end here; while it plays, the next case's message would wait in the
        // queue and its single step would start nothing.
        ASSERT_TRUE(stepUntil([&] { return !player->isPlaying(); }));
    }
}
