// The lobby model's frame and login road: the handler table, one message read by several
// listeners, the login reply, the profile, the account status, balances and notices.
#include "LobbyFixture.h"

#include "Scenes/Home/lobby/HomeScene.h"
#include "common/ChatInfoManager.h"
#include "engine/base/Diagnostics.h"

#include <algorithm>

using namespace lobbytest;

namespace {

// A chat group with a message stored before a login.
constexpr int kEarlierGroup = 91;

// The ids bound by this model's own topics (the others add theirs beside them).
const std::vector<unsigned long> kLobbyIds = {
    0x100202,
    0x100204,
    0x100205,
    0x10020e,
    0x100210,
    0x100212,
    0x100213,
    0x100214,
    0x100215,
    0x100217,
    0x100219,
    0x10021a,
    0x10021b,
    0x100302,
    0x100304,
    0x100306,
    0x100309,
    0x10030b,
    0x10030d,
    0x10030f,
    0x100310,
    0x100312,
    0x100313,
    0x100315,
    0x100317,
    0x100a02,
    0x100a04,
    0x100a06,
    0x100a0a,
    0x100a0c,
    0x100a0e,
    0x100a10,
    0x100a11,
    0x100a12,
    0x10220f,
    0x102211,
    0x102216,
};

// The values go out in wire order: result, cost, complete. Result 0 and 99 both lead on to the
// lobby in the tests below, while 1012 and 1019 bring up a box.
Frame loginReply(long long result, int cost = 30, bool complete = true)
{
    Frame f(0x100202);
    f << result << cost << complete;
    return f;
}

// The chips go out as 2^32 + 700, so a reader that keeps the low 32 bits shows 700. The dealer
// flag is the last value on the wire, which is why a cut at the end of the body reaches it first.
Frame profile(unsigned int accountId, int sex, bool dealer = false)
{
    Frame f(0x100204);
    f << 0LL << accountId << "Nick" << sex << 321LL << 4 << 50u << ((1LL << 32) + 700) << 6u << 7u
      << 13800000000LL << 8u << 1800000000LL << 2 << 99LL << dealer;
    return f;
}

// An accountId equal to the one in the last profile makes this the player's own status, which can
// change scenes. With another id it is a friend's status and updates that friend's record.
Frame accountStatus(int accountId, int inGame, int gameId, int kind, const std::string& host = "10.1.1.1",
    int port = 9100, bool online = true)
{
    Frame f(0x100306);
    f << 0 << accountId << online << 1234LL << inGame << gameId << kind << host << port;
    return f;
}

} // namespace

TEST_F(LobbyTest, BindsEveryLobbyIdInAscendingOrder)
{
    // A count of exactly 1 fails both for an id left unbound and for one bound twice, where the
    // model would handle a single message two times.
    const std::vector<unsigned long>& ids = home->getRegisteredIds();
    for (unsigned long id : kLobbyIds) {
        SCOPED_TRACE(id);
        EXPECT_EQ(std::count(ids.begin(), ids.end(), id), 1);
    }
    // Ascending up to the listeners the club topic adds after the table.
    const auto ordered = std::is_sorted_until(ids.begin(), ids.end());
    // The sorted run has to cover at least the 37 ids listed above. It may be longer, since ids of
    // the other topics stand among them.
    EXPECT_GE(static_cast<size_t>(ordered - ids.begin()), kLobbyIds.size());
    // Events are named by the id in decimal: 0x100202 is 1048576 + 514 = 1049090.
    EXPECT_EQ(HomeData::HomeMakeNotifyID(0x100202), "1049090");
}

TEST_F(LobbyTest, ModelListensBeforePagesAndRewindsForThem)
{
    // A page subscribes after the model and reads the followed list again from the start.
    std::vector<unsigned int> pageRead;
    // 1049093 is 0x100205 in decimal. Both listeners receive the same QMessage, and the model,
    // created in SetUp, has already read it to the end when this one runs. Unless the read
    // position goes back to the start between listeners, the count and ids read here would be
    // wrong.
    kit.dispatcher()->addCustomEventListener("1049093", [&](engine::EventCustom* event) {
        auto* msg = static_cast<QMessage*>(event->getUserData());
        int count = 0;
        *msg >> count;
        for (int i = 0; i < count; ++i) {
            unsigned int id = 0;
            *msg >> id;
            pageRead.push_back(id);
        }
    });
    Frame f(0x100205);
    f << 3 << 11u << 22u << 33u;
    deliver(f);
    EXPECT_EQ(home->followedAccountIds, (std::vector<unsigned int> { 11, 22, 33 }));
    EXPECT_EQ(pageRead, (std::vector<unsigned int> { 11, 22, 33 }));
    EXPECT_EQ(kit.eventCount("E_FOLLOW_LIST"), 1u);
}

// The reply is handled while the login scene runs, so it has to open the lobby, empty the chat
// store and send the requests. Result 99 counts as success for a new account, and an incomplete
// profile opens the modify-info page on top.
TEST_F(LobbyTest, LoginReplyInTheLoginSceneOpensTheLobbyAndStartsTheRequests)
{
    struct Case {
        const char* what;
        long long result;
        bool complete;
        bool newUser;
        bool profileAsked;
    };
    const Case cases[] = {
        { "registered account, profile complete", 0, true, false, false },
        { "new account", 99, true, true, false },
        { "profile to complete", 0, false, false, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case ends in the lobby, so this really switches back; enterScene does nothing when
        // the wanted scene is already running.
        enterScene(SCENE_LOGIN);
        // Drains what was sent before, so that the list compared at the end of the case holds just
        // the requests the reply caused.
        sentRequests();
        kit.clearEvents();
        // A message of an earlier login, which the reply empties away.
        ChatInfoManager::getInstance()->getChatMsgByGroup(kEarlierGroup).push_back(ChatMsgInfo());
        deliver(loginReply(c.result, 25, c.complete));
        EXPECT_EQ(UserData::getInstance()->isNewUser(), c.newUser);
        EXPECT_EQ(home->getCreateAdvanceMatchCost(), 25);
        EXPECT_EQ(home->isProfileComplete(), c.complete);
        EXPECT_EQ(SceneSwitcher::getRunningSceneId(), SCENE_HOME);
        auto* lobby = dynamic_cast<HomeScene*>(SceneSwitcher::getRunningScene());
        ASSERT_NE(lobby, nullptr);
        EXPECT_EQ(lobby->isModifyInfoPageAsked(), c.profileAsked);
        // A player who still has to complete the profile gets the page without its back button, so
        // it can't be left that way.
        if (c.profileAsked) {
            EXPECT_FALSE(lobby->isModifyInfoBackShown());
        }
        kit.step();
        EXPECT_NE(LoadingView::getInstance()->getParent(), nullptr);
        // The group must be empty before the chat history arrives, or messages of the earlier
        // login would stay in the list.
        EXPECT_TRUE(ChatInfoManager::getInstance()->getChatMsgByGroup(kEarlierGroup).empty());
        // Profile, clubs (asked for in the lobby), friends, agents, applications, agent
        // month statistics, then the chat history.
        EXPECT_EQ(idsOf(sentRequests()),
            (std::vector<unsigned int> {
                0x100203, 0x100405, 0x100301, 0x102101, 0x100a0d, 0x102201, 0x102001 }));
    }
}

// With the lobby already running, the same scene object has to survive the reply: the pointers are
// compared, so a freshly built lobby with the same id would fail too. Nothing is drained after
// entering, so the seven requests would also show any extra one sent by the switch.
TEST_F(LobbyTest, LoginReplyElsewhereOnlyRepeatsTheRequests)
{
    enterScene(SCENE_HOME);
    engine::Scene* lobby = SceneSwitcher::getRunningScene();
    deliver(loginReply(0));
    kit.step();
    EXPECT_EQ(SceneSwitcher::getRunningScene(), lobby);
    EXPECT_EQ(sentRequests().size(), 7u);
}

// Of these codes, 1012 alone drops the front-end connection; 1019 shows its box and keeps the
// socket. Either box leads to the sign-in scene once confirmed. Other codes, and a reply with no
// body, show nothing and leave the connection up.
TEST_F(LobbyTest, LoginFailuresShowTheirBoxes)
{
    struct Case {
        const char* what;
        long long result;
        const char* text; // null: no box
        bool closes;
    };
    const Case cases[] = {
        { "logged in elsewhere", 1012, "别处登录", true },
        { "account disabled", 1019, "账号已停用", false },
        { "other code", 5, nullptr, false },
        { "result missing", -1, nullptr, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enterScene(SCENE_HOME);
        // The scene may be the one of the case before, so leftover boxes go first; the count below
        // has to be this case's own. boxes() returns a copy, which lets the loop remove boxes
        // while it runs.
        for (MsgBox* box : boxes())
            box->removeFromParent();
        NetConnect* fep = ConnectManager::getConnect(SERVER_TYPE_FEP);
        sentRequests(); // the connection is up
        ASSERT_TRUE(fep->hasSocket());
        // -1 is a mark of this table and isn't sent: it stands for a frame without a body, where
        // reading the result itself fails.
        if (c.result == -1)
            deliver(Frame(0x100202));
        else
            deliver(loginReply(c.result));
        EXPECT_EQ(fep->hasSocket(), !c.closes);
        std::vector<MsgBox*> shown = boxes();
        ASSERT_EQ(shown.size(), c.text ? 1u : 0u);
        if (c.text) {
            EXPECT_EQ(shown[0]->getContentLabel()->getString(), c.text);
            kit.tap(engine::testkit::TestKit::centreOf(okButton(shown[0])));
            kit.step();
            EXPECT_EQ(SceneSwitcher::getRunningSceneId(), SCENE_LOGIN);
        }
        ConnectManager::getConnect(SERVER_TYPE_FEP)->resetAddrInfo(server.host(), server.port());
    }
}

// A profile is taken whole or not at all: in the cut frame the name arrives intact before the
// missing bytes, yet it stays empty. The event and the status request 0x100305 follow in every
// case, even after a failed reply.
TEST_F(LobbyTest, ProfileFillsTheUserAndAsksForTheOwnStatus)
{
    struct Case {
        const char* what;
        Bytes frame;
        const char* name;
        int sex;
        int chips;
    };
    // A failed reply carries its result and nothing after it.
    Frame failed(0x100204);
    failed << 3LL;
    const Case cases[] = {
        { "whole profile", profile(4242, 1).bytes(), "Nick", 1, 700 },
        { "sex neither 1 nor 2", profile(4242, 0).bytes(), "Nick", 2, 700 },
        { "failed reply", failed.bytes(), "", -1, 0 },
        { "cut short", profile(4242, 1).bytes(3), "", -1, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new user object per case keeps "Nick" and 700 chips of an earlier case from passing
        // for this one's result. The token set in SetUp goes with the old object and has to be set
        // again.
        UserData::destroyInstance();
        UserData::getInstance()->SetToken("dG9rZW4tZm9yLXRlc3RzLW9ubHk=");
        kit.clearEvents();
        // The default sex is read before delivery, so the failing cases, marked -1, compare
        // against whatever a new user starts with.
        const int freshSex = UserData::getInstance()->GetSex();
        deliver(c.frame);
        UserData* user = UserData::getInstance();
        EXPECT_EQ(user->GetUserName(), c.name);
        EXPECT_EQ(user->GetSex(), c.sex < 0 ? freshSex : c.sex);
        EXPECT_EQ(user->GetChipsNum(), c.chips);
        EXPECT_EQ(kit.eventCount("E_ID_REMAIN_VIPDAYS"), 1u);
        std::vector<ReceivedFrame> sent = sentRequests();
        // Each call to sentRequests() moves past what it returned, so this is the single request
        // of this case.
        ASSERT_EQ(idsOf(sent), std::vector<unsigned int> { 0x100305 });
        QMessage body = sent[0].message();
        int account = -1;
        body >> account;
        EXPECT_EQ(account, static_cast<int>(user->getAccountID()));
        EXPECT_FALSE(body.HasError());
    }
    EXPECT_NE(errorLog().find("UserInfoBack"), std::string::npos);
}

// The profile must come first, since it tells the model which account is its own and whether it is
// a dealer. The join links just record their calls, so a player in a game stays at the sign-in
// scene here; idle ones go to the lobby or the dealer scene.
TEST_F(LobbyTest, OwnAccountStatusDecidesTheScene)
{
    struct Case {
        const char* what;
        bool dealer;
        int inGame;
        int kind;
        int scene;
        std::vector<long long> matches;
        std::vector<long long> rooms;
    };
    const Case cases[] = {
        { "idle player", false, 0, 0, SCENE_HOME, {}, {} },
        { "idle dealer", true, 0, 0, SCENE_DEALER, {}, {} },
        { "in a hold'em match", false, 1, 1, SCENE_LOGIN, { -5 }, {} },
        { "in a baccarat room", false, 1, 2, SCENE_LOGIN, {}, { -5 } },
        { "in a game of another kind", false, 1, 7, SCENE_LOGIN, {}, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enterScene(SCENE_LOGIN);
        joinedMatches.clear();
        joinedRooms.clear();
        deliver(profile(4242, 1, c.dealer));
        // The match is the player's own, in the created list (the road of a match not cached
        // is the next test's).
        Frame created(0x100a02);
        created << 0 << 1;
        putUnionMatch(created, -5);
        deliver(created);
        // The game id travels as an int and the match id as a long long, so -5 must keep its sign
        // when widened; read as unsigned it would become 4294967291 and match nothing in the
        // created list.
        deliver(accountStatus(4242, c.inGame, -5, c.kind));
        kit.step();
        EXPECT_EQ(SceneSwitcher::getRunningSceneId(), c.scene);
        EXPECT_EQ(joinedMatches, c.matches);
        EXPECT_EQ(joinedRooms, c.rooms);
        if (c.kind == 1) {
            EXPECT_EQ(ConnectManager::getConnect(SERVER_TYPE_GAME)->getSvrAddr(),
                (std::pair<std::string, int>("10.1.1.1", 9100)));
        }
    }
    // This list isn't cleared between cases, so one entry proves that the baccarat case alone
    // joined a room.
    EXPECT_EQ(joinedRoomHosts, std::vector<std::string> { "10.1.1.1:9100" });
}

// A player back at sign-in who sits at a table he joined by its code in a run before: the
// cache does not hold the match, and a join by id would send nothing and leave him at the
// sign-in under the overlay. The joined list is asked for first; the match it brings is
// joined, and without it the player goes where one at no table goes.
TEST_F(LobbyTest, AStatusMatchTheCacheLacksIsLookedUpInTheJoinedList)
{
    struct Case {
        const char* what;
        bool dealer;
        int match;
        int result;
        std::vector<long long> listed;
        std::vector<long long> joins;
        int scene;
    };
    const Case cases[] = {
        { "listed", false, 88, 0, { 3, 88 }, { 88 }, SCENE_LOGIN },
        { "not listed", false, 88, 0, { 3 }, {}, SCENE_HOME },
        { "not listed, a dealer", true, 88, 0, {}, {}, SCENE_DEALER },
        { "list refused", false, 88, 6, {}, {}, SCENE_HOME },
        { "match 0", false, 0, 0, { 3 }, {}, SCENE_HOME },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enterScene(SCENE_LOGIN);
        joinedMatches.clear();
        deliver(profile(4242, 1, c.dealer));
        // Takes the 0x100305 request that the profile caused out of the way, leaving the lookup
        // alone in the next read.
        sentRequests();
        deliver(accountStatus(4242, 1, c.match, 1, "10.1.1.1", 9100));
        kit.step();
        // Until the joined list arrives there is one request, no join and no scene change. This
        // holds for match 0 as well.
        EXPECT_EQ(idsOf(sentRequests()), std::vector<unsigned int> { 0x100a05 });
        EXPECT_TRUE(joinedMatches.empty());
        EXPECT_EQ(SceneSwitcher::getRunningSceneId(), SCENE_LOGIN);

        Frame joined(0x100a06);
        joined << c.result;
        // A refused list ends after its result, so the count and entries are written for result 0
        // alone.
        if (c.result == 0) {
            joined << static_cast<int>(c.listed.size());
            for (long long id : c.listed)
                putUnionMatch(joined, id, "m", 9, "10.2.2.2", 7100);
        }
        deliver(joined);
        kit.step();
        EXPECT_EQ(joinedMatches, c.joins);
        EXPECT_EQ(SceneSwitcher::getRunningSceneId(), c.scene);
        // Only the status's own lookup: a later joined list joins nothing.
        deliver(joined);
        EXPECT_EQ(joinedMatches, c.joins);
        // The joined list put match 88 in the cache. Left there, the next case would find it and
        // join at once instead of sending 0x100a05.
        home->matchCache.clear();
    }
}

// One friend leaves one status outstanding. The reply brings the count to 0 and raises
// FriendlistEnd.
TEST_F(LobbyTest, StatusRepliesCountDownToTheEndOfTheFriendList)
{
    Frame friends(0x100302);
    friends << 0 << 1 << 77 << "pal" << 5LL << 0 << 0 << 0;
    deliver(friends);
    Frame pal(0x100304);
    pal << 0 << 77u << "pal" << 2 << 5LL << 3;
    deliver(pal);
    kit.clearEvents();
    deliver(accountStatus(77, 0, 0, 0, "", 0, true));
    EXPECT_EQ(kit.eventCount("FriendlistEnd"), 1u);
    ASSERT_NE(home->getPlayerInfoByID(77), nullptr);
    EXPECT_TRUE(home->getPlayerInfoByID(77)->online);
    EXPECT_EQ(home->getPlayerInfoByID(77)->statusTime, 1234);
    // A failed status counts nothing; a cut one counts but changes nothing.
    Frame failed(0x100306);
    failed << 4;
    deliver(failed);
    EXPECT_EQ(home->pendingStatusCount, 0);
    // The cut frame says offline, but the friend stays online: the record isn't touched unless the
    // whole status can be read. The count still drops, from 0 to -1.
    deliver(accountStatus(77, 0, 0, 0, "", 0, false), 2);
    EXPECT_EQ(home->pendingStatusCount, -1);
    EXPECT_TRUE(home->getPlayerInfoByID(77)->online);
    EXPECT_NE(errorLog().find("ResponseAccountStatus"), std::string::npos);
}

TEST_F(LobbyTest, BalancesAndNameNotices)
{
    Frame score(0x10020e);
    // Chips again exceed 32 bits: 2^32 + 9 is kept as 9.
    score << 15u << ((1LL << 32) + 9) << 0LL << 3u << 4u;
    deliver(score);
    UserData* user = UserData::getInstance();
    EXPECT_EQ(user->GetDiamonNum(), 15);
    EXPECT_EQ(user->GetChipsNum(), 9);
    EXPECT_EQ(user->GetGoldDiamonds(), 3);
    EXPECT_EQ(user->GetTickets(), 4);
    EXPECT_EQ(kit.eventCount("UserScoreChange"), 1u);
    // A cut push changes no balance at all.
    Frame other(0x10020e);
    other << 99u << 99LL << 0LL << 99u << 99u;
    // The diamonds, 99, come through whole before the cut, yet 15 remains, so the balances are
    // stored after the last read. The event count stays at the 1 of the first push.
    deliver(other, 2);
    EXPECT_EQ(user->GetDiamonNum(), 15);
    EXPECT_EQ(kit.eventCount("UserScoreChange"), 1u);

    Frame cost(0x100214);
    cost << 20;
    deliver(cost);
    // The price of a name change is kept in the model, the number of changes made in the user.
    EXPECT_EQ(home->getChangeNameCost(), 20);
    Frame times(0x100215);
    times << 2;
    deliver(times);
    EXPECT_EQ(user->getNameChangedTimes(), 2);
}

// Notices exist for 10, 5 and 0 minutes. At 0 confirming the box leads to the sign-in scene; any
// other number shows no box and logs one line.
TEST_F(LobbyTest, MaintenanceNotices)
{
    struct Case {
        int minutes;
        const char* text;
        int sceneAfter;
    };
    const Case cases[] = {
        { 10, "服务器将在10分钟后维护，请各位牌友尽快下线。", SCENE_HOME },
        { 5, "服务器将在5分钟后维护，请各位牌友尽快下线。", SCENE_HOME },
        { 0, "服务器已关闭维护，请稍后登录。", SCENE_LOGIN },
        { 3, nullptr, SCENE_HOME },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minutes);
        enterScene(SCENE_HOME);
        Frame f(0x100213);
        f << c.minutes;
        deliver(f);
        std::vector<MsgBox*> shown = boxes();
        ASSERT_EQ(shown.size(), c.text ? 1u : 0u);
        if (!c.text) {
            EXPECT_EQ(kit.console().count("serverWillCloseNotify leftMinits erro!"), 1u);
            continue;
        }
        EXPECT_EQ(shown[0]->getContentLabel()->getString(), c.text);
        engine::Node* button = okButton(shown[0]);
        kit.tap(engine::testkit::TestKit::centreOf(button));
        kit.step();
        EXPECT_EQ(SceneSwitcher::getRunningSceneId(), c.sceneAfter);
        EXPECT_TRUE(boxes().empty());
    }
}

TEST_F(LobbyTest, DisabledAccountPushAndLogOut)
{
    enterScene(SCENE_HOME);
    // This push has no body; its id alone brings up the box.
    deliver(Frame(0x10021b));
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0]->getContentLabel()->getString(), "账号已停用");

    // Log-out empties the user and the joined, played and public lists, not the created one.
    Frame played(0x100a04);
    played << 0 << 1;
    putUnionMatch(played, 1);
    deliver(played);
    Frame created(0x100a02);
    created << 0 << 1;
    putUnionMatch(created, 2);
    deliver(created);
    UserData::getInstance()->SetUserName("someone");
    home->LogOut();
    EXPECT_EQ(UserData::getInstance()->GetUserName(), "");
    EXPECT_TRUE(home->playedMatchIds.empty());
    // Match 1 was known through the played list alone, so its record goes with that list, while
    // match 2 is held by the created list and stays.
    EXPECT_EQ(home->getMatchInfoByMatchID(1), nullptr);
    EXPECT_NE(home->getMatchInfoByMatchID(2), nullptr);
}

// Unlike the tests that raise events directly, this one runs over the socket both ways. The frames
// are handled as the kit steps, hence the polling loops with a limit of kWait.
TEST_F(LobbyTest, LoginRequestConnectsAndTheConnectionSignsIn)
{
    home->RequestLoginUnionServer("unused");
    const auto deadline = std::chrono::steady_clock::now() + kWait;
    while (
        !server.waitForFrame(NetConnect::kFepLoginId, 1, 2ms) && std::chrono::steady_clock::now() < deadline)
        kit.step();
    EXPECT_EQ(server.countOf(NetConnect::kFepLoginId), 1u);
    // A reply the server sends reaches the model through the connection.
    server.send(loginReply(0, 44).bytes());
    const auto until = std::chrono::steady_clock::now() + kWait;
    // 44 differs from the helper's default of 30, so it can come from this reply alone. The wait
    // inside is a short pause whose result is ignored.
    while (home->getCreateAdvanceMatchCost() != 44 && std::chrono::steady_clock::now() < until) {
        kit.step();
        server.waitForFrame(0x100203, 1, 2ms);
    }
    EXPECT_EQ(home->getCreateAdvanceMatchCost(), 44);
}
