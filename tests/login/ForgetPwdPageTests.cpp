// The password reset page over the login page: the phone rule of the dialling area, the
// code request and the slide to step 2, its countdown on the frame clock, the change
// reply table, the sign-in with the new password, and the page's end on the back key.
#include "login/ForgetPwdPage.h"
#include "login/LoginFixture.h"

#include "base/TextFormat.h"

namespace logintest {
namespace {

class ForgetPwdPageTest : public LoginTest {
protected:
    void openPage()
    {
        ASSERT_NO_FATAL_FAILURE(enterLogin());
        ASSERT_TRUE(kit.tap("btn_forget"));
        kit.stepSeconds(0.3);
        page = kit.findAs<ForgetPwdPage>("forget_page");
        ASSERT_NE(page, nullptr) << kit.dumpTree();
        EXPECT_EQ(page->getLocalZOrder(), LoginPage::kForgetPageZOrder);
    }
    // Step 1 done: the code was sent and step 2 slid in.
    void reachStepTwo(const std::string& phone = "13800138000")
    {
        web.answer("RequestVerifyCode.aspx", "{\"code\": 0}");
        // Typing adds to what the box already holds, so a test may fill in part of the number
        // first and pass the rest: "1380013800" and then "0" make eleven digits.
        typeInto("forget_page/forget_phone", phone);
        ASSERT_TRUE(kit.tap("forget_page/btn_next"));
        settle();
        // Lets the slide finish; this half second already counts towards the countdown that starts
        // with step 2.
        kit.stepSeconds(0.5);
        ASSERT_TRUE(page->inStepTwo());
    }
    bool nextEnabled() const { return button("forget_page/btn_next")->isEnabled(); }

    ForgetPwdPage* page = nullptr;
};

TEST_F(ForgetPwdPageTest, ThePhoneRuleFitsTheDiallingArea)
{
    struct Case {
        const char* phone;
        int area; // -1: the stored "+86"
        bool sent;
    };
    // The second number has the right length for "+86" but begins with 2, which the page refuses.
    // The other two areas are picked by their row in the list, and there a first digit of 9 or 2
    // is accepted.
    const Case cases[] = {
        { "13800138000", -1, true }, { "23800138000", -1, false },
        { "91234567", 1, true }, // Hong Kong: eight digits
        { "2025550123", 5, true }, // the United States: ten digits, any first one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phone);
        engine::clearRecordedMessageBoxes();
        const size_t before = web.calls().size();
        // Code 1 is a refusal, so that a sent request leaves the page at step 1 and its box can be
        // read.
        web.answer("RequestVerifyCode.aspx", "{\"code\": 1}");
        ASSERT_NO_FATAL_FAILURE(openPage());
        if (c.area >= 0) {
            ASSERT_TRUE(kit.tap("forget_page/btn_area"));
            ASSERT_TRUE(kit.tap("forget_page/area_list/area_" + std::to_string(c.area)));
        }
        typeInto("forget_page/forget_phone", c.phone);
        // The button looks at the length alone: 23800138000 passes here and is turned down by the
        // press below.
        ASSERT_TRUE(nextEnabled());
        ASSERT_TRUE(kit.tap("forget_page/btn_next"));
        EXPECT_EQ(overlayShown(), c.sent);
        settle();
        if (c.sent) {
            ASSERT_EQ(web.calls().size(), before + 1);
            // The dialling code goes in front without its plus sign: "+852" and 91234567 are sent
            // as 85291234567.
            EXPECT_EQ(web.calls().back().fields,
                (peers::FormFields { { "gameid", "9" },
                    { "tel",
                        std::string(c.area == 1 ? "852"
                                : c.area == 5   ? "1"
                                                : "86")
                            + c.phone },
                    { "meth", "1" } }));
            EXPECT_EQ(onlyBoxText(), text("LOGIN__ERR_ACCOUNT_IS_NOT_EXIST"))
                << "a refused code keeps step 1";
            EXPECT_TRUE(page->inStepOne());
        } else {
            EXPECT_EQ(web.calls().size(), before);
            ASSERT_EQ(systemBoxes().size(), 1u);
            EXPECT_EQ(systemBoxes()[0].text, text("FORGET_PHONENUM_ERROR"));
            EXPECT_EQ(systemBoxes()[0].title, "提示");
        }
        // Eleven characters ending in a letter, "1380013800a", must not fit. The check keeps to
        // the "+86" rows because it copies ten characters, more than the eight of the Hong Kong
        // number.
        if (c.area < 0) {
            EXPECT_FALSE(page->phoneFitsArea(std::string(c.phone, 10) + "a"));
        }
        SceneSwitcher::reset();
        engine::HttpClient::destroyInstance();
    }
}

TEST_F(ForgetPwdPageTest, StepTwoCountsDownAndTheChecksComeInTheirOrder)
{
    ASSERT_NO_FATAL_FAILURE(openPage());
    EXPECT_TRUE(engine::testkit::screenshot(kit, "ForgetPwdStepOne"));
    typeInto("forget_page/forget_phone", "1380013800");
    EXPECT_FALSE(nextEnabled());
    ASSERT_NO_FATAL_FAILURE(reachStepTwo("0"));
    EXPECT_EQ(labelText("forget_page/phone_label"), "13800138000");
    EXPECT_EQ(labelText("forget_page/next_label"), text("FORGET_BTN_SUBMIT"));
    EXPECT_EQ(button("forget_page/btn_next")->getPositionY(), 251);
    EXPECT_FALSE(nextEnabled());

    const std::string format = text("FORGET_GETCODE_TIME_FORMAT");
    kit.stepSeconds(0.5); // one second after the step came into view
    EXPECT_EQ(labelText("forget_page/countdown_label"), formatText(format, 59));

    // Five characters of password and a full code turn the button on; the password's length is
    // checked on the press, which answers with the alert. The code box cuts off the seventh digit.
    typeInto("forget_page/forget_password", "abcde");
    typeInto("forget_page/forget_code", "1234567");
    EXPECT_EQ(box("forget_page/forget_code")->getText(), "123456");
    EXPECT_TRUE(nextEnabled());
    ASSERT_TRUE(kit.tap("forget_page/btn_next"));
    ASSERT_EQ(systemBoxes().size(), 1u);
    EXPECT_EQ(systemBoxes()[0].text, text("REGIST_ERRCODE_PWD_LENGTH"));
    EXPECT_EQ(systemBoxes()[0].title, text("MSG_T_NOTE"));
    // Adds nineteen characters to the five already there; the box cuts the 24 to sixteen, which
    // gives the password a valid length for the code check below.
    typeInto("forget_page/forget_password", "f0123456789abcdefgh");
    EXPECT_EQ(box("forget_page/forget_password")->getText().size(), 16u) << "as many as the login box takes";
    box("forget_page/forget_code")->setText("");
    typeInto("forget_page/forget_code", "12345");
    EXPECT_FALSE(nextEnabled());
    page->_commitpwd(); // the checks themselves, past the button's rule
    EXPECT_EQ(systemBoxes().back().text, text("REGISTER_ERROR_CODE"));
    EXPECT_EQ(web.pages().size(), 1u);
    EXPECT_TRUE(engine::testkit::screenshot(kit, "ForgetPwdStepTwo"));

    // The label stood at 59, so 59 seconds bring it to 0 and one more replaces the count with a
    // fixed text.
    kit.stepSeconds(59);
    EXPECT_EQ(labelText("forget_page/countdown_label"), formatText(format, 0));
    kit.stepSeconds(1);
    EXPECT_EQ(labelText("forget_page/countdown_label"), text("FORGET_SEND_CODE"));

    // The back key ends the page; the next one starts again at step 1.
    kit.pressBack();
    kit.step();
    EXPECT_EQ(kit.find("forget_page"), nullptr);
    ASSERT_TRUE(kit.tap("btn_forget"));
    page = kit.findAs<ForgetPwdPage>("forget_page");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->inStepOne());
    EXPECT_EQ(box("forget_page/forget_phone")->getText(), "");
}

TEST_F(ForgetPwdPageTest, EachChangeReplyHasItsReaction)
{
    struct Case {
        const char* reply;
        std::string alert;
    };
    // The refusals show as platform alerts, not as message boxes on the scene. Codes -1 and -2
    // share a text, -3 and a reply without a code say nothing, and a reply that is not JSON shows
    // the parser's own message.
    const Case cases[] = {
        { "{\"code\": -1}", text("FORGET_CODE_ERROR") },
        { "{\"code\": -2}", text("FORGET_CODE_ERROR") },
        { "{\"code\": -3}", "" },
        { "{\"code\": -4}", text("FORGET_SVR_CLOSED") },
        { "{\"code\": -5}", text("FORGET_CODE_TIMEOUT") },
        { "{}", "" },
        { "oops", "UserManage::LoadUsers parse json error!" },
    };
    ASSERT_NO_FATAL_FAILURE(openPage());
    ASSERT_NO_FATAL_FAILURE(reachStepTwo());
    typeInto("forget_page/forget_password", "newpass1");
    typeInto("forget_page/forget_code", "246810");
    // One form serves all rounds: a refused change leaves the page at step 2 with its fields
    // filled and the button on, so each tap sends the same request.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        engine::clearRecordedMessageBoxes();
        web.answer("ChangePass.aspx", c.reply);
        ASSERT_TRUE(kit.tap("forget_page/btn_next"));
        EXPECT_TRUE(overlayShown());
        settle();
        EXPECT_FALSE(overlayShown());
        const auto alerts = systemBoxes();
        EXPECT_EQ(alerts.empty() ? std::string() : alerts.back().text, c.alert);
        EXPECT_TRUE(boxes().empty());
    }
    EXPECT_EQ(web.calls().back().fields,
        (peers::FormFields { { "gameid", "9" }, { "userName", "8613800138000" }, { "password", "newpass1" },
            { "platform", "1" }, { "imei", "device-77" }, { "verifyCode", "246810" } }));
}

TEST_F(ForgetPwdPageTest, AChangedPasswordSignsThePlayerIn)
{
    web.answer("ChangePass.aspx", "{\"code\": 0}");
    // Code 3 makes the login end without a token or a box, so the test stops at the web request
    // and no lobby is entered.
    web.answer("login.aspx", "{\"code\": 3}");
    ASSERT_NO_FATAL_FAILURE(openPage());
    ASSERT_NO_FATAL_FAILURE(reachStepTwo());
    typeInto("forget_page/forget_password", "newpass1");
    typeInto("forget_page/forget_code", "246810");
    ASSERT_TRUE(kit.tap("forget_page/btn_next"));
    settle();
    // Stored on the accepted change, before the player confirms the box, and without the dialling
    // code.
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("accountid"), "13800138000");
    EXPECT_EQ(credentials::get(credentials::kPassword), "newpass1");
    ASSERT_EQ(onlyBoxText(), text("CHANGE_PWD_SUCESSS"));
    EXPECT_EQ(boxes()[0]->getFirstButton()->getString(), text("CAREERECORD_BTN_SURE"));
    // Empty until the version gate loads the tables; the check after the login needs this starting
    // point to prove anything.
    ASSERT_TRUE(ConfigManager::getInstance()->getMatchCfg().empty());
    pressFirstButton(boxes()[0]);
    EXPECT_FALSE(page->isVisible());
    settle();
    // Through the version gate, which loads the tables, as the login button.
    const std::vector<std::string> pages = web.pages();
    ASSERT_GE(pages.size(), 2u);
    EXPECT_EQ(pages[pages.size() - 2], "RequestVersion.aspx");
    EXPECT_EQ(pages.back(), "login.aspx");
    EXPECT_FALSE(ConfigManager::getInstance()->getMatchCfg().empty());
    EXPECT_EQ(web.calls().back().fields,
        (peers::FormFields { { "gameid", "9" }, { "username", "8613800138000" }, { "password", "newpass1" },
            { "platform", "1" }, { "imei", "device-77" } }));
}

TEST_F(ForgetPwdPageTest, TheStoredDiallingCodeIsTheStartingOne)
{
    // Stored before the page opens, so that it is there to be read. The area's name and phone
    // length are not stored with it, so these two keep their defaults.
    engine::UserDefault::getInstance()->setStringForKey("areaid", "+852");
    ASSERT_NO_FATAL_FAILURE(openPage());
    EXPECT_EQ(labelText("forget_page/area_code"), "+852");
    EXPECT_EQ(labelText("forget_page/area_name"), text("QUYU_CITY_1"));
    typeInto("forget_page/forget_phone", "91234567890");
    EXPECT_TRUE(nextEnabled()) << "the expected length stays 11";
    web.answer("RequestVerifyCode.aspx", "{\"code\": 1}");
    ASSERT_TRUE(kit.tap("forget_page/btn_next"));
    settle();
    EXPECT_EQ(web.calls().back().field("tel"), "85291234567890");
}

} // namespace
} // namespace logintest
