// The baccarat model on the wire: entering a room, every state of a round, bets and their
// results, the road record and the room's end, against the stand-in game server.
#include "BaccaratFixture.h"

#include "Scenes/Game/model/GamePlayerManager.h"

namespace bjltest {
namespace {

using Model = GameModel;

// Sends one join reply with every part filled in and follows its values into the GameModel, the
// shared GameData and the signals.
TEST_F(BaccaratTest, JoiningARoomFillsTheModelAndTheTableModel)
{
    // Created before the join so that the signals raised while entering are recorded too.
    SignalCounter signals;
    Round round;
    round.state = Model::kStateDealing;
    round.playerCards[1] = 17; // a card in the second slot only
    round.bankerCards[0] = 4;
    round.bankerCards[1] = 40;
    round.bankerCards[2] = 51;
    JoinTail tail;
    tail.ownBets = { { 3, 500 }, { 1, 100 }, { 9, 7 } }; // 9 is no area
    GameModel* model = joinRoom(round, tail);
    ASSERT_NE(model, nullptr);

    // The request: the room id as int64, after the game type was set to baccarat.
    const std::vector<peers::ReceivedFrame> joins = sent(gamemsg::kBaccaratJoinRequest);
    QMessage request = joins[0].message();
    // The stream reads as many bytes as the type of the variable asks for, so this has to be a 64
    // bit integer to match what was sent.
    long long roomId = 0;
    request >> roomId;
    EXPECT_EQ(roomId, 77);
    EXPECT_EQ(GameData::getInstance()->GetCurrentGameType(), GAME_TYPE_BACCARAT);
    // Shown once and hidden once: the loading view must not be left up after a successful reply.
    EXPECT_EQ(loadingShown, 1);
    EXPECT_EQ(loadingHidden, 1);

    EXPECT_EQ(model->_retCode, 0);
    EXPECT_EQ(model->_roomInfo.roomName, "Dragon room");
    EXPECT_EQ(model->_roomInfo.creatorId, kCreatorId);
    EXPECT_EQ(model->_roomInfo.liveChannelId, 9090u);
    // The value does not fit in 32 bits, so it would come out changed if the field were read or
    // stored as an int.
    EXPECT_EQ(model->_matchBaseInfo.value1, 1234567890123LL);
    EXPECT_STREQ(model->_matchBaseInfo.text7, "header");
    EXPECT_EQ(model->_gameState, Model::kStateDealing);
    // An empty slot is skipped and not stored as a zero: the card from the second slot becomes the
    // only element.
    EXPECT_EQ(model->_playerCard, (std::vector<int> { 17 }));
    EXPECT_EQ(model->_bankerCard, (std::vector<int> { 4, 40, 51 }));
    // The map is ordered by area, so the order on the wire (3, then 1) does not matter, and the
    // bet on area 9 is logged and left out.
    EXPECT_EQ(model->_selfBet,
        (std::map<BACCARAT_BET_TYPE, int> { { BACCARAT_BET_TYPE_1, 100 }, { BACCARAT_BET_TYPE_3, 500 } }));
    EXPECT_NE(errorLog().find("own bet on unknown area 9"), std::string::npos);
    // This is the last field of the tail. It only reads 99 if all fields before it, the amount of
    // the rejected area 9 included, were taken off the stream in full.
    EXPECT_EQ(model->_joinTailLast, 99);

    GameData* table = GameData::getInstance();
    EXPECT_EQ(table->GetMatchInfo()->ownerName, "Mei");
    EXPECT_EQ(table->GetMatchInfo()->ownerId, static_cast<int>(kCreatorId));
    EXPECT_EQ(table->GetMatchInfo()->ownerPhotoId, 5005);
    EXPECT_EQ(table->GetMatchInfo()->ownerGoldDiamonds, 880);
    EXPECT_EQ(table->GetWatcherCount(), 12);
    // Fatal on a wrong size, since the next lines index the second watcher.
    ASSERT_EQ(table->GetWatchers().size(), 2u);
    EXPECT_EQ(table->GetWatchers()[1].accountId, 3004u);
    EXPECT_EQ(table->GetWatchers()[1].photoId, 44);
    EXPECT_EQ(table->GetFanCount(), 5);

    EXPECT_EQ(switches, (std::vector<int> { SCENE_BJL }));
    // gameEnter has to come first, then gameState.
    EXPECT_EQ(signals.order, (std::vector<std::string> { "gameEnter", "gameState" }));
    ASSERT_NE(GameController::peekInstance(), nullptr);
    EXPECT_EQ(GameController::peekInstance()->getState(), Controller::kRunning);
}

// A create reply is read like a join reply up to the result, but no tail follows it; the reader
// must not ask for one and treat its absence as an error.
TEST_F(BaccaratTest, ACreateReplyEndsAfterTheResult)
{
    SignalCounter signals;
    GameModel* model = GameModel::getInstance();
    model->RequestCreateMatch("My room", 4242, 2);
    const std::vector<peers::ReceivedFrame> creates = sent(gamemsg::kBaccaratCreateRequest);
    // The fields have to be read back in the order and widths they were written: name, 64 bit
    // picture id, int mode.
    QMessage request = creates[0].message();
    std::string name;
    long long picture = 0;
    int mode = 0;
    request >> name >> picture >> mode;
    EXPECT_EQ(name, "My room");
    EXPECT_EQ(picture, 4242);
    EXPECT_EQ(mode, 2);

    Room room;
    room.creatorId = kSelfId;
    room.roomMode = 2;
    // The points and the dragon points are given different values, 6 and 4, so that swapping the
    // two on reading would show.
    Result result;
    result.winner = 3;
    result.playerPoint = 6;
    result.playerDragonPoint = 4;
    ASSERT_TRUE(deliver(
        gamemsg::kBaccaratCreateReply, [&](QMessage& m) { writeEnter(m, 0, room, Round(), result); }));
    ASSERT_EQ(GameModel::peekInstance(), model);
    EXPECT_EQ(model->_roomInfo.roomMode, 2);
    EXPECT_EQ(model->_result.winner, 3);
    EXPECT_EQ(model->_result.playerPoint, 6) << "points come before dragon points on the wire";
    EXPECT_EQ(model->_result.playerDragonPoint, 4);
    // Own bets travel in the tail, so after a create reply there are none.
    EXPECT_TRUE(model->_selfBet.empty());
    EXPECT_EQ(signals["gameEnter"], 1);
    EXPECT_EQ(switches, (std::vector<int> { SCENE_BJL }));
}

// A refusal code, an empty body and a body cut off in the room data must all end alike: one
// message box, no scene change, no controller and no model.
TEST_F(BaccaratTest, AFailedOrUnreadableEnterShowsTheBoxAndDropsTheModel)
{
    struct Case {
        const char* what;
        Bytes frame;
    };
    const Case cases[] = {
        { "refused", StandInServer::frame(gamemsg::kBaccaratJoinReply, [](QMessage& m) { m << 12; }) },
        { "no code", StandInServer::frame(gamemsg::kBaccaratJoinReply) },
        { "room cut short",
            cutFrame(
                gamemsg::kBaccaratCreateReply,
                [](QMessage& m) { writeEnter(m, 0, Room(), Round(), Result()); }, 40) },
    };
    // The server keeps the frames of the earlier cases, so each round expects one join request
    // more than the round before.
    size_t joins = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SignalCounter signals;
        boxes.clear();
        switches.clear();
        // The case before destroyed its model, so this call creates a new one each time around.
        GameModel* model = GameModel::getInstance();
        model->RequestJoinMatch(77, server.host(), server.port());
        ASSERT_EQ(sent(gamemsg::kBaccaratJoinRequest, ++joins).size(), joins);
        ASSERT_TRUE(deliver(c.frame));
        // The model drops itself as part of handling the failed reply, so code that kept a pointer
        // to it must not use it after the delivery.
        EXPECT_EQ(GameModel::peekInstance(), nullptr) << "destroyed once its handler returned";
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, TextTable::getInstance()->getTextByID("msgbox_on_fail_content"));
        EXPECT_EQ(boxes[0].firstButton, TextTable::getInstance()->getTextByID("MODIFY_SUBMIT"));
        EXPECT_TRUE(static_cast<bool>(boxes[0].onFirst));
        // The player stays where he is: the failure neither enters the baccarat scene nor raises
        // gameEnter.
        EXPECT_TRUE(switches.empty());
        EXPECT_EQ(signals["gameEnter"], 0);
        EXPECT_EQ(GameController::peekInstance(), nullptr);
    }
    // A fresh model listens again.
    GameModel* fresh = GameModel::getInstance();
    // The body is the state, its argument and the time left, so 15 ends up in _betTimeLeft. This
    // also shows that destroying the earlier models has not kept a new one from registering its
    // handlers.
    ASSERT_TRUE(deliver(gamemsg::kBaccaratStateNotice, [](QMessage& m) { m << 6 << 0 << 15; }));
    EXPECT_EQ(fresh->_betTimeLeft, 15);
}

// Walks one model through states 5, 6, 7 and 8 with the messages that belong to each, then sends
// cut bodies and checks that nothing has moved.
TEST_F(BaccaratTest, EveryStateOfARound)
{
    JoinTail tail;
    // An own bet is put in on joining so that the waiting state has something to clear.
    tail.ownBets = { { 2, 300 } };
    GameModel* model = joinRoom(Round(), tail);
    ASSERT_NE(model, nullptr);
    // Created after the join, so the counts below leave out the signals of entering.
    SignalCounter signals;

    // Waiting: cards, own bets and totals are forgotten before the signal.
    model->_betInfo[BACCARAT_BET_TYPE_1].allChip = 5;
    bool emptyWhenRaised = false;
    // Only the address of this variable is used, as the key under which the listener is connected
    // and later disconnected.
    int owner = 0;
    GameModelEvent::getInstance()->gameState.connect(&owner, [&] {
        // Looks at the model from inside the signal. Clearing after the signal would leave the
        // same final state but would show listeners the bets and cards of the old round.
        emptyWhenRaised = model->_selfBet.empty() && model->_betInfo.empty() && model->_playerCard.empty();
    });
    ASSERT_TRUE(deliver(gamemsg::kBaccaratStateNotice, [](QMessage& m) { m << 5 << 1 << 0; }));
    // The lambda refers to local variables, and later states raise this signal again, so it is
    // taken off as soon as it has served.
    GameModelEvent::getInstance()->gameState.disconnect(&owner);
    EXPECT_TRUE(emptyWhenRaised);
    EXPECT_EQ(model->_gameState, Model::kStateWaiting);
    EXPECT_EQ(model->_stateArg, 1);

    ASSERT_TRUE(deliver(gamemsg::kBaccaratStateNotice, [](QMessage& m) { m << 6 << 2 << 20; }));
    EXPECT_EQ(model->_gameState, Model::kStateBetting);
    EXPECT_EQ(model->_betTimeLeft, 20);

    // Bet totals name only some areas; the others keep theirs until state 5.
    ASSERT_TRUE(deliver(gamemsg::kBaccaratBetTotalsNotice, [](QMessage& m) {
        // The first list holds the creator's bets as area and chips: 2 entries, area 1 with 600
        // and area 3 with 0.
        m << 2 << 1 << 600 << 3 << 0;
        // The second list holds area, number of players and chips: 2 entries, area 1 with 4 and
        // 1500, area 2 with 1 and 200.
        m << 2 << 1 << 4 << 1500 << 2 << 1 << 200;
    }));
    ASSERT_TRUE(deliver(gamemsg::kBaccaratBetTotalsNotice, [](QMessage& m) {
        // An empty first list is allowed, and the creator's 600 on area 1 stays as it was.
        m << 0;
        m << 2 << 2 << 3 << 900 << 11 << 1 << 1;
    }));
    EXPECT_EQ(model->_betInfo[BACCARAT_BET_TYPE_1].anchorNumber, 600);
    EXPECT_EQ(model->_betInfo[BACCARAT_BET_TYPE_1].allNumber, 4);
    EXPECT_EQ(model->_betInfo[BACCARAT_BET_TYPE_1].allChip, 1500);
    // New totals replace the old ones and are not added: 3 players and 900 chips, not 4 and 1100.
    EXPECT_EQ(model->_betInfo[BACCARAT_BET_TYPE_2].allNumber, 3);
    EXPECT_EQ(model->_betInfo[BACCARAT_BET_TYPE_2].allChip, 900);
    // Asks with count, because operator[] would create the entry whose absence is being checked.
    EXPECT_EQ(model->_betInfo.count(static_cast<BACCARAT_BET_TYPE>(11)), 0u);
    EXPECT_NE(errorLog().find("totals of unknown area 11"), std::string::npos);
    EXPECT_EQ(signals["betInfo"], 2);

    // Dealing: each card joins its side; a fourth card of a side is dropped whole; an
    // unknown side is kept as the last card only.
    ASSERT_TRUE(deliver(gamemsg::kBaccaratStateNotice, [](QMessage& m) { m << 7 << 0 << 0; }));
    const std::pair<int, int> cards[] = { { 1, 10 }, { 2, 20 }, { 1, 11 }, { 2, 21 }, { 1, 12 }, { 2, 22 } };
    for (const auto& card : cards)
        ASSERT_TRUE(
            deliver(gamemsg::kBaccaratCardNotice, [&](QMessage& m) { m << card.first << card.second; }));
    EXPECT_EQ(model->_playerCard, (std::vector<int> { 10, 11, 12 }));
    EXPECT_EQ(model->_bankerCard, (std::vector<int> { 20, 21, 22 }));
    // _cardSide and _cardValue hold the last accepted card, here the banker's 22.
    EXPECT_EQ(model->_cardSide, 2);
    EXPECT_EQ(model->_cardValue, 22);
    ASSERT_TRUE(deliver(gamemsg::kBaccaratCardNotice, [](QMessage& m) { m << 1 << 13; }));
    EXPECT_EQ(model->_playerCard.size(), 3u);
    // The rejected 13 leaves even the last card alone, so a listener never sees a card that is not
    // in a hand of three.
    EXPECT_EQ(model->_cardValue, 22);
    EXPECT_NE(errorLog().find("a fourth card for side 1"), std::string::npos);
    ASSERT_TRUE(deliver(gamemsg::kBaccaratCardNotice, [](QMessage& m) { m << 7 << 30; }));
    EXPECT_EQ(model->_cardSide, 7);
    EXPECT_EQ(model->_cardValue, 30);
    EXPECT_EQ(model->_bankerCard.size(), 3u);
    // Six cards dealt plus the one of the unknown side 7 make seven; the dropped fourth card
    // raises no signal.
    EXPECT_EQ(signals["sendCard"], 7);

    // The result.
    Result result;
    result.winner = 2;
    result.bankerPair = true;
    result.bankerDragon = true;
    result.bankerPoint = 9;
    result.bankerDragonPoint = 7;
    ASSERT_TRUE(deliver(gamemsg::kBaccaratResultNotice, [&](QMessage& m) { writeResult(m, result); }));
    ASSERT_TRUE(deliver(gamemsg::kBaccaratStateNotice, [](QMessage& m) { m << 8 << 0 << 0; }));
    EXPECT_EQ(model->_result.winner, 2);
    EXPECT_TRUE(model->_result.bankerPair && model->_result.bankerDragon);
    EXPECT_EQ(model->_result.bankerPoint, 9);
    EXPECT_EQ(model->_result.bankerDragonPoint, 7);
    EXPECT_EQ(model->_gameState, Model::kStateResult);
    EXPECT_EQ(signals["roundResult"], 1);
    // One signal for each of the states 5, 6, 7 and 8; the result notice has its own signal and
    // does not count here.
    EXPECT_EQ(signals["gameState"], 4);

    // Bad bodies change nothing and raise nothing.
    ASSERT_TRUE(deliver(cutFrame(
        gamemsg::kBaccaratStateNotice, [](QMessage& m) { m << 5 << 0 << 0; }, 2)));
    ASSERT_TRUE(deliver(cutFrame(
        gamemsg::kBaccaratCardNotice, [](QMessage& m) { m << 1 << 5; }, 1)));
    ASSERT_TRUE(deliver(cutFrame(
        gamemsg::kBaccaratBetTotalsNotice, [](QMessage& m) { m << 1 << 1 << 5 << 1 << 1 << 9 << 9; }, 6)));
    // The cut state notice was for state 5, which would have cleared the cards and totals, so a
    // body must be read completely before any of it is applied.
    EXPECT_EQ(model->_gameState, Model::kStateResult);
    EXPECT_EQ(model->_bankerCard.size(), 3u);
    // Still 600 and not the 5 from the cut notice: the entries that could be read are not applied
    // on their own.
    EXPECT_EQ(model->_betInfo[BACCARAT_BET_TYPE_1].anchorNumber, 600);
    EXPECT_EQ(signals["gameState"], 4);
    EXPECT_EQ(signals["betInfo"], 2);
    EXPECT_NE(errorLog().find("round state cut short"), std::string::npos);
}

TEST_F(BaccaratTest, BetsAndTheirReplies)
{
    GameModel* model = joinRoom();
    ASSERT_NE(model, nullptr);
    SignalCounter signals;
    model->RequestBet({ { 3, 500 }, { 1, 100 } });
    const std::vector<peers::ReceivedFrame> bets = sent(gamemsg::kBaccaratBetRequest);
    // The body is the number of bets and then area and chips for each, ordered by area whatever
    // order the caller used: 3:500 and 1:100 are sent as 2, 1, 100, 3, 500.
    EXPECT_EQ(ints(bets[0], 5), (std::vector<int> { 2, 1, 100, 3, 500 }));

    struct Case {
        const char* what;
        Bytes reply;
        int code;
    };
    // A reply with no code in it must not pass for success, which is 0; it is stored as -1 and
    // reported like any refusal.
    const Case cases[] = {
        { "accepted", StandInServer::frame(gamemsg::kBaccaratBetReply, [](QMessage& m) { m << 0; }), 0 },
        { "refused", StandInServer::frame(gamemsg::kBaccaratBetReply, [](QMessage& m) { m << 3; }), 3 },
        { "no code counts as refused", StandInServer::frame(gamemsg::kBaccaratBetReply), -1 },
    };
    int raised = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(deliver(c.reply));
        EXPECT_EQ(model->_retCode, c.code);
        // Each reply raises the signal once, refused or not, so a view waiting for the answer is
        // told in either case.
        EXPECT_EQ(signals["betResult"], ++raised);
    }

    model->RequestLeave();
    model->RequestCloseRoom();
    // Leaving and closing send only the message type; the server gets no room id in the body.
    EXPECT_EQ(sent(gamemsg::kBaccaratLeaveRequest)[0].bodySize(), 0u);
    EXPECT_EQ(sent(gamemsg::kEndRoomRequest)[0].bodySize(), 0u);
}

TEST_F(BaccaratTest, TheRoadRecordIsReplacedOnlyByASuccessfulReply)
{
    GameModel* model = joinRoom();
    ASSERT_NE(model, nullptr);
    SignalCounter signals;
    model->RequestGameRecord();
    EXPECT_EQ(sent(gamemsg::kBaccaratRecordRequest)[0].bodySize(), 0u);

    // Emptied so that the count message is known to come from this reply.
    kit.console().clear();
    ASSERT_TRUE(deliver(gamemsg::kBaccaratRecordReply,
        [](QMessage& m) { m << 0 << 3 << 1 << true << false << 2 << false << true << 3 << true << true; }));
    // The body is the code, the number of rounds and then winner, player pair and banker pair for
    // each: (1, yes, no), (2, no, yes), (3, yes, yes).
    ASSERT_EQ(model->_gameResult.size(), 3u);
    EXPECT_EQ(model->_gameResult[0].winner, 1);
    EXPECT_TRUE(model->_gameResult[0].playerPair);
    EXPECT_TRUE(model->_gameResult[1].bankerPair);
    EXPECT_TRUE(model->_gameResult[2].playerPair && model->_gameResult[2].bankerPair);
    EXPECT_TRUE(kit.console().contains("_gameResult.count: 3"));
    EXPECT_EQ(signals["gameRecord"], 1);

    // A complete record behind the refusal code 4 is ignored, so the code decides before the
    // rounds are looked at.
    ASSERT_TRUE(
        deliver(gamemsg::kBaccaratRecordReply, [](QMessage& m) { m << 4 << 1 << 2 << false << false; }));
    // Here the code is 0 but the rounds break off. The three old rounds stay and no signal is
    // raised, so a record is never half replaced.
    ASSERT_TRUE(deliver(cutFrame(
        gamemsg::kBaccaratRecordReply,
        [](QMessage& m) { m << 0 << 2 << 1 << true << false << 2 << false << false; }, 4)));
    EXPECT_EQ(model->_gameResult.size(), 3u);
    EXPECT_EQ(signals["gameRecord"], 1);

    ASSERT_TRUE(deliver(gamemsg::kBaccaratRecordReply, [](QMessage& m) { m << 0 << 0; }));
    // Success with zero rounds is a real answer and empties the record, unlike the two failed
    // replies above.
    EXPECT_TRUE(model->_gameResult.empty());
    EXPECT_EQ(signals["gameRecord"], 2);
}

// NOTE: under AddressSanitizer this also shows that the model outlives its own handler:
// the handler's wrapper still counts down on the model after endGame destroyed it.
TEST_F(BaccaratTest, ARoomClosedEndsTheControllersAndTheModelAfterItsHandler)
{
    GameModel* model = joinRoom();
    ASSERT_NE(model, nullptr);
    ASSERT_NE(GameController::peekInstance(), nullptr);
    // Joining has already switched to the baccarat scene; clearing that leaves only the switch
    // caused by the closing.
    switches.clear();
    // The controller is driven by the tick signal, so this connection has to be gone once the
    // controller is destroyed, or the next tick would call into a dead object.
    EXPECT_TRUE(GameModelEvent::getInstance()->tick.isConnected(GameController::peekInstance()));

    ASSERT_TRUE(deliver(gamemsg::kBaccaratClosedNotice));
    EXPECT_EQ(GameModel::peekInstance(), nullptr);
    EXPECT_EQ(GameController::peekInstance(), nullptr);
    // Counts receivers of any kind, so a child controller still connected would show up too.
    EXPECT_EQ(GameModelEvent::getInstance()->tick.receiverCount(), 0u);
    EXPECT_EQ(switches, (std::vector<int> { SCENE_HOME }));

    // The old model's listeners are gone: a later state reaches no model.
    ASSERT_TRUE(deliver(gamemsg::kBaccaratStateNotice, [](QMessage& m) { m << 6 << 0 << 9; }));
    // The notice is delivered without error and does not bring a model into being as a side
    // effect.
    EXPECT_EQ(GameModel::peekInstance(), nullptr);

    // The next room starts afresh.
    GameModel* next = joinRoom();
    ASSERT_NE(next, nullptr);
    // The record belongs to the model, so a new room starts with an empty one.
    EXPECT_EQ(next->_gameResult.size(), 0u);
    EXPECT_NE(GameController::peekInstance(), nullptr);
}

// The tick comes from the model itself and needs no room: creating the instance starts it and
// destroying the instance stops it.
TEST_F(BaccaratTest, TheModelTicksEveryFrame)
{
    GameModel::getInstance();
    std::vector<float> ticks;
    int owner = 0;
    GameModelEvent::getInstance()->tick.connect(&owner, [&](float dt) { ticks.push_back(dt); });
    kit.step(3);
    GameModel::destroyInstance();
    // These two frames pass without a model and must add nothing, so the three ticks counted below
    // all come from the frames before.
    kit.step(2);
    GameModelEvent::getInstance()->tick.disconnect(&owner);
    ASSERT_EQ(ticks.size(), 3u);
    // The tick passes on the length of the frame in seconds, 1/60 on the test clock.
    EXPECT_NEAR(ticks[0], 1.0f / 60, 1e-5);
}

} // namespace
} // namespace bjltest
