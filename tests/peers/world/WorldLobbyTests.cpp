// What the lobby needs of the world besides the match lists: the broadcaster picture a
// table is created with (each account starts with one of the world's own; uploads and
// downloads on the web server), the answers that let the lobby's busy overlay go, and the
// seat count of the tables the world creates.
#include "world/WorldFixture.h"

namespace world::testing {
namespace {

using QSystem::Net::QMessage;

// The upload body and the content type both use this value by default, so they agree unless a test
// passes another boundary to uploadBody.
const char kBoundary[] = "2389jhrwfjsjd9823";

// An upload as the client sends it: one file part named filedata.
std::string uploadBody(const std::string& bytes, const char* boundary = kBoundary)
{
    // In the body the boundary follows two dashes, and the closing one also ends with two. The CR
    // LF in front of the closing delimiter belongs to the delimiter and not to the file, which is
    // why a download can be compared with the bare bytes.
    return std::string("--") + boundary
        + "\r\nContent-Disposition: form-data; name=\"filedata\"; filename=\"image.jpg\"\r\n"
          "Content-Type: image/jpeg\r\n\r\n"
        + bytes + "\r\n--" + boundary + "--";
}

const std::string kUploadType = std::string("multipart/form-data; boundary=") + kBoundary;

using WorldPictures = WorldFixture;

// Neither account uploads anything here, so both ids come from the world itself and have to be
// nonzero and different.
TEST_F(WorldPictures, EveryAccountStartsWithAPictureOfItsOwn)
{
    const Session first = signUp("8613800000021");
    const Session second = signUp("8613800000022");
    FrameClient frontA, frontB;
    loginFrontEnd(frontA, first);
    loginFrontEnd(frontB, second);
    const UserInfo a = userInfo(frontA);
    const UserInfo b = userInfo(frontB);
    ASSERT_EQ(a.result, 0);
    ASSERT_EQ(b.result, 0);
    EXPECT_GT(a.broadcastPicture, 0);
    EXPECT_GT(b.broadcastPicture, 0);
    EXPECT_NE(a.broadcastPicture, b.broadcastPicture);
    // A JPEG, served where the chooser downloads it.
    const HttpAnswer picture
        = httpGet(world->webPort(), "clubimg/" + std::to_string(a.broadcastPicture) + ".jpg");
    ASSERT_EQ(picture.status, 200);
    // This has to stop the test on a short body: with fewer than two bytes, size() - 2 below would
    // wrap around and substr would throw.
    ASSERT_GE(picture.body.size(), 4u);
    // A JPEG starts with the marker FF D8, followed by the FF of the next marker, and ends with FF
    // D9.
    EXPECT_EQ(picture.body.substr(0, 3), "\xff\xd8\xff");
    EXPECT_EQ(picture.body.substr(picture.body.size() - 2), "\xff\xd9");
}

TEST_F(WorldPictures, UploadedPictureIsServedAndBecomesTheOwnersWithATable)
{
    const Session session = signUp("8613800000023");
    // The explicit length carries the string past the NUL at index 30, where a plain conversion
    // from the literal would stop. The line break and the two dashes look like the start of a
    // delimiter, so a parser that cuts at the first such place returns too few bytes.
    const std::string bytes = std::string("\xff\xd8\xff\xe0 not really a picture \r\n--\0 but bytes", 38);
    const HttpAnswer upload
        = httpPost(world->webPort(), "UploadClubImg.aspx", uploadBody(bytes), kUploadType);
    ASSERT_EQ(jsonMember(upload.body, "code"), "0") << upload.body;
    const std::string id = jsonMember(upload.body, "imgId");
    ASSERT_FALSE(id.empty());
    const HttpAnswer download = httpGet(world->webPort(), "clubimg/" + id + ".jpg");
    EXPECT_EQ(download.status, 200);
    EXPECT_EQ(download.body, bytes);

    // Not the account's until a table is created with it.
    FrameClient front, game;
    loginFrontEnd(front, session);
    EXPECT_NE(userInfo(front).broadcastPicture, std::atoll(id.c_str()));
    loginGame(game, session);
    // The picture id goes last and as a long long; the argument's C++ type picks the overload that
    // writes it, so an int would not do. The zero in the duration test below is written 0LL for
    // the same reason.
    game.send(0x103301, [&](QMessage& m) {
        m << 1 << 1 << session.id << 1 << 1 << std::string("with a picture") << false << 6 << 1 << 5
          << std::atoll(id.c_str());
    });
    Frame reply;
    // The answer on the game connection is awaited before the front end is asked again, because
    // nothing orders requests sent over two connections.
    ASSERT_TRUE(game.waitFor(0x103302, reply));
    QMessage created = reply.message();
    int result = -1;
    created >> result;
    EXPECT_EQ(result, 0);
    EXPECT_EQ(userInfo(front).broadcastPicture, std::atoll(id.c_str()));
}

TEST_F(WorldPictures, BadUploadsAndDownloadsAreRefused)
{
    const int port = world->webPort();
    struct Upload {
        const char* what;
        std::string body;
        std::string type;
    };
    // Most rows spoil one thing about an upload that would otherwise be taken. The last is one
    // byte over 256 * 1024 = 262144, counting the file's bytes alone.
    const Upload uploads[] = {
        { "a form, not a multipart body", "filedata=abc", "application/x-www-form-urlencoded" },
        { "another boundary than the type's", uploadBody("abc", "other"), kUploadType },
        { "a part without a file",
            std::string("--") + kBoundary
                + "\r\nContent-Disposition: form-data; name=\"filedata\"\r\n\r\nabc\r\n--" + kBoundary + "--",
            kUploadType },
        { "an empty file", uploadBody(""), kUploadType },
        { "not closed",
            std::string("--") + kBoundary
                + "\r\nContent-Disposition: form-data; name=\"filedata\"; filename=\"image.jpg\"\r\n\r\nabc",
            kUploadType },
        { "larger than the client's buffer", uploadBody(std::string(262145, 'x')), kUploadType },
    };
    for (const Upload& u : uploads) {
        SCOPED_TRACE(u.what);
        const HttpAnswer answer = httpPost(port, "UploadClubImg.aspx", u.body, u.type);
        EXPECT_EQ(answer.body, "{\"code\":1}");
    }
    EXPECT_EQ(httpGet(port, "UploadClubImg.aspx").body, "{\"code\":1}") << "an upload is a POST";
    // In turn: an id nobody has, a name that is no number, no name, the wrong extension, no
    // extension, a path that climbs out of the folder, and a number of twenty digits, too large
    // for 64 bits.
    for (const char* page : { "clubimg/999.jpg", "clubimg/abc.jpg", "clubimg/.jpg", "clubimg/1.png",
             "clubimg/1", "clubimg/../data/world.sqlite", "clubimg/99999999999999999999.jpg" }) {
        SCOPED_TRACE(page);
        EXPECT_EQ(httpGet(port, page).status, 404);
    }
}

// The lists the world keeps nothing of yet answer empty; the club list's reply is the one
// that hides the lobby's busy overlay.
using WorldLobby = WorldFixture;

TEST_F(WorldLobby, ListsOfTopicsNotKeptAnswerEmpty)
{
    const Session session = signUp("8613800000024");
    FrameClient front;
    loginFrontEnd(front, session);
    struct Case {
        const char* what;
        unsigned int request;
        unsigned int reply;
        // The whole reply read as ints, not just its beginning.
        std::vector<int> fields;
    };
    const Case cases[] = {
        { "clubs created and joined", 0x100405, 0x100406, { 0, 0, 0 } },
        { "a new account's friends: none, no request waiting", 0x100301, 0x100302, { 0, 0, 0 } },
        { "chat history: two empty lists", 0x102001, 0x102002, { 0, 0, 0 } },
        { "agent information: not an agent", 0x102101, 0x102102, { 1 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        front.send(c.request);
        Frame reply;
        ASSERT_TRUE(front.waitFor(c.reply, reply));
        QMessage m = reply.message();
        std::vector<int> fields;
        // A value is kept only if reading it raised no error, so the loop ends at the end of the
        // reply. The comparison thus checks the count as well: a fourth zero after { 0, 0, 0 }
        // would fail it.
        for (int value = 0; m >> value, !m.HasError();)
            fields.push_back(value);
        EXPECT_EQ(fields, c.fields);
    }
}

// The create page's five durations, and what the world makes of a level it does not have.
TEST_F(WorldLobby, TablesLastTheDurationOfTheCreatePagesLevel)
{
    const Session session = signUp("8613800000026");
    FrameClient game;
    loginGame(game, session);
    // Pairs of the level asked for and the length stored. Levels outside 1 to 5 go to the nearest
    // end: 0 gets the 30 of level 1, and 6 the 360 of level 5.
    const std::pair<int, int> levels[]
        = { { 1, 30 }, { 2, 60 }, { 3, 120 }, { 4, 240 }, { 5, 360 }, { 0, 30 }, { 6, 360 } };
    for (const auto& level : levels) {
        SCOPED_TRACE(level.first);
        game.send(0x103301, [&](QMessage& m) {
            m << 1 << 1 << session.id << level.first << 1 << std::string("timed") << false << 6 << 1 << 5
              << 0LL;
        });
        Frame reply;
        ASSERT_TRUE(game.waitFor(0x103302, reply));
        QMessage m = reply.message();
        int result = -1;
        long long id = 0;
        m >> result >> id;
        // An ASSERT, since the stored match is dereferenced below and that needs a table that was
        // created.
        ASSERT_EQ(result, 0);
        // The store belongs to the running world, so it is read under the world's lock. The guard
        // ends with this pass of the loop, before the world has to answer the next request.
        std::lock_guard<std::mutex> guard(world->lock());
        EXPECT_EQ(world->store().match(id)->length, level.second);
    }
}

struct Seats {
    int tableSeats; // the world's option
    int asked; // by the create request
    int created;
};

class WorldTableSeats : public WorldFixture, public ::testing::WithParamInterface<Seats> {
protected:
    // The parameter is already set when the fixture asks for its options, so each row runs against
    // a world of its own. The rest stays as the base class has it.
    WorldOptions options() const override
    {
        WorldOptions o = WorldFixture::options();
        o.tableSeats = GetParam().tableSeats;
        return o;
    }
};

TEST_P(WorldTableSeats, CreatedWithTheSeatsOfTheOptionOrTheRequest)
{
    const Session session = signUp("8613800000025");
    FrameClient game;
    loginGame(game, session);
    const long long match = createTable(game, GetParam().asked);
    // Taken after createTable has its answer, so the world is not kept waiting for the lock while
    // it creates the table.
    std::lock_guard<std::mutex> guard(world->lock());
    const std::optional<StoredMatch> stored = world->store().match(match);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->seats, GetParam().created);
}

// With the option at 0 the request decides, held between 2 and 9: 6 stays 6, 12 becomes 9 and 1
// becomes 2. Any other option here wins over the request: 9 gives nine seats and 2 gives two,
// though six were asked for.
INSTANTIATE_TEST_SUITE_P(Options, WorldTableSeats,
    ::testing::Values(
        Seats { 0, 6, 6 }, Seats { 0, 12, 9 }, Seats { 0, 1, 2 }, Seats { 9, 6, 9 }, Seats { 2, 6, 2 }));

} // namespace
} // namespace world::testing
