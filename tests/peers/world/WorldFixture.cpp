/*
 * Builds a World over a temporary folder for each test and plays the client's side of its HTTP and
 * framed TCP protocols. Sign-up yields the token that both logins send, and the game login's
 * connection then carries the table steps: create or join, then sit and buy in. Each step sends
 * one request and waits for its reply id before the next. A step that returns a value records a
 * failure and goes on, while the void steps mostly stop at it.
 */
#include "world/WorldFixture.h"

#include <cstdlib>

namespace world::testing {

using QSystem::Net::QMessage;

UserInfo userInfo(FrameClient& front)
{
    UserInfo info;
    front.send(0x100203);
    Frame reply;
    if (!front.waitFor(0x100204, reply))
        return info;
    QMessage m = reply.message();
    long long photo = 0, phone = 0, vipEnd = 0;
    unsigned int diamonds = 0, gold = 0, tickets = 0, extra = 0;
    int sex = 0, vip = 0, nameChanges = 0;
    bool dealer = false;
    // Fields come off the message in the order they were written, so those the tests ignore are
    // still read into locals. Dropping one would shift every field after it.
    m >> info.result >> info.id >> info.nickname >> sex >> photo >> vip >> diamonds >> info.chips >> gold
        >> tickets >> phone >> extra >> vipEnd >> nameChanges >> info.broadcastPicture >> dealer;
    // A reply too short for all sixteen fields counts as failed, even if its own result said 0.
    if (m.HasError())
        info.result = -1;
    return info;
}

void WorldFixture::SetUp()
{
    // mkdtemp writes the chosen name over the X's, so it needs this writable string.
    std::string pattern = "/tmp/qv-world-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    startWorld();
}

void WorldFixture::TearDown()
{
    // The world goes before the folder that holds its data.
    world.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

WorldOptions WorldFixture::options() const
{
    WorldOptions o;
    // The same path on each call, so a world started again within one test finds what the last one
    // stored.
    o.dataFolder = folder + "/data";
    o.resources = QV_WORLD_RESOURCES;
    o.seed = 20240601;
    o.opponents = 3;
    o.opponentThinkMs = 0;
    o.handPauseMs = 0;
    o.thinkTimeMs = 20000;
    o.hashIterations = 1000;
    return o;
}

void WorldFixture::startWorld()
{
    // Without this, make_unique would build the new world while the old one still existed on the
    // same data folder.
    world.reset();
    world = std::make_unique<World>(options(), clock);
    std::string error;
    ASSERT_TRUE(world->start(error)) << error;
}

// Phone and password go into the form unescaped, so neither may hold "&", "=", "+" or "%".
Session WorldFixture::signUp(const std::string& phone, const std::string& password)
{
    Session session;
    const int port = world->webPort();
    EXPECT_EQ(httpPost(port, "RequestVerifyCode.aspx", "gameid=1001&tel=" + phone + "&meth=0").body,
        "{\"code\":0}");
    const std::string code = world->lastCode(phone);
    EXPECT_EQ(code.size(), 6u);
    EXPECT_EQ(httpPost(port, "register.aspx",
                  "gameid=1001&userName=" + phone + "&password=" + password
                      + "&platform=1&imei=&verifyCode=" + code)
                  .body,
        "{\"code\":0}");
    const HttpAnswer login = httpPost(
        port, "login.aspx", "gameid=1001&username=" + phone + "&password=" + password + "&platform=1&imei=x");
    EXPECT_EQ(jsonMember(login.body, "code"), "0") << login.body;
    EXPECT_EQ(jsonMember(login.body, "unionIP"), "127.0.0.1");
    EXPECT_EQ(jsonMember(login.body, "unionPort"), std::to_string(world->frontEndPort()));
    session.id = std::atoi(jsonMember(login.body, "id").c_str());
    session.token = jsonMember(login.body, "userToken");
    return session;
}

void WorldFixture::loginFrontEnd(FrameClient& client, const Session& session)
{
    ASSERT_TRUE(client.connect(world->frontEndPort()));
    client.send(0x100201, [&](QMessage& m) { writeToken(m, session.token); });
    Frame reply;
    ASSERT_TRUE(client.waitFor(0x100202, reply));
    QMessage m = reply.message();
    long long result = -1;
    m >> result;
    EXPECT_TRUE(result == 0 || result == 99) << result;
}

void WorldFixture::loginGame(FrameClient& client, const Session& session)
{
    ASSERT_TRUE(client.connect(world->gamePort()));
    client.send(0x103201, [&](QMessage& m) { writeToken(m, session.token); });
    Frame reply;
    ASSERT_TRUE(client.waitFor(0x103202, reply));
    QMessage m = reply.message();
    int result = -1;
    m >> result;
    EXPECT_EQ(result, 0);
}

long long WorldFixture::createTable(FrameClient& game, int seats, bool approval)
{
    game.send(0x103301, [&](QMessage& m) {
        // Operand types pick the overloads, so 0LL and std::string are part of the message's
        // layout.
        m << 1 << 1 << 0 << 2 << 3 << std::string("nine of us") << approval << seats << 1 << 10 << 0LL;
    });
    Frame reply;
    EXPECT_TRUE(game.waitFor(0x103302, reply));
    QMessage m = reply.message();
    int result = -1;
    long long id = 0;
    m >> result >> id;
    EXPECT_EQ(result, 0);
    return id;
}

// A failed ASSERT leaves only this helper; the calling test runs on unless it checks for the
// failure.
void WorldFixture::joinTable(FrameClient& game, long long match)
{
    game.send(0x103308, [&](QMessage& m) { m << match << 1 << 0; });
    Frame reply;
    ASSERT_TRUE(game.waitFor(0x103309, reply));
    QMessage m = reply.message();
    int result = -1;
    m >> result;
    ASSERT_EQ(result, 0);
}

void WorldFixture::sitAndBuyIn(FrameClient& game, int seat, int chips)
{
    game.send(0x103501, [&](QMessage& m) { m << seat; });
    Frame reply;
    ASSERT_TRUE(game.waitFor(0x103502, reply));
    {
        QMessage m = reply.message();
        int result = -1, at = -1;
        m >> result >> at;
        ASSERT_EQ(result, 0);
        ASSERT_EQ(at, seat);
    }
    game.send(0x103312, [&](QMessage& m) { m << chips << seat; });
    ASSERT_TRUE(game.waitFor(0x103313, reply));
    QMessage m = reply.message();
    int result = -1;
    m >> result;
    ASSERT_EQ(result, 0);
}

} // namespace world::testing
