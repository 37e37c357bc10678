/*
 * Drives the sound singleton and judges it by the calls the engine's audio recorder kept, so no
 * sound has to be heard. The fixture drops the singleton around every test, which makes the first
 * getInstance() in a test body read the stored switch afresh. From there the tests compare
 * recorded operation names, paths, loop flags and volumes with what the switch should allow. Just
 * two of the fifteen clips exist on disk, which separates a sound that was asked for from one that
 * started.
 */
#include "ClientCom/PlayMusic.h"

#include "SoundFixture.h"

using engine::AudioEngine;

class PlayMusicTest : public SoundTest {
protected:
    void SetUp() override
    {
        // The base class goes first: it clears the recorder and puts on the search paths the
        // folder the clips are written to.
        SoundTest::SetUp();
        PlayMusic::destroyInstance();
        writeClip("BGM.mp3", 3.0);
        writeClip("Raise.mp3", 0.25);
    }
    void TearDown() override
    {
        PlayMusic::destroyInstance();
        SoundTest::TearDown();
    }
};

TEST_F(PlayMusicTest, FirstUseReadsTheSwitchAndPreloadsTheMusic)
{
    // The preference must be stored before getInstance(), because the switch is read there. Even
    // when off, with volume 0, the music is preloaded.
    engine::UserDefault::getInstance()->setBoolForKey("audioflag", false);
    PlayMusic* player = PlayMusic::getInstance();
    EXPECT_FALSE(player->IsPlayMusic());
    EXPECT_FLOAT_EQ(player->getVolume(), 0.0f);
    ASSERT_EQ(calls("preloadBackgroundMusic").size(), 1u);
    EXPECT_EQ(calls("preloadBackgroundMusic")[0].path, "BGM.mp3");
    // Later uses neither read nor preload again.
    engine::UserDefault::getInstance()->setBoolForKey("audioflag", true);
    EXPECT_FALSE(PlayMusic::getInstance()->IsPlayMusic());
    EXPECT_EQ(calls("preloadBackgroundMusic").size(), 1u);
}

TEST_F(PlayMusicTest, SwitchMuteStoresAndStartsOrStopsTheMusic)
{
    PlayMusic* player = PlayMusic::getInstance();
    ASSERT_TRUE(player->IsPlayMusic());

    EXPECT_FALSE(player->SwitchMute());
    ASSERT_EQ(calls("stopBackgroundMusic").size(), 1u);
    EXPECT_FALSE(calls("stopBackgroundMusic")[0].loop); // the loaded data is kept
    EXPECT_EQ(calls("playBackgroundMusic").size(), 0u);
    // Dropping the preferences object makes the next read come from storage. The default of true
    // is the opposite of the expected value, so a switch that was not saved fails.
    engine::UserDefault::destroyInstance();
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("audioflag", true));

    // Off: asking for the music plays nothing.
    player->PlayBackgroundMusicInGame();
    EXPECT_EQ(calls("playBackgroundMusic").size(), 0u);

    EXPECT_TRUE(player->SwitchMute());
    ASSERT_EQ(calls("playBackgroundMusic").size(), 1u);
    EXPECT_EQ(calls("playBackgroundMusic")[0].path, "BGM.mp3");
    EXPECT_TRUE(calls("playBackgroundMusic")[0].loop);
    EXPECT_TRUE(engine::SimpleAudioEngine::getInstance()->isBackgroundMusicPlaying());
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("audioflag", false));
}

TEST_F(PlayMusicTest, EffectsPlayByIndexOnlyWhileOn)
{
    PlayMusic* player = PlayMusic::getInstance();
    const char* const files[PlayMusic::kSoundCount] = {
        "BGM.mp3",
        "Sitdown.mp3",
        "SendCard.mp3",
        "FanPai.mp3",
        "MoveChip.mp3",
        "MoveChipFive.mp3",
        "MoveChips.mp3",
        "Raise.mp3",
        "Follow.mp3",
        "GiveUp.mp3",
        "Pass.mp3",
        "AllIn.mp3",
        "WaitOperation.mp3",
        "TimeUp.mp3",
        "Win.mp3",
    };
    // The clips that are missing are refused with a console line (kept by the kit).
    for (int i = 0; i < PlayMusic::kSoundCount; ++i)
        player->PlayActionInGame(i);
    // A request for a missing clip is recorded too, so entry i belongs to index i.
    const auto played = calls("play2d");
    ASSERT_EQ(played.size(), static_cast<size_t>(PlayMusic::kSoundCount));
    for (int i = 0; i < PlayMusic::kSoundCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(played[i].path, files[i]);
        EXPECT_FALSE(played[i].loop);
        EXPECT_FLOAT_EQ(played[i].volume, 1.0f);
    }
    // The two clips that exist (0 and 7) got the switch's volume.
    const auto volumes = calls("setVolume");
    ASSERT_EQ(volumes.size(), 2u);
    EXPECT_EQ(volumes[0].id, played[0].id);
    EXPECT_EQ(volumes[1].id, played[7].id);
    EXPECT_FLOAT_EQ(volumes[1].volume, 1.0f);

    // Indexes outside the table play nothing.
    recorder()->clear();
    const size_t mark = consoleMark();
    player->PlayActionInGame(-1);
    player->PlayActionInGame(PlayMusic::kSoundCount);
    EXPECT_TRUE(anyContains(linesSince(mark), "PlayMusic: no sound -1"));
    EXPECT_TRUE(anyContains(linesSince(mark), "PlayMusic: no sound 15"));
    EXPECT_TRUE(recorder()->calls().empty());

    // Switched off: nothing plays.
    player->SwitchMute();
    // Clears the stop call made by SwitchMute(). Clip 7 exists, so silence can come only from the
    // switch.
    recorder()->clear();
    player->PlayActionInGame(7);
    EXPECT_EQ(calls("play2d").size(), 0u);
}
