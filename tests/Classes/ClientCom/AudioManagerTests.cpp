/*
 * Checks how AudioManager turns configured sound names into AudioEngine calls, and how its two
 * switches, its music id and its record of playing sounds change along the way. The fixture writes
 * short clips and a BJLConfig.json that maps names to them. Tests then drive the manager, move
 * time on by stepping the kit, and compare the calls the recorder saw with the state the manager
 * reports. Both the manager and the configuration are singletons, so they are destroyed around
 * each test, and destroying the manager in the middle of a test stands for a restart of the
 * application.
 */
#include "ClientCom/AudioManager.h"

#include "Scenes/GameBJL/BJLConfig.h"
#include "SoundFixture.h"

using engine::AudioEngine;

class AudioManagerTest : public SoundTest {
protected:
    void SetUp() override
    {
        // The base fixture comes up first because the clips and the configuration below are
        // written through it; TearDown undoes things in the opposite order.
        SoundTest::SetUp();
        AudioManager::destroyInstance();
        BJLConfig::destroyInstance();
        // The lengths matter to the tests: the music is shorter than the 5 s it is later stepped
        // through, and the card ends well before the chip.
        writeClip("bgm.wav", 2.0);
        writeClip("card.wav", 0.5);
        writeClip("chip.wav", 1.0);
        // Two entries are special: "send_card|deal" carries a comment behind the bar in both its
        // name and its file, and "turn_card" names gone.wav, which is not written, to give a
        // missing file.
        writeResource("BJLConfig.json",
            "{\"game_bgm\": \"bgm.wav\", \"send_card|deal\": \"card.wav|the deal\","
            " \"move_chip\": \"chip.wav\", \"turn_card\": \"gone.wav\"}");
        ASSERT_TRUE(BJLConfig::getInstance()->loadFromFile("BJLConfig.json"));
    }
    void TearDown() override
    {
        AudioManager::destroyInstance();
        BJLConfig::destroyInstance();
        SoundTest::TearDown();
    }

    // Fetches the instance on every use. A pointer kept across destroyInstance() would dangle,
    // whereas the next call here gets a new manager that reads its switches again.
    AudioManager* manager()
    {
        AudioManager* instance = AudioManager::getInstance();
        EXPECT_NE(instance, nullptr);
        return instance;
    }
};

TEST_F(AudioManagerTest, SwitchesAreReadOnceAndStoredAtOnce)
{
    // No stored keys: both on.
    EXPECT_TRUE(manager()->isBackMusicOn());
    EXPECT_TRUE(manager()->isSoundOn());

    // Changing the stored keys behind its back changes nothing until the next start.
    engine::UserDefault::getInstance()->setBoolForKey("back_music_on", false);
    engine::UserDefault::getInstance()->setBoolForKey("sound_on", false);
    EXPECT_TRUE(manager()->isBackMusicOn());
    EXPECT_TRUE(manager()->isSoundOn());
    // The next manager() call builds a new instance, and that is when the changed keys are read.
    AudioManager::destroyInstance();
    EXPECT_FALSE(manager()->isBackMusicOn());
    EXPECT_FALSE(manager()->isSoundOn());

    // The setters write through to the file: a fresh read of the preferences sees them.
    manager()->turnOnBackMusic(true);
    manager()->turnOnSound(true);
    AudioManager::destroyInstance();
    // Dropping the preferences object as well forces the values to come back from storage and not
    // from its memory.
    engine::UserDefault::destroyInstance();
    EXPECT_TRUE(manager()->isBackMusicOn());
    EXPECT_TRUE(manager()->isSoundOn());
}

TEST_F(AudioManagerTest, BackgroundMusicLoopsAndReplacesItself)
{
    manager()->playBackMusic("game_bgm");
    const int first = manager()->getBackMusicId();
    ASSERT_NE(first, AudioEngine::INVALID_AUDIO_ID);
    const auto played = calls("play2d");
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].path, "bgm.wav");
    EXPECT_TRUE(played[0].loop);
    EXPECT_FLOAT_EQ(played[0].volume, 1.0f);

    // A looping clip outlives its length.
    kit.stepSeconds(5);
    // Five seconds is two and a half times the 2 s clip, so music that didn't loop would have
    // reported its end by now.
    EXPECT_EQ(recorder()->count("finished"), 0u);

    // Playing again stops the old music first.
    manager()->playBackMusic("game_bgm");
    ASSERT_EQ(calls("stop").size(), 1u);
    EXPECT_EQ(calls("stop")[0].id, first);
    // The new music gets an id of its own, so an id read before the second call no longer names
    // what is playing.
    EXPECT_NE(manager()->getBackMusicId(), first);

    manager()->suspendBackMusic();
    manager()->resumeBackMusic();
    EXPECT_EQ(calls("pause").size(), 1u);
    EXPECT_EQ(calls("resume").size(), 1u);

    manager()->stopBackMusic();
    EXPECT_EQ(manager()->getBackMusicId(), AudioEngine::INVALID_AUDIO_ID);
    // Stopping with nothing playing asks nothing of the engine.
    recorder()->clear();
    // The stop above already reset the id to INVALID_AUDIO_ID, and with that id neither call
    // reaches the engine.
    manager()->stopBackMusic();
    manager()->suspendBackMusic();
    EXPECT_TRUE(recorder()->calls().empty());
}

TEST_F(AudioManagerTest, MusicSwitchedOffLeavesEvenPlayingMusicAlone)
{
    manager()->playBackMusic("game_bgm");
    const int playing = manager()->getBackMusicId();
    // Turning the switch off doesn't silence music that is already playing. From here on the
    // manager ignores music calls, so a caller that wants silence has to stop the music before
    // switching it off.
    manager()->turnOnBackMusic(false);
    recorder()->clear();

    manager()->stopBackMusic();
    manager()->suspendBackMusic();
    manager()->resumeBackMusic();
    manager()->playBackMusic("game_bgm");
    EXPECT_TRUE(recorder()->calls().empty());
    // The id survives too, which shows that the refused playBackMusic() neither stopped nor
    // replaced the old music.
    EXPECT_EQ(manager()->getBackMusicId(), playing);
    EXPECT_EQ(AudioEngine::getState(playing), AudioEngine::AudioState::PLAYING);
}

TEST_F(AudioManagerTest, SoundsAreKeptUntilTheyEndOrStop)
{
    manager()->playSound("send_card"); // the name's comment behind "|" is not part of it
    manager()->playSound("move_chip");
    const auto played = calls("play2d");
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].path, "card.wav");
    EXPECT_FALSE(played[0].loop);
    EXPECT_FLOAT_EQ(played[0].volume, 1.0f);
    const int card = played[0].id;
    const int chip = played[1].id;
    EXPECT_EQ(manager()->getPlayingSounds(),
        (std::map<int, std::string> { { card, "card.wav" }, { chip, "chip.wav" } }));

    // The 0.5 s card ends in frame 30 and leaves the record; the chip plays on.
    kit.step(29);
    // 29 frames at 60 a second are about 0.48 s, just short of the card's 0.5 s; the next frame
    // completes it.
    EXPECT_EQ(manager()->getPlayingSounds().size(), 2u);
    kit.step(1);
    EXPECT_EQ(manager()->getPlayingSounds(), (std::map<int, std::string> { { chip, "chip.wav" } }));

    // A stop of an id it never recorded reaches the engine and changes nothing here.
    manager()->stopSound(9999);
    ASSERT_EQ(calls("stop").size(), 1u);
    EXPECT_EQ(calls("stop")[0].id, 9999);
    EXPECT_EQ(manager()->getPlayingSounds().size(), 1u);

    manager()->stopSound(chip);
    EXPECT_TRUE(manager()->getPlayingSounds().empty());
    // ERROR is what the engine reports for an id it no longer knows, so the clip is gone from the
    // engine as well as from the record.
    EXPECT_EQ(AudioEngine::getState(chip), AudioEngine::AudioState::ERROR);
}

TEST_F(AudioManagerTest, AllSoundsPauseInIdOrderAndStopTogether)
{
    // These calls take a file name directly, without looking a name up in the configuration.
    manager()->AudioEnginePlaySound("chip.wav");
    manager()->AudioEnginePlaySound("card.wav");
    manager()->AudioEnginePlaySound("bgm.wav");
    std::vector<int> ids;
    // The record is a std::map, so the ids are collected in ascending order; comparing whole lists
    // below checks the order as well as the set.
    for (const auto& entry : manager()->getPlayingSounds())
        ids.push_back(entry.first);
    ASSERT_EQ(ids.size(), 3u);

    recorder()->clear();
    manager()->suspendAllSounds();
    manager()->resumeAllSounds();
    std::vector<int> paused, resumed;
    for (const auto& call : calls("pause"))
        paused.push_back(call.id);
    for (const auto& call : calls("resume"))
        resumed.push_back(call.id);
    EXPECT_EQ(paused, ids);
    EXPECT_EQ(resumed, ids);

    manager()->stopAllSounds();
    EXPECT_EQ(calls("stop").size(), 3u);
    EXPECT_TRUE(manager()->getPlayingSounds().empty());
    EXPECT_EQ(AudioEngine::getPlayingAudioCount(), 0);
    // Nothing stopped ends later.
    kit.stepSeconds(3);
    // Three seconds outlast the longest clip (2 s), so a sound that had escaped the stop would
    // have reported its end.
    EXPECT_EQ(recorder()->count("finished"), 0u);
}

TEST_F(AudioManagerTest, SoundSwitchedOffPlaysAndStopsNothing)
{
    manager()->playSound("move_chip");
    // at(0) throws if nothing was played, which fails the test here and not at some later check.
    const int chip = calls("play2d").at(0).id;
    manager()->turnOnSound(false);
    recorder()->clear();

    manager()->playSound("move_chip");
    manager()->stopSound(chip);
    manager()->suspendSound(chip);
    manager()->resumeSound(chip);
    manager()->stopAllSounds();
    manager()->suspendAllSounds();
    EXPECT_TRUE(recorder()->calls().empty());
    // The chip stays in the record: with the switch off, even stopAllSounds() leaves it untouched.
    EXPECT_EQ(manager()->getPlayingSounds().size(), 1u);
}

TEST_F(AudioManagerTest, MissingConfigurationReportsAndPlaysNothing)
{
    // One failing lookup: whether the name goes to the music or the sound call, and the assertion
    // lines it must log.
    struct Case {
        const char* what;
        bool music;
        const char* name;
        std::vector<std::string> reports;
    };
    // An unknown name yields two reports, since the lookup fails and then the empty path fails the
    // file check as well. A known name whose file is absent yields just the second kind, with the
    // file name at its end.
    const Case cases[] = {
        { "music name missing", true, "lobby_bgm",
            { "Assert failed: AudioManager:找不到背景音乐配置：lobby_bgm",
                "Assert failed: AudioManager:找不到背景音乐配置lobby_bgm的文件:" } },
        { "music file missing", true, "turn_card",
            { "Assert failed: AudioManager:找不到背景音乐配置turn_card的文件:gone.wav" } },
        { "sound name missing", false, "fold",
            { "Assert failed: AudioManager:找不到音效配置：fold",
                "Assert failed: AudioManager:找不到音效配置fold的文件:" } },
        { "sound file missing", false, "turn_card",
            { "Assert failed: AudioManager:找不到音效配置turn_card的文件:gone.wav" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Marks the console before the call, so that the lines of earlier cases aren't counted
        // again.
        const size_t mark = consoleMark();
        if (c.music)
            manager()->playBackMusic(c.name);
        else
            manager()->playSound(c.name);
        const std::vector<std::string> lines = linesSince(mark);
        size_t asserts = 0;
        // rfind from position 0 can match at the start of the line and nowhere else, so a line
        // that merely mentions the words isn't counted.
        for (const std::string& line : lines)
            asserts += line.rfind("Assert failed:", 0) == 0 ? 1 : 0;
        // The count catches an extra assertion that the text search below would miss.
        EXPECT_EQ(asserts, c.reports.size());
        for (const std::string& report : c.reports)
            EXPECT_TRUE(anyContains(lines, report)) << report;
        // A failed lookup must leave no trace: no music id, no recorded sound and nothing playing
        // in the engine.
        EXPECT_EQ(manager()->getBackMusicId(), AudioEngine::INVALID_AUDIO_ID);
        EXPECT_TRUE(manager()->getPlayingSounds().empty());
        EXPECT_EQ(AudioEngine::getPlayingAudioCount(), 0);
    }
}
