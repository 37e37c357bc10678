// The engine's sound player, headless: it decodes nothing aloud, but keeps every
// playing clip on the engine clock, so a clip ends (and its finish callback runs, on
// the main thread) once its real duration has played; paused time does not count.
// Files are found through FileUtils and measured from their real contents (WAV header,
// MP3 frames); a missing or undecodable file gives INVALID_AUDIO_ID. Every call is
// recorded in AudioRecorder. Main thread only; initialises itself on first use.
#pragma once

#include <functional>
#include <string>

namespace engine {

class SimpleAudioEngine;

class AudioEngine {
public:
    static constexpr int INVALID_AUDIO_ID = -1;
    static constexpr float TIME_UNKNOWN = -1.0f;

    enum class AudioState { ERROR = -1, INITIALIZING, PLAYING, PAUSED };

    using FinishCallback = std::function<void(int audioId, const std::string& filePath)>;

    static bool lazyInit();
    // Stops everything without finish callbacks and forgets the cache.
    static void end();

    // Volume 0..1 (clamped). The id, or INVALID_AUDIO_ID.
    static int play2d(const std::string& filePath, bool loop = false, float volume = 1.0f);

    static void setLoop(int audioId, bool loop);
    static bool isLoop(int audioId);
    static void setVolume(int audioId, float volume);
    static float getVolume(int audioId);

    static void pause(int audioId);
    static void resume(int audioId);
    // No finish callback runs for a stopped clip.
    static void stop(int audioId);
    // The *All calls leave the background music of SimpleAudioEngine alone: on the phone
    // it runs on a player of its own.
    static void pauseAll();
    static void resumeAll();
    static void stopAll();

    // Seconds, or TIME_UNKNOWN for an id that is not playing.
    static float getDuration(int audioId);
    static float getCurrentTime(int audioId);
    static AudioState getState(int audioId);

    // Replaces the clip's callback; called with the id and the path given to play2d.
    static void setFinishCallback(int audioId, const FinishCallback& callback);

    // Measures the file ahead of playing it; the callback (may be empty) gets the outcome
    // before preload returns.
    static bool preload(const std::string& filePath, const std::function<void(bool)>& callback = nullptr);
    // Stops the clips of that file and forgets what was measured of it.
    static void uncache(const std::string& filePath);
    static void uncacheAll();
    static bool isCached(const std::string& filePath);

    static int getPlayingAudioCount();

private:
    friend class SimpleAudioEngine;
    enum class Channel { Sounds, Music };
    static int playOn(
        Channel channel, const char* operation, const std::string& filePath, bool loop, float volume);
    // While one lives, calls are not recorded: SimpleAudioEngine records its own calls
    // and not the AudioEngine calls it makes for them.
    struct Unrecorded {
        Unrecorded();
        ~Unrecorded();
    };
};

} // namespace engine
