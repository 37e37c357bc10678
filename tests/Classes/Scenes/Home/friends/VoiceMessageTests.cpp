// A voice message from one player to the other on the frame clock: the recording through
// the platform's recorder, its MP3, the upload to the stand-in web server, the message on
// the front-end wire; then on the other side the bubble with its unread dot, the download
// on the first tap (one download however often it is tapped), the stored mark, the sound
// through the audio engine with the wave until it ends. Also: one voice at a time, a file
// the player cannot open, names not in the server's form (the writable folder's files, a
// preference key, paths, long names, NUL, non-ASCII) that leave every file and preference
// as it was, a mark of an earlier version, a bubble destroyed while its file comes, and a
// file fetched before a restart.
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
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

#include <filesystem>
#include <map>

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
    std::map<std::string, std::string> snapshot();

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

    // Stored in the voice folder and marked under the voice prefix; playing with the wave.
    EXPECT_EQ(readBytes(kit.writablePath() + "voice/1700000042.mp3"), stored);
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("voice/1700000042.mp3", false));
    EXPECT_FALSE(engine::UserDefault::getInstance()->hasKey("1700000042.mp3"));
    EXPECT_FALSE(bubble->getUnreadDot()->isVisible());
    ASSERT_EQ(plays().size(), 1u);
    EXPECT_EQ(plays()[0].path, kit.writablePath() + "voice/1700000042.mp3");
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
    ASSERT_TRUE(engine::FileUtils::getInstance()->createDirectory(voice::voiceFolder()));
    for (const char* name : { "201.mp3", "202.mp3" }) {
        writeBytes(voice::voiceFolder() + name, sound);
        engine::UserDefault::getInstance()->setBoolForKey(
            voice::listenedMarkKey(name), true); // before a restart
    }
    writeBytes(voice::voiceFolder() + "203.mp3", "not a sound");
    engine::UserDefault::getInstance()->setBoolForKey(voice::listenedMarkKey("203.mp3"), true);
    auto& store = *ChatInfoManager::getInstance();
    store.userReciveChatMsg(fromBob("201.mp3,2"));
    store.userReciveChatMsg(fromBob("202.mp3,60", kChatNow + 1));
    store.userReciveChatMsg(fromBob("203.mp3,3", kChatNow + 2));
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

// Every file of the writable folder and every preference, as bytes.
std::map<std::string, std::string> VoiceMessageTest::snapshot()
{
    engine::UserDefault::getInstance()->flush();
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kit.writablePath())) {
        if (entry.is_regular_file())
            files[entry.path().string()] = readBytes(entry.path().string());
    }
    return files;
}

TEST_F(VoiceMessageTest, ANameNotInTheServersFormIsNeverFetchedStoredMarkedOrPlayed)
{
    // The writable folder as a player has it: the preferences, the stored credentials of an
    // earlier version and of now, the configuration, a log, and a voice file fetched before.
    engine::UserDefault* prefs = engine::UserDefault::getInstance();
    prefs->setStringForKey("accountid", "13800138000");
    prefs->setBoolForKey("audioflag", true);
    for (const char* name : { "credentials.json", "credentials.sealed", "client.json", "Log/quorvane.log" }) {
        engine::FileUtils::getInstance()->createDirectory(kit.writablePath() + "Log");
        writeBytes(kit.writablePath() + name, std::string("kept: ") + name);
    }
    ASSERT_TRUE(engine::FileUtils::getInstance()->createDirectory(voice::voiceFolder()));
    writeBytes(voice::voiceFolder() + "5.mp3", "an earlier voice");
    const std::string absolute = kit.writablePath() + "client.json";
    const std::vector<std::string> names = {
        "credentials.json",
        "credentials.sealed",
        "UserDefault.prefs",
        "client.json",
        "Log",
        "voice",
        "accountid",
        "audioflag",
        "voice/5.mp3",
        "..",
        ".",
        "../client.json",
        "a/b.mp3",
        "a\\b.mp3",
        absolute,
        "/etc/passwd",
        std::string(20, '1') + ".mp3",
        std::string(300, '7') + ".mp3",
        std::string("12\0.mp3", 7),
        "12.mp3" + std::string(1, '\0'),
        "12\x01.mp3",
        "\xd9\xa1\xd9\xa2.mp3", // Arabic-Indic digits
        "\xe8\xaf\xad\xe9\x9f\xb3.mp3",
        "\xef\xbc\x91.mp3", // a full-width one
        "12.MP3",
        "12.mp3.json",
        " 12.mp3",
        "12.mp3 ",
        "-1.mp3",
        "+1.mp3",
        "0x1.mp3",
        ".mp3",
        "12",
        "",
    };
    web.setPage("/mp3/5.mp3", 200, "would overwrite");
    auto& store = *ChatInfoManager::getInstance();
    for (size_t i = 0; i < names.size(); ++i)
        store.userReciveChatMsg(fromBob(names[i] + ",3", kChatNow + static_cast<int>(i)));
    const std::map<std::string, std::string> before = snapshot();
    ASSERT_GE(before.size(), 6u);
    FriendChatPage* page = openBob();
    for (size_t row = 0; row < names.size(); ++row) {
        SCOPED_TRACE("row " + std::to_string(row) + ": \"" + names[row] + "\"");
        auto* table = page->getTableView();
        table->setContentOffset(-table->offsetFromIndex(static_cast<ssize_t>(row)));
        MsgItemAudio* bubble = bubbleOf(page, static_cast<ssize_t>(row));
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(bubble->getFileName(), "");
        EXPECT_FALSE(bubble->getUnreadDot()->isVisible());
        ToastManager::getInstance()->clear();
        bubble->AudioClick();
        kit.step(2);
        EXPECT_FALSE(bubble->isDownloading());
        ASSERT_NE(ToastLayer::s_instance, nullptr);
        EXPECT_EQ(ToastLayer::s_instance->getInfo().text, MsgItemAudio::kBadFileToast);
        EXPECT_EQ(snapshot(), before) << "every file and preference as it was";
        EXPECT_FALSE(prefs->hasKey(voice::listenedMarkKey(names[row])));
    }
    EXPECT_TRUE(plays().empty());
    EXPECT_EQ(web.requestCount(), 0u);
}

TEST_F(VoiceMessageTest, AMarkOfAnEarlierVersionHidesTheDotAndTheFileComesIntoTheVoiceFolder)
{
    // An earlier version kept the file beside the preferences and marked it under its name.
    const std::string sound = mp3(0.5);
    writeBytes(kit.writablePath() + "401.mp3", "the earlier copy");
    engine::UserDefault::getInstance()->setBoolForKey("401.mp3", true);
    web.setPage("/mp3/401.mp3", 200, sound);
    ChatInfoManager::getInstance()->userReciveChatMsg(fromBob("401.mp3,1"));
    FriendChatPage* page = openBob();
    MsgItemAudio* bubble = bubbleOf(page, 0);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->getFileName(), "401.mp3");
    EXPECT_FALSE(bubble->getUnreadDot()->isVisible()) << "listened before";
    EXPECT_FALSE(bubble->isDownloaded());
    tapBubble(bubble);
    ASSERT_TRUE(stepUntil([&] { return bubble->isPlaying(); }));
    EXPECT_EQ(readBytes(voice::voiceFolder() + "401.mp3"), sound);
    EXPECT_EQ(plays().back().path, voice::voiceFolder() + "401.mp3");
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("voice/401.mp3", false));
    // Nothing outside the voice folder is touched, the earlier copy and mark included.
    EXPECT_EQ(readBytes(kit.writablePath() + "401.mp3"), "the earlier copy");
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("401.mp3", false));
}

TEST_F(VoiceMessageTest, ABubbleGoneWhileItsFileComesIsNotReached)
{
    const std::string sound = mp3(0.5);
    web.setHandler("/mp3/301.mp3", [&](const peers::HttpTestRequest& request) {
        peers::HttpTestReply reply = peers::HttpTestReply::text(sound);
        return request.method == "GET" ? reply.held() : reply;
    });
    ChatInfoManager::getInstance()->userReciveChatMsg(fromBob("301.mp3,1"));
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
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("voice/301.mp3", false));
    EXPECT_TRUE(plays().empty());
}
