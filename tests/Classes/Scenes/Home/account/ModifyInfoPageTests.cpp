// The profile page opened from the personal tab and by the login's profile question: the
// form refilled from the player, the nickname's width rule and the cut at the end of the
// input, what the name-change count asks before it sends, the multipart request read back
// field by field with the session's token beside the id, the new photo shown and sent, each
// answer's effect on the player and the page in both modes, and the analytics reports;
// screenshots.
#include "PersonalPagesFixture.h"

#include "Scenes/Home/account/ModifyInfoPage.h"
#include "Scenes/Home/account/StorePage.h"
#include "base/TextFormat.h"
#include "base/UINode.h"
#include "kit/Keyboard.h"
#include "kit/Retained.h"
#include "network/AvartarView.h"

#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/RadioButtonGroup.h"

#include <algorithm>
#include <fstream>

using namespace personalpages;

namespace {

// The tests use this name both to set the web server's answer and to pick this page's requests out
// of all the calls it received.
constexpr const char* kPage = "UpdatePlayerInfo.aspx";
// Each character counts two, so this string is 12 wide, the longest nickname accepted. One more
// character makes 14, which is refused or cut.
const std::string kSixChinese = "一二三四五六";

// The picture is one flat shade: 64 * 64 * 4 = 16384 bytes, all set to shade. Different shades
// give the tests different photos. If the encoding fails, the result is an empty string and not an
// error.
std::string jpegBytes(uint8_t shade)
{
    std::vector<uint8_t> pixels(64 * 64 * 4, shade);
    std::vector<uint8_t> out;
    if (!engine::Image::encode(pixels.data(), 64, 64, engine::Image::Encoding::Jpeg, false, out))
        return {};
    return std::string(out.begin(), out.end());
}

} // namespace

class ModifyInfoPageTest : public PersonalPagesTest {
protected:
    // The fixture's own setup runs first, then the player gets the values the tests compare with.
    // Sex 2 selects the second radio button, and tapping the male button therefore counts as a
    // change.
    void SetUp() override
    {
        PersonalPagesTest::SetUp();
        UserData* user = UserData::getInstance();
        user->SetToken(kToken);
        user->SetSex(2);
        user->SetPhotoID(kPicture);
        user->SetDiamonNum(50);
    }

    // This sets lobby, so it or enterLobby has to run before page() or submit() is used. The
    // result is null if the lobby or the page did not come up.
    ModifyInfoPage* openFromTab()
    {
        lobby = openFromPersonalTab("button_userinfo");
        return lobby ? lobby->getModifyInfoPage() : nullptr;
    }
    void setName(const std::string& name) { page()->getNickNameBox()->setText(name); }
    // The lobby is asked on each call, so the result is null until the page has been made. lobby
    // itself is not checked here.
    ModifyInfoPage* page() const { return lobby->getModifyInfoPage(); }
    // The tap goes through the real button, so the page must be on screen and not covered by a
    // box. A failed ASSERT leaves only this helper, and the calling test goes on.
    void submit()
    {
        ASSERT_TRUE(kit.tap("modify_info_page/submit_button"));
        kit.step();
    }
    // The profile requests the web server received, once count of them are in.
    std::vector<peers::WebCall> updates(size_t count) { return callsTo(kPage, count); }
    // A push of the front-end server, handled by the lobby model.
    void push(unsigned int msgId, int value)
    {
        settle(front, SERVER_TYPE_FEP);
        const std::string name = std::to_string(msgId);
        // The event's name is the message id in decimal. Its count is taken before the frame is
        // sent, so an event that arrives quickly is not missed. On return the event has been
        // dispatched, and the tests can read the new value.
        const size_t before = kit.eventCount(name);
        ASSERT_TRUE(front.send(StandInServer::frame(msgId, [value](QMessage& m) { m << value; })));
        ASSERT_TRUE(stepUntil([&] { return kit.eventCount(name) > before; }));
    }
    // Touches a button of the one box shown: the left (first) or the right (second).
    void pressBoxButton(bool right)
    {
        // Exactly one box must be open. The button names are looked up without a path, so with two
        // boxes it would be unclear which one is touched.
        ASSERT_EQ(fixture::boxesOn(SceneSwitcher::getRunningScene()).size(), 1u);
        ASSERT_TRUE(kit.tap(right ? "btn_second" : "btn_first"));
        kit.step();
    }
    // The reports of this page (entering the lobby makes one of its own).
    static std::vector<analytics::Report> pageReports()
    {
        // Reports are picked by name and keep their order, so callers can expect an exact number
        // whatever else was reported.
        std::vector<analytics::Report> found;
        for (const analytics::Report& report : analytics::reports())
            if (report.name == "修改昵称" || report.name == "REG完善个人信息")
                found.push_back(report);
        return found;
    }

    HomeScene* lobby = nullptr;
};

TEST_F(ModifyInfoPageTest, OpensFromThePersonalTabFilledFromThePlayer)
{
    ModifyInfoPage* page = openFromTab();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->getLocalZOrder(), HomeScene::kZSubPage);
    EXPECT_EQ(kit.findAs<engine::Label>("modify_info_page/title")->getString(), text("MODIFY_TITLE"));
    EXPECT_TRUE(kit.find("modify_info_page/btn_back")->isVisible());
    EXPECT_EQ(page->getNickNameBox()->getText(), "Ann");
    EXPECT_EQ(page->getNickNameBox()->getPlaceHolder(), text("MODIFY_NAME_INPUT_NOTE"));
    // The index is one below the stored sex: 2 selects index 1 here, and 1 selects index 0 after
    // the page is reopened below.
    EXPECT_EQ(page->getSexGroup()->getSelectedButtonIndex(), 1) << "the stored sex 2";
    EXPECT_EQ(page->getAvatar()->getPhotoId(), kPicture);
    EXPECT_FALSE(page->getAvatar()->isClub());
    auto* photo = kit.findAs<engine::ui::Button>("modify_info_page/photo_button");
    EXPECT_EQ(photo->getContentSize(), engine::Size(184, 184));
    // The avatar is fitted by its scale, so its content size alone says nothing about the width on
    // screen. The product of the two has to match the photo button's 184.
    EXPECT_FLOAT_EQ(page->getAvatar()->getContentSize().width * page->getAvatar()->getScale(), 184);
    EXPECT_TRUE(engine::testkit::screenshot(kit, "ProfilePage"));

    // The form is refilled at every showing; a draft name is not kept.
    setName("draft");
    kit.pressBack();
    kit.stepSeconds(0.3);
    EXPECT_FALSE(page->isVisible());
    // The sex is changed while the page is hidden, so the next opening shows whether the form is
    // read from the player again or kept from before.
    UserData::getInstance()->SetSex(1);
    ASSERT_TRUE(kit.tap("my_page/button_userinfo"));
    EXPECT_EQ(lobby->getModifyInfoPage(), page) << "made once and kept";
    EXPECT_EQ(page->getNickNameBox()->getText(), "Ann");
    EXPECT_EQ(page->getSexGroup()->getSelectedButtonIndex(), 0);
}

TEST_F(ModifyInfoPageTest, ItsMenuOperationsLeaveAPageWithoutAMenuAsItIs)
{
    ModifyInfoPage* page = openFromTab();
    ASSERT_NE(page, nullptr);
    kit.stepSeconds(0.3);
    // A spot of the page with no widget: the page's own barrier takes the touch.
    const engine::Vec2 bare(360, 150);
    engine::Node* barrier = kit.nodeTouchedAt(bare);
    ASSERT_NE(barrier, nullptr);
    EXPECT_EQ(barrier, page);
    page->hideMenu();
    kit.step();
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(kit.nodeTouchedAt(bare), page) << "the page still covers what lies below";
    page->showMenu();
    kit.step();
    EXPECT_EQ(kit.nodeTouchedAt(bare), page);

    // Hidden, the page stays out of the way whatever its menu is told.
    kit.pressBack();
    kit.stepSeconds(0.3);
    ASSERT_FALSE(page->isVisible());
    // showMenu must not bring a hidden page back, nor its barrier: a barrier left behind would
    // swallow the touches meant for the personal tab.
    page->showMenu();
    kit.step();
    EXPECT_FALSE(page->isVisible());
    EXPECT_NE(kit.nodeTouchedAt(bare), page);
    EXPECT_TRUE(kit.tap("my_page/button_userinfo")) << "the personal tab takes its touches";
}

TEST_F(ModifyInfoPageTest, TheNicknameWidthRuleAndTheCutAtTheEndOfTheInput)
{
    // width is what getCharCnt must return, and sent says whether the name passes. The cases place
    // the accepted range at 2 to 12 units, both ends included.
    struct Case {
        const char* what;
        std::string name;
        int width;
        bool sent;
    };
    // A letter counts one and a Chinese character two, so one character with ten letters gives 2 +
    // 10 = 12 and passes, while seven characters give 14 and do not. The four-byte name is split
    // into two literals because the "a" after \x80 would otherwise be read as part of the hex
    // escape.
    const Case cases[] = {
        { "one letter", "a", 1, false },
        { "two letters", "ab", 2, true },
        { "six Chinese characters", kSixChinese, 12, true },
        { "seven Chinese characters", kSixChinese + "七", 14, false },
        { "twelve letters", "abcdefghijkl", 12, true },
        { "thirteen letters", "abcdefghijklm", 13, false },
        { "one Chinese character and ten letters", "中abcdefghij", 12, true },
        { "a four-byte character counts two",
            "\xF0\x9F\x98\x80"
            "abcdefghij",
            12, true },
    };
    ASSERT_NE(openFromTab(), nullptr);
    // This counts the requests expected so far over all cases. A refused name leaves it as it is,
    // so an extra request would make the total too high.
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ModifyInfoPage::getCharCnt(c.name), c.width);
        boxes.clear();
        // Each case shows the page again, which refills the form, so a name left from the case
        // before cannot decide the result.
        page()->show();
        kit.stepSeconds(0.2); // slid in
        setName(c.name);
        submit();
        if (c.sent) {
            ++sent;
            EXPECT_TRUE(boxes.empty());
        } else {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, text("MODIFY_NAME_LEN_ERROR"));
            EXPECT_EQ(boxes[0].firstButton, text("MODIFY_NAME_LEN_ERROR_OK"));
            EXPECT_TRUE(boxes[0].secondButton.empty());
            pressBoxButton(false);
        }
        EXPECT_EQ(updates(sent).size(), sent);
    }

    // Typed: seven Chinese characters leave six when the input ends.
    page()->show();
    kit.stepSeconds(0.2);
    ASSERT_TRUE(kit.tap("modify_info_page/nickname_box"));
    engine::testkit::Keyboard keyboard;
    // Three deletions remove the "Ann" that the form was filled with. Without them the typed text
    // would be added to it.
    ASSERT_TRUE(keyboard.deleteBackward(3));
    ASSERT_TRUE(keyboard.type(kSixChinese + "七"));
    // While the input is open, the 14 units stand uncut. Only its end brings them down to 12, so
    // the length must not be enforced on every key.
    EXPECT_EQ(page()->getNickNameBox()->getText(), kSixChinese + "七");
    ASSERT_TRUE(keyboard.pressReturn());
    EXPECT_EQ(page()->getNickNameBox()->getText(), kSixChinese);
    // Twelve units are left alone.
    ASSERT_TRUE(kit.tap("modify_info_page/nickname_box"));
    // Hiding the keyboard is another way to end the input, and it must leave a name of exactly 12
    // units whole.
    ASSERT_TRUE(keyboard.hide());
    EXPECT_EQ(page()->getNickNameBox()->getText(), kSixChinese);
}

TEST_F(ModifyInfoPageTest, TheRequestCarriesTheFormWithTheTokenBesideTheId)
{
    ASSERT_NE(openFromTab(), nullptr);
    // With no name change so far the page asks nothing, so the submit goes straight to the server.
    UserData::getInstance()->setNameChangedTimes(0);
    ASSERT_TRUE(kit.tap("modify_info_page/male_button"));
    // The space, "&" and "=" would need escaping in a URL-encoded form. In a multipart body they
    // must arrive exactly as typed.
    setName("Ann & co=1");
    submit();
    // (A failed avatar download may take the overlay down as well.)
    EXPECT_NE(std::find(screen.begin(), screen.end(), "overlay 60"), screen.end());
    const std::vector<peers::WebCall> calls = updates(1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "POST");
    EXPECT_NE(calls[0].header("Content-Type").find("multipart/form-data"), std::string::npos);
    using Parts = std::vector<std::pair<std::string, std::string>>;
    // Whole lists are compared, so the order and the number of the parts count as well as their
    // values. Sex "1" comes from the tap on the male button, as the player still has 2.
    EXPECT_EQ(multipartParts(calls[0].body),
        (Parts { { "id", std::to_string(kSelfId) }, { "token", kToken }, { "nickname", "Ann & co=1" },
            { "sex", "1" }, { "gameId", "7" } }))
        << "no photo taken: no picture part";
    EXPECT_TRUE(pageReports().empty()) << "not a new user, no paid change";
}

TEST_F(ModifyInfoPageTest, NothingChangedHidesThePageAndSendsNothingInBothModes)
{
    ASSERT_NE(openFromTab(), nullptr);
    // The form still equals the player's data, so the submit only closes the page.
    submit();
    kit.stepSeconds(0.3);
    EXPECT_FALSE(page()->isVisible());

    // False opens the page in the mode used after login, without the back button and at another
    // z-order. An unchanged submit must close it there too, as the back key does not.
    lobby->showModifyInfoPageWith(false);
    kit.stepSeconds(0.3);
    EXPECT_TRUE(page()->isVisible());
    EXPECT_EQ(page()->getLocalZOrder(), HomeScene::kZProfileAfterLogin);
    submit();
    kit.stepSeconds(0.3);
    EXPECT_FALSE(page()->isVisible());
    EXPECT_TRUE(boxes.empty());
    settleWeb();
    EXPECT_TRUE(web.callsTo(kPage).empty());
}

TEST_F(ModifyInfoPageTest, TheNameChangeCountDecidesWhatIsAskedBeforeSending)
{
    struct Case {
        const char* what;
        int changes;
        int cost; // -1: no announcement
        int diamonds;
        bool renamed;
        std::string question; // empty: sent at once
        bool confirmSends; // the right button sends
    };
    // The first change is free of questions, and at one change only a new name asks. From two
    // changes on the cost counts: 20 diamonds cover a cost of 20, but 19 do not and bring the
    // money box. The case without an announced cost counts it as 0, so it must run before the
    // cases that push 20; nothing in the loop resets the cost.
    const Case cases[] = {
        { "never changed", 0, -1, 50, true, "", false },
        { "once, only the sex", 1, -1, 50, false, "", false },
        { "once, the name", 1, -1, 50, true, text("MODIFY_FIRST_NOTE"), true },
        { "twice, before any cost was announced", 2, -1, 0, true, formatText(text("MODIFY_COST_NOTE"), 0),
            true },
        { "three times, diamonds equal to the cost", 3, 20, 20, true,
            formatText(text("MODIFY_COST_NOTE"), 20), true },
        { "twice, too few diamonds", 2, 20, 19, true, text("MODIFY_MONEY_ERROR"), false },
    };
    ASSERT_NE(openFromTab(), nullptr);
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        analytics::clearReports();
        push(frontmsg::kNameChangeCountPush, c.changes);
        EXPECT_EQ(UserData::getInstance()->getNameChangedTimes(), c.changes);
        // A cost of -1 skips the push, so the page works with whatever cost was announced before,
        // or with none.
        if (c.cost >= 0)
            push(frontmsg::kNameChangeCostPush, c.cost);
        // The diamonds are set after the pushes and before the submit, which is where they are
        // compared with the cost.
        UserData::getInstance()->SetDiamonNum(c.diamonds);
        page()->show();
        kit.stepSeconds(0.3);
        if (c.renamed)
            setName("Bob");
        else
            ASSERT_TRUE(kit.tap("modify_info_page/male_button"));
        submit();
        if (c.question.empty()) {
            EXPECT_TRUE(boxes.empty());
            EXPECT_EQ(updates(++sent).size(), sent);
            continue;
        }
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, c.question);
        // The left button sends nothing.
        pressBoxButton(false);
        EXPECT_EQ(updates(sent).size(), sent);
        EXPECT_TRUE(pageReports().empty());
        if (!c.confirmSends)
            continue;
        // The left button ended the first attempt, so the page is shown and the name entered again
        // before the right button is tried.
        page()->show();
        kit.stepSeconds(0.3);
        setName("Bob");
        submit();
        pressBoxButton(true);
        EXPECT_EQ(updates(++sent).size(), sent);
        // From the second change on the rename is paid, and confirming it makes one purchase
        // report. The question asked at one change sends without such a report.
        if (c.changes >= 2) {
            ASSERT_EQ(pageReports().size(), 1u);
            EXPECT_EQ(pageReports()[0].kind, "onPurchase");
            EXPECT_EQ(pageReports()[0].name, "修改昵称");
            EXPECT_EQ(pageReports()[0].count, 1);
            // A cost that was never announced is reported as 0, the same amount the question
            // named.
            EXPECT_EQ(pageReports()[0].price, c.cost < 0 ? 0 : c.cost);
        }
    }
    EXPECT_TRUE(engine::testkit::screenshot(kit, "ProfilePageMoneyQuestion"));
}

TEST_F(ModifyInfoPageTest, TheCostAndMoneyQuestionsLeftButtonsCloseAndRechargeOpensTheStore)
{
    UserData::getInstance()->setNameChangedTimes(2);
    UserData::getInstance()->SetDiamonNum(0);
    // The cost of 30 against 0 diamonds makes the submit end in the money box and not in the cost
    // question.
    push(frontmsg::kNameChangeCostPush, 30);
    ASSERT_NE(openFromTab(), nullptr);
    setName("Bob");
    submit();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].firstButton, text("MODIFY_MONEY_ERROR_CANCEL"));
    EXPECT_EQ(boxes[0].secondButton, text("MODIFY_MONEY_ERROR_RECHARGE"));
    pressBoxButton(true);
    ASSERT_NE(lobby->getStorePage(), nullptr);
    EXPECT_TRUE(lobby->getStorePage()->isVisible());
    // The store opens on top, and the profile page stays open below with its form, so the player
    // can submit again after recharging.
    EXPECT_TRUE(page()->isVisible());
    kit.stepSeconds(0.3);
    // The back key closes the store alone. The submit that follows needs the profile page still
    // open with "Bob" in it.
    kit.pressBack();
    kit.stepSeconds(0.3);
    EXPECT_FALSE(lobby->getStorePage()->isVisible());
    submit();
    pressBoxButton(false);
    kit.stepSeconds(0.3);
    EXPECT_FALSE(page()->isVisible());

    // The cost question's left button closes the page too.
    UserData::getInstance()->SetDiamonNum(30);
    ASSERT_TRUE(kit.tap("my_page/button_userinfo"));
    kit.stepSeconds(0.3);
    setName("Bob");
    submit();
    // boxes is not cleared in this test, so it holds two money boxes and then the cost question,
    // which is at index 2.
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[2].text, formatText(text("MODIFY_COST_NOTE"), 30));
    EXPECT_EQ(boxes[2].firstButton, text("MODIFY_COST_CANCEL"));
    EXPECT_EQ(boxes[2].secondButton, text("MODIFY_COST_OK"));
    pressBoxButton(false);
    kit.stepSeconds(0.3);
    EXPECT_FALSE(page()->isVisible());
    settleWeb();
    EXPECT_TRUE(web.callsTo(kPage).empty());
}

TEST_F(ModifyInfoPageTest, TheLoginsProfileQuestionOpensItWithoutBackOrStore)
{
    UserData::getInstance()->setNameChangedTimes(2);
    lobby = enterLobby();
    ASSERT_NE(lobby, nullptr);
    // This goes through the ui function and not through the personal tab, and it creates the page.
    // What the page is given at this moment also decides how it behaves when the tab opens it
    // later.
    ui::openProfilePage(false);
    kit.stepSeconds(0.3);
    ASSERT_NE(page(), nullptr);
    EXPECT_TRUE(page()->isVisible());
    EXPECT_EQ(page()->getLocalZOrder(), HomeScene::kZProfileAfterLogin);
    EXPECT_FALSE(kit.find("modify_info_page/btn_back")->isVisible());
    kit.pressBack();
    kit.stepSeconds(0.3);
    EXPECT_TRUE(page()->isVisible()) << "the back key leaves it open";
    // The key is pressed a second time to see that the first press, though without visible effect,
    // did not change how the next one is handled.
    kit.pressBack();
    kit.stepSeconds(0.3);
    EXPECT_TRUE(page()->isVisible());
    EXPECT_TRUE(engine::testkit::screenshot(kit, "ProfilePageAfterLogin"));

    setName("Bob");
    UserData::getInstance()->SetDiamonNum(0);
    push(frontmsg::kNameChangeCostPush, 30);
    submit();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, text("MODIFY_MONEY_ERROR"));
    pressBoxButton(true);
    // The recharge button closes only its box here: no store page is created, and the profile page
    // stays open with its form.
    EXPECT_EQ(lobby->getStorePage(), nullptr) << "no store callback";
    EXPECT_TRUE(page()->isVisible());
    // Later opened from the tab, it still has none: it was made without it.
    lobby->showModifyInfoPage();
    kit.stepSeconds(0.3);
    EXPECT_TRUE(kit.find("modify_info_page/btn_back")->isVisible());
    setName("Bob");
    submit();
    // The diamonds are still 0 and the cost is still 30, so this is the money box again. Its right
    // button must do nothing more than before, although the back button is now shown.
    pressBoxButton(true);
    EXPECT_EQ(lobby->getStorePage(), nullptr);
}

TEST_F(ModifyInfoPageTest, EachAnswerChangesThePlayerAndThePageAsItSays)
{
    // applied says whether the player takes over the form's name and sex. openAfterBox is the
    // page's state once the box, if there is one, has been closed.
    struct Case {
        const char* what;
        bool backShown;
        std::string answer;
        std::string box; // empty: none
        bool applied;
        bool openAfterBox;
    };
    // A success in completion mode closes the page without a box, and a taken name leaves it open
    // there so that another can be tried. "4242x" counts as a success in spite of the trailing
    // letter. 99999999999 is larger than 2147483647, the highest signed 32-bit value, and ends in
    // the failure box although its code is 0.
    const Case cases[] = {
        { "success", true, R"({"code":0,"imgId":"4242x"})", text("MODIFY_OK_NOTE"), true, false },
        { "success in completion mode", false, R"({"code":0,"imgId":"77"})", "", true, false },
        { "name taken", true, R"({"code":-2})", text("MODIFY_NAME_USED_ERROR"), false, false },
        { "name taken in completion mode", false, R"({"code":-2})", text("MODIFY_NAME_USED_ERROR"), false,
            true },
        { "refused", true, R"({"code":3})", text("MODIFY_FAIL_ERROR"), false, false },
        { "no code", true, R"({"imgId":"5"})", text("MODIFY_FAIL_ERROR"), false, false },
        { "a photo id past 32 bits", true, R"({"code":0,"imgId":"99999999999"})", text("MODIFY_FAIL_ERROR"),
            false, false },
    };
    lobby = enterLobby();
    ASSERT_NE(lobby, nullptr);
    settle(front, SERVER_TYPE_FEP);
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UserData* user = UserData::getInstance();
        // A success changes the name, the sex and the photo, so all three are set back for each
        // case. Otherwise "Bob" would already be the player's name and would no longer be a
        // change.
        user->SetUserName("Ann");
        user->SetSex(2);
        user->SetPhotoID(kPicture);
        boxes.clear();
        screen.clear();
        // The events are cleared with the boxes and the screen log, so the count of 1 or 0 below
        // belongs to this case alone.
        kit.clearEvents();
        web.answer(kPage, c.answer);
        // One page serves all cases, and each showing chooses the mode anew, so nothing of the
        // mode before may remain.
        lobby->showModifyInfoPageWith(c.backShown);
        kit.stepSeconds(0.3);
        setName("Bob");
        ASSERT_TRUE(kit.tap("modify_info_page/male_button"));
        submit();
        ASSERT_EQ(updates(++sent).size(), sent);
        settleWeb();
        EXPECT_NE(std::find(screen.begin(), screen.end(), "overlay 60"), screen.end());
        EXPECT_NE(std::find(screen.begin(), screen.end(), "hide overlay"), screen.end());
        EXPECT_EQ(user->GetUserName(), c.applied ? "Bob" : "Ann");
        EXPECT_EQ(user->GetSex(), c.applied ? 1 : 2);
        // A refused answer must not announce a new head, as listeners would refresh without any
        // change.
        EXPECT_EQ(kit.eventCount(events::kHeadHaveUpdate), c.applied ? 1u : 0u);
        if (c.box.empty()) {
            EXPECT_TRUE(boxes.empty());
        } else {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, c.box);
            EXPECT_TRUE(page()->isVisible()) << "open until the box's button";
            // The count is taken before the button is pressed, because the request for the
            // player's data goes out only then. Counting afterwards could already include it.
            const size_t asks = front.countOf(frontmsg::kUserInfoRequest);
            pressBoxButton(false);
            if (c.applied) {
                EXPECT_EQ(received(front, frontmsg::kUserInfoRequest, asks + 1).size(), asks + 1)
                    << "the player's data asked for again";
            }
        }
        kit.stepSeconds(0.3);
        EXPECT_EQ(page()->isVisible(), c.openAfterBox);
    }
    EXPECT_EQ(UserData::getInstance()->GetPhotoID(), kPicture) << "set back by the last case";
}

TEST_F(ModifyInfoPageTest, ASuccessStoresTheReturnedPhotoIdAndMovesTheTakenPhoto)
{
    ASSERT_NE(openFromTab(), nullptr);
    // The button only asks for a photo and names the file it should go to. The test then plays the
    // camera: it writes the file at that path and dispatches the success event.
    ASSERT_TRUE(kit.tap("modify_info_page/photo_button"));
    ASSERT_EQ(photoAsks.size(), 1u);
    const std::string path = photoAsks[0];
    EXPECT_EQ(path, kit.writablePath() + "TakePhoto.jpg");
    const std::string photo = jpegBytes(90);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << photo;
    // The event carries the address of a string that is not const, so it gets a copy and path
    // stays as the value to compare with.
    std::string copy = path;
    kit.dispatcher()->dispatchCustomEvent(events::kTakePhotoSuccess, &copy);
    EXPECT_TRUE(page()->isPhotoChanged());
    EXPECT_EQ(page()->getPhotoPath(), path);
    // The old texture is retained so that it stays alive. If it were freed, a new texture could be
    // given the same address and the comparison below would fail by chance.
    const engine::testkit::Retained<engine::Texture2D> before(page()->getAvatar()->getTexture());
    kit.step();
    EXPECT_NE(page()->getAvatar()->getTexture(), before.get()) << "the cut photo is shown in the next frame";
    // As wide as the photo button, inside its border.
    AvartarView* avatar = page()->getAvatar();
    // The cut photo may differ in size from the picture before it, so the scale has to be worked
    // out again to keep the shown width at 184.
    EXPECT_FLOAT_EQ(avatar->getContentSize().width * avatar->getScale(), 184);
    ASSERT_NE(avatar->getBorder(), nullptr);
    EXPECT_EQ(avatar->getBorder()->getPosition(),
        engine::Vec2(avatar->getContentSize().width / 2, avatar->getContentSize().height / 2));
    EXPECT_GT(avatar->getBorder()->getContentSize().width * avatar->getBorder()->getScale(),
        avatar->getContentSize().width);

    // Only the photo changed: sent at once, with the picture.
    UserData::getInstance()->setNameChangedTimes(5);
    web.answer(kPage, R"({"code":0,"imgId":"4242"})");
    submit();
    const std::vector<peers::WebCall> calls = updates(1);
    ASSERT_EQ(calls.size(), 1u);
    const auto parts = multipartParts(calls[0].body);
    // The five form fields come first and the picture is the sixth, at index 5. Its bytes must
    // equal the file that was written, with no second encoding.
    ASSERT_EQ(parts.size(), 6u);
    EXPECT_EQ(parts[5].first, "filedata");
    EXPECT_EQ(parts[5].second, photo);
    EXPECT_NE(calls[0].body.find("Content-Type: image/jpeg\r\n"), std::string::npos);
    settleWeb();
    EXPECT_EQ(UserData::getInstance()->GetPhotoID(), 4242);
    EXPECT_EQ(UserData::getInstance()->GetFaceUrl(), "4242.jpg");
    // The taken photo is moved to the name made from the returned id, 4242. The new file must
    // exist and the old path must be empty, or an old photo could be found there later.
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(kit.writablePath() + "4242.jpg"));
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(path));
    EXPECT_TRUE(engine::testkit::screenshot(kit, "ProfilePageSaved"));
}

TEST_F(ModifyInfoPageTest, APhotoWhileHiddenChangesNothingAndTheNewUserIsReported)
{
    ASSERT_NE(openFromTab(), nullptr);
    kit.pressBack();
    kit.stepSeconds(0.3);
    ASSERT_FALSE(page()->isVisible());
    const std::string path = kit.writablePath() + "TakePhoto.jpg";
    // A real photo file is written, so it is the hidden page and not a missing file that makes the
    // event have no effect.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << jpegBytes(30);
    std::string copy = path;
    engine::Texture2D* before = page()->getAvatar()->getTexture();
    kit.dispatcher()->dispatchCustomEvent(events::kTakePhotoSuccess, &copy);
    kit.step();
    EXPECT_FALSE(page()->isPhotoChanged());
    EXPECT_EQ(page()->getPhotoPath(), "");
    EXPECT_EQ(page()->getAvatar()->getTexture(), before);

    // A new user's submit is reported even when the server refuses it.
    UserData::getInstance()->setNewUser(true);
    web.answer(kPage, R"({"code":3})");
    ASSERT_TRUE(kit.tap("my_page/button_userinfo"));
    kit.stepSeconds(0.3);
    setName("Bob");
    submit();
    ASSERT_EQ(updates(1).size(), 1u);
    settleWeb();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, text("MODIFY_FAIL_ERROR"));
    ASSERT_EQ(pageReports().size(), 1u);
    EXPECT_EQ(pageReports()[0].kind, "onEvent");
    EXPECT_EQ(pageReports()[0].name, "REG完善个人信息");
    EXPECT_TRUE(pageReports()[0].parameters.empty());
    // The photo file still lies on disk, but the page never took its path, so the request has the
    // five form fields and no picture part.
    EXPECT_EQ(multipartParts(web.callsTo(kPage)[0].body).size(), 5u) << "the file is no picture path";
}

TEST_F(ModifyInfoPageTest, AnAnswerThatIsNoJsonShowsTheSystemBoxAndChangesNothing)
{
    ASSERT_NE(openFromTab(), nullptr);
    // The answer cannot be parsed, unlike a JSON answer without a code, which ends in the page's
    // own failure box.
    web.answer(kPage, "<html>busy</html>");
    setName("Bob");
    submit();
    ASSERT_EQ(updates(1).size(), 1u);
    settleWeb();
    EXPECT_TRUE(shown("system box UserManage::LoadUsers parse json error!"));
    EXPECT_EQ(systemBoxTitles.back(), "Error");
    EXPECT_EQ(UserData::getInstance()->GetUserName(), "Ann");
    // The message comes in a system box, which is recorded apart from the game's own boxes, so
    // this list must stay empty.
    EXPECT_TRUE(boxes.empty());
    kit.stepSeconds(0.3);
    // With no game box there is no button to close the page, so it stays open and the player can
    // submit again.
    EXPECT_TRUE(page()->isVisible());
}
