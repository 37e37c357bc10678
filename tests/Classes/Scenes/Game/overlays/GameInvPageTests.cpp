// The table's invitation page over the felt: the friends of the lobby model's list from
// the stand-in front-end server, a row each with the cached profile, marks that follow the
// rows through scrolling, hiding and showing, and the invite walk.
#include "PanelsFixture.h"

#include "Scenes/Game/overlays/GameInvPage.h"
#include "Scenes/Home/model/HomeData.h"
#include "kit/Screenshot.h"

#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

#include <memory>

using namespace tabletest;

namespace {

struct Friend {
    int id;
    const char* name;
    bool cached;
};

class InvPageTest : public PanelsTest {
protected:
    // The lobby model's friend list as the front-end server sends it, and the profiles the
    // test says are cached.
    void giveFriends(const std::vector<Friend>& friends)
    {
        HomeData* home = HomeData::getInstance();
        ConnectManager::getConnect(SERVER_TYPE_FEP)->connect();
        ASSERT_TRUE(deliverFront(frontmsg::kFriendListReply, [&](QMessage& m) {
            m << 0 << static_cast<int>(friends.size());
            for (const Friend& f : friends)
                m << f.id << std::string(f.name) << 0LL << 0 << 0;
            m << 0;
        }));
        ASSERT_EQ(home->GetFriendList().size(), friends.size());
        for (const Friend& f : friends) {
            if (!f.cached)
                continue;
            auto info = std::make_unique<UserInfo>();
            info->accountId = f.id;
            info->nickName = f.name;
            info->photoId = 0;
            home->userInfoMap[f.id] = std::move(info);
        }
    }

    GameInvPage* openPage()
    {
        addFelt();
        GameInvPage* page = GameInvPage::create();
        EXPECT_NE(page, nullptr);
        if (!page)
            return nullptr;
        page->setName("inv");
        page->setLocalZOrder(256);
        kit.scene()->addChild(page);
        page->show();
        kit.stepSeconds(0.5);
        return page;
    }

    static InvCell* row(GameInvPage* page, ssize_t index)
    {
        return dynamic_cast<InvCell*>(page->getList()->cellAtIndex(index));
    }

    static std::string radioOf(InvCell* cell)
    {
        auto* radio = dynamic_cast<engine::Sprite*>(cell->getChildByName("bg")->getChildByName("radio"));
        return radio ? radio->getPictureName() : std::string();
    }

    static std::string nameOf(InvCell* cell)
    {
        auto* label = dynamic_cast<engine::Label*>(cell->getChildByName("bg")->getChildByName("name"));
        return label ? label->getString() : std::string();
    }

    // The middle of the row (a cell has no size of its own; its origin is its lower left).
    static engine::Vec2 middleOf(InvCell* cell)
    {
        return cell->convertToWorldSpace(
            engine::Vec2(GameInvPage::kRowWidth / 2, GameInvPage::kRowHeight / 2));
    }
    void tapRow(InvCell* cell) { kit.tap(middleOf(cell)); }
};

} // namespace

TEST_F(InvPageTest, RowsShowTheFriendsAndTheInviteWalkTakesTheMarkedOnes)
{
    joinTable(tableWith(true));
    giveFriends({ { 5001, "Dan", true }, { 5002, "Eve", true }, { 5003, "Fay", false } });
    GameInvPage* page = openPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(engine::testkit::TestKit::isShown(page));
    EXPECT_EQ(page->friends(), (std::vector<unsigned int> { 5001, 5002, 5003 }));

    // Top down, the cached names; the friend without a profile shows the account id.
    const char* names[] = { "Dan", "Eve", "5003" };
    for (ssize_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        InvCell* cell = row(page, i);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getAccountID(), page->friends()[static_cast<size_t>(i)]);
        EXPECT_EQ(nameOf(cell), names[i]);
        EXPECT_EQ(radioOf(cell), "icon_radio.png");
        if (i > 0) {
            EXPECT_GT(middleOf(row(page, i - 1)).y, middleOf(cell).y);
        }
    }

    tapRow(row(page, 2));
    tapRow(row(page, 0));
    tapRow(row(page, 1));
    tapRow(row(page, 1)); // a second touch unmarks
    EXPECT_EQ(radioOf(row(page, 0)), "icon_radio_checked.png");
    EXPECT_EQ(radioOf(row(page, 1)), "icon_radio.png");
    EXPECT_EQ(radioOf(row(page, 2)), "icon_radio_checked.png");
    EXPECT_EQ(page->markedAccountIds(), (std::vector<unsigned int> { 5001, 5003 }));

    EXPECT_EQ(engine::testkit::TestKit::centreOf(kit.find("inv/titlebar/btn_option")).x > 360, true);
    // The profile requests the friend list set off are in before counting.
    ASSERT_TRUE(stepUntil([&] { return front.countOf(frontmsg::kFriendInfoRequest) >= 3; }));
    ASSERT_TRUE(kit.tap("inv/titlebar/btn_option"));
    // The front-end server gets the match and the marked friends, in row order.
    const std::vector<peers::ReceivedFrame> invites = sentFront(frontmsg::kMatchInviteRequest);
    ASSERT_EQ(invites.size(), 1u);
    QMessage invite = invites[0].message();
    long long matchId = 0;
    int count = 0;
    unsigned int first = 0;
    unsigned int second = 0;
    invite >> matchId >> count >> first >> second;
    EXPECT_FALSE(invite.HasError());
    int more = 0;
    invite >> more;
    EXPECT_TRUE(invite.HasError()) << "nothing after the ids";
    EXPECT_EQ(matchId, tableWith(true).match.matchId);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(first, 5001u);
    EXPECT_EQ(second, 5003u);
    kit.step(5);
    // The invitation shows nothing and changes nothing on the page.
    EXPECT_TRUE(engine::testkit::TestKit::isShown(page));
    EXPECT_EQ(page->markedAccountIds(), (std::vector<unsigned int> { 5001, 5003 }));
    EXPECT_TRUE(boxes().empty());
    // The lobby model's club member list, which the club invitation reads, is never filled.
    EXPECT_TRUE(HomeData::getInstance()->clubMemberList.empty());
    EXPECT_TRUE(engine::testkit::screenshot(kit, "GameInvPage"));
}

TEST_F(InvPageTest, MarksFollowTheRowsThroughScrollingAndRecycling)
{
    joinTable(tableWith(true));
    std::vector<Friend> many;
    static const char* const names[] = { "a", "b", "c", "d", "e" };
    for (int i = 0; i < 30; ++i)
        many.push_back({ 6000 + i, names[i % 5], true });
    giveFriends(many);
    GameInvPage* page = openPage();
    ASSERT_NE(page, nullptr);
    tapRow(row(page, 0));
    tapRow(row(page, 3));
    engine::extension::TableView* list = page->getList();

    // Down to the bottom of the list by dragging: the first rows leave, their cells serve
    // the rows coming in.
    for (int i = 0; i < 4; ++i) {
        kit.drag(engine::Vec2(360, 200), engine::Vec2(360, 1000), 8);
        kit.stepSeconds(1);
    }
    EXPECT_EQ(list->cellAtIndex(0), nullptr);
    ASSERT_NE(row(page, 29), nullptr);
    tapRow(row(page, 29));
    for (ssize_t i = 0; i < 30; ++i) {
        InvCell* cell = row(page, i);
        if (!cell)
            continue;
        SCOPED_TRACE(i);
        EXPECT_EQ(cell->getAccountID(), static_cast<unsigned int>(6000 + i));
        EXPECT_EQ(radioOf(cell), i == 29 ? "icon_radio_checked.png" : "icon_radio.png");
    }

    for (int i = 0; i < 4; ++i) {
        kit.drag(engine::Vec2(360, 1000), engine::Vec2(360, 200), 8);
        kit.stepSeconds(1);
    }
    ASSERT_NE(row(page, 0), nullptr);
    for (ssize_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(row(page, i), nullptr);
        EXPECT_EQ(radioOf(row(page, i)), (i == 0 || i == 3) ? "icon_radio_checked.png" : "icon_radio.png");
    }
    EXPECT_EQ(page->markedAccountIds(), (std::vector<unsigned int> { 6000, 6003, 6029 }));
}

TEST_F(InvPageTest, MarksSurviveHidingAndShowing)
{
    joinTable(tableWith(true));
    giveFriends({ { 5001, "Dan", true }, { 5002, "Eve", true } });
    GameInvPage* page = openPage();
    ASSERT_NE(page, nullptr);
    tapRow(row(page, 1));

    kit.pressBack();
    kit.stepSeconds(0.5);
    EXPECT_FALSE(engine::testkit::TestKit::isShown(page));
    // A friend added meanwhile is not taken: the copy is the one made at creation.
    giveFriends({ { 5001, "Dan", true }, { 5002, "Eve", true }, { 5004, "Gus", true } });
    page->show();
    kit.stepSeconds(0.5);
    EXPECT_TRUE(engine::testkit::TestKit::isShown(page));
    EXPECT_EQ(page->friends().size(), 2u);
    EXPECT_EQ(radioOf(row(page, 1)), "icon_radio_checked.png");
    EXPECT_EQ(page->markedAccountIds(), (std::vector<unsigned int> { 5002 }));
}

TEST_F(InvPageTest, EmptyAndLongFriendLists)
{
    joinTable(tableWith(true));
    {
        SCOPED_TRACE("no friends: no rows, the walk passes an empty list");
        GameInvPage* page = openPage();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->numberOfCellsInTableView(page->getList()), 0);
        EXPECT_TRUE(kit.tap("inv/titlebar/btn_option"));
        EXPECT_TRUE(page->markedAccountIds().empty());
        kit.step(5);
        EXPECT_EQ(front.countOf(frontmsg::kMatchInviteRequest), 0u) << "nobody to invite: nothing sent";
        page->removeFromParent();
    }
    SCOPED_TRACE("more friends than the starting marks: the rows past them are marked too");
    std::vector<Friend> many;
    for (int i = 0; i < 1005; ++i)
        many.push_back({ 7000 + i, "", true });
    giveFriends(many);
    GameInvPage* page = openPage();
    ASSERT_NE(page, nullptr);
    engine::extension::TableView* list = page->getList();
    list->setContentOffset(engine::Vec2(0, 0));
    kit.step();
    ASSERT_NE(row(page, 1004), nullptr);
    tapRow(row(page, 1004));
    tapRow(row(page, 1001));
    EXPECT_EQ(radioOf(row(page, 1004)), "icon_radio_checked.png");
    EXPECT_EQ(page->markedAccountIds(), (std::vector<unsigned int> { 8001, 8004 }));
}
