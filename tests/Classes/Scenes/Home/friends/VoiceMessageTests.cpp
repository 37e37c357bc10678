// A voice message from one player to the other on the frame clock: the recording through
// the platform's recorder, its MP3, the upload to the stand-in web server, the message on
// the front-end wire; then on the other side the bubble with its unread dot, the download
// on the first tap (one download however often it is tapped), the stored mark, the sound
// through the audio engine with the wave until it ends. Also: one voice at a time, a file
// the player cannot open, a file name that is no plain name, a bubble destroyed while its
// file comes, and a file fetched before a restart.
#include "ChatFixture.h"

#include "Classes/common/VoiceFixture.h"
#include "Scenes/Home/friends/FriendChatPage.h"
#include "base/TextFormat.h"
#include "common/MsgItemAudio.h"
#include "common/QThread.h"
#include "common/Toast.h"
#include "common/VoiceLinks.h"
#include "common/VoiceMp3.h"
#include "peers/HttpTestServer.h"
#include "platform/android/Platform.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

using namespace chattest;
using namespace voicetest;

namespace {

// The bytes of the form's file part, as the web server takes them.
std::string uploadedFile(const std::string& body)
{
    const size_t named = body.find("filename=\"");
    if (named == std::string::npos)
        return {};
    const size_t start = body.find("\r\n\r\n", named);
    const size_t end = body.find("\r\n--", start);
    if (start == std::string::npos || end == std::string::npos)
        return {};
    return body.substr(start + 4, end - start - 4);
}

// The sending player's side after the recorder stopped: the upload's answer (the stored
// file's name) becomes the chat message, on the main thread.
class VoiceSender : public QUploadDelegate {
public:
    explicit VoiceSender(int seconds)
        : m_seconds(seconds)
    {
    }
    ~VoiceSender() override { unregisterTransferDelegate(this); }
    void onUpSucess(std::string answer) override
    {
        const int seconds = m_seconds;
        engine::MainThreadQueue::getInstance()->post([answer, seconds] {
            ChatMsgInfo m;
            m.groupId = kFriendId;
            m.type = ChatMsgInfo::kVoice;
            m.content = answer + "," + std::to_string(seconds);
            HomeData::getInstance()->sendFriendChatMsg(m);
        });
    }
    void onUpFailed() override { failed = true; }
    std::atomic<bool> failed { false };

private:
    int m_seconds;
};

std::string texturePath(engine::Sprite* sprite)
{
    return sprite && sprite->getTexture() ? sprite->getTexture()->getPath() : std::string();
}

} // namespace

class VoiceMessageTest : public ChatTest {
protected:
    void SetUp() override
    {
        ChatTest::SetUp();
        ASSERT_TRUE(web.start());
        // The web host of the default server; the voice files come from the web port.
        ConfigManager::destroyInstance();
        fixture::writeResource(resources, "client.json", R"({"DefaultSvr": "Main", "ServerAddrs": [
            {"Name": "Main", "WebSvr": "http://127.0.0.1:1", "GameID": 3}]})");
        ConfigManager::getInstance();
        voice::setWebPortSource([this] { return web.port(); });
        engine::AudioEngine::end();
        engine::AudioRecorder::getInstance()->clear();
        UserData::getInstance()->SetUserName("Ann");
    }
    void TearDown() override
    {
        web.releaseHeld();
        EXPECT_TRUE(waitForTransferThreads(20s));
        kit.step(2); // the downloads' last reports
        voice::setWebPortSource(nullptr);
        engine::AudioEngine::end();
        web.stop();
        ChatTest::TearDown();
    }

    // An MP3 of the length, made the way the phones make them.
    std::string mp3(double seconds)
    {
        writeBytes(kit.writablePath() + "tone.3gp", recordingBytes(tone(seconds)));
        EXPECT_TRUE(ConverRecordingToMp3(kit.writablePath() + "tone.3gp", kit.writablePath() + "tone.mp3"));
        return readBytes(kit.writablePath() + "tone.mp3");
    }
    FriendChatPage* openBob()
    {
        FriendChatPage* page = lobby->showFriendChatPage();
        FriendCellInfo row;
        row.accountId = kFriendId;
        row.name = "Bob";
        page->updateInfo(row);
        kit.stepSeconds(TitleWithBackLayer::kSlideSeconds);
        return page;
    }
    ChatMsgInfo fromBob(const std::string& content, int time = kChatNow)
    {
        return message(
            ChatMsgInfo::kVoice, content, kFriendId, "Bob", time, kFriendId, ChatMsgInfo::kFriendGroup);
    }
    MsgItemAudio* bubbleOf(FriendChatPage* page, ssize_t row)
    {
        auto* cell = dynamic_cast<ClubChatCell*>(page->getTableView()->cellAtIndex(row));
        return cell ? cell->getVoiceBubble() : nullptr;
    }
    void tapBubble(MsgItemAudio* bubble)
    {
        engine::Scale9Sprite* picture = bubble->getOtherBubble();
        kit.tap(engine::testkit::TestKit::centreOf(picture));
    }
    std::vector<engine::AudioCall> plays() const
    {
        return engine::AudioRecorder::getInstance()->callsOf("play2d");
    }

    peers::HttpTestServer web;
};

TEST_F(VoiceMessageTest, AVoiceMessageGoesFromOnePlayerToTheOther)
{
    // --- Ann records, the recording becomes an MP3 and goes up, the message goes out. ---
    const std::string base = kit.writablePath() + "1700000042";
    std::string stored;
    web.setHandler("/UploadVoice.aspx", [&](const peers::HttpTestRequest& request) {
        stored = uploadedFile(request.body);
        return peers::HttpTestReply::text("1700000042.mp3");
    });
    Platform::getInstance()->StartRecordVoide(base + ".3gp");
    writeBytes(base + ".3gp", recordingBytes(tone(1.2))); // what the phone's recorder writes
    Platform::getInstance()->EndRecordVoide();
    VoiceSender sender(1);
    UpLoadThread upload(base, voice::webPageAddress("UploadVoice.aspx"), &sender);
    StartThreadProcess(std::move(upload), &UpLoadThread::threadLogic);
    const std::vector<ReceivedFrame> sent = received(front, frontmsg::kFriendChatRequest);
    ASSERT_EQ(sent.size(), 1u);
    QMessage wire = sent[0].message();
    int group = 0, type = 0;
    std::string content;
    wire >> group >> type >> content;
    EXPECT_EQ(group, kFriendId);
    EXPECT_EQ(type, ChatMsgInfo::kVoice);
    EXPECT_EQ(content, "1700000042.mp3,1");
    const DecodedMp3 decoded = [&] {
        writeBytes(kit.writablePath() + "up.mp3", stored);
        return decodeMp3(kit.writablePath() + "up.mp3");
    }();
    ASSERT_TRUE(decoded.ok);
    EXPECT_NEAR(decoded.seconds(), 1.2, 0.1);

    // --- Bob's side: the server pushes it; the bubble shows it unread. ---
    ChatInfoManager::getInstance()->clearData();
    UserData::getInstance()->SetUserName("Bob's friend");
    web.setPage("/mp3/1700000042.mp3", 200, stored);
    FriendChatPage* page = openBob();
    ChatMsgInfo arriving = fromBob("1700000042.mp3,1");
    push(arriving);
    kit.step();
    MsgItemAudio* bubble = bubbleOf(page, 0);
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->isVisible());
    EXPECT_FLOAT_EQ(bubble->getOtherBubble()->getContentSize().width, 136);
    EXPECT_TRUE(bubble->getUnreadDot()->isVisible());
    EXPECT_EQ(bubble->getLengthLabel()->getString(),
        formatText(TextTable::getInstance()->getTextByID("CLUB_CHAT_VOICE_TIME_FORMAT"), 1));
    EXPECT_TRUE(engine::testkit::screenshot(kit, "ChatVoiceUnread"));

    // Two taps while the file comes: one download.
    web.setHandler("/mp3/1700000042.mp3", [&](const peers::HttpTestRequest& request) {
        peers::HttpTestReply reply = peers::HttpTestReply::text(stored);
        return request.method == "GET" ? reply.held() : reply; // the length asked first comes at once
    });
    tapBubble(bubble);
    tapBubble(bubble);
    EXPECT_TRUE(bubble->isDownloading());
    ASSERT_TRUE(web.waitForHeld(1, 10s));
    web.releaseHeld();
    ASSERT_TRUE(stepUntil([&] { return bubble->isPlaying(); }));
    EXPECT_EQ(MsgItemAudio::downloadsInFlight(), 0u);
    size_t fileRequests = 0;
    for (const peers::HttpTestRequest& request : web.requests())
        if (request.path == "/mp3/1700000042.mp3" && request.method == "GET")
            ++fileRequests;
    EXPECT_EQ(fileRequests, 1u);

    // Stored and marked; playing with the wave.
    EXPECT_EQ(readBytes(kit.writablePath() + "1700000042.mp3"), stored);
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("1700000042.mp3", false));
    EXPECT_FALSE(bubble->getUnreadDot()->isVisible());
    ASSERT_EQ(plays().size(), 1u);
    EXPECT_EQ(plays()[0].path, kit.writablePath() + "1700000042.mp3");
    EXPECT_FALSE(plays()[0].loop);
    EXPECT_EQ(bubble->getWaveIcon()->getNumberOfRunningActions(), 1u);
    std::set<std::string> frames;
    for (int i = 0; i < 9; ++i) {
        kit.stepSeconds(MsgItemAudio::kWaveSeconds / 3);
        frames.insert(texturePath(bubble->getWaveIcon()));
    }
    EXPECT_EQ(frames, (std::set<std::string> { "yuyin_1.png", "yuyin_2.png", "yuyin_3.png" }));
    EXPECT_TRUE(engine::testkit::screenshot(kit, "ChatVoicePlaying"));

    // A tap while it plays changes nothing; at the end of the sound the wave stops.
    tapBubble(bubble);
    kit.step(2);
    EXPECT_EQ(plays().size(), 1u);
    ASSERT_TRUE(stepUntil([&] { return !bubble->isPlaying(); }));
    EXPECT_EQ(bubble->getWaveIcon()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(texturePath(bubble->getWaveIcon()), "yuyin_3.png");
}

TEST_F(VoiceMessageTest, OneVoicePlaysAtATimeAndABadFileSaysSo)
{
    const std::string sound = mp3(2);
    for (const char* name : { "one.mp3", "two.mp3" }) {
        writeBytes(kit.writablePath() + name, sound);
        engine::UserDefault::getInstance()->setBoolForKey(name, true); // fetched before a restart
    }
    writeBytes(kit.writablePath() + "bad.mp3", "not a sound");
    engine::UserDefault::getInstance()->setBoolForKey("bad.mp3", true);
    auto& store = *ChatInfoManager::getInstance();
    store.userReciveChatMsg(fromBob("one.mp3,2"));
    store.userReciveChatMsg(fromBob("two.mp3,60", kChatNow + 1));
    store.userReciveChatMsg(fromBob("bad.mp3,3", kChatNow + 2));
    FriendChatPage* page = openBob();
    MsgItemAudio* one = bubbleOf(page, 0);
    MsgItemAudio* two = bubbleOf(page, 1);
    MsgItemAudio* bad = bubbleOf(page, 2);
    ASSERT_TRUE(one && two && bad);
    EXPECT_FALSE(one->getUnreadDot()->isVisible());
    EXPECT_NEAR(two->getOtherBubble()->getContentSize().width, 136 + 59.0 / 60 * 475, 0.01);

    tapBubble(one);
    EXPECT_FALSE(one->isPlaying()); // at the next frame
    kit.step();
    EXPECT_TRUE(one->isPlaying());
    tapBubble(two);
    kit.step();
    EXPECT_FALSE(one->isPlaying());
    EXPECT_EQ(one->getWaveIcon()->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(two->isPlaying());
    EXPECT_GE(engine::AudioRecorder::getInstance()->count("stopAll"), 2u);
    EXPECT_EQ(web.requestCount(), 0u); // both were here already

    ToastManager::getInstance()->clear();
    tapBubble(bad);
    kit.step();
    EXPECT_FALSE(bad->isPlaying());
    EXPECT_FALSE(two->isPlaying());
    EXPECT_EQ(texturePath(bad->getWaveIcon()), "err_info.png");
    ASSERT_NE(ToastLayer::s_instance, nullptr);
    EXPECT_EQ(ToastLayer::s_instance->getInfo().text, MsgItemAudio::kBadFileToast);
    const size_t tries = plays().size();
    tapBubble(bad);
    kit.step();
    EXPECT_EQ(plays().size(), tries + 1); // the next tap tries again
}

TEST_F(VoiceMessageTest, ANameThatIsNoPlainFileNameIsNeverFetchedStoredOrPlayed)
{
    const char* names[] = { "../client.json", "a/b.mp3", "a\\b.mp3", "a\x01.mp3", "..", "" };
    auto& store = *ChatInfoManager::getInstance();
    for (const char* name : names)
        store.userReciveChatMsg(fromBob(std::string(name) + ",3"));
    FriendChatPage* page = openBob();
    for (ssize_t row = 0; row < static_cast<ssize_t>(std::size(names)); ++row) {
        SCOPED_TRACE(names[row]);
        page->getTableView()->setContentOffset(
            page->getTableView()->minContainerOffset() + engine::Vec2(0, static_cast<float>(row) * 200));
        MsgItemAudio* bubble = bubbleOf(page, row);
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(bubble->getFileName(), "");
        EXPECT_FALSE(bubble->getUnreadDot()->isVisible());
        ToastManager::getInstance()->clear();
        bubble->AudioClick();
        kit.step();
        EXPECT_FALSE(bubble->isDownloading());
        EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey(names[row], false));
    }
    EXPECT_TRUE(plays().empty());
    EXPECT_EQ(web.requestCount(), 0u);
}

TEST_F(VoiceMessageTest, ABubbleGoneWhileItsFileComesIsNotReached)
{
    const std::string sound = mp3(0.5);
    web.setHandler("/mp3/late.mp3", [&](const peers::HttpTestRequest& request) {
        peers::HttpTestReply reply = peers::HttpTestReply::text(sound);
        return request.method == "GET" ? reply.held() : reply;
    });
    ChatInfoManager::getInstance()->userReciveChatMsg(fromBob("late.mp3,1"));
    FriendChatPage* page = openBob();
    MsgItemAudio* bubble = bubbleOf(page, 0);
    ASSERT_NE(bubble, nullptr);
    bubble->AudioClick();
    ASSERT_TRUE(web.waitForHeld(1, 10s));
    // The rows go: an empty chat reloaded keeps no row, so its cells are released.
    ChatInfoManager::getInstance()->clearData();
    page->getTableView()->reloadData();
    kit.step(2);
    EXPECT_EQ(page->getTableView()->getShownCellCount() + page->getTableView()->getQueuedCellCount(), 0u);
    web.releaseHeld();
    ASSERT_TRUE(stepUntil([] { return MsgItemAudio::downloadsInFlight() == 0; }));
    kit.step();
    // The file is there and marked for the next bubble that shows it; nothing played.
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("late.mp3", false));
    EXPECT_TRUE(plays().empty());
}
