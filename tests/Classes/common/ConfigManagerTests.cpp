#include "ShellDataFixture.h"

#include "engine/base/Diagnostics.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/PictureManifest.h"
#include "engine/render/TextureCache.h"

namespace {

const char* const kClientJson = R"({
    "LocalVersion": 321,
    "SelectSvr": true,
    "AppName": "Main",
    "Apps": [
        { "Name": "Early", "ResourcesPath": "a/", "WeXinAppID": "wx1", "GameID": 11 },
        { "Name": "Main", "ResourcesPath": "b/", "WeXinAppID": "wx2", "GameID": 22 },
        { "Name": "Late", "ResourcesPath": "c/", "WeXinAppID": "wx3", "GameID": 33 }
    ],
    "DefaultSvr": "Beta",
    "ServerAddrs": [
        { "Name": "Zeta", "WebSvr": "http://zeta.example", "GameID": 5 },
        { "Name": "Beta", "WebSvr": "http://beta-old.example", "GameID": 6 },
        { "Name": "Alpha", "WebSvr": "http://alpha.example", "GameID": -1 },
        { "Name": "Beta", "WebSvr": "http://beta.example", "GameID": 7 },
        { "Name": "Broken", "WebSvr": "http://broken.example" },
        { "Name": "Typed", "WebSvr": 5, "GameID": 1 }
    ]
})";

class ConfigManagerTest : public ShellDataTest {
protected:
    void writeClient(const std::string& text) { writeResource("res/config/client.json", text); }
    std::string root() const { return resources.path() + "/"; }
};

std::vector<std::string> namesOf(const std::vector<ServerAddrs>& servers)
{
    std::vector<std::string> names;
    for (const ServerAddrs& server : servers)
        names.push_back(server.Name);
    return names;
}

TEST_F(ConfigManagerTest, ReadsTheClientSettings)
{
    writeClient(kClientJson);
    ConfigManager* config = ConfigManager::getInstance();

    EXPECT_EQ(config->getLocalVersion(), 321u);
    EXPECT_TRUE(config->CanSelectSvr());
    // The walk stops at the row named by AppName.
    const AppCfg app = config->getAppCfg();
    EXPECT_EQ(app.Name, "Main");
    EXPECT_EQ(app.ResourcesPath, "b/");
    EXPECT_EQ(app.WeXinAppID, "wx2");
    EXPECT_EQ(app.GameID, 22);

    const std::vector<ServerAddrs> servers = config->getSvrList();
    EXPECT_EQ(namesOf(servers), (std::vector<std::string> { "Alpha", "Beta", "Zeta" }));
    EXPECT_EQ(servers[0].GameID, 22) << "-1 takes the app entry's game id, not the last row's";
    EXPECT_EQ(servers[1].WebSvr, "http://beta.example") << "the later row of a name wins";
    EXPECT_EQ(servers[1].GameID, 7);

    EXPECT_EQ(config->getDefaultSvrAddr().Name, "Beta");
    EXPECT_EQ(config->getDefaultSvrAddr().WebSvr, "http://beta.example");
    EXPECT_EQ(config->getConfigSavePath("Player_DataAnalysis.json"), "config/Player_DataAnalysis.json");
    EXPECT_EQ(config->getLanguage(), LANGUAGE_SIMPLIFIED_CHINESE);
    EXPECT_TRUE(ConfigManager::isUnReviewedVersion());
    EXPECT_TRUE(engine::recordedMessageBoxes().empty());
}

TEST_F(ConfigManagerTest, BadClientFilesReadNothingAndNeverCrash)
{
    struct Case {
        const char* what;
        bool missing;
        std::string text;
        bool box; // the system message box
        const char* logged; // a console line containing this, or null for none expected
        unsigned version;
        size_t servers;
    };
    const Case cases[] = {
        { "no file", true, "", true, nullptr, 0, 0 },
        { "empty file", false, "", true, nullptr, 0, 0 },
        { "cut short", false, "{\"LocalVersion\": 5, ", false, "read json file ", 0, 0 },
        { "root an array", false, "[1]", false, "is not a JSON object", 0, 0 },
        { "deep nesting", false, std::string(100000, '['), false, "read json file ", 0, 0 },
        { "members of other types", false,
            R"({"LocalVersion": "7", "SelectSvr": 1, "AppName": 5, "Apps": {}, "DefaultSvr": 3,
              "ServerAddrs": [{"Name": "A", "WebSvr": "w", "GameID": 1}, "x", null]})",
            false, nullptr, 0, 1 },
        { "negative version", false, R"({"LocalVersion": -1})", false, nullptr, 0, 0 },
        { "no AppName, no Apps: the check passes", false,
            R"({"LocalVersion": 9, "ServerAddrs": [{"Name": "A", "WebSvr": "w", "GameID": -1}]})", false,
            nullptr, 9, 1 },
        { "no app row named by AppName", false,
            R"({"AppName": "Main", "Apps": [{"Name": "Other", "ResourcesPath": "", "WeXinAppID": "",
              "GameID": 1}], "ServerAddrs": [{"Name": "A", "WebSvr": "w", "GameID": 1}]})",
            false, "Assert failed: _appCfg.Name==appName", 0, 0 },
        { "app rows lacking members are skipped", false,
            R"({"AppName": "Main", "Apps": [{"Name": "Main", "ResourcesPath": "", "GameID": 1},
              {"Name": "Main", "ResourcesPath": "", "WeXinAppID": "", "GameID": "1"}]})",
            false, "Assert failed: _appCfg.Name==appName", 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetSingletons();
        engine::clearRecordedMessageBoxes();
        kit.console().clear();
        if (c.missing)
            removeResource("res/config/client.json");
        else
            writeClient(c.text);

        ConfigManager* config = ConfigManager::getInstance();
        const std::vector<engine::MessageBoxRecord> boxes = engine::recordedMessageBoxes();
        ASSERT_EQ(boxes.size(), c.box ? 1u : 0u);
        if (c.box) {
            EXPECT_EQ(boxes[0].text, "parseClientConfig(client.json)失败！");
            EXPECT_EQ(boxes[0].title, "错误");
        }
        if (c.logged)
            EXPECT_TRUE(kit.console().contains(c.logged));
        else
            EXPECT_FALSE(kit.console().contains("read json file") || kit.console().contains("Assert failed"));
        EXPECT_EQ(config->getLocalVersion(), c.version);
        EXPECT_FALSE(config->CanSelectSvr());
        EXPECT_EQ(config->getSvrList().size(), c.servers);
        EXPECT_EQ(config->getDefaultSvrAddr().Name, "");
        EXPECT_EQ(config->getDefaultSvrAddr().GameID, 0);
    }
}

TEST_F(ConfigManagerTest, SearchPathsAreTheLanguageFolderTheSavedPathsAndTheDefaults)
{
    writeClient(kClientJson);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setSearchPaths({ "extra" });
    ConfigManager* config = ConfigManager::getInstance();

    std::vector<std::string> expected = { root() + "res/ui/res_ch/", root() + "extra/", root() };
    const std::vector<std::string> defaults = getDefaultSearchPaths();
    ASSERT_EQ(defaults.size(), 64u);
    EXPECT_EQ(defaults.front(), "res/brivoui/gift");
    EXPECT_EQ(defaults[59], "res/data");
    EXPECT_EQ(defaults.back(), "res");
    for (const std::string& path : defaults)
        expected.push_back(root() + path + "/");
    EXPECT_EQ(files->getSearchPaths(), expected);

    // Rebuilding again does not pile up.
    config->resetSearchPaths();
    config->resetSearchPaths();
    EXPECT_EQ(files->getSearchPaths(), expected);
}

TEST_F(ConfigManagerTest, EveryRunStartsInSimplifiedChineseWhateverWasStored)
{
    writeClient(kClientJson);
    engine::UserDefault::getInstance()->setIntegerForKey("LANGUAGE", 2);
    ConfigManager* config = ConfigManager::getInstance();
    EXPECT_EQ(config->getLanguage(), LANGUAGE_SIMPLIFIED_CHINESE);
    EXPECT_EQ(engine::FileUtils::getInstance()->getSearchPaths().front(), root() + "res/ui/res_ch/");
}

TEST_F(ConfigManagerTest, SwitchingTheLanguageRebuildsTheLobbyInIt)
{
    writeClient(kClientJson);
    writeResource("res/config/TextCfg.json",
        R"({"kelvo_language": [{"ID": "OK", "CN": "确定", "TC": "確定", "EN": "Yes", "TL": "t"}]})");
    engine::PictureManifest* manifest = engine::PictureManifest::getInstance();
    manifest->addPicture("applychip.png", { 4, 4, { 1, 2, 3, 255 } });
    manifest->addPicture("common_keep.png", { 4, 4, { 1, 2, 3, 255 } });
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    ASSERT_NE(textures->addImage("applychip.png"), nullptr);
    ASSERT_NE(textures->addImage("common_keep.png"), nullptr);

    ConfigManager* config = ConfigManager::getInstance();
    TextTable::getInstance()->setLanguage(config->getLanguage());
    EXPECT_EQ(TextTable::getInstance()->getTextByID("OK"), "确定");

    config->setLanguage(LANGUAGE_ENGLISH);
    EXPECT_EQ(config->getLanguage(), LANGUAGE_ENGLISH);
    EXPECT_EQ(engine::FileUtils::getInstance()->getSearchPaths().front(), root() + "res/ui/res_en/");
    EXPECT_EQ(textures->getTextureForKey("applychip.png"), nullptr);
    EXPECT_NE(textures->getTextureForKey("common_keep.png"), nullptr);
    EXPECT_EQ(TextTable::getInstance()->getTextByID("OK"), "Yes");
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("LANGUAGE", -1), 2);
    EXPECT_TRUE(UserData::getInstance()->isSwitchLanguage());
    EXPECT_EQ(switchedScenes, (std::vector<int> { 1, 2 }));

    config->setLanguage(LANGUAGE_TRADITIONAL_CHINESE);
    EXPECT_EQ(engine::FileUtils::getInstance()->getSearchPaths().front(), root() + "res/ui/res_tc/");
    EXPECT_EQ(TextTable::getInstance()->getTextByID("OK"), "確定");
    // Any other value takes the simplified Chinese folder.
    config->setLanguage(static_cast<GameLanguageType>(5));
    EXPECT_EQ(engine::FileUtils::getInstance()->getSearchPaths().front(), root() + "res/ui/res_ch/");

    textures->removeTextureForKey("common_keep.png");
    manifest->removePicture("applychip.png");
    manifest->removePicture("common_keep.png");
}

TEST_F(ConfigManagerTest, ChoosingAServerHandsItsGameIdToTheWebRequests)
{
    writeClient(kClientJson);
    ConfigManager* config = ConfigManager::getInstance();
    EXPECT_TRUE(gameIdUpdates.empty());

    config->setDefaultSvrAddr("Alpha");
    EXPECT_EQ(gameIdUpdates, (std::vector<std::string> { "Alpha" }));
    EXPECT_EQ(config->getDefaultSvrAddr().GameID, 22);

    // A name the list lacks gives an empty entry and adds nothing to the list.
    config->setDefaultSvrAddr("Nowhere");
    EXPECT_EQ(config->getDefaultSvrAddr().Name, "");
    EXPECT_EQ(config->getDefaultSvrAddr().WebSvr, "");
    EXPECT_EQ(config->getSvrList().size(), 3u);
}

TEST_F(ConfigManagerTest, UnlinkedShellCallsAreLoggedAndSkipped)
{
    writeClient(kClientJson);
    shell::setSwitchScene(nullptr);
    shell::setUpdateGameID(nullptr);
    ConfigManager* config = ConfigManager::getInstance();
    config->setDefaultSvrAddr("Zeta");
    config->setLanguage(LANGUAGE_ENGLISH);
    EXPECT_TRUE(kit.console().contains("shell: WebRequest::updateGameID is not linked"));
    EXPECT_EQ(kit.console().count("shell: SceneSwitcher::switchScene("), 2u);
    EXPECT_EQ(config->getDefaultSvrAddr().Name, "Zeta");
}

TEST_F(ConfigManagerTest, TheConfigurationFolderIsMadeInTheWritableFolder)
{
    writeClient(kClientJson);
    ConfigManager::getInstance();
    EXPECT_TRUE(std::filesystem::is_directory(kit.writablePath() + "config"));
}

TEST_F(ConfigManagerTest, AFolderThatCannotBeMadeIsLoggedAndStartUpGoesOn)
{
    writeClient(kClientJson);
    writeWritable("config", "a file where the folder should be");
    ConfigManager* config = ConfigManager::getInstance();
    EXPECT_TRUE(kit.console().contains("Init createDirectory [" + kit.writablePath() + "config/] failed"));
    EXPECT_EQ(config->getSvrList().size(), 3u);
    EXPECT_EQ(config->getConfigSavePath("x.json"), "config/x.json");
}

TEST_F(ConfigManagerTest, TheIpProbeAnswersForANumericHost)
{
    EXPECT_TRUE(ConfigManager::setIpType("127.0.0.1"));
}

} // namespace
