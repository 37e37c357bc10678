// The club application page: the club as found, the apply button's state from the member
// list and the player's clubs, the stars, the client's club quota (equal still sends), and
// the application's answer: marked a success by the lobby model before the page reads it
// on a real frame, the button turns applied; a refusal keeps it; screenshot.
#include "ClubPagesFixture.h"

#include "Scenes/Home/clubs/ClubReqInfoPage.h"
#include "common/MsgBox.h"
#include "network/AvartarView.h"

#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Text.h"

using namespace clubpages;

namespace {

std::string text(const char* id)
{
    return TextTable::getInstance()->getTextByID(id);
}

} // namespace

class ClubReqInfoPageTest : public ClubPagesTest {
protected:
    // The base enters the lobby first. The VIP table is then parsed and the level set, since the
    // quota test depends on both.
    void SetUp() override
    {
        ClubPagesTest::SetUp();
        ConfigManager::getInstance()->parseVipCfg();
        UserData::getInstance()->SetVipLevel(0); // three clubs to join
    }
    // Shows the page and fills it from a club record, without a search. Lists given before the
    // call are what the button's first state is judged by.
    ClubReqInfoPage* open(const Club& club)
    {
        ClubReqInfoPage* page = lobby->showClubReqInfoPage();
        if (!page)
            return nullptr;
        // The page is handed a pointer into this vector. It is a fixture member, so the record
        // outlives open(); another open() clears it and hands over a new record.
        found.clear();
        // As the results page keeps it: the club of the answer.
        found.push_back(ClubInfo {});
        found.back().clubId = club.id;
        found.back().clubName = club.name;
        found.back().level = club.level;
        found.back().creatorName = "boss";
        found.back().createTime = club.created;
        found.back().description = club.description;
        found.back().memberCount = club.members;
        found.back().memberLimit = club.memberLimit;
        found.back().pictureId = club.picture;
        page->UpdateLayerInfo(&found.back());
        page->fromSearch = true;
        kit.stepSeconds(0.5);
        return page;
    }
    std::vector<ClubInfo> found;
};

TEST_F(ClubReqInfoPageTest, TheClubIsShownAsFound)
{
    // The braces give id, name, creator and level. The rest keeps the defaults of Club, which is
    // where the 12/50 below comes from.
    Club club { 44, "Found club", 55, 3 };
    club.description = "We play late";
    ClubReqInfoPage* page = open(club);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(kit.findAs<engine::Label>("club_req_info_page/title")->getString(), "Found club");
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(page->findWidget("text_member"))->getString(), "12/50");
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(page->findWidget("text_user_id"))->getString(), "44");
    engine::Node* caption = page->findWidget("Text_2_1");
    // The id is placed 10 units behind its caption's measured width, so it follows a caption of
    // another length.
    EXPECT_FLOAT_EQ(page->findWidget("text_user_id")->getPositionX(),
        caption->getPositionX() + caption->getContentSize().width + 10);
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(page->findWidget("text_creator_name"))->getString(),
        text("club_member_role_creator") + ": boss");
    EXPECT_EQ(page->getDescBox()->getText(), "We play late");
    EXPECT_FALSE(page->getDescBox()->isEnabled());
    // Neither clubs nor members have been given yet, so nothing speaks against applying.
    EXPECT_TRUE(page->getApplyButton()->isEnabled());
    EXPECT_EQ(page->getApplyButton()->getTitleText(), text("club_req_page_apply"));
    EXPECT_TRUE(engine::testkit::screenshot(kit, "ClubApplication"));

    struct Stars {
        int level;
        int shown;
        float panelX;
    };
    // At most seven stars are shown, so level 12 shows 7. The panel's place follows the level
    // itself and not the stars shown: 12 gives 25 although 7 gives 0. In these rows even levels
    // give 25 and odd ones 0.
    const Stars stars[] = { { 0, 0, 25 }, { 3, 3, 0 }, { 4, 4, 25 }, { 7, 7, 0 }, { 12, 7, 25 } };
    for (const Stars& s : stars) {
        SCOPED_TRACE(s.level);
        page->updateClubLevelUI(s.level);
        // Stars count from 0, so level 3 shows stars 0, 1 and 2 and hides 3 to 6.
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(
                page->findWidget(("leven_star_" + std::to_string(i)).c_str())->isVisible(), i < s.shown);
        EXPECT_FLOAT_EQ(page->findWidget("level_panel")->getPositionX(), s.panelX);
    }
}

TEST_F(ClubReqInfoPageTest, TheButtonKnowsMembersAndClubsAlreadyJoined)
{
    struct Case {
        const char* what;
        std::vector<Member> members;
        bool inPlayersClubs;
        const char* title;
        bool enabled;
    };
    // Two sources disable the button, each with its own title: the member list says joined, the
    // player's clubs say applied. Only when neither knows the player can the button be pressed.
    const Case cases[] = {
        { "the member list holds the player", { { 103, static_cast<int>(kSelfId), "Ann", 1 } }, false,
            "club_req_page_already_joined", false },
        { "among the player's clubs, not in the list", { { 101, 55, "Boss", 1 } }, true,
            "club_req_page_already_apply", false },
        { "an empty list and not among the clubs", {}, false, "club_req_page_apply", true },
        { "an empty list, among the clubs", {}, true, "club_req_page_already_apply", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both lists are replaced in every round, also with empty ones, so that nothing from the
        // round before decides the button. They have to be in place before open().
        giveClubs(
            c.inPlayersClubs ? std::vector<Club> { { 44, "Found club", 55, 3 } } : std::vector<Club> {});
        giveMembers(c.members);
        ClubReqInfoPage* page = open({ 44, "Found club", 55, 3 });
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->getApplyButton()->getTitleText(), text(c.title));
        EXPECT_EQ(page->getApplyButton()->isEnabled(), c.enabled);
    }
}

TEST_F(ClubReqInfoPageTest, TheClientQuotaLetsTheEqualCountApply)
{
    // Three joined clubs, the quota of VIP 0: still sent.
    giveClubs({}, { { 1, "a", 55, 1 }, { 2, "b", 55, 1 }, { 3, "c", 55, 1 } });
    ClubReqInfoPage* page = open({ 44, "Found club", 55, 3 });
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(kit.tap("club_req_info_page/button_quit"));
    const std::vector<ReceivedFrame> sent = received(front, frontmsg::kClubJoinRequest);
    // Three clubs against a quota of three still sends: the client holds back only above the quota
    // and leaves the equal count to the server.
    ASSERT_EQ(sent.size(), 1u);
    // The club id alone: the text is not sent.
    EXPECT_EQ(sent[0].bytes, StandInServer::frame(frontmsg::kClubJoinRequest, [](QMessage& m) { m << 44; }));
    EXPECT_TRUE(overlayShown());
    // Any answer that is not a success will do here: it ends the overlay and leaves the player
    // with three clubs.
    ASSERT_TRUE(front.send(StandInServer::frame(frontmsg::kClubJoinReply, [](QMessage& m) { m << 7; })));
    ASSERT_TRUE(stepUntil([] { return !overlayShown(); }));

    // Four: the box, nothing sent.
    giveClubs({}, { { 1, "a", 55, 1 }, { 2, "b", 55, 1 }, { 3, "c", 55, 1 }, { 4, "d", 55, 1 } });
    page = open({ 45, "Other club", 55, 3 });
    // Emptied so that the count below holds just the quota box, whatever the refusal above may
    // have recorded.
    boxes.clear();
    ASSERT_TRUE(kit.tap("club_req_info_page/button_quit"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, text("club_req_joined_club_limit"));
    EXPECT_EQ(boxes[0].firstButton, text("create_club_err_msg_btn"));
    settle(front, SERVER_TYPE_FEP);
    // The one request is the earlier application; the count would be 2 if the fourth club had not
    // stopped this one.
    EXPECT_EQ(front.countOf(frontmsg::kClubJoinRequest), 1u);
}

TEST_F(ClubReqInfoPageTest, TheAnswerMarkedASuccessTurnsTheButtonApplied)
{
    ClubReqInfoPage* page = open({ 44, "Found club", 55, 3 });
    ASSERT_NE(page, nullptr);
    struct Case {
        const char* what;
        int result;
        const char* box;
        bool applied;
    };
    // The success has to come last, because it disables the button that each round taps. A null
    // box means that no box is checked for that answer.
    const Case cases[] = {
        { "the club quota of the server", 100, "user_join_club_err_club_count_limit", false },
        { "another refusal", 5, nullptr, false },
        { "success", 0, nullptr, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        // Counted before the tap, so that the check at the end of the round sees only the list
        // requests this round caused.
        const size_t lists = front.countOf(frontmsg::kClubListRequest);
        ASSERT_TRUE(kit.tap("club_req_info_page/button_quit"));
        ASSERT_EQ(
            intsOf(frontmsg::kClubJoinRequest, 1, front.countOf(frontmsg::kClubJoinRequest) + 1).size(), 1u);
        // Refusals and the success are awaited alike, by the event named after the message id.
        deliver(StandInServer::frame(frontmsg::kClubJoinReply, [&](QMessage& m) { m << c.result; }),
            std::to_string(frontmsg::kClubJoinReply).c_str());
        EXPECT_EQ(page->getApplyButton()->isEnabled(), !c.applied);
        EXPECT_EQ(page->getApplyButton()->getTitleText(),
            text(c.applied ? "club_req_page_already_apply" : "club_req_page_apply"));
        if (c.box) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, text(c.box));
            EXPECT_EQ(boxes[0].firstButton, text("ERRORLNFO_BUTTON_A_01"));
            // Its button closes it, as the player would.
            const std::vector<MsgBox*> shown = fixture::boxesOn(kit.scene());
            ASSERT_EQ(shown.size(), 1u);
            // The box is closed before the next round, which has to reach the apply button beneath
            // it again.
            kit.tap(engine::testkit::TestKit::centreOf(shown[0]->getFirstButton()));
            kit.stepSeconds(0.5);
        }
        settle(front, SERVER_TYPE_FEP);
        // Only the success asks for the club list again, and exactly once; after a refusal the
        // count stays as it was.
        EXPECT_EQ(front.countOf(frontmsg::kClubListRequest), lists + (c.applied ? 1 : 0));
    }
}

// The members, asked for without the overlay as the page opens, may come while the
// application waits: the overlay stays for the application's own answer, and members that
// come after its success, before the club list knows of it, leave the button applied.
TEST_F(ClubReqInfoPageTest, TheMembersAnswerLeavesTheApplicationWaiting)
{
    ClubReqInfoPage* page = open({ 44, "Found club", 55, 3 });
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(kit.tap("club_req_info_page/button_quit"));
    EXPECT_TRUE(overlayShown());
    // The list names only account 55, so it gives the page no reason to call the player a member.
    giveMembers({ { 101, 55, "Boss", 1 } });
    EXPECT_TRUE(overlayShown());
    deliver(StandInServer::frame(frontmsg::kClubJoinReply, [](QMessage& m) { m << 0; }),
        std::to_string(frontmsg::kClubJoinReply).c_str());
    // Members again before the club list that the success asks for.
    giveMembers({ { 101, 55, "Boss", 1 } });
    // No club list has been given since the success, so the applied state can come neither from
    // the player's clubs nor from the members. It has to survive the second members' answer by
    // itself.
    EXPECT_EQ(page->getApplyButton()->getTitleText(), text("club_req_page_already_apply"));
    EXPECT_FALSE(page->getApplyButton()->isEnabled());
}
