// Clients that misbehave: frames the cutter refuses, frames before the login, floods, a
// client that drops mid-hand. None of them brings the world down; a dropped player is
// folded and takes the seat up again on rejoining.
#include "world/WorldFixture.h"

#include "world/FrameServer.h"
#include "world/FrontEndServer.h"
#include "world/GameServer.h"

#include <cstring>

namespace world::testing {
namespace {

using QSystem::Net::QMessage;

using WorldMisbehaviour = WorldFixture;

// The server still serves a well-behaved client afterwards.
void expectStillServing(WorldFixture& fixture, World& world, const Session& session)
{
    FrameClient client;
    ASSERT_TRUE(client.connect(world.gamePort()));
    client.send(0x103201, [&](QMessage& m) { writeToken(m, session.token); });
    Frame reply;
    EXPECT_TRUE(client.waitFor(0x103202, reply));
    (void)fixture;
}

TEST_F(WorldMisbehaviour, BadFramesAndFloodsCloseOnlyThatClient)
{
    const Session session = signUp("8613800000010");
    struct Case {
        const char* what;
        std::function<void(FrameClient&)> misbehave;
    };
    const Case cases[] = {
        { "a length word over the frame limit",
            [](FrameClient& c) {
                const uint32_t header[3] = { 0x103201, 20000, 0 };
                c.sendRaw(header, sizeof header);
            } },
        { "a length word shorter than the header",
            [](FrameClient& c) {
                const uint32_t header[3] = { 0x103201, 2, 0 };
                c.sendRaw(header, sizeof header);
            } },
        { "a request before the login",
            [](FrameClient& c) { c.send(0x103308, [](QMessage& m) { m << 1LL << 1 << 0; }); } },
        { "a login whose token is not a blob",
            [](FrameClient& c) { c.send(0x103201, [](QMessage& m) { m << 7; }); } },
        { "a flood of heartbeats",
            [&](FrameClient& c) {
                c.send(0x103201, [&](QMessage& m) { writeToken(m, session.token); });
                for (int i = 0; i < 2000; ++i)
                    c.send(0x100001);
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrameClient client;
        ASSERT_TRUE(client.connect(world->gamePort()));
        c.misbehave(client);
        EXPECT_TRUE(client.waitForEnd());
        expectStillServing(*this, *world, session);
    }
    EXPECT_GE(world->game().server().droppedCount(), 3);
}

TEST_F(WorldMisbehaviour, GarbageAfterTheLoginIsOneBadUpdate)
{
    const Session session = signUp("8613800000011");
    FrameClient game;
    loginGame(game, session);
    // Fields of the wrong kind and messages cut short: answered or ignored, never fatal.
    game.send(0x103301, [](QMessage& m) { m << std::string("not a kind"); });
    Frame reply;
    ASSERT_TRUE(game.waitFor(0x103302, reply));
    QMessage m = reply.message();
    int result = 0;
    m >> result;
    EXPECT_NE(result, 0);
    game.send(0x103308, [](QMessage& m) { m << 123456789LL << 1 << 0; });
    ASSERT_TRUE(game.waitFor(0x103309, reply));
    game.send(0x10350B, [](QMessage& m) { m << 2 << -50; });
    game.send(0x103501);
    game.send(0x7777777);
    const long long match = createTable(game, 6);
    EXPECT_GT(match, 0);
}

TEST_F(WorldMisbehaviour, DroppedPlayerIsFoldedAndRejoins)
{
    const Session owner = signUp("8613800000012");
    const Session guest = signUp("8613800000013");
    FrameClient ownerGame, guestGame;
    loginGame(ownerGame, owner);
    const long long match = createTable(ownerGame, 9);
    joinTable(ownerGame, match);
    sitAndBuyIn(ownerGame, 0, 5000);

    loginGame(guestGame, guest);
    joinTable(guestGame, match);
    sitAndBuyIn(guestGame, 7, 5000);
    ownerGame.send(0x103310);

    // Wait for a hand in which the guest is dealt in, then drop the guest.
    Frame frame;
    bool dealtIn = false;
    while (!dealtIn) {
        ASSERT_TRUE(ownerGame.waitFor(0x103511, frame));
        QMessage m = frame.message();
        for (int s = 0; s < 9; ++s) {
            bool dealt = false;
            int id = 0;
            m >> dealt >> id;
            dealtIn = dealtIn || (s == 7 && dealt && id == guest.id);
        }
    }
    guestGame.close();

    // The owner sees seat 7 fold without its turn having come.
    bool folded = false;
    while (!folded) {
        ASSERT_TRUE(ownerGame.next(frame));
        QMessage m = frame.message();
        if (frame.id == 0x10350D) {
            int seat = -1, code = -1;
            m >> seat >> code;
            folded = seat == 7 && code == 4;
        } else if (frame.id == 0x103517) {
            // Keep the hand going as a calling station would.
            int seat = -1;
            m >> seat;
            if (seat == 0)
                ownerGame.send(0x10350B, [](QMessage& out) { out << 4 << 0; });
        }
    }

    // The owner leaves the seat; the guest comes back, still seated on 7, and is dealt
    // into a later hand, folding at each turn so that the hands go on.
    ownerGame.send(0x103504);
    loginGame(guestGame, guest);
    guestGame.send(0x103308, [&](QMessage& m) { m << match << 1 << 0; });
    ASSERT_TRUE(guestGame.waitFor(0x103309, frame));
    {
        QMessage m = frame.message();
        int result = -1, id = 0;
        m >> result >> id;
        EXPECT_EQ(result, 0);
    }
    bool dealtAgain = false;
    while (!dealtAgain) {
        ASSERT_TRUE(guestGame.next(frame));
        QMessage m = frame.message();
        if (frame.id == 0x103511) {
            for (int s = 0; s < 9; ++s) {
                bool dealt = false;
                int id = 0;
                m >> dealt >> id;
                dealtAgain = dealtAgain || (s == 7 && dealt && id == guest.id);
            }
        } else if (frame.id == 0x103517) {
            int seat = -1;
            m >> seat;
            if (seat == 7)
                guestGame.send(0x10350B, [](QMessage& out) { out << 4 << 0; });
        }
    }
    EXPECT_TRUE(dealtAgain);
    ownerGame.close();
    guestGame.close();
}

} // namespace
} // namespace world::testing
