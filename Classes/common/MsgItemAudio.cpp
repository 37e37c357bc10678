/*
 * Turns a voice message into a tappable row and runs its sound from tap to end. showMsg splits the
 * content into file name and seconds, and updateUI lays out the row from them. A tap goes through
 * AudioClick, either straight to playback or first to a fetch whose end comes back through
 * onDownloaded. Fetches are shared by all bubbles through VoiceDownloads, which brings results
 * from the download threads to the main thread. Playback starts by dispatching the stop event that
 * each bubble listens to, so that event has to go out before the new sound is marked as playing.
 */
#include "common/MsgItemAudio.h"

#include "base/TextFormat.h"
#include "base/WidgetFactory.h"
#include "common/ChatMsgInfo.h"
#include "common/EventNames.h"
#include "common/QDownload.h"
#include "common/QThread.h"
#include "common/TextTable.h"
#include "common/TransferDelegates.h"
#include "common/UiLinks.h"
#include "common/UserData.h"
#include "common/VoiceLinks.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Console.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Animate.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

#include <cstdlib>
#include <functional>
#include <map>
#include <new>

namespace {

const engine::Color4B kLengthColour(139, 139, 139, 255);
// The two wave positions mirror each other on the 720 wide row: 720 - 526 = 194.
const engine::Vec2 kOwnWave(526, 81);
const engine::Vec2 kOtherWave(194, 81);
constexpr float kBubbleHeight = 80;
constexpr float kBubbleGap = 75; // the bubble's near end from the wave's centre
constexpr float kPressedScale = 1.1f;
const char* const kOwnFrameNames[] = { "yuyin_r_1.png", "yuyin_r_2.png", "yuyin_r_3.png" };
const char* const kOtherFrameNames[] = { "yuyin_1.png", "yuyin_2.png", "yuyin_3.png" };

// Fetches the chat's voice files, one at a time per file, for whichever bubbles wait on
// it. It is the downloads' delegate for the whole run (never destroyed), so every fetch
// reports back and its file is free again; the waiting bubbles are told on the main thread.
class VoiceDownloads : public QDownload_delegate {
public:
    using Done = std::function<void(bool success)>;

    static VoiceDownloads& get()
    {
        static VoiceDownloads* downloads = new VoiceDownloads(); // lives as long as the threads may
        return *downloads;
    }

    bool isRunning(const std::string& localPath) const { return m_waiting.count(localPath) != 0; }
    size_t running() const { return m_waiting.size(); }

    // Main thread. A file already being fetched only gets one more waiter.
    void fetch(const std::string& url, const std::string& localPath, Done done)
    {
        // An entry in the map means that a fetch for this path is under way. try_emplace leaves an
        // existing entry alone, so later callers join its list and only the first one starts a
        // thread.
        auto [entry, isNew] = m_waiting.try_emplace(localPath);
        entry->second.push_back(std::move(done));
        if (!isNew)
            return;
        QDownload download(url, localPath, this);
        StartThreadProcess(download.Init(), &QDownload::startDownload);
    }

    // Download threads.
    void OnDownSuccess(std::string localPath) override
    {
        engine::log("OnDownSuccess");
        post(std::move(localPath), true);
    }
    void OnDownFail(std::string localPath) override { post(std::move(localPath), false); }

private:
    VoiceDownloads() = default;
    ~VoiceDownloads() override { unregisterTransferDelegate(static_cast<QDownload_delegate*>(this)); }

    // Called on a download thread, so it touches no member and only hands over copies of its
    // arguments. That is why m_waiting needs no lock. Capturing this is sound because the instance
    // is never deleted.
    void post(std::string localPath, bool success)
    {
        engine::MainThreadQueue::getInstance()->post(
            [this, localPath, success] { finish(localPath, success); });
    }
    void finish(const std::string& localPath, bool success)
    {
        auto found = m_waiting.find(localPath);
        if (found == m_waiting.end())
            return;
        // The list is moved out and the entry erased before anyone is told. A callback may then
        // start a new fetch of the same path without changing the list being walked, and isRunning
        // already answers false.
        std::vector<Done> waiting = std::move(found->second);
        m_waiting.erase(found);
        for (const Done& done : waiting)
            done(success);
    }

    std::map<std::string, std::vector<Done>> m_waiting; // main thread only
};

// Retains each frame, because the bubble keeps the pointers between animations; the destructor
// holds the matching releases. A picture that cannot be loaded is skipped, so the result may hold
// fewer than three frames or none.
std::vector<engine::SpriteFrame*> loadFrames(const char* const (&names)[3])
{
    std::vector<engine::SpriteFrame*> frames;
    for (const char* name : names) {
        if (engine::SpriteFrame* frame = engine::SpriteFrame::create(name)) {
            frame->retain();
            frames.push_back(frame);
        }
    }
    return frames;
}

} // namespace

// The handle goes first, so queued steps and sound callbacks find it expired. The stop listener
// captures a bare this and has no such guard, so it must be removed here.
MsgItemAudio::~MsgItemAudio()
{
    m_handle.reset();
    if (m_stopListener) {
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(m_stopListener);
        m_stopListener->release();
    }
    for (engine::SpriteFrame* frame : m_ownFrames)
        frame->release();
    for (engine::SpriteFrame* frame : m_otherFrames)
        frame->release();
}

bool MsgItemAudio::init()
{
    if (!ChatMsgItem::init())
        return false;
    // The bubble holds the only lasting strong reference; callbacks take weak copies and lock them
    // just for the call. Storing a second strong copy elsewhere would let a callback reach a
    // deleted bubble.
    m_handle = std::make_shared<MsgItemAudio*>(this);
    initUI();
    return m_wave != nullptr;
}

void MsgItemAudio::initUI()
{
    setContentSize(engine::Size(720, 300));
    setAnchorPoint(engine::Vec2::ZERO);
    m_wave = engine::Sprite::create("yuyin_3.png");
    if (!m_wave)
        return;
    m_wave->setName("voice_wave");
    m_wave->setPosition(engine::Vec2(68, 40));
    addChild(m_wave);
    const engine::Rect insets(28, 55, 76, 21);
    m_otherBubble = engine::Scale9Sprite::create(insets, "bg_talk_other.png");
    m_ownBubble = engine::Scale9Sprite::create(insets, "bg_talk_self.png");
    if (m_otherBubble) {
        m_otherBubble->setName("voice_bubble_other");
        // The bubbles are children of the wave, drawn behind it. This one is anchored at its left
        // edge and grows to the right; the own one is anchored at its right edge and grows to the
        // left. Both have no size until updateUI sets it.
        m_otherBubble->setAnchorPoint(engine::Vec2(0, 0.5f));
        m_otherBubble->setContentSize(engine::Size::ZERO);
        m_wave->addChild(m_otherBubble, -1);
    }
    if (m_ownBubble) {
        m_ownBubble->setName("voice_bubble_own");
        m_ownBubble->setAnchorPoint(engine::Vec2(1, 0.5f));
        m_ownBubble->setContentSize(engine::Size::ZERO);
        m_wave->addChild(m_ownBubble, -1);
    }
    m_ownFrames = loadFrames(kOwnFrameNames);
    m_otherFrames = loadFrames(kOtherFrameNames);
    m_unreadDot = engine::Sprite::create("weiduyuyin.png");
    if (m_unreadDot) {
        m_unreadDot->setName("voice_unread");
        addChild(m_unreadDot);
    }
    setMsgClikcListener([this] { AudioClick(); });
    m_lengthLabel
        = createLabel("", kLengthColour, kSystemFont, 26, engine::Vec2(0.5f, 0.5f), engine::Vec2::ZERO);
    if (m_lengthLabel) {
        m_lengthLabel->setName("voice_length");
        addChild(m_lengthLabel);
    }
    m_stopListener = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        events::kStopAllSound, [this](engine::EventCustom*) { onPlayingAudioEnd(); });
    if (m_stopListener)
        m_stopListener->retain();
}

// One second gives 136, 31 seconds give 136 + 30 / 60 * 475 = 373.5 and 61 seconds give 611. A
// missing length counts as 0 and gives about 128.
double MsgItemAudio::bubbleWidth(int seconds)
{
    return 136 + (static_cast<double>(seconds) - 1) / 60 * 475;
}

// Binds the row to a message and may be called again for another one. With null the old picture
// stays, but taps do nothing because AudioClick tests m_message.
void MsgItemAudio::showMsg(ChatMsgInfo* message)
{
    m_message = message;
    if (!message)
        return;
    m_own = UserData::getInstance()->GetUserName() == message->senderName;
    const std::vector<std::string> fields = fieldsOf(message->content);
    std::string fileName = fields[0];
    if (!voice::isVoiceFileName(fileName)) {
        engine::log("MsgItemAudio: refused the voice file name \"%s\"", fileName.c_str());
        // An empty name is the mark for "no usable file": the dot stays hidden, nothing is fetched
        // or played, and a tap shows the toast.
        fileName.clear();
    }
    // A reused row showing another file: the wave of the previous one stops here.
    if (fileName != m_fileName && m_playing) {
        m_playing = false;
        if (m_wave)
            m_wave->stopAllActions();
    }
    m_fileName = fileName;
    // atoi gives 0 for text that does not start with a number, the same as for a missing field.
    m_seconds = fields.size() > 1 ? std::atoi(fields[1].c_str()) : 0;
    updateUI();
}

// This exact string is also the key in VoiceDownloads, so isDownloading and the fetch must both
// take it from here.
std::string MsgItemAudio::localPath() const
{
    return voice::voiceFolder() + m_fileName;
}

// Answers from the stored mark alone and does not look at the disk. The empty name is ruled out
// first, so no key is built from it.
bool MsgItemAudio::isDownloaded() const
{
    return !m_fileName.empty()
        && engine::UserDefault::getInstance()->getBoolForKey(voice::listenedMarkKey(m_fileName), false);
}

bool MsgItemAudio::isListened() const
{
    // Earlier versions marked a listened file under its bare name (and kept it outside the
    // voice folder): that mark still hides the dot, but the file is fetched anew into the
    // voice folder. A voice name never equals another preference's key, so reading it is safe.
    return isDownloaded()
        || (!m_fileName.empty() && engine::UserDefault::getInstance()->getBoolForKey(m_fileName, false));
}

bool MsgItemAudio::isDownloading() const
{
    return !m_fileName.empty() && VoiceDownloads::get().isRunning(localPath());
}

size_t MsgItemAudio::downloadsInFlight()
{
    return VoiceDownloads::get().running();
}

void MsgItemAudio::updateUI()
{
    if (!m_wave)
        return;
    // While the sound plays, the animation owns the wave's picture, and a refresh must not
    // overwrite it.
    if (!m_playing)
        m_wave->setTexture(m_own ? "yuyin_r_3.png" : "yuyin_3.png");
    if (m_ownBubble)
        m_ownBubble->setVisible(m_own);
    if (m_otherBubble)
        m_otherBubble->setVisible(!m_own);
    const float width = static_cast<float>(bubbleWidth(m_seconds));
    const engine::Size waveSize = m_wave->getContentSize();
    // Bubble positions are in the wave's own coordinates, which start at its lower left corner, so
    // the centre is half its size.
    const engine::Vec2 waveMiddle(waveSize.width / 2, waveSize.height / 2);
    engine::Scale9Sprite* bubble = m_own ? m_ownBubble : m_otherBubble;
    if (bubble)
        bubble->setContentSize(engine::Size(width, kBubbleHeight));
    if (m_own) {
        m_wave->setPosition(kOwnWave);
        if (m_ownBubble)
            m_ownBubble->setPosition(waveMiddle + engine::Vec2(kBubbleGap, 0));
    } else {
        m_wave->setPosition(kOtherWave);
        if (m_otherBubble)
            m_otherBubble->setPosition(waveMiddle - engine::Vec2(kBubbleGap, 0));
    }
    if (m_unreadDot) {
        m_unreadDot->setVisible(!m_own && !m_fileName.empty() && !isListened());
        // The dot sits 48 beyond the far end of the bubble. For 31 seconds the bubble runs from
        // 194 - 75 = 119 to 492.5, and the dot lands at 194 + 318.5 + 28 = 540.5, with y at 81 +
        // 25 = 106.
        m_unreadDot->setPosition(m_wave->getPosition() + engine::Vec2(width - 55, 0) + engine::Vec2(28, 25));
    }
    _updateDuation();
}

void MsgItemAudio::_updateDuation()
{
    if (!m_lengthLabel || !m_wave)
        return;
    const float width = static_cast<float>(bubbleWidth(m_seconds));
    m_lengthLabel->setString(
        formatText(TextTable::getInstance()->getTextByID("CLUB_CHAT_VOICE_TIME_FORMAT"), m_seconds));
    // Puts the length 56 beyond the bubble's far end, on the left for an own message. For 31
    // seconds the own bubble ends at 526 + 75 - 373.5 = 227.5 and the label is centred at 171.5.
    if (m_own)
        m_lengthLabel->setPosition(
            m_wave->getPosition() + engine::Vec2(55 - width, 0) - engine::Vec2(36, 22));
    else
        m_lengthLabel->setPosition(
            m_wave->getPosition() + engine::Vec2(width - 55, 0) + engine::Vec2(36, -22));
}

engine::Vec2 MsgItemAudio::getAvartarPostion()
{
    return engine::Vec2(m_own ? 656 : 64, 88);
}

// Only the bubble shown for the current side takes the touch. The result is null when its picture
// could not be loaded.
engine::Node* MsgItemAudio::touchArea()
{
    return m_own ? static_cast<engine::Node*>(m_ownBubble) : static_cast<engine::Node*>(m_otherBubble);
}

// Scaling the wave scales the bubble with it, as its child. The dot and the length belong to the
// row and keep their size.
void MsgItemAudio::onPressChanged(bool pressed)
{
    if (m_wave)
        m_wave->setScale(pressed ? kPressedScale : 1);
}

void MsgItemAudio::AudioClick()
{
    if (!m_message || m_message->type != ChatMsgInfo::kVoice)
        return;
    if (m_fileName.empty()) {
        ui::showToast(kBadFileToast, 2);
        return;
    }
    if (!isDownloaded()) {
        _startDownLoadAudio();
        return;
    }
    // Playback waits in the main thread queue, and the row may be destroyed before its turn comes,
    // hence the weak handle.
    std::weak_ptr<MsgItemAudio*> handle = m_handle;
    engine::MainThreadQueue::getInstance()->post([handle] {
        if (auto alive = handle.lock())
            (*alive)->_startPlayAudio();
    });
}

void MsgItemAudio::_startDownLoadAudio()
{
    if (isDownloading())
        return; // the fetch under way plays it when it ends
    // Only a file of the voice folder is ever removed or written here.
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (!files->isDirectoryExist(voice::voiceFolder()) && !files->createDirectory(voice::voiceFolder())) {
        engine::log("MsgItemAudio: cannot make the voice folder %s", voice::voiceFolder().c_str());
        return;
    }
    const std::string path = localPath();
    // Clears away whatever an earlier attempt left under this name before the new fetch writes
    // there.
    files->removeFile(path);
    std::weak_ptr<MsgItemAudio*> handle = m_handle;
    const std::string fileName = m_fileName;
    VoiceDownloads::get().fetch(
        voice::webPageAddress("mp3/" + fileName), path, [handle, fileName](bool success) {
            // The mark is stored before the bubble is looked for, so a finished file counts as
            // downloaded even when its bubble is gone. The name is captured by value because the
            // row may show another message by then.
            if (success) {
                engine::UserDefault::getInstance()->setBoolForKey(voice::listenedMarkKey(fileName), true);
                engine::UserDefault::getInstance()->flush();
            }
            if (auto alive = handle.lock())
                (*alive)->onDownloaded(fileName, success);
        });
}

// A row that moved on to another file while the fetch ran fails the name test and stays silent.
void MsgItemAudio::onDownloaded(const std::string& fileName, bool success)
{
    // A failed fetch leaves the mark unset and shows nothing: the next tap tries again.
    if (!success || fileName != m_fileName)
        return;
    setdownloadFinish();
    _startPlayAudio();
}

void MsgItemAudio::setdownloadFinish()
{
    if (m_unreadDot)
        m_unreadDot->setVisible(false);
}

// Two quick taps can queue this twice; the second run finds m_playing set and returns, so the
// sound does not restart.
void MsgItemAudio::_startPlayAudio()
{
    if (m_playing || m_fileName.empty())
        return;
    // This bubble hears the event too, and its listener clears m_playing. Setting the flag before
    // the dispatch would lose it.
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(events::kStopAllSound);
    engine::AudioEngine::stopAll();
    m_playing = true;
    const std::string path = localPath();
    m_audioId = engine::AudioEngine::play2d(path, false, 1.0f);
    engine::log("%s", path.c_str());
    // No sound started, so no finish callback is set; the flag is cleared by hand or later taps
    // would be ignored. The error picture stays until the next refresh or stop event.
    if (m_audioId == engine::AudioEngine::INVALID_AUDIO_ID) {
        engine::log("play audio %s fialed", m_fileName.c_str());
        if (m_wave)
            m_wave->setTexture("err_info.png");
        ui::showToast(kBadFileToast, 2);
        m_playing = false;
        return;
    }
    std::weak_ptr<MsgItemAudio*> handle = m_handle;
    const int audioId = m_audioId;
    // The id is compared so that a late end of an earlier sound cannot stop the wave of one this
    // bubble started since.
    engine::AudioEngine::setFinishCallback(m_audioId, [handle, audioId](int, const std::string&) {
        auto alive = handle.lock();
        if (alive && (*alive)->m_audioId == audioId)
            (*alive)->onPlayingAudioEnd();
    });
    _audioAnimation();
}

// The action repeats until stopAllActions is called in onPlayingAudioEnd or showMsg. Without
// frames the sound plays with a still wave.
void MsgItemAudio::_audioAnimation()
{
    const std::vector<engine::SpriteFrame*>& frames = m_own ? m_ownFrames : m_otherFrames;
    if (!m_wave || frames.empty())
        return;
    engine::Animation* animation = engine::Animation::createWithSpriteFrames(frames, kWaveSeconds);
    if (!animation)
        return;
    m_wave->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
}

// Reached from the finish callback and from the stop event, so it also runs on bubbles that are
// not playing, where it merely restores the resting picture. It resets state and wave only;
// stopping the sound is up to the caller.
void MsgItemAudio::onPlayingAudioEnd()
{
    m_playing = false;
    if (!m_wave)
        return;
    m_wave->stopAllActions();
    m_wave->setTexture(m_own ? "yuyin_r_3.png" : "yuyin_3.png");
}
