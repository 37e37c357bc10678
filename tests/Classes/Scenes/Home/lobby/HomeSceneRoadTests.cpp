// The roads from the lobby onto a table, on the wire through the real connections: the
// hold'em create (game-server address, create, join with the new id, the table scene), the
// baccarat create, a refused address, the join by invitation code on the record's own
// address, and the reconnect notice for a cached and an uncached match.
#include "LobbySceneFixture.h"

using namespace lobbyscene;

namespace {

// The id does not fit in 32 bits; cut on its way through create and join it would arrive as 7.
constexpr long long kNewMatch = 0x100000007LL;

// Stands in for the create page: the lobby gets this function as a callback and takes the values
// of the create request from it.
HoldemCreateSettings holdemSettings()
{
    HoldemCreateSettings s;
    s.matchType = 1;
    s.ownerId = static_cast<int>(kSelfId);
    s.durationLevel = 3;
    s.blindLevel = 2;
    s.matchName = "Friday table";
    s.advancedFlag = true;
    s.seatCount = 6;
    s.bringMinStep = 1;
    s.bringMaxStep = 10;
    return s;
}

} // namespace

class LobbyRoadTest : public LobbySceneTest {
protected:
    void SetUp() override
    {
        LobbySceneTest::SetUp();
        lobby = enterLobby();
        ASSERT_NE(lobby, nullptr);
    }

    // The front-end server names the game server; the game server creates and joins.
    void serveTheRoad()
    {
        front.onFrame(frontmsg::kGameServerAddrRequest, [this](const ReceivedFrame&, StandInServer& s) {
            s.send(StandInServer::frame(frontmsg::kGameServerAddrReply,
                [this](QMessage& m) { m << 0 << std::string(game.host()) << game.port(); }));
        });
        game.onFrame(gamemsg::kCreateRequest, [](const ReceivedFrame&, StandInServer& s) {
            s.send(StandInServer::frame(gamemsg::kCreateReply, [](QMessage& m) {
                m << 0 << kNewMatch;
                // The record carries the code 424242, which the join has to bring back; nothing
                // else gives the client this number.
                writeMatchRecord(m, kNewMatch, 424242);
            }));
        });
        serveJoins();
    }
    // Kept apart from the create handlers, because the invitation and reconnect tests join a match
    // without creating one. The reply repeats the id that was asked for, so one handler serves
    // every match.
    void serveJoins()
    {
        game.onFrame(gamemsg::kJoinRequest, [](const ReceivedFrame& frame, StandInServer& s) {
            QMessage asked = frame.message();
            long long id = 0;
            asked >> id;
            s.send(
                StandInServer::frame(gamemsg::kJoinReply, [id](QMessage& m) { writeJoinSnapshot(m, id); }));
        });
    }

    HomeScene* lobby = nullptr;
};

TEST_F(LobbyRoadTest, AHoldemCreateAsksForTheServerCreatesThereJoinsAndEntersTheTable)
{
    // The game stand-in is not where the connection points before the address arrives.
    ConnectManager::getConnect(SERVER_TYPE_GAME)->resetAddrInfo("127.0.0.1", 1);
    serveTheRoad();
    lobby->setHoldemCreateSettings(holdemSettings);
    // The current game type decides which create request follows once the address has arrived.
    GameData::getInstance()->SetCurrentGameType(GAME_TYPE_POKER);
    lobby->createGame();
    // Checked before any step, so the overlay must go up within createGame() itself, ahead of all
    // network traffic.
    EXPECT_EQ(screen.front(), "overlay");

    ASSERT_TRUE(stepUntil([&] { return !switches.empty(); }));
    EXPECT_EQ(switches, std::vector<int>({ SCENE_GAME }));
    // The whole list is compared: the create must come before the join, and the game server may
    // get nothing besides these two.
    EXPECT_EQ(
        requestIds(game), std::vector<unsigned int>({ gamemsg::kCreateRequest, gamemsg::kJoinRequest }));
    const std::vector<unsigned int> asked = requestIds(front);
    // The front-end server also receives the lobby's own requests, so here just the address
    // requests are counted and not the full list.
    EXPECT_EQ(std::count(asked.begin(), asked.end(), frontmsg::kGameServerAddrRequest), 1);

    const std::vector<ReceivedFrame> createFrames = received(game, gamemsg::kCreateRequest);
    ASSERT_EQ(createFrames.size(), 1u);
    QMessage create = createFrames[0].message();
    int kind = 0, one = 0, owner = 0, duration = 0, blind = 0, seats = 0, low = 0, high = 0;
    std::string name;
    bool advanced = false;
    long long picture = 0;
    // The fields have to be read in the order and with the types in which they were written, as
    // the message is one run of bytes.
    create >> kind >> one >> owner >> duration >> blind >> name >> advanced >> seats >> low >> high
        >> picture;
    EXPECT_FALSE(create.HasError());
    // The second field, one, has no counterpart in the settings and is expected to be 1; the
    // others must match holdemSettings().
    EXPECT_EQ(std::vector<int>({ kind, one, owner, duration, blind, seats, low, high }),
        std::vector<int>({ 1, 1, static_cast<int>(kSelfId), 3, 2, 6, 1, 10 }));
    EXPECT_EQ(name, "Friday table");
    EXPECT_TRUE(advanced);
    // The picture is not part of the settings either; the expected value is the fixture's
    // kPicture.
    EXPECT_EQ(picture, kPicture);

    const std::vector<ReceivedFrame> joinFrames = received(game, gamemsg::kJoinRequest);
    ASSERT_EQ(joinFrames.size(), 1u);
    QMessage join = joinFrames[0].message();
    long long id = 0;
    int joinKind = 0, code = 0;
    join >> id >> joinKind >> code;
    EXPECT_EQ(id, kNewMatch);
    EXPECT_EQ(joinKind, 1);
    // The code comes from the record in the create reply, which shows that the client kept it for
    // the join.
    EXPECT_EQ(code, 424242);
}

TEST_F(LobbyRoadTest, ABaccaratCreateSendsTheRoomAndNoJoin)
{
    serveTheRoad();
    lobby->setBaccaratCreateSettings([] { return HomeScene::BaccaratCreateSettings { "Dragon room", 3 }; });
    GameData::getInstance()->SetCurrentGameType(GAME_TYPE_BACCARAT);
    lobby->createGame();
    const std::vector<ReceivedFrame> creates = received(game, gamemsg::kBaccaratCreateRequest);
    ASSERT_EQ(creates.size(), 1u);
    QMessage m = creates[0].message();
    std::string name;
    long long picture = 0;
    int mode = 0;
    m >> name >> picture >> mode;
    EXPECT_FALSE(m.HasError());
    EXPECT_EQ(name, "Dragon room");
    EXPECT_EQ(picture, kPicture);
    EXPECT_EQ(mode, 3);
    // The absence of a join can be judged only after the traffic has settled; a late one would
    // otherwise be missed.
    settle(game, SERVER_TYPE_GAME);
    EXPECT_EQ(requestIds(game), std::vector<unsigned int>({ gamemsg::kBaccaratCreateRequest }));
    EXPECT_EQ(GameData::getInstance()->GetCurrentGameType(), GAME_TYPE_BACCARAT);
}

TEST_F(LobbyRoadTest, WithoutACreatePageTheAddressStartsNothing)
{
    serveTheRoad();
    // Both game types run with no settings callback set, so the address arrives and there is
    // nothing to create from.
    for (int type : { 1, 2 }) {
        SCOPED_TRACE(type);
        GameData::getInstance()->SetCurrentGameType(static_cast<GameType>(type));
        lobby->createGame();
        // The received requests add up over the loop, so the first round expects one and the
        // second two; type happens to be that number.
        received(front, frontmsg::kGameServerAddrRequest, static_cast<size_t>(type));
        settle(front, SERVER_TYPE_FEP);
        kit.step(3);
    }
    EXPECT_TRUE(requestIds(game).empty());
}

TEST_F(LobbyRoadTest, ARefusedAddressTakesTheOverlayDownWithItsBox)
{
    front.onFrame(frontmsg::kGameServerAddrRequest, [](const ReceivedFrame&, StandInServer& s) {
        // The refusal consists of the result alone, without host and port, so the client must look
        // at the result before it reads on.
        s.send(StandInServer::frame(frontmsg::kGameServerAddrReply, [](QMessage& m) { m << 1003; }));
    });
    lobby->setHoldemCreateSettings(holdemSettings);
    lobby->createGame();
    // Checked first, so that the wait below really sees the overlay going down and not one that
    // was never up.
    ASSERT_TRUE(overlayShown());
    ASSERT_TRUE(stepUntil([&] { return !overlayShown(); }));
    EXPECT_EQ(screen.back(), "hide overlay");
    settle(game, SERVER_TYPE_GAME);
    EXPECT_TRUE(requestIds(game).empty());
}

TEST_F(LobbyRoadTest, AnInvitationCodeJoinsOnTheRecordsOwnAddress)
{
    // No address handler is set, as this road must work without asking the front-end server for
    // the game server.
    serveJoins();
    ConnectManager::getConnect(SERVER_TYPE_GAME)->resetAddrInfo("127.0.0.1", 1);
    front.onFrame(frontmsg::kPrivateMatchRequest, [this](const ReceivedFrame&, StandInServer& s) {
        s.send(StandInServer::frame(frontmsg::kPrivateMatchReply, [this](QMessage& m) {
            Entry entry;
            entry.matchId = 0x100000099LL;
            entry.port = game.port();
            m << 0;
            writeEntry(m, entry);
        }));
    });
    // Calls the request directly, without the games tab and its code check, to test the road
    // behind them.
    HomeData::getInstance()->RequestPrivateMatchInfo(123456);
    ASSERT_TRUE(stepUntil([&] { return !switches.empty(); }));
    EXPECT_EQ(switches, std::vector<int>({ SCENE_GAME }));
    const std::vector<ReceivedFrame> codeFrames = received(front, frontmsg::kPrivateMatchRequest);
    ASSERT_EQ(codeFrames.size(), 1u);
    QMessage code = codeFrames[0].message();
    int asked = 0;
    code >> asked;
    EXPECT_EQ(asked, 123456);
    const std::vector<ReceivedFrame> joinFrames = received(game, gamemsg::kJoinRequest);
    ASSERT_EQ(joinFrames.size(), 1u);
    QMessage join = joinFrames[0].message();
    long long id = 0;
    join >> id;
    EXPECT_EQ(id, 0x100000099LL);
    const std::vector<unsigned int> fronts = requestIds(front);
    // Zero address requests confirm that the address came from the record.
    EXPECT_EQ(std::count(fronts.begin(), fronts.end(), frontmsg::kGameServerAddrRequest), 0);
}

TEST_F(LobbyRoadTest, AReconnectNoticeJoinsOnlyACachedMatch)
{
    serveJoins();
    // Lets the lobby's opening traffic finish before the first notice is sent.
    settle(front, SERVER_TYPE_FEP);
    // The notice carries the id as an int, so both matches in this test have small ids that
    // survive the cast.
    const auto notice = [this](long long matchId) {
        return StandInServer::frame(frontmsg::kReconnectPush, [this, matchId](QMessage& m) {
            m << 0 << static_cast<int>(matchId) << std::string(game.host()) << game.port() << 0;
        });
    };

    // Not cached: the game connection is pointed at the notice's server, nothing is sent.
    ConnectManager::getConnect(SERVER_TYPE_GAME)->resetAddrInfo("127.0.0.1", 1);
    ASSERT_TRUE(front.send(notice(0x31)));
    ASSERT_TRUE(stepUntil(
        [&] { return ConnectManager::getConnect(SERVER_TYPE_GAME)->getSvrAddr().second == game.port(); }));
    settle(game, SERVER_TYPE_GAME);
    EXPECT_TRUE(requestIds(game).empty());
    EXPECT_TRUE(switches.empty());

    // Cached: the join goes out and the table scene follows.
    MatchInfo& cached = HomeData::getInstance()->matchCache[0x32];
    // The cached match is completed before its notice goes out, because the join depends on
    // finding it in the cache.
    cached.matchId = 0x32;
    cached.kind = 1;
    cached.serverAddress = game.host();
    cached.serverPort = game.port();
    ASSERT_TRUE(front.send(notice(0x32)));
    ASSERT_TRUE(stepUntil([&] { return !switches.empty(); }));
    const std::vector<ReceivedFrame> joinFrames = received(game, gamemsg::kJoinRequest);
    // Counted over the whole test, so this also proves that the notice for the uncached match
    // caused no join later on.
    ASSERT_EQ(joinFrames.size(), 1u);
    QMessage join = joinFrames[0].message();
    long long id = 0;
    join >> id;
    EXPECT_EQ(id, 0x32);
}
