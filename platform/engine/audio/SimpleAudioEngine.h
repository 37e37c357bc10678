// The simple sound interface: one background music, played looping on a player of its
// own (AudioEngine's *All calls leave it alone), and effects through AudioEngine.
// Effect ids are AudioEngine ids; 0 means the effect could not play. Main thread only.
#pragma once

#include <set>
#include <string>

namespace engine {

class SimpleAudioEngine {
public:
    static SimpleAudioEngine* getInstance();
    // Stops the music and the effects and forgets the instance.
    static void end();

    // Measures the file now so that playing it later costs nothing.
    void preloadBackgroundMusic(const std::string& filePath);
    // Replaces any music playing.
    void playBackgroundMusic(const std::string& filePath, bool loop = false);
    // releaseData false keeps the measured file for the next play.
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // Plays the current music again from its start.
    void rewindBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    const std::string& getBackgroundMusicPath() const { return m_musicPath; }

    float getBackgroundMusicVolume() const { return m_musicVolume; }
    void setBackgroundMusicVolume(float volume);
    float getEffectsVolume() const { return m_effectsVolume; }
    // Also applies to the effects playing now.
    void setEffectsVolume(float volume);

    // Pitch and pan are kept by the call record only; gain scales the effects volume.
    unsigned int playEffect(const std::string& filePath, bool loop = false, float pitch = 1.0f,
        float pan = 0.0f, float gain = 1.0f);
    void pauseEffect(unsigned int soundId);
    void pauseAllEffects();
    void resumeEffect(unsigned int soundId);
    void resumeAllEffects();
    void stopEffect(unsigned int soundId);
    void stopAllEffects();
    void preloadEffect(const std::string& filePath);
    void unloadEffect(const std::string& filePath);

private:
    SimpleAudioEngine() = default;
    // Forgets effects that have ended.
    void pruneEffects();

    int m_musicId = -1;
    std::string m_musicPath;
    bool m_musicLoop = false;
    float m_musicVolume = 1.0f;
    float m_effectsVolume = 1.0f;
    std::set<int> m_effects;
};

} // namespace engine
