// The version answer, the reload of the tables and the refresh of the configuration
// folder by the server's list of files and their MD5 sums.
#include "Net/Net/QMD5.h"
#include "WebFixture.h"

#include <rapidjson/document.h>

namespace webtest {
namespace {

std::string md5(const std::string& text)
{
    return QSystem::Text::QMD5(text).toString();
}

// The values are joined in without escaping, so an argument must not hold a quote or a backslash.
// The version goes out as a JSON string and showVip as a bare boolean, the types the parser
// insists on.
std::string versionAnswer(const std::string& version, const std::string& resourceUrl, bool showVip = true)
{
    return "{\"version\": \"" + version + "\", \"resouceUrl\": \"" + resourceUrl
        + "\", \"downloadApp\": \"http://apk\", \"showVip\": " + (showVip ? "true" : "false")
        + ", \"sms_content\": \"sms\", \"wechat_share_title\": \"title\", \"wechat_share_content\": "
          "\"content\","
          " \"wechat_share_url\": \"http://share\"}";
}

// Every test here starts from an accepted answer with version 5 and a resource address on the
// test's own web server, with no events or console lines left over from that preparation.
class ConfigRefreshTest : public WebTest {
protected:
    void SetUp() override
    {
        WebTest::SetUp();
        record("E_ID_CONFIG_FRESH");
        resourceUrl = web.webSvr() + "/cfg/";
        // The list request later takes its address from this record, so an answer has to be parsed
        // before anything can be fetched.
        refresh()->parseVersionInfo(versionAnswer("5", resourceUrl));
        received.clear();
        kit.console().clear();
    }
    ConfigRefresh* refresh() { return ConfigRefresh::getInstance(); }
    // Builds the body of a file list from pairs of name and MD5 sum. The comma goes before each
    // element but the first, so an empty vector gives a valid empty array. Nothing is escaped, so
    // a name must not hold quotes.
    std::string listOf(const std::vector<std::pair<std::string, std::string>>& files)
    {
        std::string text = "{\"configfilelist\": [";
        for (size_t i = 0; i < files.size(); ++i)
            text += (i ? ", " : "") + std::string("{\"FileName\": \"") + files[i].first + "\", \"Md5\": \""
                + files[i].second + "\"}";
        return text + "]}";
    }
    size_t freshEvents() { return received["E_ID_CONFIG_FRESH"].size(); }

    std::string resourceUrl;
};

TEST_F(ConfigRefreshTest, VersionAnswerIsTakenWholeOrNotAtAll)
{
    // Only the leading digits of the version count: "12abc" becomes 12, and "abc" further down,
    // with no digits at all, becomes 0.
    const VersionInfo* info = refresh()->parseVersionInfo(versionAnswer("12abc", resourceUrl, false));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->version, 12);
    EXPECT_FALSE(info->showVip);
    EXPECT_EQ(info->resouceUrl, resourceUrl);
    EXPECT_EQ(info->downloadApp, "http://apk");
    EXPECT_EQ(info->sms_content, "sms");
    EXPECT_EQ(info->wechat_share_title, "title");
    EXPECT_EQ(info->wechat_share_content, "content");
    EXPECT_EQ(info->wechat_share_url, "http://share");
    // The default passed in is the opposite of the expected value, so a preference that was never
    // written would fail the check.
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("showVip", true));

    EXPECT_EQ(refresh()->parseVersionInfo(versionAnswer("abc", resourceUrl))->version, 0);
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("showVip", false));

    // A member missing (or of another type): the record and the preference stay.
    struct Case {
        const char* what;
        std::string body;
    };
    const Case partial[] = {
        { "no share url",
            "{\"version\": \"9\", \"resouceUrl\": \"x\", \"downloadApp\": \"y\", \"showVip\": false,"
            " \"sms_content\": \"\", \"wechat_share_title\": \"\", \"wechat_share_content\": \"\"}" },
        { "version a number",
            "{\"version\": 9, \"resouceUrl\": \"x\", \"downloadApp\": \"y\", \"showVip\": false,"
            " \"sms_content\": \"\", \"wechat_share_title\": \"\", \"wechat_share_content\": \"\","
            " \"wechat_share_url\": \"\"}" },
        { "an array", "[1, 2]" },
    };
    for (const Case& c : partial) {
        SCOPED_TRACE(c.what);
        // A body that is valid JSON but incomplete returns the existing record rather than null.
        // Version 0 is what "abc" left behind, so neither 9 nor "9" has got through.
        const VersionInfo* same = refresh()->parseVersionInfo(c.body);
        ASSERT_NE(same, nullptr);
        EXPECT_EQ(same->version, 0);
        EXPECT_EQ(same->resouceUrl, resourceUrl);
        EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("showVip", false));
    }
    EXPECT_EQ(freshEvents(), 0u);
}

TEST_F(ConfigRefreshTest, MalformedVersionAnswersGiveNull)
{
    // Text after a complete object is refused as well, and the long run of open brackets has to
    // end as an ordinary parse failure in spite of its nesting depth.
    const std::string bad[] = { "", "not json", "{\"version\": \"1\"", std::string(100000, '['),
        "{\"version\": \"1\"} trailing" };
    for (const std::string& body : bad) {
        SCOPED_TRACE(body.substr(0, 20));
        kit.console().clear();
        EXPECT_EQ(refresh()->parseVersionInfo(body), nullptr);
        // The line names the body in place of a path, so a long one may be cut short.
        EXPECT_TRUE(kit.console().contains("read json file "));
    }
    // Still the version from SetUp: a failed parse returns null to the caller but leaves the
    // stored record alone.
    EXPECT_EQ(refresh()->getVersionInfo()->version, 5);
}

TEST_F(ConfigRefreshTest, VersionAnswerReloadsOnlyOnTheLoginScene)
{
    writeFile(writable("config/TextCfg.json"),
        "{\"kelvo_language\": [{\"ID\": \"hello\", \"CN\": \"new\", \"TC\": \"t\", \"EN\": \"e\", \"TL\": "
        "\"l\"}]}");
    writeResource("res/config/ErrorInfo.json",
        "{\"ErrorMsg\": [{\"ID\": \"2001\", \"Title\": \"t\", \"Info\": \"i\", \"Button1\": \"b\","
        " \"Event1\": \"\", \"Button2\": \"\", \"Event2\": \"\"}]}");
    // Created before either answer is parsed, so the null lookup on the launch scene shows that an
    // existing manager was not reloaded.
    ConfigManager::getInstance();
    enterScene(SCENE_LAUNCH);
    refresh()->parseVersionInfo(versionAnswer("6", resourceUrl));
    EXPECT_EQ(freshEvents(), 0u);
    EXPECT_EQ(ConfigManager::getInstance()->getErrorMsgCfgByID(2001), nullptr);

    // The same kind of answer now announces once and reloads both tables, one from the writable
    // folder and one from the shipped resources.
    enterScene(SCENE_LOGIN);
    refresh()->parseVersionInfo(versionAnswer("7", resourceUrl));
    EXPECT_EQ(freshEvents(), 1u);
    EXPECT_NE(ConfigManager::getInstance()->getErrorMsgCfgByID(2001), nullptr);
    EXPECT_EQ(TextTable::getInstance()->getTextByID("hello"), "new");
}

TEST_F(ConfigRefreshTest, ListOfFreshFilesReloadsAtOnce)
{
    writeFile(writable("config/ErrorInfo.json"), "{\"a\": 1}");
    writeResource("res/config/StoreCfg.json", "{\"b\": 2}"); // a shipped copy counts too
    // The replace call inserts a numeric member just after the opening brace, giving {"note": 1,
    // "configfilelist": ...}, so the list must be found among members it does not know. Both sums
    // match local copies, which is why the list is the only page requested.
    web.answer("cfg/configList.txt",
        listOf({ { "ErrorInfo.json", md5("{\"a\": 1}") }, { "StoreCfg.json", md5("{\"b\": 2}") } })
            .replace(1, 0, "\"note\": 1, "));
    webRequest()->RequestConfigList();
    settle();
    EXPECT_EQ(web.pages(), (std::vector<std::string> { "cfg/configList.txt" }));
    EXPECT_EQ(freshEvents(), 1u);
    EXPECT_TRUE(kit.console().contains("RequestConfigList  url: " + resourceUrl + "configList.txt"));
    EXPECT_TRUE(std::filesystem::exists(writable("config/configList.txt")));
}

TEST_F(ConfigRefreshTest, StaleFilesAreFetchedUntilAllMatch)
{
    const std::string good = "{\"kelvo_language\": []}";
    // The two downloads end differently: the first body has the listed sum and settles its file,
    // while the second does not hash to the sum of "{}", so its file stays awaited and the
    // announcement is held back.
    web.answer("cfg/TextCfg.json", good);
    web.answer("cfg/ErrorInfo.json", "corrupted on the way");
    refresh()->updateConfigList(resourceUrl + "configList.txt",
        listOf({ { "TextCfg.json", md5(good) }, { "ErrorInfo.json", md5("{}") } }));
    settle();
    EXPECT_EQ(web.callsTo("cfg/TextCfg.json").size(), 1u);
    EXPECT_EQ(readFile(writable("config/TextCfg.json")), good);
    EXPECT_TRUE(kit.console().contains("TextCfg.json is Yet Fresh"));
    EXPECT_TRUE(kit.console().contains("ErrorInfo.json is Not Fresh"));
    EXPECT_EQ(freshEvents(), 0u);

    // A second list that no longer names the stale file still waits for it.
    refresh()->updateConfigList(resourceUrl + "configList.txt", listOf({ { "TextCfg.json", md5(good) } }));
    EXPECT_EQ(freshEvents(), 0u);
    web.answer("cfg/ErrorInfo.json", "{}");
    // Requesting the one file is enough: its new body matches the sum from the first list, and as
    // it was the last file awaited, its arrival sets off the announcement.
    webRequest()->RequestConfigFile("ErrorInfo.json");
    settle();
    EXPECT_EQ(freshEvents(), 1u);
}

TEST_F(ConfigRefreshTest, ListEdgeCases)
{
    struct Case {
        const char* what;
        std::string list;
        size_t requests;
        size_t events;
    };
    // The last two numbers are the expected downloads and announcements. A list that leaves
    // nothing to wait for announces at once, giving 0 and 1; one that cannot be parsed does
    // neither, giving 0 and 0.
    const Case cases[] = {
        { "empty list", "{\"configfilelist\": []}", 0, 1 },
        { "element without Md5 skipped", "{\"configfilelist\": [{\"FileName\": \"x.json\"}]}", 0, 1 },
        { "uppercase MD5 never matches", listOf({ { "u.json", "D41D8CD98F00B204E9800998ECF8427E" } }), 1, 0 },
        // Skipped like incomplete elements: nothing left to wait for.
        { "names leaving the folder refused",
            listOf({ { "../evil.json", "0" }, { "a/b.json", "0" }, { "..", "0" } }), 0, 1 },
        { "not JSON", "{\"configfilelist\": [", 0, 0 },
        { "deeply nested", std::string(50000, '['), 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Awaited files carry over from one list to the next, so each case needs a new instance;
        // otherwise u.json would hold back the announcement of the case after it. The new instance
        // has to be given the resource address again.
        ConfigRefresh::destroyInstance();
        refresh()->parseVersionInfo(versionAnswer("5", resourceUrl));
        received.clear();
        // The server's record of calls grows across the cases, so only the difference belongs to
        // this one.
        const size_t before = web.calls().size();
        refresh()->updateConfigList(resourceUrl + "configList.txt", c.list);
        settle();
        EXPECT_EQ(web.calls().size() - before, c.requests);
        EXPECT_EQ(freshEvents(), c.events);
        // The list itself is always kept.
        EXPECT_EQ(readFile(writable("config/configList.txt")), c.list);
    }
    // Seen from the config folder, "../evil.json" would land in the writable folder itself; the
    // next check looks one level higher, where it would land if joined to the writable path.
    EXPECT_FALSE(std::filesystem::exists(writable("evil.json")));
    EXPECT_FALSE(std::filesystem::exists(kit.writablePath() + "../evil.json"));
    EXPECT_TRUE(kit.console().contains("refused configuration file name \"../evil.json\""));
}

TEST_F(ConfigRefreshTest, HashWritesAListOfTheShippedFiles)
{
    writeResource("res/config/EmoteCfg.json", "{\"e\": 1}");
    ConfigManager::getInstance(); // its search paths find the shipped copies
    refresh()->hash();
    const std::string list = readFile(writable("config/configList.txt"));
    rapidjson::Document doc;
    doc.Parse(list.c_str());
    // Stops the test here, because looking up a member of a document that failed to parse is not
    // allowed in rapidjson. The size check below guards files[8] in the same way.
    ASSERT_FALSE(doc.HasParseError()) << list;
    const auto& files = doc["configfilelist"];
    ASSERT_EQ(files.Size(), 9u);
    EXPECT_STREQ(files[0]["FileName"].GetString(), "EmoteCfg.json");
    // The sum is that of the text written above, so the entry describes the test's copy of the
    // file. The other names come from the function's own list, as the test writes only this one.
    EXPECT_EQ(files[0]["Md5"].GetString(), md5("{\"e\": 1}"));
    EXPECT_STREQ(files[8]["FileName"].GetString(), "VIP.json");
}

} // namespace
} // namespace webtest
