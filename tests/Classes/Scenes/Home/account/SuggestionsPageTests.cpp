// The suggestions page opened from the settings page: the boxes and their limits typed
// into, the feedback request read back field by field with the session's token beside
// the id, an empty suggestion refused, every touch sending again with a thanks for each
// answer (also while hidden), a failed request leaving the texts, and the boxes emptied
// when the page goes; screenshot.
#include "PersonalPagesFixture.h"

#include "Scenes/Home/account/SettingPage.h"
#include "Scenes/Home/account/SuggestionsPage.h"
#include "kit/Keyboard.h"

#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"

#include <algorithm>

using namespace personalpages;

namespace {

// Both the prepared answers and the requests read back are keyed by this name, so the two always
// concern the same call.
constexpr const char* kPage = "PostFeedback.aspx";
// The code must be the number 0: among the bodies tried in the refusal test, this is the only one
// that earns a thanks.
constexpr const char* kTaken = R"({"code":0})";

} // namespace

// Every test starts with the page already opened through the settings page. The results are read
// from three places: the requests that reached the web peer, the lines gathered in screen, and the
// boxes of the page itself. Requests and lines add up over a test, so later checks use totals or a
// remembered starting count.
class SuggestionsPageTest : public PersonalPagesTest {
protected:
    void SetUp() override
    {
        PersonalPagesTest::SetUp();
        // Set before any touch on the submit button, so the token field of each request can be
        // compared with kToken.
        UserData::getInstance()->SetToken(kToken);
        lobby = openFromPersonalTab("button_setting");
        ASSERT_NE(lobby, nullptr);
        ASSERT_TRUE(kit.tap("setting_page/button_suggestion"));
        kit.stepSeconds(0.3);
        // The pointer is taken only after the settings button was tapped and some time stepped;
        // the tests then keep using it through hiding and showing the page.
        page = lobby->getSuggestionsPage();
        ASSERT_NE(page, nullptr);
    }
    // Types as a player would: the tap gives the box the input, the keyboard enters the text and
    // hiding it ends the editing. The limits are tested through this path, while setText is used
    // just to empty a box.
    void typeInto(const char* box, const std::string& typed)
    {
        ASSERT_TRUE(kit.tap(std::string("suggestions_page/") + box));
        engine::testkit::Keyboard keyboard;
        ASSERT_TRUE(keyboard.type(typed));
        ASSERT_TRUE(keyboard.hide());
    }
    void submit() { ASSERT_TRUE(kit.tap("suggestions_page/submit_button")); }
    // The count is the total since the test began, not the number of new requests: after two
    // touches, a third one is awaited with posts(3).
    std::vector<peers::WebCall> posts(size_t count) { return callsTo(kPage, count); }
    // Counts whole lines equal to the thanks text, so several thanks in one test are told apart
    // from one.
    size_t thanks() const
    {
        return static_cast<size_t>(
            std::count(screen.begin(), screen.end(), "system box " + text("SUGESTION_OK_NOTE")));
    }
    // Counts the box for a refusal by the server. The page's own refusal of an empty suggestion
    // uses another text, SUGESTION_ERROR_NOTE, and does not count here.
    size_t refusals() const
    {
        return static_cast<size_t>(
            std::count(screen.begin(), screen.end(), "system box " + text("SUGESTION_FAIL_NOTE")));
    }

    HomeScene* lobby = nullptr;
    SuggestionsPage* page = nullptr;
};

TEST_F(SuggestionsPageTest, OpensFromTheSettingsWithItsBoxesAndSendsTheTypedSuggestion)
{
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->getLocalZOrder(), HomeScene::kZSubPage);
    EXPECT_EQ(page->getFeedbackBox()->getPlaceHolder(), text("SUGESTION_INPUT_NOTE"));
    EXPECT_EQ(page->getContactBox()->getPlaceHolder(), text("SUGESTION_QQ_NOTE"));
    EXPECT_EQ(kit.findAs<engine::ui::Button>("suggestions_page/submit_button")->getTitleText(),
        text("SUGESTION_SUBMIT"));
    // The answer is prepared before the touch, so it is in place when the request arrives.
    web.answer(kPage, kTaken);
    // The text holds & and =, which separate fields in an encoded form, and the contact holds a
    // plus sign, which such a form reads as a space. Unless they are escaped on sending, the
    // fields read back would differ from what was typed.
    typeInto("feedback_box", "More tables & bigger blinds=yes");
    typeInto("contact_box", "+86 138");
    EXPECT_TRUE(engine::testkit::screenshot(kit, "SuggestionsPage"));
    submit();
    const std::vector<peers::WebCall> calls = posts(1);
    ASSERT_EQ(calls.size(), 1u);
    // The whole field list is compared, so a missing or an additional field fails as well as a
    // wrong value.
    EXPECT_EQ(calls[0].fields,
        (peers::FormFields { { "gameid", "7" }, { "id", std::to_string(kSelfId) }, { "token", kToken },
            { "feedback", "More tables & bigger blinds=yes" }, { "qq", "+86 138" } }));
    EXPECT_EQ(thanks(), 1u);
    EXPECT_EQ(systemBoxTitles.back(), text("SUGESTION_OK_TITLE"));
    // The page stays with both texts.
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->getFeedbackBox()->getText(), "More tables & bigger blinds=yes");
    EXPECT_EQ(page->getContactBox()->getText(), "+86 138");
}

TEST_F(SuggestionsPageTest, AnEmptySuggestionIsRefusedAndAnEmptyContactIsSent)
{
    // The contact is filled while the suggestion stays empty, so the refusal can only come from
    // the suggestion.
    typeInto("contact_box", "12345");
    submit();
    // Gives a request time to arrive; without this, finding no calls could merely mean that it was
    // checked too early.
    settleWeb();
    EXPECT_TRUE(shown("system box " + text("SUGESTION_ERROR_NOTE")));
    EXPECT_EQ(systemBoxTitles.back(), text("SUGESTION_ERROR_TITLE"));
    EXPECT_TRUE(web.callsTo(kPage).empty());

    page->getContactBox()->setText("");
    typeInto("feedback_box", "   ");
    submit();
    const std::vector<peers::WebCall> calls = posts(1);
    ASSERT_EQ(calls.size(), 1u) << "spaces are not empty";
    EXPECT_EQ(calls[0].field("feedback"), "   ");
    // The count shows that the contact field is present exactly once, and the next check that its
    // value is empty; an omitted field would fail here.
    EXPECT_EQ(calls[0].fieldCount("qq"), 1u);
    EXPECT_EQ(calls[0].field("qq"), "");
}

TEST_F(SuggestionsPageTest, TheBoxesRefuseCharactersPastTheirLimits)
{
    // Of 205 characters the last five are dropped and the first 200 stay.
    typeInto("feedback_box", std::string(205, 'x'));
    EXPECT_EQ(page->getFeedbackBox()->getText(), std::string(200, 'x'));
    // Of these 19 digits the first 15 stay.
    typeInto("contact_box", "1234567890123456789");
    EXPECT_EQ(page->getContactBox()->getText(), "123456789012345");
    // A Chinese character counts as one.
    page->getFeedbackBox()->setText("");
    std::string chinese;
    for (int i = 0; i < 201; ++i)
        chinese += "字";
    typeInto("feedback_box", chinese);
    // The character takes three bytes in UTF-8: 201 of them are 603 bytes, and the 200 kept are
    // 600. A limit counted in bytes would have cut the text after 66 characters.
    EXPECT_EQ(page->getFeedbackBox()->getText(), chinese.substr(0, 600));
}

TEST_F(SuggestionsPageTest, EachTouchSendsAgainAndEachAnswerThanksEvenWhenHidden)
{
    web.answer(kPage, kTaken);
    typeInto("feedback_box", "hello");
    // The two touches follow each other without waiting for an answer, so neither may block the
    // other.
    submit();
    submit();
    ASSERT_EQ(posts(2).size(), 2u);
    EXPECT_EQ(thanks(), 2u);

    // An answer that comes after the page went still thanks; the boxes are empty by then.
    web.answer(kPage, peers::HttpTestReply::text(kTaken).held());
    submit();
    // The request must have reached the server and its answer be held back before the back key is
    // pressed; otherwise the page might not yet have an answer outstanding when it goes.
    ASSERT_TRUE(web.http().waitForHeld(1, kWait));
    kit.pressBack();
    kit.stepSeconds(0.3);
    EXPECT_FALSE(page->isVisible());
    EXPECT_EQ(page->getFeedbackBox()->getText(), "");
    EXPECT_EQ(page->getContactBox()->getText(), "");
    // Released only after the page is hidden and its boxes are empty, so the third thanks belongs
    // to a hidden page.
    web.http().releaseHeld();
    ASSERT_EQ(posts(3).size(), 3u);
    EXPECT_EQ(thanks(), 3u);
}

TEST_F(SuggestionsPageTest, ARefusalInTheAnswerIsSaidAsOneAndKeepsTheTexts)
{
    // HTTP 200 each time; only the body says whether the suggestion was taken.
    struct Case {
        const char* what;
        const char* body;
        bool taken;
    };
    // Only a numeric 0 counts as taken. The string "0", a missing code, a body that is no JSON and
    // an empty body are all treated like a refusal.
    const Case cases[] = {
        { "taken", R"({"code":0})", true },
        { "refused: a stale sign-in or a text too long", R"({"code":-1})", false },
        { "another code", R"({"code":3})", false },
        { "no code", R"({"ok":true})", false },
        { "a code that is no number", R"({"code":"0"})", false },
        { "no JSON", "ok", false },
        { "empty", "", false },
    };
    typeInto("feedback_box", "hello");
    // Requests of earlier rounds stay in the list, so the expected total grows by one each round.
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The boxes of earlier rounds stay counted, so each round compares with its own start. In
        // the second round thanked is 1 and refused 0; after the refusal they must be 1 and 1.
        const size_t thanked = thanks(), refused = refusals();
        web.answer(kPage, c.body);
        submit();
        ASSERT_EQ(posts(++sent).size(), sent);
        // Waits for either kind of box, so that a wrong one ends the wait and fails in the precise
        // checks below.
        ASSERT_TRUE(stepUntil([&] { return thanks() + refusals() > thanked + refused; }));
        EXPECT_EQ(thanks(), thanked + (c.taken ? 1 : 0));
        EXPECT_EQ(refusals(), refused + (c.taken ? 0 : 1));
        EXPECT_EQ(systemBoxTitles.back(), text(c.taken ? "SUGESTION_OK_TITLE" : "SUGESTION_ERROR_TITLE"));
        EXPECT_EQ(page->getFeedbackBox()->getText(), "hello") << "kept for another try";
    }
}

TEST_F(SuggestionsPageTest, AFailedRequestThanksForNothingAndKeepsTheTexts)
{
    // Here the HTTP status itself is a failure, unlike the refusals above, which come with status
    // 200.
    web.answer(kPage, "busy", 500);
    typeInto("feedback_box", "hello");
    typeInto("contact_box", "777");
    submit();
    ASSERT_EQ(posts(1).size(), 1u);
    EXPECT_EQ(thanks(), 0u);
    EXPECT_GE(kit.eventCount(events::kHttpNetworkError), 1u);
    EXPECT_EQ(page->getFeedbackBox()->getText(), "hello");
    EXPECT_EQ(page->getContactBox()->getText(), "777");

    // The back key empties both; showing it again starts from the placeholders.
    kit.pressBack();
    kit.stepSeconds(0.3);
    ASSERT_TRUE(kit.tap("setting_page/button_suggestion"));
    kit.stepSeconds(0.3);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(lobby->getSuggestionsPage(), page) << "made once and kept";
    EXPECT_EQ(page->getFeedbackBox()->getText(), "");
    // The text of the box is empty while the displayed text is the placeholder, so both are read.
    EXPECT_EQ(page->getFeedbackBox()->getDisplayedText(), text("SUGESTION_INPUT_NOTE"));
}
