// The chat message store: groups and their order, unread counts and the red-point events,
// time lines, match-card updates, the observer, the cell heights and the time texts.
#include "common/ChatInfoManager.h"

#include "Classes/common/FixtureHelpers.h"

#include "base/LabelPresets.h"
#include "common/TextTable.h"
#include "common/UserData.h"
#include "engine/base/Clock.h"
#include "engine/event/EventCustom.h"
#include "engine/event/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/text/Label.h"
#include "kit/TestKit.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// SetUp logs this id in as the current user. The default sender of message() is 9, so a message
// counts as someone else's unless a test passes kOwnId.
constexpr int kOwnId = 7001;

// Only kind, group and type must be given. Kind 1 drives the club events and kind 2 the friend
// events in the tests below; the default time of 0 suits tests in which time lines play no part.
ChatMsgInfo message(
    int kind, int group, int type, int time = 0, const std::string& content = "hi", int sender = 9)
{
    ChatMsgInfo m;
    m.groupKind = kind;
    m.groupId = group;
    m.type = type;
    m.dwTime = time;
    m.content = content;
    m.senderId = sender;
    return m;
}

using fixture::localTime;

class ChatStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The store is a singleton that outlives each test, so messages, counts and observers are
        // dropped before the test as well as after it. Without this a group could start with
        // messages and a first count would be off.
        store = ChatInfoManager::getInstance();
        store->clearData();
        store->clearMessageObervers();
        UserData::getInstance()->SetUserID(kOwnId);
    }
    void TearDown() override
    {
        store->clearData();
        // Observers capture locals of the test body by reference, and those are gone by now. One
        // left registered would write into dead variables when the next test stores a message.
        store->clearMessageObervers();
        UserData::destroyInstance();
        TextTable::destroyInstance();
    }

    // The group ids the events carried, in order.
    std::vector<int> eventGroups(const std::string& name)
    {
        std::vector<int> ids;
        // All listeners append to one list, so the filter by name separates the club events from
        // the friend events while keeping the order in which they came.
        for (const auto& e : heard)
            if (e.first == name)
                ids.push_back(e.second);
        return ids;
    }
    void hear(const char* name)
    {
        // The event carries a pointer to the group id, so the id is copied while the callback
        // runs. The name is captured as a bare pointer and has to outlive the listener, which the
        // string literals passed here do.
        kit.dispatcher()->addCustomEventListener(name, [this, name](engine::EventCustom* e) {
            heard.emplace_back(name, *static_cast<int*>(e->getUserData()));
        });
    }

    // Times serve as the identity of a message here: giving each one its own time lets a test read
    // the order of a group from this list.
    std::vector<int> times(int group)
    {
        std::vector<int> t;
        for (const ChatMsgInfo& m : store->getChatMsgByGroup(group))
            t.push_back(m.dwTime);
        return t;
    }

    // Declared first so that it is built before the other members and destroyed after them; SetUp,
    // which touches the singletons, runs only once it exists.
    engine::testkit::TestKit kit;
    ChatInfoManager* store = nullptr;
    std::vector<std::pair<std::string, int>> heard;
};

// The steps share one store and build on each other, so their order matters and the event lists of
// a step hold everything heard since the start of the test.
TEST_F(ChatStoreTest, ReceivedMessagesAreCountedPerKindOfGroup)
{
    hear("ClubRedPointStatusChanged");
    hear("ReceivedNewFriendChat");
    struct Step {
        const char* what;
        ChatMsgInfo message;
        std::vector<int> clubEvents, friendEvents;
        // The two kinds start differently: the message that opens club group 500 leaves 0 and the
        // second gives 1, while the message that opens friend group 42 already gives 1. The club
        // notice raises nothing, so group 500 stays at 1 after it.
        int count; // friendChatMsgCnt of the message's group afterwards
    };
    const Step steps[] = {
        { "a club message of a new group", message(1, 500, 1), { 500 }, {}, 0 },
        { "a second club message", message(1, 500, 1), { 500, 500 }, {}, 1 },
        { "a club notice", message(1, 500, 5), { 500, 500 }, {}, 1 },
        { "a club notice of another group", message(1, 501, 5), { 500, 500 }, {}, 0 },
        { "a friend message of a new group", message(2, 42, 1), { 500, 500 }, { 42 }, 1 },
        { "a second friend message", message(2, 42, 3), { 500, 500 }, { 42 }, 2 },
        { "a message of no known kind", message(7, 43, 1), { 500, 500 }, { 42 }, 0 },
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        store->userReciveChatMsg(s.message);
        EXPECT_EQ(eventGroups("ClubRedPointStatusChanged"), s.clubEvents);
        // The friend event comes only with the message that opens the group: the second message to
        // 42 raises the count to 2 but the list stays at one entry. The club event comes with each
        // of the two ordinary messages.
        EXPECT_EQ(eventGroups("ReceivedNewFriendChat"), s.friendEvents);
        EXPECT_EQ(store->friendChatMsgCnt(s.message.groupId), s.count);
    }
    EXPECT_EQ(store->getChatMsgByGroup(500).size(), 3u); // the notice is stored and shown
    EXPECT_EQ(store->getChatMsgByGroup(501).size(), 1u);
    EXPECT_EQ(store->getChatMsgByGroup(43).size(), 1u);
    EXPECT_TRUE(store->hasNewMsgInGroup(500));
    EXPECT_TRUE(kit.console().contains("club----- group id 500 has new chat msg"));
    EXPECT_TRUE(store->hasNewMsgInGroup(42));
    EXPECT_TRUE(kit.console().contains("friend---- group id 42 has new chat msg"));
    // Group 501 holds a stored notice and nothing else, and a notice alone does not make a group
    // new.
    EXPECT_FALSE(store->hasNewMsgInGroup(501));
    EXPECT_TRUE(store->hasClubNewChat());
    EXPECT_TRUE(store->hasFriendNewChat());

    // Clearing a club group tells the red points; a friend group has no event.
    store->clearChatMsgCount(42);
    // Three clears add a single event, the third 500 in the list below. Group 42 is no club group,
    // and 501, which had only a notice, adds none either.
    store->clearChatMsgCount(500);
    store->clearChatMsgCount(501);
    EXPECT_EQ(eventGroups("ClubRedPointStatusChanged"), (std::vector<int> { 500, 500, 500 }));
    EXPECT_FALSE(store->hasClubNewChat());
    EXPECT_FALSE(store->hasFriendNewChat());
    // Clearing the count marks messages as read without removing them; only clearData empties the
    // group.
    EXPECT_EQ(store->getChatMsgByGroup(500).size(), 3u);

    store->clearData();
    EXPECT_TRUE(store->getChatMsgByGroup(500).empty());
}

TEST_F(ChatStoreTest, SentMessagesAreStoredAndShownWithoutCounting)
{
    std::vector<std::pair<int, bool>> told;
    // The first argument is the owner, a plain address that serves as the key for removal. The
    // flag passed to the callback is true for messages sent or received one by one, and false
    // after a search, as the batch test shows.
    store->addMessageOberver(&told, [&](int group, bool newest) { told.emplace_back(group, newest); });
    hear("ClubRedPointStatusChanged");
    store->addSendingMsg(message(1, 600, 1, 100));
    store->addSendingMsg(message(2, 601, 1, 100));
    // Sending tells the observer once per message, in order, so that an open page can show the
    // text at once, while the red-point events and the new-chat flags stay untouched.
    EXPECT_EQ(told, (std::vector<std::pair<int, bool>> { { 600, true }, { 601, true } }));
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(store->hasClubNewChat());
    EXPECT_FALSE(store->hasFriendNewChat());
    EXPECT_EQ(store->getChatMsgByGroup(600).size(), 1u);

    // A page that left hears nothing more; the store keeps filling.
    store->removeMessageOberver(&told);
    store->userReciveChatMsg(message(1, 600, 1, 200));
    // Still the two calls from the sent messages, although the group has grown to two entries.
    EXPECT_EQ(told.size(), 2u);
    EXPECT_EQ(store->getChatMsgByGroup(600).size(), 2u);
}

TEST_F(ChatStoreTest, EveryObserverIsToldUntilItsOwnerLeaves)
{
    // Two open chat pages and a third that closes the second while it is told.
    std::vector<std::string> told;
    // The values are never read; only the three distinct addresses matter, as owner keys.
    int club = 0, friendChat = 0, closer = 0;
    store->addMessageOberver(
        &club, [&](int group, bool) { told.push_back("club " + std::to_string(group)); });
    // This observer has to be registered between the other two. It removes the third while the
    // store is still going through its observers, so the store must cope with its collection
    // changing during the round and must skip an entry removed before its turn.
    store->addMessageOberver(&closer, [&](int, bool) {
        told.push_back("closer");
        store->removeMessageOberver(&friendChat);
    });
    store->addMessageOberver(&friendChat, [&](int, bool) { told.push_back("friend"); });
    EXPECT_EQ(store->messageOberverCount(), 3u);
    store->userReciveChatMsg(message(1, 600, 1, 100));
    // The round runs club, then closer, and ends there, because the friend page was removed before
    // its turn came.
    EXPECT_EQ(told, (std::vector<std::string> { "club 600", "closer" }))
        << "a removed observer is not called";

    // The same owner again replaces its observer; an owner that left hears nothing.
    told.clear();
    // The key of club is already registered. If this added a second entry instead of replacing the
    // first, the next message would add a "club 601" line as well, and the count would be 2 rather
    // than 1.
    store->addMessageOberver(&club, [&](int, bool) { told.push_back("club again"); });
    store->removeMessageOberver(&closer);
    store->addSendingMsg(message(2, 601, 1, 100));
    EXPECT_EQ(told, (std::vector<std::string> { "club again" }));
    EXPECT_EQ(store->messageOberverCount(), 1u);
    store->removeMessageOberver(&club);
    store->userReciveChatMsg(message(1, 600, 1, 200));
    // The last owner has left, so the message is stored with nobody told and the list keeps its
    // single entry.
    EXPECT_EQ(told.size(), 1u);
}

TEST_F(ChatStoreTest, TimeLinesFollowGapsOfMoreThanFiveMinutes)
{
    // The gaps between neighbours are 300, 301, 299 and 99100 seconds. The first message gets a
    // line because nothing precedes it, 300 is not more than five minutes and gets none, 301 does,
    // 299 does not, and 99100 does.
    const int ten = 36000;
    for (int t : { ten, ten + 300, ten + 601, ten + 601 + 299, ten + 100000 })
        store->userReciveChatMsg(message(1, 700, 1, t));
    std::vector<bool> lines;
    for (const ChatMsgInfo& m : store->getChatMsgByGroup(700))
        lines.push_back(m.showTime);
    EXPECT_EQ(lines, (std::vector<bool> { true, false, true, false, true }));
    // The gap is taken from the message just before, not from the last one that showed a line: the
    // third message lies 601 seconds after the first, yet 301 is what is logged.
    EXPECT_TRUE(kit.console().contains("currentMsg->dwTime - preMsg->dwTime  301"));
}

TEST_F(ChatStoreTest, BatchesGoAheadOfWhatAGroupHolds)
{
    std::vector<std::pair<int, bool>> told;
    store->addMessageOberver(&told, [&](int group, bool newest) { told.emplace_back(group, newest); });
    store->userReciveChatMsg(message(1, 800, 1, 4000)); // S
    // Drops the call caused by S, so that the list holds only what the batch tells.
    told.clear();

    // History P, Q, R of one group and X of another.
    store->historyMsgReceived({ message(0, 800, 1, 1000), message(0, 900, 1, 50), message(0, 800, 1, 2000),
        message(0, 800, 1, 3000) });
    // Each history message goes to the front in turn, so 1000, 2000, 3000 end up as 3000, 2000,
    // 1000, all ahead of the 4000 that was already there. A batch therefore has to arrive newest
    // first to read oldest first.
    EXPECT_EQ(times(800), (std::vector<int> { 3000, 2000, 1000, 4000 }));
    EXPECT_EQ(times(900), (std::vector<int> { 50 }));
    // The whole batch makes one call, for group 800, even though group 900 received a message too.
    EXPECT_EQ(told, (std::vector<std::pair<int, bool>> { { 800, true } }));
    EXPECT_TRUE(kit.console().contains("clubId->900,content->hi"));
    // The lines follow the final order (a later message first here, so no gap is positive).
    EXPECT_TRUE(store->getChatMsgByGroup(800).front().showTime);
    // The last message is compared with the 1000 now in front of it, a gap of 3000 seconds, so it
    // keeps its line.
    EXPECT_TRUE(store->getChatMsgByGroup(800).back().showTime);

    told.clear();
    store->searchMsgReceived({ message(0, 800, 1, 500) });
    EXPECT_EQ(times(800).front(), 500);
    // A search result goes to the front like history, but the flag is false, which lets a page
    // tell the two apart.
    EXPECT_EQ(told, (std::vector<std::pair<int, bool>> { { 800, false } }));

    told.clear();
    // An empty batch has no message to take a group from, so it must return without calling
    // anybody.
    store->historyMsgReceived({});
    store->searchMsgReceived({});
    EXPECT_TRUE(told.empty());
}

// A card's content is a list of pieces split at commas. The third piece is compared with the match
// id, and the first is set to 1 or 0 from the flag. At least eight pieces are needed; a shorter
// content or another id leaves the text as it was.
TEST_F(ChatStoreTest, MatchCardsOfTheEndedMatchTakeItsStatus)
{
    struct Case {
        const char* content;
        const char* matchId;
        bool flag;
        const char* after;
    };
    const Case cases[] = {
        { "1,x,123,a,b,c,d,e", "123", false, "0,x,123,a,b,c,d,e" },
        { "0,x,123,a,b,c,d,e", "123", true, "1,x,123,a,b,c,d,e" },
        { "1,x,123,a,b,c,d,e,", "123", false, "0,x,123,a,b,c,d,e" }, // an empty last piece goes
        { "1,x,124,a,b,c,d,e", "123", false, "1,x,124,a,b,c,d,e" },
        { "1,x,123,a,b,c,d", "123", false, "1,x,123,a,b,c,d" }, // seven pieces
        { "1,x", "123", false, "1,x" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        // Each case needs empty groups, because front() below would otherwise still return the
        // card of the first case.
        store->clearData();
        store->userReciveChatMsg(message(1, 1, ChatMsgInfo::kMatchCard, 0, c.content));
        // The same content as a plain text message shows that the type decides, not the look of
        // the text.
        store->userReciveChatMsg(message(2, 2, ChatMsgInfo::kText, 0, c.content));
        store->updateMatchStatus(c.matchId, c.flag);
        EXPECT_EQ(store->getChatMsgByGroup(1).front().content, c.after);
        EXPECT_EQ(store->getChatMsgByGroup(2).front().content, c.content); // not a card
    }
}

TEST_F(ChatStoreTest, CellHeightsDependOnTypeSenderAndTimeLine)
{
    kit.runScene();
    // Measuring a label built with the same preset keeps the expected height free of font metrics,
    // which may differ between machines.
    engine::Label* line = createLabelGrey26("short", engine::Vec2(0, 0), engine::Vec2(0, 0.5f));
    ASSERT_NE(line, nullptr);
    // The cast comes after the addition, so a fractional label height is cut off only once, from
    // the sum.
    const int oneLine = static_cast<int>(line->getContentSize().height + 50);

    ChatMsgInfo own = message(1, 1, ChatMsgInfo::kText, 0, "short", kOwnId);
    // Every row carries the 37. A row from another sender adds 57, and a time line adds 85 more,
    // so the full sum for a text is label height + 50 + 37 + 57 + 85.
    EXPECT_EQ(own.getCellHeight(), oneLine + 37);
    ChatMsgInfo other = own;
    other.senderId = kOwnId + 1;
    EXPECT_EQ(other.getCellHeight(), oneLine + 37 + 57);
    other.showTime = true;
    EXPECT_EQ(other.getCellHeight(), oneLine + 37 + 57 + 85);

    struct Case {
        int type;
        int base;
    };
    // A notice's row always holds the name's band, so that its bubble fits in its own row.
    for (const Case& c :
        { Case { 2, 85 }, Case { 3, 85 }, Case { 4, 220 }, Case { 5, 6 + 57 }, Case { 9, 0 } }) {
        SCOPED_TRACE(c.type);
        own.type = c.type;
        EXPECT_EQ(own.getCellHeight(), c.base + 37);
    }

    // A text wider than 470 points wraps at 470.
    const std::string longText(200, 'w');
    engine::Label* wide = createLabelGrey26(longText, engine::Vec2(0, 0), engine::Vec2(0, 0.5f));
    // These checks secure the premises: the text has to exceed 470 before wrapping and be taller
    // than one line after it, or the comparison below would not exercise the wrapped case.
    ASSERT_GT(wide->getContentSize().width, 470);
    wide->setWidth(470);
    EXPECT_LE(wide->getContentSize().width, 470);
    ASSERT_GT(wide->getContentSize().height, line->getContentSize().height);
    ChatMsgInfo longOwn = message(1, 1, ChatMsgInfo::kText, 0, longText, kOwnId);
    EXPECT_EQ(longOwn.getCellHeight(), static_cast<int>(wide->getContentSize().height + 50) + 37);
}

TEST_F(ChatStoreTest, TimeTextsSayTodayYesterdayOrTheDate)
{
    const std::string resources = kit.writablePath() + "res/";
    std::filesystem::create_directories(resources);
    // The entries are strftime patterns with fixed words around them, filled in with the message's
    // time. File and search path are in place before the first time text is asked for, and
    // TearDown destroys the table so that no other test sees these texts.
    std::ofstream(resources + "TextCfg.json") << R"({"kelvo_language": [
        {"ID": "chat_time_today_1", "CN": "上午 %H:%M", "TC": "-", "EN": "-", "TL": "-"},
        {"ID": "chat_time_today_2", "CN": "下午 %H:%M", "TC": "-", "EN": "-", "TL": "-"},
        {"ID": "chat_time_yesterday", "CN": "昨天 %H:%M", "TC": "-", "EN": "-", "TL": "-"}]})";
    engine::FileUtils::getInstance()->addSearchPath(resources, true);

    const std::time_t now = localTime(2024, 3, 15, 12, 0);
    // With the wall clock fixed, "today" does not depend on when the test runs, nor can midnight
    // pass in the middle of it.
    engine::Clock::getInstance()->setWallTime(now);
    struct Case {
        const char* what;
        std::time_t when;
        const char* text;
    };
    // Noon itself takes the second pattern. The day is what counts, not the distance: 23:59 of the
    // day before is only about twelve hours back and is yesterday, whereas 12:00 two days back
    // gets the full date. A later time on the same day is still today.
    const Case cases[] = {
        { "this morning", localTime(2024, 3, 15, 9, 5), "上午 09:05" },
        { "this afternoon", localTime(2024, 3, 15, 12, 0), "下午 12:00" },
        { "in the future, today", localTime(2024, 3, 15, 18, 30), "下午 18:30" },
        { "yesterday", localTime(2024, 3, 14, 23, 59), "昨天 23:59" },
        { "two days ago, within 48 hours", localTime(2024, 3, 13, 12, 0), "2024-03-13 12:00:00" },
        { "older", localTime(2024, 3, 1, 8, 0, 7), "2024-03-01 08:00:07" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChatMsgInfo m;
        m.dwTime = static_cast<int>(c.when);
        EXPECT_EQ(m._msgTimeToStr(), c.text);
    }
    // Only the day of the month is compared: the last day of the previous month is no
    // "yesterday".
    engine::Clock::getInstance()->setWallTime(localTime(2024, 3, 1, 10, 0));
    ChatMsgInfo lastOfFebruary;
    lastOfFebruary.dwTime = static_cast<int>(localTime(2024, 2, 29, 22, 0));
    EXPECT_EQ(lastOfFebruary._msgTimeToStr(), "2024-02-29 22:00:00");
}

} // namespace
