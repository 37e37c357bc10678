// The personal tab in the lobby: the player, the balances and the VIP line as the signed-in
// user holds them and as their events change them, the friends entry's red dot, and each
// entry leading to the lobby's page operation; screenshot.
#include "Classes/Scenes/Home/lobby/LobbySceneFixture.h"

#include "Scenes/Home/account/ModifyInfoPage.h"
#include "Scenes/Home/account/MyGamesPage.h"
#include "Scenes/Home/account/SettingPage.h"
#include "Scenes/Home/account/StorePage.h"
#include "Scenes/Home/account/UIMyPage.h"
#include "Scenes/Home/account/VIPPurchasePage.h"
#include "Scenes/Home/friends/FriendListPage.h"
#include "base/UINode.h"
#include "common/ChatMsgInfo.h"
#include "common/EventNames.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <climits>

using namespace lobbyscene;

namespace {

// A fixed present moment; the VIP end times are written as offsets from it, which keeps the
// remaining days and hours the same on every run.
constexpr long long kClockNow = 1780000000LL;

// Lists the page operations logged from a given position on, each as its name and, if it has any,
// a space and its arguments, such as "showModifyInfoPage back". The caller notes the size of the
// log before a tap and passes it as the start, so earlier operations are left out.
std::vector<std::string> operationsSince(const HomeScene& lobby, size_t from)
{
    std::vector<std::string> names;
    const auto& calls = lobby.getPageCalls();
    for (size_t i = from; i < calls.size(); ++i)
        names.push_back(calls[i].operation + (calls[i].arguments.empty() ? "" : " " + calls[i].arguments));
    return names;
}

} // namespace

// Drives the personal tab inside a real lobby. The tests change the singletons for user, home and
// chat data or dispatch events, then read the tab's nodes by name. Most checks need the tab to
// have been opened once, since the helpers look the nodes up in the page the lobby holds.
class UIMyPageTest : public LobbySceneTest {
protected:
    // The clock and the user's values are set before the lobby is entered. Each balance has a
    // value of its own, so a label showing the wrong balance is noticed.
    void SetUp() override
    {
        LobbySceneTest::SetUp();
        UIMyPage::setClock([] { return kClockNow; });
        UserData* user = UserData::getInstance();
        user->SetUserID(123456);
        user->SetDiamonNum(88);
        user->SetChipsNum(12000);
        user->SetGoldDiamonds(7);
        user->SetTickets(3);
        lobby = enterLobby();
        ASSERT_NE(lobby, nullptr);
    }

    // The clock is set through a static function and would outlast the test, so it is taken back
    // before the base fixture ends.
    void TearDown() override
    {
        UIMyPage::setClock(nullptr);
        LobbySceneTest::TearDown();
    }

    // Uses EXPECT because a fatal ASSERT cannot stand in a function that returns a value; callers
    // check the returned page for null themselves.
    UIMyPage* openTab()
    {
        EXPECT_TRUE(kit.tap("bottom_bar/tab_person"));
        kit.step();
        return lobby->getMyPage();
    }

    std::string text(const std::string& name) const
    {
        auto* found = getUINode<engine::ui::Text>(lobby->getMyPage(), name);
        return found ? found->getString() : std::string("<none>");
    }

    // The tab must have been opened before, because the icon is looked up in it and used directly.
    bool dotShown() const
    {
        return getUINode<engine::ui::ImageView>(lobby->getMyPage(), "iconnewfriend")->isVisible();
    }

    // Replaces the whole list of friend applications, one per state, with ids counting from 2001.
    // State 0 is a waiting application; 1 and 2 are answered ones. It dispatches no event, so a
    // test must show the tab again or send an event for the dot to follow.
    static void setApplications(std::initializer_list<int> states)
    {
        auto& list = HomeData::getInstance()->friendApplyList;
        list.clear();
        int id = 2000;
        for (int state : states) {
            auto apply = std::make_unique<FriendApplyInfo>();
            apply->accountId = ++id;
            apply->spareInt = state;
            list.push_back(std::move(apply));
        }
    }

    HomeScene* lobby = nullptr;
};

TEST_F(UIMyPageTest, ShowsThePlayerAndFollowsTheBalancesWhileHidden)
{
    UIMyPage* page = openTab();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(lobby->getCurrentTab(), HomeScene::kTabMy);
    EXPECT_EQ(text("username"), "Ann");
    EXPECT_EQ(text("userid"), "ID: 123456");
    EXPECT_EQ(text("diamondnum"), "88");
    EXPECT_EQ(text("betnum"), "12000");
    EXPECT_EQ(text("text_purple_diamond"), "7");
    EXPECT_EQ(text("text_tickets"), "3");
    EXPECT_FALSE(getUINode<engine::ui::Text>(page, "unknownum")->isVisible());
    EXPECT_FALSE(getUINode<engine::ui::ImageView>(page, "iconunknow")->isVisible());
    // The colour is compared with its alpha, so a faded title would fail too.
    EXPECT_EQ(
        getUINode<engine::ui::Text>(page, "pagename")->getTextColor(), engine::Color4B(192, 163, 117, 255));
    for (const char* hidden : { "button_news", "button_cash" })
        EXPECT_FALSE(engine::testkit::TestKit::isShown(getUINode<engine::ui::Button>(page, hidden)))
            << hidden;

    ASSERT_TRUE(kit.tap("bottom_bar/tab_found"));
    EXPECT_FALSE(page->isVisible());
    // The tab is hidden and the test dispatches nothing itself: setting the value has to be
    // enough. The label is read without a step in between, so the change must arrive at once, not
    // on the next frame.
    UserData::getInstance()->SetDiamonNum(95);
    UserData::getInstance()->SetChipsNum(500);
    EXPECT_EQ(text("diamondnum"), "95") << "the hidden tab follows the events";
    EXPECT_EQ(text("betnum"), "500");

    ASSERT_TRUE(kit.tap("bottom_bar/tab_person"));
    EXPECT_EQ(lobby->getMyPage(), page) << "made once and kept";
}

// Walks through pairs of level and end time and checks the line and the card after each pair. The
// line depends on the end time against the clock, the card on the level alone.
TEST_F(UIMyPageTest, TheVipLineAndCardFollowTheVipEvents)
{
    UIMyPage* page = openTab();
    ASSERT_NE(page, nullptr);
    auto* vip = getUINode<engine::ui::Button>(page, "button_vip");
    struct Case {
        long long endTime;
        int level;
        std::string line;
        std::string card;
    };
    // The card number is the level plus one, so level 0 shows card1. An end time of 0 or in the
    // past gives the line for no VIP, even at level 2. 90000 seconds are 86400 + 3600, one day and
    // one hour; 7199 seconds are one short of two hours and still count as one, since parts of an
    // hour are dropped. In the last row 86400LL comes first so that the product is formed in 64
    // bits.
    const Case cases[] = {
        { 0, 0, "未开通VIP", "store/card1.png" },
        { -5, 2, "未开通VIP", "store/card3.png" },
        { kClockNow + 90000, 1, "VIP剩余1天1小时", "store/card2.png" },
        { kClockNow + 30 * 86400 + 7199, 4, "VIP剩余30天1小时", "store/card5.png" },
        // The server's level and end time at the ends of their kinds: nothing wraps, and a
        // level without a card picture ("store/card2147483648.png") keeps the card shown.
        { LLONG_MAX, INT_MAX, "VIP剩余106751991146698天19小时", "store/card5.png" },
        { kClockNow + 86400LL * INT_MAX * 2, INT_MIN, "VIP剩余4294967294天0小时", "store/card5.png" },
    };
    // The order of the rows matters: the last two levels have no picture and expect card5, which
    // the row for level 4 left on the button.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line + " " + c.card);
        UserData::getInstance()->SetVipLevel(c.level);
        UserData::getInstance()->SetVipEndTime(c.endTime);
        EXPECT_EQ(text("vipname"), c.line);
        EXPECT_EQ(vip->getNormalFile(), c.card);
    }
    EXPECT_TRUE(engine::testkit::screenshot(kit, "PersonalTab"));
}

TEST_F(UIMyPageTest, TheFriendsDotShowsWaitingApplicationsAndUnreadChats)
{
    // Each row sets up both sources of the dot, the applications and the chats. The chat row uses
    // an answered application, so that only the unread chat can light it.
    struct Case {
        const char* what;
        std::initializer_list<int> states;
        bool unreadChat;
        bool shown;
    };
    const Case cases[] = {
        { "nothing waits", {}, false, false },
        { "all answered", { 1, 2 }, false, false },
        { "one pending among answered", { 1, 0 }, false, true },
        { "an unread friend chat", { 1 }, true, true },
    };
    UIMyPage* page = openTab();
    ASSERT_NE(page, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Unread chats live in a singleton and would otherwise carry over from the row before.
        ChatInfoManager::getInstance()->clearData();
        setApplications(c.states);
        if (c.unreadChat) {
            ChatMsgInfo message;
            // Sender and group carry the same id, as the chat is with one friend and marked as a
            // friend group.
            message.senderId = 3001;
            message.groupKind = ChatMsgInfo::kFriendGroup;
            message.groupId = 3001;
            message.type = ChatMsgInfo::kText;
            message.content = "hi";
            ChatInfoManager::getInstance()->userReciveChatMsg(message);
        }
        // The data is changed without an event, so the test leaves the tab and comes back; showing
        // the tab works the dot out again.
        ASSERT_TRUE(kit.tap("bottom_bar/tab_found"));
        ASSERT_TRUE(kit.tap("bottom_bar/tab_person"));
        EXPECT_EQ(dotShown(), c.shown);
    }
    // The chat of the last row is removed so that it does not stay in the singleton after this
    // test.
    ChatInfoManager::getInstance()->clearData();
}

// Tells the two ways to the dot apart. An arrival event lights it whatever the data say, while
// showing the tab or coming back from a sub-page works it out from the data, which here hold
// nothing that waits.
TEST_F(UIMyPageTest, ArrivalsShowTheDotAtOnceAndTheNextShowingRecomputesIt)
{
    // One answered application and no waiting one, so every recomputation must turn the dot off.
    setApplications({ 1 });
    UIMyPage* page = openTab();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(dotShown());
    ASSERT_TRUE(kit.tap("bottom_bar/tab_found"));

    // Only the event is sent and the list stays as it was, so the dot that appears comes from the
    // event alone.
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        events::kFriendApplyNewMessage);
    EXPECT_TRUE(dotShown()) << "shown at once on a hidden tab";
    ASSERT_TRUE(kit.tap("bottom_bar/tab_person"));
    EXPECT_FALSE(dotShown()) << "recomputed from the answered list";

    // This time the tab is showing when the event arrives, and the dot must light there too.
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        events::kReceivedNewFriendChat);
    EXPECT_TRUE(dotShown());
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        events::kEventTitlewithbacklayerBack);
    EXPECT_FALSE(dotShown()) << "a sub-page's back button recomputes it";
}

// Checks some entries by the operation logged in the lobby and others by the page that opens. Each
// opened page is sent away with the back key before the next entry is tapped, since an open page
// lies over the tab.
TEST_F(UIMyPageTest, EachEntryLeadsToItsLobbyOperation)
{
    UIMyPage* page = openTab();
    ASSERT_NE(page, nullptr);
    struct Case {
        const char* path;
        std::vector<std::string> operations;
    };
    const std::vector<Case> cases = {
        { "my_page/button_userinfo", { "showModifyInfoPage back" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The log already holds operations from before, so its size marks where this entry's own
        // begin.
        const size_t before = lobby->getPageCalls().size();
        ASSERT_TRUE(kit.tap(c.path));
        kit.step();
        EXPECT_EQ(operationsSince(*lobby, before), c.operations);
    }
    // The profile page opens over the tab and goes with the back key.
    ASSERT_NE(lobby->getModifyInfoPage(), nullptr);
    EXPECT_TRUE(lobby->getModifyInfoPage()->isVisible());
    // Time is stepped before and after the back key, and only then is the page expected to be
    // hidden.
    kit.stepSeconds(0.5);
    kit.pressBack();
    kit.stepSeconds(0.5);
    EXPECT_FALSE(lobby->getModifyInfoPage()->isVisible());
    // The store (also on its VIP pane), the collected hands and the baccarat settlement
    // history open over the tab and go with the back key.
    for (const char* entry : { "my_page/button_shop", "my_page/vip_touch_area" }) {
        SCOPED_TRACE(entry);
        ASSERT_TRUE(kit.tap(entry));
        ASSERT_NE(lobby->getStorePage(), nullptr);
        EXPECT_TRUE(lobby->getStorePage()->isVisible());
        // Both ways into the store expect the VIP pane to be showing, the shop button as well as
        // the VIP area.
        EXPECT_TRUE(lobby->getStorePage()->getVipPane()->isVisible());
        kit.stepSeconds(0.5);
        kit.pressBack();
        kit.stepSeconds(0.5);
        EXPECT_FALSE(lobby->getStorePage()->isVisible());
    }
    ASSERT_TRUE(kit.tap("my_page/button_setting"));
    ASSERT_NE(lobby->getSettingPage(), nullptr);
    EXPECT_TRUE(lobby->getSettingPage()->isVisible());
    kit.stepSeconds(0.5);
    kit.pressBack();
    kit.stepSeconds(0.5);
    EXPECT_FALSE(lobby->getSettingPage()->isVisible());
    ASSERT_TRUE(kit.tap("my_page/button_collect"));
    ASSERT_NE(lobby->getMyGamesPage(), nullptr);
    EXPECT_TRUE(lobby->getMyGamesPage()->isVisible());
    kit.stepSeconds(0.5);
    kit.pressBack();
    kit.stepSeconds(0.5);
    EXPECT_FALSE(lobby->getMyGamesPage()->isVisible());
    size_t before = lobby->getPageCalls().size();
    ASSERT_TRUE(kit.tap("my_page/button_tablecash"));
    // There must be a new log entry before its position is read on the next line; a tap that logs
    // nothing stops the test here.
    ASSERT_GT(lobby->getPageCalls().size(), before);
    EXPECT_EQ(lobby->getPageCalls()[before].operation, "showDeskSettlementPage");
    // The settlement page is closed again so that the career button below can be reached.
    kit.stepSeconds(0.5);
    kit.pressBack();
    kit.stepSeconds(0.5);
    // The career page last: it may open over the tab.
    before = lobby->getPageCalls().size();
    ASSERT_TRUE(kit.tap("my_page/button_data"));
    ASSERT_GT(lobby->getPageCalls().size(), before);
    // Only the first operation after the tap is compared; further ones would not fail the test.
    EXPECT_EQ(lobby->getPageCalls()[before].operation, "showCareerPage");
}

// This entry is checked by its page instead of the log: the friend list must exist and be visible
// after the tap.
TEST_F(UIMyPageTest, TheFriendsEntryOpensTheFriendList)
{
    ASSERT_NE(openTab(), nullptr);
    ASSERT_TRUE(kit.tap("my_page/button_friend"));
    ASSERT_NE(lobby->getFriendListPage(), nullptr);
    EXPECT_TRUE(lobby->getFriendListPage()->isVisible());
}
