// The friend pages on the lobby scene against the stand-in front-end server: the friend
// list (sections, counts, filter, the new-friends dot, unread dots, a row opening the chat
// and the information page), a friend's information (statistics for that friend only, the
// star button and its limit, the paid analysis, delete), the friend search (rows by
// relation, the not-found panel, a request for the account the row shows, the limit) and
// the friend applications (the unanswered ones, the last first, answered by touch).
#include "ChatFixture.h"

#include "Scenes/Home/friends/ApplyRecordPage.h"
#include "Scenes/Home/friends/FriendAddPage.h"
#include "Scenes/Home/friends/FriendChatPage.h"
#include "Scenes/Home/friends/FriendInfoPage.h"
#include "Scenes/Home/friends/FriendListPage.h"
#include "base/TextFormat.h"
#include "base/UINode.h"
#include "kit/Keyboard.h"

#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Text.h"

using namespace chattest;
using engine::extension::TableView;

namespace {

// One friend as `friends()` puts it on the wire. Kind 1 lands in the special section of the list;
// kinds 2 and 0 both land in the normal one.
struct Friend {
    int id;
    std::string name;
    int kind;
};

// One application as `friends()` sends it after the friends. State 0 is one still waiting for an
// answer; the tests send 1 and 2 for applications that must neither light the dot nor get a row.
struct Apply {
    int id;
    std::string name;
    int state;
};

// One hit of a search answer, sent by `found()`. The relation to the player is not part of it: the
// page has to work that out from the player's own id and the friend list.
struct Account {
    unsigned int id;
    std::string name;
};

// Expected captions are looked up in the same table the pages use, so a change of wording does not
// break the tests.
std::string text(const char* id)
{
    return TextTable::getInstance()->getTextByID(id);
}

} // namespace

// Each helper that sends a server answer also steps the frames until the event for that answer has
// been counted, so a test may check the pages right after the call. An ASSERT that fails inside a
// helper only leaves the helper; the test itself goes on.
class FriendPagesTest : public ChatTest {
protected:
    void SetUp() override
    {
        ChatTest::SetUp();
        // The VIP levels with their friend limits.
        ConfigManager::getInstance()->parseVipCfg();
    }
    // The box on the screen takes every touch until its first button closes it.
    void closeBox() { ASSERT_TRUE(kit.tap("btn_first")); }
    // Replaces the whole friend list and the applications in one frame. A later call is a new
    // state, not an addition, which the tests use to take friends and applications away again.
    void friends(const std::vector<Friend>& list, const std::vector<Apply>& applies = {})
    {
        // The count is taken before sending and compared with "more than before", because a test
        // may call this several times and an earlier event must not end the wait.
        const size_t before = kit.eventCount(events::kUserFriendListBack);
        ASSERT_TRUE(front.send(StandInServer::frame(frontmsg::kFriendListReply, [&](QMessage& q) {
            q << 0 << static_cast<int>(list.size());
            // The reader takes the fields by position, so their order and the types of the
            // literals (0LL among ints) matter. The 7 is a marker: it must come out as `spareInt`
            // on the friend's information page.
            for (const Friend& f : list)
                q << f.id << f.name << 0LL << 7 << f.kind;
            q << static_cast<int>(applies.size());
            for (const Apply& a : applies)
                q << a.id << a.name << 0LL << a.state;
        })));
        ASSERT_TRUE(stepUntil([&] { return kit.eventCount(events::kUserFriendListBack) > before; }));
    }
    // Result 0 with accounts gives rows, a failure such as 3 with none gives the not-found panel.
    // The end event comes in both cases, so the same wait serves both.
    void found(int result, const std::vector<Account>& accounts)
    {
        const size_t before = kit.eventCount(events::kSearchFriendEnd);
        ASSERT_TRUE(front.send(StandInServer::frame(frontmsg::kFriendSearchReply, [&](QMessage& q) {
            q << result << static_cast<int>(accounts.size());
            for (const Account& a : accounts)
                q << a.id << a.name << 1 << 0LL << 0;
        })));
        ASSERT_TRUE(stepUntil([&] { return kit.eventCount(events::kSearchFriendEnd) > before; }));
    }
    // A statistics answer: hands, hands won, voluntary hands, seconds played, for the account.
    void statistics(
        unsigned int accountId, int matches, int hands, int won, int inPool, int seconds, long long bring)
    {
        const size_t before = kit.eventCount(events::kWinLostInfo);
        ASSERT_TRUE(front.send(StandInServer::frame(frontmsg::kWinLostReply, [&](QMessage& q) {
            // What the information page shows of these: `matches` as the total games, `hands` as
            // the total hands, `won` over `hands` as the win rate, `bring` as the total brought
            // in, `seconds` as hours. The other positions are filled with 0 to keep the order.
            q << 0 << accountId << 0 << matches << hands << won << 0 << 0 << 0 << 0 << bring << 0LL << seconds
              << 0 << 0;
            // The voluntary hands are one slot in a run of counters. Only that slot is filled, so
            // a page reading a neighbouring one would show 0.0% instead of the expected rate.
            for (int i = 0; i < tagTexasAccountStatistic::kLeadingCounters; ++i)
                q << (i == tagTexasAccountStatistic::kPotEntryCounter ? inPool : 0);
            // The record's two doubles and last counters are left off: counted as 0.
        })));
        ASSERT_TRUE(stepUntil([&] { return kit.eventCount(events::kWinLostInfo) > before; }));
    }
    std::string textOf(engine::Node* root, const char* name)
    {
        auto* label = getUINode<engine::ui::Text>(root, name);
        return label ? label->getString() : "<none>";
    }
    // The middle of a row as the player sees it (a cell has no size of its own).
    void tapRow(FriendListPage* page, ssize_t row)
    {
        FriendCell* cell = cellAt(page, row);
        ASSERT_NE(cell, nullptr);
        // Headers are 68 high and friend rows 132, so the middle is 34 or 66 depending on the row;
        // the page is asked for the height instead of assuming one.
        const float height = page->tableCellSizeForIndex(page->getTable(), row).height;
        kit.tap(cell->convertToWorldSpace(engine::Vec2(360, height / 2)));
    }
    // Looked up anew at each use, so no cell pointer is kept while the list is rebuilt. The result
    // is null when the table has no such cell.
    FriendCell* cellAt(FriendListPage* page, ssize_t row)
    {
        return dynamic_cast<FriendCell*>(page->getTable()->cellAtIndex(row));
    }
    // Read from the configuration loaded in `SetUp()`, so the tests hold for whatever limit the
    // current VIP level has.
    int vipFriendLimit() { return ConfigManager::getInstance()->getCurrentVIPCfg().friendUpbound; }
};

TEST_F(FriendPagesTest, TheFriendListShowsBothSectionsFiltersAndMarksUnreadChats)
{
    lobby->showFriendListPage();
    FriendListPage* page = lobby->getFriendListPage();
    ASSERT_NE(page, nullptr);
    // No friends: the two headers only.
    ASSERT_EQ(page->numberOfCellsInTableView(page->getTable()), 2);
    EXPECT_EQ(cellAt(page, 0)->getHeaderLabel()->getString(), formatText(text("FRIENDLIST_SPECIAL"), 0));
    EXPECT_EQ(cellAt(page, 1)->getHeaderLabel()->getString(),
        formatText(text("FRIENDLIST_NORMAL"), 0, vipFriendLimit()));

    // The chat arrives before Cleo is in the friend list, so her unread dot must come from the
    // stored chats when the rows are built, not from an event on an existing row.
    ChatInfoManager::getInstance()->userReciveChatMsg(
        message(ChatMsgInfo::kText, "hi", 2003, "Cleo", kChatNow, 2003, ChatMsgInfo::kFriendGroup));
    // Cleo and Dan are special, Bob and bobby normal: two headers and four friends make the 6 rows
    // checked below. Eve's unanswered application is the one the new-friends dot stands for later.
    friends({ { kFriendId, "Bob", 2 }, { 2003, "Cleo", 1 }, { 2004, "bobby", 0 }, { 2005, "Dan", 1 } },
        { { 3001, "Eve", 0 }, { 3002, "Finn", 1 } });
    kit.stepSeconds(TitleWithBackLayer::kSlideSeconds);
    ASSERT_EQ(page->numberOfCellsInTableView(page->getTable()), 6);
    EXPECT_EQ(cellAt(page, 0)->getHeaderLabel()->getString(), formatText(text("FRIENDLIST_SPECIAL"), 2));
    EXPECT_EQ(cellAt(page, 1)->getRow().name, "Cleo");
    EXPECT_TRUE(cellAt(page, 1)->isMsgTipShown());
    EXPECT_EQ(cellAt(page, 2)->getRow().name, "Dan");
    // The second header follows the special friends, so its row is 1 + 2 = 3. With no friends it
    // was row 1.
    EXPECT_TRUE(cellAt(page, 3)->isHeader());
    EXPECT_EQ(cellAt(page, 3)->getHeaderLabel()->getString(),
        formatText(text("FRIENDLIST_NORMAL"), 2, vipFriendLimit()));
    EXPECT_EQ(cellAt(page, 4)->getRow().name, "Bob"); // kind 0 counts as normal
    EXPECT_EQ(cellAt(page, 5)->getRow().name, "bobby");
    EXPECT_FALSE(cellAt(page, 4)->isMsgTipShown());
    EXPECT_FLOAT_EQ(page->tableCellSizeForIndex(page->getTable(), 0).height, 68);
    EXPECT_FLOAT_EQ(page->tableCellSizeForIndex(page->getTable(), 1).height, 132);
    // A friend's new chat marks the row on the screen.
    int bob = kFriendId;
    kit.dispatcher()->dispatchCustomEvent(events::kReceivedNewFriendChat, &bob);
    EXPECT_TRUE(cellAt(page, 4)->isMsgTipShown());
    EXPECT_TRUE(engine::testkit::screenshot(kit, "FriendList"));

    // The filter: a byte-wise, case-sensitive part of the name, on the return key.
    struct Case {
        // Worked out on the four names: "bob" is only in "bobby", as "Bob" has a capital; "BOB" is
        // in none; "o" is in Cleo, Bob and bobby but not in Dan; the empty filter keeps all four.
        const char* filter;
        size_t special;
        size_t normal;
    };
    for (const Case& c :
        { Case { "bob", 0, 1 }, Case { "BOB", 0, 0 }, Case { "o", 1, 2 }, Case { "", 2, 2 } }) {
        SCOPED_TRACE(c.filter);
        ASSERT_TRUE(kit.tap("friend_list_page/friend_search"));
        engine::testkit::Keyboard keyboard;
        // Drops the filter left by the case before, so the typed text is the whole filter. For the
        // empty case nothing is typed and return is pressed on the empty box.
        page->getSearchBox()->setText("");
        if (*c.filter) {
            ASSERT_TRUE(keyboard.type(c.filter));
        }
        ASSERT_TRUE(keyboard.pressReturn());
        EXPECT_EQ(page->getSpecialFriends().size(), c.special);
        EXPECT_EQ(page->getNormalFriends().size(), c.normal);
    }
    // Reopened after filtering: the box is empty, the rows stay until the next rebuild.
    page->getSearchBox()->setText("Dan");
    // Rebuilds with "Dan" in the box, which leaves one special friend. `show()` then empties the
    // box but must not rebuild, hence the count of 1 below an empty box.
    page->updateFriendList();
    page->show();
    EXPECT_EQ(page->getSearchBox()->getText(), "");
    EXPECT_EQ(page->getSpecialFriends().size(), 1u);
    kit.stepSeconds(0.2); // slid in
    ASSERT_TRUE(kit.tap("friend_list_page/friend_search_clear"));
    // The clear button rebuilds at once with no filter, so Cleo is back beside Dan.
    EXPECT_EQ(page->getSpecialFriends().size(), 2u);

    // The new-friends dot: one application waits.
    EXPECT_TRUE(page->getNewFriendsDot()->isVisible());
    // The only application left is an answered one (state 1), so nothing waits and the dot has to
    // go.
    friends({ { kFriendId, "Bob", 2 } }, { { 3002, "Finn", 1 } });
    page->show();
    EXPECT_FALSE(page->getNewFriendsDot()->isVisible());
    // The push has no content and no new list comes with it: the dot must light on the push alone.
    ASSERT_TRUE(front.send(StandInServer::frame(frontmsg::kFriendRequestPush)));
    ASSERT_TRUE(stepUntil([&] { return page->getNewFriendsDot()->isVisible(); }));
}

TEST_F(FriendPagesTest, ARowOpensTheChatAndFromThereTheFriendsInformation)
{
    friends({ { kFriendId, "Bob", 2 } });
    lobby->showFriendListPage();
    FriendListPage* page = lobby->getFriendListPage();
    kit.stepSeconds(TitleWithBackLayer::kSlideSeconds);
    // A header does nothing.
    tapRow(page, 0);
    // The getter gives null until the page is first opened, which is how the test sees that the
    // tap on the header opened nothing.
    EXPECT_EQ(lobby->getFriendChatPage(), nullptr);
    // Row 0 is the special header, row 1 the normal header, so Bob, the only friend, is row 2.
    tapRow(page, 2);
    FriendChatPage* chat = lobby->getFriendChatPage();
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->getFriendId(), kFriendId);
    kit.stepSeconds(TitleWithBackLayer::kSlideSeconds);
    ASSERT_TRUE(kit.tap("friend_chat_page/btn_option"));
    FriendInfoPage* info = lobby->getFriendInfoPage();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getFriend().accountId, kFriendId);
    EXPECT_EQ(info->getFriend().role, FriendCellInfo::kNormal);
    // The marker sent by `friends()` has come through the list row and the chat page to this page,
    // so the whole record was handed on, not just the id.
    EXPECT_EQ(info->getFriend().spareInt, 7);
    // Opening the page asks for the friend's statistics by itself; exactly one request may go out.
    const std::vector<ReceivedFrame> asked = received(front, frontmsg::kWinLostRequest);
    ASSERT_EQ(asked.size(), 1u);
    QMessage m = asked[0].message();
    // `zero` starts at -1 so that a field that was never read cannot pass for the expected 0.
    int accountId = 0, zero = -1;
    m >> accountId >> zero;
    EXPECT_EQ(accountId, kFriendId);
    EXPECT_EQ(zero, 0);
}

TEST_F(FriendPagesTest, AFriendsInformationCountsOnlyThatFriendsStatistics)
{
    FriendInfoPage* info = lobby->showFriendInfoPage();
    ASSERT_NE(info, nullptr);
    // The record is built by hand, so this test needs neither a friend list nor the way through
    // the chat page.
    stClubMebData bob;
    bob.role = FriendCellInfo::kNormal;
    bob.accountId = kFriendId;
    bob.nickName = "Bob";
    info->setFriendData(bob);
    kit.stepSeconds(TitleWithBackLayer::kSlideSeconds);
    EXPECT_EQ(textOf(info, "text_friendname"), "Bob");
    EXPECT_EQ(textOf(info, "text_friendid"), "ID:2002");
    EXPECT_EQ(info->getSpecialButton()->getTitleText(), text("FRIENDINFO_SPECIAL"));
    EXPECT_EQ(textOf(info, "Text_3_0"), text("club_member_info_page_cost"));
    auto* caption = getUINode<engine::ui::Text>(info, "Text_3");
    // The cost label is placed by the width of the caption before it, 10 to its right, so a longer
    // caption moves it along.
    EXPECT_EQ(getUINode<engine::ui::Text>(info, "Text_3_0")->getPosition(),
        caption->getPosition() + engine::Vec2(caption->getContentSize().width + 10, 0));

    // No hands: no division by zero.
    statistics(kFriendId, 3, 0, 0, 0, 3725, 123456789012LL);
    // With 0 hands both rates show 0.0%. 3725 seconds are 1.03 hours, shown as "1.0h", and the sum
    // brought in is beyond 32 bits, so a narrower type on the way would change it.
    EXPECT_EQ(textOf(info, "text_win"), "0.0%");
    EXPECT_EQ(textOf(info, "text_inpool"), "0.0%");
    EXPECT_EQ(textOf(info, "text_totaltime"), "1.0h");
    EXPECT_EQ(textOf(info, "text_totalbring"), "123456789012");
    EXPECT_EQ(textOf(info, "text_totalgame"), "3");
    EXPECT_FLOAT_EQ(info->getWinRing()->getPercentage(), 0);
    statistics(kFriendId, 4, 40, 10, 16, 7200, 500);
    // 10 of 40 hands are 25.0%, 16 of 40 are 40.0%. The rings take the same percentages.
    EXPECT_EQ(textOf(info, "text_win"), "25.0%");
    EXPECT_EQ(textOf(info, "text_inpool"), "40.0%");
    EXPECT_EQ(textOf(info, "text_totalhand"), "40");
    EXPECT_FLOAT_EQ(info->getInPoolRing()->getPercentage(), 40);
    // Another player's statistics (asked for by another page) leave the page alone.
    statistics(9999, 9, 90, 90, 90, 90, 90);
    // Had the page taken the other answer, 90 of 90 would show 100.0%. The helper has already
    // waited for the event, so the page has had its chance to react.
    EXPECT_EQ(textOf(info, "text_win"), "25.0%");
    EXPECT_EQ(info->getStatistic().accountId, static_cast<unsigned int>(kFriendId));
    EXPECT_TRUE(engine::testkit::screenshot(kit, "FriendInfo"));

    // The star: sent while fewer than five are starred; a sixth only says so.
    HomeData::getInstance()->specialFriendCount = 5;
    // Emptied before the tap, so `boxes[0]` is the box this tap raised.
    boxes.clear();
    ASSERT_TRUE(kit.tap("friend_info_page/button_special"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, text("FRIENDINFO_NUMBERLIMIT"));
    // An open box would swallow the next tap on the star button.
    closeBox();
    HomeData::getInstance()->specialFriendCount = 4;
    ASSERT_TRUE(kit.tap("friend_info_page/button_special"));
    const std::vector<ReceivedFrame> starred = received(front, frontmsg::kSpecialFriendRequest);
    // Exactly one frame for the two taps: the one made at the limit sent nothing.
    ASSERT_EQ(starred.size(), 1u);
    QMessage m = starred[0].message();
    int id = 0, flag = 0;
    m >> id >> flag;
    EXPECT_EQ(id, kFriendId);
    EXPECT_EQ(flag, 1);
    // Dispatched here in place of a server answer. On it the button turns from offering the star
    // to offering its cancel.
    kit.dispatcher()->dispatchCustomEvent(events::kSetSpecialEnd);
    EXPECT_EQ(info->getSpecialButton()->getTitleText(), text("FRIENDINFO_CANCELSPECIAL"));

    // Delete: asked first; the second button sends; its success hides the page.
    boxes.clear();
    ASSERT_TRUE(kit.tap("friend_info_page/btn_option"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, text("FRIENDINFO_DELETEFRIEND"));
    // The first button only closes the box; the second confirms the deletion.
    ASSERT_TRUE(kit.tap("btn_second"));
    const std::vector<ReceivedFrame> deleted = received(front, frontmsg::kDeleteFriendRequest);
    ASSERT_EQ(deleted.size(), 1u);
    ASSERT_TRUE(front.send(StandInServer::frame(
        frontmsg::kDeleteFriendReply, [](QMessage& q) { q << 0 << std::string("ok"); })));
    ASSERT_TRUE(stepUntil([&] { return kit.eventCount(events::kDeleteFriendEnd) == 1; }));
    // The page slides out and is hidden only at the end, so the slide has to run before visibility
    // is checked.
    kit.stepSeconds(TitleWithBackLayer::kSlideSeconds);
    EXPECT_FALSE(info->isVisible());

    // Shown again for the paid analysis (which opens its page over this one).
    info->show();
    kit.stepSeconds(TitleWithBackLayer::kSlideSeconds);
    // The analysis: ten diamonds are needed; its success opens the analysis for type 3 only.
    UserData::getInstance()->SetDiamonNum(9);
    // Nine diamonds raise the box and ten send the request, so the limit of ten is inclusive.
    boxes.clear();
    ASSERT_TRUE(kit.tap("friend_info_page/button_data"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, text("FRIENDINFO_NODIAMOND"));
    closeBox();
    UserData::getInstance()->SetDiamonNum(10);
    ASSERT_TRUE(kit.tap("friend_info_page/button_data"));
    EXPECT_EQ(received(front, frontmsg::kStatisticCostRequest).size(), 1u);
    // No answer to this request is sent in the test, so the loading display is put away by hand.
    ui::hideLoading();
    // Counts the recorded lobby calls by name, so the opening is checked without looking into the
    // analysis page.
    auto analyses = [&] {
        size_t n = 0;
        for (const HomeScene::PageCall& call : lobby->getPageCalls())
            n += call.operation == "showUserPreferenceAnalysisPage" ? 1 : 0;
        return n;
    };
    // The type travels as the pointer value itself, not as the address of an int as with the
    // new-chat event. The receiver must not dereference it.
    kit.dispatcher()->dispatchCustomEvent(events::kRequestStatisicSucessNotify, reinterpret_cast<void*>(0));
    EXPECT_EQ(analyses(), 0u);
    kit.dispatcher()->dispatchCustomEvent(events::kRequestStatisicSucessNotify, reinterpret_cast<void*>(3));
    EXPECT_EQ(analyses(), 1u);

    // A friend of another kind is offered the cancel.
    stClubMebData odd = bob;
    // The button goes by the role being `kNormal` or not: role 0 gets the cancel here, although
    // the friend list puts kind 0 among the normal friends.
    odd.role = 0;
    info->setFriendData(odd);
    EXPECT_EQ(info->getSpecialButton()->getTitleText(), text("FRIENDINFO_CANCELSPECIAL"));
}

TEST_F(FriendPagesTest, TheSearchShowsEachAccountsRelationAndAsksForTheAccountShown)
{
    // Bob already takes one place. With a limit of 1 the list would be full and the add further
    // down would be refused instead of sent.
    ASSERT_GE(vipFriendLimit(), 2);
    friends({ { kFriendId, "Bob", 2 } });
    lobby->showFriendAddPage();
    FriendAddPage* page = lobby->getFriendAddPage();
    ASSERT_NE(page, nullptr);
    kit.stepSeconds(TitleWithBackLayer::kSlideSeconds);
    // The return key on an empty box sends nothing.
    ASSERT_TRUE(kit.tap("friend_add_page/friend_search"));
    engine::testkit::Keyboard keyboard;
    ASSERT_TRUE(keyboard.pressReturn());
    // The box is tapped again because the return key before it ended the editing.
    ASSERT_TRUE(kit.tap("friend_add_page/friend_search"));
    ASSERT_TRUE(keyboard.type("o"));
    ASSERT_TRUE(keyboard.pressReturn());
    const std::vector<ReceivedFrame> searches = received(front, frontmsg::kFriendSearchRequest);
    // Gives a stray request time to arrive before counting. A total of 1 after two presses of
    // return shows that the empty box sent none.
    settle(front, SERVER_TYPE_FEP);
    ASSERT_EQ(front.countOf(frontmsg::kFriendSearchRequest), 1u);
    QMessage m = searches[0].message();
    std::string typed;
    m >> typed;
    EXPECT_EQ(typed, "o");

    // One account of each relation: the player's own, a friend from the list above, and a
    // stranger. Only the stranger gets the add button; the other two get a status text in its
    // place.
    found(0, { { kSelfId, "Ann" }, { static_cast<unsigned int>(kFriendId), "Bob" }, { 4004, "Olga" } });
    ASSERT_EQ(page->numberOfCellsInTableView(page->getTable()), 3);
    EXPECT_TRUE(page->getTable()->isVisible());
    EXPECT_FALSE(page->getNotFoundPanel()->isVisible());
    auto row = [&](ssize_t i) { return dynamic_cast<FriendSearchCell*>(page->getTable()->cellAtIndex(i)); };
    EXPECT_EQ(row(0)->getStatusLabel()->getString(), text("FRIENDADD_MYSELF"));
    EXPECT_FALSE(row(0)->getAddButton()->isVisible());
    EXPECT_EQ(row(1)->getStatusLabel()->getString(), text("FRIENDADD_ADDED"));
    EXPECT_FALSE(row(1)->getAddButton()->isVisible());
    EXPECT_TRUE(row(2)->getAddButton()->isVisible());
    EXPECT_FALSE(row(2)->getStatusLabel()->isVisible());
    EXPECT_EQ(row(2)->getIdLabel()->getString(), "ID:4004");
    EXPECT_TRUE(engine::testkit::screenshot(kit, "FriendSearch"));

    // A second search fails: the panel. Emptying the box shows the rows still on the
    // screen, though the model's list is gone; the add asks for the account the row shows.
    found(3, {});
    EXPECT_TRUE(page->getNotFoundPanel()->isVisible());
    EXPECT_FALSE(page->getTable()->isVisible());
    EXPECT_TRUE(engine::testkit::screenshot(kit, "FriendSearchNotFound"));
    ASSERT_TRUE(kit.tap("friend_add_page/friend_search"));
    page->getSearchBox()->setText("o");
    // The box is emptied through the keyboard, as a player does it, so the page hears of the
    // change and swaps the panel for the table.
    ASSERT_TRUE(keyboard.deleteBackward());
    ASSERT_TRUE(keyboard.hide());
    EXPECT_FALSE(page->getNotFoundPanel()->isVisible());
    EXPECT_TRUE(page->getTable()->isVisible());
    // The failed search brought no accounts, so an id looked up in the model by row number would
    // find nothing. The cell itself must still know 4004.
    kit.tap(engine::testkit::TestKit::centreOf(row(2)->getAddButton()));
    const std::vector<ReceivedFrame> adds = received(front, frontmsg::kAddFriendRequest);
    ASSERT_EQ(adds.size(), 1u);
    QMessage add = adds[0].message();
    unsigned int asked = 0;
    add >> asked;
    EXPECT_EQ(asked, 4004u);
    // The row changes to its applied state on the tap, before any answer of the server.
    EXPECT_EQ(row(2)->getStatusLabel()->getString(), text("FRIENDADD_APPLYED"));
    EXPECT_FALSE(row(2)->getAddButton()->isVisible());

    // The answers: a box each, even with the page closed.
    page->hide();
    boxes.clear();
    // Result 0 is the success and 1 a failure. They are sent in this order, and the boxes are
    // checked in the same order.
    for (int result : { 0, 1 })
        ASSERT_TRUE(
            front.send(StandInServer::frame(frontmsg::kAddFriendReply, [&](QMessage& q) { q << result; })));
    ASSERT_TRUE(stepUntil([&] { return boxes.size() == 2; }));
    EXPECT_EQ(boxes[0].text, text("FRIENDADD_SENDSUCCESS"));
    EXPECT_EQ(boxes[1].text, text("FRIENDADD_SENDFAILED"));
}

TEST_F(FriendPagesTest, AFullFriendListAddsNobody)
{
    std::vector<Friend> many;
    // Fills the list exactly to the limit. The ids from 5000 up keep 4004 a stranger, so her row
    // still offers the add button.
    for (int i = 0; i < vipFriendLimit(); ++i)
        many.push_back({ 5000 + i, "f" + std::to_string(i), 2 });
    friends(many);
    lobby->showFriendAddPage();
    FriendAddPage* page = lobby->getFriendAddPage();
    kit.stepSeconds(TitleWithBackLayer::kSlideSeconds);
    // The search is started on the model directly, as typing it is covered by the search test; the
    // answer below fills the page all the same.
    HomeData::getInstance()->RequestSearchFriend("x");
    found(0, { { 4004, "Olga" } });
    ui::hideLoading();
    boxes.clear();
    auto* cell = dynamic_cast<FriendSearchCell*>(page->getTable()->cellAtIndex(0));
    ASSERT_NE(cell, nullptr);
    kit.tap(engine::testkit::TestKit::centreOf(cell->getAddButton()));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, text("FRIENDADD_ADDFAILED"));
    // A count of 0 proves something only once a request would have had time to arrive.
    settle(front, SERVER_TYPE_FEP);
    EXPECT_EQ(front.countOf(frontmsg::kAddFriendRequest), 0u);
}

TEST_F(FriendPagesTest, TheApplicationsListTheUnansweredOnesLastFirst)
{
    // States 1 and 2 fall away, leaving 3001, 3003 and 3004 in the order sent; the page turns them
    // round to 3004, 3003, 3001.
    friends({},
        { { 3001, "Eve", 0 }, { 3002, "Finn", 1 }, { 3003, "Gus", 0 }, { 3004, "Hal", 0 },
            { 3005, "Ida", 2 } });
    lobby->showApplyRecordPage();
    ApplyRecordPage* page = lobby->getApplyRecordPage();
    ASSERT_NE(page, nullptr);
    kit.stepSeconds(TitleWithBackLayer::kSlideSeconds);
    std::vector<int> ids;
    for (const ApplyRecordCellInfo& r : page->getRecords())
        ids.push_back(r.accountId);
    EXPECT_EQ(ids, (std::vector<int> { 3004, 3003, 3001 }));
    auto* first = dynamic_cast<ApplyRecordCell*>(page->getTable()->cellAtIndex(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getNameLabel()->getString(), "Hal");
    EXPECT_TRUE(engine::testkit::screenshot(kit, "FriendApplications"));

    kit.tap(engine::testkit::TestKit::centreOf(first->getAgreeButton()));
    // Both buttons go on the tap, with no answer from the server yet, so the same application
    // cannot be answered twice from this row.
    EXPECT_FALSE(first->getAgreeButton()->isVisible());
    EXPECT_FALSE(first->getRefuseButton()->isVisible());
    EXPECT_EQ(first->getStatusLabel()->getString(), text("APPLYRECORD_SUBMIT"));
    const std::vector<ReceivedFrame> answers = received(front, frontmsg::kFriendDecisionRequest);
    ASSERT_EQ(answers.size(), 1u);
    QMessage m = answers[0].message();
    int applicant = 0, decision = 0;
    m >> applicant >> decision;
    EXPECT_EQ(applicant, 3004);
    EXPECT_EQ(decision, ApplyRecordCell::kAccept);
    ui::hideLoading();

    // Row 2 is the oldest unanswered application, Eve's 3001.
    auto* last = dynamic_cast<ApplyRecordCell*>(page->getTable()->cellAtIndex(2));
    kit.tap(engine::testkit::TestKit::centreOf(last->getRefuseButton()));
    // Waits for two frames of this kind. The acceptance is still the first of them, so the refusal
    // is at index 1.
    const std::vector<ReceivedFrame> refusals = received(front, frontmsg::kFriendDecisionRequest, 2);
    QMessage r = refusals[1].message();
    r >> applicant >> decision;
    EXPECT_EQ(applicant, 3001);
    EXPECT_EQ(decision, ApplyRecordCell::kRefuse);

    // The next friend list has answered them: the rows follow it.
    friends({ { 3004, "Hal", 2 } }, { { 3003, "Gus", 0 } });
    // Hal is now a friend and Eve is gone, so only Gus is left. Row 0 was Hal's with its buttons
    // hidden; showing Gus, it must have them back.
    ASSERT_EQ(page->getRecords().size(), 1u);
    EXPECT_TRUE(
        dynamic_cast<ApplyRecordCell*>(page->getTable()->cellAtIndex(0))->getAgreeButton()->isVisible());
}
