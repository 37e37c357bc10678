// The socket manager over a real loopback server, IPv4 and IPv6: whole frames reach
// the main-thread drain in order whatever the chunking; connect failures, peer closes
// and refused lengths become one event each; a release stops every callback at once
// and the socket deletes itself exactly once.
#include "Net/Net/QAddress.h"
#include "Net/Net/QMessage.h"
#include "Net/Net/QTSocket.h"
#include "Net/Net/QTSocketManager.h"

#include "SocketTestKit.h"
#include "peers/LoopbackServer.h"
#include "peers/LoopbackSocket.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <sys/socket.h>
#include <thread>
#include <utility>

using peers::LoopbackServer;
using QSystem::Net::QThreadSocket;
using QSystem::Net::QTSocket;
using QSystem::Net::QTSocketManager;
using namespace frametest;

namespace {

// Every TEST_P below runs twice, once for each address family. A test's sockets belong in live
// until they are released, because TearDown releases just what it finds there and then expects the
// count of living sockets to fall to zero.
class SocketManagerTest : public ::testing::TestWithParam<LoopbackServer::Family> {
protected:
    void SetUp() override
    {
        // QIP_TYPE outlives the test, so the old value is kept for TearDown. The new one is set
        // before the server starts and before the first socket is created, so that both ends use
        // the same family.
        m_savedFamily = QIP_TYPE;
        QIP_TYPE = GetParam() == LoopbackServer::Family::IPv6 ? AF_INET6 : AF_INET;
        ASSERT_TRUE(server.start(GetParam()));
    }

    void TearDown() override
    {
        // Calls the manager directly, because release() erases from live and would invalidate this
        // loop's iterators.
        for (QTSocket* socket : live)
            manager.ReleaseSocket(socket);
        live.clear();
        // The count covers all thread sockets, not only those in live, so one leaked by a test's
        // own manager shows up here too. The server is stopped only after this wait.
        EXPECT_TRUE(QThreadSocket::WaitForLiveCount(0, kWaitMs)) << "a socket was never deleted";
        server.stop();
        QIP_TYPE = m_savedFamily;
    }

    // Returns before the connection has succeeded or failed; the result arrives later as a connect
    // event. A null socket is not put in live.
    QTSocket* connect()
    {
        QTSocket* socket = manager.CreateSocket(server.host(), server.port(), false);
        if (socket)
            live.push_back(socket);
        return socket;
    }

    // True only for a connect event with code 1 that the server has matched by accepting. The
    // server is waited for separately, because a TCP client can see its connection complete before
    // the other side accepts it, and the tests send from the server straight afterwards. The order
    // of the conditions matters: back() is read only once the pump has seen an event.
    bool connectAndWait(QTSocket*& socket)
    {
        socket = connect();
        return socket && pumpUntil(manager, [&] { return recorder.count("connect") > 0; })
            && recorder.events.back().code == 1 && server.waitForConnections(1, 10s);
    }

    // Takes the socket out of live as well, or TearDown would release it a second time. The erase
    // compares pointer values and never reads through the pointer, which may already dangle.
    void release(QTSocket* socket)
    {
        manager.ReleaseSocket(socket);
        live.erase(std::remove(live.begin(), live.end(), socket), live.end());
    }

    LoopbackServer server;
    QTSocketManager manager;
    // Must stay declared after manager: its constructor registers callbacks on it, and members are
    // initialised in order of declaration.
    ManagerRecorder recorder { manager };
    std::vector<QTSocket*> live;
    int m_savedFamily = AF_INET;
};

TEST_P(SocketManagerTest, ConnectsThenDeliversManyFramesOfOneChunkInOrder)
{
    QTSocket* socket = nullptr;
    ASSERT_TRUE(connectAndWait(socket));
    EXPECT_EQ(recorder.events[0].socket, socket);

    std::vector<Bytes> sent;
    Bytes stream;
    // Body sizes run from 0 to 39 and start again, so frames take 12 to 51 bytes. The 300 together
    // make 3600 bytes of headers and 5650 of bodies, 9250 bytes, all sent in a single call with
    // the largest frame behind them.
    for (uint32_t i = 0; i < 300; ++i) {
        sent.push_back(frame(i, i % 40));
        stream = stream + sent.back();
    }
    sent.push_back(frame(999, QSystem::Net::kMaxBodySize)); // the largest frame, last
    stream = stream + sent.back();
    ASSERT_TRUE(server.send(stream));
    // Waits for at least the expected number, so that a surplus frame ends the wait and is then
    // reported by the comparison instead of by a time-out.
    ASSERT_TRUE(pumpUntil(manager, [&] { return recorder.frames.size() >= sent.size(); }));
    EXPECT_EQ(recorder.frames, sent);
    // The connect event is in this list too, so it is held to the same socket as the frames.
    for (const Recorded& e : recorder.events)
        EXPECT_EQ(e.socket, socket);
    EXPECT_EQ(recorder.count("close"), 0u);
}

TEST_P(SocketManagerTest, FrameSplitAtEveryByteBoundaryArrivesWhole)
{
    QTSocket* socket = nullptr;
    ASSERT_TRUE(connectAndWait(socket));
    const Bytes second = frame(0x2000, 25);
    std::vector<Bytes> expected;
    // The second frame has 12 + 25 = 37 bytes, so the cut moves from 1 to 36. At 5 it falls inside
    // the length word, at 12 exactly between header and body, and at 36 one byte is missing. Each
    // round delivers two frames, 72 in all.
    for (size_t at = 1; at < second.size(); ++at) {
        SCOPED_TRACE(at);
        // The first frame, delivered, proves the client has read up to the split.
        const Bytes first = frame(static_cast<uint32_t>(at), at % 7);
        ASSERT_TRUE(server.send(first + slice(second, 0, at)));
        expected.push_back(first);
        // Exact equality is wanted here: if the partial second frame were handed out early, the
        // count would pass the expected number and the wait would run out.
        ASSERT_TRUE(pumpUntil(manager, [&] { return recorder.frames.size() == expected.size(); }));
        ASSERT_TRUE(server.send(slice(second, at, second.size())));
        expected.push_back(second);
        ASSERT_TRUE(pumpUntil(manager, [&] { return recorder.frames.size() == expected.size(); }));
    }
    EXPECT_EQ(recorder.frames, expected);
}

TEST_P(SocketManagerTest, PeerClosingMidFrameGivesOneCloseAndNoPartialFrame)
{
    QTSocket* socket = nullptr;
    ASSERT_TRUE(connectAndWait(socket));
    const Bytes whole = frame(1, 10);
    // The server sends 22 bytes of a whole frame and then 50 of the next one's 112. The first must
    // still be delivered although the close follows directly behind it.
    ASSERT_TRUE(server.send(whole + slice(frame(2, 100), 0, 50)));
    server.closeClient();
    ASSERT_TRUE(pumpUntil(manager, [&] { return recorder.count("close") > 0; }));
    EXPECT_EQ(recorder.frames, std::vector<Bytes> { whole });
    // Code 5 is also what the test of a refused length expects, so the code alone does not tell
    // the two endings apart.
    EXPECT_EQ(recorder.events.back().code, 5);
    // The receive thread has ended: the client end of the stream reaches the server.
    EXPECT_TRUE(server.waitForClientEnd(10s));
    // One more drain after the receive thread has ended would bring out a second close event if
    // one had been queued.
    manager.Update();
    EXPECT_EQ(recorder.count("close"), 1u);
}

TEST_P(SocketManagerTest, RefusedConnectionGivesOneConnectFailureAndNoClose)
{
    // Lives to the end of the test, so that the port it reports stays its own while the socket
    // tries to connect.
    const peers::RefusingPort refusing(GetParam() == LoopbackServer::Family::IPv6);
    ASSERT_GT(refusing.port(), 0);
    QTSocket* socket = manager.CreateSocket(server.host(), refusing.port(), false);
    ASSERT_NE(socket, nullptr);
    // Registered by hand, because connect() aims at the server's own port. Once it is in live, a
    // failed assertion further down still leaves TearDown able to release the socket.
    live.push_back(socket);
    ASSERT_TRUE(pumpUntil(manager, [&] { return !recorder.events.empty(); }));
    EXPECT_EQ(recorder.events[0].what, "connect");
    EXPECT_EQ(recorder.events[0].code, 3);
    // Neither the release nor the drain after it may add an event: the failed connect stays the
    // only one, with no close to follow it.
    release(socket);
    manager.Update();
    EXPECT_EQ(recorder.events.size(), 1u);
}

TEST_P(SocketManagerTest, HostOfTheOtherFamilyFailsToConnect)
{
    // The port does have a listener, but the address belongs to the family that QIP_TYPE does not
    // name. The failure must arrive as a connect event with code 3, the same as for a refused
    // port, while CreateSocket itself still returns a socket.
    const char* other = GetParam() == LoopbackServer::Family::IPv6 ? "127.0.0.1" : "::1";
    QTSocket* socket = manager.CreateSocket(other, server.port(), false);
    ASSERT_NE(socket, nullptr);
    live.push_back(socket);
    ASSERT_TRUE(pumpUntil(manager, [&] { return !recorder.events.empty(); }));
    EXPECT_EQ(recorder.events[0].what, "connect");
    EXPECT_EQ(recorder.events[0].code, 3);
}

TEST_P(SocketManagerTest, LengthWordAboveTheLimitClosesWithoutBuffering)
{
    QTSocket* socket = nullptr;
    ASSERT_TRUE(connectAndWait(socket));
    const Bytes good = frame(5, 3);
    // The capture begins before the send, since the refusal can be printed as soon as the bytes
    // arrive.
    testing::internal::CaptureStdout();
    // Only the length word follows the good frame, with no body at all. The close must therefore
    // come from the announced length itself, one above the limit, and not from bytes that were
    // received.
    ASSERT_TRUE(server.send(good + lengthWord(QSystem::Net::kMaxFrameLength + 1)));
    // The result is kept in a variable so that the capture is ended, and its text fetched, before
    // a time-out is reported.
    const bool closed = pumpUntil(manager, [&] { return recorder.count("close") > 0; });
    const std::string console = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(closed);
    EXPECT_EQ(recorder.frames, std::vector<Bytes> { good });
    EXPECT_EQ(recorder.events.back().code, 5);
    EXPECT_NE(console.find("refused a frame over 10240 bytes"), std::string::npos) << console;
}

TEST_P(SocketManagerTest, ShortFrameIsHandedOverWithAReadableHeader)
{
    // A length word below 4 makes a frame shorter than its header; the reader of the
    // block still takes 12 bytes, which must be there.
    QTSocket* socket = nullptr;
    ASSERT_TRUE(connectAndWait(socket));
    // With a length word of 0 the whole frame is 0 + 8 = 8 bytes, four short of the header. The
    // ordinary frame behind it shows that the stream is still cut at the right place afterwards.
    ASSERT_TRUE(server.send(lengthWord(0, 0x77) + frame(6, 0)));
    std::vector<unsigned int> ids;
    // Replaces the recorder's receive callback, so recorder.frames stays empty in this test.
    // Setting it after the send loses nothing: frames are handed out by Update, which first runs
    // in the pump below.
    manager.SetReceiveCallBack([&](QTSocket*, void* block) {
        QSystem::Net::QMessage message(block);
        ids.push_back(message.msgId);
    });
    ASSERT_TRUE(pumpUntil(manager, [&] { return ids.size() == 2; }));
    EXPECT_EQ(ids, (std::vector<unsigned int> { 0x77, 6 }));
}

TEST_P(SocketManagerTest, FramesTheClientSendsReachTheServerInOrder)
{
    QTSocket* socket = nullptr;
    ASSERT_TRUE(connectAndWait(socket));
    Bytes expected;
    for (uint32_t i = 0; i < 50; ++i) {
        QSystem::Net::QMessage message(0x100000 + i, 0);
        message << static_cast<int>(i);
        ASSERT_TRUE(socket->Send(message.GetData(), static_cast<int>(message.GetDatalength())));
        // Collected as one run of bytes, because TCP keeps no message boundaries: the server can
        // only be asked for the stream, not for the single messages.
        expected = expected + Bytes(message.GetData(), message.GetData() + message.GetDatalength());
    }
    Bytes zeroLength = lengthWord(0);
    // Given a pointer alone, Send has to take the size from the frame's own length word, and
    // refuses 0. The comparison below also shows that the refused call put nothing in front of or
    // between the messages.
    EXPECT_FALSE(socket->Send(zeroLength.data()));
    ASSERT_TRUE(server.waitForReceived(expected.size(), 10s));
    EXPECT_EQ(server.received(), expected);
}

TEST_P(SocketManagerTest, ReleaseWhileBothThreadsAreBusyStopsEveryCallback)
{
    QTSocket* socket = nullptr;
    ASSERT_TRUE(connectAndWait(socket));
    // Atomic because the flood thread reads it while the test thread writes it.
    std::atomic<bool> flooding { true };
    std::thread flood([&] {
        // One burst is 212 + 15 + 912 = 1139 bytes, sent over and over so that the receive side
        // always has more to read.
        const Bytes burst = frame(1, 200) + frame(2, 3) + frame(3, 900);
        while (flooding && server.send(burst)) { }
    });
    // More than 100 frames delivered proves that the receive path is running at full flow before
    // the release.
    ASSERT_TRUE(pumpUntil(manager, [&] { return recorder.frames.size() > 100; }));
    const Bytes out = frame(9, 500);
    // Puts 200 frames of 512 bytes, 102400 bytes in all, on the way out just before the release.
    // The results of Send are ignored, since only the events after the release matter here.
    for (int i = 0; i < 200; ++i)
        socket->Send(out.data(), static_cast<int>(out.size()));
    release(socket);
    // Taken after the release, so that events delivered earlier do not count against it.
    const size_t seen = recorder.events.size();
    for (int i = 0; i < 20; ++i)
        manager.Update();
    EXPECT_EQ(recorder.events.size(), seen) << "a callback came after the release";
    EXPECT_TRUE(QThreadSocket::WaitForLiveCount(0, kWaitMs));
    // The flag is cleared first, so that the thread starts no new burst once the disconnect has
    // ended its current one. The join comes last, because the thread uses flooding and server
    // until it ends.
    flooding = false;
    server.disconnectAll(); // ends a send that the closed client no longer reads
    flood.join();
}

TEST_P(SocketManagerTest, ReleaseBeforeTheConnectResultDeliversNothing)
{
    QTSocket* socket = connect();
    ASSERT_NE(socket, nullptr);
    // No Update runs between the creation and the release, so whatever the connection attempt came
    // to has not been handed out yet. The drain after the wait must not bring it out either.
    release(socket);
    EXPECT_TRUE(QThreadSocket::WaitForLiveCount(0, kWaitMs));
    manager.Update();
    EXPECT_TRUE(recorder.events.empty());
}

TEST_P(SocketManagerTest, ManagerDestroyedWithBusySocketsLeavesNothingBehind)
{
    std::atomic<bool> flooding { true };
    // Declared outside the inner block so that the flood goes on while the manager is being
    // destroyed.
    std::thread flood;
    {
        QTSocketManager local;
        // A plain int is enough, because the callback runs inside pumpUntil on this same thread.
        int frames = 0;
        local.SetReceiveCallBack([&](QTSocket*, void*) { ++frames; });
        // Neither socket goes into live: they belong to local, and its destructor is what has to
        // end them, with no release from the test.
        QTSocket* first = local.CreateSocket(server.host(), server.port(), false);
        QTSocket* second = local.CreateSocket(server.host(), server.port(), false);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        ASSERT_TRUE(server.waitForConnections(2, 10s));
        flood = std::thread([&] {
            const Bytes burst = frame(1, 300);
            while (flooding && server.send(burst)) { }
        });
        ASSERT_TRUE(pumpUntil(local, [&] { return frames > 10; }));
        // Left queued and unread: the destructor frees the events and their frames.
    }
    EXPECT_TRUE(QThreadSocket::WaitForLiveCount(0, kWaitMs));
    flooding = false;
    server.disconnectAll();
    flood.join();
}

// The last argument gives each instance a readable suffix, IPv4 or IPv6, in place of an index.
// googletest needs these names to be unique and free of punctuation.
INSTANTIATE_TEST_SUITE_P(Loopback, SocketManagerTest,
    ::testing::Values(LoopbackServer::Family::IPv4, LoopbackServer::Family::IPv6),
    [](const auto& info) { return info.param == LoopbackServer::Family::IPv6 ? "IPv6" : "IPv4"; });

// Two sockets, each to a server of its own, and a way to hold events back until a known
// set is queued, so that one Update hands out exactly that batch.
struct BatchRig {
    BatchRig()
        : savedFamily(QIP_TYPE)
    {
        QIP_TYPE = AF_INET;
    }

    // A null pointer stands for a socket that was never created or was already released by the
    // test, and is skipped. The servers stop only after the last socket has been deleted.
    ~BatchRig()
    {
        for (QTSocket* socket : { a, b })
            if (socket)
                manager.ReleaseSocket(socket);
        EXPECT_TRUE(QThreadSocket::WaitForLiveCount(0, kWaitMs)) << "a socket was never deleted";
        serverA.stop();
        serverB.stop();
        QIP_TYPE = savedFamily;
    }

    // Once both connections stand, the connect events are dropped, so that index 0 of the recorder
    // is the first event of the test's own batch. On failure a and b keep whatever was created,
    // for the destructor to release.
    bool start()
    {
        if (!serverA.start() || !serverB.start())
            return false;
        a = manager.CreateSocket(serverA.host(), serverA.port(), false);
        b = manager.CreateSocket(serverB.host(), serverB.port(), false);
        const bool connected = a && b && pumpUntil(manager, [&] { return recorder.count("connect") == 2; })
            && serverA.waitForConnections(1, 10s) && serverB.waitForConnections(1, 10s);
        recorder.events.clear();
        return connected;
    }

    // Waits, without handing anything out, until count events are queued.
    bool waitForPending(size_t count)
    {
        QSystem::Thread::QEvent idle(true);
        const unsigned long deadline = QSystem::Thread::GetTickCount() + static_cast<unsigned long>(kWaitMs);
        while (manager.GetPendingCount() < count) {
            if (QSystem::Thread::GetTickCount() > deadline)
                return false;
            idle.Wait(1);
        }
        // The loop ends at count or above, but only the exact number passes: a surplus event, such
        // as an unexpected close, makes the wait fail.
        return manager.GetPendingCount() == count;
    }

    // Sends each frame from its socket's server and waits for it to be queued before the
    // next, so the queue holds them in this order.
    bool queueInOrder(const std::vector<std::pair<QTSocket*, Bytes>>& frames)
    {
        // Counts on from what is already queued. Starting at 0 with three frames, it waits for 1,
        // then 2, then 3 pending events, and so fixes the order between two sockets that receive
        // independently.
        size_t pending = manager.GetPendingCount();
        for (const auto& [socket, bytes] : frames) {
            LoopbackServer& server = socket == a ? serverA : serverB;
            if (!server.send(bytes) || !waitForPending(++pending))
                return false;
        }
        return true;
    }

    // Takes the pointer by reference and clears it, so that the destructor does not release the
    // socket again and a callback can tell that it is gone.
    void release(QTSocket*& socket)
    {
        manager.ReleaseSocket(socket);
        socket = nullptr;
    }

    int savedFamily;
    LoopbackServer serverA;
    LoopbackServer serverB;
    QTSocketManager manager;
    ManagerRecorder recorder { manager };
    QTSocket* a = nullptr;
    QTSocket* b = nullptr;
};

TEST(SocketManagerBatch, OneUpdateHandsOutTheQueueInPostingOrderAcrossSockets)
{
    BatchRig rig;
    ASSERT_TRUE(rig.start());
    const std::vector<std::pair<QTSocket*, Bytes>> queued { { rig.a, frame(1, 10) }, { rig.b, frame(2, 0) },
        { rig.a, frame(3, QSystem::Net::kMaxBodySize) }, { rig.b, frame(4, 7) }, { rig.a, frame(5, 1) } };
    ASSERT_TRUE(rig.queueInOrder(queued));
    rig.manager.Update();
    // Must hold before the loop indexes the lists. The connect events were cleared by start(), so
    // events and frames run in step as long as every event is a frame.
    ASSERT_EQ(rig.recorder.events.size(), queued.size());
    for (size_t i = 0; i < queued.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rig.recorder.events[i].socket, queued[i].first);
        EXPECT_EQ(rig.recorder.frames[i], queued[i].second);
    }
    EXPECT_EQ(rig.manager.GetPendingCount(), 0u);
}

TEST(SocketManagerBatch, ReleaseFromACallbackSkipsTheSocketsRestOfTheBatch)
{
    struct Case {
        const char* what;
        uint32_t releaseAt; // the frame whose callback releases socket a
        bool peerCloses; // a's server ends the stream after a's frames: a close event follows
        std::vector<uint32_t> delivered;
    };
    // The queue holds frames 1 and 3 from a, and 2 and 4 from b. Releasing a at frame 1 or 2 must
    // drop frame 3, and its close if one is queued, while frame 4 still arrives. Releasing it at
    // frame 4 drops nothing, since both of its frames are out by then.
    const Case cases[] = {
        { "from another socket's frame, its close queued", 2, true, { 1, 2, 4 } },
        { "from its own frame, its close queued", 1, true, { 1, 2, 4 } },
        { "from its own frame", 1, false, { 1, 2, 4 } },
        { "from the batch's last frame", 4, false, { 1, 2, 3, 4 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BatchRig rig;
        ASSERT_TRUE(rig.start());
        std::vector<uint32_t> ids;
        // Takes the place of the recorder's receive callback only; closes still reach the
        // recorder, and the last check of the loop depends on that.
        rig.manager.SetReceiveCallBack([&](QTSocket* socket, void* block) {
            const uint32_t id = QSystem::Net::readFrameWord(block);
            ids.push_back(id);
            // After the release rig.a is null, so a late event carrying the old pointer matches
            // neither socket. The null test keeps a null socket from matching the cleared pointer.
            EXPECT_TRUE(socket != nullptr && (socket == rig.a || socket == rig.b))
                << "an event of a released socket";
            if (id == c.releaseAt)
                rig.release(rig.a);
        });
        ASSERT_TRUE(rig.queueInOrder({ { rig.a, frame(1, 4) }, { rig.b, frame(2, 4) }, { rig.a, frame(3, 4) },
            { rig.b, frame(4, 4) } }));
        if (c.peerCloses) {
            rig.serverA.closeClient();
            // Four frames and the close make five events, all queued before the one Update that
            // hands them out.
            ASSERT_TRUE(rig.waitForPending(5));
        }
        rig.manager.Update();
        EXPECT_EQ(ids, c.delivered);
        for (int i = 0; i < 5; ++i)
            rig.manager.Update();
        EXPECT_EQ(ids, c.delivered) << "an event after the release";
        EXPECT_EQ(rig.recorder.count("close"), 0u);
    }
}

TEST(SocketManagerBatch, UpdateFromACallbackGoesOnWithTheSameBatch)
{
    for (const uint32_t nestAt : { 1u, 3u }) { // the batch's first frame, then its last
        SCOPED_TRACE(nestAt);
        BatchRig rig;
        ASSERT_TRUE(rig.start());
        std::vector<uint32_t> ids;
        // Lets the callback nest only once: the inner Update calls this same callback for the
        // frames still to come.
        bool nested = false;
        rig.manager.SetReceiveCallBack([&](QTSocket*, void* block) {
            const uint8_t* bytes = static_cast<const uint8_t*>(block);
            const uint32_t id = QSystem::Net::readFrameWord(bytes);
            ids.push_back(id);
            if (id != nestAt || nested)
                return;
            nested = true;
            // One more frame queued after the batch was taken: not part of this batch.
            const size_t pending = rig.manager.GetPendingCount();
            ASSERT_TRUE(rig.serverA.send(frame(9, 4)));
            ASSERT_TRUE(rig.waitForPending(pending + 1));
            // When nested at frame 1, this call hands out 2 and 3 itself and leaves the outer
            // Update nothing more. When nested at frame 3, the batch is used up and the call
            // delivers nothing, not even the frame 9 that is already queued.
            rig.manager.Update();
            EXPECT_EQ(ids, (std::vector<uint32_t> { 1, 2, 3 }));
            // The outer callback's frame is still whole.
            EXPECT_EQ(Bytes(bytes, bytes + 20), frame(nestAt, 8));
        });
        ASSERT_TRUE(
            rig.queueInOrder({ { rig.a, frame(1, 8) }, { rig.b, frame(2, 8) }, { rig.a, frame(3, 8) } }));
        rig.manager.Update();
        EXPECT_EQ(ids, (std::vector<uint32_t> { 1, 2, 3 }));
        // Only a new Update from outside the callback takes the next batch, which holds frame 9.
        rig.manager.Update();
        EXPECT_EQ(ids, (std::vector<uint32_t> { 1, 2, 3, 9 }));
    }
}

TEST(SocketManagerBatch, LargestFramesBackToBackAndABigBurstArriveWholeInOneUpdate)
{
    BatchRig rig;
    ASSERT_TRUE(rig.start());
    struct Case {
        const char* what;
        uint32_t frames;
        size_t body;
    };
    // Largest frames fill the receive buffer exactly; the burst outgrows what a batch keeps.
    const Case cases[] = {
        { "largest frames", 40, QSystem::Net::kMaxBodySize },
        { "a burst of small frames", 40000, 4 },
        { "a few after the burst", 10, 30 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes stream;
        std::vector<Bytes> sent;
        for (uint32_t i = 0; i < c.frames; ++i) {
            sent.push_back(frame(i, c.body));
            stream.insert(stream.end(), sent.back().begin(), sent.back().end());
        }
        rig.recorder.frames.clear();
        ASSERT_TRUE(rig.serverA.send(stream));
        ASSERT_TRUE(rig.waitForPending(c.frames));
        rig.manager.Update();
        EXPECT_EQ(rig.recorder.frames.size(), sent.size());
        // Compared as a bool, so that a mismatch does not print the contents of both lists.
        EXPECT_TRUE(rig.recorder.frames == sent);
    }
    EXPECT_EQ(rig.recorder.count("close"), 0u);
}

TEST(SocketManager, UnknownSocketReleaseIsIgnoredWithALine)
{
    QTSocketManager manager;
    // This overload is given no host, so the socket has no connection to wait for before it is
    // deleted.
    QTSocket* socket = manager.CreateSocket(false);
    ASSERT_NE(socket, nullptr);
    manager.ReleaseSocket(socket);
    // Makes sure that the object is gone before the second call. The manager can then only
    // recognise the socket by its pointer value.
    EXPECT_TRUE(QThreadSocket::WaitForLiveCount(0, kWaitMs));
    testing::internal::CaptureStdout();
    manager.ReleaseSocket(socket); // a second release must not touch the freed socket
    const std::string console = testing::internal::GetCapturedStdout();
    EXPECT_NE(console.find("ReleaseSocket of an unknown socket"), std::string::npos) << console;
}

} // namespace
