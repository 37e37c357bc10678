// The table model's match and room road against the stand-in game server: create, join
// and the join snapshot, the room notices, and the faults a server's values must not
// cause.
#include "GameTableFixture.h"

using namespace tabletest;

namespace {

// The request and reply ids of create and join are named because several tests share them; the
// other notices appear as literal ids where they are delivered.
constexpr unsigned int kCreate = 0x103301;
constexpr unsigned int kCreateReply = 0x103302;
constexpr unsigned int kJoin = 0x103308;
constexpr unsigned int kJoinReply = 0x103309;

// The base state for most tests. Ann, the local player, must stay the first seated row, because
// two tests drop her with erase(begin()). Dee is a member without a seat, so the member list holds
// four and the seat list three.
Snapshot threeAtTheTable()
{
    Snapshot s;
    s.members = { { kSelfId, "Ann" }, { 2002, "Bob" }, { 2003, "Cid" }, { 2004, "Dee" } };
    // The checks below read a row as id, name, seat, member type, chips, state, two cards and the
    // current bet. The seats run 2, 0, 4, so a model that took the row index for the seat would
    // fail. Only Ann's cards are known; the others carry -1.
    s.seated = {
        { kSelfId, "Ann", 2, 4, 900, 1, card(0, 0), card(0, 1), 10 },
        { 2002, "Bob", 0, 4, 1500, 2, -1, -1, 0 },
        { 2003, "Cid", 4, 2, 0, 0, -1, -1, 0 },
    };
    s.inningStatus = 1;
    s.bankerSeat = 4;
    s.waitOpSeat = 0;
    s.waitOpTime = 9000;
    s.curRound = 2;
    s.publicCards[0] = card(5, 2);
    s.publicCards[1] = card(7, 3);
    s.publicCards[2] = card(12, 0);
    // Seats 0 and 2 are dealt in and seat 4 is not. This matches the later checks that Bob and Ann
    // are in the game while Cid, whose state is 0, is not.
    s.dealt[0] = 2002;
    s.dealt[2] = kSelfId;
    s.pools = { 60, 25 };
    // A slot of -1 means no card: GetWillShowCards() is expected to leave it out and return just {
    // 12 }.
    s.willShow[0] = -1;
    s.willShow[1] = 12;
    return s;
}

TEST_F(TableTest, CreateThenJoinSendsTheFieldsInOrderAndEntersTheTable)
{
    UserData::getInstance()->setBroastImgId(555);
    // The responder must be in place before the request goes out, since the join checked below is
    // triggered by this reply. Its body is the result 0, the match id and then the match record.
    server.onFrame(kCreate, [](const peers::ReceivedFrame&, StandInServer& s) {
        s.send(StandInServer::frame(kCreateReply, [](QMessage& m) {
            MatchRecord record;
            m << 0 << record.matchId;
            writeMatchRecord(m, record);
        }));
    });
    model->RequestCreateMatch(1, 0, 2, 3, "", true, 6, 1, 10);

    const std::vector<peers::ReceivedFrame> creates = sent(kCreate);
    ASSERT_EQ(creates.size(), 1u);
    {
        QMessage m = creates[0].message();
        // Each start value differs from the one expected, so a field that was never read cannot
        // pass. That is why club starts at -1: its expected value is 0.
        int kind = 0, one = 0, club = -1, end = 0, blind = 0, seats = 0, low = 0, high = 0;
        std::string name;
        bool approval = false;
        long long picture = 0;
        // The extraction order is itself the check. A field sent out of place shifts the ones
        // after it, and a body that is too short sets HasError().
        m >> kind >> one >> club >> end >> blind >> name >> approval >> seats >> low >> high >> picture;
        EXPECT_FALSE(m.HasError());
        EXPECT_EQ(std::vector<int>({ kind, one, club, end, blind, seats, low, high }),
            std::vector<int>({ 1, 1, 0, 2, 3, 6, 1, 10 }));
        EXPECT_EQ(name, "Ann@0");
        EXPECT_TRUE(approval);
        EXPECT_EQ(picture, 555);
    }

    // The reply records the match in the lobby's cache and joins it from there.
    const std::vector<peers::ReceivedFrame> joins = sent(kJoin);
    ASSERT_EQ(joins.size(), 1u);
    {
        QMessage m = joins[0].message();
        long long id = 0;
        int kind = 0, code = 0;
        m >> id >> kind >> code;
        // The id needs more than 32 bits: cut down to an int, 0x100000007 would become 7 and fail
        // here.
        EXPECT_EQ(id, 0x100000007LL);
        EXPECT_EQ(kind, 1);
        EXPECT_EQ(code, 424242);
    }
    const MatchInfo* cached = HomeData::getInstance()->getMatchInfoByMatchID(0x100000007LL);
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(cached->serverPort, server.port());
    EXPECT_EQ(model->GetMatchInfo()->name, "Friday table");

    // The next generated name counts on.
    model->RequestCreateMatch(1, 0, 2, 3, "", false, 6, 1, 10);
    const std::vector<peers::ReceivedFrame> again = sent(kCreate, 2);
    ASSERT_EQ(again.size(), 2u);
    QMessage second = again[1].message();
    int skip = 0;
    std::string name;
    // Five reads step over kind, one, club, end and blind to reach the name.
    second >> skip >> skip >> skip >> skip >> skip >> name;
    EXPECT_EQ(name, "Ann@1");

    // The join snapshot enters the table.
    RecordingScene* scene = enterTable();
    ASSERT_TRUE(deliver(kJoinReply, [](QMessage& m) { writeSnapshot(m, threeAtTheTable()); }));
    EXPECT_TRUE(scene->has("setSnapshot()"));
    EXPECT_EQ(switches, std::vector<int>({ SCENE_GAME }));
}

TEST_F(TableTest, JoiningAMatchTheLobbyDoesNotKnowSendsNothing)
{
    connectGame();
    model->RequestJoinMatch(0x55LL);
    // Silence is proved with a marker. This message follows the request on the same connection, so
    // once the server has counted it, a join sent earlier would have arrived too and the zero
    // below is conclusive.
    ConnectManager::getConnect(SERVER_TYPE_GAME)->sendMessage(new QMessage(0x7f0001, 0));
    ASSERT_TRUE(stepUntil([&] { return server.countOf(0x7f0001) == 1; }));
    EXPECT_EQ(server.countOf(kJoin), 0u);
}

TEST_F(TableTest, TheJoinSnapshotFillsTheModelAndTheRegistry)
{
    RecordingScene* scene = joinTable(threeAtTheTable());

    EXPECT_EQ(model->GetUserPost(), 2);
    EXPECT_EQ(model->GetSelfCard(), std::vector<int>({ card(0, 0), card(0, 1) }));
    EXPECT_EQ(model->GetSelfStatus(), 1);
    EXPECT_EQ(model->GetInningStatus(), 1);
    // The delay index is the snapshot's bankerSeat, 4.
    EXPECT_EQ(model->GetDelayIndex(), 4);
    EXPECT_EQ(model->GetWaitOpSeat(), 0);
    EXPECT_EQ(model->GetWaitOpTime(), 9000);
    EXPECT_EQ(model->GetPublicCard(), std::vector<int>({ card(5, 2), card(7, 3), card(12, 0) }));
    EXPECT_EQ(model->GetPoolChips(), std::vector<int>({ 60, 25 }));
    // threeAtTheTable() leaves the price alone, so 20 comes from the defaults of Snapshot, as do
    // the think time, big blind and match status below.
    EXPECT_EQ(model->GetAddTimePrice(), 20);
    EXPECT_EQ(model->GetWillShowCards(), std::vector<int>({ 12 }));
    EXPECT_EQ(model->GetMatchInfo()->thinkTime, 15000);
    EXPECT_EQ(model->GetMatchInfo()->bigBlind, 10);
    EXPECT_EQ(model->GetMatchInfo()->status, 2);
    EXPECT_TRUE(model->IsInGameOfSeat(2));
    EXPECT_TRUE(model->IsInGameOfSeat(0));
    EXPECT_FALSE(model->IsInGameOfSeat(4));

    GamePlayerManager* players = model->GetPlayerManager();
    EXPECT_EQ(players->getAllPlayerMap().size(), 4u);
    EXPECT_EQ(players->getPlayerBaseInfoByIndex(0).nickname, "Bob");
    EXPECT_EQ(players->getPlayerBaseInfoByIndex(0).chips, 1500);
    EXPECT_EQ(players->getPlayerBaseInfoByIndex(4).memberType, 2);
    // Dee is registered as a member, with seat -1 standing for no seat.
    EXPECT_EQ(players->getPlayerByID(2004)->seat, -1);
    const BetStatus bet = model->GetBetStatus();
    EXPECT_EQ(bet.selfBet, 10);
    EXPECT_EQ(bet.selfChips, 900);
    EXPECT_EQ(bet.bigBlind, 10);
    // The highest bet among the seated rows is Ann's 10; Bob and Cid have 0.
    EXPECT_EQ(bet.maxBet, 10);
    EXPECT_EQ(scene->count("setSnapshot"), 1u);
    // The logged number counts the seated players, 3, and not the 4 members.
    EXPECT_EQ(kit.console().count("GAME PLAYER:3"), 1u);
}

TEST_F(TableTest, ASnapshotWithoutTheLocalPlayerLeavesHimStanding)
{
    Snapshot s = threeAtTheTable();
    // Ann leaves the seated rows but stays in the member list, so she is present as a watcher.
    s.seated.erase(s.seated.begin());
    s.addTimeOffered = false;
    // The price differs from the default 20, and the model must still report -1: without an offer
    // neither the sent price nor the default shows.
    s.addTimePrice = 50;
    joinTable(s);
    EXPECT_EQ(model->GetUserPost(), -1);
    EXPECT_EQ(model->GetSelfStatus(), 0);
    EXPECT_EQ(model->GetSelfCard(), std::vector<int>({ -1, -1 }));
    EXPECT_EQ(model->GetAddTimePrice(), -1);
}

TEST_F(TableTest, AFailedJoinReturnsToTheLobby)
{
    struct Case {
        int result;
        const char* text;
    };
    // Result 100 has a text of its own, while 7 gets the general failure text. Both lead back to
    // the lobby.
    const Case cases[] = { { 100, "牌局已结束" }, { 7, "加入房间失败，请重试！" } };
    connectGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        // Boxes and switches pile up across the loop, so both are cleared to let the exact counts
        // below speak for one case.
        engine::clearRecordedMessageBoxes();
        switches.clear();
        ASSERT_TRUE(deliver(kJoinReply, [&](QMessage& m) { m << c.result; }));
        const std::vector<engine::MessageBoxRecord> shown = engine::recordedMessageBoxes();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, c.text);
        EXPECT_EQ(switches, std::vector<int>({ SCENE_HOME }));
    }
}

TEST_F(TableTest, ACreateReplyOf1006ShowsNothing)
{
    connectGame();
    ASSERT_TRUE(deliver(kCreateReply, [](QMessage& m) { m << 1006; }));
    EXPECT_TRUE(engine::recordedMessageBoxes().empty());
    // The second reply is the control: 101 does show a box on the same road, so the empty list
    // above is due to the code 1006 and not to a reply that went unhandled.
    ASSERT_TRUE(deliver(kCreateReply, [](QMessage& m) { m << 101; }));
    ASSERT_EQ(engine::recordedMessageBoxes().size(), 1u);
    EXPECT_EQ(engine::recordedMessageBoxes()[0].text, "俱乐部的牌局数已达上限");
    EXPECT_EQ(server.countOf(kJoin), 0u);
}

// The steps build on one another: Ann sits at 5, changes state, stands up, and then Bob is
// announced again and leaves. Moving a step changes what the later ones start from.
TEST_F(TableTest, SittingStandingAndPlayerStates)
{
    Snapshot s = threeAtTheTable();
    s.seated.erase(s.seated.begin()); // Ann watches
    RecordingScene* scene = joinTable(s);
    int satSeat = -1;
    int standSeatSeen = -1;
    int standIdOnSeat = -1;
    engine::EventDispatcher* events = kit.dispatcher();
    auto* sit = events->addCustomEventListener(
        "E_ID_PLAYER_SIT", [&](engine::EventCustom* e) { satSeat = *static_cast<int*>(e->getUserData()); });
    // The registry is read inside the callback, because the order matters: a listener must still
    // find out who is leaving the seat. After the delivery the seat already reads 0.
    auto* stand = events->addCustomEventListener("E_ID_PLAYER_STANDUP", [&](engine::EventCustom* e) {
        standSeatSeen = *static_cast<int*>(e->getUserData());
        standIdOnSeat = model->GetPlayerManager()->getSeatPlayerId(standSeatSeen);
    });

    ASSERT_TRUE(deliver(0x103503, [](QMessage& m) { m << kSelfId << 5; }));
    EXPECT_EQ(satSeat, 5);
    EXPECT_EQ(model->GetUserPost(), 5);
    EXPECT_EQ(model->GetPlayerManager()->getPlayerBaseInfoByIndex(5).memberType, 2);

    // The fourth value is the seat and the last one the chips, here 5 and 2000.
    ASSERT_TRUE(deliver(0x103507, [](QMessage& m) { m << kSelfId << 4 << 1700000300 << 5 << 2000; }));
    EXPECT_TRUE(scene->has("updatePlayerState(5)"));
    EXPECT_EQ(model->GetPlayerManager()->getPlayerBaseInfoByIndex(5).chips, 2000);
    // Dee has no seat, so her chips are found by id and become 300, while the scene's count stays
    // at the 1 from the notice before.
    ASSERT_TRUE(deliver(0x103507, [](QMessage& m) { m << 2004 << 1 << 0 << -1 << 300; }));
    EXPECT_EQ(scene->count("updatePlayerState"), 1u) << "a state without a seat updates no seat";
    EXPECT_EQ(model->GetPlayerManager()->getPlayerByID(2004)->chips, 300);

    ASSERT_TRUE(deliver(0x103506, [](QMessage& m) { m << kSelfId << 5; }));
    EXPECT_EQ(standSeatSeen, 5);
    EXPECT_EQ(standIdOnSeat, kSelfId) << "the event comes while the registry still seats him";
    EXPECT_EQ(model->GetUserPost(), -1);
    EXPECT_EQ(model->GetSelfStatus(), 0);
    EXPECT_EQ(model->GetPlayerManager()->getSeatPlayerId(5), 0);

    // A seated player announced again stays seated; the head block reads the member again.
    std::string reread;
    // This listener gets the same message object as the model. It must be able to read the id and
    // name from the start, whatever the model's handler has already taken from it.
    auto* head = events->addCustomEventListener(nameOf(0x10330A), [&](engine::EventCustom* e) {
        QMessage* m = static_cast<QMessage*>(e->getUserData());
        int id = 0;
        *m >> id >> reread;
    });
    ASSERT_TRUE(deliver(0x10330A, [](QMessage& m) { writeMember(m, 2002, "Bobby"); }));
    EXPECT_EQ(reread, "Bobby");
    // The new announcement changes the nickname, while the chips from the snapshot stay at 1500.
    // The reference is not used after the next notice, which takes Bob out of the registry.
    const PlayerBaseInfo& bob = model->GetPlayerManager()->getPlayerBaseInfoByIndex(0);
    EXPECT_EQ(bob.nickname, "Bobby");
    EXPECT_EQ(bob.memberType, 4);
    EXPECT_EQ(bob.chips, 1500);

    // Leaving must clear both lookups: by id the result is null, by seat it is 0.
    ASSERT_TRUE(deliver(0x10330D, [](QMessage& m) { m << 2002; }));
    EXPECT_EQ(model->GetPlayerManager()->getPlayerByID(2002), nullptr);
    EXPECT_EQ(model->GetPlayerManager()->getSeatPlayerId(0), 0);

    ASSERT_TRUE(deliver(0x103311, [](QMessage& m) { m << 0; }));
    EXPECT_TRUE(scene->has("hideGameWaitPage()"));

    int statusSeen = -1;
    auto* status = events->addCustomEventListener("E_ID_MATCH_STATUS_UPDATE",
        [&](engine::EventCustom* e) { statusSeen = *static_cast<int*>(e->getUserData()); });
    // The second value, 3, is the status passed on by the event, and the fourth, 12, is the number
    // of hands played.
    ASSERT_TRUE(deliver(0x103307, [](QMessage& m) { m << 0 << 3 << 1700000000LL << 12 << 0; }));
    EXPECT_EQ(statusSeen, 3);
    EXPECT_EQ(model->GetMatchStatus().handsPlayed, 12);
    // The lambdas hold references to this test's locals, so a listener still registered after the
    // test would write to variables that are gone.
    for (engine::EventListenerCustom* listener : { sit, stand, head, status })
        events->removeEventListener(listener);
}

TEST_F(TableTest, InTableHandlersListenOnlyWhileTheTableIsOnTheStage)
{
    joinTable(threeAtTheTable());
    kit.runScene(); // the table leaves the stage
    kit.step();
    EXPECT_EQ(model->getGameScene(), nullptr);
    // The previous test shows this notice removing Bob. Here it arrives as well, but with the
    // table off the stage he must remain.
    ASSERT_TRUE(deliver(0x10330D, [](QMessage& m) { m << 2002; }));
    EXPECT_NE(model->GetPlayerManager()->getPlayerByID(2002), nullptr);
}

TEST_F(TableTest, SeatsFromTheServerOutsideTheTableAreDropped)
{
    RecordingScene* scene = joinTable(threeAtTheTable());
    int sits = 0;
    auto* sit
        = kit.dispatcher()->addCustomEventListener("E_ID_PLAYER_SIT", [&](engine::EventCustom*) { ++sits; });
    // Joining has already recorded calls, so the check compares against this count instead of
    // zero.
    const size_t callsBefore = scene->calls.size();

    // With six seats the valid range is 0 to 5. The rows try the first seat past the end, negative
    // seats and very large ones, across the notices that carry a seat.
    const std::vector<std::pair<unsigned int, std::function<void(QMessage&)>>> frames = {
        { 0x103503, [](QMessage& m) { m << kSelfId << 12; } },
        { 0x103503, [](QMessage& m) { m << 2004 << 6; } }, // a six-seat table
        { 0x103506, [](QMessage& m) { m << 2002 << -3; } },
        { 0x103507, [](QMessage& m) { m << 2002 << 4 << 0 << 1000000 << 5; } },
        { 0x10350D, [](QMessage& m) { m << 9 << 1 << 10 << 0 << 0 << 100; } },
        { 0x103517, [](QMessage& m) { m << -1 << 20; } },
        { 0x103529, [](QMessage& m) { m << 40 << 1 << 2; } },
        { 0x103703, [](QMessage& m) { m << 3 << 1 << 99 << 0; } },
    };
    for (const auto& f : frames) {
        SCOPED_TRACE(std::to_string(f.first));
        ASSERT_TRUE(deliver(f.first, f.second));
    }
    EXPECT_EQ(sits, 0);
    EXPECT_EQ(model->GetUserPost(), 2);
    EXPECT_EQ(scene->calls.size(), callsBefore) << scene->calls.back();
    // Bob keeps seat 0: neither the stand-up from -3 nor the state for seat 1000000 may move him.
    EXPECT_EQ(model->GetPlayerManager()->getPlayerBaseInfoByIndex(0).playerId, 2002);
    EXPECT_EQ(model->GetPlayerManager()->getPlayerByID(2002)->seat, 0);
    EXPECT_NE(errorLog().find("seat 12 outside the table"), std::string::npos);

    // Seats the model only keeps for the scene are not kept outside the table either.
    ASSERT_TRUE(deliver(0x103508, [](QMessage& m) { m << 1 << 12; }));
    EXPECT_EQ(model->GetInningStatus(), 1);
    EXPECT_EQ(model->GetDelayIndex(), -1);
    ASSERT_TRUE(deliver(0x103508, [](QMessage& m) { m << 1 << 5; }));
    EXPECT_EQ(model->GetDelayIndex(), 5);
    EXPECT_NE(errorLog().find("seat 1000000 outside the table"), std::string::npos);
    kit.dispatcher()->removeEventListener(sit);
}

TEST_F(TableTest, ASnapshotCutShortKeepsWhatItHeld)
{
    RecordingScene* scene = enterTable();
    connectGame();
    const auto body = [](QMessage& m) { writeSnapshot(m, threeAtTheTable()); };
    // The frame's size less 12 is taken as the length of the body, from which the cut is measured.
    const size_t whole = StandInServer::frame(kJoinReply, body).size() - 12;
    // Cut inside the seated players: the members and the hand's seats are read.
    Bytes cut = cutFrame(kJoinReply, body, whole - 40);
    ASSERT_TRUE(deliver(cut));
    EXPECT_EQ(model->GetPlayerManager()->getAllPlayerMap().size(), 4u);
    // Members and pools come before the seated players in the body, so a cut of 40 bytes at the
    // end leaves them complete. The scene is still given the snapshot, and the log names the
    // handler that ran short.
    EXPECT_EQ(model->GetPoolChips(), std::vector<int>({ 60, 25 }));
    EXPECT_TRUE(scene->has("setSnapshot()"));
    EXPECT_NE(errorLog().find("ResponseJoinMatch"), std::string::npos);

    // Counts larger than the body: a member count of a million in a tiny frame.
    ASSERT_TRUE(deliver(kJoinReply, [](QMessage& m) {
        Snapshot s;
        // The head is written by hand in the order the join reply is read, so that the million
        // lands exactly where the member count is expected. A single member follows it.
        m << 0 << 7;
        writeMatchRecord(m, s.match);
        m << 2 << 6 << 5 << 10 << 0 << 15000 << 2 << 0LL << 0 << 0;
        m << 1000000;
        writeMember(m, 3003, "Only");
    }));
    // The oversized count is logged, yet the one member that is really in the body is still
    // registered.
    EXPECT_NE(model->GetPlayerManager()->getPlayerByID(3003), nullptr);
    EXPECT_NE(errorLog().find("list count 1000000 larger than"), std::string::npos);
}

} // namespace
