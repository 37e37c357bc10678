// The table scene as the player meets it: its widgets in their order, places and depths,
// entering and leaving the stage, the back key and the background, the voice channel, the
// end-of-match warning and the turn countdown on the wall clock.
#include "TableSceneFixture.h"

#include "Scenes/Game/controls/InteractiveLayer.h"
#include "Scenes/Game/model/CH_TexasAlgorithm.h"
#include "Scenes/Game/overlays/BringChipsView.h"
#include "Scenes/Game/overlays/StatisticsView.h"
#include "Scenes/Game/overlays/TimeWarningView.h"
#include "Scenes/Game/scene/DealerScene.h"
#include "Scenes/Game/scene/TableLayout.h"
#include "Scenes/Game/seats/HandCards.h"
#include "Scenes/Game/seats/PlayerView.h"
#include "Scenes/Home/model/AnalyticsReports.h"
#include "base/KeyboardDispatcher.h"
#include "common/EventNames.h"
#include "engine/base/TaskPool.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Animation.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "kit/Screenshot.h"
#include "network/AvartarView.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace tabletest;
using engine::Vec2;

class GameSceneTest : public TableSceneTest { };

// The time warnings on the scene (each removes itself 3.4 s after it shows).
size_t warnings(GameScene* scene)
{
    size_t n = 0;
    for (engine::Node* child : scene->getChildren())
        n += dynamic_cast<TimeWarningView*>(child) ? 1 : 0;
    return n;
}

// What the scene's scoreboard shows as the time or hands left ("" without a board).
std::string scoreboardTime(GameScene* scene)
{
    for (engine::Node* child : scene->getChildren()) {
        if (auto* board = dynamic_cast<StatisticsView*>(child))
            return board->getTimeLabel()->getString();
    }
    return "";
}

// The index of a direct child of the scene by name, or -1.
int childIndex(engine::Node* parent, const std::string& name)
{
    const auto& children = parent->getChildren();
    for (size_t i = 0; i < children.size(); ++i) {
        if (children[i]->getName() == name)
            return static_cast<int>(i);
    }
    return -1;
}

// The evaluator's tables come from a worker while the table opens, before any hand is judged:
// built by the first flop instead, they held up the main thread for tens of milliseconds.
TEST_F(GameSceneTest, OpeningTheTableBuildsTheHandTablesOnAWorker)
{
    if (texaslookup::readyLookup.load())
        GTEST_SKIP() << "an earlier test of this process built the tables";
    ASSERT_NE(openTable(table(6, 2)), nullptr);
    ASSERT_TRUE(engine::TaskPool::getInstance()->waitForIdle(kWait));
    EXPECT_NE(texaslookup::readyLookup.load(), nullptr);
}

TEST_F(GameSceneTest, EveryWidgetStandsInItsOrderPlaceAndDepth)
{
    GameScene* scene = openTable(table(9, -1));
    ASSERT_NE(scene, nullptr);
    struct Item {
        const char* name;
        const char* parent; // null: the scene
        Vec2 position;
        int depth;
    };
    // Permanent widgets in the order the table makes them.
    const Item items[] = {
        { "backdrop", nullptr, { 360, 640 }, 0 },
        { "table_felt", nullptr, { 0, 0 }, 0 },
        { "table_top", nullptr, { 0, 0 }, 0 },
        { "pot_total", nullptr, { 360, 708 }, 0 },
        { "wait_banner", nullptr, { 360, 713 }, 0 },
        { "info_bg", nullptr, { 103, 1063 }, 0 },
        { "match_type", nullptr, { 360, 632 }, 0 },
        { "match_name", nullptr, { 360, 605 }, 0 },
        { "blinds", nullptr, { 32, 1075 }, 0 },
        { "invite_code", nullptr, { 32, 1050 }, 0 },
        { "public_card_0", nullptr, { 200, 621 }, 256 },
        { "public_card_4", nullptr, { 520, 621 }, 256 },
        { "btn_see_turn", "table_top", { 440, 728 }, 0 },
        { "btn_see_river", "table_top", { 520, 728 }, 0 },
        { "seat_layer", nullptr, { 0, 0 }, 1 },
        // Above the seats and the chips, so that no avatar or chip hides an amount.
        { "bet_label_0", nullptr, Vec2(455, 243) + Vec2(23, 0), 2 },
        { "bet_label_8", nullptr, Vec2(555, 403) - Vec2(23, 0), 2 },
        { "dealer_button", nullptr, { 0, 0 }, 0 },
        { "hand_cards", nullptr, { 386, 94 }, 0 },
        { "interactive_layer", nullptr, { 0, 0 }, 255 },
        { "head_view", nullptr, { 0, 0 }, 256 },
        { "GiftInfoView", nullptr, { 0, 0 }, 255 },
        { "chat_view", nullptr, { 0, 0 }, 255 },
        { "bring_chips", nullptr, { 0, 0 }, 256 },
        { "type_prompt", nullptr, { 100, 1230 }, 257 },
        { "auth_banner", nullptr, { 360, 790 }, 0 },
    };
    // Siblings draw by depth, then in the order they were added.
    std::map<int, int> previousAtDepth;
    for (const Item& item : items) {
        SCOPED_TRACE(item.name);
        engine::Node* parent = item.parent ? kit.find(item.parent) : scene;
        ASSERT_NE(parent, nullptr);
        const int index = childIndex(parent, item.name);
        ASSERT_GE(index, 0) << kit.dumpTree(engine::testkit::TestKit::Dump::ALL);
        engine::Node* node = parent->getChildren()[static_cast<size_t>(index)];
        if (!item.parent) {
            auto previous = previousAtDepth.find(item.depth);
            if (previous != previousAtDepth.end()) {
                EXPECT_GT(index, previous->second) << "made in its turn";
            }
            previousAtDepth[item.depth] = index;
        }
        EXPECT_EQ(node->getLocalZOrder(), item.depth);
        if (std::string(item.name) != "dealer_button") {
            EXPECT_EQ(node->getPosition(), item.position);
        }
    }
    EXPECT_EQ(kit.find("table_felt")->getAnchorPoint(), Vec2(0, 0));
    EXPECT_FLOAT_EQ(kit.find("public_card_2")->getScale(), 0.62f);
    EXPECT_EQ(kit.find("public_card_2")->getPosition(), Vec2(360, 621));
    EXPECT_EQ(kit.find("bet_label_0")->getAnchorPoint(), Vec2(0, 0.5f));
    EXPECT_EQ(kit.find("bet_label_3")->getAnchorPoint(), Vec2(1, 0.5f));
    // Nine seat views on the seat layer, seat i at local position i.
    for (int seat = 0; seat < 9; ++seat) {
        SCOPED_TRACE(seat);
        ASSERT_EQ(scene->getPlayerView(seat)->getParent(), kit.find("seat_layer"));
        EXPECT_EQ(scene->getPlayerView(seat)->getLocalIdx(), seat);
    }
    // The label in the authorisation banner, at its centre.
    engine::Node* banner = kit.find("auth_banner");
    EXPECT_EQ(kit.find("auth_banner/auth_label")->getPosition(),
        Vec2(banner->getContentSize().width / 2, banner->getContentSize().height / 2));
    // What the reset leaves hidden, and the flip animation for the deal.
    for (const char* hidden : { "pot_total", "hand_cards", "type_prompt", "auth_banner", "btn_see_turn",
             "btn_see_river", "match_type", "match_name", "public_card_0", "public_card_4", "bring_chips" }) {
        SCOPED_TRACE(hidden);
        EXPECT_FALSE(engine::testkit::TestKit::isShown(kit.find(hidden)));
    }
    engine::Animation* flip = engine::AnimationCache::getInstance()->getAnimation("ANIMATION_FLIPCARD");
    ASSERT_NE(flip, nullptr);
    EXPECT_EQ(flip->getFrameCount(), 6u);
    EXPECT_FLOAT_EQ(flip->getDelayPerUnit(), 0.15f);
    EXPECT_EQ(flip->getLoops(), 1u);
}

TEST_F(GameSceneTest, EachTableSizeTakesItsPlacesAndLabels)
{
    struct Case {
        int seats;
        const SeatLayout* layout;
    };
    const Case cases[] = { { 9, getSeatLayout(9) }, { 6, getSeatLayout(6) }, { 7, getSeatLayout(6) } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seats);
        GameScene* scene = openTable(table(c.seats, -1));
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->getSeatCount(), c.layout->seatCount);
        for (int i = 1; i < c.layout->seatCount; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(scene->getSeatPosition(i), c.layout->seats[i]);
            EXPECT_EQ(scene->getBetChipPosition(i), c.layout->bets[i]);
            EXPECT_EQ(scene->getDealerPosition(i), c.layout->dealers[i]);
            ASSERT_NE(scene->getBetLabel(i), nullptr);
            EXPECT_EQ(scene->getBetLabel(i)->getPosition(), c.layout->bets[i] - BET_LABEL_OFFSET);
        }
        // The watcher's bottom seat has the nine-seat places at any table.
        EXPECT_EQ(scene->getSeatPosition(0), STANDING_SEAT_POS);
        EXPECT_EQ(scene->getBetChipPosition(0), STANDING_BET_POS);
        for (int i = c.layout->seatCount; i < 9; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(scene->getBetLabel(i), nullptr);
            if (c.seats == c.layout->seatCount) {
                EXPECT_FALSE(scene->getPlayerView(i)->isVisible()) << "no such place at this table";
            }
        }
    }
}

TEST_F(GameSceneTest, TheLabelsTellTheMatch)
{
    Snapshot s = table(6, -1);
    s.match.name = "Friday table";
    s.smallBlind = 5;
    s.bigBlind = 10;
    s.match.inviteCode = 424242;
    ASSERT_NE(openTable(s), nullptr);
    EXPECT_EQ(kit.findAs<engine::Label>("blinds")->getString(), "盲注5/10");
    EXPECT_EQ(kit.findAs<engine::Label>("invite_code")->getString(), "房间号424242");
    EXPECT_EQ(kit.findAs<engine::Label>("match_name")->getString(), "Friday table");
    EXPECT_EQ(kit.findAs<engine::Label>("match_type")->getString(), "私有局（中局）");
    EXPECT_FALSE(kit.find("match_type")->isVisible());
}

TEST_F(GameSceneTest, TheWaitingBannerFollowsTheMatch)
{
    struct Case {
        const char* what;
        int status;
        unsigned int owner;
        bool shown;
        const char* picture;
    };
    const Case cases[] = {
        { "a guest before the start", 0, 2002, true, "wait_host_begin.png" },
        { "the creator before the start (his waiting room instead)", 0, kSelfId, false, nullptr },
        { "started, waiting for players", 1, 2002, true, "wait_player_join.png" },
        { "ended", 3, 2002, false, nullptr },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Snapshot s = table(6, -1);
        s.matchStatus = c.status;
        s.match.ownerId = c.owner;
        GameScene* scene = openTable(s);
        ASSERT_NE(scene, nullptr);
        auto* banner = kit.findAs<engine::Sprite>("wait_banner");
        EXPECT_EQ(banner->isVisible(), c.shown);
        if (c.picture) {
            EXPECT_EQ(banner->getPictureName(), c.picture);
        }
        EXPECT_EQ(kit.find("UIGameStart") != nullptr, c.owner == kSelfId && c.status == 0)
            << "the creator's waiting room";
    }
}

TEST_F(GameSceneTest, OnTheStageTheTableListensAndLeavingTakesItAllAway)
{
    GameScene* scene = openTable(table(6, -1));
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(model->getGameScene(), scene);
    EXPECT_TRUE(KeyboardDispatcher::getInstance()->hasDelegate(scene));
    // The in-table handlers listen: Bob's neighbour sits down.
    ASSERT_TRUE(deliver(kSitNotice, [](QMessage& m) { m << 2003 << 2; }));
    EXPECT_TRUE(engine::testkit::TestKit::isShown(scene->getPlayerView(2)->getAvatar()));
    // The table's music, and the voice channel of the creator's id as a listener.
    EXPECT_EQ(engine::AudioRecorder::getInstance()->callsOf("playBackgroundMusic").size(), 1u);
    EXPECT_EQ(voiceCalls, std::vector<std::string>({ "show", "hide", "close", "show", "audience 2002" }));
    EXPECT_FALSE(kit.find("backdrop")->isVisible()) << "the video shows behind the table";

    voiceCalls.clear();
    kit.runScene();
    EXPECT_EQ(model->getGameScene(), nullptr);
    EXPECT_FALSE(KeyboardDispatcher::getInstance()->hasDelegate(scene));
    EXPECT_EQ(voiceCalls, std::vector<std::string>({ "close", "hide", "hide" }));
    EXPECT_EQ(engine::AudioRecorder::getInstance()->count("stopBackgroundMusic"), 1u);
    // Off the stage the in-table handlers are gone.
    const size_t seated = kit.eventCount(events::kPlayerSit);
    ASSERT_TRUE(deliver(kSitNotice, [](QMessage& m) { m << 2003 << 3; }));
    EXPECT_EQ(kit.eventCount(events::kPlayerSit), seated);
}

// A new player's table is reported once each time he comes to a table; nobody else's is.
TEST_F(GameSceneTest, ANewPlayerComingToTheTableIsReported)
{
    for (bool newUser : { true, false }) {
        SCOPED_TRACE(newUser);
        UserData::getInstance()->setNewUser(newUser);
        analytics::clearReports();
        ASSERT_NE(openTable(table(6, -1)), nullptr);
        size_t reported = 0;
        for (const analytics::Report& report : analytics::reports())
            reported += report.kind == "onEvent" && report.name == "REG进入游戏" && report.parameters.empty()
                ? 1
                : 0;
        EXPECT_EQ(reported, newUser ? 1u : 0u);
    }
    analytics::clearReports();
}

TEST_F(GameSceneTest, TheCreatorBroadcasts)
{
    Snapshot s = table(6, 0);
    s.match.ownerId = kSelfId;
    ASSERT_NE(openTable(s), nullptr);
    EXPECT_EQ(voiceCalls.back(), "broadcast " + std::to_string(kSelfId));
}

TEST_F(GameSceneTest, TheBackKeyKeepsThePlayerAtTheTable)
{
    GameScene* scene = openTable(table(6, 0));
    ASSERT_NE(scene, nullptr);
    scene->showTypePrompt();
    ASSERT_TRUE(kit.find("type_prompt")->isVisible());
    kit.pressBack();
    EXPECT_FALSE(kit.find("type_prompt")->isVisible());
    kit.pressBack();
    EXPECT_TRUE(switches.empty() || switches.back() == SCENE_GAME);
    EXPECT_EQ(kit.scene(), scene);

    // While the chart shows, a touch outside it hides it and reaches nothing under it.
    scene->showTypePrompt();
    const size_t sitRequests = server.countOf(kSitRequest);
    kit.tap(engine::testkit::TestKit::centreOf(scene->getPlayerView(3)->getSitdownButton()) + Vec2(0, 0));
    EXPECT_FALSE(kit.find("type_prompt")->isVisible());
    kit.step(3);
    EXPECT_EQ(server.countOf(kSitRequest), sitRequests);
    // A touch on the chart keeps it.
    scene->showTypePrompt();
    kit.tap(Vec2(100, 1230));
    EXPECT_TRUE(kit.find("type_prompt")->isVisible());
}

TEST_F(GameSceneTest, GoingToTheBackgroundLeavesForTheLobby)
{
    ASSERT_NE(openTable(table(6, 0)), nullptr);
    voiceCalls.clear();
    kit.dispatcher()->dispatchCustomEvent(events::kAppEnterBackground, nullptr);
    EXPECT_EQ(switches.back(), SCENE_HOME);
    EXPECT_EQ(ConnectManager::getConnect(SERVER_TYPE_GAME)->getState() & NetConnect::kStateConnected, 0);
    EXPECT_EQ(voiceCalls, std::vector<std::string>({ "close", "hide" }));
    // Coming back does nothing at the table.
    const size_t before = switches.size();
    kit.dispatcher()->dispatchCustomEvent(events::kAppEnterForeground, nullptr);
    EXPECT_EQ(switches.size(), before);
}

TEST_F(GameSceneTest, TheEndOfTheMatchIsWarnedOnce)
{
    // The match started at 1700000000 and runs 60 minutes.
    const std::time_t end = 1700000000 + 3600;
    struct Case {
        const char* what;
        std::vector<std::time_t> wallTimes; // one frame at each
        size_t warnings;
        bool snapshotAfterTwo = false; // the table rebuilt from the model after two frames
    };
    const Case cases[] = {
        { "121 s, then 120 s", { end - 121, end - 120 }, 1 },
        { "120 s seen over several frames", { end - 121, end - 120, end - 120, end - 120 }, 1 },
        { "a long frame jumps over 120 s: still warned", { end - 121, end - 119 }, 1 },
        { "a frame of minutes jumps from 10 to 1 left", { end - 600, end - 1 }, 1 },
        { "the table entered after the moment", { end - 100, end - 99 }, 0 },
        { "the end reached", { end - 5, end + 5 }, 0 },
        { "a snapshot at 120 s does not warn again", { end - 121, end - 120, end - 120 }, 1, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The table is joined at the first wall time.
        setWallTime(c.wallTimes.front());
        Snapshot s = table(6, 0);
        s.match.mode = 1;
        s.match.length = 60;
        GameScene* scene = openTable(s);
        ASSERT_NE(scene, nullptr);
        for (size_t i = 0; i < c.wallTimes.size(); ++i) {
            setWallTime(c.wallTimes[i]);
            if (i == 2 && c.snapshotAfterTwo)
                scene->setSnapshot();
            kit.step();
        }
        EXPECT_EQ(warnings(scene), c.warnings);
        // A snapshot clears the flag; the warning stays once a scene all the same.
        EXPECT_EQ(scene->isTimeWarningShown(), c.warnings > 0 && !c.snapshotAfterTwo);
    }
}

TEST_F(GameSceneTest, AMatchOfHandsIsWarnedTwoHandsBeforeItsEnd)
{
    Snapshot s = table(6, 0);
    s.match.mode = 2;
    s.match.length = 6; // the snapshot says 3 hands played
    GameScene* scene = openTable(s);
    ASSERT_NE(scene, nullptr);
    kit.step(2);
    EXPECT_EQ(warnings(scene), 0u);
    // The scoreboard, once open, gets the hands every frame.
    scene->onBtnStatistic();
    kit.step();
    EXPECT_EQ(scoreboardTime(scene), "已打手数 3/6");
    ASSERT_TRUE(deliver(kMatchStatusNotice, [](QMessage& m) { m << 0 << 2 << 1700000000LL << 4 << 0; }));
    kit.step(3);
    ASSERT_EQ(warnings(scene), 1u);
    EXPECT_TRUE(scene->isTimeWarningShown());
    ASSERT_TRUE(deliver(kMatchStatusNotice, [](QMessage& m) { m << 0 << 2 << 1700000000LL << 4 << 0; }));
    kit.step(3);
    EXPECT_EQ(warnings(scene), 1u) << "once a scene";
}

// Hands that jump past two left (a missed notice) still warn; none once it is over.
TEST_F(GameSceneTest, AMatchOfHandsJumpingPastTwoLeftIsWarnedToo)
{
    Snapshot s = table(6, 0);
    s.match.mode = 2;
    struct Case {
        const char* what;
        int handLimit; // 3 played at the join
        std::vector<int> handsPlayed; // one notice each
        size_t warnings;
    };
    const Case cases[] = {
        { "3 left, then 1", 6, { 3, 5 }, 1 },
        { "joined with 1 left, then the end", 4, { 3, 4 }, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s.match.length = c.handLimit;
        GameScene* scene = openTable(s);
        ASSERT_NE(scene, nullptr);
        for (int played : c.handsPlayed) {
            ASSERT_TRUE(deliver(
                kMatchStatusNotice, [played](QMessage& m) { m << 0 << 2 << 1700000000LL << played << 0; }));
            kit.step();
        }
        EXPECT_EQ(warnings(scene), c.warnings);
    }
}

TEST_F(GameSceneTest, TheScoreboardGetsTheTimeLeft)
{
    Snapshot s = table(6, 0);
    s.match.mode = 1;
    s.match.length = 90;
    GameScene* scene = openTable(s);
    ASSERT_NE(scene, nullptr);
    scene->onBtnStatistic();
    setWallTime(1700000000 + 61);
    kit.step();
    // 90 minutes less 61 s.
    EXPECT_EQ(scoreboardTime(scene), "剩余时间 01:28:59");
}

TEST_F(GameSceneTest, TheTurnCountsDownOnTheWallClock)
{
    Snapshot s = table(6, 0);
    s.thinkTime = 10000;
    GameScene* scene = openTable(s);
    ASSERT_NE(scene, nullptr);
    engine::ProgressTimer* ring = scene->getPlayerView(1)->getCountdownRing();
    // Bob's turn: his ring from full down to nothing in 10 s.
    ASSERT_TRUE(deliver(gamemsg::kTurnNotice, [](QMessage& m) { m << 1 << 20; }));
    EXPECT_EQ(scene->getCountdownSeat(), 1);
    kit.step();
    const float early = ring->getPercentage();
    EXPECT_GT(early, 95.0f);
    engine::Clock::getInstance()->advance(5);
    kit.step();
    EXPECT_NEAR(ring->getPercentage(), 50.0f, 1.0f) << "five seconds gone, however few frames";
    // Extra time starts the ring from full again, with the extra-time bubble.
    scene->addThinkTime(1, 10000);
    kit.step();
    EXPECT_GT(ring->getPercentage(), 99.0f);
    EXPECT_EQ(scene->getPlayerView(1)->getActionStatus(), PlayerView::kActionDelay);
    // Past its end the ring goes and nobody's turn runs.
    engine::Clock::getInstance()->advance(16);
    kit.step();
    EXPECT_EQ(scene->getCountdownSeat(), -1);
    EXPECT_FALSE(engine::testkit::TestKit::isShown(ring));
    EXPECT_EQ(soundCount("TimeUp.mp3"), 0u) << "another player's turn";
}

TEST_F(GameSceneTest, TheOwnTurnRingsOnceInItsLastThreeSeconds)
{
    Snapshot s = table(6, 0);
    s.thinkTime = 10000;
    GameScene* scene = openTable(s);
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(deliver(gamemsg::kTurnNotice, [](QMessage& m) { m << 0 << 20; }));
    EXPECT_TRUE(engine::testkit::TestKit::isShown(scene->getInteractiveLayer()->getActionLayer()));
    EXPECT_EQ(soundCount("WaitOperation.mp3"), 1u);
    engine::ProgressTimer* ring = scene->getInteractiveLayer()->getCountdownRing();
    engine::Clock::getInstance()->advance(6);
    kit.step();
    EXPECT_NEAR(ring->getPercentage(), 40.0f, 1.0f);
    EXPECT_EQ(soundCount("TimeUp.mp3"), 0u);
    engine::Clock::getInstance()->advance(2);
    kit.step(3);
    EXPECT_EQ(soundCount("TimeUp.mp3"), 1u) << "once a turn";
    // The own action ends the turn: the bar closes.
    ASSERT_TRUE(deliver(gamemsg::kActionNotice, [](QMessage& m) { m << 0 << 0 << 0 << 800 << 0 << 60; }));
    EXPECT_EQ(scene->getCountdownSeat(), -1);
    EXPECT_FALSE(engine::testkit::TestKit::isShown(scene->getInteractiveLayer()->getActionLayer()));
}

TEST_F(GameSceneTest, ACountdownAlreadyOverIsHiddenAtOnce)
{
    Snapshot s = midHand(6, 0);
    s.waitOpSeat = 1;
    s.waitOpTime = 0;
    GameScene* scene = openTable(s);
    ASSERT_NE(scene, nullptr);
    // The snapshot's turn had no time left: the first check (in the first frame) ended it.
    EXPECT_EQ(scene->getCountdownSeat(), -1);
    EXPECT_FALSE(engine::testkit::TestKit::isShown(scene->getPlayerView(1)->getCountdownRing()));
}

TEST_F(GameSceneTest, TheTableRenders)
{
    GameScene* scene = openTable(midHand(9, 0));
    ASSERT_NE(scene, nullptr);
    kit.step(10);
    EXPECT_TRUE(engine::testkit::screenshot(kit, "GameSceneMidHand"));
}

} // namespace

namespace {

using namespace tabletest;

class DealerSceneTest : public TableSceneTest { };

// The dealer's room broadcasts on the channel of the signed-in dealer's own account id while it
// is on the stage, and always closes it when it goes.
TEST_F(DealerSceneTest, ADealerBroadcastsOnTheChannelOfHisAccount)
{
    for (unsigned int dealer : { 1001u, 77u }) {
        SCOPED_TRACE(dealer);
        voiceCalls.clear();
        UserData::getInstance()->SetUserID(dealer);
        DealerScene* scene = DealerScene::create();
        ASSERT_NE(scene, nullptr);
        kit.runScene(scene);
        EXPECT_EQ(voiceCalls, std::vector<std::string>({ "broadcast " + std::to_string(dealer) }));
        EXPECT_TRUE(scene->getChildren().empty()) << "no widgets of its own";
        kit.runScene();
        EXPECT_EQ(voiceCalls.back(), "close");
    }
    // Leaving closes the channel even when nothing was opened (no platform linked).
    voicechannel::resetLinks();
    kit.runScene(DealerScene::create());
    kit.runScene();
    EXPECT_TRUE(kit.console().contains("voice channel: not linked; nothing to close"));
}

} // namespace
