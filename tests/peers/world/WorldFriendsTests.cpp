// The world's friends and friend chat over the front-end protocol, two players at once: a
// search by nickname and by id, a request pushed to its target and listed there, the answer
// making both friends, a star, a chat message stored and pushed to the friend, refused
// between strangers, and kept for the history of the next sign-in.
#include "world/WorldFixture.h"

namespace world::testing {
namespace {

using QSystem::Net::QMessage;

struct ListedFriend {
    int id = 0;
    std::string name;
    int kind = 0;
};

struct FriendList {
    std::vector<ListedFriend> friends;
    std::vector<std::pair<int, int>> requests; // applicant, state
};

FriendList friendList(FrameClient& front)
{
    FriendList list;
    front.send(0x100301);
    Frame reply;
    if (!front.waitFor(0x100302, reply))
        return list;
    QMessage m = reply.message();
    int result = -1, count = 0;
    m >> result >> count;
    for (int i = 0; i < count; ++i) {
        ListedFriend f;
        long long photo = 0;
        int spare = 0;
        m >> f.id >> f.name >> photo >> spare >> f.kind;
        list.friends.push_back(f);
    }
    m >> count;
    for (int i = 0; i < count; ++i) {
        int id = 0, state = 0;
        std::string name;
        long long photo = 0;
        m >> id >> name >> photo >> state;
        list.requests.emplace_back(id, state);
    }
    return list;
}

std::vector<unsigned int> search(FrameClient& front, const std::string& text)
{
    front.send(0x100308, [&](QMessage& m) { m << text; });
    Frame reply;
    std::vector<unsigned int> ids;
    if (!front.waitFor(0x100309, reply))
        return ids;
    QMessage m = reply.message();
    int result = -1, count = 0;
    m >> result >> count;
    for (int i = 0; i < count; ++i) {
        unsigned int id = 0;
        std::string name;
        int sex = 0, vip = 0;
        long long photo = 0;
        m >> id >> name >> sex >> photo >> vip;
        ids.push_back(id);
    }
    return ids;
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

using WorldFriends = WorldFixture;

TEST_F(WorldFriends, TwoPlayersBecomeFriendsAndChat)
{
    const Session ann = signUp("8613800000031");
    const Session bob = signUp("8613800000032");
    FrameClient a, b;
    loginFrontEnd(a, ann);
    loginFrontEnd(b, bob);
    const std::string bobName = "Player" + std::to_string(bob.id);

    EXPECT_EQ(search(a, bobName), std::vector<unsigned int> { static_cast<unsigned int>(bob.id) });
    EXPECT_EQ(
        search(a, std::to_string(bob.id)), std::vector<unsigned int> { static_cast<unsigned int>(bob.id) });
    EXPECT_TRUE(search(a, "%").empty()); // a value, not a pattern
    EXPECT_TRUE(search(a, "").empty());

    // Strangers cannot chat.
    a.send(0x10200b, [&](QMessage& m) { m << bob.id << 1 << std::string("hello?"); });
    EXPECT_EQ(resultOf(a, 0x10200c), 100);

    a.send(0x10030e, [&](QMessage& m) { m << static_cast<unsigned int>(bob.id); });
    EXPECT_EQ(resultOf(a, 0x10030f), 0);
    Frame pushed;
    ASSERT_TRUE(b.waitFor(0x100310, pushed));
    // Asked again while it waits, or of oneself: refused.
    a.send(0x10030e, [&](QMessage& m) { m << static_cast<unsigned int>(bob.id); });
    EXPECT_EQ(resultOf(a, 0x10030f), 1);
    a.send(0x10030e, [&](QMessage& m) { m << static_cast<unsigned int>(ann.id); });
    EXPECT_EQ(resultOf(a, 0x10030f), 1);
    FriendList bobs = friendList(b);
    EXPECT_TRUE(bobs.friends.empty());
    EXPECT_EQ(bobs.requests, (std::vector<std::pair<int, int>> { { ann.id, 0 } }));

    b.send(0x100311, [&](QMessage& m) { m << ann.id << 1; });
    EXPECT_EQ(resultOf(b, 0x100312), 0);
    ASSERT_TRUE(a.waitFor(0x100313, pushed));
    bobs = friendList(b);
    ASSERT_EQ(bobs.friends.size(), 1u);
    EXPECT_EQ(bobs.friends[0].id, ann.id);
    EXPECT_EQ(bobs.friends[0].kind, 2);
    EXPECT_TRUE(bobs.requests.empty());
    b.send(0x100316, [&](QMessage& m) { m << ann.id << 1; });
    EXPECT_EQ(resultOf(b, 0x100317), 0);
    EXPECT_EQ(friendList(b).friends[0].kind, 1);
    const FriendList anns = friendList(a);
    ASSERT_EQ(anns.friends.size(), 1u);
    EXPECT_EQ(anns.friends[0].id, bob.id);
    EXPECT_EQ(anns.friends[0].name, bobName);
    // The friend's profile the list asks for; an account that does not exist is refused.
    a.send(0x100303, [&](QMessage& m) { m << bob.id; });
    ASSERT_TRUE(a.waitFor(0x100304, pushed));
    {
        QMessage m = pushed.message();
        int result = -1, sex = -1, vip = -1;
        unsigned int id = 0;
        std::string name;
        long long photo = -1;
        m >> result >> id >> name >> sex >> photo >> vip;
        EXPECT_FALSE(m.HasError());
        EXPECT_EQ(result, 0);
        EXPECT_EQ(id, static_cast<unsigned int>(bob.id));
        EXPECT_EQ(name, bobName);
        EXPECT_EQ(vip, 0);
    }
    a.send(0x100303, [&](QMessage& m) { m << 999999; });
    EXPECT_NE(resultOf(a, 0x100304), 0);

    // A voice message's line goes to the friend as the client's chat push.
    a.send(0x10200b, [&](QMessage& m) { m << bob.id << 2 << std::string("1700000042.mp3,3"); });
    EXPECT_EQ(resultOf(a, 0x10200c), 0);
    ASSERT_TRUE(b.waitFor(0x102003, pushed));
    {
        QMessage m = pushed.message();
        int leading = -1, kind = 0, group = 0, type = 0, sender = 0, time = 0;
        std::string name, content;
        long long photo = 0;
        m >> leading >> kind >> group >> type >> sender >> name >> photo >> time >> content;
        EXPECT_EQ(kind, 2);
        EXPECT_EQ(group, ann.id);
        EXPECT_EQ(type, 2);
        EXPECT_EQ(sender, ann.id);
        EXPECT_EQ(content, "1700000042.mp3,3");
    }

    b.send(0x10200b, [&](QMessage& m) { m << ann.id << 1 << std::string("got it"); });
    EXPECT_EQ(resultOf(b, 0x10200c), 0);

    // The next run remembers: Bob's history holds the two messages in Ann's group, newest
    // first, since the client puts each message of the batch ahead of those it holds.
    startWorld();
    FrameClient again;
    loginFrontEnd(again, bob);
    again.send(0x102001);
    Frame history;
    ASSERT_TRUE(again.waitFor(0x102002, history));
    QMessage m = history.message();
    int result = -1, clubGroups = -1, friendGroups = 0, group = 0, count = 0, type = 0, sender = 0,
        photoTime = 0;
    std::string name, content;
    long long photo = 0;
    m >> result >> clubGroups >> friendGroups >> group >> count >> type >> sender >> name >> photo
        >> photoTime >> content;
    EXPECT_EQ(result, 0);
    EXPECT_EQ(clubGroups, 0);
    EXPECT_EQ(friendGroups, 1);
    EXPECT_EQ(group, ann.id);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(sender, bob.id);
    EXPECT_EQ(content, "got it");
    m >> type >> sender >> name >> photo >> photoTime >> content;
    EXPECT_FALSE(m.HasError());
    EXPECT_EQ(sender, ann.id);
    EXPECT_EQ(content, "1700000042.mp3,3");
    EXPECT_EQ(friendList(again).friends.size(), 1u);
}

// An answer is taken only for an application that waits for the one answering: naming an
// account that never asked, answering for somebody else, or answering twice makes nobody a
// friend and pushes nothing.
TEST_F(WorldFriends, AnAnswerWithoutAWaitingRequestIsRefused)
{
    const Session mallory = signUp("8613800000033");
    const Session victim = signUp("8613800000034");
    const Session carol = signUp("8613800000035");
    FrameClient m, v, c;
    loginFrontEnd(m, mallory);
    loginFrontEnd(v, victim);
    loginFrontEnd(c, carol);

    // Carol asks the victim; the victim has not answered.
    c.send(0x10030e, [&](QMessage& msg) { msg << static_cast<unsigned int>(victim.id); });
    ASSERT_EQ(resultOf(c, 0x10030f), 0);
    Frame pushed;
    ASSERT_TRUE(v.waitFor(0x100310, pushed));

    struct Case {
        const char* what;
        FrameClient* sender;
        int applicant;
        int decision;
    };
    const Case cases[] = {
        { "agreeing to an account that never asked", &m, victim.id, 1 },
        { "refusing an account that never asked", &m, victim.id, 2 },
        { "answering the victim's application from Carol for the victim", &m, carol.id, 1 },
        { "agreeing to oneself", &m, mallory.id, 1 },
        { "an account that does not exist", &m, 999999, 1 },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        k.sender->send(0x100311, [&](QMessage& msg) { msg << k.applicant << k.decision; });
        EXPECT_EQ(resultOf(*k.sender, 0x100312), 1);
    }
    EXPECT_TRUE(friendList(m).friends.empty());
    EXPECT_TRUE(friendList(v).friends.empty());
    EXPECT_TRUE(friendList(c).friends.empty());
    // Carol's application still waits, untouched by the forged answers.
    EXPECT_EQ(friendList(v).requests, (std::vector<std::pair<int, int>> { { carol.id, 0 } }));

    // The real answer is taken once; a second one finds nothing waiting.
    v.send(0x100311, [&](QMessage& msg) { msg << carol.id << 1; });
    EXPECT_EQ(resultOf(v, 0x100312), 0);
    ASSERT_TRUE(c.waitFor(0x100313, pushed));
    v.send(0x100311, [&](QMessage& msg) { msg << carol.id << 1; });
    EXPECT_EQ(resultOf(v, 0x100312), 1);
    ASSERT_EQ(friendList(c).friends.size(), 1u);
    EXPECT_EQ(friendList(c).friends[0].id, victim.id);

    // Nobody told Mallory or the victim of a friendship that was forced.
    for (const Frame& f : m.seen())
        EXPECT_NE(f.id, 0x100313u);
    for (const Frame& f : v.seen())
        EXPECT_NE(f.id, 0x100313u);
}

TEST_F(WorldFriends, AVoiceMessagesFileIsUploadedAndServedUnderItsName)
{
    const std::string mp3 = std::string("\xff\xfb\x90\x00 an mp3 frame \r\n--\0 and more", 32);
    const std::string boundary = "2389jhrwfjsjd9823";
    const std::string body = "--" + boundary
        + "\r\nContent-Disposition: form-data; name=\"filedata\"; filename=\"voice.mp3\"\r\n"
          "Content-Type: audio/mpeg\r\n\r\n"
        + mp3 + "\r\n--" + boundary + "--";
    const HttpAnswer upload
        = httpPost(world->webPort(), "UploadVoice.aspx", body, "multipart/form-data; boundary=" + boundary);
    ASSERT_EQ(jsonMember(upload.body, "code"), "0") << upload.body;
    const std::string name = jsonMember(upload.body, "fileName");
    ASSERT_FALSE(name.empty());
    const HttpAnswer download = httpGet(world->webPort(), "mp3/" + name);
    EXPECT_EQ(download.status, 200);
    EXPECT_EQ(download.body, mp3);
    for (const char* page : { "mp3/999.mp3", "mp3/../world.db", "mp3/1.jpg", "mp3/.mp3" }) {
        SCOPED_TRACE(page);
        EXPECT_EQ(httpGet(world->webPort(), page).status, 404);
    }
    // The next run still serves it.
    startWorld();
    EXPECT_EQ(httpGet(world->webPort(), "mp3/" + name).body, mp3);
}

} // namespace
} // namespace world::testing
