// The headless sound player on the manual clock: a clip ends in the frame in which its
// real duration has played, paused time does not count, and every call is recorded.
#include "SoundFiles.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "kit/TempFolder.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

using namespace engine;
using namespace soundfiles;

namespace {

// Runs the static AudioEngine and the SimpleAudioEngine singleton with time that passes only as
// the test steps frames, 60 to the second. The fixture writes a WAV and an MP3 into a temporary
// folder; a test starts clips, runs a counted number of frames and then compares states, volumes,
// recorded calls or finished clips. Finish callbacks append the id, path and frame to a shared
// list, so an end can be pinned to one exact frame. Players, Director, recorder and search paths
// are shared by the whole process, so setup and teardown have to reset them around the tests.
struct Finish {
    int id;
    std::string path;
    uint64_t frame;
};

class AudioEngineTest : public ::testing::Test {
protected:
    // A failed ASSERT here makes GoogleTest skip the test body, so no test runs without its two
    // clips.
    void SetUp() override
    {
        Director::getInstance()->reset();
        AudioRecorder::getInstance()->clear();
        ASSERT_TRUE(m_folder.isValid());
        m_halfSecond = m_folder.file("half.wav");
        // 22050 samples at 44100 Hz are 0.5 s, which is 30 frames; the frame counts in the tests
        // below rest on this.
        ASSERT_TRUE(writeFile(m_halfSecond, pcmWav(44100, 1, 16, 22050)));
        m_oneSecondMp3 = m_folder.file("tone.mp3");
        ASSERT_TRUE(writeSineMp3(m_oneSecondMp3, 1.0));
    }

    // The players end before the Director is reset, because clips outlive a reset. A clip left
    // playing would carry a callback holding this fixture's address into the next test, after the
    // fixture is gone.
    void TearDown() override
    {
        SimpleAudioEngine::end();
        AudioEngine::end();
        FileUtils::getInstance()->resetSearch();
        Director::getInstance()->reset();
    }

    // Each main loop pass is one frame of 1/60 s, so frames(30) plays exactly the half-second
    // clip.
    void frames(int count)
    {
        for (int i = 0; i < count; ++i)
            Director::getInstance()->mainLoop();
    }

    uint64_t frameNow() const { return Director::getInstance()->getTotalFrames(); }

    // The callback captures this, so it must not run once the fixture is destroyed. It also checks
    // that the engine calls back on the thread that runs the test, which is why the list needs no
    // lock.
    AudioEngine::FinishCallback recordFinish()
    {
        return [this](int id, const std::string& path) {
            EXPECT_EQ(std::this_thread::get_id(), m_mainThread);
            m_finishes.push_back({ id, path, frameNow() });
        };
    }

    testkit::TempFolder m_folder { "qv-audio" };
    std::string m_halfSecond;
    std::string m_oneSecondMp3;
    std::vector<Finish> m_finishes;
    // Taken while the fixture is constructed, on the same thread that later runs the test body.
    std::thread::id m_mainThread = std::this_thread::get_id();
};

TEST_F(AudioEngineTest, AClipEndsInTheFrameInWhichItsDurationHasPlayed)
{
    struct Case {
        const char* what;
        std::string path;
    };
    const Case cases[] = { { "WAV", m_halfSecond }, { "MP3", m_oneSecondMp3 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_finishes.clear();
        // No frame runs between this line and play2d, so the start frame is the clip's own.
        const uint64_t start = frameNow();
        int id = AudioEngine::play2d(c.path, false, 0.5f);
        ASSERT_NE(id, AudioEngine::INVALID_AUDIO_ID);
        // The length is asked of the engine and not assumed, since an encoded MP3 may differ
        // slightly from the one second of its tone.
        const float duration = AudioEngine::getDuration(id);
        ASSERT_GT(duration, 0.0f);
        AudioEngine::setFinishCallback(id, recordFinish());
        // The end falls in the first frame at or past the duration. The small subtraction keeps
        // float rounding from adding a frame: 1.0000001 s gives 60.000006, which would round up to
        // 61, but less 1e-4 it rounds up to 60. The WAV gives 30 - 1e-4, so 30.
        const int framesToEnd = static_cast<int>(std::ceil(duration * 60.0 - 1e-4));

        frames(framesToEnd - 1);
        EXPECT_TRUE(m_finishes.empty()) << "one frame early";
        EXPECT_EQ(AudioEngine::getState(id), AudioEngine::AudioState::PLAYING);
        frames(1);
        ASSERT_EQ(m_finishes.size(), 1u);
        EXPECT_EQ(m_finishes[0].id, id);
        EXPECT_EQ(m_finishes[0].path, c.path);
        EXPECT_EQ(m_finishes[0].frame, start + static_cast<uint64_t>(framesToEnd));
        // Once its callback has run, a finished clip's id is no longer known and gets the same
        // answers as an id that was never given out.
        EXPECT_EQ(AudioEngine::getState(id), AudioEngine::AudioState::ERROR);
        EXPECT_EQ(AudioEngine::getDuration(id), AudioEngine::TIME_UNKNOWN);
    }
    EXPECT_FLOAT_EQ(AudioEngine::getDuration(-1), AudioEngine::TIME_UNKNOWN);
}

TEST_F(AudioEngineTest, MissingAndUndecodableFilesGiveTheInvalidId)
{
    testkit::ConsoleCapture console;
    const std::string garbage = m_folder.file("garbage.mp3");
    ASSERT_TRUE(writeFile(garbage, "<html>not found</html>"));
    EXPECT_EQ(AudioEngine::play2d(m_folder.file("missing.mp3")), AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(AudioEngine::play2d(garbage), AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(AudioEngine::play2d(""), AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(AudioEngine::getPlayingAudioCount(), 0);
    // Each of the three refused plays, the empty name included, writes its console line.
    EXPECT_EQ(console.count("AudioEngine: "), 3u);

    // Refused plays are recorded too, in call order and with the invalid id, so the garbage file
    // is the second entry.
    std::vector<AudioCall> plays = AudioRecorder::getInstance()->callsOf("play2d");
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[1].path, garbage);
    EXPECT_EQ(plays[1].id, AudioEngine::INVALID_AUDIO_ID);
}

TEST_F(AudioEngineTest, PausedTimeDoesNotCount)
{
    int id = AudioEngine::play2d(m_halfSecond);
    AudioEngine::setFinishCallback(id, recordFinish());
    const uint64_t start = frameNow();
    frames(10);
    AudioEngine::pause(id);
    EXPECT_EQ(AudioEngine::getState(id), AudioEngine::AudioState::PAUSED);
    frames(100);
    // Only the 10 frames before the pause count, 10/60 s; the 100 paused frames add nothing.
    EXPECT_NEAR(AudioEngine::getCurrentTime(id), 10 / 60.0, 1e-4);
    AudioEngine::resume(id);
    frames(19);
    EXPECT_TRUE(m_finishes.empty());
    frames(1);
    ASSERT_EQ(m_finishes.size(), 1u);
    // 10 frames played, 100 paused and the remaining 20 played make 130.
    EXPECT_EQ(m_finishes[0].frame, start + 130);

    // pauseAll and resumeAll the same way.
    id = AudioEngine::play2d(m_halfSecond);
    AudioEngine::setFinishCallback(id, recordFinish());
    AudioEngine::pauseAll();
    // Paused before its first frame, for twice its length; it still needs all 30 frames after
    // resumeAll. The one finish counted until then is the first clip's.
    frames(60);
    AudioEngine::resumeAll();
    frames(29);
    EXPECT_EQ(m_finishes.size(), 1u);
    frames(1);
    EXPECT_EQ(m_finishes.size(), 2u);
}

TEST_F(AudioEngineTest, ALoopingClipNeverEndsUntilItsLoopIsTurnedOff)
{
    int id = AudioEngine::play2d(m_halfSecond, true);
    AudioEngine::setFinishCallback(id, recordFinish());
    EXPECT_TRUE(AudioEngine::isLoop(id));
    frames(75);
    EXPECT_TRUE(m_finishes.empty());
    // 75 frames are two whole passes of 30 and 15 frames of the third, so the position has wrapped
    // to 15/60 s.
    EXPECT_NEAR(AudioEngine::getCurrentTime(id), 15 / 60.0, 1e-4);
    // Turning the loop off lets the current pass play out: 15 of its 30 frames are left, and the
    // callback comes with the last of them.
    AudioEngine::setLoop(id, false);
    frames(14);
    EXPECT_TRUE(m_finishes.empty());
    frames(1);
    EXPECT_EQ(m_finishes.size(), 1u);
}

TEST_F(AudioEngineTest, StoppedClipsGetNoFinishCallback)
{
    int first = AudioEngine::play2d(m_halfSecond);
    int second = AudioEngine::play2d(m_halfSecond);
    int third = AudioEngine::play2d(m_oneSecondMp3);
    for (int id : { first, second, third })
        AudioEngine::setFinishCallback(id, recordFinish());
    EXPECT_EQ(AudioEngine::getPlayingAudioCount(), 3);
    AudioEngine::stop(first);
    frames(1);
    AudioEngine::stopAll();
    EXPECT_EQ(AudioEngine::getPlayingAudioCount(), 0);
    // Long enough for all three clips to have ended by themselves, the MP3 after about 60 frames,
    // so a callback that survived the stop would show.
    frames(90);
    EXPECT_TRUE(m_finishes.empty());
    // Stopping what is gone or never was is harmless.
    AudioEngine::stop(first);
    AudioEngine::stop(12345);
    // Calls are counted, not their effect: the stops of a gone id and of an unknown one count as
    // well, while stopAll is one entry and adds no stop for each clip.
    EXPECT_EQ(AudioRecorder::getInstance()->count("stop"), 3u);
    EXPECT_EQ(AudioRecorder::getInstance()->count("stopAll"), 1u);
}

TEST_F(AudioEngineTest, VolumesAreClampedAndRecorded)
{
    struct Case {
        float given;
        float kept;
    };
    // NaN compares false with every bound, so a plain range check could let it through; it has to
    // come out as silence.
    const Case cases[] = { { 0.25f, 0.25f }, { 1.5f, 1.0f }, { -2.0f, 0.0f }, { NAN, 0.0f } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        AudioRecorder::getInstance()->clear();
        int id = AudioEngine::play2d(m_halfSecond, false, c.given);
        EXPECT_FLOAT_EQ(AudioEngine::getVolume(id), c.kept);
        // The record holds the clamped volume, not the one given: 1.5 is recorded as 1.
        EXPECT_FLOAT_EQ(AudioRecorder::getInstance()->calls().back().volume, c.kept);
        // Moves the volume away first, so that the next setVolume has to do the clamping itself
        // and can't pass on the value left by play2d.
        AudioEngine::setVolume(id, 0.5f);
        EXPECT_FLOAT_EQ(AudioEngine::getVolume(id), 0.5f);
        AudioEngine::setVolume(id, c.given);
        EXPECT_FLOAT_EQ(AudioEngine::getVolume(id), c.kept);
    }
}

TEST_F(AudioEngineTest, AFinishCallbackMayStartTheNextClip)
{
    int next = AudioEngine::INVALID_AUDIO_ID;
    uint64_t nextStart = 0;
    int first = AudioEngine::play2d(m_halfSecond);
    // Runs while the engine is still handling the end of the first clip, so the engine must bear
    // its cache and its set of clips changing under it. The locals captured by reference live
    // until the test body ends, past the frames that call this.
    AudioEngine::setFinishCallback(first, [&](int, const std::string& path) {
        AudioEngine::uncache(path);
        next = AudioEngine::play2d(m_halfSecond);
        nextStart = frameNow();
        AudioEngine::setFinishCallback(next, recordFinish());
    });
    frames(30);
    ASSERT_NE(next, AudioEngine::INVALID_AUDIO_ID);
    EXPECT_NE(next, first);
    frames(30);
    ASSERT_EQ(m_finishes.size(), 1u);
    // The next clip gets its full 30 frames, counted from the frame of the callback. Only this
    // clip uses recordFinish, so the list holds one entry.
    EXPECT_EQ(m_finishes[0].frame, nextStart + 30);
}

TEST_F(AudioEngineTest, TheCacheKeepsAMeasuredFileUntilUncached)
{
    const std::string clip = m_folder.file("voice.wav");
    ASSERT_TRUE(writeFile(clip, pcmWav(44100, 1, 16, 22050)));
    EXPECT_FALSE(AudioEngine::isCached(clip));
    EXPECT_TRUE(AudioEngine::preload(clip));
    EXPECT_TRUE(AudioEngine::isCached(clip));
    bool loaded = false;
    testkit::ConsoleCapture console;
    // The flag turns true only if the callback ran with false, and it is checked with no frame in
    // between, so the callback must come before preload returns.
    EXPECT_FALSE(AudioEngine::preload(m_folder.file("nothing.wav"), [&](bool ok) { loaded = !ok; }));
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(console.contains("AudioEngine: cannot play " + m_folder.file("nothing.wav")));

    // A new file under the same name is measured again only once uncached.
    ASSERT_TRUE(writeFile(clip, pcmWav(44100, 1, 16, 44100 * 2)));
    int id = AudioEngine::play2d(clip);
    // The file now holds 2 s, but the cached measure of 0.5 s still rules.
    EXPECT_FLOAT_EQ(AudioEngine::getDuration(id), 0.5f);
    int other = AudioEngine::play2d(m_halfSecond);
    AudioEngine::uncache(clip);
    EXPECT_EQ(AudioEngine::getState(id), AudioEngine::AudioState::ERROR) << "uncache stops its clips";
    EXPECT_EQ(AudioEngine::getState(other), AudioEngine::AudioState::PLAYING);
    EXPECT_FALSE(AudioEngine::isCached(clip));
    id = AudioEngine::play2d(clip);
    // 88200 samples at 44100 Hz: the new file has been measured.
    EXPECT_FLOAT_EQ(AudioEngine::getDuration(id), 2.0f);

    AudioEngine::uncacheAll();
    EXPECT_EQ(AudioEngine::getPlayingAudioCount(), 0);
    EXPECT_FALSE(AudioEngine::isCached(m_halfSecond));
}

TEST_F(AudioEngineTest, RelativeNamesAreFoundThroughTheSearchPaths)
{
    FileUtils::getInstance()->setSearchPaths({ m_folder.path() });
    int id = AudioEngine::play2d("half.wav");
    ASSERT_NE(id, AudioEngine::INVALID_AUDIO_ID);
    AudioEngine::setFinishCallback(id, recordFinish());
    frames(30);
    ASSERT_EQ(m_finishes.size(), 1u);
    // The callback gets the name as it was given to play2d, not the full path found for it.
    EXPECT_EQ(m_finishes[0].path, "half.wav");
}

TEST_F(AudioEngineTest, EndStopsEverythingAndIdsAreNeverReused)
{
    int before = AudioEngine::play2d(m_halfSecond);
    AudioEngine::setFinishCallback(before, recordFinish());
    AudioEngine::end();
    EXPECT_EQ(AudioEngine::getPlayingAudioCount(), 0);
    frames(60);
    EXPECT_TRUE(m_finishes.empty());
    int after = AudioEngine::play2d(m_halfSecond);
    // Numbering goes on across end(), so an id kept from before can't come to mean a new clip.
    EXPECT_GT(after, before);
    EXPECT_EQ(AudioEngine::getState(before), AudioEngine::AudioState::ERROR);
}

TEST_F(AudioEngineTest, ClipsKeepPlayingAcrossADirectorReset)
{
    int id = AudioEngine::play2d(m_halfSecond);
    AudioEngine::setFinishCallback(id, recordFinish());
    Director::getInstance()->reset();
    // The next play arms the frame hook on the new scheduler again.
    int other = AudioEngine::play2d(m_halfSecond);
    AudioEngine::setFinishCallback(other, recordFinish());
    frames(30);
    // No frame ran before the reset, so both clips still had 30 frames to go and end together.
    EXPECT_EQ(m_finishes.size(), 2u);
}

TEST_F(AudioEngineTest, BackgroundMusicLoopsOnItsOwnPlayer)
{
    SimpleAudioEngine* simple = SimpleAudioEngine::getInstance();
    simple->preloadBackgroundMusic(m_halfSecond);
    // The music has its own player but shares AudioEngine's cache, as the uncached checks below
    // also show.
    EXPECT_TRUE(AudioEngine::isCached(m_halfSecond));
    simple->playBackgroundMusic(m_halfSecond, true);
    EXPECT_TRUE(simple->isBackgroundMusicPlaying());
    // More than three passes of the 30-frame clip, so without the loop it would have ended.
    frames(100);
    EXPECT_TRUE(simple->isBackgroundMusicPlaying()) << "looping";

    // The engine-wide calls leave the music alone.
    AudioEngine::stopAll();
    AudioEngine::pauseAll();
    EXPECT_TRUE(simple->isBackgroundMusicPlaying());
    simple->pauseBackgroundMusic();
    EXPECT_FALSE(simple->isBackgroundMusicPlaying());
    simple->resumeBackgroundMusic();
    EXPECT_TRUE(simple->isBackgroundMusicPlaying());

    simple->stopBackgroundMusic();
    EXPECT_FALSE(simple->isBackgroundMusicPlaying());
    EXPECT_TRUE(AudioEngine::isCached(m_halfSecond)) << "stop keeps the data";
    simple->playBackgroundMusic(m_halfSecond, true);
    // With true, the stop also drops the file from the cache.
    simple->stopBackgroundMusic(true);
    EXPECT_FALSE(AudioEngine::isCached(m_halfSecond));

    testkit::ConsoleCapture console;
    simple->playBackgroundMusic(m_folder.file("absent.mp3"), true);
    EXPECT_FALSE(simple->isBackgroundMusicPlaying());
    EXPECT_TRUE(console.contains("absent.mp3"));

    std::vector<std::string> operations;
    for (const AudioCall& call : AudioRecorder::getInstance()->calls())
        operations.push_back(call.operation);
    // Only the calls made by the test appear, in order and with the failed last play; queries such
    // as isBackgroundMusicPlaying leave no entry.
    const std::vector<std::string> expected = { "preloadBackgroundMusic", "playBackgroundMusic", "stopAll",
        "pauseAll", "pauseBackgroundMusic", "resumeBackgroundMusic", "stopBackgroundMusic",
        "playBackgroundMusic", "stopBackgroundMusic", "playBackgroundMusic" };
    EXPECT_EQ(operations, expected);
    EXPECT_TRUE(AudioRecorder::getInstance()->calls()[1].loop);
}

TEST_F(AudioEngineTest, EffectsPlayAtTheEffectsVolume)
{
    SimpleAudioEngine* simple = SimpleAudioEngine::getInstance();
    simple->setEffectsVolume(0.5f);
    unsigned int effect = simple->playEffect(m_halfSecond, false, 1.0f, 0.0f, 0.5f);
    ASSERT_NE(effect, 0u);
    // The effect's own gain times the effects volume: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(static_cast<int>(effect)), 0.25f);
    simple->setEffectsVolume(1.0f);
    // A later change sets the running effect to the new volume itself; its gain of 0.5 is not
    // applied again.
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(static_cast<int>(effect)), 1.0f);
    testkit::ConsoleCapture console;
    // A failed effect is reported as 0, not as INVALID_AUDIO_ID. A valid effect id is also an
    // AudioEngine id, which is why the casts work.
    EXPECT_EQ(simple->playEffect(m_folder.file("absent.wav")), 0u);
    EXPECT_TRUE(console.contains("absent.wav"));

    simple->pauseAllEffects();
    EXPECT_EQ(AudioEngine::getState(static_cast<int>(effect)), AudioEngine::AudioState::PAUSED);
    simple->resumeEffect(effect);
    EXPECT_EQ(AudioEngine::getState(static_cast<int>(effect)), AudioEngine::AudioState::PLAYING);
    simple->stopAllEffects();
    EXPECT_EQ(AudioEngine::getState(static_cast<int>(effect)), AudioEngine::AudioState::ERROR);
    EXPECT_EQ(AudioRecorder::getInstance()->count("playEffect"), 2u);
    // An effect is recorded under its own name alone, without a second entry for play2d.
    EXPECT_EQ(AudioRecorder::getInstance()->count("play2d"), 0u);
}

} // namespace
