// The baccarat room's sound player: background music and effects by configured name
// (looked up in the baccarat settings table), with the music and the sound switches
// kept in the stored preferences ("back_music_on", "sound_on"). Main thread only.
//
// Callers that switch off stop the music and the sounds first (the switch still on), then
// switch off; switching on, they switch on first, then start the music.
#pragma once

#include <map>
#include <string>

class AudioManager {
public:
    // The one manager, created and initialised on first use; null when init fails (the
    // next call tries again).
    static AudioManager* getInstance();
    // Tests start again from the stored preferences.
    static void destroyInstance();

    virtual ~AudioManager();
    virtual bool init();

    void playBackMusic(const std::string& name);
    void stopBackMusic();
    void suspendBackMusic();
    void resumeBackMusic();

    void playSound(const std::string& name);
    // Plays the file once and keeps its id until it ends or is stopped.
    void AudioEnginePlaySound(const std::string& file);
    void stopSound(int id);
    void suspendSound(int id);
    void resumeSound(int id);
    void stopAllSounds();
    void suspendAllSounds();
    void resumeAllSounds();

    // Set and store the switch; neither starts nor stops anything.
    void turnOnBackMusic(bool on);
    void turnOnSound(bool on);

    bool isBackMusicOn() const { return m_musicOn; }
    bool isSoundOn() const { return m_soundOn; }
    int getBackMusicId() const { return m_backMusicId; }
    const std::map<int, std::string>& getPlayingSounds() const { return m_playingSounds; }

protected:
    AudioManager() = default;

private:
    // The configured file of a name; reports a missing entry or file and goes on.
    std::string configuredFile(
        const std::string& name, const char* missingEntry, const char* missingFile) const;

    bool m_musicOn = true;
    bool m_soundOn = true;
    int m_backMusicId = -1;
    std::map<int, std::string> m_playingSounds;
};
