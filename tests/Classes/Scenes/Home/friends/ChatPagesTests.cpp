// The club and friend chat pages on the lobby scene against the stand-in front-end server:
// typing and sending, the 80-character field, the emote chooser sliding in and out, the
// answer that refuses a message, the list following new messages only for a player at the
// newest row, earlier messages on a pull past the top with the rows on screen kept, the
// badge and the red points, the pages hiding themselves, and a chat of all five kinds.
#include "ChatFixture.h"

#include "Scenes/Home/friends/ClubChatPage.h"
#include "Scenes/Home/friends/FriendChatPage.h"
#include "common/ExpressionChooseLayer.h"
#include "common/MsgItemPoker.h"
#include "kit/Keyboard.h"

#include "engine/ui/EditBox.h"

using namespace chattest;
using engine::extension::TableView;

namespace {

// One sent chat message as the server read it.
struct Sent {
    // The fields are compared in the order the request carries them, and the defaults stand if a
    // frame holds nothing to read.
    int group = 0;
    int type = 0;
    std::string content;
    // Lets EXPECT_EQ compare whole vectors of sent messages, so one check covers their number,
    // their order and their fields.
    bool operator==(const Sent& o) const
    {
        return group == o.group && type == o.type && content == o.content;
    }
};

// Reads the first three values of a chat request in the order they were written. Extraction moves
// through the message, so the order of the reads must match the sender's. Club and friend requests
// begin alike, so both fixtures use this.
Sent readSent(const ReceivedFrame& frame)
{
    QMessage m = frame.message();
    Sent sent;
    m >> sent.group >> sent.type >> sent.content;
    return sent;
}

} // namespace

// Fixture for the club page. A test first calls open(), which sets the page that type() and list()
// work on; fill() may come before it, since it only touches the stored messages.
class ClubChatPageTest : public ChatTest {
protected:
    void SetUp() override
    {
        ChatTest::SetUp();
        // The club's match list, empty: its answer takes the request's overlay down.
        front.answer(frontmsg::kClubMatchListRequest,
            StandInServer::frame(frontmsg::kClubMatchListReply, [](QMessage& q) { q << 0 << 0 << 0; }));
    }
    // Shown and slid in, the match list answered.
    void open(int clubId = kClubId)
    {
        // This helper and type() return void because a failing ASSERT leaves its function without
        // a value. It ends the helper alone, and the test body then goes on.
        lobby->showClubChatPage(clubId);
        page = lobby->getClubChatPage();
        ASSERT_NE(page, nullptr);
        // Read before any time is stepped, while the badge still shows what the page itself knew.
        // After the match list has been answered the label holds another number.
        badgeAtOpening = page->getMatchCountLabel()->getString();
        kit.stepSeconds(TitleWithBackLayer::kSlideSeconds);
        // The overlay put up by the match-list request has to be gone before a test taps anything
        // on the page.
        ASSERT_TRUE(stepUntil([] { return !overlayShown(); }));
    }
    // Enters text the way a player does: the tap opens the field, the keyboard types into it and
    // is then hidden. The text stays in the field until the send button is tapped, and the field's
    // length limit applies to it.
    void type(const std::string& text)
    {
        ASSERT_TRUE(kit.tap("club_chat_page/chat_input"));
        engine::testkit::Keyboard keyboard;
        ASSERT_TRUE(keyboard.type(text));
        ASSERT_TRUE(keyboard.hide());
    }
    // The chat requests the server got, decoded in the order they arrived.
    std::vector<Sent> sent(size_t count)
    {
        std::vector<Sent> all;
        for (const ReceivedFrame& frame : received(front, frontmsg::kClubChatRequest, count))
            all.push_back(readSent(frame));
        return all;
    }
    // Stored messages from Bob, a minute apart, without the server.
    void fill(int count, int group = kClubId)
    {
        // Message 0 is the oldest and is stamped exactly kChatNow; each later one adds 60, so
        // fill(20) ends at kChatNow + 1140. The pull test relies on that first time and on the
        // sender's name.
        for (int i = 0; i < count; ++i)
            ChatInfoManager::getInstance()->userReciveChatMsg(message(ChatMsgInfo::kText,
                "message " + std::to_string(i), kFriendId, "Bob", kChatNow + 60 * i, group));
    }
    // Valid only after open(), because it goes through page.
    TableView* list() const { return page->getTableView(); }

    // Borrowed from the lobby and set again by each open(); the fixture does not delete it.
    ClubChatPage* page = nullptr;
    std::string badgeAtOpening;
};

TEST_F(ClubChatPageTest, OpeningShowsTheClubClearsItsRedPointAndAsksForItsMatches)
{
    ChatInfoManager::getInstance()->userReciveChatMsg(message(ChatMsgInfo::kText, "unread"));
    ChatInfoManager::getInstance()->userReciveChatMsg(message(ChatMsgInfo::kText, "unread too"));
    ASSERT_TRUE(ChatInfoManager::getInstance()->hasNewMsgInGroup(kClubId));
    // Storing the two messages may raise events of its own. Forgetting them here leaves only those
    // of the opening to be counted below.
    kit.clearEvents();
    open();
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->getLocalZOrder(), HomeScene::kZSubPage);
    EXPECT_EQ(kit.findAs<engine::Label>("club_chat_page/title")->getString(), "Poker nights");
    // The club's running count at once, then the size of the list the server sent.
    EXPECT_EQ(badgeAtOpening, "3");
    EXPECT_EQ(page->getMatchCountLabel()->getString(), "0");
    EXPECT_FALSE(ChatInfoManager::getInstance()->hasNewMsgInGroup(kClubId));
    ASSERT_GE(kit.eventCount(events::kClubRedPointStatusChanged), 1u);
    EXPECT_EQ(page->numberOfCellsInTableView(list()), 2);
    // The first row is 80 higher than its message.
    const auto& stored = ChatInfoManager::getInstance()->getChatMsgByGroup(kClubId);
    EXPECT_FLOAT_EQ(page->tableCellSizeForIndex(list(), 0).height, stored[0].getCellHeight() + 80.f);
    EXPECT_FLOAT_EQ(
        page->tableCellSizeForIndex(list(), 1).height, static_cast<float>(stored[1].getCellHeight()));

    const std::vector<ReceivedFrame> asked = received(front, frontmsg::kClubMatchListRequest);
    ASSERT_EQ(asked.size(), 1u);
    // The request body starts with the club's id, so reading one value is enough.
    QMessage m = asked[0].message();
    int clubId = 0;
    m >> clubId;
    EXPECT_EQ(clubId, kClubId);
    // The answer's list sets the badge, its count written as the count it is.
    ClubData::getInstance()->getClubMatchList().resize(12);
    // Fired by hand, without the server. The event carries the address of the model's own list,
    // which was just resized to 12 entries, and the badge moves from 0 to 12.
    kit.dispatcher()->dispatchCustomEvent(
        events::kClubMatchListBack, &ClubData::getInstance()->getClubMatchList());
    EXPECT_EQ(page->getMatchCountLabel()->getString(), "12");

    // The option button and the create-match button reach their pages with the club.
    std::vector<int> infos, lists;
    // Both callbacks append to vectors, so comparing with a one-element vector checks the club and
    // also that a tap calls back just once.
    page->setClubInfoBtnCallback([&](int club) { infos.push_back(club); });
    page->setShowClubMatchListCallback([&](int club) { lists.push_back(club); });
    ASSERT_TRUE(kit.tap("club_chat_page/btn_option"));
    ASSERT_TRUE(kit.tap("club_chat_page/btn_create_match"));
    EXPECT_EQ(infos, std::vector<int> { kClubId });
    EXPECT_EQ(lists, std::vector<int> { kClubId });

    // Leaving by the back key clears the count again and tells the red points.
    ChatInfoManager::getInstance()->userReciveChatMsg(message(ChatMsgInfo::kText, "while open"));
    // Cleared after the message came in, so that the event counted below belongs to leaving the
    // page.
    kit.clearEvents();
    kit.pressBack();
    // The page is still sliding out after the key; its visibility is checked once the slide's time
    // has passed.
    kit.stepSeconds(TitleWithBackLayer::kSlideSeconds);
    EXPECT_FALSE(page->isVisible());
    EXPECT_FALSE(ChatInfoManager::getInstance()->hasNewMsgInGroup(kClubId));
    EXPECT_GE(kit.eventCount(events::kClubRedPointStatusChanged), 1u);
}

TEST_F(ClubChatPageTest, TypedTextIsSentAsTypedAndARefusedOneShowsSo)
{
    open();
    // Nothing typed: nothing sent.
    ASSERT_TRUE(kit.tap("club_chat_page/btn_send"));
    // Three blanks count as text. They go out unchanged, while the empty field before them sends
    // nothing, so the first of the two expected messages is the blank one.
    type("   ");
    ASSERT_TRUE(kit.tap("club_chat_page/btn_send"));
    type("Ready at nine?");
    ASSERT_TRUE(kit.tap("club_chat_page/btn_send"));
    EXPECT_EQ(page->getEditBox()->getText(), "");
    EXPECT_EQ(sent(2),
        (std::vector<Sent> {
            { kClubId, ChatMsgInfo::kText, "   " }, { kClubId, ChatMsgInfo::kText, "Ready at nine?" } }));
    // The player's own messages get their rows on sending: no reply has been sent to either at
    // this point.
    ASSERT_EQ(page->numberOfCellsInTableView(list()), 2);

    // The field takes 80 characters.
    type(std::string(90, 'x'));
    // Of the 90 letters typed, the first 80 stay and the last 10 are dropped.
    EXPECT_EQ(page->getEditBox()->getText(), std::string(80, 'x'));
    page->getEditBox()->setText("");

    // The server takes the first and refuses the second: the second row says so.
    ASSERT_TRUE(front.send(StandInServer::frame(frontmsg::kClubChatReply, [](QMessage& q) { q << 0; })));
    // A reply holds just a result code and no message id, so answers are matched to waiting
    // messages by order: the 0 goes to the blanks and the 7 to the second text. Swapping the two
    // sends would mark the other row.
    ASSERT_TRUE(front.send(StandInServer::frame(frontmsg::kClubChatReply, [](QMessage& q) { q << 7; })));
    // Both replies must have been handled before the flags are read; the number of messages still
    // waiting falls to zero then.
    ASSERT_TRUE(stepUntil([] { return ChatInfoManager::getInstance()->awaitingAnswers() == 0; }));
    const auto& stored = ChatInfoManager::getInstance()->getChatMsgByGroup(kClubId);
    EXPECT_FALSE(stored[0].refused);
    EXPECT_TRUE(stored[1].refused);
    // The cast gives null for a missing cell as well as for a cell of another class, so the
    // ASSERTs below catch both.
    auto* first = dynamic_cast<ClubChatCell*>(list()->cellAtIndex(0));
    auto* second = dynamic_cast<ClubChatCell*>(list()->cellAtIndex(1));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(first->getRefusedLabel()->isVisible());
    EXPECT_TRUE(second->getRefusedLabel()->isVisible());
    EXPECT_EQ(
        second->getRefusedLabel()->getString(), TextTable::getInstance()->getTextByID("chat_send_refused"));
    EXPECT_TRUE(engine::testkit::screenshot(kit, "ChatClubRefusedMessage"));
}

TEST_F(ClubChatPageTest, TheEmoteChooserSlidesUpSendsOneChoiceAndSlidesAway)
{
    open();
    ASSERT_TRUE(kit.tap("club_chat_page/btn_emote"));
    auto* chooser = dynamic_cast<ExpressionChooseLayer*>(page->getChildByName(ChatPage::kChooserName));
    ASSERT_NE(chooser, nullptr);
    // The chooser is a child of the page and starts 250 below its origin. The page then moves up
    // by 250, which brings the chooser to -250 + 250 = 0 on the screen, so nothing but the page
    // has to be animated.
    EXPECT_EQ(chooser->getPosition(), engine::Vec2(0, -250));
    EXPECT_EQ(chooser->getLocalZOrder(), 5000);
    kit.stepSeconds(ChatPage::kSlideSeconds);
    EXPECT_EQ(page->getPosition(), engine::Vec2(0, 250));
    EXPECT_TRUE(engine::testkit::screenshot(kit, "ChatClubEmoteChooser"));

    ASSERT_TRUE(kit.tap("club_chat_page/expressionLayer/cry.png"));
    // A second choice while it slides away is dropped.
    page->sendExpressionMsg("laugh.png");
    // When the slide is over the page is back at its origin and the chooser is removed from it,
    // ready for a fresh one on the next tap.
    kit.stepSeconds(ChatPage::kSlideSeconds);
    EXPECT_EQ(page->getPosition(), engine::Vec2::ZERO);
    EXPECT_EQ(page->getChildByName(ChatPage::kChooserName), nullptr);
    EXPECT_EQ(sent(1), (std::vector<Sent> { { kClubId, ChatMsgInfo::kEmote, "cry.png" } }));
    // Settling comes before the count so that a second request still on its way would be counted
    // too; the first one alone would satisfy the check above.
    settle(front, SERVER_TYPE_FEP);
    EXPECT_EQ(front.countOf(frontmsg::kClubChatRequest), 1u);

    // Touches outside the emotes close it once, however many there are.
    ASSERT_TRUE(kit.tap("club_chat_page/btn_emote"));
    kit.stepSeconds(ChatPage::kSlideSeconds);
    kit.tap(engine::Vec2(360, 900));
    kit.tap(engine::Vec2(360, 900));
    // The closing slide runs under its own tag. Finding it here shows that the second touch came
    // while the page was already on its way down.
    EXPECT_NE(page->getActionByTag(ChatPage::kCloseChooserTag), nullptr);
    kit.stepSeconds(ChatPage::kSlideSeconds);
    EXPECT_EQ(page->getChildByName(ChatPage::kChooserName), nullptr);
    EXPECT_EQ(page->getPosition(), engine::Vec2::ZERO);
    settle(front, SERVER_TYPE_FEP);
    EXPECT_EQ(front.countOf(frontmsg::kClubChatRequest), 1u);
}

TEST_F(ClubChatPageTest, NewMessagesAreFollowedOnlyFromTheNewestRow)
{
    // Thirty rows are meant to be higher than the view. With fewer the list could not scroll, and
    // the offset checks below would prove nothing, hence the ASSERT on the heights.
    fill(30);
    open();
    ASSERT_GT(list()->getContainer()->getContentSize().height, list()->getViewSize().height);
    EXPECT_EQ(list()->getContentOffset(), list()->maxContainerOffset()); // the newest at the bottom

    push(message(ChatMsgInfo::kText, "at the bottom"));
    kit.step();
    EXPECT_EQ(list()->getContentOffset(), list()->maxContainerOffset());
    // The filled rows are 0 to 29, so the pushed message is row 30, and it must have a cell on the
    // screen.
    ASSERT_NE(list()->cellAtIndex(30), nullptr);

    // Scrolled back to read: a new message leaves the rows being read where they are.
    list()->setContentOffset(list()->getContentOffset() - engine::Vec2(0, 600));
    // Picks the row under a fixed point of the screen by turning that point into the container's
    // coordinates. A negative index would mean that no row lies there.
    const ssize_t reading
        = list()->indexFromOffset(list()->getContainer()->convertToNodeSpace(engine::Vec2(360, 700)));
    ASSERT_GE(reading, 0);
    // The row's place is measured on the screen and not as a list offset, because the content
    // grows with the new message while the reader's view must stay still.
    const float before = list()->cellAtIndex(reading)->convertToWorldSpace(engine::Vec2::ZERO).y;
    push(message(ChatMsgInfo::kText, "while reading"));
    kit.step();
    ASSERT_NE(list()->cellAtIndex(reading), nullptr);
    EXPECT_FLOAT_EQ(list()->cellAtIndex(reading)->convertToWorldSpace(engine::Vec2::ZERO).y, before);
    EXPECT_NE(list()->getContentOffset(), list()->maxContainerOffset());

    // The player's own message brings the list to it.
    type("mine");
    ASSERT_TRUE(kit.tap("club_chat_page/btn_send"));
    EXPECT_EQ(list()->getContentOffset(), list()->maxContainerOffset());

    // A notice for another group changes nothing.
    const engine::Vec2 offset = list()->getContentOffset() - engine::Vec2(0, 300);
    // Kept 300 away from the newest row on purpose: at the bottom, a wrong jump to the newest
    // message could not be seen.
    list()->setContentOffset(offset);
    page->reviceMsg(kClubId + 1, 1);
    EXPECT_EQ(list()->getContentOffset(), offset);
}

TEST_F(ClubChatPageTest, APullPastTheTopAsksOnceForEarlierMessagesAndKeepsTheRows)
{
    fill(20);
    open();
    list()->setContentOffset(list()->minContainerOffset()); // the oldest at the top
    // The finger goes down the screen: the list past its top.
    kit.touchBegan(engine::Vec2(360, 900));
    // Twenty moves of 20 points each, from 880 down to 500, so the finger ends 400 points below
    // where it touched.
    for (int y = 880; y >= 500; y -= 20)
        kit.touchMoved(engine::Vec2(360, static_cast<float>(y)));
    // Past the top the offset falls below its minimum, so the overshoot is a negative difference.
    ASSERT_LT(list()->getContentOffset().y - list()->minContainerOffset().y, -100.f);
    // Loading starts while the finger is still down, not on its release.
    EXPECT_TRUE(page->isLoadingEarlier());
    ASSERT_NE(page->getChildByTag(ChatPage::kSpinnerTag), nullptr);
    // A further move while loading must not ask again; the request count below would show it.
    kit.touchMoved(engine::Vec2(360, 450));
    kit.touchEnded(engine::Vec2(360, 450));
    kit.stepSeconds(2); // back to the top
    // Loading ends once the list has gone back, although the earlier messages have not been sent
    // yet: the test sends them further down. The spinner thus does not wait for the answer.
    EXPECT_FALSE(page->isLoadingEarlier());
    EXPECT_EQ(page->getChildByTag(ChatPage::kSpinnerTag), nullptr);

    const std::vector<ReceivedFrame> asks = received(front, frontmsg::kChatMoreRequest);
    settle(front, SERVER_TYPE_FEP);
    ASSERT_EQ(front.countOf(frontmsg::kChatMoreRequest), 1u); // one pull, one request
    // The request names the oldest stored message as its starting point: kind of group, group id,
    // then that message's time and sender. After fill(20) that is message 0, at kChatNow from Bob.
    QMessage m = asks[0].message();
    int kind = 0, group = 0, time = 0;
    std::string name;
    m >> kind >> group >> time >> name;
    EXPECT_EQ(kind, ChatMsgInfo::kClubGroup);
    EXPECT_EQ(group, kClubId);
    EXPECT_EQ(time, kChatNow);
    EXPECT_EQ(name, "Bob");

    // Three earlier messages come in above; the rows on the screen do not move.
    const ssize_t shownRow = 2;
    // Row 2 is measured before the answer. Three rows put above it make it row 5, which has to be
    // found at the same height on the screen.
    const float before = list()->cellAtIndex(shownRow)->convertToWorldSpace(engine::Vec2::ZERO).y;
    ASSERT_TRUE(front.send(StandInServer::frame(frontmsg::kChatMoreReply, [](QMessage& q) {
        q << 0 << kClubId << 3;
        for (int i = 1; i <= 3; ++i)
            q << 1 << kFriendId << std::string("Bob") << 0 << kChatNow - 600 * i
              << ("earlier " + std::to_string(i));
    })));
    // 20 stored messages and 3 earlier ones make 23 rows. The reply lists the newest of the three
    // first, at 600, 1200 and 1800 before kChatNow.
    ASSERT_TRUE(stepUntil([&] { return page->numberOfCellsInTableView(list()) == 23; }));
    ASSERT_NE(list()->cellAtIndex(shownRow + 3), nullptr);
    EXPECT_FLOAT_EQ(list()->cellAtIndex(shownRow + 3)->convertToWorldSpace(engine::Vec2::ZERO).y, before);
}

TEST_F(ClubChatPageTest, APullOnAnEmptyChatOnlySpins)
{
    // Nothing is stored here, so there is no oldest message for a request to start from.
    open();
    kit.touchBegan(engine::Vec2(360, 900));
    for (int y = 880; y >= 500; y -= 20)
        kit.touchMoved(engine::Vec2(360, static_cast<float>(y)));
    EXPECT_NE(page->getChildByTag(ChatPage::kSpinnerTag), nullptr);
    kit.touchEnded(engine::Vec2(360, 500));
    kit.stepSeconds(2);
    // A count of zero means something only after the connection has settled, since a request might
    // otherwise still be under way.
    settle(front, SERVER_TYPE_FEP);
    EXPECT_EQ(front.countOf(frontmsg::kChatMoreRequest), 0u);
}

TEST_F(ClubChatPageTest, ThePageGoesWhenThePlayerLeavesOrLosesTheClub)
{
    // One way to lose a club: its name for the failure trace, the action that brings it about, and
    // whether the open page must hide.
    struct Case {
        const char* what;
        std::function<void()> happen;
        bool hides;
    };
    // Plain variables, because the kick-out event carries the address of a club id. They have to
    // live as long as the cases that refer to them.
    int otherClub = kClubId + 1;
    int ownClub = kClubId;
    // A frame of the server, read and handed round by the client before the check.
    auto fromServer = [&](unsigned int msgId, const std::function<void(QMessage&)>& body) {
        // The client raises an event named after the message number once a frame is read. The
        // count is taken before sending, because two cases use the dismissal reply and the earlier
        // one's event would otherwise end the wait at once.
        const std::string name = std::to_string(msgId);
        const size_t before = kit.eventCount(name);
        ASSERT_TRUE(front.send(StandInServer::frame(msgId, body)));
        ASSERT_TRUE(stepUntil([&] { return kit.eventCount(name) > before; }));
    };
    // The cases run in this order on one lobby. The first event carries no club, so the page
    // cannot tell which club was left and hides anyway.
    const Case cases[] = {
        { "left some club", [&] { kit.dispatcher()->dispatchCustomEvent(events::kUserLeaveClubDone); },
            true },
        { "kicked from another club",
            [&] { kit.dispatcher()->dispatchCustomEvent(events::kClubKickoutUser, &otherClub); }, false },
        { "kicked from this club",
            [&] { kit.dispatcher()->dispatchCustomEvent(events::kClubKickoutUser, &ownClub); }, true },
        { "a dismissal the model accepted",
            [&] { fromServer(frontmsg::kClubDismissReply, [](QMessage& q) { q << 0 << 99u; }); }, true },
        { "a dismissal refused",
            [&] { fromServer(frontmsg::kClubDismissReply, [](QMessage& q) { q << 3 << 99u; }); }, false },
        { "a club deleted",
            [&] { fromServer(frontmsg::kClubRemovedPush, [](QMessage& q) { q << 1 << std::string("x"); }); },
            true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open();
        ASSERT_TRUE(page->isVisible());
        c.happen();
        // Needed most by the cases that must not hide: a wrong reaction gets time to happen, then
        // the slide gets time to finish, before the page is checked.
        settle(front, SERVER_TYPE_FEP);
        kit.stepSeconds(TitleWithBackLayer::kSlideSeconds);
        EXPECT_EQ(page->isVisible(), !c.hides);
    }
    // Kicked from this club: the club list is asked for again.
    EXPECT_GE(received(front, frontmsg::kClubListRequest).size(), 1u);
}

TEST_F(ClubChatPageTest, AChatOfEveryKind)
{
    // The own message below carries both the player's id and this name. The two must agree, since
    // some bubbles choose their side by name.
    UserData::getInstance()->SetUserName("Ann");
    auto& store = *ChatInfoManager::getInstance();
    store.userReciveChatMsg(message(ChatMsgInfo::kNotice, "1,Carl", kFriendId, "Bob", kChatNow - 4000));
    store.userReciveChatMsg(message(ChatMsgInfo::kText, "Who is in tonight? The table opens at nine."));
    // The player's message enters through the sending path, the others through the receiving one,
    // and they share one list in the order they were added.
    store.addSendingMsg(
        message(ChatMsgInfo::kText, "Count me in", static_cast<int>(kSelfId), "Ann", kChatNow + 5));
    store.userReciveChatMsg(message(ChatMsgInfo::kEmote, "laugh.png", kFriendId, "Bob", kChatNow + 10));
    store.userReciveChatMsg(
        message(ChatMsgInfo::kVoice, "v1700000001.mp3,7", kFriendId, "Bob", kChatNow + 20));
    store.userReciveChatMsg(
        message(ChatMsgInfo::kMatchCard, "0,x,4242,Friday table,10,5,1,90", kFriendId, "Bob", kChatNow + 30));
    open();
    list()->setContentOffset(list()->minContainerOffset());
    kit.step();
    EXPECT_TRUE(engine::testkit::screenshot(kit, "ChatClubEveryKindTop"));
    // The rows are looked at from both ends, and the card, being the last, is fetched after
    // scrolling to the newest.
    list()->setContentOffset(list()->maxContainerOffset());
    kit.step();
    // Six messages were stored, so the card is row 5.
    auto* card = dynamic_cast<ClubChatCell*>(list()->cellAtIndex(5));
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(engine::testkit::TestKit::isShown(card->getCardBubble()));
    EXPECT_TRUE(engine::testkit::screenshot(kit, "ChatClubEveryKindBottom"));
}

// Fixture for the friend page. It needs no prepared answer from the server, unlike the club's,
// whose opening asks for a match list.
class FriendChatPageTest : public ChatTest {
protected:
    // The friend-list row that tells the page whom it talks to; its account id is also the id of
    // the chat group.
    FriendCellInfo bob() const
    {
        FriendCellInfo row;
        row.accountId = kFriendId;
        row.name = "Bob";
        row.photoId = 0;
        row.kind = FriendCellInfo::kNormal;
        return row;
    }
};

TEST_F(FriendChatPageTest, AFriendsChatSendsAndAsksInTheFriendsGroup)
{
    // Shown without a friend, the page has its general title and the id 0 until updateInfo() gives
    // it a row.
    FriendChatPage* page = lobby->showFriendChatPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(kit.findAs<engine::Label>("friend_chat_page/title")->getString(), "好友聊天");
    EXPECT_EQ(page->getFriendId(), 0);

    // For a friend's chat the group id is the friend's account id, so kFriendId is passed both as
    // sender and as group, and kFriendGroup sets it apart from a club. The messages are stored
    // first, so updateInfo() finds them and starts at the newest.
    for (int i = 0; i < 25; ++i)
        ChatInfoManager::getInstance()->userReciveChatMsg(
            message(ChatMsgInfo::kText, "line " + std::to_string(i), kFriendId, "Bob", kChatNow + 60 * i,
                kFriendId, ChatMsgInfo::kFriendGroup));
    page->updateInfo(bob());
    kit.stepSeconds(TitleWithBackLayer::kSlideSeconds);
    EXPECT_EQ(kit.findAs<engine::Label>("friend_chat_page/title")->getString(), "Bob");
    EXPECT_EQ(page->getFriendId(), kFriendId);
    EXPECT_EQ(page->getTableView()->getContentOffset(), page->getTableView()->maxContainerOffset());

    ASSERT_TRUE(kit.tap("friend_chat_page/chat_input"));
    engine::testkit::Keyboard keyboard;
    ASSERT_TRUE(keyboard.type("See you there"));
    ASSERT_TRUE(keyboard.hide());
    ASSERT_TRUE(kit.tap("friend_chat_page/btn_send"));
    const std::vector<ReceivedFrame> sentFrames = received(front, frontmsg::kFriendChatRequest);
    ASSERT_EQ(sentFrames.size(), 1u);
    EXPECT_EQ(readSent(sentFrames[0]), (Sent { kFriendId, ChatMsgInfo::kText, "See you there" }));

    ChatMsgInfo oldest = ChatInfoManager::getInstance()->getChatMsgByGroup(kFriendId).front();
    // Called directly instead of by a pull. What matters here is that the request names the
    // friends' kind of group and the friend's id.
    page->rquestMsgsFrom(oldest);
    const std::vector<ReceivedFrame> asks = received(front, frontmsg::kChatMoreRequest);
    ASSERT_EQ(asks.size(), 1u);
    QMessage m = asks[0].message();
    int kind = 0, group = 0;
    m >> kind >> group;
    EXPECT_EQ(kind, ChatMsgInfo::kFriendGroup);
    EXPECT_EQ(group, kFriendId);

    // The option button hands the row to the information page's opener.
    std::vector<int> opened;
    page->setShowCareerRecordPageCallback([&](FriendCellInfo& row) { opened.push_back(row.accountId); });
    ASSERT_TRUE(kit.tap("friend_chat_page/btn_option"));
    EXPECT_EQ(opened, std::vector<int> { kFriendId });
    EXPECT_TRUE(engine::testkit::screenshot(kit, "ChatFriend"));

    // Showing alone keeps the unread count; hiding clears it; a deleted friend hides it.
    ChatInfoManager::getInstance()->userReciveChatMsg(
        message(ChatMsgInfo::kText, "new", kFriendId, "Bob", kChatNow, kFriendId, ChatMsgInfo::kFriendGroup));
    page->show();
    // The 25 lines and the new message make 26. The player's own "See you there" is not counted,
    // and neither updateInfo() nor show() has cleared anything.
    EXPECT_EQ(ChatInfoManager::getInstance()->friendChatMsgCnt(kFriendId), 26);
    // The event names no friend here, and the open page hides on it.
    kit.dispatcher()->dispatchCustomEvent(events::kDeleteFriendEnd);
    kit.stepSeconds(TitleWithBackLayer::kSlideSeconds);
    EXPECT_FALSE(page->isVisible());
    EXPECT_EQ(ChatInfoManager::getInstance()->friendChatMsgCnt(kFriendId), 0);
}

TEST_F(ClubChatPageTest, EveryOpenChatPageIsToldOfItsGroup)
{
    fill(3);
    open();
    // The content height grows with each added row wherever the list is scrolled, so it shows
    // whether a page took a message in.
    const auto height = [](TableView* table) { return table->getContainer()->getContentSize().height; };
    float club = height(list());
    // A friend chat opened over the club chat, with Bob's chat, then closed again.
    FriendChatPage* friendPage = lobby->showFriendChatPage();
    ASSERT_NE(friendPage, nullptr);
    FriendCellInfo bob;
    bob.accountId = kFriendId;
    bob.name = "Bob";
    bob.kind = FriendCellInfo::kNormal;
    friendPage->updateInfo(bob);
    kit.stepSeconds(TitleWithBackLayer::kSlideSeconds);
    float chat = height(friendPage->getTableView());
    // Goes to the club's group by default. The club page lies covered by the friend chat and must
    // still add the row.
    push(message(ChatMsgInfo::kText, "to the club, while the friend chat is open"));
    EXPECT_GT(height(list()), club) << "the club page under the friend chat";
    // Measured again, so that the next push, meant for the friend's group, is compared with the
    // height after this one.
    club = height(list());
    push(message(
        ChatMsgInfo::kText, "to Ann", kFriendId, "Bob", kChatNow, kFriendId, ChatMsgInfo::kFriendGroup));
    EXPECT_GT(height(friendPage->getTableView()), chat);
    EXPECT_FLOAT_EQ(height(list()), club) << "another group's message leaves the club's rows";
    // The back key closes the page on top; the club page beneath stays open for the rest of the
    // test.
    kit.pressBack();
    kit.stepSeconds(TitleWithBackLayer::kSlideSeconds);
    ASSERT_FALSE(friendPage->isVisible());

    // Back on the club chat: the player's own message and the next one come in at once.
    type("Ready at nine?");
    ASSERT_TRUE(kit.tap("club_chat_page/btn_send"));
    EXPECT_GT(height(list()), club) << "the own message";
    club = height(list());
    push(message(ChatMsgInfo::kText, "nine it is"));
    EXPECT_GT(height(list()), club);
    // Three filled, one pushed under the friend chat, the player's own and the last one make 6;
    // Bob's private message is not among them.
    EXPECT_EQ(page->numberOfCellsInTableView(list()), 6);
    EXPECT_TRUE(engine::testkit::screenshot(kit, "ChatClubAfterFriendChat"));
}

TEST_F(ClubChatPageTest, AClubNotInThePlayersListKeepsTitleBadgeAndUnreadCount)
{
    // A club id that the player's list does not hold, so the page finds no name and no running
    // count for it.
    constexpr int kStranger = 77;
    ChatInfoManager::getInstance()->userReciveChatMsg(
        message(ChatMsgInfo::kText, "hi", kFriendId, "Bob", kChatNow, kStranger));
    open(kStranger);
    EXPECT_EQ(kit.findAs<engine::Label>("club_chat_page/title")->getString(), "");
    EXPECT_EQ(badgeAtOpening, "0");
    // Opening a club from the player's list clears its unread mark; here the mark stays although
    // the message has its row.
    EXPECT_TRUE(ChatInfoManager::getInstance()->hasNewMsgInGroup(kStranger));
    EXPECT_EQ(page->numberOfCellsInTableView(list()), 1);
    // Leaving clears it.
    kit.pressBack();
    // Checked right after the key, without stepping the slide's time: the mark goes when leaving
    // begins, not when the page is out of sight.
    EXPECT_FALSE(ChatInfoManager::getInstance()->hasNewMsgInGroup(kStranger));
}
