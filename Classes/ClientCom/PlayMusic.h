// The poker table's sound player: the table's background music and its fifteen fixed
// effects by index, under the one stored switch "audioflag". Main thread only.
#pragma once

#include <string>

class PlayMusic {
public:
    static constexpr int kSoundCount = 15;

    // The one player; the first call reads the switch and preloads the music.
    static PlayMusic* getInstance();
    // Tests start again from the stored preferences.
    static void destroyInstance();

    void Init();
    bool IsPlayMusic() const { return m_play; }
    // Flips and stores the switch, then starts or stops the music; the new value.
    bool SwitchMute();
    void PlayBackgroundMusicInGame();
    void StopAllBackgroundMusic();
    // 1 while the switch is on, else 0.
    float getVolume() const;
    // index 0-14, the table of sounds; anything else plays nothing.
    void PlayActionInGame(int index);

    // The file of an index ("" outside 0-14).
    const std::string& soundFile(int index) const;

private:
    PlayMusic() = default;

    bool m_play = true;
    std::string m_sounds[kSoundCount] = {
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
};
