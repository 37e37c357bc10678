// The club information page: what it shows and where (values beside their captions, stars,
// time left, city), what the creator edits on the wire (the flag, the description with the
// buttons resting while it is typed), leaving and dismissing with the models' marks on real
// frames (only this club's dismissal or deletion closes the page), the member list, and the
// photo chain: the platform's photo, the texture dropped and read again, the multipart
// upload, the answer's picture id checked before use, the edit and the download; screenshots.
#include "ClubPagesFixture.h"

#include "Scenes/Home/clubs/ClubInfoPage.h"
#include "Scenes/Home/clubs/ClubLevelPage.h"
#include "Scenes/Home/clubs/ClubMemberPage.h"
#include "base/TextFormat.h"
#include "kit/Keyboard.h"
#include "network/AvartarView.h"

#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Text.h"

#include <ctime>

using namespace clubpages;

namespace {

constexpr int kClub = 7;
// The frozen present, in seconds. Level ends are written as offsets from it, so the expected time
// left does not change with the day the tests run.
constexpr long long kClock = 1800000000LL;

std::string text(const char* id)
{
    return TextTable::getInstance()->getTextByID(id);
}

// Gives null when the widget is missing or is not a text.
engine::ui::Text* textOf(ClubInfoPage* page, const char* name)
{
    return dynamic_cast<engine::ui::Text*>(page->findWidget(name));
}

// The payload of an edit request, with the fields in the order they are read from the wire. The
// defaults stand for a request that did not arrive.
struct Edit {
    int clubId = 0;
    long long pictureId = 0;
    int cityId = 0;
    bool managersCreate = false;
    std::string description;
};

} // namespace

class ClubInfoPageTest : public ClubWebPagesTest {
protected:
    // The clock is fixed before a page opens, because the time left is worked out from it. The
    // city table is parsed so that city 201 has a name to show.
    void SetUp() override
    {
        ClubWebPagesTest::SetUp();
        clubrules::setClock([] { return kClock; });
        ConfigManager::getInstance()->parseCityCfg();
    }
    // A club made by the player, with a value in each field the page shows or sends back. Its
    // level ends in 50 hours and 59 seconds, which must read as 2 days and 2 hours with the
    // seconds dropped. The picture id is larger than 32 bits, so a shortened copy would be
    // noticed.
    Club ownClub() const
    {
        Club club { kClub, "Poker nights", static_cast<int>(kSelfId), 4 };
        club.levelEnd = kClock + 50 * 3600 + 59;
        club.city = 201;
        club.managersCreate = true;
        club.description = "Fridays";
        club.picture = 0x100000055LL;
        return club;
    }
    // The club has to be in the model before the page is shown, since the page is opened by id
    // alone. The half second lets the page finish opening before a test touches it.
    ClubInfoPage* open(const Club& club)
    {
        giveClubs({ club });
        lobby->showClubInfoPage(club.id);
        kit.stepSeconds(0.5);
        return lobby->getClubInfoPage();
    }
    // Returns the edit request at position count, starting from 1. With fewer frames the default
    // Edit comes back, so the caller's comparison with club 7 fails cleanly instead of reading
    // past the vector. The fields must be extracted in exactly this order, and the error check
    // catches a payload that is too short.
    Edit editOf(size_t count)
    {
        Edit edit;
        const std::vector<ReceivedFrame> frames = received(front, frontmsg::kClubModifyRequest, count);
        if (frames.size() < count)
            return edit;
        QMessage m = frames[count - 1].message();
        m >> edit.clubId >> edit.pictureId >> edit.cityId >> edit.managersCreate >> edit.description;
        EXPECT_FALSE(m.HasError());
        return edit;
    }
};

TEST_F(ClubInfoPageTest, TheCreatorSeesEverythingInPlace)
{
    ClubInfoPage* page = open(ownClub());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getLocalZOrder(), HomeScene::kZSubPage);
    // Opening asks for the members.
    EXPECT_EQ(intsOf(frontmsg::kClubInfoRequest, 1), std::vector<int> { kClub });
    EXPECT_EQ(kit.findAs<engine::Label>("club_info_page/title")->getString(), "Poker nights");
    // Pairs a value with the caption it stands beside, so that one loop can check the text and the
    // placement of each.
    struct Value {
        const char* name;
        const char* caption;
        std::string shown;
    };
    const Value values[] = {
        { "text_member", "Text_2_2", "12/50" },
        { "text_star", "Text_2", formatText(text("club_info_level"), 4) },
        { "text_user_id", "Text_2_1", "7" },
    };
    for (const Value& v : values) {
        SCOPED_TRACE(v.name);
        engine::ui::Text* value = textOf(page, v.name);
        engine::Node* caption = page->findWidget(v.caption);
        EXPECT_EQ(value->getString(), v.shown);
        // The value starts 10 units after the caption's right end. A caption at x 100 that is 80
        // wide puts its value at 190, so the place follows the width of the caption's text.
        EXPECT_FLOAT_EQ(
            value->getPositionX(), caption->getPositionX() + caption->getContentSize().width + 10);
        EXPECT_FLOAT_EQ(value->getPositionY(), caption->getPositionY());
    }
    EXPECT_EQ(textOf(page, "text_remain_time")->getString(), "2天 2小时");
    EXPECT_EQ(textOf(page, "text_city")->getString(), text("CITY_SHANGHAI"));
    // The expected date is built with the local time zone, as a fixed date could be off by a day
    // on a machine in another zone. tm_year counts from 1900 and tm_mon from 0, hence the
    // additions.
    const std::time_t created = 1600000000;
    std::tm local {};
    localtime_r(&created, &local);
    EXPECT_EQ(textOf(page, "text_comment_title_0")->getString(),
        formatText(text("club_info_created_time"), local.tm_year + 1900, local.tm_mon + 1, local.tm_mday));
    EXPECT_TRUE(
        dynamic_cast<engine::ui::CheckBox*>(page->findWidget("check_box_mng_create_match"))->isSelected());
    EXPECT_EQ(page->getDescBox()->getText(), "Fridays");
    EXPECT_EQ(page->getQuitButton()->getTitleText(), text("club_info_club_end"));
    EXPECT_TRUE(page->getPhotoButton()->isVisible());
    EXPECT_TRUE(page->getDescBox()->isEnabled());
    EXPECT_TRUE(page->findWidget("button_vip_remain")->isVisible());
    EXPECT_TRUE(page->findWidget("button_place")->isVisible());
    EXPECT_EQ(page->getAvatar()->getPhotoId(), 0x100000055LL);
    EXPECT_TRUE(page->getAvatar()->isClub());
    EXPECT_TRUE(engine::testkit::screenshot(kit, "ClubInformationCreator"));
}

TEST_F(ClubInfoPageTest, LevelStarsAndTimeLeftFollowTheClub)
{
    ClubInfoPage* page = open(ownClub());
    ASSERT_NE(page, nullptr);
    struct Case {
        int level;
        long long endFromNow;
        const char* timeLeft;
        int stars;
        float panelX;
    };
    // Level 1 shows no time even with an end ahead, and an end in the past reads as zero, not as a
    // negative time. One second short of 49 hours is 2 days and 0 hours, as begun hours do not
    // count. Level 9 stops at the seven stars there are. An even number of stars moves the panel
    // to 25, an odd number leaves it at 0.
    const Case cases[] = {
        { 1, 100 * 3600, "", 1, 0 },
        { 3, -3 * 3600, "0天 0小时", 3, 0 },
        { 4, 50 * 3600, "2天 2小时", 4, 25 },
        { 2, 49 * 3600 - 1, "2天 0小时", 2, 25 },
        { 9, 30 * 24 * 3600, "30天 0小时", 7, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The model's entry is changed in place and looked up again in each round. Nothing is
        // redrawn until UpdateLayerInfo is called, here with the value that stands for the club
        // already shown.
        ClubInfo* club = ClubData::getInstance()->getClubInfoById(kClub);
        club->level = c.level;
        club->levelEndTime = kClock + c.endFromNow;
        page->UpdateLayerInfo(ClubInfoPage::kShownClub);
        EXPECT_EQ(textOf(page, "text_remain_time")->getString(), c.timeLeft);
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(page->findWidget(("leven_star_" + std::to_string(i)).c_str())->isVisible(), i < c.stars)
                << i;
        EXPECT_FLOAT_EQ(page->findWidget("level_panel")->getPositionX(), c.panelX);
    }
}

TEST_F(ClubInfoPageTest, AnUnknownCityOrClubIsHandled)
{
    Club club = ownClub();
    // City 999 has no entry in the parsed table, so the page falls back to the text for an unknown
    // city.
    club.city = 999;
    ClubInfoPage* page = open(club);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(textOf(page, "text_city")->getString(), text("club_info_city_unknown"));
    // A club not among the player's: nothing changes and nothing is asked.
    settle(front, SERVER_TYPE_FEP);
    // The requests sent on opening have been settled before this count. Settling again after the
    // call gives a wrongly sent request time to arrive; without that, an unchanged count would
    // prove nothing.
    const size_t asked = front.countOf(frontmsg::kClubInfoRequest);
    page->UpdateLayerInfo(404);
    settle(front, SERVER_TYPE_FEP);
    EXPECT_EQ(front.countOf(frontmsg::kClubInfoRequest), asked);
    // The refused id must not replace the page's own, or later edits would go out for club 404.
    EXPECT_EQ(page->getClubId(), kClub);
    EXPECT_EQ(kit.findAs<engine::Label>("club_info_page/title")->getString(), "Poker nights");
}

TEST_F(ClubInfoPageTest, TheCreatorEditsTheFlagAndTheDescription)
{
    ClubInfoPage* page = open(ownClub());
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(kit.tap("club_info_page/check_box_mng_create_match"));
    // Touching the box sends the edit at once, without a save step. The request carries the whole
    // club, so the untouched picture, city and description must go out with their present values
    // beside the changed flag.
    Edit edit = editOf(1);
    EXPECT_EQ(edit.clubId, kClub);
    EXPECT_EQ(edit.pictureId, 0x100000055LL);
    EXPECT_EQ(edit.cityId, 201);
    EXPECT_FALSE(edit.managersCreate);
    EXPECT_EQ(edit.description, "Fridays");
    // The answer updates the model and the page.
    deliver(
        StandInServer::frame(frontmsg::kClubModifyReply,
            [](QMessage& m) { m << 0 << kClub << 0x100000055LL << 201 << false << std::string("Fridays"); }),
        events::kClubInfoChanged);
    EXPECT_FALSE(
        dynamic_cast<engine::ui::CheckBox*>(page->findWidget("check_box_mng_create_match"))->isSelected());

    ASSERT_TRUE(kit.tap("club_info_page/desc_box"));
    EXPECT_TRUE(page->isEditingDescription());
    engine::testkit::Keyboard keyboard;
    // Seven deletions remove exactly "Fridays", so the text sent later consists of the new words
    // alone.
    ASSERT_TRUE(keyboard.deleteBackward(7));
    ASSERT_TRUE(keyboard.type("Saturdays too"));
    // The buttons rest while the text is typed.
    kit.tap(engine::testkit::TestKit::centreOf(page->findWidget("button_vip_remain")));
    // The touch on the level button landed while the description was being edited, so no level
    // page may have been created.
    EXPECT_EQ(lobby->getClubLevelPage(), nullptr);
    ASSERT_TRUE(keyboard.pressReturn());
    // The buttons wake 0.1 s after the return key.
    kit.step(5);
    // Five steps are still short of the delay, so the page counts as editing. The further 0.1 s
    // takes it past the end, which pins the delay from both sides.
    EXPECT_TRUE(page->isEditingDescription());
    kit.stepSeconds(0.1);
    EXPECT_FALSE(page->isEditingDescription());
    // The second edit on the wire, the first being the one for the flag. Reading position 1 again
    // would give the old description.
    edit = editOf(2);
    EXPECT_EQ(edit.description, "Saturdays too");
    ASSERT_TRUE(kit.tap("club_info_page/button_vip_remain"));
    ASSERT_NE(lobby->getClubLevelPage(), nullptr);
    EXPECT_TRUE(lobby->getClubLevelPage()->isVisible());
    EXPECT_EQ(lobby->getClubLevelPage()->getClubId(), 7);
}

// The same club as in the other tests with only the creator changed. That alone turns the quit
// button from ending the club into leaving it, and takes away the photo, level and place buttons.
TEST_F(ClubInfoPageTest, AMemberOnlyReadsAndLeaves)
{
    Club club = ownClub();
    club.creator = 55;
    ClubInfoPage* page = open(club);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getQuitButton()->getTitleText(), text("club_info_quit_club"));
    EXPECT_FALSE(page->getPhotoButton()->isVisible());
    EXPECT_FALSE(page->getDescBox()->isEnabled());
    EXPECT_FALSE(page->findWidget("button_vip_remain")->isVisible());
    EXPECT_FALSE(page->findWidget("button_place")->isVisible());
    EXPECT_FALSE(
        dynamic_cast<engine::ui::CheckBox*>(page->findWidget("check_box_mng_create_match"))->isEnabled());
    EXPECT_TRUE(engine::testkit::screenshot(kit, "ClubInformationMember"));

    // The member list is there for everyone and follows the member answers.
    ASSERT_TRUE(kit.tap("club_info_page/button_member"));
    ASSERT_NE(lobby->getClubMemberPage(), nullptr);
    EXPECT_EQ(lobby->getClubMemberPage()->getClubId(), kClub);
    // The answer arrives while the list is open and names two members, one of them the player; the
    // table must follow it without being opened again.
    giveMembers(
        { { 101, 55, "Boss", 1700000000LL }, { 103, static_cast<int>(kSelfId), "Ann", 1700000000LL } });
    EXPECT_EQ(
        lobby->getClubMemberPage()->numberOfCellsInTableView(lobby->getClubMemberPage()->getTable()), 2);
    // The list lies over the information page, so it has to be gone before the quit button can be
    // touched.
    lobby->getClubMemberPage()->hide();
    kit.stepSeconds(0.5);

    ASSERT_TRUE(kit.tap("club_info_page/button_quit"));
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().text, text("club_info_quit_club_confire"));
    // Runs the action behind the box's second button directly. The request for leaving is expected
    // only after this confirmation.
    boxes.back().onSecond();
    EXPECT_EQ(intsOf(frontmsg::kClubQuitRequest, 1), std::vector<int> { kClub });
    // Sending the request does not close the page by itself; the server's answer with result 0
    // does.
    deliver(StandInServer::frame(frontmsg::kClubQuitReply, [](QMessage& m) { m << 0; }),
        events::kUserLeaveClubDone);
    kit.stepSeconds(0.5);
    EXPECT_FALSE(page->isVisible());
}

// The lobby model marks the dismissal answer and the deletion push before the page reads
// them; only this page's club closes it.
TEST_F(ClubInfoPageTest, OnlyThisClubsDismissalOrDeletionClosesThePage)
{
    ClubInfoPage* page = open(ownClub());
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(kit.tap("club_info_page/button_quit"));
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().text, text("club_info_club_end_confire"));
    EXPECT_EQ(boxes.back().firstButton, text("club_btn_canel"));
    boxes.back().onSecond();
    EXPECT_EQ(intsOf(frontmsg::kClubDismissRequest, 1), std::vector<int> { kClub });

    // One message and whether it should close the page. The id, written as a decimal string, is
    // also the name of the event that deliver is given.
    struct Case {
        const char* what;
        peers::Bytes frame;
        unsigned int msgId;
        bool closes;
    };
    // A dismissal answer carries a result and a club id, and closes the page only with result 0
    // and id 7. The removal push names the club by its title instead, after a kind: kind 1 for
    // "Other" concerns another club, and kind 3 is ignored even with this club's title.
    const Case cases[] = {
        { "another club dismissed",
            StandInServer::frame(frontmsg::kClubDismissReply, [](QMessage& m) { m << 0 << 9u; }),
            frontmsg::kClubDismissReply, false },
        { "this club's dismissal refused",
            StandInServer::frame(frontmsg::kClubDismissReply, [](QMessage& m) { m << 100 << 7u; }),
            frontmsg::kClubDismissReply, false },
        { "another club deleted",
            StandInServer::frame(
                frontmsg::kClubRemovedPush, [](QMessage& m) { m << 1 << std::string("Other"); }),
            frontmsg::kClubRemovedPush, false },
        { "an unknown kind for this club",
            StandInServer::frame(
                frontmsg::kClubRemovedPush, [](QMessage& m) { m << 3 << std::string("Poker nights"); }),
            frontmsg::kClubRemovedPush, false },
        { "this club dismissed",
            StandInServer::frame(frontmsg::kClubDismissReply, [](QMessage& m) { m << 0 << 7u; }),
            frontmsg::kClubDismissReply, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Shown again in each round, so that a page closed in one case cannot make the next case
        // pass or fail.
        page->show();
        kit.stepSeconds(0.5);
        deliver(c.frame, std::to_string(c.msgId).c_str());
        kit.stepSeconds(0.5);
        EXPECT_EQ(page->isVisible(), !c.closes);
    }
    // The deletion of this club closes it too.
    page->show();
    kit.stepSeconds(0.5);
    // Kind 2 with this club's title is the counterpart of the ignored kind 3 above: same name, but
    // a kind that the page acts on.
    deliver(StandInServer::frame(
                frontmsg::kClubRemovedPush, [](QMessage& m) { m << 2 << std::string("Poker nights"); }),
        std::to_string(frontmsg::kClubRemovedPush).c_str());
    kit.stepSeconds(0.5);
    EXPECT_FALSE(page->isVisible());
}

TEST_F(ClubInfoPageTest, ARemovalFromAnotherClubOnlyRefreshes)
{
    ClubInfoPage* page = open(ownClub());
    ASSERT_NE(page, nullptr);
    // Delivers a role push of kind 3 that names the player and the given club, which is the
    // message for being removed.
    auto kick = [&](int clubId) {
        deliver(StandInServer::frame(frontmsg::kClubRolePush,
                    [&](QMessage& m) { m << 3 << static_cast<int>(kSelfId) << clubId; }),
            events::kClubKickoutUser);
        kit.stepSeconds(0.5);
    };
    // The other club comes first, because the page must still be open for its removal to show that
    // nothing closes.
    kick(99);
    EXPECT_TRUE(page->isVisible());
    kick(kClub);
    EXPECT_FALSE(page->isVisible());
}

TEST_F(ClubInfoPageTest, ANewPhotoIsShownUploadedAndItsCheckedIdSentAndFetched)
{
    ClubInfoPage* page = open(ownClub());
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(kit.tap("club_info_page/photo_button"));
    ASSERT_EQ(photoAsks.size(), 1u);
    const std::string path = photoAsks[0];
    EXPECT_EQ(path, kit.writablePath() + "TakePhoto.jpg");

    // Needs more than 32 bits: cut to 32 it would be 1. The server sends it as a JSON string, and
    // it must reach both the edit request and the download address unchanged.
    const long long id = 0x200000001LL;
    // Both answers are prepared before the photo is handed over, since that starts the upload and
    // then, without further input, the edit and the download.
    web.answer("UploadClubImg.aspx", R"({"code":0,"imgId":")" + std::to_string(id) + "\"}");
    web.answer("clubimg/" + std::to_string(id) + ".jpg", jpegBytes(120));
    photoTaken(path, 60);
    // The texture is cached under the file's path. Each photo is written to the same path, so the
    // key alone cannot tell a new picture from an old one.
    engine::Texture2D* first = engine::TextureCache::getInstance()->getTextureForKey(path);
    ASSERT_NE(first, nullptr);
    settleWeb();
    const std::vector<peers::WebCall> uploads = web.callsTo("UploadClubImg.aspx");
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_NE(uploads[0].header("Content-Type").find("multipart/form-data"), std::string::npos);
    EXPECT_NE(uploads[0].body.find("Content-Type: image/jpeg\r\n"), std::string::npos);
    // The 64-bit id goes out whole in the edit, and the picture is fetched.
    const Edit edit = editOf(1);
    EXPECT_EQ(edit.pictureId, id);
    EXPECT_EQ(edit.description, "Fridays");
    EXPECT_EQ(web.callsTo("clubimg/" + std::to_string(id) + ".jpg").size(), 1u);

    // A second photo under the same name: the cached texture of the first is dropped.
    struct Case {
        const char* what;
        std::string answer;
        bool systemBox;
    };
    // An answer is used only with code 0 and a number as its id. "../../x" fails on the id, code 5
    // fails although 77 is a number, and "<html>" cannot be parsed at all; only this last one
    // raises the system box.
    const Case cases[] = {
        { "a path for an id", R"({"code":0,"imgId":"../../x"})", false },
        { "a refused upload", R"({"code":5,"imgId":"77"})", false },
        { "no JSON", "<html>", true },
    };
    // Starts at 1 for the download after the good upload. Each refused answer adds one more, so
    // the three rounds end at 4.
    size_t downloads = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Forgets what earlier rounds put on screen, so the count of system boxes below belongs to
        // this answer alone.
        screen.clear();
        web.answer("UploadClubImg.aspx", c.answer);
        // Held, so that the next texture cannot take its address.
        first->retain();
        photoTaken(path, 200);
        EXPECT_NE(engine::TextureCache::getInstance()->getTextureForKey(path), first);
        // Balances the retain above once the addresses have been compared. The pointer then moves
        // on to the new texture, which is the old one in the next round.
        first->release();
        first = engine::TextureCache::getInstance()->getTextureForKey(path);
        settleWeb();
        // No edit; the club's picture as it was is fetched again.
        EXPECT_EQ(front.countOf(frontmsg::kClubModifyRequest), 1u);
        // The id from the good upload must survive each refused answer.
        EXPECT_EQ(page->getClubInfo().pictureId, id);
        EXPECT_EQ(web.callsTo("clubimg/" + std::to_string(id) + ".jpg").size(), ++downloads);
        EXPECT_EQ(
            std::count(screen.begin(), screen.end(), "system box UserManage::LoadUsers parse json error!"),
            c.systemBox ? 1 : 0);
    }

    // Hidden, the page takes neither photo nor answer.
    page->hide();
    kit.stepSeconds(0.5);
    // Taken after hiding, as the base for the last check. The photo is then delivered to the
    // hidden page, and settleWeb leaves time for an upload that should not happen.
    const size_t uploadsBefore = web.callsTo("UploadClubImg.aspx").size();
    photoTaken(path, 30);
    settleWeb();
    EXPECT_EQ(web.callsTo("UploadClubImg.aspx").size(), uploadsBefore);
}
