// The friend topic: the friend list road, search, phone contacts, friend requests and
// notices, each reply with its normal, empty, full, failed and cut bodies.
#include "LobbyFixture.h"

using namespace lobbytest;

namespace {

// One row for both lists of the reply; special is written for friends only, as request rows have
// no such field.
struct FriendRow {
    int id;
    const char* name;
    int special;
};

// Builds a friend list reply. A failed one is the result alone, with no lists behind it.
// claimedFriends replaces the true number of friends when it is 0 or more, which lets a test
// announce rows that do not follow; -1 keeps the real count.
Frame friendList(int result, const std::vector<FriendRow>& friends, const std::vector<FriendRow>& requests,
    int claimedFriends = -1)
{
    Frame f(0x100302);
    f << result;
    if (result != 0)
        return f;
    f << (claimedFriends >= 0 ? claimedFriends : static_cast<int>(friends.size()));
    for (const FriendRow& r : friends)
        f << r.id << r.name << static_cast<long long>(r.id) * 10 << 7 << r.special;
    f << static_cast<int>(requests.size());
    // Request rows are shorter than friend rows and end without the special mark, so the two lists
    // cannot be read by the same steps.
    for (const FriendRow& r : requests)
        f << r.id << r.name << 1LL << 8;
    return f;
}

// Picks the profile requests out of the sent frames and reads the id at the start of each body.
// The sending order is kept, because the caller compares it with the order of the friend list.
std::vector<int> requestedProfiles(const std::vector<ReceivedFrame>& sent)
{
    std::vector<int> ids;
    for (const ReceivedFrame& f : sent) {
        if (f.msgId != 0x100303)
            continue;
        QMessage body = f.message();
        int id = 0;
        body >> id;
        ids.push_back(id);
    }
    return ids;
}

} // namespace

TEST_F(LobbyTest, FriendListReplies)
{
    std::vector<FriendRow> many;
    // Every third row is special, from i = 0 to i = 297, which gives the 100 special friends
    // expected of the 300.
    for (int i = 0; i < 300; ++i)
        many.push_back({ 1000 + i, "f", i % 3 == 0 ? 1 : 0 });
    struct Case {
        const char* what;
        Bytes frame;
        size_t friends;
        size_t requests;
        int special;
        bool event;
        bool logged;
    };
    // The order of the cases matters: the failed reply must find the 300 friends of the case
    // before it and leave them, while the special count drops to 0. A claimed count of 1000000
    // with one friend in the body ends after that friend and logs an error, but the list still
    // counts as received.
    const Case cases[] = {
        { "two friends, one special, one request",
            friendList(0, { { 5, "a", 1 }, { 6, "b", 0 } }, { { 9, "r", 0 } }).bytes(), 2, 1, 1, true,
            false },
        { "no friends, no requests", friendList(0, {}, {}).bytes(), 0, 0, 0, true, false },
        { "many friends", friendList(0, many, {}).bytes(), 300, 0, 100, true, false },
        { "failed: the lists stay", friendList(4, {}, {}).bytes(), 300, 0, 0, false, false },
        { "count beyond the body", friendList(0, { { 5, "a", 1 } }, {}, 1000000).bytes(), 1, 0, 1, true,
            true },
        { "cut in the second friend", friendList(0, { { 5, "a", 1 }, { 6, "b", 0 } }, {}).bytes(4), 1, 0, 1,
            true, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kit.clearEvents();
        const std::string logBefore = errorLog();
        deliver(c.frame);
        EXPECT_EQ(home->friendList.size(), c.friends);
        EXPECT_EQ(home->GetFriendList().size(), c.friends);
        EXPECT_EQ(home->friendApplyList.size(), c.requests);
        EXPECT_EQ(home->specialFriendCount, c.special);
        EXPECT_EQ(kit.eventCount("UserFriendListBack"), c.event ? 1u : 0u);
        EXPECT_EQ(errorLog().size() > logBefore.size(), c.logged);
        std::vector<ReceivedFrame> sent = sentRequests();
        // A failed list raises no event and asks for no profiles; its one trace is the console
        // line, and no other case writes it.
        if (!c.event) {
            EXPECT_EQ(kit.console().count("------UserFriendListBack------faild"), 1u);
            EXPECT_TRUE(sent.empty());
            continue;
        }
        // One profile request per friend, in list order, and the same order in both lists.
        std::vector<int> expected;
        for (size_t i = 0; i < home->friendList.size(); ++i) {
            expected.push_back(home->friendList[i]->accountId);
            EXPECT_EQ(home->GetFriendList()[i], static_cast<unsigned int>(home->friendList[i]->accountId));
        }
        EXPECT_EQ(requestedProfiles(sent), expected);
        // One profile request went out per friend, and the pending number must match them.
        EXPECT_EQ(home->pendingStatusCount, static_cast<int>(c.friends));
    }
}

TEST_F(LobbyTest, FriendProfileReplacesTheOlderRecord)
{
    // Both replies carry the id 77, so the second has to take the place of the first: one record
    // remains, under the name "new". An id that was never received gives null.
    for (const char* name : { "old", "new" }) {
        Frame f(0x100304);
        f << 0 << 77u << name << 1 << 5LL << 2;
        deliver(f);
    }
    ASSERT_EQ(home->userInfoMap.size(), 1u);
    EXPECT_EQ(home->getPlayerInfoByID(77)->nickName, "new");
    EXPECT_EQ(home->getPlayerInfoByID(78), nullptr);
    // Each good profile is followed by one 0x100305. Reading the sent frames here also uses them
    // up, so the empty result after the failed profile speaks for that reply alone.
    std::vector<ReceivedFrame> sent = sentRequests();
    EXPECT_EQ(idsOf(sent), (std::vector<unsigned int> { 0x100305, 0x100305 }));
    Frame failed(0x100304);
    failed << 3;
    deliver(failed);
    EXPECT_TRUE(sentRequests().empty());
}

TEST_F(LobbyTest, SearchReplies)
{
    struct Case {
        const char* what;
        int result;
        int count;
        size_t cut;
        size_t kept;
    };
    // The failed reply still has two rows in its body, and none of them may reach the results. In
    // the cut one the second row is incomplete, so one result is kept.
    const Case cases[] = {
        { "two found", 0, 2, 0, 2 },
        { "none found", 0, 0, 0, 0 },
        { "failed", 7, 2, 0, 0 },
        { "cut short", 0, 2, 3, 1 },
    };
    // A value that no case sends, so a missing event cannot pass for a result.
    int seenResult = -99;
    kit.dispatcher()->addCustomEventListener("SearchFriendEnd",
        [&](engine::EventCustom* event) { seenResult = *static_cast<int*>(event->getUserData()); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Frame f(0x100309);
        f << c.result << c.count;
        for (int i = 0; i < c.count; ++i)
            f << static_cast<unsigned int>(40 + i) << std::string(250, 'n') << 1 << 2LL << 3;
        deliver(f, c.cut);
        EXPECT_EQ(seenResult, c.result);
        ASSERT_EQ(home->getFriendSearchResultList().size(), c.kept);
        if (c.kept) {
            // The names are sent with 250 characters and must come back cut to 199.
            EXPECT_EQ(std::string(home->getFriendSearchResultList()[0].nickName).size(), 199u);
        }
    }
}

TEST_F(LobbyTest, FriendRequestsOnTheWire)
{
    home->RequestSearchFriend("小明");
    home->RequestAddFriend(55, "not sent");
    home->RequestDealAddFriend(56, 2);
    home->RequestDeleteFriend(57);
    home->RequestSetSpecialFriend(58, 1);
    home->RequestFriendList();
    home->RequestPhoneInGame();
    std::vector<ReceivedFrame> sent = sentRequests();
    // The ids are checked as a whole, in the order of the calls, because the bodies below are
    // picked by their place in this list.
    ASSERT_EQ(idsOf(sent),
        (std::vector<unsigned int> { 0x100308, 0x10030e, 0x100311, 0x100314, 0x100316, 0x100301, 0x10030c }));
    std::string text;
    int a = 0, b = 0;
    QMessage search = sent[0].message();
    search >> text;
    EXPECT_EQ(text, "小明");
    QMessage add = sent[1].message();
    add >> a;
    EXPECT_EQ(a, 55);
    EXPECT_EQ(add.BufLen(), add.length + 8); // nothing after the id
    QMessage deal = sent[2].message();
    deal >> a >> b;
    EXPECT_EQ(a, 56);
    EXPECT_EQ(b, 2);
    QMessage special = sent[4].message();
    special >> a >> b;
    EXPECT_EQ(a, 58);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(sent[5].bodySize(), 0u);

    // By index into the search results: outside the list nothing goes out.
    Frame found(0x100309);
    // The search result holds a single player with id 91, so index 0 is the only valid one. Index
    // 1 lies just past the end and -1 before the start; the frame that does go out carries the id
    // 91, not the index.
    found << 0 << 1 << 91u << "x" << 1 << 2LL << 3;
    deliver(found);
    home->RequestAddFriend(0);
    home->RequestAddFriend(1);
    home->RequestAddFriend(-1);
    sent = sentRequests();
    ASSERT_EQ(idsOf(sent), std::vector<unsigned int> { 0x10030e });
    QMessage byIndex = sent[0].message();
    byIndex >> a;
    EXPECT_EQ(a, 91);
}

TEST_F(LobbyTest, PhoneNumbersGoOutInSlicesOfFifty)
{
    enterScene(SCENE_HOME);
    // 120 numbers make slices of 50, 50 and 20. They start at 13900000000, beyond 32 bits, so they
    // must travel as 64-bit values.
    std::vector<long long> numbers;
    for (long long i = 0; i < 120; ++i)
        numbers.push_back(13900000000LL + i);
    home->RequestUpLoadPhone(numbers);
    std::vector<ReceivedFrame> sent = sentRequests();
    ASSERT_EQ(idsOf(sent), (std::vector<unsigned int> { 0x10030a, 0x10030a, 0x10030a }));
    // Runs on across the frames, so a number lost, doubled or out of order where one slice ends
    // and the next begins would show.
    long long next = 13900000000LL;
    for (size_t k = 0; k < sent.size(); ++k) {
        QMessage body = sent[k].message();
        int count = 0;
        body >> count;
        EXPECT_EQ(count, k < 2 ? 50 : 20);
        for (int i = 0; i < count; ++i) {
            long long number = 0;
            body >> number;
            EXPECT_EQ(number, next++);
        }
        // No read error means that the slice holds as many numbers as its count says.
        EXPECT_FALSE(body.HasError());
    }
    Frame ok(0x10030b);
    ok << 0;
    Frame failed(0x10030b);
    failed << 1;
    // Three slices went out, so three good answers are needed before the contacts who play are
    // asked for. After good, failed, good there are only two and nothing is sent; the next good
    // one completes the three.
    deliver(ok);
    deliver(failed); // does not count
    deliver(ok);
    EXPECT_TRUE(sentRequests().empty());
    deliver(ok);
    EXPECT_EQ(idsOf(sentRequests()), std::vector<unsigned int> { 0x10030c });

    // An empty list makes no slice at all, not one with count 0.
    home->RequestUpLoadPhone({});
    EXPECT_TRUE(sentRequests().empty());
    EXPECT_NE(LoadingView::getInstance()->getParent(), nullptr);
}

TEST_F(LobbyTest, PhoneContactsWhoPlay)
{
    std::vector<PhoneFrindList> seen;
    kit.dispatcher()->addCustomEventListener("PhoneFriendList", [&](engine::EventCustom* event) {
        // The list is copied while the listener runs, so the checks below do not depend on the
        // event's own data.
        seen = *static_cast<std::vector<PhoneFrindList>*>(event->getUserData());
    });
    Frame f(0x10030d);
    f << 0 << 2 << 8u << 13900000001LL << 9u << 13900000002LL;
    deliver(f);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].accountId, 9);
    EXPECT_EQ(seen[1].phoneNumber, 13900000002LL);
    EXPECT_EQ(seen[1].spare, 0);
    // Count larger than the body: the contacts there, and a line in the error log.
    seen.clear();
    Frame many(0x10030d);
    // 5000 contacts are claimed and one is written: the reading ends with the body and hands over
    // the one complete contact.
    many << 0 << 5000 << 8u << 13900000001LL;
    deliver(many);
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_NE(errorLog().find("UserPhoneFriendInGameBack"), std::string::npos);
}

TEST_F(LobbyTest, FriendRequestAnswers)
{
    enterScene(SCENE_HOME);
    struct Case {
        int result;
        const char* box; // null: none
    };
    // Only 1, 100 and 101 have a text; 7 shows that an unknown failure stays silent. Whatever the
    // result, the end is announced and the friend list is asked for again.
    const Case cases[]
        = { { 0, nullptr }, { 1, "失败" }, { 100, "对方满" }, { 101, "我满" }, { 7, nullptr } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        // Boxes of the case before are taken away first, so that the count below covers this
        // answer only.
        for (MsgBox* box : boxes())
            box->removeFromParent();
        kit.clearEvents();
        Frame f(0x100312);
        f << c.result;
        deliver(f);
        EXPECT_EQ(kit.eventCount("MsgDealEnd"), 1u);
        EXPECT_EQ(idsOf(sentRequests()), std::vector<unsigned int> { 0x100301 });
        ASSERT_EQ(boxes().size(), c.box ? 1u : 0u);
        if (c.box) {
            EXPECT_EQ(boxes()[0]->getContentLabel()->getString(), c.box);
        }
    }

    int added = -99;
    kit.dispatcher()->addCustomEventListener("AddFriendEnd",
        [&](engine::EventCustom* event) { added = *static_cast<int*>(event->getUserData()); });
    // An answer without a body still raises the event, with -1 as its result. The start value -99
    // keeps that apart from no event at all.
    deliver(Frame(0x10030f));
    EXPECT_EQ(added, -1);
    Frame invited(0x10030f);
    invited << 0;
    deliver(invited);
    EXPECT_EQ(added, 0);

    kit.clearEvents();
    deliver(Frame(0x100310));
    EXPECT_EQ(kit.eventCount("FriendApplyNewMessage"), 1u);
    Frame newFriend(0x100313);
    newFriend << 5 << "n" << 1LL << 0;
    deliver(newFriend);
    // Both the request notice and the new friend lead to a fresh friend list, so two requests are
    // due; the first of them has no body and needs none.
    EXPECT_EQ(idsOf(sentRequests()), (std::vector<unsigned int> { 0x100301, 0x100301 }));

    // Deletion and special mark are each tried with a success and a failure. Only the successes
    // raise their event and ask for the list again, which makes one event of each kind and two
    // requests from four answers.
    Frame deleted(0x100315);
    deleted << 0 << "gone";
    deliver(deleted);
    Frame notDeleted(0x100315);
    notDeleted << 3;
    deliver(notDeleted);
    Frame marked(0x100317);
    marked << 0;
    deliver(marked);
    deliver(Frame(0x100317)); // no result: -1
    EXPECT_EQ(kit.eventCount("deleteFriendEnd"), 1u);
    EXPECT_EQ(kit.eventCount("setSpecialEnd"), 1u);
    EXPECT_EQ(idsOf(sentRequests()), (std::vector<unsigned int> { 0x100301, 0x100301 }));
}

TEST_F(LobbyTest, NoticesReplaceTheList)
{
    struct Case {
        const char* what;
        int count;
        int written;
        size_t kept;
    };
    // count is what the message claims and written is what it really holds. With 70000 against 1
    // the one real notice is kept, and a negative count gives an empty list.
    const Case cases[] = {
        { "two notices", 2, 2, 2 },
        { "no notice", 0, 0, 0 },
        { "count beyond the body", 70000, 1, 1 },
        { "count negative", -3, 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kit.clearEvents();
        Frame f(0x100217);
        f << c.count;
        for (int i = 0; i < c.written; ++i)
            f << static_cast<long long>(i) << 2u << 3 << "t1"
              << "t2" << char(1) << char(0) << 9LL;
        deliver(f);
        ASSERT_EQ(home->messageList.size(), c.kept);
        if (c.kept) {
            // Every field in its order: key, number, time, title, body, the two flags, photo.
            const MessageInfo& first = home->messageList[0];
            EXPECT_EQ(first.messageKey, 0);
            EXPECT_EQ(first.messageNumber, 2u);
            EXPECT_EQ(first.time, 3);
            EXPECT_EQ(first.title, "t1");
            EXPECT_EQ(first.body, "t2");
            EXPECT_TRUE(first.unread);
            EXPECT_FALSE(first.hidden);
            EXPECT_EQ(first.photoId, 9);
            // The keys are written as 0, 1 and so on, so the last key shows that the notices keep
            // the order in which they came.
            EXPECT_EQ(home->messageList.back().messageKey, static_cast<long long>(c.kept - 1));
        }
        // The event follows every one of these messages, even when the count is wrong or the list
        // ends up empty.
        EXPECT_EQ(kit.eventCount("NewMessagesNotify"), 1u);
    }
    // Absent count: an empty list.
    deliver(Frame(0x100217));
    EXPECT_TRUE(home->messageList.empty());
}
