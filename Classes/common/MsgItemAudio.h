// The bubble of a voice message: "<file name>,<seconds>", the file in the web server's
// "mp3/" folder and, once fetched, in the voice folder of the writable folder. As wide as
// the recording is long, with the length beside it and, on somebody else's message never
// fetched on this device, the unread dot. A tap fetches the file once (its downloaded
// mark, a stored preference under "voice/" + the file name, survives restarts), then plays
// it with the three-frame wave; one chat voice plays at a time. Own is decided by the
// sender's name. Main thread only.
//
//   state          | on a tap                         | leaves it
//   not fetched    | fetch (one per file at a time)   | fetched, then playing
//   fetching       | nothing                          | the fetch ends
//   fetched        | play at the next frame           | playing
//   playing        | nothing                          | the sound ends, "stopAllSound", no file
//
// NOTE: the fetch reports to one downloader shared by every bubble and living for the
// run; a bubble hears of it, and of the end of its sound, through a handle that dies with
// the bubble, so neither reaches a bubble destroyed meanwhile. A file name not in the
// server's form (voice::isVoiceFileName: digits and ".mp3") is never fetched, stored,
// marked or played: a message cannot name another file or a preference.
#pragma once

#include "common/ChatMsgItem.h"

#include <memory>
#include <vector>

namespace engine {
class EventListenerCustom;
class Label;
class Scale9Sprite;
class Sprite;
class SpriteFrame;
} // namespace engine

class MsgItemAudio : public ChatMsgItem {
public:
    static constexpr float kWaveSeconds = 0.3f;
    static constexpr const char* kBadFileToast = "无效的声音文件";

    ENGINE_CREATE_FUNC(MsgItemAudio)
    void showMsg(ChatMsgInfo* message);
    engine::Vec2 getAvartarPostion() override;
    void AudioClick();
    void onPlayingAudioEnd();

    // W = 136 + (seconds - 1) / 60 x 475, not clamped.
    static double bubbleWidth(int seconds);
    // The plain file name of the content, empty when it is none.
    const std::string& getFileName() const { return m_fileName; }
    int getSeconds() const { return m_seconds; }
    bool isPlaying() const { return m_playing; }
    bool isDownloading() const;
    bool isDownloaded() const;
    // Downloaded, or marked listened by an earlier version: no unread dot.
    bool isListened() const;
    int getAudioId() const { return m_audioId; }
    engine::Sprite* getWaveIcon() const { return m_wave; }
    engine::Sprite* getUnreadDot() const { return m_unreadDot; }
    engine::Scale9Sprite* getOwnBubble() const { return m_ownBubble; }
    engine::Scale9Sprite* getOtherBubble() const { return m_otherBubble; }
    engine::Label* getLengthLabel() const { return m_lengthLabel; }
    // The files being fetched for the chat right now.
    static size_t downloadsInFlight();

protected:
    MsgItemAudio() = default;
    ~MsgItemAudio() override;
    bool init() override;
    engine::Node* touchArea() override;
    void onPressChanged(bool pressed) override;

private:
    void initUI();
    void updateUI();
    void _updateDuation();
    void _startDownLoadAudio();
    void _startPlayAudio();
    void _audioAnimation();
    void setdownloadFinish();
    void onDownloaded(const std::string& fileName, bool success);
    std::string localPath() const;

    engine::Sprite* m_wave = nullptr;
    engine::Scale9Sprite* m_otherBubble = nullptr;
    engine::Scale9Sprite* m_ownBubble = nullptr;
    engine::Sprite* m_unreadDot = nullptr;
    engine::Label* m_lengthLabel = nullptr;
    std::vector<engine::SpriteFrame*> m_ownFrames; // retained
    std::vector<engine::SpriteFrame*> m_otherFrames; // retained
    engine::EventListenerCustom* m_stopListener = nullptr; // retained
    bool m_playing = false;
    int m_seconds = 0;
    std::string m_fileName;
    int m_audioId = -1;
    // Queued steps and sound callbacks hold a weak copy; it expires with the bubble.
    std::shared_ptr<MsgItemAudio*> m_handle;
};
