// The world's baccarat room over real loopback TCP: created, listed in the lobby, joined,
// a round bet on, dealt by the drawing rules and settled into the balance (pushed to the
// lobby's connection after the bet and after the settlement), the road record,
// and the room closed by its creator.
#include "world/BaccaratRules.h"
#include "world/GameServer.h"
#include "world/WorldFixture.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <utility>

namespace world::testing {
namespace {

using QSystem::Net::QMessage;
using WorldBaccarat = WorldFixture;

long long balanceOf(World& world, int account)
{
    std::lock_guard<std::mutex> guard(world.lock());
    return world.store().account(account)->chips;
}

// The chips of the balance the front-end pushes next (-1: none came).
long long pushedChips(FrameClient& front)
{
    Frame push;
    if (!front.waitFor(0x10020e, push))
        return -1;
    QMessage m = push.message();
    unsigned int diamonds = 0;
    long long chips = -1;
    m >> diamonds >> chips;
    return m.HasError() ? -1 : chips;
}

// The frames of the round until its result, with the clock moved on as the room waits.
std::vector<Frame> roundFrames(FrameClient& client, ManualClock& clock, unsigned int until)
{
    std::vector<Frame> frames;
    Frame frame;
    for (int i = 0; i < 200; ++i) {
        if (!client.next(frame, std::chrono::milliseconds(200))) {
            clock.advance(1000);
            continue;
        }
        frames.push_back(frame);
        if (frame.id == until)
            break;
    }
    return frames;
}

// The round's state in an enter reply and the number after it ({-1, -1}: no room in it).
std::pair<int, int> enteredRound(const Frame& reply)
{
    QMessage m = reply.message();
    int code = -1, number = 0;
    long long id = 0, picture = 0, photo = 0;
    unsigned int account = 0;
    std::string text;
    bool flag = false;
    m >> code >> id >> number >> number >> text >> number >> account >> text >> number; // the match
    m >> number >> text >> picture >> account >> text >> photo >> number >> number >> number >> number
        >> account >> flag; // the room
    int state = -1, seconds = -1;
    m >> state >> seconds;
    if (m.HasError() || code != 0)
        return { -1, -1 };
    return { state, seconds };
}

// A member entering while the round takes bets is told the whole seconds left of them, which
// the members in the room heard with the state; in the other states the number is 0. The
// clock moves only by the cases, so betting opens exactly at the end of the wait.
TEST_F(WorldBaccarat, AnEnterReplyTellsTheSecondsLeftOfBetting)
{
    const Session creator = signUp("8613800000073");
    const Session player = signUp("8613800000074");
    FrameClient creatorGame, playerGame;
    loginGame(creatorGame, creator);
    loginGame(playerGame, player);
    creatorGame.send(0x103901, [](QMessage& m) { m << std::string("Timed room") << 0LL << 1; });
    Frame reply;
    ASSERT_TRUE(creatorGame.waitFor(0x103902, reply));
    EXPECT_EQ(enteredRound(reply), std::make_pair(5, 0));
    long long roomId = 0;
    {
        QMessage m = reply.message();
        int code = -1;
        m >> code >> roomId;
    }

    struct Case {
        const char* what;
        int64_t advanceMs;
        int state;
        int seconds;
    };
    const Case cases[] = {
        { "waiting", 0, 5, 0 },
        { "betting opened", 3000, 6, 15 },
        { "4.5 s into betting", 4500, 6, 10 },
        { "a tenth of a second left", 10400, 6, 0 },
        { "dealing", 100, 7, 0 },
    };
    int state = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clock.advance(c.advanceMs);
        // The room's own push says when the tick has moved it on.
        Frame push;
        for (int i = 0; i < 10 && state != c.state; ++i) {
            ASSERT_TRUE(creatorGame.waitFor(0x103907, push));
            QMessage m = push.message();
            m >> state;
        }
        ASSERT_EQ(state, c.state);
        playerGame.send(0x103903, [&](QMessage& m) { m << roomId; });
        ASSERT_TRUE(playerGame.waitFor(0x103904, reply));
        EXPECT_EQ(enteredRound(reply), std::make_pair(c.state, c.seconds));
    }
}

TEST_F(WorldBaccarat, ARoundIsDealtByTheRulesAndSettledIntoTheBalance)
{
    const Session creator = signUp("8613800000071");
    const Session player = signUp("8613800000072");
    FrameClient creatorGame, playerGame, front;
    loginGame(creatorGame, creator);
    loginGame(playerGame, player);
    loginFrontEnd(front, player);

    creatorGame.send(0x103901, [](QMessage& m) { m << std::string("Dragon room") << 0LL << 1; });
    Frame reply;
    ASSERT_TRUE(creatorGame.waitFor(0x103902, reply));
    int code = -1;
    long long roomId = 0;
    {
        QMessage m = reply.message();
        m >> code >> roomId;
    }
    ASSERT_EQ(code, 0);
    ASSERT_GT(roomId, 0);

    // The lobby's hot list names the room with the game server's address.
    front.send(0x10220e);
    ASSERT_TRUE(front.waitFor(0x10220f, reply));
    {
        QMessage m = reply.message();
        int matches = -1, rooms = 0, id = 0;
        m >> matches;
        ASSERT_EQ(matches, 0);
        m >> rooms >> id;
        std::string name;
        m >> name;
        EXPECT_EQ(rooms, 1);
        EXPECT_EQ(id, static_cast<int>(roomId));
        EXPECT_EQ(name, "Dragon room");
    }

    playerGame.send(0x103903, [&](QMessage& m) { m << roomId; });
    ASSERT_TRUE(playerGame.waitFor(0x103904, reply));
    {
        QMessage m = reply.message();
        m >> code;
        EXPECT_EQ(code, 0);
    }

    // Betting opens after the wait; the bet comes off the balance at once.
    const long long before = balanceOf(*world, player.id);
    Frame state;
    for (int i = 0; i < 20; ++i) {
        clock.advance(1000);
        if (playerGame.waitFor(0x103907, state, std::chrono::milliseconds(300)))
            break;
    }
    {
        QMessage m = state.message();
        int value = 0, arg = 0, seconds = 0;
        m >> value >> arg >> seconds;
        ASSERT_EQ(value, 6);
        EXPECT_EQ(seconds, 15);
    }
    playerGame.send(0x10390a, [](QMessage& m) { m << 2 << 1 << 100 << 2 << 300; });
    ASSERT_TRUE(playerGame.waitFor(0x10390b, reply));
    {
        QMessage m = reply.message();
        m >> code;
        EXPECT_EQ(code, 0);
    }
    EXPECT_EQ(balanceOf(*world, player.id), before - 400);
    // The lobby's balance follows the bet, as the settlement below.
    EXPECT_EQ(pushedChips(front), before - 400);
    // A bet larger than the balance is refused and costs nothing.
    playerGame.send(0x10390a, [](QMessage& m) { m << 1 << 3 << 999999999; });
    ASSERT_TRUE(playerGame.waitFor(0x10390b, reply));
    {
        QMessage m = reply.message();
        m >> code;
        EXPECT_NE(code, 0);
    }
    EXPECT_EQ(balanceOf(*world, player.id), before - 400);

    // Dealt card by card, then the result.
    const std::vector<Frame> frames = roundFrames(playerGame, clock, 0x103909);
    ASSERT_FALSE(frames.empty());
    ASSERT_EQ(frames.back().id, 0x103909u);
    std::vector<int> sequence;
    bool dealingSeen = false;
    for (const Frame& f : frames) {
        QMessage m = f.message();
        if (f.id == 0x103907) {
            int value = 0;
            m >> value;
            dealingSeen = dealingSeen || value == 7;
        } else if (f.id == 0x103908) {
            int side = 0, card = 0;
            m >> side >> card;
            EXPECT_TRUE(side == 1 || side == 2);
            EXPECT_GE(card, 1);
            EXPECT_LE(card, 52);
            sequence.push_back(card);
        }
    }
    EXPECT_TRUE(dealingSeen);
    ASSERT_GE(sequence.size(), 4u);
    ASSERT_LE(sequence.size(), 6u);
    const BaccaratCoup coup = dealBaccaratCoup(sequence);
    EXPECT_EQ(coup.dealt.size(), sequence.size()) << "the drawing rules decide the third cards";
    int winner = 0, playerPoints = -1, bankerPoints = -1;
    bool flag = false, pair = false, dragon = false;
    int dragonPoints = 0;
    {
        QMessage m = frames.back().message();
        m >> winner >> flag >> pair >> dragon >> playerPoints >> dragonPoints >> flag >> pair >> dragon
            >> bankerPoints;
    }
    EXPECT_EQ(winner, coup.winner);
    EXPECT_EQ(playerPoints, coup.playerPoints);
    EXPECT_EQ(bankerPoints, coup.bankerPoints);
    ASSERT_TRUE(playerGame.waitFor(0x103907, state));
    const long long settled = before - 400 + baccaratReturn(1, 100, coup) + baccaratReturn(2, 300, coup);
    EXPECT_EQ(balanceOf(*world, player.id), settled);
    EXPECT_EQ(pushedChips(front), settled);

    // The road record holds the round.
    playerGame.send(0x10390d);
    ASSERT_TRUE(playerGame.waitFor(0x10390e, reply));
    {
        QMessage m = reply.message();
        int count = 0, recorded = 0;
        m >> code >> count >> recorded;
        EXPECT_EQ(code, 0);
        EXPECT_EQ(count, 1);
        EXPECT_EQ(recorded, coup.winner);
    }

    // Only the creator closes the room; its members hear of it.
    playerGame.send(0x103707);
    creatorGame.send(0x103707);
    ASSERT_TRUE(playerGame.waitFor(0x10390f, reply));
    front.send(0x10220e);
    ASSERT_TRUE(front.waitFor(0x10220f, reply));
    {
        QMessage m = reply.message();
        int matches = -1, rooms = -1;
        m >> matches >> rooms;
        EXPECT_EQ(rooms, 0);
    }
    playerGame.send(0x103903, [&](QMessage& m) { m << roomId; });
    ASSERT_TRUE(playerGame.waitFor(0x103904, reply));
    {
        QMessage m = reply.message();
        m >> code;
        EXPECT_NE(code, 0);
    }
}

} // namespace
} // namespace world::testing

namespace world::testing {
namespace {

// Paced rooms (scripted runs of the desktop host, whose waits run faster than real time):
// the round follows the members, never the clock.
class WorldBaccaratPaced : public WorldFixture {
protected:
    WorldOptions options() const override
    {
        WorldOptions paced = WorldFixture::options();
        paced.baccaratPaced = true;
        return paced;
    }
};

// The ids of the frames up to and including the first of the id (bounded); a round state
// shows as 0x1039070 + the state.
std::vector<unsigned int> idsUntil(FrameClient& client, unsigned int until)
{
    std::vector<unsigned int> out;
    Frame frame;
    for (int i = 0; i < 40 && client.next(frame, std::chrono::milliseconds(2000)); ++i) {
        int state = 0;
        if (frame.id == 0x103907) {
            QMessage m = frame.message();
            m >> state;
        }
        out.push_back(frame.id == 0x103907 ? 0x1039070 + static_cast<unsigned int>(state) : frame.id);
        if (frame.id == until)
            break;
    }
    return out;
}

using Ids = std::vector<unsigned int>;

TEST_F(WorldBaccaratPaced, TheRoundIsDealtWhenEveryMemberHasBetAndMovesOnWithTheRoads)
{
    const Session creator = signUp("8613800000081");
    const Session player = signUp("8613800000082");
    FrameClient creatorGame, playerGame;
    loginGame(creatorGame, creator);
    loginGame(playerGame, player);

    // Betting opens as the creator comes in, with no time passing.
    creatorGame.send(0x103901, [](QMessage& m) { m << std::string("Paced room") << 0LL << 1; });
    EXPECT_EQ(idsUntil(creatorGame, 0x103907), (Ids { 0x103902, 0x1039076 }));
    long long roomId = 0;
    {
        std::lock_guard<std::mutex> guard(world->lock());
        const std::vector<BaccaratRoomRecord> rooms = world->game().baccarat().openRooms();
        ASSERT_EQ(rooms.size(), 1u);
        roomId = rooms[0].id;
    }
    // Betting waits for the members: one entering a minute later has the whole window.
    clock.advance(60000);
    playerGame.send(0x103903, [&](QMessage& m) { m << roomId; });
    EXPECT_EQ(idsUntil(playerGame, 0x10390c), (Ids { 0x103904, 0x10390c }));
    ASSERT_FALSE(playerGame.seen().empty());
    for (const Frame& frame : playerGame.seen()) {
        if (frame.id == 0x103904) {
            EXPECT_EQ(enteredRound(frame), std::make_pair(6, 15));
        }
    }

    // One member's bet deals nothing, with a minute on the clock; the other's deals the
    // whole round and settles it at once.
    creatorGame.send(0x10390a, [](QMessage& m) { m << 1 << 2 << 100; });
    EXPECT_EQ(idsUntil(creatorGame, 0x10390b), (Ids { 0x10390c, 0x10390b }));
    EXPECT_EQ(idsUntil(playerGame, 0x10390c), (Ids { 0x10390c }));
    clock.advance(60000);
    playerGame.send(0x10390a, [](QMessage& m) { m << 1 << 1 << 100; });
    const Ids round = idsUntil(playerGame, 0x103909);
    ASSERT_GE(round.size(), 8u);
    EXPECT_EQ(Ids(round.begin(), round.begin() + 3), (Ids { 0x10390b, 0x10390c, 0x1039077 }))
        << "the reply, the totals with the bet, the dealing";
    for (size_t i = 3; i + 1 < round.size(); ++i)
        EXPECT_EQ(round[i], 0x103908u) << i;
    EXPECT_LE(round.size(), 3u + 6u + 1u);
    EXPECT_EQ(round.back(), 0x103909u);
    EXPECT_EQ(idsUntil(playerGame, 0x103907), (Ids { 0x1039078 }));

    // The result stays, whatever the clock says; the road record opens the next round.
    clock.advance(60000);
    playerGame.send(0x10390d);
    EXPECT_EQ(idsUntil(playerGame, 0x10390e), (Ids { 0x10390e }));
    EXPECT_EQ(idsUntil(playerGame, 0x103907), (Ids { 0x1039075 }));
    EXPECT_EQ(idsUntil(playerGame, 0x103907), (Ids { 0x1039076 }));
}

} // namespace
} // namespace world::testing
