// The voice messages of a match: each announced message is downloaded on a thread of its
// own from the web server's "mp3/" folder to the voice folder, queued once it arrived,
// and played one at a time from the per-frame step, in the order the downloads finished.
// When a message's playback has started and its length is known, its start callback
// tells the table who talks for how long. Main thread, except the download callbacks.
//
//   MatchAudioPlayer::getInstance()->startPlayAudio();      // the table enters
//   MatchAudioPlayer::getInstance()->newAudioMsgComming(info);
//   MatchAudioPlayer::getInstance()->stopPlayAudio();       // the table leaves
#pragma once

#include "common/QDownload.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <queue>
#include <string>
#include <unordered_map>

struct MatchAudioInfo {
    int sender = 0;
    // On the web server under "mp3/"; here in the voice folder (voice::voiceFolder).
    std::string fileName;
    std::function<void(int sender, float seconds)> startCallback;
    std::function<void()> endCallback; // carried along, never called here
};

class MatchAudioPlayer : public QDownload_delegate, public engine::Ref {
public:
    // Created on first use and kept for the whole run.
    static MatchAudioPlayer* getInstance();
    // Tests: stops everything and forgets the player.
    static void destroyInstance();

    bool init();

    // A file name not in the server's form (voice::isVoiceFileName) is refused with a
    // console line; a file already being fetched keeps its first message.
    void newAudioMsgComming(MatchAudioInfo& info);
    void startPlayAudio();
    // Stops every sound, forgets what is pending and queued, and turns playback off.
    void stopPlayAudio();

    // Download threads.
    void OnDownSuccess(std::string localPath) override;
    void OnDownFail(std::string localPath) override;

    void dealMsg(float dt);

    // For tests.
    size_t pendingCount();
    size_t queuedCount() const { return m_playQueue.size(); }
    bool isPlaying() const { return m_playing; }
    int currentAudioId() const { return m_currentAudio; }

private:
    MatchAudioPlayer() = default;
    ~MatchAudioPlayer() override;
    // Main thread, from the queue the download threads post to.
    static void appendDownloaded(uint64_t generation, const MatchAudioInfo& info);
    void playFront();
    void frontEnded();

    std::mutex m_mutex;
    std::unordered_map<std::string, MatchAudioInfo> m_pending { 10 };
    std::queue<MatchAudioInfo> m_playQueue;
    bool m_playing = false;
    int m_currentAudio = -1;
    bool m_started = false;
    bool m_enabled = true;
    uint64_t m_generation = 0; // tells a posted call which player it was meant for
};
