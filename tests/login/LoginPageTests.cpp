// The login page and scene as a player uses them: the form, its button rules and stored
// account, the version gate, the web login with its reply table, the delayed connect to
// the front-end server whose login reply leads into the lobby, WeChat and Facebook, the
// dialling area, the server chooser's swipe, the quit question and a failed connection.
#include "Scenes/Home/lobby/HomeScene.h"
#include "desktop/SecretStore.h"
#include "login/LoginFixture.h"
#include "login/SvrSelectLayer.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace logintest {
namespace {

// UserData holds it in this Base64 form, while the login frame to the front-end server carries the
// decoded bytes; the phone login checks both.
const std::string kToken = "dG9rZW4tZm9yLWxvZ2lu"; // "token-for-login"

// Reads a whole file byte for byte. A file that cannot be opened gives an empty string, in which
// no secret would be found; the callers therefore flush the preferences first or count the files
// they read.
std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class LoginPageTest : public LoginTest {
protected:
    std::string consoleText()
    {
        std::string all;
        for (const std::string& line : kit.console().lines())
            all += line + "\n";
        return all;
    }

    // Empties both boxes first, since typing adds to their text and a stored account may already
    // fill them. The password comes last: its keystrokes apply the button's rule to both fields.
    void fillForm(const std::string& phone, const std::string& password)
    {
        box("login_phone")->setText("");
        box("login_password")->setText("");
        typeInto("login_phone", phone);
        typeInto("login_password", password);
    }

    // Presses the login button and lets the version and login requests run their course.
    void pressLogin()
    {
        ASSERT_TRUE(kit.tap("btn_login")) << kit.dumpTree();
        // The login request is sent from the version answer; settle() goes on until that second
        // transfer is done too.
        settle();
    }

    std::string successReply(int id = 12) const
    {
        return "{\"code\": 0, \"userToken\": \"" + kToken + "\", \"id\": " + std::to_string(id)
            + ", \"unionIP\": \"127.0.0.1\", \"unionPort\": " + std::to_string(front.port()) + "}";
    }
};

TEST_F(LoginPageTest, FirstStartShowsTheDefaultsAndTheButtonFollowsTheLengths)
{
    ASSERT_NO_FATAL_FAILURE(enterLogin());
    EXPECT_EQ(labelText("area_code"), "+86");
    EXPECT_EQ(labelText("area_name"), text("QUYU_CITY_1"));
    EXPECT_EQ(labelText("version"), "2.3.4");
    EXPECT_EQ(box("login_phone")->getText(), "");
    EXPECT_EQ(box("login_password")->getText(), "");
    EXPECT_FALSE(button("btn_login")->isEnabled());
    for (const char* name : { "btn_wechat", "btn_facebook", "sign_in_hint", "sign_in_bg" })
        EXPECT_TRUE(engine::testkit::TestKit::isShown(kit.find(name))) << name;

    typeInto("login_phone", "13800138000");
    typeInto("login_password", "abcde");
    EXPECT_FALSE(button("btn_login")->isEnabled()) << "five characters are too few";
    // Typing continues the password from call to call: "abcde" was five characters, "f" makes the
    // sixth and turns the button on.
    typeInto("login_password", "f");
    EXPECT_TRUE(button("btn_login")->isEnabled());
    // The box takes sixteen characters, no more.
    typeInto("login_password", "0123456789abcdef");
    // Six characters were there, so ten of the sixteen typed fit and the last six, "abcdef", are
    // dropped.
    EXPECT_EQ(box("login_password")->getText(), "abcdef0123456789");
    EXPECT_TRUE(engine::testkit::screenshot(kit, "LoginPage"));
}

TEST_F(LoginPageTest, PhoneLoginRunsFromTheButtonToTheLobby)
{
    web.answer("login.aspx", successReply(12));
    front.answer(NetConnect::kFepLoginId,
        peers::StandInServer::frame(0x100202, [](QSystem::Net::QMessage& m) { m << 0LL << 5 << true; }));
    ASSERT_NO_FATAL_FAILURE(enterLogin());
    fillForm("13800138000", "secret1");
    ASSERT_NO_FATAL_FAILURE(pressLogin());

    // The version again, then the web login with its fields in order.
    ASSERT_EQ(web.pages(), (std::vector<std::string> { "RequestVersion.aspx", "login.aspx" }));
    EXPECT_EQ(web.calls()[0].fields,
        (peers::FormFields {
            { "gameid", "9" }, { "osid", "2" }, { "version", std::to_string(kLocalVersion) } }));
    EXPECT_EQ(web.calls()[1].fields,
        (peers::FormFields { { "gameid", "9" }, { "username", "8613800138000" }, { "password", "secret1" },
            { "platform", "1" }, { "imei", "device-77" } }));

    // The reply: token and id held, the account remembered, the password only in its store.
    EXPECT_EQ(UserData::getInstance()->GetToken(), kToken);
    EXPECT_EQ(UserData::getInstance()->getAccountID(), 12u);
    engine::UserDefault* stored = engine::UserDefault::getInstance();
    EXPECT_EQ(stored->getIntegerForKey("UserID"), 12);
    // The default handed in is true, so this passes when false was really written and fails when
    // the key is missing.
    EXPECT_FALSE(stored->getBoolForKey("autoLogin", true));
    EXPECT_EQ(stored->getStringForKey("accountid"), "13800138000");
    EXPECT_EQ(stored->getStringForKey("areaid"), "+86");
    EXPECT_EQ(stored->getIntegerForKey("phonelenth"), 11);
    EXPECT_EQ(stored->getStringForKey("areaname"), text("QUYU_CITY_1"));
    EXPECT_EQ(credentials::get(credentials::kPassword), "secret1");
    const std::string store = kit.writablePath() + desktopsecrets::kSealedFileName;
    struct stat info { };
    ASSERT_EQ(::stat(store.c_str(), &info), 0);
    // The mask keeps the nine permission bits of the mode: 0600 lets the owner read and write and
    // gives group and others nothing.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // Writes the preferences out before the file is read, or the two searches could look at an old
    // state.
    stored->flush();
    const std::string prefs = readAll(stored->filePath());
    EXPECT_EQ(prefs.find("secret1"), std::string::npos) << prefs;
    EXPECT_EQ(prefs.find(kToken), std::string::npos) << prefs;
    EXPECT_EQ(consoleText().find("secret1"), std::string::npos);
    EXPECT_TRUE(overlayShown()) << "the overlay stays while the connection opens";

    // The connection opens one second after the reply, not before.
    NetConnect* connection = ConnectManager::getConnect(SERVER_TYPE_FEP);
    EXPECT_EQ(connection->getSvrAddr(), std::make_pair(std::string("127.0.0.1"), front.port()));
    // These 58 frames end just inside the second, so there must be no socket yet; the wait below
    // then gives the connection time to open and log in.
    kit.step(58);
    EXPECT_FALSE(connection->hasSocket());
    EXPECT_TRUE(fixture::stepUntil(
        kit, [&] { return front.countOf(NetConnect::kFepLoginId) == 1; }, kWait));
    const peers::ReceivedFrame login = front.frames()[0];
    ASSERT_EQ(login.msgId, NetConnect::kFepLoginId);
    QSystem::Net::QMessage message = login.message();
    std::string blob;
    message >> blob;
    EXPECT_EQ(blob, "token-for-login");

    // The lobby's login reply switches to the lobby.
    EXPECT_TRUE(fixture::stepUntil(
        kit, [] { return SceneSwitcher::getRunningSceneId() == SCENE_HOME; }, kWait));
    kit.step();
    EXPECT_NE(dynamic_cast<HomeScene*>(kit.scene()), nullptr);
}

// Searches the bytes of each regular file under the two folders for the password, after a complete
// sign-in. The checks before the search show that the password was really in use: it reached the
// web server and can be read back from its store.
TEST_F(LoginPageTest, AfterASignInNoFileOfTheWritableOrTheKeyFolderHoldsThePassword)
{
    const std::string password = "Qv-pw-93817";
    web.answer("login.aspx", successReply(12));
    front.answer(NetConnect::kFepLoginId,
        peers::StandInServer::frame(0x100202, [](QSystem::Net::QMessage& m) { m << 0LL << 5 << true; }));
    ASSERT_NO_FATAL_FAILURE(enterLogin());
    fillForm("13800138000", password);
    ASSERT_NO_FATAL_FAILURE(pressLogin());
    ASSERT_EQ(web.calls().back().field("password"), password);
    // Into the lobby, so that whatever the sign-in writes is written.
    EXPECT_TRUE(fixture::stepUntil(
        kit, [] { return SceneSwitcher::getRunningSceneId() == SCENE_HOME; }, kWait));
    kit.step();
    engine::UserDefault::getInstance()->flush();
    EXPECT_EQ(credentials::get(credentials::kPassword), password) << "kept for the next start";

    size_t files = 0;
    for (const std::string& folder : { kit.writablePath(), kit.keyFolder() }) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file())
                continue;
            ++files;
            const std::string bytes = readAll(entry.path().string());
            EXPECT_EQ(bytes.find(password), std::string::npos) << entry.path();
        }
    }
    // Without a lower limit two empty folders would pass the search.
    EXPECT_GE(files, 3u) << "the preferences, the sealed store and its key were read";
    EXPECT_TRUE(std::filesystem::exists(kit.writablePath() + desktopsecrets::kSealedFileName));
    EXPECT_TRUE(std::filesystem::exists(kit.keyFolder() + desktopsecrets::kKeyFileName));
    EXPECT_EQ(consoleText().find(password), std::string::npos);
}

TEST_F(LoginPageTest, TheVersionGateStopsAClientOfAnotherVersion)
{
    // One below and one above the local 40: 39 and 41 are both turned away, so the gate asks for
    // equality and not for a minimum.
    for (unsigned server : { kLocalVersion - 1, kLocalVersion + 1 }) {
        SCOPED_TRACE(server);
        web.answer("RequestVersion.aspx", versionAnswer(server));
        ASSERT_NO_FATAL_FAILURE(enterLogin());
        fillForm("13800138000", "secret1");
        ASSERT_NO_FATAL_FAILURE(pressLogin());
        EXPECT_EQ(web.pages().back(), "RequestVersion.aspx") << "no login is sent";
        EXPECT_FALSE(overlayShown());
        ASSERT_EQ(boxes().size(), 1u) << kit.dumpTree();
        MsgBox* update = boxes()[0];
        EXPECT_EQ(update->getContentLabel()->getString(), text("login_err_new_version"));
        EXPECT_EQ(update->getFirstButton()->getString(), text("FRIENDINFO_CANCEL"));
        EXPECT_EQ(update->getSecondButton()->getString(), text("login_new_version_dialog_yes"));
        kit.tap(engine::testkit::TestKit::centreOf(update->getSecondButton()));
        kit.step();
        SceneSwitcher::reset();
    }
    EXPECT_EQ(updates, 2);
}

TEST_F(LoginPageTest, CancellingTheUpdateEndsTheApplication)
{
    web.answer("RequestVersion.aspx", versionAnswer(kLocalVersion + 1));
    ASSERT_NO_FATAL_FAILURE(enterLogin());
    fillForm("13800138000", "secret1");
    ASSERT_NO_FATAL_FAILURE(pressLogin());
    ASSERT_EQ(boxes().size(), 1u);
    const engine::Vec2 cancel = engine::testkit::TestKit::centreOf(boxes()[0]->getFirstButton());
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    // The tap ends the process, so it runs in a child while the test goes on in the parent. The
    // threadsafe style starts the test program anew for that child and repeats the test up to this
    // point.
    EXPECT_EXIT(kit.tap(cancel), ::testing::ExitedWithCode(0), "");
}

TEST_F(LoginPageTest, AVersionAnswerThatCannotOpenTheGateTakesTheOverlayDown)
{
    // An empty object, one with the right version but none of the other fields, and one that is
    // not JSON: all three end in the same box, and no login is sent.
    for (const char* answer : { "{}", "{\"version\": \"40\"}", "under maintenance" }) {
        SCOPED_TRACE(answer);
        web.answer("RequestVersion.aspx", answer);
        ASSERT_NO_FATAL_FAILURE(enterLogin());
        fillForm("13800138000", "secret1");
        ASSERT_NO_FATAL_FAILURE(pressLogin());
        EXPECT_EQ(web.pages().back(), "RequestVersion.aspx");
        EXPECT_FALSE(overlayShown());
        EXPECT_EQ(onlyBoxText(), text("client_err_connet_server")) << kit.dumpTree();
        SceneSwitcher::reset();
    }
}

TEST_F(LoginPageTest, EachLoginReplyCodeHasItsReaction)
{
    struct Case {
        const char* name;
        std::string reply;
        std::string box; // a message box's text, or ""
        std::string systemBox; // the platform alert's text, or ""
    };
    // An address that no other part of the test uses: should a refused login set it, the check on
    // getSvrAddr() below would see it.
    const std::string where = ", \"unionIP\": \"10.9.8.7\", \"unionPort\": 4000";
    // The closed server and the unreadable reply use the platform alert, the others with a text a
    // box on the scene. A missing code and code 0 without a token are treated alike, and code 3
    // shows nothing.
    const Case cases[] = {
        { "server closed", "{\"code\": -4" + where + "}", "", text("LOGIN_ERROR_SVR_CLOSED") },
        { "no account", "{\"code\": -1" + where + "}", text("LOGIN__ERR_ACCOUNT_IS_NOT_EXIST"), "" },
        { "wrong password", "{\"code\": -8}", text("REGISTER_ERROR_PWD"), "" },
        { "no code", "{\"id\": 3" + where + "}", text("LOGIN_ERROR_PWD"), "" },
        { "other code", "{\"code\": 3}", "", "" },
        { "accepted without a token", "{\"code\": 0, \"id\": 5}", text("LOGIN_ERROR_PWD"), "" },
        { "not JSON", "<html>", "", "UserManage::LoadUsers parse json error!" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::clearRecordedMessageBoxes();
        web.answer("login.aspx", c.reply);
        ASSERT_NO_FATAL_FAILURE(enterLogin());
        fillForm("13800138000", "secret1");
        const size_t before = web.calls().size();
        ASSERT_NO_FATAL_FAILURE(pressLogin());
        // Two requests in each round, the version and the login, on top of those of the earlier
        // rounds.
        ASSERT_EQ(web.calls().size(), before + 2);
        ASSERT_EQ(web.pages().back(), "login.aspx");
        EXPECT_FALSE(overlayShown());
        EXPECT_EQ(onlyBoxText(), c.box) << kit.dumpTree();
        const auto alerts = systemBoxes();
        EXPECT_EQ(alerts.empty() ? std::string() : alerts.back().text, c.systemBox);
        // Only an accepted login re-points the front-end connection.
        EXPECT_NE(ConnectManager::getConnect(SERVER_TYPE_FEP)->getSvrAddr().first, "10.9.8.7");
        EXPECT_EQ(UserData::getInstance()->GetToken(), "");
        // Ninety frames last longer than the one-second delay, so a connection that had been
        // scheduled would have shown up by now.
        kit.step(90);
        EXPECT_EQ(front.connectionCount(), 0u);
        SceneSwitcher::reset();
    }
    // Checked after all rounds: replies that carried an id but were not accepted have stored none,
    // the one with code 0 and no token included.
    EXPECT_FALSE(engine::UserDefault::getInstance()->hasKey("UserID"));
}

TEST_F(LoginPageTest, AFailedWebLoginTakesTheOverlayDownWithItsBox)
{
    web.answer("login.aspx", "busy", 503);
    ASSERT_NO_FATAL_FAILURE(enterLogin());
    fillForm("13800138000", "secret1");
    ASSERT_NO_FATAL_FAILURE(pressLogin());
    EXPECT_EQ(onlyBoxText(), text("client_err_login"));
    EXPECT_FALSE(overlayShown());
}

TEST_F(LoginPageTest, EmptyFieldsAreToldBeforeAnythingIsSent)
{
    engine::UserDefault::getInstance()->setStringForKey("accountid", "13800138000");
    ASSERT_NO_FATAL_FAILURE(enterLogin());
    // The stored phone has the stored length: the button is on without a password.
    EXPECT_EQ(box("login_phone")->getText(), "13800138000");
    // On opening, the stored number alone decides: eleven digits against the default length of 11.
    // The press then finds the password missing and stops before the version request, so the call
    // list stays empty.
    ASSERT_TRUE(button("btn_login")->isEnabled());
    ASSERT_TRUE(kit.tap("btn_login"));
    ASSERT_EQ(systemBoxes().size(), 1u);
    EXPECT_EQ(systemBoxes()[0].text, text("LOGIN_ERROR_NEED_PWD"));
    EXPECT_EQ(systemBoxes()[0].title, "");
    EXPECT_FALSE(overlayShown());
    EXPECT_TRUE(web.calls().empty());
}

TEST_F(LoginPageTest, TheStoredAccountAndPasswordFillTheForm)
{
    engine::UserDefault* stored = engine::UserDefault::getInstance();
    stored->setStringForKey("accountid", "91234567");
    stored->setStringForKey("areaid", "+852");
    stored->setStringForKey("areaname", "香港");
    // The stored length must go with the stored number: with the default of 11 the eight digits
    // would leave the button off.
    stored->setIntegerForKey("phonelenth", 8);
    ASSERT_TRUE(credentials::put(credentials::kPassword, "kept-pass"));
    web.answer("login.aspx", "{\"code\": 3}");
    ASSERT_NO_FATAL_FAILURE(enterLogin());
    EXPECT_EQ(labelText("area_code"), "+852");
    EXPECT_EQ(labelText("area_name"), "香港");
    EXPECT_EQ(box("login_password")->getText(), "kept-pass");
    EXPECT_TRUE(button("btn_login")->isEnabled());
    ASSERT_NO_FATAL_FAILURE(pressLogin());
    EXPECT_EQ(web.calls().back().field("username"), "85291234567");
}

TEST_F(LoginPageTest, APickedAreaSetsTheRuleAndTheUserName)
{
    web.answer("login.aspx", "{\"code\": 3}");
    ASSERT_NO_FATAL_FAILURE(enterLogin());
    typeInto("login_phone", "91234567");
    EXPECT_FALSE(button("btn_login")->isEnabled());
    ASSERT_TRUE(kit.tap("btn_area"));
    ASSERT_TRUE(engine::testkit::TestKit::isShown(kit.find("area_list")));
    ASSERT_TRUE(kit.tap("area_list/area_1")); // Hong Kong, eight digits
    EXPECT_FALSE(engine::testkit::TestKit::isShown(kit.find("area_list")));
    EXPECT_EQ(labelText("area_code"), "+852");
    EXPECT_EQ(labelText("area_name"), text("AREA_HONGKONG"));
    EXPECT_TRUE(button("btn_login")->isEnabled()) << "eight digits, whatever the password box holds";
    // One character in the password box is below the minimum; the five typed next make "xyzwvu",
    // six, and pressLogin finds the button on.
    typeInto("login_password", "x");
    EXPECT_FALSE(button("btn_login")->isEnabled()) << "the next keystroke applies the whole rule";
    typeInto("login_password", "yzwvu");
    ASSERT_NO_FATAL_FAILURE(pressLogin());
    EXPECT_EQ(web.calls().back().field("username"), "85291234567");
    // The area is remembered although the reply was code 3 and not an accepted login.
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("areaname"), text("AREA_HONGKONG"));
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("phonelenth"), 8);
}

// Three stages for either service: the button runs the version gate, the gate calls the SDK link,
// and the SDK's result sends the web login. The fixture's recorders keep the callback, so the test
// itself plays the SDK and decides when it answers.
TEST_F(LoginPageTest, WeChatAndFacebookLoginsGoThroughTheGateAndTheirSdk)
{
    struct Case {
        const char* button;
        platformlinks::Social social;
        const char* platform;
    };
    for (const Case& c : { Case { "btn_wechat", platformlinks::Social::WeChat, "2" },
             Case { "btn_facebook", platformlinks::Social::Facebook, "3" } }) {
        SCOPED_TRACE(c.button);
        socialLogins.clear();
        web.answer("login.aspx", "{\"code\": 3}");
        ASSERT_NO_FATAL_FAILURE(enterLogin());
        ASSERT_TRUE(kit.tap(c.button));
        settle();
        ASSERT_EQ(socialLogins, std::vector<platformlinks::Social> { c.social });
        EXPECT_FALSE(overlayShown()) << "hidden until the SDK answers";
        // A reference to the fixture's member, not a copy: the application fills and later empties
        // that member through setLoginCallback.
        platformlinks::LoginCallback& result
            = c.social == platformlinks::Social::WeChat ? weChatCallback : facebookCallback;
        ASSERT_TRUE(result);
        // A failed login at the SDK sends nothing and keeps the callback, which then takes the
        // second result.
        result(false, "");
        EXPECT_FALSE(overlayShown());
        EXPECT_EQ(web.pages().back(), "RequestVersion.aspx");
        result(true, "sdk-code");
        EXPECT_TRUE(overlayShown());
        settle();
        // The SDK's code serves as user name and as password; the platform number tells the
        // services apart, 2 for WeChat and 3 for Facebook.
        EXPECT_EQ(web.calls().back().fields,
            (peers::FormFields { { "gameid", "9" }, { "username", "sdk-code" }, { "password", "sdk-code" },
                { "platform", c.platform }, { "imei", "device-77" } }));
        EXPECT_EQ(consoleText().find("sdk-code"), std::string::npos);
        // Leaving the stage clears both callbacks: a late result reaches no page.
        const size_t sent = web.calls().size();
        ASSERT_NE(SceneSwitcher::switchScene(SCENE_LAUNCH), nullptr);
        kit.step();
        EXPECT_FALSE(weChatCallback);
        EXPECT_FALSE(facebookCallback);
        // The launch scene asks for the port as it enters. That call reaches the stand-in
        // before the client goes: sent but not yet read, it could be recorded at any time
        // during the next round and stand last among that round's calls.
        ASSERT_TRUE(web.waitForCalls(sent + 1, kWait));
        EXPECT_EQ(web.pages().back(), "RequestWebPort.aspx");
        SceneSwitcher::reset();
        // Done after waitForCalls, so that no transfer of this round is left for the next one's
        // settle() to wait on.
        engine::HttpClient::destroyInstance();
    }
}

TEST_F(LoginPageTest, WithoutWeChatInstalledTheButtonOnlySaysSo)
{
    weChatInstalled = false;
    ASSERT_NO_FATAL_FAILURE(enterLogin());
    ASSERT_TRUE(kit.tap("btn_wechat"));
    EXPECT_EQ(onlyBoxText(), "您没有安装微信");
    EXPECT_EQ(boxes()[0]->getFirstButton()->getString(), "确定");
    EXPECT_FALSE(overlayShown());
    // Not even the version request: the installed check comes before the gate.
    EXPECT_TRUE(web.calls().empty());
}

TEST_F(LoginPageTest, TheServerChooserOpensOnTheSwipeOnlyWhereItIsAllowed)
{
    ASSERT_NO_FATAL_FAILURE(enterLogin());
    kit.drag(engine::Vec2(600, 900), engine::Vec2(100, 900));
    EXPECT_EQ(kit.find("server_list"), nullptr);

    SceneSwitcher::reset();
    // The configuration was read from the old client.json; without this the rewritten file would
    // not be looked at.
    ConfigManager::destroyInstance();
    // A fixed address for "Local", so that the chooser's screenshot is the same on every run.
    writeClientJson(true, "http://127.0.0.1:8080");
    ASSERT_NO_FATAL_FAILURE(enterLogin());
    kit.drag(engine::Vec2(540, 900), engine::Vec2(100, 900)); // 540 is not in the right quarter
    EXPECT_EQ(kit.find("server_list"), nullptr);
    kit.drag(engine::Vec2(600, 900), engine::Vec2(100, 900));
    auto* chooser = kit.findAs<SvrSelectLayer>("server_list");
    ASSERT_NE(chooser, nullptr) << kit.dumpTree();
    kit.stepSeconds(0.3);
    // By name: "Beta" before "Local", the chosen one in gold.
    auto* beta = kit.findAs<SvrCell>("server_list/server_Beta");
    auto* local = kit.findAs<SvrCell>("server_list/server_Local");
    ASSERT_NE(beta, nullptr);
    ASSERT_NE(local, nullptr);
    EXPECT_GT(beta->getPositionY(), local->getPositionY());
    EXPECT_EQ(local->getLabel()->getColor(), engine::Color3B(192, 163, 117));
    EXPECT_EQ(beta->getLabel()->getString(), "Beta : [http://127.0.0.1:9]");
    EXPECT_TRUE(engine::testkit::screenshot(kit, "ServerChooser"));
    ASSERT_TRUE(kit.tap("server_list/server_Beta"));
    kit.stepSeconds(0.3);
    EXPECT_EQ(ConfigManager::getInstance()->getDefaultSvrAddr().Name, "Beta");
    // The pick takes effect at once for the web requests: 5 is the GameID of "Beta", where "Local"
    // has 9.
    EXPECT_EQ(WebRequest::ShareWebRequest()->getFormPrefix(), "gameid=5");
    EXPECT_FALSE(engine::testkit::TestKit::isShown(chooser));
}

TEST_F(LoginPageTest, TheBackKeyAsksBeforeQuittingAndASecondPressCloses)
{
    ASSERT_NO_FATAL_FAILURE(enterLogin());
    kit.pressBack();
    EXPECT_EQ(onlyBoxText(), text("android_exit_confire"));
    EXPECT_EQ(boxes()[0]->getFirstButton()->getString(), text("ERRORLNFO_BUTTON_A_03"));
    EXPECT_EQ(boxes()[0]->getSecondButton()->getString(), text("ERRORLNFO_BUTTON_A_01"));
    kit.pressBack();
    kit.step();
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(SceneSwitcher::getRunningSceneId(), SCENE_LOGIN);
}

TEST_F(LoginPageTest, AFrontEndConnectionThatCannotOpenIsReported)
{
    // The web login points the connection at a port nobody listens on.
    const int closed = front.port();
    front.stop();
    web.answer("login.aspx",
        "{\"code\": 0, \"userToken\": \"" + kToken
            + "\", \"id\": 4, \"unionIP\": \"127.0.0.1\", \"unionPort\": " + std::to_string(closed) + "}");
    ASSERT_NO_FATAL_FAILURE(enterLogin());
    fillForm("13800138000", "secret1");
    ASSERT_NO_FATAL_FAILURE(pressLogin());
    // The web login has succeeded by now; the box comes after the connect delay and the failed
    // attempt, so frames are stepped until it is there.
    EXPECT_TRUE(fixture::stepUntil(
        kit, [this] { return !boxes().empty(); }, kWait));
    EXPECT_EQ(onlyBoxText(), text("client_err_connet_server"));
    EXPECT_EQ(boxes()[0]->getFirstButton()->getString(), text("MSG_BTN_OK"));
    EXPECT_FALSE(overlayShown());
    EXPECT_EQ(SceneSwitcher::getRunningSceneId(), SCENE_LOGIN);
    // After the scene has gone the event finds no listener of its.
    ASSERT_NE(SceneSwitcher::switchScene(SCENE_LAUNCH), nullptr);
    kit.step();
    // Sent by hand with the new scene running: a listener left over from the login scene would put
    // up its box here.
    kit.dispatcher()->dispatchCustomEvent("E_ID_CONNECT_FAILED");
    EXPECT_TRUE(boxes().empty());
}

// Stands apart from LoginTest because that fixture lays its own client.json over the shipped one,
// and here the shipped one is the subject. The configuration is dropped before, so that it is read
// from these resources, and after, so that no later test inherits it.
TEST(ShippedClientConfiguration, OffersNoServerChoice)
{
    engine::testkit::TestKit kit;
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(QV_SHIPPED_RESOURCES);
    ConfigManager::destroyInstance();
    EXPECT_FALSE(ConfigManager::getInstance()->CanSelectSvr());
    EXPECT_FALSE(ConfigManager::getInstance()->getSvrList().empty());
    ConfigManager::destroyInstance();
}

} // namespace
} // namespace logintest
