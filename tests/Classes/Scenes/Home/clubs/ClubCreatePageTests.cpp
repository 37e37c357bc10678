// The club creation page: the form as each opening resets it, the name cut when typing
// ends, the refusals before anything is sent, the city from the city page, the create
// request's fields and the answers that close the form, and the picture chain: the
// platform's photo, the cached texture dropped, the multipart upload, the answer's id
// checked before it names a file, the rename into the writable folder; screenshot.
#include "ClubPagesFixture.h"

#include "Scenes/Home/clubs/CityButton.h"
#include "Scenes/Home/clubs/CityListView.h"
#include "Scenes/Home/clubs/CitySelectPage.h"
#include "Scenes/Home/clubs/ClubCreatePage.h"
#include "base/TextFormat.h"
#include "common/MsgBox.h"

#include "engine/ui/Button.h"
#include "kit/Keyboard.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Text.h"

#include <filesystem>

using namespace clubpages;

namespace {

// Expected texts are looked up by id, so the checks hold whatever wording the table has.
std::string text(const char* id)
{
    return TextTable::getInstance()->getTextByID(id);
}

// The fields of a create request that the tests compare, in the order they are read. The defaults
// stand for a request that never came.
struct Create {
    std::string name;
    unsigned int picture = 0;
    int city = 0;
};

} // namespace

class ClubCreatePageTest : public ClubWebPagesTest {
protected:
    // The base class sets up first, then the tables are parsed. Unlike the city page's tests,
    // these use the city table as it is in the resources, so ids such as 201 must exist there.
    void SetUp() override
    {
        ClubWebPagesTest::SetUp();
        ConfigManager::getInstance()->parseVipCfg();
        ConfigManager::getInstance()->parseCityCfg();
        ConfigManager::getInstance()->parseClubShopCfgInfo();
        UserData::getInstance()->SetVipLevel(1); // two clubs to found
    }
    ClubCreatePage* open()
    {
        lobby->showClubCreatePage();
        kit.stepSeconds(0.5);
        return lobby->getClubCreatePage();
    }
    // The name must be that of a Text widget on this page, because the result of the cast is used
    // without a check.
    std::string field(ClubCreatePage* page, const char* name)
    {
        return dynamic_cast<engine::ui::Text*>(page->findWidget(name))->getString();
    }
    // Picks a city as a player would, turning the regions with the right arrow until the city
    // appears. It looks at three regions at most. It returns void because ASSERT and FAIL need
    // that, and they end this helper alone: the calling test runs on.
    void chooseCity(int cityId)
    {
        ASSERT_TRUE(kit.tap("club_create_page/button_area"));
        kit.stepSeconds(0.5);
        CitySelectPage* cities = lobby->getCitySelectPage();
        ASSERT_NE(cities, nullptr);
        for (int region = 0; region < 3; ++region) {
            for (CityButton* b : cities->getGrid()->getButtons()) {
                if (b->getCityInfo().cityid == cityId) {
                    kit.tap(engine::testkit::TestKit::centreOf(b->getSelectedBackground()));
                    kit.stepSeconds(0.5);
                    return;
                }
            }
            cities->onRightButtonClick();
        }
        FAIL() << "no city " << cityId;
    }
    // The count is the total since the test began, and the last of those requests is read: a
    // test's second creation is createOf(2). With too few frames the default Create comes back, so
    // the caller's comparison fails instead of reading past the end.
    Create createOf(size_t count)
    {
        Create c;
        const std::vector<ReceivedFrame> frames = received(front, frontmsg::kClubCreateRequest, count);
        if (frames.size() < count)
            return c;
        QMessage m = frames[count - 1].message();
        m >> c.name >> c.picture >> c.city;
        // Catches a request that ends before its third field. The test goes on, so the fields that
        // were read are still compared.
        EXPECT_FALSE(m.HasError());
        return c;
    }
    // Picks the lines that begin with "system box " and cuts off those 11 characters, so "system
    // box Hello" gives "Hello".
    std::vector<std::string> systemBoxes() const
    {
        std::vector<std::string> found;
        for (const std::string& line : screen)
            if (line.rfind("system box ", 0) == 0)
                found.push_back(line.substr(11));
        return found;
    }
};

TEST_F(ClubCreatePageTest, EachOpeningResetsTheFormButKeepsThePicture)
{
    giveClubs({ { 7, "Own club", static_cast<int>(kSelfId), 1 } });
    ClubCreatePage* page = open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getLocalZOrder(), HomeScene::kZSubPage);
    // Two clubs are allowed and one is owned already, which leaves 1.
    EXPECT_EQ(field(page, "text_can_create"), formatText(text("club_can_create_club"), 1));
    EXPECT_EQ(field(page, "text_area_tip"), text("club_city_not_null"));
    EXPECT_EQ(field(page, "text_cost"), "X0");
    EXPECT_EQ(page->getNameBox()->getText(), "");
    EXPECT_EQ(page->getChosenCity(), -1);
    EXPECT_FALSE(kit.find("club_create_page/btn_option")->isVisible());
    EXPECT_TRUE(engine::testkit::screenshot(kit, "ClubCreation"));

    // The form is filled in so that the next opening has something to reset.
    page->getNameBox()->setText("Aces");
    chooseCity(201);
    EXPECT_EQ(page->getChosenCity(), 201);
    EXPECT_EQ(field(page, "text_area_tip"), text("CITY_SHANGHAI"));
    // Back from the city page: the earlier city stays.
    ASSERT_TRUE(kit.tap("club_create_page/button_area"));
    kit.pressBack();
    kit.stepSeconds(0.5);
    EXPECT_EQ(page->getChosenCity(), 201);

    // The name and the city are gone after reopening. That the picture stays is checked at the end
    // of the picture test, where an uploaded id goes out with a reopened form.
    page->hide();
    kit.stepSeconds(0.5);
    open();
    EXPECT_EQ(page->getNameBox()->getText(), "");
    EXPECT_EQ(page->getChosenCity(), -1);
}

TEST_F(ClubCreatePageTest, TheNameIsCutWhenTypingEnds)
{
    ClubCreatePage* page = open();
    ASSERT_NE(page, nullptr);
    // One Chinese character, three bytes long in UTF-8.
    const std::string han = "\xE4\xB8\xAD";
    std::string nine;
    for (int i = 0; i < 9; ++i)
        nine += han;
    ASSERT_TRUE(kit.tap("club_create_page/name_box"));
    engine::testkit::Keyboard keyboard;
    ASSERT_TRUE(keyboard.type(nine + "abc"));
    ASSERT_TRUE(keyboard.pressReturn());
    // Twelve characters are typed and the final "c" is dropped. Counting a Chinese character as
    // two and a Latin letter as one, the kept name measures 9 * 2 + 2 = 20. It is 29 bytes long,
    // so a limit counted in bytes would have to be a different number.
    EXPECT_EQ(page->getNameBox()->getText(), nine + "ab");
}

TEST_F(ClubCreatePageTest, ANameAndACityComeFirstThenTheRequestGoesOut)
{
    ClubCreatePage* page = open();
    ASSERT_NE(page, nullptr);
    struct Case {
        const char* what;
        std::string name;
        int city;
        const char* refusal;
    };
    // Each case lacks one thing and has the other, so the refusal can be traced to it. The blanks
    // show that the name is trimmed before it is tested for being empty.
    const Case cases[] = {
        { "no name", "", 201, "club_plwase_input_club_name" },
        { "blanks only", "   ", 201, "club_plwase_input_club_name" },
        { "no city", "Aces", -1, "club_please_select_city" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        systemBoxTitles.clear();
        // Resets the form without reopening the page. Otherwise the city 201 of the second case
        // would still be chosen in the third, which needs none.
        page->UpDatePage();
        page->getNameBox()->setText(c.name);
        if (c.city != -1)
            page->onCitySelected(c.city);
        ASSERT_TRUE(kit.tap("club_create_page/button_create"));
        // An empty message under the refusal as its title.
        EXPECT_EQ(systemBoxTitles, std::vector<std::string> { text(c.refusal) });
    }
    settle(front, SERVER_TYPE_FEP);
    EXPECT_EQ(front.countOf(frontmsg::kClubCreateRequest), 0u);

    // Blanks at both ends are cut and the one between the words stays.
    page->getNameBox()->setText("  Aces high ");
    page->onCitySelected(201);
    // A city the table does not know changes nothing.
    page->onCitySelected(999);
    ASSERT_TRUE(kit.tap("club_create_page/button_create"));
    const Create sent = createOf(1);
    EXPECT_EQ(sent.name, "Aces high");
    EXPECT_EQ(sent.picture, 0u);
    EXPECT_EQ(sent.city, 201);
    EXPECT_TRUE(overlayShown());

    // A refusal closes the form and names the reason.
    deliver(StandInServer::frame(frontmsg::kClubCreateReply, [](QMessage& m) { m << 102; }),
        std::to_string(frontmsg::kClubCreateReply).c_str());
    kit.stepSeconds(0.5);
    EXPECT_FALSE(page->isVisible());
    // Asserted and not just expected, as back() on an empty list is undefined.
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().text, text("create_club_count_limit"));
    // Its button closes it, as the player would.
    const std::vector<MsgBox*> shown = fixture::boxesOn(kit.scene());
    ASSERT_EQ(shown.size(), 1u);
    // Left open, the box would still lie over the scene when the form is used again below.
    kit.tap(engine::testkit::TestKit::centreOf(shown[0]->getFirstButton()));
    kit.stepSeconds(0.5);

    // Success: the club joins the list and the profile is asked for again.
    open();
    page->getNameBox()->setText("Aces");
    page->onCitySelected(201);
    ASSERT_TRUE(kit.tap("club_create_page/button_create"));
    // The refused request above was the first, so this one is the second.
    ASSERT_EQ(createOf(2).name, "Aces");
    deliver(StandInServer::frame(frontmsg::kClubCreateReply,
                [](QMessage& m) {
                    // A zero result is followed by the new club, which the model can then add
                    // without asking for the list.
                    m << 0;
                    writeClub(m, { 70, "Aces", static_cast<int>(kSelfId), 1 });
                }),
        events::kClubListChanged);
    kit.stepSeconds(0.5);
    EXPECT_FALSE(page->isVisible());
    EXPECT_NE(ClubData::getInstance()->getClubInfoById(70), nullptr);
    // The count covers the whole test, so it also shows that the refusal did not ask for the
    // profile.
    EXPECT_EQ(received(front, frontmsg::kUserInfoRequest).size(), 1u);
}

TEST_F(ClubCreatePageTest, APictureIsShownUploadedAndNamedOnlyByAPlainNumber)
{
    ClubCreatePage* page = open();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(kit.tap("club_create_page/picture_button"));
    ASSERT_EQ(photoAsks.size(), 1u);
    const std::string path = photoAsks[0];
    EXPECT_EQ(path, kit.writablePath() + "ClubCreate.jpg");

    engine::Texture2D* before = page->getPictureSprite()->getTexture();
    // Held until the comparison below is done. Once the page lets go of it, the old texture could
    // be freed and the new one placed at the same address, which would make the two pointers
    // equal.
    before->retain();
    // The answer is set before the photo arrives, because the upload starts on the very next
    // frame.
    web.answer("UploadClubImg.aspx", R"({"code":0,"imgId":"77"})");
    photoTaken(path, 90);
    EXPECT_TRUE(kit.console().contains("TakePhotoSuccess Path:" + path));
    // The picture shows on the next frame, when the upload starts.
    kit.step();
    EXPECT_NE(page->getPictureSprite()->getTexture(), before);
    before->release();
    settleWeb();
    const std::vector<peers::WebCall> uploads = web.callsTo("UploadClubImg.aspx");
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_NE(uploads[0].header("Content-Type").find("multipart/form-data"), std::string::npos);
    EXPECT_EQ(page->getPictureIdText(), "77");
    // The uploaded file was renamed and not copied: it now bears the id as its name, and nothing
    // is left at the photo's path.
    EXPECT_TRUE(std::filesystem::exists(kit.writablePath() + "77"));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_GE(kit.eventCount(events::kHeadHaveUpdate), 1u);

    // Answers that name no file: the id and the files stay.
    struct Case {
        const char* what;
        std::string answer;
        bool systemBox;
    };
    // A lenient conversion would read "12.jpg" as 12, so the whole text has to be a number. The
    // refused upload carries a well-formed id, which shows that the code is looked at too. Text
    // that is not JSON is the one case that tells the player with a box.
    const Case cases[] = {
        { "a path for an id", R"({"code":0,"imgId":"../../evil"})", false },
        { "a number with a tail", R"({"code":0,"imgId":"12.jpg"})", false },
        { "a refused upload", R"({"code":4,"imgId":"88"})", false },
        { "no JSON", "oops", true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each case, since systemBoxes() reads everything recorded here.
        screen.clear();
        web.answer("UploadClubImg.aspx", c.answer);
        photoTaken(path, 30);
        kit.step();
        settleWeb();
        EXPECT_EQ(page->getPictureIdText(), "77");
        // The new photo is still under its own name, so no rename took place.
        EXPECT_TRUE(std::filesystem::exists(path));
        EXPECT_EQ(systemBoxes().size(), c.systemBox ? 1u : 0u);
    }
    EXPECT_FALSE(std::filesystem::exists(kit.writablePath() + "../../evil"));

    // The id goes with the club, also after the form was opened again.
    page->hide();
    kit.stepSeconds(0.5);
    open();
    page->getNameBox()->setText("Aces");
    page->onCitySelected(201);
    ASSERT_TRUE(kit.tap("club_create_page/button_create"));
    // The id is kept as text on the page and goes out as a number. It is still 77 although four
    // more uploads were answered since.
    EXPECT_EQ(createOf(1).picture, 77u);

    // Hidden, the page takes no photo.
    page->hide();
    kit.stepSeconds(0.5);
    // Compared with the count from just before, so the five uploads made above do not matter.
    const size_t uploadsBefore = web.callsTo("UploadClubImg.aspx").size();
    photoTaken(path, 50);
    // The same steps that started and finished the earlier uploads, so one begun by the hidden
    // page would have been counted.
    kit.step();
    settleWeb();
    EXPECT_EQ(web.callsTo("UploadClubImg.aspx").size(), uploadsBefore);
}
