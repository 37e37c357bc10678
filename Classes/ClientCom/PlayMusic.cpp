/*
 * Plays a fixed list of files, with entry 0 as looping music through SimpleAudioEngine and the
 * others as one-shot effects through AudioEngine. A single flag, m_play, decides whether either
 * kind may start, and it is loaded from the preferences when the instance is created.
 */
#include "ClientCom/PlayMusic.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/Console.h"
#include "engine/platform/UserDefault.h"

#include <new>

using engine::AudioEngine;
using engine::SimpleAudioEngine;

namespace {

PlayMusic* s_instance = nullptr;

const char* const kSwitchKey = "audioflag";

} // namespace

PlayMusic* PlayMusic::getInstance()
{
    if (!s_instance) {
        s_instance = new (std::nothrow) PlayMusic();
        if (s_instance) {
            s_instance->Init();
            SimpleAudioEngine::getInstance()->preloadBackgroundMusic(s_instance->m_sounds[0]);
        }
    }
    return s_instance;
}

void PlayMusic::destroyInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

void PlayMusic::Init()
{
    m_play = engine::UserDefault::getInstance()->getBoolForKey(kSwitchKey, true);
}

// Returns true when sound is now on, not when it is muted.
bool PlayMusic::SwitchMute()
{
    // Flipped before the calls below because PlayBackgroundMusicInGame checks the flag, whereas
    // StopAllBackgroundMusic ignores it and so still works once it is off.
    m_play = !m_play;
    engine::UserDefault* prefs = engine::UserDefault::getInstance();
    prefs->setBoolForKey(kSwitchKey, m_play);
    prefs->flush();
    if (m_play)
        PlayBackgroundMusicInGame();
    else
        StopAllBackgroundMusic();
    return m_play;
}

void PlayMusic::PlayBackgroundMusicInGame()
{
    if (m_play)
        SimpleAudioEngine::getInstance()->playBackgroundMusic(m_sounds[0], true);
}

void PlayMusic::StopAllBackgroundMusic()
{
    SimpleAudioEngine::getInstance()->stopBackgroundMusic(false);
}

float PlayMusic::getVolume() const
{
    return m_play ? 1.0f : 0.0f;
}

const std::string& PlayMusic::soundFile(int index) const
{
    // Static because the function returns a reference, which must outlive the call; index 14 gives
    // "Win.mp3", 15 gives this empty string.
    static const std::string none;
    return index >= 0 && index < kSoundCount ? m_sounds[index] : none;
}

void PlayMusic::PlayActionInGame(int index)
{
    if (!m_play)
        return;
    if (index < 0 || index >= kSoundCount) {
        engine::log("PlayMusic: no sound %d", index);
        return;
    }
    const int id = AudioEngine::play2d(m_sounds[index], false, 1.0f);
    // A refused file yields no valid id, so there is no clip to set a volume on.
    if (id != AudioEngine::INVALID_AUDIO_ID)
        AudioEngine::setVolume(id, getVolume());
}
