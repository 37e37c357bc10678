// The world's clubs over the front-end protocol, two players at once: a club created with
// its name, city and picture and listed as the creator's, found by name, by id and by city,
// a request to join pushed to the owner and listed there, refused once and agreed the second
// time, the new member in the member list and the club in the member's list; strangers
// cannot read or answer a club's requests, and the next run remembers it all.
#include "world/ClubStore.h"
#include "world/WorldFixture.h"

#include <map>

namespace world::testing {
namespace {

using QSystem::Net::QMessage;

struct ListedClub {
    int id = 0;
    std::string name;
    long long picture = 0;
    int city = 0;
    int creator = 0;
    std::string creatorName;
    int members = 0;
    int memberLimit = 0;
};

ListedClub readClub(QMessage& m)
{
    ListedClub c;
    int level = 0, created = 0, spare1 = 0, spare2 = 0, running = 0;
    long long levelEnd = 0, spare = 0;
    bool managers = false;
    std::string description;
    m >> c.id >> c.name >> c.picture >> c.city >> level >> levelEnd >> c.creator >> c.creatorName >> spare
        >> created >> managers >> description >> c.members >> c.memberLimit >> spare1 >> spare2 >> running;
    return c;
}

struct ClubLists {
    std::vector<ListedClub> created, joined;
};

ClubLists clubList(FrameClient& front)
{
    ClubLists lists;
    front.send(0x100405);
    Frame reply;
    if (!front.waitFor(0x100406, reply))
        return lists;
    QMessage m = reply.message();
    int result = -1, count = 0;
    m >> result >> count;
    for (int i = 0; i < count; ++i)
        lists.created.push_back(readClub(m));
    m >> count;
    for (int i = 0; i < count; ++i)
        lists.joined.push_back(readClub(m));
    EXPECT_FALSE(m.HasError());
    return lists;
}

// The result and, on success, the club of a search or a create answer.
std::pair<int, ListedClub> clubAnswer(FrameClient& front, unsigned int replyId)
{
    Frame reply;
    if (!front.waitFor(replyId, reply))
        return { -1, {} };
    QMessage m = reply.message();
    int result = -1;
    m >> result;
    ListedClub club;
    if (result == 0)
        club = readClub(m);
    EXPECT_FALSE(m.HasError());
    return { result, club };
}

int resultOf(FrameClient& front, unsigned int replyId)
{
    Frame reply;
    if (!front.waitFor(replyId, reply))
        return -1;
    QMessage m = reply.message();
    int result = -1;
    m >> result;
    return result;
}

// The accounts waiting on the club, -1 alone when refused.
std::vector<int> requestsOf(FrameClient& front, int club)
{
    front.send(0x100413, [&](QMessage& m) { m << static_cast<unsigned int>(club); });
    Frame reply;
    if (!front.waitFor(0x100414, reply))
        return { -2 };
    QMessage m = reply.message();
    int result = -1;
    m >> result;
    if (result != 0)
        return { -1 };
    unsigned int id = 0;
    int count = 0;
    m >> id >> count;
    EXPECT_EQ(id, static_cast<unsigned int>(club));
    std::vector<int> accounts;
    for (int i = 0; i < count; ++i) {
        unsigned int account = 0;
        int spare = 0;
        long long photo = 0;
        std::string name;
        m >> account >> spare >> photo >> name;
        accounts.push_back(static_cast<int>(account));
    }
    EXPECT_FALSE(m.HasError());
    return accounts;
}

// Account and role of each member.
std::vector<std::pair<int, int>> membersOf(FrameClient& front, int club)
{
    front.send(0x100407, [&](QMessage& m) { m << club; });
    Frame reply;
    std::vector<std::pair<int, int>> out;
    if (!front.waitFor(0x100408, reply))
        return out;
    QMessage m = reply.message();
    int result = -1, count = 0;
    m >> result >> count;
    for (int i = 0; i < count; ++i) {
        int role = 0, account = 0, spare = 0;
        std::string name;
        long long photo = 0, last = 0;
        m >> role >> account >> name >> photo >> spare >> last;
        out.emplace_back(account, role);
    }
    EXPECT_FALSE(m.HasError());
    return out;
}

void decide(FrameClient& front, int club, int decision, int applicant)
{
    front.send(0x100411, [&](QMessage& m) { m << club << decision << applicant; });
}

using WorldClubs = WorldFixture;

TEST_F(WorldClubs, AClubIsFoundAndJoinedThroughItsOwner)
{
    const Session ann = signUp("8613800000041");
    const Session bob = signUp("8613800000042");
    FrameClient a, b;
    loginFrontEnd(a, ann);
    loginFrontEnd(b, bob);

    a.send(0x100409, [](QMessage& m) { m << std::string("River 100%") << 77u << 201; });
    const std::pair<int, ListedClub> answer = clubAnswer(a, 0x10040a);
    ASSERT_EQ(answer.first, 0);
    const ListedClub club = answer.second;
    EXPECT_EQ(club.name, "River 100%");
    EXPECT_EQ(club.picture, 77);
    EXPECT_EQ(club.city, 201);
    EXPECT_EQ(club.creator, ann.id);
    EXPECT_EQ(club.creatorName, "Player" + std::to_string(ann.id));
    EXPECT_EQ(club.members, 1);
    EXPECT_EQ(club.memberLimit, 50);
    // The name is taken by then, and one club is all a player founds.
    b.send(0x100409, [](QMessage& m) { m << std::string("River 100%") << 0u << 201; });
    EXPECT_EQ(clubAnswer(b, 0x10040a).first, 100);
    a.send(0x100409, [](QMessage& m) { m << std::string("Second") << 0u << 201; });
    EXPECT_EQ(clubAnswer(a, 0x10040a).first, 102);
    const ClubLists anns = clubList(a);
    ASSERT_EQ(anns.created.size(), 1u);
    EXPECT_EQ(anns.created[0].id, club.id);
    EXPECT_TRUE(anns.joined.empty());
    EXPECT_TRUE(clubList(b).created.empty());

    // By id, by a part of the name ("%" and "_" are characters, not a pattern), by city.
    b.send(0x100401, [&](QMessage& m) { m << 2 << static_cast<unsigned int>(club.id); });
    EXPECT_EQ(clubAnswer(b, 0x100402).second.id, club.id);
    b.send(0x100401, [](QMessage& m) { m << 1 << std::string("100%"); });
    EXPECT_EQ(clubAnswer(b, 0x100402).second.id, club.id);
    for (const char* text : { "R%r", "Riv_r", "Lake", "" }) {
        SCOPED_TRACE(text);
        b.send(0x100401, [&](QMessage& m) { m << 1 << std::string(text); });
        EXPECT_EQ(clubAnswer(b, 0x100402).first, 1);
    }
    b.send(0x100401, [&](QMessage& m) { m << 2 << 0xffffffffu; });
    EXPECT_EQ(clubAnswer(b, 0x100402).first, 1);
    for (const int city : { 201, 101 }) {
        b.send(0x100403, [&](QMessage& m) { m << city; });
        Frame reply;
        ASSERT_TRUE(b.waitFor(0x100404, reply));
        QMessage m = reply.message();
        int result = -1, count = -1;
        m >> result >> count;
        EXPECT_EQ(result, 0);
        EXPECT_EQ(count, city == 201 ? 1 : 0);
    }

    // Bob asks to join: the owner is told and lists him; asking twice is refused, and a
    // stranger cannot read the requests or answer them.
    b.send(0x10040d, [&](QMessage& m) { m << club.id; });
    EXPECT_EQ(resultOf(b, 0x10040e), 0);
    Frame pushed;
    ASSERT_TRUE(a.waitFor(0x10040f, pushed));
    {
        QMessage m = pushed.message();
        int applicant = 0, spare = 0;
        long long photo = 0;
        std::string name;
        unsigned int pushedClub = 0;
        m >> applicant >> spare >> photo >> name >> pushedClub;
        EXPECT_EQ(applicant, bob.id);
        EXPECT_EQ(pushedClub, static_cast<unsigned int>(club.id));
    }
    b.send(0x10040d, [&](QMessage& m) { m << club.id; });
    EXPECT_EQ(resultOf(b, 0x10040e), 1);
    EXPECT_EQ(requestsOf(a, club.id), std::vector<int> { bob.id });
    EXPECT_EQ(requestsOf(b, club.id), std::vector<int> { -1 });
    decide(b, club.id, 1, bob.id);
    EXPECT_EQ(resultOf(b, 0x100412), 1);

    // Refused: gone from the list, not a member; asked again and agreed: a member.
    decide(a, club.id, 2, bob.id);
    EXPECT_EQ(resultOf(a, 0x100412), 0);
    EXPECT_TRUE(requestsOf(a, club.id).empty());
    EXPECT_EQ(membersOf(b, club.id).size(), 1u);
    decide(a, club.id, 1, bob.id);
    EXPECT_EQ(resultOf(a, 0x100412), 1) << "no request waits";
    b.send(0x10040d, [&](QMessage& m) { m << club.id; });
    EXPECT_EQ(resultOf(b, 0x10040e), 0);
    decide(a, club.id, 1, bob.id);
    EXPECT_EQ(resultOf(a, 0x100412), 0);
    EXPECT_EQ(membersOf(a, club.id), (std::vector<std::pair<int, int>> { { ann.id, 101 }, { bob.id, 100 } }));
    b.send(0x10040d, [&](QMessage& m) { m << club.id; });
    EXPECT_EQ(resultOf(b, 0x10040e), 1) << "a member does not ask";

    // The next run remembers.
    startWorld();
    FrameClient again;
    loginFrontEnd(again, bob);
    const ClubLists bobs = clubList(again);
    EXPECT_TRUE(bobs.created.empty());
    ASSERT_EQ(bobs.joined.size(), 1u);
    EXPECT_EQ(bobs.joined[0].id, club.id);
    EXPECT_EQ(bobs.joined[0].members, 2);
}

TEST_F(WorldClubs, AClubTableIsListedInTheClubUntilItEnds)
{
    const Session ann = signUp("8613800000043");
    const Session bob = signUp("8613800000044");
    FrameClient a, b, game;
    loginFrontEnd(a, ann);
    loginFrontEnd(b, bob);
    a.send(0x100409, [](QMessage& m) { m << std::string("Tables") << 0u << 101; });
    const ListedClub club = clubAnswer(a, 0x10040a).second;
    ASSERT_NE(club.id, 0);
    loginGame(game, ann);
    // The create request's third field names the club.
    game.send(0x103301, [&](QMessage& m) {
        m << 1 << 0 << club.id << 1 << 1 << std::string("Club table") << false << 6 << 1 << 10 << 0LL;
    });
    Frame made;
    ASSERT_TRUE(game.waitFor(0x103302, made));
    QMessage madeMessage = made.message();
    int code = -1;
    long long matchId = 0;
    madeMessage >> code >> matchId;
    ASSERT_EQ(code, 0);

    a.send(0x100423, [&](QMessage& m) { m << club.id; });
    Frame reply;
    ASSERT_TRUE(a.waitFor(0x100424, reply));
    QMessage m = reply.message();
    int result = -1, unused = -1, count = -1;
    m >> result >> unused >> count;
    EXPECT_EQ(result, 0);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(clubList(a).created.at(0).members, 1);
    // Not a member: refused.
    b.send(0x100423, [&](QMessage& m) { m << club.id; });
    EXPECT_EQ(resultOf(b, 0x100424), 1);
}

// A chat message of the history and earlier-message answers (the short form).
struct ShortChat {
    int type = 0;
    int sender = 0;
    std::string name;
    int time = 0;
    std::string content;
};

// A batch comes newest first (the client puts each message ahead of those it holds): read
// in the order the client shows them, oldest first.
std::vector<ShortChat> readShortChats(QMessage& m, int count)
{
    std::vector<ShortChat> out;
    for (int i = 0; i < count; ++i) {
        ShortChat chat;
        int photo = 0;
        m >> chat.type >> chat.sender >> chat.name >> photo >> chat.time >> chat.content;
        out.insert(out.begin(), chat);
    }
    return out;
}

// The club groups of the history answer, by club id.
std::map<int, std::vector<ShortChat>> clubHistory(FrameClient& front)
{
    front.send(0x102001);
    Frame reply;
    std::map<int, std::vector<ShortChat>> groups;
    if (!front.waitFor(0x102002, reply))
        return groups;
    QMessage m = reply.message();
    int result = -1, count = 0, friendGroups = -1;
    m >> result >> count;
    EXPECT_EQ(result, 0);
    for (int i = 0; i < count; ++i) {
        int club = 0, messages = 0;
        m >> club >> messages;
        groups[club] = readShortChats(m, messages);
    }
    m >> friendGroups;
    EXPECT_EQ(friendGroups, 0);
    EXPECT_FALSE(m.HasError());
    return groups;
}

// A pushed chat message (0x102003, 0x102004): the full form.
struct PushedChat {
    int kind = 0;
    int group = 0;
    int type = 0;
    int sender = 0;
    std::string name;
    int time = 0;
    std::string content;
};

PushedChat pushedChat(const Frame& frame)
{
    QMessage m = frame.message();
    PushedChat chat;
    int leading = -1, photo = 0;
    m >> leading >> chat.kind >> chat.group >> chat.type >> chat.sender >> chat.name >> photo >> chat.time
        >> chat.content;
    EXPECT_FALSE(m.HasError());
    EXPECT_EQ(leading, 0);
    return chat;
}

// The next frame the client gets is the answer to a request sent now: nothing was pushed
// before it.
void expectNothingPushed(FrameClient& front)
{
    front.send(0x100405);
    Frame next;
    ASSERT_TRUE(front.next(next));
    EXPECT_EQ(next.id, 0x100406u);
}

void sendClubChat(FrameClient& front, int club, int type, const std::string& content)
{
    front.send(0x102007, [&](QMessage& m) { m << club << type << content; });
}

TEST_F(WorldClubs, AClubsChatGoesToItsMembersAndStaysInItsHistory)
{
    const Session ann = signUp("8613800000045");
    const Session bob = signUp("8613800000046");
    const Session cat = signUp("8613800000047");
    FrameClient a, b, c;
    loginFrontEnd(a, ann);
    loginFrontEnd(b, bob);
    loginFrontEnd(c, cat);
    a.send(0x100409, [](QMessage& m) { m << std::string("Chatters") << 0u << 101; });
    const ListedClub club = clubAnswer(a, 0x10040a).second;
    // The client keeps club and friend chats in one map by id: a club's id is no account's.
    EXPECT_EQ(club.id, ClubStore::kFirstClubId);
    b.send(0x10040d, [&](QMessage& m) { m << club.id; });
    ASSERT_EQ(resultOf(b, 0x10040e), 0);
    decide(a, club.id, 1, bob.id);
    ASSERT_EQ(resultOf(a, 0x100412), 0);
    // The world's notice of the new member, to both members online, Bob as its sender.
    const std::string bobsNotice = "1,Player" + std::to_string(bob.id);
    Frame notice;
    ASSERT_TRUE(b.waitFor(0x102003, notice));
    EXPECT_EQ(pushedChat(notice).type, 5);
    EXPECT_EQ(pushedChat(notice).sender, bob.id);
    EXPECT_EQ(pushedChat(notice).content, bobsNotice);
    // Ann's came before the answer she waited for.
    std::vector<std::string> annsPushes;
    for (const Frame& frame : a.seen())
        if (frame.id == 0x102003)
            annsPushes.push_back(pushedChat(frame).content);
    EXPECT_EQ(annsPushes, std::vector<std::string> { bobsNotice });

    // Ann writes: answered, pushed in the full form to Bob, not back to her, not to Cat.
    clock.advance(5000);
    sendClubChat(a, club.id, 1, "hello, club");
    EXPECT_EQ(resultOf(a, 0x102008), 0);
    Frame pushed;
    ASSERT_TRUE(b.waitFor(0x102003, pushed));
    {
        QMessage m = pushed.message();
        int leading = -1, kind = 0, group = 0, type = 0, sender = 0, photo = -1, time = 0;
        std::string name, content;
        m >> leading >> kind >> group >> type >> sender >> name >> photo >> time >> content;
        EXPECT_FALSE(m.HasError());
        EXPECT_EQ(leading, 0);
        EXPECT_EQ(kind, 1);
        EXPECT_EQ(group, club.id);
        EXPECT_EQ(type, 1);
        EXPECT_EQ(sender, ann.id);
        EXPECT_EQ(name, "Player" + std::to_string(ann.id));
        EXPECT_EQ(time, static_cast<int>(clock.wallSeconds()));
        EXPECT_EQ(content, "hello, club");
    }
    expectNothingPushed(a);
    expectNothingPushed(c);

    // Refused, and told to nobody: a stranger, a club that does not exist, an over-long text,
    // a match card or a notice (the world's own kinds), a kind of no meaning.
    const struct {
        FrameClient* from;
        int club;
        int type;
        size_t length;
    } refused[] = { { &c, club.id, 1, 5 }, { &a, club.id + 100, 1, 5 }, { &b, club.id, 1, 1025 },
        { &a, club.id, 4, 5 }, { &a, club.id, 5, 5 }, { &a, club.id, 0, 5 } };
    for (const auto& r : refused) {
        SCOPED_TRACE(std::to_string(r.club) + " type " + std::to_string(r.type));
        sendClubChat(*r.from, r.club, r.type, std::string(r.length, 'x'));
        EXPECT_EQ(resultOf(*r.from, 0x102008), 1);
    }
    expectNothingPushed(a);
    expectNothingPushed(b);

    // Bob answers with an emote; Ann is told.
    sendClubChat(b, club.id, 3, "smile.png");
    EXPECT_EQ(resultOf(b, 0x102008), 0);
    ASSERT_TRUE(a.waitFor(0x102003, pushed));
    {
        QMessage m = pushed.message();
        int leading = -1, kind = 0, group = 0, type = 0, sender = 0;
        m >> leading >> kind >> group >> type >> sender;
        EXPECT_EQ(group, club.id);
        EXPECT_EQ(type, 3);
        EXPECT_EQ(sender, bob.id);
    }

    // The next run remembers: both members' history holds the notice and the two messages in
    // order; the stranger's holds no club.
    startWorld();
    FrameClient again, stranger;
    loginFrontEnd(again, bob);
    loginFrontEnd(stranger, cat);
    const std::map<int, std::vector<ShortChat>> history = clubHistory(again);
    ASSERT_EQ(history.size(), 1u);
    ASSERT_EQ(history.count(club.id), 1u);
    const std::vector<ShortChat>& chats = history.at(club.id);
    ASSERT_EQ(chats.size(), 3u);
    EXPECT_EQ(chats[0].type, 5);
    EXPECT_EQ(chats[0].content, bobsNotice);
    EXPECT_EQ(chats[1].sender, ann.id);
    EXPECT_EQ(chats[1].name, "Player" + std::to_string(ann.id));
    EXPECT_EQ(chats[1].content, "hello, club");
    EXPECT_EQ(chats[2].type, 3);
    EXPECT_EQ(chats[2].content, "smile.png");
    EXPECT_TRUE(clubHistory(stranger).empty());
}

TEST_F(WorldClubs, AClubTablesCardIsPostedInTheChatAndTurnsOverWhenTheTableEnds)
{
    const Session ann = signUp("8613800000049");
    const Session bob = signUp("8613800000050");
    FrameClient a, b, game;
    loginFrontEnd(a, ann);
    loginFrontEnd(b, bob);
    a.send(0x100409, [](QMessage& m) { m << std::string("Card table") << 0u << 101; });
    const ListedClub club = clubAnswer(a, 0x10040a).second;
    ASSERT_NE(club.id, 0);
    b.send(0x10040d, [&](QMessage& m) { m << club.id; });
    ASSERT_EQ(resultOf(b, 0x10040e), 0);
    decide(a, club.id, 1, bob.id);
    ASSERT_EQ(resultOf(a, 0x100412), 0);
    Frame pushed;
    ASSERT_TRUE(b.waitFor(0x102003, pushed)); // the notice

    // The owner's table for the club, its name with a comma.
    loginGame(game, ann);
    game.send(0x103301, [&](QMessage& m) {
        m << 1 << 0 << club.id << 1 << 1 << std::string("Aces, all") << false << 6 << 1 << 10 << 0LL;
    });
    Frame made;
    ASSERT_TRUE(game.waitFor(0x103302, made));
    QMessage madeMessage = made.message();
    int code = -1;
    long long matchId = 0;
    madeMessage >> code >> matchId;
    ASSERT_EQ(code, 0);
    StoredMatch stored;
    {
        std::lock_guard<std::mutex> guard(world->lock());
        stored = *world->store().match(matchId);
    }
    const std::string fields = ",0," + std::to_string(matchId) + ",Aces\xef\xbc\x8c all,"
        + std::to_string(stored.bigBlind) + "," + std::to_string(stored.smallBlind) + ",1,"
        + std::to_string(stored.length);
    // Both members get the open card, the owner as its sender.
    for (FrameClient* member : { &a, &b }) {
        ASSERT_TRUE(member->waitFor(0x102003, pushed));
        const PushedChat card = pushedChat(pushed);
        EXPECT_EQ(card.group, club.id);
        EXPECT_EQ(card.type, 4);
        EXPECT_EQ(card.sender, ann.id);
        EXPECT_EQ(card.content, "0" + fields);
    }

    // The owner ends the table: the card turns to over for both, and in the history.
    joinTable(game, matchId);
    game.send(0x103707);
    for (FrameClient* member : { &a, &b }) {
        ASSERT_TRUE(member->waitFor(0x102004, pushed));
        const PushedChat over = pushedChat(pushed);
        EXPECT_EQ(over.group, club.id);
        EXPECT_EQ(over.type, 4);
        EXPECT_EQ(over.content, "1" + fields);
    }
    const std::vector<ShortChat> chats = clubHistory(b)[club.id];
    ASSERT_EQ(chats.size(), 2u);
    EXPECT_EQ(chats[0].type, 5);
    EXPECT_EQ(chats[1].content, "1" + fields);
}

TEST_F(WorldClubs, AClubsEarlierMessagesComeInBatchesThatNeverSplitASecond)
{
    const Session ann = signUp("8613800000048");
    FrameClient a;
    loginFrontEnd(a, ann);
    a.send(0x100409, [](QMessage& m) { m << std::string("Long talk") << 0u << 101; });
    const ListedClub club = clubAnswer(a, 0x10040a).second;
    ASSERT_NE(club.id, 0);
    // 30 messages, three a second: 0 to 2 in the first second, ... 27 to 29 in the tenth.
    for (int i = 0; i < 30; ++i) {
        if (i % 3 == 0)
            clock.advance(1000);
        sendClubChat(a, club.id, 1, std::to_string(i));
        ASSERT_EQ(resultOf(a, 0x102008), 0);
    }
    auto contents = [](const std::vector<ShortChat>& chats) {
        std::string out;
        for (const ShortChat& chat : chats)
            out += (out.empty() ? "" : " ") + chat.content;
        return out;
    };
    // The latest 20 (10 to 29) and 9, which shares its second with 10; oldest first.
    const std::vector<ShortChat> latest = clubHistory(a)[club.id];
    ASSERT_EQ(latest.size(), 21u);
    EXPECT_EQ(latest.front().content, "9");
    EXPECT_EQ(latest.back().content, "29");

    auto earlier = [&](int kind, int group, int time, int& result) {
        a.send(0x102005, [&](QMessage& m) { m << kind << group << time << std::string("anyone"); });
        Frame reply;
        std::vector<ShortChat> chats;
        result = -1;
        if (!a.waitFor(0x102006, reply))
            return chats;
        QMessage m = reply.message();
        int answered = 0, count = 0;
        m >> result >> answered >> count;
        EXPECT_EQ(answered, group);
        chats = readShortChats(m, count);
        EXPECT_FALSE(m.HasError());
        return chats;
    };
    // Before the oldest shown: the rest; before that: none.
    int result = -1;
    const std::vector<ShortChat> before = earlier(1, club.id, latest.front().time, result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(contents(before), "0 1 2 3 4 5 6 7 8");
    EXPECT_EQ(contents(earlier(1, club.id, before.front().time, result)), "");
    EXPECT_EQ(result, 0);
    // Before the last second: 20 of them (7 to 26) and 6 of 7's second.
    const std::vector<ShortChat> batch = earlier(1, club.id, latest.back().time, result);
    ASSERT_EQ(batch.size(), 21u) << contents(batch);
    EXPECT_EQ(batch.front().content, "6");
    EXPECT_EQ(batch.back().content, "26");
    // A stranger's club, or a friend chat (whose history came whole): nothing earlier.
    EXPECT_TRUE(earlier(1, club.id + 100, latest.front().time, result).empty());
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(earlier(2, ann.id, latest.front().time, result).empty());
    EXPECT_EQ(result, 0);
}

} // namespace
} // namespace world::testing
