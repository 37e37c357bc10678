/*
 * Fetches voice files on download threads and plays them one after another on the main thread. A
 * message waits in m_pending under its local path until its download reports, then is posted to
 * the main thread and joins m_playQueue. The per-frame step starts the front message, which stays
 * in the queue until its sound ends or fails to start. The mutex guards m_pending alone; the queue
 * and the playback flags belong to the main thread. Calls that arrive later carry a generation
 * number instead of a player pointer, so they cannot reach a destroyed player.
 */
#include "common/MatchAudioPlayer.h"

#include "common/QThread.h"
#include "common/TransferDelegates.h"
#include "common/VoiceLinks.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Console.h"
#include "engine/base/Scheduler.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"

namespace {

MatchAudioPlayer* g_player = nullptr;
// Counts up across players and is not reset: the first player gets 1, and one created after
// destroyInstance gets 2.
uint64_t g_lastGeneration = 0;
const char* const kStepKey = "MatchAudioPlayer::dealMsg";

} // namespace

MatchAudioPlayer* MatchAudioPlayer::getInstance()
{
    if (!g_player) {
        g_player = new MatchAudioPlayer();
        g_player->m_generation = ++g_lastGeneration;
        g_player->init();
    }
    return g_player;
}

void MatchAudioPlayer::destroyInstance()
{
    if (!g_player)
        return;
    MatchAudioPlayer* player = g_player;
    player->stopPlayAudio();
    // The step's lambda holds the plain player pointer, so it must be unscheduled before the
    // release.
    engine::Director::getInstance()->getScheduler()->unschedule(kStepKey, player);
    g_player = nullptr;
    player->release();
}

MatchAudioPlayer::~MatchAudioPlayer()
{
    // Before the members go: a download may be reporting right now.
    unregisterTransferDelegate(static_cast<QDownload_delegate*>(this));
}

bool MatchAudioPlayer::init()
{
    registerTransferDelegate(static_cast<QDownload_delegate*>(this));
    // Interval 0 runs the step once per frame.
    engine::Director::getInstance()->getScheduler()->schedule(
        [this](float dt) { dealMsg(dt); }, this, 0, false, kStepKey);
    return true;
}

void MatchAudioPlayer::newAudioMsgComming(MatchAudioInfo& info)
{
    // The name becomes part of both the local path and the web address, so it is checked before
    // either is built.
    if (!voice::isVoiceFileName(info.fileName)) {
        engine::log("MatchAudioPlayer: refused the voice file name \"%s\"", info.fileName.c_str());
        return;
    }
    // Only a file of the voice folder is ever written here.
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (!files->isDirectoryExist(voice::voiceFolder()) && !files->createDirectory(voice::voiceFolder())) {
        engine::log("MatchAudioPlayer: cannot make the voice folder %s", voice::voiceFolder().c_str());
        return;
    }
    // This exact string is the key in m_pending and what the download callbacks look up, so both
    // sides must use the same form.
    const std::string localPath = voice::voiceFolder() + info.fileName;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A second download into the same file would empty it under the first one.
        if (!m_pending.emplace(localPath, info).second)
            return;
    }
    const std::string url = voice::webPageAddress("mp3/" + info.fileName);
    QDownload download(url, localPath, this);
    // Started only after the entry is in m_pending; a quick download would otherwise report a path
    // that nobody knows and be dropped.
    StartThreadProcess(download.Init(), &QDownload::startDownload);
}

// Only lifts the block on the step. Messages that were queued while playback was off are then
// played.
void MatchAudioPlayer::startPlayAudio()
{
    m_enabled = true;
}

void MatchAudioPlayer::stopPlayAudio()
{
    engine::AudioEngine::stopAll();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A download that finishes after this finds no entry for its path and is ignored.
        m_pending.clear();
    }
    m_playQueue = {};
    m_playing = false;
    m_started = false;
    m_currentAudio = engine::AudioEngine::INVALID_AUDIO_ID;
    m_enabled = false;
}

// Runs on a download thread. It takes the message out under the lock, then posts a copy to the
// main thread, because the play queue has no lock of its own.
void MatchAudioPlayer::OnDownSuccess(std::string localPath)
{
    MatchAudioInfo info;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto found = m_pending.find(localPath);
        if (found == m_pending.end())
            return;
        info = found->second;
        m_pending.erase(found);
    }
    const uint64_t generation = m_generation;
    engine::Director::getInstance()->getScheduler()->runOnMainThread(
        [generation, info] { appendDownloaded(generation, info); });
}

void MatchAudioPlayer::OnDownFail(std::string localPath)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Forgetting the failed message also lets the same file be requested again.
    m_pending.erase(localPath);
}

void MatchAudioPlayer::appendDownloaded(uint64_t generation, const MatchAudioInfo& info)
{
    // Example: a download of player 1 that arrives when player 2 exists compares 2 with 1 and is
    // dropped.
    if (g_player && g_player->m_generation == generation)
        g_player->m_playQueue.push(info);
}

size_t MatchAudioPlayer::pendingCount()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pending.size();
}

// Handles one message over several frames: one frame starts the sound, and a later one, once the
// engine knows the length, reports it. A 4 s message thus gives one startCallback(sender, 4.0).
void MatchAudioPlayer::dealMsg(float)
{
    if (!m_enabled)
        return;
    if (m_playing && m_currentAudio != engine::AudioEngine::INVALID_AUDIO_ID) {
        const float duration = engine::AudioEngine::getDuration(m_currentAudio);
        engine::log("%s duation %f,_currentAudioId %d", "dealMsg", duration, m_currentAudio);
        if (!m_started && duration != engine::AudioEngine::TIME_UNKNOWN && !m_playQueue.empty()) {
            engine::log("%s %s", "dealMsg", "播放动画开始");
            // Set before the callback, so the following frames do not report the same message
            // again.
            m_started = true;
            const MatchAudioInfo& front = m_playQueue.front();
            if (front.startCallback)
                front.startCallback(front.sender, duration);
        }
    }
    if (!m_playing && !m_playQueue.empty())
        playFront();
}

// Leaves the message at the front while it plays, since dealMsg still needs its sender and start
// callback.
void MatchAudioPlayer::playFront()
{
    m_playing = true;
    const std::string fileName = m_playQueue.front().fileName;
    const std::string path = voice::voiceFolder() + fileName;
    m_currentAudio = engine::AudioEngine::play2d(path, false, 1.0f);
    if (m_currentAudio == engine::AudioEngine::INVALID_AUDIO_ID) {
        engine::log("%s %s play failed exit now sound", "dealMsg", fileName.c_str());
        engine::AudioEngine::uncache(path);
        // A file that cannot be played is dropped, so it does not block the queue; the next
        // message is tried in the next frame.
        m_playQueue.pop();
        m_playing = false;
        m_started = false;
        return;
    }
    engine::AudioEngine::setVolume(m_currentAudio, voice::tableVolume());
    const uint64_t generation = m_generation;
    engine::AudioEngine::setFinishCallback(m_currentAudio, [generation](int, const std::string& finished) {
        // The finished file leaves the audio cache even if its player is gone.
        engine::AudioEngine::uncache(finished);
        if (g_player && g_player->m_generation == generation)
            g_player->frontEnded();
    });
}

void MatchAudioPlayer::frontEnded()
{
    m_playing = false;
    // The queue may have been emptied by stopPlayAudio, and popping an empty queue is undefined.
    if (!m_playQueue.empty())
        m_playQueue.pop();
    m_started = false;
    m_currentAudio = engine::AudioEngine::INVALID_AUDIO_ID;
}
