/*
 * Plays sound by turning a configured name into a file through BJLConfig and handing that file to
 * AudioEngine. One looping music track is remembered by its id, while one-shot effects sit in a
 * map from id to file until they finish or are stopped. The music switch and the sound switch gate
 * the two groups separately, and stopping or pausing obeys them just as starting does. Both
 * switches are read from the preferences in init and written back whenever they are set.
 */
#include "ClientCom/AudioManager.h"

#include "Scenes/GameBJL/BJLConfig.h"
#include "base/StringFormat.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Console.h"
#include "engine/base/Diagnostics.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"

#include <new>

using engine::AudioEngine;

namespace {

AudioManager* s_instance = nullptr;

const char* const kMusicKey = "back_music_on";
const char* const kSoundKey = "sound_on";

} // namespace

AudioManager* AudioManager::getInstance()
{
    if (!s_instance) {
        s_instance = new (std::nothrow) AudioManager();
        // The pointer is set before init runs, so a failure has to delete the object and reset it
        // to null; otherwise later calls would hand out a half-initialised manager.
        if (s_instance && !s_instance->init()) {
            delete s_instance;
            s_instance = nullptr;
            engine::log("ERROR: Could not init %s", "AudioManager");
        }
    }
    return s_instance;
}

void AudioManager::destroyInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

AudioManager::~AudioManager() = default;

bool AudioManager::init()
{
    AudioEngine::lazyInit();
    engine::UserDefault* prefs = engine::UserDefault::getInstance();
    // With nothing stored yet, both switches default to on.
    m_musicOn = prefs->getBoolForKey(kMusicKey, true);
    m_soundOn = prefs->getBoolForKey(kSoundKey, true);
    return true;
}

// The two message formats differ in their arguments: missingEntry takes the name alone,
// missingFile takes the name and then the file, so their placeholders must keep that order.
std::string AudioManager::configuredFile(
    const std::string& name, const char* missingEntry, const char* missingFile) const
{
    std::string file = BJLConfig::getInstance()->getString(name, "");
    ENGINE_ASSERT(!file.empty(), fmtstr(missingEntry, name));
    ENGINE_ASSERT(engine::FileUtils::getInstance()->isFileExist(file), fmtstr(missingFile, name, file));
    return file;
}

void AudioManager::playBackMusic(const std::string& name)
{
    if (!m_musicOn)
        return;
    // Only one music id is remembered, so the old track must end before its id is overwritten;
    // otherwise it would loop on with nothing left to stop it by.
    stopBackMusic();
    const std::string file = configuredFile(
        name, "AudioManager:找不到背景音乐配置：%s", "AudioManager:找不到背景音乐配置%s的文件:%s");
    m_backMusicId = AudioEngine::play2d(file, true, 1.0f);
}

void AudioManager::stopBackMusic()
{
    // With the switch off this returns without touching the id, which is why the music has to be
    // stopped before the switch is turned off.
    if (!m_musicOn || m_backMusicId == AudioEngine::INVALID_AUDIO_ID)
        return;
    AudioEngine::stop(m_backMusicId);
    m_backMusicId = AudioEngine::INVALID_AUDIO_ID;
}

// The id is kept while paused, so resumeBackMusic can pick up the same track.
void AudioManager::suspendBackMusic()
{
    if (m_musicOn && m_backMusicId != AudioEngine::INVALID_AUDIO_ID)
        AudioEngine::pause(m_backMusicId);
}

void AudioManager::resumeBackMusic()
{
    if (m_musicOn && m_backMusicId != AudioEngine::INVALID_AUDIO_ID)
        AudioEngine::resume(m_backMusicId);
}

void AudioManager::playSound(const std::string& name)
{
    if (!m_soundOn)
        return;
    const std::string file
        = configuredFile(name, "AudioManager:找不到音效配置：%s", "AudioManager:找不到音效配置%s的文件:%s");
    AudioEnginePlaySound(file);
}

// Takes a file rather than a configured name and does not look at the sound switch; playSound
// checks that before calling.
void AudioManager::AudioEnginePlaySound(const std::string& file)
{
    const int id = AudioEngine::play2d(file, false, 1.0f);
    // A refused file has no clip that could ever end: keeping its -1 would leave a
    // stale entry that every later stopAllSounds would act on.
    if (id == AudioEngine::INVALID_AUDIO_ID)
        return;
    m_playingSounds[id] = file;
    // NOTE: the callback finds the manager anew, so it is harmless after a test has
    // destroyed the instance.
    AudioEngine::setFinishCallback(id, [](int finishedId, const std::string&) {
        if (s_instance)
            s_instance->m_playingSounds.erase(finishedId);
    });
}

void AudioManager::stopSound(int id)
{
    if (!m_soundOn)
        return;
    AudioEngine::stop(id);
    // Erased here directly, so the entry's removal does not depend on the finish callback; erasing
    // an id that is already gone does nothing.
    m_playingSounds.erase(id);
}

void AudioManager::suspendSound(int id)
{
    if (m_soundOn)
        AudioEngine::pause(id);
}

void AudioManager::resumeSound(int id)
{
    if (m_soundOn)
        AudioEngine::resume(id);
}

void AudioManager::stopAllSounds()
{
    if (!m_soundOn)
        return;
    // The ids are moved into a local map first, so a finish callback that erases from the member
    // map cannot disturb this loop.
    const std::map<int, std::string> sounds = std::move(m_playingSounds);
    m_playingSounds.clear();
    for (const auto& entry : sounds)
        AudioEngine::stop(entry.first);
}

void AudioManager::suspendAllSounds()
{
    if (!m_soundOn)
        return;
    // Entries stay in the map while paused, so resumeAllSounds reaches the same ids.
    for (const auto& entry : m_playingSounds)
        AudioEngine::pause(entry.first);
}

void AudioManager::resumeAllSounds()
{
    if (!m_soundOn)
        return;
    for (const auto& entry : m_playingSounds)
        AudioEngine::resume(entry.first);
}

void AudioManager::turnOnBackMusic(bool on)
{
    m_musicOn = on;
    engine::UserDefault* prefs = engine::UserDefault::getInstance();
    prefs->setBoolForKey(kMusicKey, on);
    prefs->flush();
}

void AudioManager::turnOnSound(bool on)
{
    m_soundOn = on;
    engine::UserDefault* prefs = engine::UserDefault::getInstance();
    prefs->setBoolForKey(kSoundKey, on);
    prefs->flush();
}
