// A club member's career page opened from a row of the club members page, against the
// stand-in front-end server: the statistics request of each fill read back, the answer's
// counts, rates and rings (and the answers it must not take), who sees the manager and remove
// buttons, the analysis (free with the VIP detail for the own record, paid for another
// member's, with the diamond check), the events that take the page away, and the friend
// mode that nothing opens; screenshots.
#include "ClubPagesFixture.h"

#include "Scenes/Home/clubs/ClubMemberCell.h"
#include "Scenes/Home/clubs/ClubMemberPage.h"
#include "Scenes/Home/clubs/UserCareerRecordPage.h"
#include "Scenes/Home/model/AccountRecords.h"

#include "engine/render/ProgressTimer.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using namespace clubpages;

namespace {

constexpr int kClub = 7;
constexpr int kBob = 2001;
constexpr int kCy = 2002;
constexpr int kBoss = 55;

std::string text(const char* id)
{
    return TextTable::getInstance()->getTextByID(id);
}

struct Statistic {
    unsigned int account = 0;
    int matches = 0;
    int hands = 0;
    int won = 0;
    long long bringIn = 0;
    int putIn = 0;
};

// An answer to the statistics request, the whole record as the server sends it.
peers::Bytes statisticReply(const Statistic& s)
{
    return StandInServer::frame(frontmsg::kWinLostReply, [&](QMessage& q) {
        q << 0 << s.account << 1 << s.matches << s.hands << s.won << 0 << 0 << 0 << 0 << s.bringIn << -5LL
          << 0 << 0 << 0;
        for (int i = 0; i < tagTexasAccountStatistic::kLeadingCounters; ++i)
            q << (i == tagTexasAccountStatistic::kPotEntryCounter ? s.putIn : 40 + i);
        // The two doubles and the last counters are left off (the stream writes no doubles).
    });
}

} // namespace

class UserCareerRecordPageTest : public ClubPagesTest {
protected:
    void SetUp() override
    {
        ClubPagesTest::SetUp();
        ConfigManager::getInstance()->parseVipCfg();
    }

    // The club's members with the given role of the signed-in player, the members page shown.
    ClubMemberPage* openMembers(int ownRole, bool ownInList = true)
    {
        giveClubs({ { kClub, "Own club", ownRole == 101 ? static_cast<int>(kSelfId) : kBoss, 3 } });
        std::vector<Member> members { { 103, kCy, "Cy", 0 }, { 102, kBob, "Bob", 0 },
            { ownRole == 101 ? 103 : 101, kBoss, "Boss", 0 } };
        if (ownInList)
            members.push_back({ ownRole, static_cast<int>(kSelfId), "Ann", 0 });
        giveMembers(members);
        ClubMemberPage* page = lobby->showClubMemberPage();
        if (page)
            page->setClubId(kClub);
        kit.stepSeconds(0.5);
        return page;
    }

    // Touches the member's row as a person would; the career page it opened.
    UserCareerRecordPage* touchMember(ClubMemberPage* page, int accountId)
    {
        const std::vector<stClubMebData>& members = ClubData::getInstance()->GetClubMemberList();
        for (size_t i = 0; i < members.size(); ++i)
            if (members[i].accountId == accountId) {
                auto* row
                    = dynamic_cast<ClubMemberCell*>(page->getTable()->cellAtIndex(static_cast<ssize_t>(i)));
                if (!row)
                    return nullptr;
                kit.tap(engine::testkit::TestKit::centreOf(row->nameText));
                kit.stepSeconds(0.5);
                return lobby->getCareerPage();
            }
        return nullptr;
    }

    std::string shown(const char* name, const char* page = "career_page")
    {
        engine::Node* found = kit.find(std::string(page) + "/" + name);
        if (auto* label = dynamic_cast<engine::ui::Text*>(found))
            return label->getString();
        if (auto* label = dynamic_cast<engine::Label*>(found))
            return label->getString();
        return "<none>";
    }

    // The numbers on the page: tables, hands, bring-in, put-in rate, win rate.
    std::vector<std::string> numbers()
    {
        return { shown("text_total_match"), shown("text_total_hands"), shown("text_total_bring_in"),
            shown("text_win_rate"), shown("text_ruchi_rate") };
    }

    // Sends the answer and steps until the lobby model has dispatched it.
    void answer(const peers::Bytes& frame) { deliver(frame, events::kWinLostInfo); }

    size_t analysisOpenings() const
    {
        size_t n = 0;
        for (const HomeScene::PageCall& call : lobby->getPageCalls())
            n += call.operation == "showUserPreferenceAnalysisPage" ? 1 : 0;
        return n;
    }
};

TEST_F(UserCareerRecordPageTest, EachFillAsksAndTheAnswerFillsNumbersRatesAndRings)
{
    ClubMemberPage* members = openMembers(101);
    ASSERT_NE(members, nullptr);
    UserCareerRecordPage* page = touchMember(members, kBob);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->getLocalZOrder(), HomeScene::kZSubPage);
    EXPECT_EQ(shown("text_nickname"), "Bob");
    EXPECT_EQ(shown("text_id"), "ID:2001");
    EXPECT_EQ(shown("text_member_role"), text("club_member_role_mng"));
    EXPECT_EQ(intsOf(frontmsg::kWinLostRequest, 2), (std::vector<int> { kBob, 0 }));
    // The rings before any answer.
    EXPECT_FLOAT_EQ(page->getPutInRing()->getPercentage(), 50);
    EXPECT_FLOAT_EQ(page->getWinRing()->getPercentage(), 25);

    // 8 hands, 3 won, 2 with chips put in; a bring-in past 32 bits.
    answer(statisticReply({ kBob, 5, 8, 3, 123456789012LL, 2 }));
    EXPECT_EQ(numbers(), (std::vector<std::string> { "5", "8", "123456789012", "25.0%", "37.5%" }));
    EXPECT_FLOAT_EQ(page->getPutInRing()->getPercentage(), 25);
    EXPECT_FLOAT_EQ(page->getWinRing()->getPercentage(), 37.5f);
    // The whole record is kept for the analysis.
    EXPECT_EQ(page->getStatistic().texasStatistic.counters[0], 40);
    EXPECT_EQ(page->getStatistic().texasStatistic.counters[24], 64);
    EXPECT_EQ(page->getStatistic().totalResult, -5);
    kit.stepSeconds(0.5);
    EXPECT_TRUE(engine::testkit::screenshot(kit, "UserCareerRecordPage"));

    // Answers the page must not take: a refusal, another player's, and any while hidden.
    answer(StandInServer::frame(frontmsg::kWinLostReply, [](QMessage& q) { q << 4; }));
    answer(statisticReply({ kCy, 1, 1, 1, 1, 1 }));
    EXPECT_EQ(numbers(), (std::vector<std::string> { "5", "8", "123456789012", "25.0%", "37.5%" }));
    kit.pressBack();
    kit.stepSeconds(0.5);
    EXPECT_FALSE(page->isVisible());
    answer(statisticReply({ kBob, 9, 9, 9, 9, 9 }));
    EXPECT_EQ(page->getStatistic().totalHands, 8);

    // Another fill asks again; no hands played counts as one.
    ASSERT_EQ(touchMember(members, kCy), page);
    EXPECT_EQ(intsOf(frontmsg::kWinLostRequest, 2, 2), (std::vector<int> { kCy, 0 }));
    EXPECT_EQ(shown("text_total_hands"), "8") << "the numbers shown before stay until the answer";
    answer(statisticReply({ kCy, 2, 0, 3, 0, 0 }));
    EXPECT_EQ(numbers(), (std::vector<std::string> { "2", "0", "0", "0.0%", "300.0%" }));
}

TEST_F(UserCareerRecordPageTest, OnlyTheCreatorLookingAtSomebodyElseManages)
{
    struct Case {
        const char* what;
        int ownRole;
        bool ownInList;
        int member;
        bool manage;
        const char* grantTitle;
        const char* vipNote;
    };
    const Case cases[] = {
        { "creator on a manager", 101, true, kBob, true, "club_member_info_page_un_grand_mng",
            "club_member_info_page_cost" },
        { "creator on a member", 101, true, kCy, true, "club_member_info_page_grand_mng",
            "club_member_info_page_cost" },
        { "creator on himself", 101, true, static_cast<int>(kSelfId), false,
            "club_member_info_page_grand_mng", "club_member_info_page_need_vip" },
        { "manager on the creator", 102, true, kBoss, false, "club_member_info_page_grand_mng",
            "club_member_info_page_cost" },
        { "member on a manager", 103, true, kBob, false, "club_member_info_page_un_grand_mng",
            "club_member_info_page_cost" },
        { "not in the list", 101, false, kCy, false, "club_member_info_page_grand_mng",
            "club_member_info_page_cost" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClubMemberPage* members = openMembers(c.ownRole, c.ownInList);
        ASSERT_NE(members, nullptr);
        UserCareerRecordPage* page = touchMember(members, c.member);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->getRoleButton()->isVisible(), c.manage);
        EXPECT_EQ(page->getOptionButton()->isVisible(), c.manage);
        EXPECT_EQ(page->getRoleButton()->getTitleText(), text(c.grantTitle));
        EXPECT_EQ(page->getOptionButton()->getTitleText(), text("club_member_info_page_tichu"));
        EXPECT_EQ(shown("text_vip"), text(c.vipNote));
        EXPECT_EQ(shown("title"), text("club_member_info_page_title"));
        page->hide();
        members->hide();
        kit.stepSeconds(0.5);
    }
}

TEST_F(UserCareerRecordPageTest, TheAnalysisIsFreeWithTheVipDetailForOneselfAndPaidForOthers)
{
    ClubMemberPage* members = openMembers(101);
    ASSERT_NE(members, nullptr);
    UserCareerRecordPage* page = touchMember(members, static_cast<int>(kSelfId));
    ASSERT_NE(page, nullptr);

    // The own record: level 0 has no detail, level 2 has.
    UserData::getInstance()->SetVipLevel(0);
    ASSERT_TRUE(kit.tap("career_page/btn_analysis"));
    ASSERT_EQ(screen.back(), "system box " + text("club_member_info_page_need_vip_msg_box"));
    EXPECT_EQ(systemBoxTitles.back(), "");
    EXPECT_EQ(analysisOpenings(), 0u);
    UserData::getInstance()->SetVipLevel(2);
    ASSERT_TRUE(kit.tap("career_page/btn_analysis"));
    EXPECT_EQ(analysisOpenings(), 1u);
    settle(front, SERVER_TYPE_FEP);
    EXPECT_EQ(front.countOf(frontmsg::kStatisticCostRequest), 0u) << "no charge for the own record";

    // Another member's: 9 diamonds are not enough, 10 are. Back from the analysis, then
    // from the page.
    kit.pressBack();
    kit.pressBack();
    kit.stepSeconds(0.5);
    page = touchMember(members, kCy);
    ASSERT_EQ(page->getMember().accountId, kCy);
    answer(statisticReply({ kCy, 4, 20, 5, 300, 10 }));
    UserData::getInstance()->SetDiamonNum(9);
    ASSERT_TRUE(kit.tap("career_page/btn_analysis"));
    ASSERT_EQ(screen.back(), "system box " + text("club_member_info_page_diamond_not_enaugh"));
    settle(front, SERVER_TYPE_FEP);
    EXPECT_EQ(front.countOf(frontmsg::kStatisticCostRequest), 0u);

    UserData::getInstance()->SetDiamonNum(10);
    ASSERT_TRUE(kit.tap("career_page/btn_analysis"));
    EXPECT_EQ(intsOf(frontmsg::kStatisticCostRequest, 3), (std::vector<int> { kCy, 0, 3 }));
    EXPECT_TRUE(overlayShown());
    deliver(StandInServer::frame(frontmsg::kStatisticCostReply, [](QMessage& q) { q << 0 << 3; }),
        events::kRequestStatisicSucessNotify);
    EXPECT_FALSE(overlayShown());
    EXPECT_EQ(analysisOpenings(), 2u);
    // The paid view asks for the profile again (the new balance).
    EXPECT_FALSE(received(front, frontmsg::kUserInfoRequest).empty());

    // A paid view this page did not ask for (another page's) opens nothing from here.
    deliver(StandInServer::frame(frontmsg::kStatisticCostReply, [](QMessage& q) { q << 0 << 3; }),
        events::kRequestStatisicSucessNotify);
    EXPECT_EQ(analysisOpenings(), 2u);
}

TEST_F(UserCareerRecordPageTest, LeavingOrLosingTheClubAndRemovalsHideThePage)
{
    ClubMemberPage* members = openMembers(101);
    ASSERT_NE(members, nullptr);
    struct Case {
        const char* what;
        std::function<void()> happen;
        bool hides;
    };
    auto dispatch = [this](const char* name, void* data = nullptr) {
        kit.dispatcher()->dispatchCustomEvent(name, data);
    };
    long long grant = (1LL << 32) | kCy;
    long long kick = (3LL << 32) | kBob;
    int club = kClub;
    const Case cases[] = {
        { "left the club", [&] { dispatch(events::kUserLeaveClubDone); }, true },
        { "club dismissed",
            [&] {
                deliver(StandInServer::frame(frontmsg::kClubDismissReply,
                            [](QMessage& q) { q << 0 << static_cast<unsigned int>(kClub); }),
                    std::to_string(frontmsg::kClubDismissReply).c_str());
            },
            true },
        { "dismissal refused",
            [&] {
                deliver(StandInServer::frame(frontmsg::kClubDismissReply,
                            [](QMessage& q) { q << 100 << static_cast<unsigned int>(kClub); }),
                    std::to_string(frontmsg::kClubDismissReply).c_str());
            },
            false },
        { "removed from the club",
            [&] {
                deliver(StandInServer::frame(frontmsg::kClubRemovedPush,
                            [](QMessage& q) { q << 2 << std::string("Own club"); }),
                    std::to_string(frontmsg::kClubRemovedPush).c_str());
            },
            true },
        { "a notice of another kind",
            [&] {
                deliver(StandInServer::frame(frontmsg::kClubRemovedPush,
                            [](QMessage& q) { q << 5 << std::string("Own club"); }),
                    std::to_string(frontmsg::kClubRemovedPush).c_str());
            },
            false },
        { "kicked out", [&] { dispatch(events::kClubKickoutUser, &club); }, true },
        { "a member made manager", [&] { dispatch(events::kClubUserRoleChanged, &grant); }, false },
        { "a member removed", [&] { dispatch(events::kClubUserRoleChanged, &kick); }, true },
        { "a friend deleted", [&] { dispatch(events::kDeleteFriendEnd); }, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case from a fresh members list, as a dismissal or a removal changes the club's,
        // and without the boxes the error filter may have shown for the notices.
        for (int i = 0; i < 4 && kit.find("btn_first"); ++i)
            kit.tap("btn_first");
        if (lobby->getCareerPage())
            lobby->getCareerPage()->hide();
        members->hide();
        kit.stepSeconds(0.5);
        members = openMembers(101);
        UserCareerRecordPage* page = touchMember(members, kCy);
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->isVisible());
        c.happen();
        kit.stepSeconds(0.5);
        EXPECT_EQ(page->isVisible(), !c.hides);
    }
}

TEST_F(UserCareerRecordPageTest, TheFriendModeThatNothingOpens)
{
    UserCareerRecordPage* page = lobby->showFriendUserCareerRecordPage();
    ASSERT_NE(page, nullptr);
    EXPECT_NE(page, lobby->getCareerPage());
    EXPECT_EQ(page->getLocalZOrder(), HomeScene::kZSubPage);
    struct Case {
        int role;
        const char* grant;
    };
    for (const Case& c :
        { Case { 2, "club_member_info_page_spacial" }, Case { 0, "club_member_info_page_no_spacial" } }) {
        SCOPED_TRACE(c.role);
        stClubMebData friendRecord;
        friendRecord.role = c.role;
        friendRecord.accountId = kBob;
        friendRecord.nickName = "Bob";
        page->UpdataUserData(friendRecord, UserCareerRecordPage::kFriend);
        EXPECT_EQ(page->getPageType(), UserCareerRecordPage::kFriend);
        EXPECT_TRUE(page->getRoleButton()->isVisible());
        EXPECT_TRUE(page->getOptionButton()->isVisible());
        EXPECT_EQ(page->getRoleButton()->getTitleText(), text(c.grant));
        EXPECT_EQ(page->getOptionButton()->getTitleText(), text("club_member_info_page_delete_friend"));
        EXPECT_EQ(shown("title", "friend_career_page"), text("club_member_info_page_friend_info"));
    }
    // The special-friend answer flips the button's title each time.
    kit.dispatcher()->dispatchCustomEvent(events::kSetSpecialEnd);
    EXPECT_EQ(page->getRoleButton()->getTitleText(), text("club_member_info_page_spacial"));
    kit.dispatcher()->dispatchCustomEvent(events::kSetSpecialEnd);
    EXPECT_EQ(page->getRoleButton()->getTitleText(), text("club_member_info_page_no_spacial"));
    // A leave-club answer is the club mode's only.
    kit.stepSeconds(0.5);
    kit.dispatcher()->dispatchCustomEvent(events::kUserLeaveClubDone);
    kit.stepSeconds(0.5);
    EXPECT_TRUE(page->isVisible());
    // Its buttons do nothing until their actions are set; then the option button's runs.
    ASSERT_TRUE(kit.tap("friend_career_page/btn_option"));
    int options = 0;
    page->optionButtonCallback = [&](UserCareerRecordPage* from) { options += from == page ? 1 : 100; };
    ASSERT_TRUE(kit.tap("friend_career_page/btn_option"));
    EXPECT_EQ(options, 1);
    EXPECT_TRUE(engine::testkit::screenshot(kit, "UserCareerRecordPageFriend"));
}
