// The real start-up against the stand-in servers: the launch step, the launch scene, the
// login page's version answer read while the login scene runs (which loads the tables),
// the web login and the front-end connection, whose error code raises the box that
// "ErrorInfo.json" gives it. Once in process, looking at the tables, and once as the
// desktop host's own process, pressed by widget name through its script.
#include "desktop/SecretStore.h"
#include "login/LoginFixture.h"

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace logintest {
namespace {

constexpr int kErrorCode = 1002; // "ErrorInfo.json": one button, "ERR_INFO_1002"

class StartUpRoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(web.start());
        ASSERT_TRUE(front.start());
        web.answer("RequestVersion.aspx", versionAnswer(kLocalVersion));
        web.answer("login.aspx",
            "{\"code\": 0, \"userToken\": \"dG9rZW4=\", \"id\": 31, \"unionIP\": \"127.0.0.1\", "
            "\"unionPort\": "
                + std::to_string(front.port()) + "}");
        // The front-end server accepts the socket and answers the login with an error code.
        front.answer(NetConnect::kFepLoginId,
            peers::StandInServer::frame(0x100219, [](QSystem::Net::QMessage& m) { m << kErrorCode; }));
    }
    void TearDown() override
    {
        web.stop();
        front.stop();
    }

    std::string clientJson() const
    {
        return "{\"LocalVersion\": " + std::to_string(kLocalVersion)
            + ", \"SelectSvr\": false, \"AppName\": \"app\", \"Apps\": [{\"Name\": \"app\", "
              "\"ResourcesPath\": "
              "\"res/\", \"WeXinAppID\": \"wx\", \"GameID\": 3}], \"DefaultSvr\": \"Local\", "
              "\"ServerAddrs\": "
              "[{\"Name\": \"Local\", \"WebSvr\": \""
            + web.webSvr() + "\", \"GameID\": " + std::to_string(kGameId) + "}]}";
    }

    peers::WebStandIn web;
    peers::StandInServer front;
};

class InProcessRoad : public StartUpRoadTest {
protected:
    void SetUp() override
    {
        StartUpRoadTest::SetUp();
        forget();
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(QV_SHIPPED_RESOURCES);
        ASSERT_TRUE(resources.isValid());
        fixture::writeResource(resources, "client.json", clientJson());
        engine::FileUtils::getInstance()->addSearchPath(resources.path() + "/", true);
        NetConnect::SetIpTypeOk = true;
    }
    void TearDown() override
    {
        engine::HttpClient::destroyInstance();
        ConnectManager::destroyInstance();
        engine::TaskPool::getInstance()->waitForIdle(kWait);
        forget();
        StartUpRoadTest::TearDown();
    }
    static void forget()
    {
        WebRequest::destroyInstance();
        ClubData::destroyInstance();
        HomeData::destroyInstance();
        LoadingView::destroyInstance();
        ConfigRefresh::destroyInstance();
        ConfigManager::destroyInstance();
        TextTable::destroyInstance();
        UserData::destroyInstance();
        engine::UserDefault::destroyInstance();
        SceneSwitcher::reset();
        KeyboardDispatcher::getInstance()->clear();
        ui::resetLinks();
        shell::setSwitchScene(nullptr);
    }
    bool stepUntil(const std::function<bool()>& done) { return fixture::stepUntil(kit, done, kWait); }

    engine::testkit::TestKit kit;
    engine::testkit::TempFolder resources { "qv-road-res" };
    AppDelegate app;
};

TEST_F(InProcessRoad, TheLoginScenesVersionAnswerLoadsTheTablesAndAnErrorCodeRaisesItsBox)
{
    ASSERT_EQ(app.run(), 0);
    ASSERT_TRUE(stepUntil([] { return SceneSwitcher::getRunningSceneId() == SCENE_LOGIN; }));
    kit.step();
    // The launch read its version answer off the login scene: no table is loaded yet.
    ConfigManager* config = ConfigManager::getInstance();
    EXPECT_TRUE(config->getDiamondStoreCfg().empty());
    EXPECT_EQ(config->getErrorMsgCfgByID(kErrorCode), nullptr);

    ASSERT_TRUE(kit.tap("login_phone"));
    engine::testkit::Keyboard keyboard;
    ASSERT_TRUE(keyboard.type("13800138000"));
    ASSERT_TRUE(kit.tap("login_password"));
    ASSERT_TRUE(keyboard.type("secret1"));
    ASSERT_TRUE(kit.tap("btn_login"));
    ASSERT_TRUE(stepUntil([this] { return front.countOf(NetConnect::kFepLoginId) == 1; }));
    ASSERT_TRUE(stepUntil([this] { return !fixture::boxesOn(kit.scene()).empty(); }));

    EXPECT_FALSE(config->getDiamondStoreCfg().empty()) << "the store table came with the version answer";
    ASSERT_NE(config->getErrorMsgCfgByID(kErrorCode), nullptr);
    const std::vector<MsgBox*> shown = fixture::boxesOn(kit.scene());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(
        shown[0]->getContentLabel()->getString(), TextTable::getInstance()->getTextByID("ERR_INFO_1002"));
    EXPECT_EQ(web.pages(),
        (std::vector<std::string> {
            "RequestWebPort.aspx", "RequestVersion.aspx", "RequestVersion.aspx", "login.aspx" }));
}

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(StartUpRoadTest, TheDesktopHostAsAProcessShowsTheErrorBoxOfTheFrontEndsCode)
{
    engine::testkit::TempFolder folder("qv-road-host");
    ASSERT_TRUE(folder.isValid());
    const std::string writable = folder.file("writable");
    fixture::writeResource(folder, "writable/client.json", clientJson());
    // The script fails (status 3) when a name is missing: the last tap finds the box's
    // button only when the box is there.
    std::ofstream(folder.file("script.txt")) << "waitfor login_phone\nwaitready login_phone\n"
                                                "tap login_phone\ntype 13800138000\n"
                                                "tap login_password\ntype secret1\n"
                                                "tap btn_login\nwaitfor panel/btn_first\nwait 0.5\n"
                                                "screenshot "
                                             << folder.file("box.png") << "\ntap panel/btn_first\nwait 0.5\n";
    // The host's config folder, where the sealed store's key goes, is the test's own.
    const std::string config = folder.file("config");
    const std::string command = std::string("XDG_CONFIG_HOME='") + config + "' '" + QV_ROAD_HOST
        + "' --headless --writable '" + writable + "' --script '" + folder.file("script.txt") + "' > '"
        + folder.file("host.txt") + "' 2>&1";
    const int status = std::system(command.c_str());
    const std::string console = readAll(folder.file("host.txt"));
    ASSERT_TRUE(WIFEXITED(status)) << console;
    EXPECT_EQ(WEXITSTATUS(status), 0) << console;
    EXPECT_EQ(front.countOf(NetConnect::kFepLoginId), 1u) << console;
    const std::vector<std::string> pages = web.pages();
    ASSERT_GE(pages.size(), 4u);
    EXPECT_EQ(pages[2], "RequestVersion.aspx");
    EXPECT_EQ(pages[3], "login.aspx");
    EXPECT_EQ(console.find("secret1"), std::string::npos) << "the password is never logged";
    // The password went to the host's own store, sealed, readable by its user only, under a
    // key of the config folder; no file of either folder holds it in the clear.
    struct stat info { };
    ASSERT_EQ(::stat((writable + "/" + desktopsecrets::kSealedFileName).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat((config + "/quorvane/" + desktopsecrets::kKeyFileName).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    for (const std::string& place : { writable, config }) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(place)) {
            if (!entry.is_regular_file())
                continue;
            EXPECT_EQ(readAll(entry.path().string()).find("secret1"), std::string::npos) << entry.path();
        }
    }
}

} // namespace
} // namespace logintest
