// The connection over a real loopback socket: what a new connection puts on the wire and
// in which order, the heartbeat period on the engine's clock, what happens to the queue
// when the connection closes, the failure events, and the reconnection timeline in frames
// with its overlay.
#include "ConnectionFixture.h"
#include "engine/event/EventDispatcher.h"

#include <string>
#include <vector>

using namespace nettest;

namespace {

// The header ids a connection sends on its own account. The two server types sign in with
// different login ids but share the heartbeat.
constexpr unsigned int kHeartbeat = 0x100001;
constexpr unsigned int kFepLogin = 0x100201;
constexpr unsigned int kGameLogin = 0x103201;

std::string loginToken(const peers::ReceivedFrame& login)
{
    QMessage message = login.message();
    std::string blob; // an empty raw leaves the target as it is
    message >> blob;
    EXPECT_EQ(message.BufLen(), login.bytes.size()) << "the blob is the whole body";
    EXPECT_FALSE(message.HasError());
    return blob;
}

} // namespace

// ---------------------------------------------------------------------------------------
// A new connection: login, then the queue, then a heartbeat, all in the frame that hears
// of the connection.

TEST_F(ConnectionTest, NewConnectionSendsLoginThenQueueThenHeartbeat)
{
    struct Case {
        const char* what;
        ServerType type;
        unsigned int login;
    };
    const Case cases[] = {
        { "front-end server", SERVER_TYPE_FEP, kFepLogin },
        { "game server", SERVER_TYPE_GAME, kGameLogin },
    };
    // Each case opens one connection on the same server, so i doubles as the server's index of
    // that connection.
    for (size_t i = 0; i < 2; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        NetConnect* connection = makeConnection(c.type);
        EXPECT_EQ(connection->getState(), NetConnect::kStateClosed);
        EXPECT_FALSE(connection->hasSocket());

        // The message is allocated with new and handed over: from sendMessage on, the connection
        // owns it and deletes it, whether it is sent or dropped.
        QMessage* first = new QMessage(0x100203, 0);
        *first << 7;
        EXPECT_EQ(connection->sendMessage(first), 1);
        EXPECT_TRUE(connection->hasSocket()) << "a message on a closed connection starts an attempt";
        EXPECT_EQ(connection->getState(), NetConnect::kStateConnecting);
        // The attempt is already under way, so this message only joins the queue. It must leave
        // after the first one.
        connection->sendMessage(new QMessage(0x100205, 0));
        EXPECT_EQ(connection->getQueuedCount(), 2u);

        ASSERT_TRUE(stepUntilUp(connection));
        EXPECT_EQ(connection->getState(), NetConnect::kStateLoginSent);
        EXPECT_EQ(connection->getQueuedCount(), 0u) << "the queue goes out in the connecting frame";
        // The server counts frames over all its connections. Each case adds login, two messages
        // and a heartbeat, so the wait is for 4 frames in the first pass and 8 in the second.
        ASSERT_TRUE(server.waitForFrames(4 * (i + 1), kWait));

        const std::vector<peers::ReceivedFrame> frames = server.framesOn(i);
        ASSERT_EQ(frames.size(), 4u);
        EXPECT_EQ(frames[0].msgId, c.login);
        EXPECT_EQ(frames[1].msgId, 0x100203u);
        EXPECT_EQ(frames[2].msgId, 0x100205u);
        EXPECT_EQ(frames[3].msgId, kHeartbeat);
        // The login carries the decoded bytes of the token, not the Base64 text held by the user
        // data.
        EXPECT_EQ(loginToken(frames[0]), kTokenBytes);
        EXPECT_EQ(frames[3].bytes.size(), 12u) << "a heartbeat is a bare header";
        for (const peers::ReceivedFrame& frame : frames)
            EXPECT_EQ(frame.thirdWord, 0u);
        QMessage body = frames[1].message();
        int field = 0;
        body >> field;
        EXPECT_EQ(field, 7);
    }
}

TEST_F(ConnectionTest, NothingIsSentWhileTheConnectionIsNotUp)
{
    NetConnect* connection = makeConnection();
    // Nothing listens on the port from here on, so the attempt that sendMessage starts is bound to
    // fail with the message still queued.
    server.stopListening();
    connection->sendMessage(new QMessage(0x100203, 0));
    ASSERT_TRUE(stepUntil([&] { return kit.eventCount("E_ID_CONNECT_FAILED") == 1; }));
    // 300 frames are 5 s, longer than the 4 s between heartbeats, so a heartbeat timer still
    // running on the closed connection would show up as a frame.
    kit.step(300);
    EXPECT_EQ(server.frameCount(), 0u);
    EXPECT_EQ(connection->getState(), NetConnect::kStateClosed);
}

// ---------------------------------------------------------------------------------------
// Heartbeat: again whenever more than 3 s of time() have passed, that is every 4 s,
// whatever else is sent.

TEST_F(ConnectionTest, HeartbeatEveryFourSecondsOfTheClock)
{
    NetConnect* connection = makeConnection();
    connection->connect();
    ASSERT_TRUE(stepUntilUp(connection));
    ASSERT_TRUE(server.waitForFrame(kHeartbeat, 1, kWait));
    // Whole seconds from here on: the next frame is 1/60 s past a second.
    engine::Clock* clock = engine::Clock::getInstance();
    clock->setWallTime(clock->wallTime());

    struct Mark {
        double seconds; // since the first heartbeat's second
        size_t heartbeats;
    };
    // time() counts whole seconds and the difference has to exceed 3. At 3.9 s it is still 3 and
    // nothing is sent; at 4.1 s it is 4 and the second heartbeat has gone out. The same steps
    // repeat from each heartbeat.
    const Mark marks[]
        = { { 1.0, 1 }, { 3.9, 1 }, { 4.1, 2 }, { 7.9, 2 }, { 8.1, 3 }, { 11.9, 3 }, { 12.1, 4 } };
    int stepped = 0;
    for (const Mark& mark : marks) {
        SCOPED_TRACE(mark.seconds);
        // The marks are absolute, so only the difference to the frames already stepped is run. For
        // the mark 1.0 the target is 59, the barrier makes the 60th frame, and stepped becomes 60.
        const int target = static_cast<int>(mark.seconds * 60) - 1; // the barrier steps one more
        kit.step(target - stepped);
        ASSERT_TRUE(barrier(connection));
        stepped = target + 1;
        EXPECT_EQ(server.countOf(kHeartbeat), mark.heartbeats);
    }
}

// ---------------------------------------------------------------------------------------
// The queue on close, and the address.

TEST_F(ConnectionTest, EveryCloseDeletesTheQueuedMessages)
{
    int deleted = 0;
    NetConnect* connection = makeConnection();
    server.stopListening();
    // The first message starts the attempt and the second waits behind it. CountedMessage reports
    // its own deletion through the counter, which is how the test sees that neither leaks.
    connection->sendMessage(new CountedMessage(0x100203, &deleted));
    connection->sendMessage(new CountedMessage(0x100205, &deleted));
    ASSERT_TRUE(stepUntil([&] { return kit.eventCount("E_ID_CONNECT_FAILED") == 1; }));
    EXPECT_EQ(deleted, 2) << "a failed attempt drops what was queued";
    EXPECT_EQ(connection->getQueuedCount(), 0u);

    // A new address closes the connection as well, queue and all.
    ASSERT_TRUE(server.resumeListening());
    connection->sendMessage(new CountedMessage(0x100207, &deleted));
    // No frame is stepped between the send and this call, so the message is still queued when the
    // address changes. Port 65535 has no successor, so the neighbour below is used in that case.
    connection->resetAddrInfo(server.host(), server.port() == 65535 ? 65534 : server.port() + 1);
    EXPECT_EQ(deleted, 3);
    EXPECT_FALSE(connection->hasSocket());
    EXPECT_EQ(connection->getState(), NetConnect::kStateClosed);

    // closeConnect itself.
    connection->resetAddrInfo(server.host(), server.port());
    connection->sendMessage(new CountedMessage(0x100209, &deleted));
    // The counter stood at 3 after the address was set back, since the queue was empty then. This
    // close adds the one message sent since.
    connection->closeConnect();
    EXPECT_EQ(deleted, 4);
    EXPECT_EQ(connection->getQueuedCount(), 0u);
}

TEST_F(ConnectionTest, NewAddressClosesWithoutReconnectingAndSameAddressKeepsTheConnection)
{
    NetConnect* connection = makeConnection();
    connection->connect();
    ASSERT_TRUE(stepUntilUp(connection));
    EXPECT_EQ(connection->getLogName(), "FEP Server(127.0.0.1:" + std::to_string(server.port()) + ")");
    ASSERT_TRUE(server.waitForConnections(1, kWait));

    // Naming the current address again must be harmless: no close, no second connection and no log
    // line, which is why the close line is expected exactly once at the end.
    connection->resetAddrInfo(server.host(), server.port());
    kit.step(10);
    EXPECT_EQ(connection->getState(), NetConnect::kStateLoginSent) << "the same address changes nothing";
    EXPECT_EQ(server.connectionCount(), 1u);

    peers::StandInServer other;
    ASSERT_TRUE(other.start());
    connection->resetAddrInfo(server.host(), other.port());
    EXPECT_EQ(connection->getState(), NetConnect::kStateClosed);
    EXPECT_TRUE(server.waitForClientEnd(0, kWait)) << "the old socket was closed";
    EXPECT_EQ(connection->getSvrAddr(), std::make_pair(std::string("127.0.0.1"), other.port()));
    EXPECT_EQ(connection->getLogName(), "FEP Server(127.0.0.1:" + std::to_string(other.port()) + ")");
    // 200 frames are well past the 60 a first reconnection attempt would wait, so an attempt
    // started by the address change would have been seen.
    kit.step(200);
    EXPECT_FALSE(connection->hasSocket()) << "a new address does not connect by itself";
    EXPECT_EQ(other.connectionCount(), 0u);
    EXPECT_FALSE(connection->isReconnecting());
    // The counts cannot be negative, so a sum of 0 means that neither event was raised.
    EXPECT_EQ(kit.eventCount("E_ID_CONNECT_CLOSED") + kit.eventCount("E_ID_CONNECT_FAILED"), 0u);
    EXPECT_EQ(consoleCount("关闭连接:(0)"), 1u);
}

// ---------------------------------------------------------------------------------------
// Failure events.

TEST_F(ConnectionTest, FirstConnectFailureRaisesConnectFailedOnceAndIsNotRetried)
{
    NetConnect* connection = makeConnection(SERVER_TYPE_GAME);
    server.stopListening();
    connection->connect();
    ASSERT_TRUE(stepUntil([&] { return kit.eventCount("E_ID_CONNECT_FAILED") == 1; }));
    const std::vector<engine::testkit::TestKit::DispatchedEvent>& events = kit.events();
    ASSERT_FALSE(events.empty());
    // stepUntil stops as soon as the failure has been raised, so it is the last event in the list.
    // Both server types raise the same event name, and the connection it carries tells a listener
    // which one failed.
    EXPECT_EQ(events.back().userData, connection) << "the event carries the connection";
    EXPECT_EQ(connection->getServerType(), SERVER_TYPE_GAME);
    const std::string name = "Game Server(127.0.0.1:" + std::to_string(server.port()) + ")";
    EXPECT_EQ(consoleCount(name + " 连接失败:ERR_TSOCKET_CONNECTFAIL"), 1u);

    // 400 frames cover both waits of a reconnection, 60 and 120 frames, so a retry would have
    // logged a second connect line by then.
    kit.step(400);
    EXPECT_EQ(kit.eventCount("E_ID_CONNECT_FAILED"), 1u);
    EXPECT_EQ(consoleCount("SOCKET_PTR connect"), 1u) << "no further attempt";
    EXPECT_FALSE(connection->isReconnecting());
}

TEST_F(ConnectionTest, CloseByTheClientStartsNoReconnection)
{
    NetConnect* connection = makeConnection();
    connection->connect();
    ASSERT_TRUE(stepUntilUp(connection));
    ASSERT_TRUE(server.waitForConnections(1, kWait));
    // The close is reported directly, with the client's own reason instead of a socket error. That
    // reason is what keeps the reconnection from starting, and no closed event follows.
    connection->onClose(nullptr, NetConnect::kCloseByClient);
    kit.step(300);
    EXPECT_FALSE(connection->isReconnecting());
    EXPECT_EQ(connection->getReconnectCount(), 0);
    EXPECT_EQ(kit.eventCount("E_ID_CONNECT_CLOSED"), 0u);
    EXPECT_EQ(server.connectionCount(), 1u);
    EXPECT_EQ(consoleCount(" 连接断开:ERR_TSOCKET_CLIENTCLOSE"), 1u);
}

// ---------------------------------------------------------------------------------------
// Reconnection, counted in frames. The countdown falls in the frame that sets it, so an
// attempt runs in the 60th (then the 120th) frame counted from the one that heard of the
// loss or the failure.

class ReconnectionTest : public ConnectionTest {
protected:
    // Steps until the connection hears of what the socket reported; the frame it did.
    uint64_t stepUntilHeard(const std::function<bool()>& heard)
    {
        // Stepping stops in the frame where the condition first holds, so the current frame number
        // is the one to measure the wait from.
        EXPECT_TRUE(stepUntil(heard));
        return frameNumber();
    }
    // Steps frame by frame until the connection makes a socket; the frame it did.
    uint64_t stepUntilAttempt(NetConnect* connection, int maxFrames = 400)
    {
        // The condition is tested after every single frame, because stepping several at once would
        // blur the frame the attempt fell in. maxFrames ends the loop if no attempt comes.
        for (int i = 0; i < maxFrames && !connection->hasSocket(); ++i)
            kit.step();
        EXPECT_TRUE(connection->hasSocket());
        return frameNumber();
    }
};

TEST_F(ReconnectionTest, LostConnectionTriesTwiceThenGivesUp)
{
    enterScene(SCENE_HOME);
    NetConnect* connection = makeConnection(SERVER_TYPE_FEP);
    connection->connect();
    ASSERT_TRUE(stepUntilUp(connection));
    LoadingView* overlay = LoadingView::getInstance();

    // The login has to arrive before the drop, which shows that the server has accepted the
    // connection. Listening stops before the drop so that every attempt that follows fails.
    ASSERT_TRUE(server.waitForFrame(kFepLogin, 1, kWait));
    server.stopListening();
    server.dropNewest();
    const uint64_t lost = stepUntilHeard([&] { return connection->isReconnecting(); });
    // The count is raised when a wait begins, not when an attempt is made: 1 here means that the
    // first attempt is pending, and it turns to 2 when that one fails.
    EXPECT_EQ(connection->getReconnectCount(), 1);
    EXPECT_FALSE(connection->hasSocket());
    EXPECT_EQ(connection->getState(), NetConnect::kStateClosed);
    EXPECT_TRUE(overlay->isVisible() && overlay->getParent()) << "the lobby shows the overlay";
    EXPECT_EQ(consoleCount(" 连接断开:ERR_TSOCKET_RECV"), 1u);

    const uint64_t first = stepUntilAttempt(connection);
    // The countdown loses one already in the frame that sets it. A loss heard in frame 100
    // therefore leads to the attempt in frame 159.
    EXPECT_EQ(first - lost, 59u) << "first attempt: the 60th frame";

    const uint64_t failed = stepUntilHeard([&] { return connection->getReconnectCount() == 2; });
    EXPECT_FALSE(connection->hasSocket());
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(kit.eventCount("E_ID_CONNECT_FAILED"), 0u) << "a failed reconnection is not a first failure";

    const uint64_t second = stepUntilAttempt(connection);
    // The same counting with the longer wait: a failure heard in frame 200 leads to the attempt in
    // frame 319.
    EXPECT_EQ(second - failed, 119u) << "second attempt: the 120th frame";

    // The failure of the second attempt ends the reconnection. It is reported as a closed
    // connection, carrying the connection, and all counters go back to zero so that a later loss
    // starts afresh.
    ASSERT_TRUE(stepUntil([&] { return kit.eventCount("E_ID_CONNECT_CLOSED") == 1; }));
    EXPECT_EQ(kit.events().back().userData, connection);
    EXPECT_FALSE(connection->isReconnecting());
    EXPECT_EQ(connection->getReconnectCount(), 0);
    EXPECT_EQ(connection->getReconnectCountdown(), 0);
    EXPECT_FALSE(overlay->isVisible());

    kit.step(400);
    // One line from the first connect and one from each of the two attempts.
    EXPECT_EQ(consoleCount("SOCKET_PTR connect"), 3u) << "given up: no third attempt";
    EXPECT_EQ(kit.eventCount("E_ID_CONNECT_CLOSED"), 1u);
    EXPECT_EQ(kit.eventCount("E_ID_CONNECT_FAILED"), 0u);
}

TEST_F(ReconnectionTest, ASuccessfulAttemptSignsInAgainAndClearsTheCounters)
{
    enterScene(SCENE_GAME);
    NetConnect* connection = makeConnection(SERVER_TYPE_GAME);
    connection->connect();
    ASSERT_TRUE(stepUntilUp(connection));
    LoadingView* overlay = LoadingView::getInstance();
    ASSERT_TRUE(server.waitForFrame(kGameLogin, 1, kWait)) << "signed in before the loss";

    // Unlike in the test before, the server goes on listening, so the first attempt succeeds.
    server.dropNewest();
    const uint64_t lost = stepUntilHeard([&] { return connection->isReconnecting(); });
    EXPECT_TRUE(overlay->isVisible()) << "the table shows the overlay for the game server";
    const uint64_t attempt = stepUntilAttempt(connection);
    EXPECT_EQ(attempt - lost, 59u);
    ASSERT_TRUE(stepUntilUp(connection));
    EXPECT_FALSE(connection->isReconnecting());
    EXPECT_EQ(connection->getReconnectCount(), 0);
    EXPECT_FALSE(overlay->isVisible());
    // Logins are counted over both connections, so the second one is the new sign-in. It is then
    // looked up on index 1, the connection made by the attempt.
    ASSERT_TRUE(server.waitForFrame(kGameLogin, 2, kWait));
    EXPECT_EQ(server.idsOn(1).front(), kGameLogin) << "the new connection signs in first";
    EXPECT_EQ(kit.eventCount("E_ID_CONNECT_CLOSED") + kit.eventCount("E_ID_CONNECT_FAILED"), 0u);
}

TEST_F(ReconnectionTest, OverlayOnlyOnTheScreenOfTheLostServer)
{
    struct Case {
        const char* what;
        int scene;
        ServerType type;
        bool overlay;
    };
    const Case cases[] = {
        { "front-end server in the lobby", SCENE_HOME, SERVER_TYPE_FEP, true },
        { "front-end server at the table", SCENE_GAME, SERVER_TYPE_FEP, false },
        { "game server in the lobby", SCENE_HOME, SERVER_TYPE_GAME, false },
        { "game server at the table", SCENE_GAME, SERVER_TYPE_GAME, true },
    };
    size_t index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enterScene(c.scene);
        // The overlay is one shared object, and a case that showed it would otherwise leave it
        // visible for the next.
        LoadingView::getInstance()->hide();
        NetConnect* connection = makeConnection(c.type);
        connection->connect();
        ASSERT_TRUE(stepUntilUp(connection));
        ASSERT_TRUE(server.waitForConnections(index + 1, kWait));
        // Every case adds one connection to the server. The wait for index + 1 connections makes
        // sure that this one is accepted before it is dropped by its index.
        server.dropConnection(index++);
        ASSERT_TRUE(stepUntil([&] { return connection->isReconnecting(); }));
        EXPECT_EQ(LoadingView::getInstance()->isVisible(), c.overlay);
        // The connection is still counting down to an attempt. Left alone it could connect again
        // during a later case and shift the server's indexes.
        endConnection(connection);
    }
}

TEST_F(ReconnectionTest, CountdownThatEndsOnTheLoginSceneWaitsForAnotherScene)
{
    enterScene(SCENE_HOME);
    NetConnect* connection = makeConnection();
    connection->connect();
    ASSERT_TRUE(stepUntilUp(connection));
    ASSERT_TRUE(server.waitForConnections(1, kWait));
    server.dropNewest();
    ASSERT_TRUE(stepUntil([&] { return connection->isReconnecting(); }));

    enterScene(SCENE_LOGIN);
    // The countdown starts at 60 and loses one per frame, so after 200 frames it is near -140. It
    // goes on below zero because an attempt is started outside the login scene, not at the exact
    // moment of zero.
    kit.step(200);
    EXPECT_FALSE(connection->hasSocket()) << "no attempt while the login scene runs";
    EXPECT_LT(connection->getReconnectCountdown(), -100) << "the countdown keeps falling";

    enterScene(SCENE_HOME); // steps one frame
    EXPECT_TRUE(connection->hasSocket()) << "the first frame outside the login scene starts the attempt";
    ASSERT_TRUE(stepUntilUp(connection));
    EXPECT_FALSE(connection->isReconnecting());
}

// ---------------------------------------------------------------------------------------
// Network change, the manager.

TEST_F(ConnectionTest, NetworkChangeReconnectsAConnectionThatIsUp)
{
    NetConnect* connection = makeConnection();
    kit.dispatcher()->dispatchCustomEvent("NetWorkChanged");
    EXPECT_FALSE(connection->hasSocket()) << "a closed connection ignores it";

    connection->connect();
    ASSERT_TRUE(stepUntilUp(connection));
    // Closing drops what the socket has not sent yet; let the first login arrive.
    ASSERT_TRUE(server.waitForFrame(kFepLogin, 1, kWait));
    kit.dispatcher()->dispatchCustomEvent("NetWorkChanged");
    // The change closes the old socket first, then connects and signs in again without waiting out
    // a countdown, so the server sees two connections and two logins.
    EXPECT_TRUE(server.waitForClientEnd(0, kWait));
    ASSERT_TRUE(stepUntilUp(connection));
    ASSERT_TRUE(server.waitForFrame(kFepLogin, 2, kWait));
    EXPECT_EQ(server.connectionCount(), 2u);
    EXPECT_FALSE(connection->isReconnecting()) << "outside the reconnection counting";
}

TEST_F(ConnectionTest, ManagerMakesOneConnectionPerServerAndClosesThemAll)
{
    // Closing everything must not create connections just to close them, which a log line would
    // reveal.
    ConnectManager::CloseAllConnect();
    EXPECT_EQ(consoleCount("关闭连接"), 0u) << "no connection yet: nothing to close";

    NetConnect* fep = ConnectManager::getConnect(SERVER_TYPE_FEP);
    ASSERT_NE(fep, nullptr);
    // The plain numbers 0 and 1 name the same connections as the two server types, and asking
    // again returns the existing object.
    EXPECT_EQ(ConnectManager::getConnect(0), fep);
    EXPECT_EQ(ConnectManager::getInstance()->getConnectForServer(SERVER_TYPE_FEP), fep);
    EXPECT_EQ(fep->getServerType(), SERVER_TYPE_FEP);

    fep->resetAddrInfo(server.host(), server.port());
    // The manager's connection opens on demand like any other: the first message starts the
    // attempt, so the address has to be set before it.
    fep->sendMessage(new QMessage(0x100203, 0));
    ASSERT_TRUE(stepUntilUp(fep));
    ConnectManager::CloseAllConnect();
    EXPECT_EQ(fep->getState(), NetConnect::kStateClosed);
    EXPECT_TRUE(server.waitForClientEnd(0, kWait));

    NetConnect* game = ConnectManager::getConnect(SERVER_TYPE_GAME);
    EXPECT_NE(game, fep);
    EXPECT_EQ(game->getServerType(), SERVER_TYPE_GAME);
    EXPECT_EQ(ConnectManager::getConnect(1), game);
}

// ---------------------------------------------------------------------------------------
// The address-family probe before the first connection of the run.

TEST_F(ConnectionTest, ProbeRunsBeforeTheFirstConnection)
{
    // The flag is static and so shared by every connection. While it is false, connecting starts
    // with the probe; once it is true, sendMessage makes the socket at once, as other tests here
    // expect.
    NetConnect::SetIpTypeOk = false;
    NetConnect* connection = makeConnection();
    connection->sendMessage(new QMessage(0x100203, 0));
    EXPECT_FALSE(connection->hasSocket()) << "no socket while the probe runs";
    EXPECT_EQ(connection->getQueuedCount(), 1u);
    ASSERT_TRUE(stepUntilUp(connection));
    // A successful probe sets the flag for all connections, so later ones skip it. The message
    // queued meanwhile is kept and goes out after the login.
    EXPECT_TRUE(NetConnect::SetIpTypeOk);
    ASSERT_TRUE(server.waitForFrame(0x100203, 1, kWait));
    EXPECT_EQ(server.idsOn(0).front(), kFepLogin);
}

TEST_F(ConnectionTest, FailedProbeClosesQuietly)
{
    NetConnect::SetIpTypeOk = false;
    int deleted = 0;
    NetConnect* connection = makeConnection();
    connection->resetAddrInfo("", server.port());
    connection->sendMessage(new CountedMessage(0x100203, &deleted));
    // The probe runs on the task pool, so its work is waited for first. Its result is taken up by
    // a stepped frame, hence the stepping after it.
    ASSERT_TRUE(engine::TaskPool::getInstance()->waitForIdle(kWait));
    // The deletion of the queued message is what the test waits for, since a failed probe raises
    // no event. The flag stays false, so the next attempt probes again.
    ASSERT_TRUE(stepUntil([&] { return deleted == 1; }));
    EXPECT_FALSE(NetConnect::SetIpTypeOk);
    EXPECT_FALSE(connection->hasSocket());
    EXPECT_EQ(connection->getState(), NetConnect::kStateClosed);
    EXPECT_EQ(kit.eventCount("E_ID_CONNECT_FAILED"), 0u) << "no event for a failed probe";
}

// ---------------------------------------------------------------------------------------
// The token is a secret.

TEST_F(ConnectionTest, TokenNeverReachesTheLog)
{
    NetConnect* connection = makeConnection();
    connection->connect();
    ASSERT_TRUE(stepUntilUp(connection));
    ASSERT_TRUE(server.waitForFrame(kFepLogin, 1, kWait));
    for (const std::string& line : kit.console().lines()) {
        // Both forms are searched for in every line: the Base64 text as stored and the decoded
        // bytes that go into the login.
        EXPECT_EQ(line.find(kToken), std::string::npos) << line;
        EXPECT_EQ(line.find(kTokenBytes), std::string::npos) << line;
    }
}

TEST_F(ConnectionTest, OverlongTokenIsRefusedWithALogLine)
{
    // 600 bytes decoded: more than the 508 a login holds.
    const std::string secret(600, 's');
    std::string token;
    // Every 3 bytes become 4 characters, so 200 rounds give an 800-character token that decodes to
    // the 600 bytes of secret.
    for (size_t i = 0; i < secret.size(); i += 3)
        token += "c3Nz"; // "sss"
    // The token has to be set before connect, because the login is sent in the frame that hears of
    // the connection.
    UserData::getInstance()->SetToken(token);
    NetConnect* connection = makeConnection();
    connection->connect();
    ASSERT_TRUE(stepUntilUp(connection));
    // The heartbeat is sent after the login, so once it has arrived the login is there to be
    // examined.
    ASSERT_TRUE(server.waitForFrame(kHeartbeat, 1, kWait));
    const std::vector<peers::ReceivedFrame> frames = server.framesOn(0);
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames[0].msgId, kFepLogin);
    EXPECT_EQ(loginToken(frames[0]), "") << "the login goes out without the token";
    EXPECT_EQ(frames[0].bodySize(), 1u) << "a blob of length 0";
    EXPECT_EQ(consoleCount("login token refused: it decodes to 600 bytes, more than the 508"), 1u);
    // Each group of the token is the same four characters, so searching for one group would find
    // even a shortened piece of it in a log line.
    for (const std::string& line : kit.console().lines())
        EXPECT_EQ(line.find("c3Nz"), std::string::npos) << line;
}
