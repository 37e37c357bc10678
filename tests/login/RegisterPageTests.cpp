// The registration page on the login scene: its button rules, the code request and its
// 60 s countdown on the frame clock, the code and registration reply tables, and the
// sign-in that follows a registration, each request read back from the stand-in.
#include "login/LoginFixture.h"
#include "login/RegisterPage.h"

#include "base/TextFormat.h"

namespace logintest {
namespace {

class RegisterPageTest : public LoginTest {
protected:
    // A failed ASSERT leaves only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE;
    // without that a test would go on with a null or stale page. The 0.3 s step gives the page
    // time to reach (0, 0) before its position is checked.
    void openPage()
    {
        ASSERT_NO_FATAL_FAILURE(enterLogin());
        ASSERT_TRUE(kit.tap("btn_register"));
        kit.stepSeconds(0.3);
        page = scene()->getRegisterPage();
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->getPosition(), engine::Vec2(0, 0));
    }
    void fill(const std::string& phone, const std::string& code, const std::string& password)
    {
        typeInto("register_page/reg_phone", phone);
        typeInto("register_page/reg_code", code);
        typeInto("register_page/reg_password", password);
    }
    std::string codeLabel() const { return labelText("register_page/get_code_label"); }
    bool getCodeEnabled() const { return button("register_page/btn_get_code")->isEnabled(); }
    bool registerEnabled() const { return button("register_page/btn_reg")->isEnabled(); }

    // Not owned here: the scene holds the page, so the pointer is good only until
    // SceneSwitcher::reset, and openPage sets it again.
    RegisterPage* page = nullptr;
};

TEST_F(RegisterPageTest, TheButtonsFollowThePhoneLengthCodeAndPassword)
{
    ASSERT_NO_FATAL_FAILURE(openPage());
    EXPECT_EQ(page->getLocalZOrder(), LoginScene::kRegisterPageZOrder);
    EXPECT_EQ(labelText("register_page/area_code"), "+86");
    // Ten and twelve digits, one to each side of the eleven that +86 takes. The box is emptied
    // before each typing so that earlier digits cannot count towards the length.
    for (const char* phone : { "1380013800", "138001380001" }) {
        SCOPED_TRACE(phone);
        box("register_page/reg_phone")->setText("");
        typeInto("register_page/reg_phone", phone);
        EXPECT_FALSE(getCodeEnabled());
    }
    box("register_page/reg_phone")->setText("");
    typeInto("register_page/reg_phone", "13800138000");
    EXPECT_TRUE(getCodeEnabled());
    // Seven digits are typed and the box keeps the first six.
    typeInto("register_page/reg_code", "1234567");
    EXPECT_EQ(box("register_page/reg_code")->getText(), "123456");
    EXPECT_FALSE(registerEnabled());
    // One character is enough to enable the button. The length rule for passwords is applied at
    // the tap, not while typing.
    typeInto("register_page/reg_password", "a");
    EXPECT_TRUE(registerEnabled());
    // Nineteen letters are typed, past the sixteen that the box holds.
    typeInto("register_page/reg_password", "bcdefghijklmnopqrst");
    EXPECT_EQ(box("register_page/reg_password")->getText().size(), 16u);

    // A one-character password is told before anything is sent.
    box("register_page/reg_password")->setText("a");
    ASSERT_TRUE(kit.tap("register_page/btn_reg"));
    ASSERT_EQ(systemBoxes().size(), 1u);
    EXPECT_EQ(systemBoxes()[0].text, text("REGIST_ERRCODE_PWD_LENGTH"));
    EXPECT_EQ(systemBoxes()[0].title, "");
    EXPECT_TRUE(web.calls().empty());
    EXPECT_TRUE(engine::testkit::screenshot(kit, "RegisterPage"));

    // Shown again: empty boxes, the get-code button off, the register button as it was;
    // the code is tested first.
    ASSERT_TRUE(kit.tap("register_page/btn_reg_back"));
    kit.stepSeconds(0.3);
    EXPECT_EQ(page->getPositionX(), 720);
    scene()->showRegisterPage();
    kit.stepSeconds(0.3);
    // Going back only moves the page to x 720; the same object is shown again. That is why the
    // register button can still be on over empty boxes.
    EXPECT_EQ(scene()->getRegisterPage(), page);
    EXPECT_EQ(box("register_page/reg_phone")->getText(), "");
    EXPECT_FALSE(getCodeEnabled());
    EXPECT_TRUE(registerEnabled());
    ASSERT_TRUE(kit.tap("register_page/btn_reg"));
    // The list still holds the password box from the earlier tap, so the newest entry is the one
    // to read.
    EXPECT_EQ(systemBoxes().back().text, text("REGISTER_ERROR_CODE"));
}

TEST_F(RegisterPageTest, TheCodeRequestCountsDownSixtySecondsOnTheFrameClock)
{
    web.answer("RequestVerifyCode.aspx", "{\"code\": 0}");
    ASSERT_NO_FATAL_FAILURE(openPage());
    typeInto("register_page/reg_phone", "13800138000");
    ASSERT_TRUE(kit.tap("register_page/btn_get_code"));
    EXPECT_FALSE(overlayShown()) << "no overlay for the code request";
    settle();
    ASSERT_EQ(web.pages(), std::vector<std::string> { "RequestVerifyCode.aspx" });
    // The area code loses its plus sign and is joined to the number: "+86" and 13800138000 give
    // 8613800138000.
    EXPECT_EQ(web.calls()[0].fields,
        (peers::FormFields { { "gameid", "9" }, { "tel", "8613800138000" }, { "meth", "0" } }));

    const std::string format = text("REG_RESENDCODE_FORMAT");
    auto shows = [&](int seconds) { return formatText(format, seconds); };
    EXPECT_FALSE(getCodeEnabled());
    // An empty phone box would turn the button off by the length rule, so the last check shows
    // that the end of the countdown enables it without looking at the box.
    box("register_page/reg_phone")->setText("");
    // The label starts at 60. One second gives 59 and 59 more give 0, with the button still off;
    // only the 61st second brings back the label and the button.
    kit.stepSeconds(1);
    EXPECT_EQ(codeLabel(), shows(59));
    kit.stepSeconds(59);
    EXPECT_EQ(codeLabel(), shows(0));
    EXPECT_FALSE(getCodeEnabled());
    kit.stepSeconds(1);
    EXPECT_EQ(codeLabel(), text("REG_BTN_SENDCODE"));
    EXPECT_TRUE(getCodeEnabled()) << "back even with the phone box empty";
}

TEST_F(RegisterPageTest, ARefusedCodeStopsTheCountdownAtOnce)
{
    struct Case {
        const char* reply;
        bool refused;
        bool alert;
    };
    // Only code 1 counts as a refusal. A reply without a code leaves the countdown running just as
    // code 0 does, and so does one that cannot be parsed, though that one also raises a system
    // box.
    for (const Case& c : { Case { "{\"code\": 0}", false, false }, Case { "{\"code\": 1}", true, false },
             Case { "{\"other\": 1}", false, false }, Case { "not json", false, true } }) {
        SCOPED_TRACE(c.reply);
        engine::clearRecordedMessageBoxes();
        web.answer("RequestVerifyCode.aspx", c.reply);
        ASSERT_NO_FATAL_FAILURE(openPage());
        typeInto("register_page/reg_phone", "13800138000");
        ASSERT_TRUE(kit.tap("register_page/btn_get_code"));
        settle();
        EXPECT_EQ(onlyBoxText(), c.refused ? text("REG_CODE_ERROR_REGISTED") : "");
        // The tap turned the button off, so finding it on again means the countdown was stopped.
        EXPECT_EQ(getCodeEnabled(), c.refused);
        EXPECT_EQ(codeLabel(),
            c.refused ? text("REG_BTN_SENDCODE") : formatText(text("REG_RESENDCODE_FORMAT"), 60));
        EXPECT_EQ(systemBoxes().size(), c.alert ? 1u : 0u);
        SceneSwitcher::reset();
        engine::HttpClient::destroyInstance();
    }
}

TEST_F(RegisterPageTest, EachRegistrationReplyHasItsReaction)
{
    // Here box is the text of the message box on the scene, while alert and alertTitle belong to
    // the system box. An empty string means that none is expected.
    struct Case {
        const char* reply;
        std::string box;
        std::string alert;
        std::string alertTitle;
    };
    // Codes -3 and -2 are told on the scene, -4 and 7 in a system box. An object without a code
    // gets no reaction beyond the overlay going away, and broken JSON gives a fixed text that is
    // not from the text table.
    const Case cases[] = {
        { "{\"code\": -3}", text("REG_ERROR_REGISTED_YET"), "", "" },
        { "{\"code\": -4}", "", text("REG_ERROR_SVR_CLOSED"), text("MSG_BTN_OK") },
        { "{\"code\": -2}", text("REGISTER_ERROR_CODE"), "", "" },
        { "{\"code\": 7}", "", text("REG_REGISTER_FAILED"), text("MSG_BTN_OK") },
        { "{}", "", "", "" },
        { "[", "", "UserManage::LoadUsers parse json error!", "Error" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // Recorded system boxes outlive the scene: without this, the -2 round would still find the
        // alert of the -4 round.
        engine::clearRecordedMessageBoxes();
        web.answer("register.aspx", c.reply);
        ASSERT_NO_FATAL_FAILURE(openPage());
        fill("13800138000", "246810", "secret1");
        ASSERT_TRUE(kit.tap("register_page/btn_reg"));
        EXPECT_TRUE(overlayShown());
        settle();
        EXPECT_FALSE(overlayShown());
        EXPECT_EQ(onlyBoxText(), c.box);
        const auto alerts = systemBoxes();
        // The empty test comes first because back() on an empty vector is undefined.
        EXPECT_EQ(alerts.empty() ? std::string() : alerts.back().text, c.alert);
        EXPECT_EQ(alerts.empty() ? std::string() : alerts.back().title, c.alertTitle);
        EXPECT_EQ(box("register_page/reg_phone")->getText(), "13800138000") << "the boxes keep their texts";
        SceneSwitcher::reset();
        engine::HttpClient::destroyInstance();
    }
}

TEST_F(RegisterPageTest, ARegisteredPlayerIsSignedInWithTheValuesOfTheReply)
{
    web.answer("register.aspx", "{\"code\": 0}");
    web.answer("login.aspx", "{\"code\": 3}");
    ASSERT_NO_FATAL_FAILURE(openPage());
    ASSERT_TRUE(kit.tap("register_page/btn_area"));
    ASSERT_TRUE(kit.tap("register_page/area_list/area_1")); // +852, eight digits
    EXPECT_EQ(labelText("register_page/area_code"), "+852");
    fill("91234567", "246810", "secret1");
    ASSERT_TRUE(kit.tap("register_page/btn_reg"));
    settle();
    // The sign-in waits for the button of the success box, so at this point only the registration
    // has been sent.
    ASSERT_EQ(web.pages(), std::vector<std::string> { "register.aspx" });
    EXPECT_EQ(web.calls()[0].fields,
        (peers::FormFields { { "gameid", "9" }, { "userName", "85291234567" }, { "password", "secret1" },
            { "platform", "1" }, { "imei", "device-77" }, { "verifyCode", "246810" } }));
    // The number is stored without its area code, although the request carried 85291234567. Both
    // values are already stored while the success box is still up.
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("accountid"), "91234567");
    EXPECT_EQ(credentials::get(credentials::kPassword), "secret1");
    ASSERT_EQ(onlyBoxText(), text("USER_REGIST_SUCESS"));

    // Edits while the box is shown do not change the sign-in.
    box("register_page/reg_password")->setText("changed");
    ConfigManager* config = ConfigManager::getInstance();
    // Both tables must be empty here, or finding them filled later would not show that the sign-in
    // loaded them.
    ASSERT_TRUE(config->getMatchCfg().empty());
    ASSERT_TRUE(config->getVipCfg().empty());
    // Looked at before a frame passes: the stand-in's answer may come in the next one.
    kit.tap(engine::testkit::TestKit::centreOf(boxes()[0]->getFirstButton()));
    EXPECT_FALSE(page->isVisible());
    EXPECT_TRUE(overlayShown());
    settle();
    // The login button's road: the version answer first, which loads the tables the lobby
    // needs (the table presets, the VIP levels and their friend limits), then the login.
    ASSERT_EQ(
        web.pages(), (std::vector<std::string> { "register.aspx", "RequestVersion.aspx", "login.aspx" }));
    EXPECT_FALSE(config->getMatchCfg().empty());
    EXPECT_FALSE(config->getVipCfg().empty());
    // The password is the registered "secret1", not the "changed" now in the box. The name field
    // is spelled username here but userName in the registration, and no verifyCode is sent.
    EXPECT_EQ(web.calls().back().fields,
        (peers::FormFields { { "gameid", "9" }, { "username", "85291234567" }, { "password", "secret1" },
            { "platform", "1" }, { "imei", "device-77" } }));
    // The login page handles the reply; its touches reach it again.
    EXPECT_FALSE(overlayShown());
    // The login page's register button beneath takes the touch and shows the page again.
    kit.tap(engine::Vec2(509, 459));
    EXPECT_TRUE(page->isVisible());
}

} // namespace
} // namespace logintest
