/*
 * Checks how addresses of voice pages are built from the configured web host and a separately
 * supplied port, and which file names the voice code accepts. The address tests write a
 * client.json into a test resource folder and plug a port function into the voice namespace, while
 * the name tests are pure checks with no fixture. The port function outlives a single test, so the
 * fixture takes it out again on teardown.
 */
#include "ShellDataFixture.h"

#include "common/VoiceLinks.h"

#include <gtest/gtest.h>

namespace {

class VoiceLinksTest : public ShellDataTest {
protected:
    void TearDown() override
    {
        // Without this reset the lambda returning 9000 would stay in place, and the test that
        // expects port -1 would depend on the order of the tests.
        voice::setWebPortSource(nullptr);
        ShellDataTest::TearDown();
    }
};

} // namespace

TEST_F(VoiceLinksTest, PageAddressesUseTheWebHostAndTheWebPort)
{
    struct Case {
        const char* webSvr;
        const char* page;
        const char* address;
    };
    const Case cases[] = {
        { "http://voice.example:8080", "mp3/a.mp3", "http://voice.example:9000/mp3/a.mp3" },
        { "https://voice.example", "UploadVoice.aspx", "https://voice.example:9000/UploadVoice.aspx" },
        { "http://10.0.0.2:81", "mp3/a b#?.mp3", "http://10.0.0.2:9000/mp3/a%20b%23%3F.mp3" },
    };
    voice::setWebPortSource([] { return 9000; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.webSvr);
        // The manager is a singleton, so it is dropped before each case's file is written;
        // otherwise the host of an earlier case could still be in use.
        ConfigManager::destroyInstance();
        writeResource("res/config/client.json",
            std::string(R"({"DefaultSvr": "M", "ServerAddrs": [{"Name": "M", "WebSvr": ")") + c.webSvr
                + R"(", "GameID": 1}]})");
        EXPECT_EQ(voice::webPageAddress(c.page), c.address);
    }
}

TEST_F(VoiceLinksTest, WithoutTheWebRequestsThePortIsUnknown)
{
    EXPECT_EQ(voice::webPort(), -1);
    EXPECT_TRUE(kit.console().contains("voice: WebRequest::getPort is not linked"));
}

TEST(VoiceFileNames, OnlyPlainNamesAreSafe)
{
    for (const char* name : { "1700000000.mp3", "v 1.mp3", "语音.mp3", ".hidden" })
        EXPECT_TRUE(voice::isSafeFileName(name)) << name;
    for (const char* name :
        { "", "..", "../a.mp3", "a/b.mp3", "a\\b.mp3", "/abs.mp3", "a..b.mp3", "a\tb.mp3" })
        EXPECT_FALSE(voice::isSafeFileName(name)) << name;
}

TEST(VoiceFileNames, OnlyTheServersFormNamesAVoiceFile)
{
    for (const char* name : { "1.mp3", "0.mp3", "1700000042.mp3", "9223372036854775807.mp3" }) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(voice::isVoiceFileName(name));
    }
    // Held as std::string because one entry has a zero byte inside: as a C string it would end
    // after "1".
    const std::string refused[] = { "", ".mp3", "mp3", "12", "12.MP3", "12.mp3 ", " 12.mp3", "12.mp3.json",
        "12.wav", "-1.mp3", "+1.mp3", "1e3.mp3", "12345678901234567890.mp3", "../12.mp3", "voice/12.mp3",
        "/12.mp3", "credentials.json", "UserDefault.prefs", "client.json", "audioflag", "..",
        std::string("1\0.mp3", 6), "\xd9\xa1.mp3", "\xef\xbc\x91.mp3" };
    for (const std::string& name : refused) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(voice::isVoiceFileName(name));
    }
}

TEST_F(VoiceLinksTest, VoiceFilesAndTheirMarksHavePlacesOfTheirOwn)
{
    EXPECT_EQ(voice::voiceFolder(), kit.writablePath() + "voice/");
    EXPECT_EQ(voice::listenedMarkKey("12.mp3"), "voice/12.mp3");
}
