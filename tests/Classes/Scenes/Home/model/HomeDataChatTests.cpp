// The lobby model's chat messages: sending with the player's stamp, the history read at
// login, older messages, received messages, the end of a shared match and the answers to
// sent messages, all through the chat store.
#include "HomeTopicFixture.h"

#include "common/Toast.h"
#include "engine/base/Clock.h"

using namespace modeltest;

namespace {

// Writes the short record of the history and older-message replies. It names no group, because the
// group id stands once ahead of its messages; sender name and photo id are fixed at "who" and 31.
void writeShort(QMessage& m, int type, int sender, int time, const std::string& content)
{
    m << type << sender << std::string("who") << 31 << time << content;
}

// Writes the full record of a pushed message, which stands alone and therefore names its group
// kind and group id first. Sender 12, photo 34 and the time are fixed so that the test can check
// them.
void writeFull(QMessage& m, int kind, int group, int type, const std::string& content)
{
    m << kind << group << type << 12 << std::string("sender") << 34 << 1700000000 << content;
}

class HomeChatTest : public HomeTopicTest {
protected:
    ChatInfoManager* store() { return ChatInfoManager::getInstance(); }
    // Gives the send times in the order the store holds the messages, front first, so that
    // comparing the result checks both the content and the order of a group.
    std::vector<int> times(int group)
    {
        std::vector<int> t;
        for (const ChatMsgInfo& m : store()->getChatMsgByGroup(group))
            t.push_back(m.dwTime);
        return t;
    }
};

TEST_F(HomeChatTest, SentMessagesAreStampedStoredAndSent)
{
    // Name, photo id and clock are set before sending because the stamp is taken from them. The
    // photo id needs more than 32 bits: cut to an int, 0x500000001 would become 1.
    UserData::getInstance()->SetUserName("我");
    UserData::getInstance()->SetPhotoID(0x500000001LL);
    engine::Clock::getInstance()->setWallTime(1700001234);
    std::vector<std::pair<int, bool>> told;
    store()->addMessageOberver(&told, [&](int group, bool newest) { told.emplace_back(group, newest); });

    ChatMsgInfo club;
    club.groupKind = ChatMsgInfo::kClubGroup;
    club.groupId = 88;
    club.type = ChatMsgInfo::kText;
    club.content = "你好";
    // The caller's own object is read again below, so the send has to stamp that object and not
    // just a copy of it.
    home->sendClubChatMsg(club);
    ChatMsgInfo friendly;
    friendly.groupKind = ChatMsgInfo::kFriendGroup;
    friendly.groupId = 4242;
    friendly.type = ChatMsgInfo::kVoice;
    friendly.content = "a.mp3,3";
    home->sendFriendChatMsg(friendly);

    EXPECT_EQ(requestIds(), (std::vector<unsigned int> { 0x102007, 0x10200b }));
    // Only group, type and content travel. The stamped name, photo id and time stay on the client,
    // in the message and in the store.
    EXPECT_EQ(sentBody(0x102007), (std::vector<Wire> { I(88), I(1), S("你好") }));
    EXPECT_EQ(sentBody(0x10200b), (std::vector<Wire> { I(4242), I(2), S("a.mp3,3") }));
    EXPECT_EQ(club.senderName, "我");
    EXPECT_EQ(club.photoId, 0x500000001LL); // the whole avatar id
    EXPECT_EQ(club.senderId, static_cast<int>(kOwnId));
    EXPECT_EQ(club.dwTime, 1700001234);
    ASSERT_EQ(store()->getChatMsgByGroup(88).size(), 1u);
    EXPECT_EQ(store()->getChatMsgByGroup(88).front().photoId, 0x500000001LL);
    EXPECT_EQ(store()->getChatMsgByGroup(4242).front().content, "a.mp3,3");
    EXPECT_EQ(told, (std::vector<std::pair<int, bool>> { { 88, true }, { 4242, true } }));
    // The player's own club message reaches the observer as newest, yet it must not raise the mark
    // for new club chat.
    EXPECT_FALSE(store()->hasClubNewChat());

    // Failed answers only tell the player; the messages stay.
    struct Case {
        unsigned int id;
        int result;
        const char* toast; // null: none
    };
    // Code 100 has a text of its own in the friend answer 0x10200c; the other failures tried here
    // share the general one.
    for (const Case& c :
        { Case { 0x102008, 0, nullptr }, Case { 0x102008, 3, "消息发送失败" }, Case { 0x10200c, 0, nullptr },
            Case { 0x10200c, 100, "不是好友关系，消息发送失败" }, Case { 0x10200c, 101, "消息发送失败" } }) {
        SCOPED_TRACE(c.result);
        // The third case is a success right after a failure. Without this clearing it would find
        // the toast of the case before and fail its check for none.
        ToastManager::getInstance()->clear();
        if (ToastLayer::s_instance)
            ToastLayer::s_instance->removeFromParent();
        deliver(c.id, [&](QMessage& m) { m << c.result; });
        if (c.toast) {
            ASSERT_NE(ToastLayer::s_instance, nullptr);
            EXPECT_EQ(ToastLayer::s_instance->getInfo().text, c.toast);
            EXPECT_FLOAT_EQ(ToastLayer::s_instance->getInfo().seconds, 2);
        } else {
            EXPECT_EQ(ToastLayer::s_instance, nullptr);
        }
    }
    EXPECT_EQ(store()->getChatMsgByGroup(4242).size(), 1u);
}

TEST_F(HomeChatTest, OlderMessagesAreAskedForFromTheOldestShown)
{
    // The oldest message shown serves as the position to read back from: its kind, group, time and
    // sender name all go into the request. The plain history request beside it has no body.
    ChatMsgInfo oldest;
    oldest.groupKind = 2;
    oldest.groupId = 4242;
    oldest.dwTime = 1600000000;
    oldest.senderName = "ann";
    home->RequestChatMessageFrom(oldest);
    home->RequestChatMessage();
    EXPECT_EQ(sentBody(0x102005), (std::vector<Wire> { I(2), I(4242), I(1600000000), S("ann") }));
    EXPECT_EQ(sentBody(0x102001), std::vector<Wire> {});

    struct Case {
        const char* what;
        peers::Bytes frame;
        std::vector<int> times; // group 4242 afterwards
        bool logged;
    };
    // The store is not cleared between these cases, so each expected list builds on the one
    // before. Messages written as 100, 200 end up as 200, 100, since each one read goes to the
    // front.
    const Case cases[] = {
        { "two older messages",
            peers::StandInServer::frame(0x102006,
                [](QMessage& m) {
                    m << 0 << 4242 << 2;
                    writeShort(m, 1, 5, 100, "a");
                    writeShort(m, 1, 5, 200, "b");
                }),
            { 200, 100 }, false },
        { "none", peers::StandInServer::frame(0x102006, [](QMessage& m) { m << 0 << 4242 << 0; }),
            { 200, 100 }, false },
        { "failed",
            peers::StandInServer::frame(0x102006,
                [](QMessage& m) {
                    m << 1 << 4242 << 1;
                    writeShort(m, 1, 5, 50, "x");
                }),
            { 200, 100 }, false },
        { "cut short",
            cutShort(peers::StandInServer::frame(0x102006,
                         [](QMessage& m) {
                             // Five messages are claimed, two are written and the cut falls in the
                             // second. Only the one with time 60 is complete, and it goes in front
                             // of 200 and 100 although it is older: the place follows the reading
                             // order, not the time.
                             m << 0 << 4242 << 5;
                             writeShort(m, 1, 5, 60, "c");
                             writeShort(m, 1, 5, 70, "d");
                         }),
                1),
            { 60, 200, 100 }, true },
    };
    std::vector<std::pair<int, bool>> told;
    store()->addMessageOberver(&told, [&](int group, bool newest) { told.emplace_back(group, newest); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t linesBefore = errorLines();
        deliverBytes(c.frame);
        EXPECT_EQ(times(4242), c.times);
        EXPECT_EQ(errorLines() > linesBefore, c.logged);
    }
    // Four replies brought three stored messages but only two notices, so the observer is told
    // neither per message nor for every reply. The false says that the messages are not the
    // newest.
    EXPECT_EQ(told, (std::vector<std::pair<int, bool>> { { 4242, false }, { 4242, false } }));
    const ChatMsgInfo& read = store()->getChatMsgByGroup(4242).back();
    // Neither the reply nor the short record carries a group kind, so the field stays 0.
    EXPECT_EQ(read.groupKind, 0);
    EXPECT_EQ(read.senderName, "who");
    EXPECT_EQ(read.photoId, 31);
}

TEST_F(HomeChatTest, TheHistoryFillsTheStoreAheadOfWhatItHolds)
{
    struct Case {
        const char* what;
        peers::Bytes frame;
        std::vector<int> clubTimes, friendTimes;
        bool logged;
    };
    // A history reply holds a result and then two lists, club groups before friend groups. Each
    // list starts with its number of groups, and each group with its id and its number of
    // messages.
    const Case cases[] = {
        { "one group of two messages",
            peers::StandInServer::frame(0x102002,
                [](QMessage& m) {
                    m << 0 << 1 << 88 << 2;
                    writeShort(m, 1, 5, 100, "a");
                    writeShort(m, 1, 5, 200, "b");
                    m << 0;
                }),
            { 200, 100 }, {}, false },
        { "a failed reply keeps its second list",
            peers::StandInServer::frame(0x102002,
                [](QMessage& m) {
                    // Result 4, no club groups, then one friend group 99 with one message. That
                    // message is expected in the store, so a result other than 0 must not stop the
                    // reading.
                    m << 4 << 0 << 1 << 99 << 1;
                    writeShort(m, 1, 5, 300, "f");
                }),
            {}, { 300 }, false },
        { "both lists",
            peers::StandInServer::frame(0x102002,
                [](QMessage& m) {
                    m << 0 << 1 << 88 << 1;
                    writeShort(m, 1, 5, 100, "a");
                    m << 1 << 99 << 1;
                    writeShort(m, 1, 5, 300, "f");
                }),
            { 100 }, { 300 }, false },
        { "cut short",
            cutShort(peers::StandInServer::frame(0x102002,
                         [](QMessage& m) {
                             // Three messages are claimed and written, but the cut reaches into
                             // the third: the two complete ones are kept and an error line is
                             // logged.
                             m << 0 << 1 << 88 << 3;
                             writeShort(m, 1, 5, 100, "a");
                             writeShort(m, 1, 5, 200, "b");
                             writeShort(m, 1, 5, 300, "c");
                             m << 0;
                         }),
                3),
            { 200, 100 }, {}, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty store, so its expected times come from its own reply
        // alone.
        store()->clearData();
        const size_t linesBefore = errorLines();
        deliverBytes(c.frame);
        EXPECT_EQ(times(88), c.clubTimes);
        EXPECT_EQ(times(99), c.friendTimes);
        EXPECT_EQ(errorLines() > linesBefore, c.logged);
    }
}

TEST_F(HomeChatTest, ReceivedMessagesAndEndedMatchesReachTheStore)
{
    deliver(0x102003, [](QMessage& m) {
        // The number ahead of the record is kept with the message as extraInt.
        m << 9;
        writeFull(m, 1, 88, 4, "1,x,555,a,b,c,d,e");
    });
    ASSERT_EQ(store()->getChatMsgByGroup(88).size(), 1u);
    const ChatMsgInfo& card = store()->getChatMsgByGroup(88).front();
    EXPECT_EQ(card.extraInt, 9);
    EXPECT_EQ(card.groupKind, 1);
    EXPECT_EQ(card.type, 4);
    EXPECT_EQ(card.senderId, 12);
    EXPECT_EQ(card.senderName, "sender");
    EXPECT_EQ(card.photoId, 34);
    EXPECT_EQ(card.dwTime, 1700000000);
    EXPECT_EQ(kit.eventCount("ClubRedPointStatusChanged"), 1u);
    // A push that breaks off inside its record stores nothing, so the group still holds just the
    // card from before.
    deliverBytes(cutShort(peers::StandInServer::frame(0x102003,
                              [](QMessage& m) {
                                  m << 9;
                                  writeFull(m, 1, 88, 1, "cut");
                              }),
        1));
    EXPECT_EQ(store()->getChatMsgByGroup(88).size(), 1u);

    std::vector<std::string> announced;
    listen("MatchGamerOverNotify", [&](engine::EventCustom* e) {
        announced.push_back(static_cast<const ChatMsgInfo*>(e->getUserData())->content);
    });
    struct Case {
        const char* what;
        std::string content;
        std::string card; // the stored card afterwards
    };
    // The content is split at commas: the third piece names the match and the first tells whether
    // it runs. Only the card of match 555 may change, and only in its first piece. "7abc" turns
    // the card's 0 into 1 and is not copied as text; that case has to follow the ended one for the
    // change to show.
    const Case cases[] = {
        { "two pieces change nothing", "0,x", "1,x,555,a,b,c,d,e" },
        { "another match", "0,x,556", "1,x,555,a,b,c,d,e" },
        { "the match, ended", "0,x,555", "0,x,555,a,b,c,d,e" },
        { "the match, running", "7abc,x,555", "1,x,555,a,b,c,d,e" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        deliver(0x102004, [&](QMessage& m) {
            m << 77;
            writeFull(m, 1, 88, 4, c.content);
        });
        // The event goes out for each message, even where the stored card stays as it was, which
        // makes four in the end.
        EXPECT_EQ(announced.back(), c.content);
        EXPECT_EQ(store()->getChatMsgByGroup(88).front().content, c.card);
    }
    EXPECT_EQ(announced.size(), 4u);
}

} // namespace
