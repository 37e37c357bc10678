// The older member information page opened through the lobby (no page opens it) against the
// stand-in front-end server: the statistics request of the opening read back, the
// placeholders, the friend mode filled from the friend records with its delete button on
// the wire, the club member mode whose role line stays hidden, the club pictures, and the
// null account that hides it; screenshot.
#include "Classes/Scenes/Home/lobby/LobbySceneFixture.h"

#include "Scenes/Home/account/MemberInfoPage.h"

#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

using namespace lobbyscene;

namespace {

// The same id is requested, used as the key in userInfoMap and read back as "ID:2001", so that
// label changes with it.
constexpr int kBob = 2001;

} // namespace

class MemberInfoPageTest : public LobbySceneTest {
protected:
    void SetUp() override
    {
        LobbySceneTest::SetUp();
        lobby = enterLobby();
        // A fatal failure in SetUp keeps the test body from running, so the tests use lobby
        // without checking it again.
        ASSERT_NE(lobby, nullptr);
        settle(front, SERVER_TYPE_FEP);
    }

    // Both modes go through the lobby rather than building a page, so a second call can show
    // whether the page is reused. The half second is stepped before the pointer is fetched. The
    // lobby hands out the pointer, and no test here deletes it.
    MemberInfoPage* open(int accountId, int mode)
    {
        lobby->showMemberInfoPage(accountId, mode);
        kit.stepSeconds(0.5);
        return lobby->getMemberInfoPage();
    }

    std::string label(const char* name)
    {
        auto* found = dynamic_cast<engine::Label*>(kit.find(std::string("member_info_page/") + name));
        return found ? found->getString() : "<none>";
    }

    // Despite the event's name, the page uses it here to fill itself with the given account. The
    // event carries the address of a local, so the id has to be read during the dispatch. The
    // tests rely on that too, as they read the labels right after this call without stepping a
    // frame.
    void show(int accountId)
    {
        int shown = accountId;
        kit.dispatcher()->dispatchCustomEvent(events::kDelFriendSuc, &shown);
    }

    // The photo id lies above 32 bits: 0x100000042 cut to 32 bits would be 0x42, which is a
    // different picture. The role matters only in the club member mode.
    static UserInfo record(int accountId, const char* name, int role)
    {
        UserInfo user;
        user.accountId = accountId;
        user.nickName = name;
        user.photoId = 0x100000042LL;
        user.role = role;
        return user;
    }

    HomeScene* lobby = nullptr;
};

TEST_F(MemberInfoPageTest, OpenedItAsksForTheStatisticsAndShowsItsPlaceholders)
{
    MemberInfoPage* page = open(kBob, MemberInfoPage::kFriendMode);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->getLocalZOrder(), HomeScene::kZSubPage);
    EXPECT_EQ(page->getTag(), MemberInfoPage::kFriendMode);
    const std::vector<ReceivedFrame> asks = received(front, frontmsg::kWinLostRequest);
    ASSERT_EQ(asks.size(), 1u);
    QMessage ask = asks[0].message();
    // zero starts at -1, so the 0 expected below has to come out of the frame and cannot be a
    // leftover initial value. The fields are read in the order they were sent.
    int accountId = 0, zero = -1;
    ask >> accountId >> zero;
    EXPECT_EQ(accountId, kBob);
    EXPECT_EQ(zero, 0);
    EXPECT_EQ(label("title"), "俱乐部成员资料");
    EXPECT_EQ(label("member_name"), "成员昵称名称");
    EXPECT_EQ(label("member_id"), "(ID:123456)");
    EXPECT_EQ(label("member_clubs_caption"), "对方加入的俱乐部");
    EXPECT_FALSE(page->getRoleLabel()->isVisible());
    EXPECT_FALSE(page->getAddFriendButton()->isVisible());
    EXPECT_FALSE(page->getChangeRoleButton()->isVisible());
    EXPECT_FALSE(page->getOptionButton()->isVisible());
    EXPECT_EQ(page->getOptionButton()->getTitleText(), "踢出");
    EXPECT_EQ(page->getClubPictures().size(), 5u);
    // Each club picture lies within the strip's height, and the strip reaches past the last.
    const auto* strip = dynamic_cast<engine::ui::ScrollView*>(kit.find(page, "member_clubs"));
    ASSERT_NE(strip, nullptr);
    for (const engine::Sprite* club : page->getClubPictures()) {
        SCOPED_TRACE(club->getName());
        const engine::Rect box = club->getBoundingBox();
        EXPECT_GE(box.getMinY(), 0);
        EXPECT_LE(box.getMaxY(), strip->getContentSize().height);
        // The right edge is compared with the inner container and not with the visible width,
        // since the strip scrolls and its later pictures may lie outside the visible part.
        EXPECT_LE(box.getMaxX(), strip->getInnerContainerSize().width);
    }

    // The other mode on the next opening, the same page.
    EXPECT_EQ(open(kBob, MemberInfoPage::kClubMemberMode), page);
    // The tag holds the mode of the latest opening, so it must change although the page object
    // stays the same.
    EXPECT_EQ(page->getTag(), MemberInfoPage::kClubMemberMode);
}

TEST_F(MemberInfoPageTest, AFriendIsShownWithTheDeleteButtonThatSendsTheRequest)
{
    MemberInfoPage* page = open(kBob, MemberInfoPage::kFriendMode);
    ASSERT_NE(page, nullptr);
    // Not a friend: nothing more is shown.
    show(kBob);
    EXPECT_EQ(label("member_name"), "成员昵称名称");
    EXPECT_FALSE(page->getOptionButton()->isVisible());

    auto friendRecord = std::make_unique<UserInfo>(record(kBob, "Bob", 0));
    // The map owns the record, so it outlives this block and is there when the event makes the
    // page look the account up.
    HomeData::getInstance()->userInfoMap[kBob] = std::move(friendRecord);
    engine::Sprite* placeholder = page->getAvatar();
    engine::Node* panel = placeholder->getParent();
    // The parent and the position are read before the event, because the placeholder may be gone
    // once the friend's picture has replaced it. Afterwards the old pointer is only compared and
    // never dereferenced.
    const engine::Vec2 place = placeholder->getPosition();
    show(kBob);
    EXPECT_EQ(page->getAccountId(), kBob);
    EXPECT_EQ(label("title"), "好友信息");
    EXPECT_EQ(label("member_name"), "Bob");
    EXPECT_EQ(label("member_id"), "ID:2001");
    EXPECT_TRUE(page->getOptionButton()->isVisible());
    EXPECT_EQ(page->getOptionButton()->getTitleText(), "删除好友");
    EXPECT_FALSE(page->getRoleLabel()->isVisible());
    // The friend's picture takes the placeholder's place.
    ASSERT_NE(page->getAvatar(), placeholder);
    EXPECT_EQ(page->getAvatar()->getParent(), panel);
    EXPECT_EQ(page->getAvatar()->getPosition(), place);
    // The new picture has to take over the node name as well as the place, or lookups by path
    // would stop finding the avatar.
    EXPECT_EQ(kit.find("member_info_page/member_avatar"), page->getAvatar());
    kit.stepSeconds(0.5);
    EXPECT_TRUE(engine::testkit::screenshot(kit, "MemberInfoPage"));

    ASSERT_TRUE(kit.tap("member_info_page/btn_option"));
    // The whole frame is compared, so the account id must be the only payload. With no frame
    // received, at(0) throws and the test fails there.
    EXPECT_EQ(received(front, frontmsg::kDeleteFriendRequest).at(0).bytes,
        StandInServer::frame(frontmsg::kDeleteFriendRequest, [](QMessage& m) { m << kBob; }));
    EXPECT_TRUE(overlayShown());

    // A null account hides the page.
    kit.dispatcher()->dispatchCustomEvent(events::kDelFriendSuc, nullptr);
    kit.stepSeconds(0.5);
    EXPECT_FALSE(page->isVisible());
}

TEST_F(MemberInfoPageTest, AClubMemberKeepsTheRoleLineHiddenAndNoButtons)
{
    MemberInfoPage* page = open(kBob, MemberInfoPage::kClubMemberMode);
    ASSERT_NE(page, nullptr);
    // The friend records do not count in this mode: the lobby's list of user records does.
    HomeData::getInstance()->userInfoMap[kBob] = std::make_unique<UserInfo>(record(kBob, "Friend Bob", 102));
    show(kBob);
    EXPECT_EQ(label("member_name"), "成员昵称名称");

    const std::pair<int, const char*> roles[]
        = { { 102, "当前职称：管理员" }, { 101, "当前职称：创建者" }, { 103, "当前职称：成员" } };
    for (const auto& [role, line] : roles) {
        SCOPED_TRACE(role);
        // The list holds a plain pointer to this local, so it is emptied before the iteration
        // ends. The checks in between are EXPECT and not ASSERT, since an early return would leave
        // the list pointing at a destroyed record.
        UserInfo member = record(kBob, "Bob", role);
        HomeData::getInstance()->userInfoList = { &member };
        show(kBob);
        EXPECT_EQ(label("member_name"), "Bob");
        // The role line's text is still set for each role; only its visibility stays off. Both are
        // checked, so that a change to one does not go unnoticed behind the other.
        EXPECT_EQ(page->getRoleLabel()->getString(), line);
        EXPECT_FALSE(page->getRoleLabel()->isVisible());
        EXPECT_FALSE(page->getChangeRoleButton()->isVisible());
        EXPECT_FALSE(page->getAddFriendButton()->isVisible());
        EXPECT_FALSE(page->getOptionButton()->isVisible());
        EXPECT_EQ(label("title"), "俱乐部成员资料");
        HomeData::getInstance()->userInfoList.clear();
    }
}

TEST_F(MemberInfoPageTest, TheFirstFiveClubsTakeTheirSlots)
{
    MemberInfoPage* page = open(kBob, MemberInfoPage::kFriendMode);
    ASSERT_NE(page, nullptr);
    // This is a copy of the pointers, kept to tell later which slots got a new sprite. The
    // positions are copied as well, because a replaced placeholder must not be read any more.
    const std::vector<engine::Sprite*> placeholders = page->getClubPictures();
    std::vector<engine::Vec2> places;
    for (engine::Sprite* slot : placeholders)
        places.push_back(slot->getPosition());
    std::vector<ClubInfo> clubs(2);
    clubs[0].pictureId = 0x100000501LL;
    clubs[1].pictureId = 0x100000502LL;
    kit.dispatcher()->dispatchCustomEvent(events::kUserInClubsBack, &clubs);
    for (size_t i = 0; i < placeholders.size(); ++i) {
        SCOPED_TRACE(i);
        // With two clubs, slots 0 and 1 must hold new sprites while slots 2 to 4 keep their
        // placeholders. The comparison yields a bool that is checked against i < 2.
        EXPECT_EQ(page->getClubPictures()[i] != placeholders[i], i < 2);
        EXPECT_EQ(page->getClubPictures()[i]->getPosition(), places[i]);
        EXPECT_TRUE(page->getClubPictures()[i]->isVisible());
    }
    // resize keeps the two clubs and adds five default ones. Seven clubs meet five slots, so the
    // last two have no place and the number of pictures must stay at five.
    clubs.resize(7);
    // Slots 0 and 1 already show clubs by now, so the pointers are copied again. The loop below
    // expects even these two, whose clubs did not change, to be rebuilt by a second answer.
    const std::vector<engine::Sprite*> before = page->getClubPictures();
    kit.dispatcher()->dispatchCustomEvent(events::kUserInClubsBack, &clubs);
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_NE(page->getClubPictures()[i], before[i]) << i;
    EXPECT_EQ(page->getClubPictures().size(), 5u);
}
