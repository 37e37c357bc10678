// The club members page and the member's career page: rows with badge, own-row background
// and last login, the creator's role change and removal on the wire (the removal's frame
// compared byte by byte), what managers and members may not do, the refresh roads of a role
// change and a removal, a touched row beyond a shortened list, and removals from this club
// or another; screenshots.
#include "ClubPagesFixture.h"

#include "Scenes/Home/clubs/ClubMemberCell.h"
#include "Scenes/Home/clubs/ClubMemberPage.h"
#include "Scenes/Home/clubs/UserCareerRecordPage.h"
#include "base/TextFormat.h"
#include "network/AvartarView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <ctime>

using namespace clubpages;

namespace {

// Tests rely on this id twice: as the club the page is opened for, and, beside an unrelated 99, as
// the club a removal comes from.
constexpr int kClub = 7;
constexpr int kBob = 2001;
constexpr int kCy = 2002;
// Base time in seconds for the last logins. open() offsets it per member (+300, +100, 0, -5), so a
// row showing another member's login is built from a different value.
constexpr long long kLogin = 1700000000LL;

std::string text(const char* id)
{
    return TextTable::getInstance()->getTextByID(id);
}

} // namespace

// Each test starts with open(), then reaches rows by account rather than by position, since the
// list is sent in one order and shown in another. The lobby pointer comes from the base SetUp.
class ClubMemberPageTest : public ClubPagesTest {
protected:
    // The club's members as the information page asks for them, with the given role of the
    // signed-in player, and the page shown for that club.
    ClubMemberPage* open(int ownRole)
    {
        // The club's creator must agree with the member list below: the signed-in player for role
        // 101, otherwise account 55.
        giveClubs({ { kClub, "Own club", ownRole == 101 ? static_cast<int>(kSelfId) : 55, 3 } });
        // The members' answer carries no club id, so the request naming the club goes out first,
        // and is read back here before the answer is given.
        ClubData::getInstance()->RequestClubInfo(kClub);
        EXPECT_EQ(intsOf(frontmsg::kClubInfoRequest, 1), std::vector<int> { kClub });
        // Sent deliberately out of role order, with Cy first. Boss takes whichever role keeps one
        // creator in the list: 103 when the player is 101, and 101 when the player is, say, 102.
        giveMembers({ { 103, kCy, "Cy", kLogin + 300 }, { ownRole, static_cast<int>(kSelfId), "Ann", kLogin },
            { 102, kBob, "Bob", kLogin + 100 }, { ownRole == 101 ? 103 : 101, 55, "Boss", kLogin - 5 } });
        ClubMemberPage* page = lobby->showClubMemberPage();
        // A missing page is returned as null, so that the caller's ASSERT_NE reports it instead of
        // a crash here.
        if (page)
            page->setClubId(kClub);
        kit.stepSeconds(0.5);
        return page;
    }
    ClubMemberCell* rowOf(ClubMemberPage* page, ssize_t index)
    {
        // A missing cell and a cell of another class both come out as null; callers that may meet
        // either check for it.
        return dynamic_cast<ClubMemberCell*>(page->getTable()->cellAtIndex(index));
    }
    // The index in the model's list serves as the table row. It is worked out afresh on each call,
    // because a new list or a changed role can move a member. An account not in the list gives -1.
    ssize_t rowOfAccount(int accountId)
    {
        const std::vector<stClubMebData>& members = ClubData::getInstance()->GetClubMemberList();
        for (size_t i = 0; i < members.size(); ++i)
            if (members[i].accountId == accountId)
                return static_cast<ssize_t>(i);
        return -1;
    }
    // Opens the career page as a player would, by a tap on the row's name, so the row has to be on
    // screen. Returns null when the account has no row.
    UserCareerRecordPage* touchMember(ClubMemberPage* page, int accountId)
    {
        ClubMemberCell* row = rowOf(page, rowOfAccount(accountId));
        if (!row)
            return nullptr;
        kit.tap(engine::testkit::TestKit::centreOf(row->nameText));
        kit.stepSeconds(0.5);
        return lobby->getCareerPage();
    }
};

TEST_F(ClubMemberPageTest, RowsShowRoleBadgeOwnRowAndLastLogin)
{
    ClubMemberPage* page = open(101);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getLocalZOrder(), HomeScene::kZSubPage);
    ASSERT_EQ(page->numberOfCellsInTableView(page->getTable()), 4);
    // A null badge means that neither the badge text nor its button may be visible; colour and
    // picture are then left uncompared.
    struct Case {
        int account;
        const char* badge;
        engine::Color4B colour;
        const char* picture;
        bool own;
    };
    // The player is the creator here, so open() made account 55 a plain member: two rows with a
    // badge, two without.
    const Case cases[] = {
        { static_cast<int>(kSelfId), "club_member_role_creator", { 253, 74, 75, 255 }, "club/member/cjz.png",
            true },
        { kBob, "club_member_role_mng", { 155, 227, 154, 255 }, "club/member/gly.png", false },
        { kCy, nullptr, {}, nullptr, false },
        { 55, nullptr, {}, nullptr, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.account);
        ClubMemberCell* row = rowOf(page, rowOfAccount(c.account));
        ASSERT_NE(row, nullptr);
        // The two backgrounds exclude each other: exactly one is visible in a row, and the own one
        // only for the signed-in player.
        EXPECT_EQ(row->selfBackground->isVisible(), c.own);
        EXPECT_EQ(row->background->isVisible(), !c.own);
        EXPECT_EQ(row->badgeText->isVisible(), c.badge != nullptr);
        EXPECT_EQ(row->badgeButton->isVisible(), c.badge != nullptr);
        if (c.badge) {
            EXPECT_EQ(row->badgeText->getString(), text(c.badge));
            EXPECT_EQ(row->badgeText->getTextColor(), c.colour);
            EXPECT_EQ(row->badgeButton->getNormalFile(), c.picture);
        }
        EXPECT_FALSE(row->avatarView->isClub());
    }
    ClubMemberCell* bob = rowOf(page, rowOfAccount(kBob));
    EXPECT_EQ(bob->nameText->getString(), "Bob");
    // The expected day is worked out in the machine's own time zone, so the test does not depend
    // on where it runs. tm_year counts from 1900 and tm_mon from 0: 123 and 10 become 2023 and 11.
    const std::time_t login = static_cast<std::time_t>(kLogin + 100);
    std::tm local {};
    localtime_r(&login, &local);
    EXPECT_EQ(bob->loginText->getString(),
        formatText(
            text("club_member_last_login_time"), local.tm_year + 1900, local.tm_mon + 1, local.tm_mday));
    EXPECT_TRUE(engine::testkit::screenshot(kit, "ClubMembers"));
}

TEST_F(ClubMemberPageTest, TheCreatorRevokesAndGrantsAManagerOnTheWire)
{
    ClubMemberPage* page = open(101);
    ASSERT_NE(page, nullptr);
    UserCareerRecordPage* career = touchMember(page, kBob);
    ASSERT_NE(career, nullptr);
    EXPECT_TRUE(career->isVisible());
    EXPECT_EQ(career->getRoleText()->getString(), text("club_member_role_mng"));
    ASSERT_TRUE(engine::testkit::TestKit::isShown(career->getRoleButton()));
    // Bob is a manager, so the button offers to take the role away; after the answer below the
    // same button offers to grant it.
    EXPECT_EQ(career->getRoleButton()->getTitleText(), text("club_member_info_page_un_grand_mng"));
    EXPECT_EQ(career->getOptionButton()->getTitleText(), text("club_member_info_page_tichu"));
    // The career page asks for the member's statistics.
    EXPECT_EQ(intsOf(frontmsg::kWinLostRequest, 2), (std::vector<int> { kBob, 0 }));
    EXPECT_TRUE(engine::testkit::screenshot(kit, "ClubMemberCareer"));

    ASSERT_TRUE(kit.tap("career_page/button_grand"));
    // The fields are club, member and action. Action 2 revokes the manager, 1 grants it further
    // down, and 3 is the removal in the next test.
    EXPECT_EQ(intsOf(frontmsg::kClubRoleRequest, 3), (std::vector<int> { kClub, kBob, 2 }));
    EXPECT_TRUE(overlayShown());
    // The answer changes the role in the model, refreshes the career page and the list,
    // and asks for the club list again.
    const size_t lists = front.countOf(frontmsg::kClubListRequest);
    // A success carries the result 0, the action and the member. Waiting for the role event means
    // the model has changed before the pages are read.
    deliver(StandInServer::frame(frontmsg::kClubRoleReply, [](QMessage& m) { m << 0 << 2 << kBob; }),
        events::kClubUserRoleChanged);
    EXPECT_EQ(received(front, frontmsg::kClubListRequest, lists + 1).size(), lists + 1);
    EXPECT_EQ(career->getRoleButton()->getTitleText(), text("club_member_info_page_grand_mng"));
    // The row is looked up again, since Bob's new role may have given him another place in the
    // list.
    EXPECT_FALSE(rowOf(page, rowOfAccount(kBob))->badgeText->isVisible());
    // The overlay raised by the tap is checked as gone once the club list has been answered as
    // well.
    giveClubs({ { kClub, "Own club", static_cast<int>(kSelfId), 3 } });
    EXPECT_FALSE(overlayShown());

    ASSERT_TRUE(kit.tap("career_page/button_grand"));
    // The last argument picks the second role request; the first one is the revocation above.
    EXPECT_EQ(intsOf(frontmsg::kClubRoleRequest, 3, 2), (std::vector<int> { kClub, kBob, 1 }));
    // A refusal keeps the list and boxes the reason.
    deliver(StandInServer::frame(frontmsg::kClubRoleReply, [](QMessage& m) { m << 101; }),
        std::to_string(frontmsg::kClubRoleReply).c_str());
    // The refusal holds a result and nothing after it, so it is awaited by the event named after
    // the message id and not by the role event.
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().text, text("club_member_mng_count_linmit"));
    EXPECT_EQ(career->getRoleButton()->getTitleText(), text("club_member_info_page_grand_mng"));
}

TEST_F(ClubMemberPageTest, TheRemovalGoesOutRawWithoutTheOverlayAndClosesTheCareerPage)
{
    ClubMemberPage* page = open(101);
    ASSERT_NE(page, nullptr);
    UserCareerRecordPage* career = touchMember(page, kCy);
    ASSERT_NE(career, nullptr);
    ASSERT_TRUE(kit.tap("career_page/btn_option"));
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().text, text("club_member_tichu_confire"));
    EXPECT_EQ(boxes.back().firstButton, text("club_btn_canel"));
    EXPECT_EQ(boxes.back().secondButton, text("create_club_err_msg_btn"));
    // Cancelling sends nothing.
    boxes.back().onFirst ? boxes.back().onFirst() : void();
    // Settling first gives a frame sent by mistake time to arrive; without it a count of zero
    // would prove little.
    settle(front, SERVER_TYPE_FEP);
    EXPECT_EQ(front.countOf(frontmsg::kClubRoleRequest), 0u);

    // The record is emptied just before confirming, so the overlay count below covers the removal
    // alone and not the steps that led to it.
    screen.clear();
    boxes.back().onSecond();
    const std::vector<ReceivedFrame> sent = received(front, frontmsg::kClubRoleRequest);
    ASSERT_EQ(sent.size(), 1u);
    // The whole frame is compared, so a changed field order, width or header fails here even where
    // reading the values back would not show it.
    const peers::Bytes expected = StandInServer::frame(
        frontmsg::kClubRoleRequest, [](QMessage& m) { m << static_cast<unsigned int>(kClub) << kCy << 3; });
    EXPECT_EQ(sent[0].bytes, expected);
    EXPECT_EQ(std::count(screen.begin(), screen.end(), "overlay"), 0);

    // A removal is answered by the same message and event as a role change; action 3 is what makes
    // the career page close while the list stays open.
    deliver(StandInServer::frame(frontmsg::kClubRoleReply, [](QMessage& m) { m << 0 << 3 << kCy; }),
        events::kClubUserRoleChanged);
    kit.stepSeconds(0.5);
    EXPECT_FALSE(career->isVisible());
    EXPECT_TRUE(page->isVisible());
}

TEST_F(ClubMemberPageTest, NobodyManagesTheirOwnRowAndManagersManageNobody)
{
    ClubMemberPage* page = open(101);
    ASSERT_NE(page, nullptr);
    UserCareerRecordPage* career = touchMember(page, static_cast<int>(kSelfId));
    ASSERT_NE(career, nullptr);
    EXPECT_FALSE(career->getRoleButton()->isVisible());
    EXPECT_FALSE(career->getOptionButton()->isVisible());
    // The career page and then the list are closed, and the model's members emptied, so that the
    // second half starts from a fresh open() with the other role.
    career->hide();
    kit.stepSeconds(0.5);

    // The same player as a manager: Bob's career page offers nothing.
    ClubData::getInstance()->GetClubMemberList().clear();
    page->hide();
    kit.stepSeconds(0.5);
    page = open(102);
    ASSERT_NE(page, nullptr);
    // Cy is a plain member, whom the creator could remove in the test above; a manager is offered
    // neither button.
    career = touchMember(page, kCy);
    ASSERT_NE(career, nullptr);
    EXPECT_FALSE(career->getRoleButton()->isVisible());
    EXPECT_FALSE(career->getOptionButton()->isVisible());
}

TEST_F(ClubMemberPageTest, ARefreshFollowsTheShownMemberOrLeavesTheCareerPageAlone)
{
    ClubMemberPage* page = open(101);
    ASSERT_NE(page, nullptr);
    const ssize_t cyRow = rowOfAccount(kCy);
    UserCareerRecordPage* career = touchMember(page, kCy);
    ASSERT_NE(career, nullptr);
    ASSERT_EQ(career->getMember().accountId, kCy);

    struct Case {
        const char* what;
        std::vector<Member> members;
        int shownAfter;
    };
    // Cy's row is the third (the creator and the manager sort ahead). Cy still there, he is
    // shown again; Cy gone, the first member is shown; a list no longer holding the touched
    // row leaves the career page as it was.
    ASSERT_EQ(cyRow, 2);
    const Member ann { 101, static_cast<int>(kSelfId), "Ann", kLogin };
    const Member bob { 102, kBob, "Bob", kLogin };
    // The cases share one page and run in order. The second leaves the player's own account shown,
    // and the third expects that same account because nothing may change: touched row 2 does not
    // exist in a list of one.
    const Case cases[] = {
        { "Cy still there", { ann, bob, { 103, kCy, "Cy", kLogin } }, kCy },
        { "Cy removed", { ann, bob, { 103, 55, "Boss", kLogin } }, static_cast<int>(kSelfId) },
        { "a list shorter than the touched row", { bob }, static_cast<int>(kSelfId) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        giveMembers(c.members);
        page->UpdatePage();
        EXPECT_EQ(career->getMember().accountId, c.shownAfter);
        // The table follows the new list in each case, even when the career page is left alone.
        EXPECT_EQ(page->numberOfCellsInTableView(page->getTable()), static_cast<ssize_t>(c.members.size()));
    }
}

TEST_F(ClubMemberPageTest, ARemovalFromAnotherClubRefreshesAndFromThisOneHides)
{
    ClubMemberPage* page = open(101);
    ASSERT_NE(page, nullptr);
    // The push holds action 3, the removed player and the club. The player is the same in both
    // calls, so the club id alone decides between refreshing and hiding.
    auto kick = [&](int clubId) {
        deliver(StandInServer::frame(frontmsg::kClubRolePush,
                    [&](QMessage& m) { m << 3 << static_cast<int>(kSelfId) << clubId; }),
            events::kClubKickoutUser);
        kit.stepSeconds(0.5);
    };
    // The other club comes first, because the page has to be still open for the second removal to
    // hide it.
    kick(99);
    EXPECT_TRUE(page->isVisible());
    kick(kClub);
    EXPECT_FALSE(page->isVisible());
}
