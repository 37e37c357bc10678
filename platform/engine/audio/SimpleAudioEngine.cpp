/*
 * Puts a music-and-effects interface on top of AudioEngine, holding one music id and a set of
 * effect ids. Each operation writes its own entry to the recorder, then creates an Unrecorded
 * guard so that the AudioEngine calls beneath it add none. Volumes are kept here and handed over
 * whenever a clip starts. Effects that end by themselves stay in the set until the next prune.
 */
#include "engine/audio/SimpleAudioEngine.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/base/Clock.h"

#include <algorithm>
#include <memory>

namespace engine {

namespace {

std::unique_ptr<SimpleAudioEngine> s_instance;

// Writes straight to AudioRecorder. Arguments an operation does not have keep their defaults, and
// the time is the engine clock at the call.
void record(const char* operation, int id, const std::string& path = {}, bool loop = false, float volume = 0)
{
    AudioCall call;
    call.operation = operation;
    call.id = id;
    call.path = path;
    call.loop = loop;
    call.volume = volume;
    call.time = Clock::getInstance()->frameSeconds();
    AudioRecorder::getInstance()->record(std::move(call));
}

float clampVolume(float volume)
{
    // Written as a negated comparison so that NaN, which fails every comparison, becomes 0 along
    // with the negative values.
    if (!(volume >= 0.0f))
        return 0.0f;
    return std::min(volume, 1.0f);
}

} // namespace

SimpleAudioEngine* SimpleAudioEngine::getInstance()
{
    if (!s_instance)
        s_instance.reset(new SimpleAudioEngine());
    return s_instance.get();
}

void SimpleAudioEngine::end()
{
    // Without an instance nothing is recorded, and none is created just to be destroyed.
    if (!s_instance)
        return;
    record("SimpleAudioEngine::end", -1);
    {
        AudioEngine::Unrecorded quiet;
        AudioEngine::stop(s_instance->m_musicId);
        for (int id : s_instance->m_effects)
            AudioEngine::stop(id);
    }
    s_instance.reset();
}

void SimpleAudioEngine::preloadBackgroundMusic(const std::string& filePath)
{
    record("preloadBackgroundMusic", -1, filePath);
    AudioEngine::Unrecorded quiet;
    AudioEngine::preload(filePath);
}

void SimpleAudioEngine::playBackgroundMusic(const std::string& filePath, bool loop)
{
    {
        // The guard covers only the stop of the old music. It must be gone before playOn, which
        // receives the operation name under which this call is recorded.
        AudioEngine::Unrecorded quiet;
        AudioEngine::stop(m_musicId);
    }
    m_musicPath = filePath;
    m_musicLoop = loop;
    m_musicId = AudioEngine::playOn(
        AudioEngine::Channel::Music, "playBackgroundMusic", filePath, loop, m_musicVolume);
}

void SimpleAudioEngine::stopBackgroundMusic(bool releaseData)
{
    // Recorded before m_musicId is reset, so the entry names the clip being stopped. The entry's
    // loop field carries releaseData here.
    record("stopBackgroundMusic", m_musicId, m_musicPath, releaseData);
    AudioEngine::Unrecorded quiet;
    AudioEngine::stop(m_musicId);
    // Resetting the id makes a later rewind do nothing, while m_musicPath stays readable.
    m_musicId = AudioEngine::INVALID_AUDIO_ID;
    if (releaseData && !m_musicPath.empty())
        AudioEngine::uncache(m_musicPath);
}

void SimpleAudioEngine::pauseBackgroundMusic()
{
    record("pauseBackgroundMusic", m_musicId, m_musicPath);
    AudioEngine::Unrecorded quiet;
    AudioEngine::pause(m_musicId);
}

void SimpleAudioEngine::resumeBackgroundMusic()
{
    record("resumeBackgroundMusic", m_musicId, m_musicPath);
    AudioEngine::Unrecorded quiet;
    AudioEngine::resume(m_musicId);
}

void SimpleAudioEngine::rewindBackgroundMusic()
{
    record("rewindBackgroundMusic", m_musicId, m_musicPath);
    // Music that ended by itself keeps its id and so can be started again here; music that was
    // stopped, or never started, cannot.
    if (m_musicId == AudioEngine::INVALID_AUDIO_ID)
        return;
    // This guard stays alive through playOn as well, so a rewind does not also appear as a
    // playBackgroundMusic call.
    AudioEngine::Unrecorded quiet;
    AudioEngine::stop(m_musicId);
    m_musicId = AudioEngine::playOn(
        AudioEngine::Channel::Music, "playBackgroundMusic", m_musicPath, m_musicLoop, m_musicVolume);
}

// Paused music counts as not playing.
bool SimpleAudioEngine::isBackgroundMusicPlaying() const
{
    return AudioEngine::getState(m_musicId) == AudioEngine::AudioState::PLAYING;
}

void SimpleAudioEngine::setBackgroundMusicVolume(float volume)
{
    // Stored even when no music is playing, so the next playBackgroundMusic starts at this volume.
    m_musicVolume = clampVolume(volume);
    record("setBackgroundMusicVolume", m_musicId, m_musicPath, false, m_musicVolume);
    AudioEngine::Unrecorded quiet;
    AudioEngine::setVolume(m_musicId, m_musicVolume);
}

void SimpleAudioEngine::setEffectsVolume(float volume)
{
    m_effectsVolume = clampVolume(volume);
    record("setEffectsVolume", -1, {}, false, m_effectsVolume);
    pruneEffects();
    AudioEngine::Unrecorded quiet;
    for (int id : m_effects)
        AudioEngine::setVolume(id, m_effectsVolume);
}

unsigned int SimpleAudioEngine::playEffect(
    const std::string& filePath, bool loop, float pitch, float pan, float gain)
{
    (void)pitch;
    (void)pan;
    // Pruning on each play keeps ended effects from piling up in the set.
    pruneEffects();
    // Gain is clamped to 0..1 first, so it can only lower the effects volume: 0.5 with gain 0.5
    // plays at 0.25, and with gain 3 at 0.5.
    int id = AudioEngine::playOn(
        AudioEngine::Channel::Sounds, "playEffect", filePath, loop, m_effectsVolume * clampVolume(gain));
    // Turns the engine's -1 into this interface's 0; cast to unsigned, -1 would look like a large
    // valid id.
    if (id == AudioEngine::INVALID_AUDIO_ID)
        return 0;
    m_effects.insert(id);
    return static_cast<unsigned int>(id);
}

void SimpleAudioEngine::pauseEffect(unsigned int soundId)
{
    record("pauseEffect", static_cast<int>(soundId));
    AudioEngine::Unrecorded quiet;
    // Only ids handed out by playEffect pass, so the id of the music or of a play2d clip is
    // recorded but left alone.
    if (m_effects.count(static_cast<int>(soundId)))
        AudioEngine::pause(static_cast<int>(soundId));
}

void SimpleAudioEngine::pauseAllEffects()
{
    record("pauseAllEffects", -1);
    pruneEffects();
    AudioEngine::Unrecorded quiet;
    for (int id : m_effects)
        AudioEngine::pause(id);
}

void SimpleAudioEngine::resumeEffect(unsigned int soundId)
{
    record("resumeEffect", static_cast<int>(soundId));
    AudioEngine::Unrecorded quiet;
    if (m_effects.count(static_cast<int>(soundId)))
        AudioEngine::resume(static_cast<int>(soundId));
}

void SimpleAudioEngine::resumeAllEffects()
{
    record("resumeAllEffects", -1);
    pruneEffects();
    AudioEngine::Unrecorded quiet;
    for (int id : m_effects)
        AudioEngine::resume(id);
}

void SimpleAudioEngine::stopEffect(unsigned int soundId)
{
    record("stopEffect", static_cast<int>(soundId));
    AudioEngine::Unrecorded quiet;
    // erase returns the number of ids removed, so a second stop of the same effect goes no further
    // than the record.
    if (m_effects.erase(static_cast<int>(soundId)))
        AudioEngine::stop(static_cast<int>(soundId));
}

void SimpleAudioEngine::stopAllEffects()
{
    record("stopAllEffects", -1);
    AudioEngine::Unrecorded quiet;
    for (int id : m_effects)
        AudioEngine::stop(id);
    m_effects.clear();
}

void SimpleAudioEngine::preloadEffect(const std::string& filePath)
{
    record("preloadEffect", -1, filePath);
    AudioEngine::Unrecorded quiet;
    AudioEngine::preload(filePath);
}

void SimpleAudioEngine::unloadEffect(const std::string& filePath)
{
    record("unloadEffect", -1, filePath);
    AudioEngine::Unrecorded quiet;
    AudioEngine::uncache(filePath);
    // uncache stops the clips of that file, so their ids are pruned afterwards.
    pruneEffects();
}

void SimpleAudioEngine::pruneEffects()
{
    // erase returns the following iterator, so the loop advances by itself only when the id is
    // kept. The ERROR state is taken to mean the clip is gone.
    for (auto it = m_effects.begin(); it != m_effects.end();) {
        if (AudioEngine::getState(*it) == AudioEngine::AudioState::ERROR)
            it = m_effects.erase(it);
        else
            ++it;
    }
}

} // namespace engine
