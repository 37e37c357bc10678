// Playing in the baccarat room through touches: betting within the room's limits, the
// function layer's buttons and voice channels, the road panel, and a whole round.
#include "BaccaratSceneFixture.h"

#include "AppDelegate.h"
#include "Scenes/GameBJL/GameRecordPanel.h"
#include "Scenes/GameBJL/RoadPic.h"
#include "base/TextFormat.h"
#include "common/EventNames.h"

#include "engine/audio/AudioRecorder.h"
#include "engine/event/EventDispatcher.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/PageView.h"

#include <algorithm>
#include <functional>

namespace bjltest {
namespace {

std::string textOfId(const char* id)
{
    return TextTable::getInstance()->getTextByID(id);
}

class BaccaratPlayTest : public BaccaratSceneTest {
protected:
    GameOperation* betting() const
    {
        GameController* root = GameController::peekInstance();
        if (!root)
            return nullptr;
        for (Controller* controller : root->getChildren()) {
            if (auto* operation = dynamic_cast<GameOperation*>(controller))
                return operation;
        }
        return nullptr;
    }
    std::string tip() { return textOf(widget("Tips_SoftTxt")); }
    std::string mine(int type) { return textOf(child(("other_bet_" + std::to_string(type)), "my_number")); }
    size_t thrown() { return widget("chip_Panel_area")->getChildren().size(); }
    void raise(const char* name)
    {
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(name);
    }
    GameRecordPanel* panel(size_t index = 0)
    {
        size_t seen = 0;
        for (engine::Node* node : GameBJLScene::peekInstance()->getChildren()) {
            if (auto* found = dynamic_cast<GameRecordPanel*>(node)) {
                if (seen++ == index)
                    return found;
            }
        }
        return nullptr;
    }
};

TEST_F(BaccaratPlayTest, BetsStayWithinTheLimitsAndAreConfirmedInAreaOrder)
{
    // Area 1 of mode 1 takes 100 to 1000; chips 2 and 4 are worth 50 and 500. Area 6 is
    // given no limits.
    std::vector<BJLBetCfg>& mode1 = ConfigManager::getInstance()->getBJLBetLimitCfg()[1];
    for (BJLBetCfg& row : mode1) {
        if (row.BetType == 1) {
            row.BetMin = 100;
            row.BetMax = 1000;
        }
    }
    mode1.erase(
        std::remove_if(mode1.begin(), mode1.end(), [](const BJLBetCfg& row) { return row.BetType == 6; }),
        mode1.end());
    ASSERT_NE(enterRoom(), nullptr);
    ASSERT_TRUE(state(GameModel::kStateBetting, 15));
    ASSERT_TRUE(widget("bac_yes")->isVisible());

    // No chip chosen yet.
    ASSERT_TRUE(kit.tap("Radio_1/Betarea"));
    EXPECT_EQ(tip(), textOfId("BJL_NEED_CHOOSE_CHIP"));

    struct Step {
        const char* chip;
        const char* area;
        std::string tip; // empty: accepted
        int total; // the area's own total afterwards
    };
    const Step steps[] = {
        { "PageView/chip_2", "Radio_1/Betarea", formatText(textOfId("BJL_OUT_LIMIT_MIN"), 100), 0 },
        { "PageView/chip_4", "Radio_1/Betarea", "", 500 },
        { nullptr, "Radio_1/Betarea", "", 1000 },
        { "PageView/chip_2", "Radio_1/Betarea", formatText(textOfId("BJL_OUT_LIMIT_MAX"), 1000), 1000 },
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.area);
        widget("Tips_SoftTxt")->setString("");
        if (step.chip) {
            ASSERT_TRUE(kit.tap(step.chip));
        }
        ASSERT_TRUE(kit.tap(step.area));
        EXPECT_EQ(tip(), step.tip);
        EXPECT_EQ(betting()->getBetButtonValue(1), step.total);
    }
    EXPECT_EQ(mine(1), "1000");
    EXPECT_EQ(thrown(), 2u);
    auto* chosen = dynamic_cast<engine::ui::CheckBox*>(kit.find("PageView/chip_2"));
    ASSERT_NE(chosen, nullptr);
    EXPECT_TRUE(chosen->isSelected());

    // An area without limits refuses every chip.
    ASSERT_TRUE(kit.tap("Radio_6/Betarea"));
    EXPECT_EQ(tip(), formatText(textOfId("BJL_OUT_LIMIT_MAX"), 0));

    ASSERT_TRUE(kit.tap("PageView/chip_4"));
    ASSERT_TRUE(kit.tap("Radio_3/Betarea"));
    ASSERT_TRUE(kit.tap("bac_yes"));
    const std::vector<peers::ReceivedFrame> bets = sent(gamemsg::kBaccaratBetRequest);
    EXPECT_EQ(ints(bets[0], 5), (std::vector<int> { 2, 1, 1000, 3, 500 }));
    EXPECT_TRUE(widget("Tips_wait")->isVisible());

    // Refused: the bet stays for another try.
    ASSERT_TRUE(deliver(gamemsg::kBaccaratBetReply, [](QMessage& m) { m << 3; }));
    EXPECT_EQ(tip(), textOfId("BJL_BET_FAIL"));
    EXPECT_FALSE(widget("Tips_wait")->isVisible());
    EXPECT_TRUE(widget("bac_yes")->isVisible());
    EXPECT_EQ(thrown(), 3u);

    // Cancel: nothing highlighted, yet the chosen chip is still the one thrown.
    ASSERT_TRUE(kit.tap("bac_no"));
    EXPECT_EQ(thrown(), 0u);
    EXPECT_EQ(mine(1), "0");
    EXPECT_FALSE(child("other_bet_1", "palyebg")->isVisible());
    EXPECT_FALSE(dynamic_cast<engine::ui::CheckBox*>(kit.find("PageView/chip_4"))->isSelected());
    ASSERT_TRUE(kit.tap("Radio_3/Betarea"));
    EXPECT_EQ(mine(3), "500");

    // Nothing accepted yet: repeat does nothing. Nothing pending: confirm refuses.
    ASSERT_TRUE(kit.tap("bac_default"));
    EXPECT_EQ(mine(3), "500");
    ASSERT_TRUE(kit.tap("bac_no"));
    widget("Tips_SoftTxt")->setString("");
    ASSERT_TRUE(kit.tap("bac_yes"));
    EXPECT_EQ(tip(), textOfId("BJL_NO_BET"));
    EXPECT_EQ(server.countOf(gamemsg::kBaccaratBetRequest), 1u);

    // Accepted: the buttons go and the bet is recorded for the next round.
    ASSERT_TRUE(kit.tap("Radio_3/Betarea"));
    ASSERT_TRUE(kit.tap("bac_yes"));
    EXPECT_EQ(sent(gamemsg::kBaccaratBetRequest, 2).size(), 2u);
    ASSERT_TRUE(deliver(gamemsg::kBaccaratBetReply, [](QMessage& m) { m << 0; }));
    EXPECT_EQ(tip(), textOfId("BJL_BET_SUCCESS"));
    EXPECT_FALSE(widget("bac_yes")->isVisible());
    EXPECT_FALSE(widget("PageView")->isVisible());
    EXPECT_EQ(betting()->getRecordBet(),
        (std::map<BACCARAT_BET_TYPE, std::vector<int>> { { BACCARAT_BET_TYPE_3, { 3 } } }));

    // The next round clears the table; repeat places the recorded bet at once.
    ASSERT_TRUE(deliver(
        gamemsg::kBaccaratBetTotalsNotice, [](QMessage& m) { m << 1 << 3 << 700 << 1 << 3 << 4 << 2000; }));
    EXPECT_EQ(textOf(child("Radio_3", "all_chip")), "2000");
    EXPECT_TRUE(child("other_bet_3", "anchorbg")->isVisible());
    ASSERT_TRUE(state(GameModel::kStateWaiting));
    EXPECT_EQ(thrown(), 0u);
    EXPECT_EQ(textOf(child("Radio_3", "all_chip")), "0");
    EXPECT_FALSE(child("other_bet_3", "anchorbg")->isVisible());
    EXPECT_FALSE(widget("bac_yes")->isVisible());
    ASSERT_TRUE(state(GameModel::kStateBetting, 15));
    ASSERT_TRUE(kit.tap("bac_default"));
    EXPECT_EQ(mine(3), "500");
    ASSERT_EQ(thrown(), 1u);
    const engine::Rect area = GameLayer::peekInstance()->getBetButtonRect(3);
    EXPECT_TRUE(area.containsPoint(widget("chip_Panel_area")->getChildren()[0]->getPosition()))
        << "placed without a flight";
}

// The shipped limits of the room's mode: a chip of 100 goes on each of the seven areas, and
// the confirm sends the seven bets in area order.
TEST_F(BaccaratPlayTest, EveryAreaTakesAChipUnderTheShippedLimits)
{
    ASSERT_NE(enterRoom(), nullptr);
    ASSERT_TRUE(state(GameModel::kStateBetting, 15));
    ASSERT_TRUE(kit.tap("PageView/chip_3"));
    for (int area = 1; area <= 7; ++area) {
        SCOPED_TRACE(area);
        widget("Tips_SoftTxt")->setString("");
        ASSERT_TRUE(kit.tap("Radio_" + std::to_string(area) + "/Betarea"));
        EXPECT_EQ(tip(), "");
        EXPECT_EQ(betting()->getBetButtonValue(area), 100);
        EXPECT_EQ(mine(area), "100");
    }
    EXPECT_EQ(thrown(), 7u);
    kit.step(20);
    EXPECT_TRUE(engine::testkit::screenshot(kit, "BaccaratBetOnEveryArea"));
    ASSERT_TRUE(kit.tap("bac_yes"));
    const std::vector<peers::ReceivedFrame> bets = sent(gamemsg::kBaccaratBetRequest);
    ASSERT_EQ(bets.size(), 1u);
    EXPECT_EQ(
        ints(bets[0], 15), (std::vector<int> { 7, 1, 100, 2, 100, 3, 100, 4, 100, 5, 100, 6, 100, 7, 100 }));
}

TEST_F(BaccaratPlayTest, AnotherEnterReplyBuildsTheChipPagesAnew)
{
    ASSERT_NE(enterRoom(), nullptr);
    auto* pages = dynamic_cast<engine::ui::PageView*>(widget("PageView"));
    ASSERT_NE(pages, nullptr);
    const size_t built = pages->getPageCount();
    ASSERT_GT(built, 0u);
    for (int enter = 0; enter < 3; ++enter) {
        ASSERT_TRUE(deliver(gamemsg::kBaccaratJoinReply, [](QMessage& m) {
            writeEnter(m, 0, Room(), Round(), Result());
            writeJoinTail(m, JoinTail());
        }));
        kit.step();
    }
    EXPECT_EQ(pages->getPageCount(), built);
    ASSERT_TRUE(state(GameModel::kStateBetting, 15));
    ASSERT_TRUE(kit.tap("PageView/chip_2"));
    auto* chosen = dynamic_cast<engine::ui::CheckBox*>(kit.find("PageView/chip_2"));
    ASSERT_NE(chosen, nullptr);
    EXPECT_TRUE(chosen->isSelected()) << "the chips of the pages built last answer";
}

TEST_F(BaccaratPlayTest, AChipOfAnotherPageFliesFromThatSide)
{
    ASSERT_NE(enterRoom(), nullptr);
    ASSERT_TRUE(state(GameModel::kStateBetting, 15));
    ASSERT_TRUE(kit.tap("chip_rigt"));
    kit.step(20);
    ASSERT_TRUE(kit.tap("PageView/chip_6"));
    ASSERT_TRUE(kit.tap("chip_lift"));
    kit.step(20);
    ASSERT_EQ(GameLayer::peekInstance()->getCurPageIdx(), 0);
    ASSERT_TRUE(kit.tap("Radio_2/Betarea"));
    ASSERT_EQ(thrown(), 1u);
    const engine::Vec2 right = widget("source_action_right_area")->convertToWorldSpace(engine::Vec2(0, 0));
    engine::Node* chip = widget("chip_Panel_area")->getChildren()[0];
    EXPECT_FLOAT_EQ(chip->getPositionX(), right.x);
    EXPECT_FLOAT_EQ(chip->getPositionY(), right.y);

    // A chip of the page shown flies from its own button; of an earlier page, from the left.
    ASSERT_TRUE(kit.tap("chip_rigt"));
    kit.step(20);
    ASSERT_TRUE(kit.tap("PageView/chip_7"));
    ASSERT_TRUE(kit.tap("Radio_1/Betarea"));
    ASSERT_EQ(thrown(), 2u);
    engine::Node* own = kit.find("PageView/chip_7");
    const engine::Vec2 button = own->convertToWorldSpace(
        engine::Vec2(own->getContentSize().width / 2, own->getContentSize().height / 2));
    EXPECT_NEAR(widget("chip_Panel_area")->getChildren()[1]->getPositionX(), button.x, 1e-3);
    GameOperation* operation = betting();
    operation->onTouchChip(0);
    operation->addBet(3, 0, true);
    const engine::Vec2 left = widget("source_action_left_area")->convertToWorldSpace(engine::Vec2(0, 0));
    ASSERT_EQ(thrown(), 3u);
    EXPECT_FLOAT_EQ(widget("chip_Panel_area")->getChildren()[2]->getPositionX(), left.x);
}

TEST_F(BaccaratPlayTest, OwnBetsFoundOnJoiningAreShownWithoutBetting)
{
    JoinTail tail;
    tail.ownBets = { { 2, 300 } };
    ASSERT_NE(enterRoom(Round(), tail), nullptr);
    EXPECT_EQ(mine(2), "300");
    EXPECT_TRUE(child("other_bet_2", "palyebg")->isVisible());
    EXPECT_EQ(betting()->getBetButtonValue(2), 0) << "shown only, not pending";
    EXPECT_FALSE(widget("bac_yes")->isVisible());
    EXPECT_FALSE(widget("PageView")->isVisible());
    // The server holds them: they stay through the deal.
    ASSERT_TRUE(state(GameModel::kStateDealing));
    EXPECT_EQ(mine(2), "300");
}

// Only a bet the server accepted stays on the table when the betting closes: chips not
// confirmed, or refused, would stand on an area through the result as if they were bet.
// Each case is a round of its own in one room; the others' totals stay in every one.
TEST_F(BaccaratPlayTest, WhenTheBettingClosesOnlyAnAcceptedBetStaysOnTheTable)
{
    struct Case {
        const char* what;
        bool confirmed;
        int replyCode;
        size_t chipsLeft;
        const char* ownLeft;
    };
    const Case cases[] = {
        { "not confirmed", false, 0, 0, "0" },
        { "refused", true, 3, 0, "0" },
        { "accepted", true, 0, 2, "1000" },
    };
    ASSERT_NE(enterRoom(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(state(GameModel::kStateWaiting));
        ASSERT_TRUE(state(GameModel::kStateBetting, 15));
        ASSERT_TRUE(kit.tap("PageView/chip_4"));
        ASSERT_TRUE(kit.tap("Radio_1/Betarea"));
        ASSERT_TRUE(kit.tap("Radio_1/Betarea"));
        ASSERT_EQ(mine(1), "1000");
        if (c.confirmed) {
            ASSERT_TRUE(kit.tap("bac_yes"));
            const int code = c.replyCode;
            ASSERT_TRUE(deliver(gamemsg::kBaccaratBetReply, [=](QMessage& m) { m << code; }));
        }
        ASSERT_TRUE(
            deliver(gamemsg::kBaccaratBetTotalsNotice, [](QMessage& m) { m << 0 << 1 << 1 << 4 << 3000; }));

        ASSERT_TRUE(state(GameModel::kStateDealing));
        EXPECT_EQ(thrown(), c.chipsLeft);
        EXPECT_EQ(betting()->getChips().size(), c.chipsLeft == 0 ? 0u : 1u);
        EXPECT_EQ(mine(1), c.ownLeft);
        EXPECT_EQ(child("other_bet_1", "palyebg")->isVisible(), c.chipsLeft != 0);
        EXPECT_EQ(textOf(child("Radio_1", "all_chip")), "3000");
        ASSERT_TRUE(deliver(gamemsg::kBaccaratResultNotice, [](QMessage& m) { writeResult(m, Result()); }));
        ASSERT_TRUE(state(GameModel::kStateResult));
        EXPECT_EQ(thrown(), c.chipsLeft);
        EXPECT_EQ(mine(1), c.ownLeft);
    }
    // The accepted bet is still the one repeated.
    EXPECT_EQ(betting()->getRecordBet(),
        (std::map<BACCARAT_BET_TYPE, std::vector<int>> { { BACCARAT_BET_TYPE_1, { 3, 3 } } }));
}

// A bet area takes the chosen chip only while betting is open for the player: the round
// takes bets and no bet of theirs stands. Elsewhere the chip row is hidden, yet the areas
// still answer touches.
TEST_F(BaccaratPlayTest, AnAreaTakesAChipOnlyWhileBettingIsOpen)
{
    struct Case {
        const char* what;
        std::function<void()> then; // after the chip was chosen in a betting round
        bool takes;
    };
    const auto bet = [this] {
        ASSERT_TRUE(kit.tap("Radio_1/Betarea"));
        ASSERT_TRUE(kit.tap("bac_yes"));
        ASSERT_TRUE(deliver(gamemsg::kBaccaratBetReply, [](QMessage& m) { m << 0; }));
    };
    const Case cases[] = {
        { "betting", [] {}, true },
        { "the bet refused",
            [this] {
                ASSERT_TRUE(kit.tap("Radio_1/Betarea"));
                ASSERT_TRUE(kit.tap("bac_yes"));
                ASSERT_TRUE(deliver(gamemsg::kBaccaratBetReply, [](QMessage& m) { m << 3; }));
            },
            true },
        { "the bet accepted", bet, false },
        { "the bet accepted, betting pushed again",
            [&] {
                bet();
                ASSERT_TRUE(state(GameModel::kStateBetting, 9));
            },
            false },
        { "dealing", [this] { ASSERT_TRUE(state(GameModel::kStateDealing)); }, false },
        { "the result", [this] { ASSERT_TRUE(state(GameModel::kStateResult)); }, false },
        { "waiting", [this] { ASSERT_TRUE(state(GameModel::kStateWaiting)); }, false },
    };
    ASSERT_NE(enterRoom(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(state(GameModel::kStateWaiting));
        ASSERT_TRUE(state(GameModel::kStateBetting, 15));
        ASSERT_TRUE(kit.tap("PageView/chip_3"));
        c.then();
        if (HasFatalFailure())
            return;
        EXPECT_EQ(widget("PageView")->isVisible(), c.takes);
        const size_t before = thrown();
        const int total = betting()->getBetButtonValue(2);
        widget("Tips_SoftTxt")->setString("");
        ASSERT_TRUE(kit.tap("Radio_2/Betarea"));
        EXPECT_EQ(thrown(), before + (c.takes ? 1 : 0));
        EXPECT_EQ(betting()->getBetButtonValue(2), total + (c.takes ? 100 : 0));
        EXPECT_EQ(tip(), "");
    }
}

TEST_F(BaccaratPlayTest, TheCountdownRunsOnTheFrameClock)
{
    ASSERT_NE(enterRoom(), nullptr);
    ASSERT_TRUE(state(GameModel::kStateBetting, 75));
    // The frame that handled the state already counted its own time.
    EXPECT_EQ(textOf(widget("game_time_branch")), "1");
    EXPECT_EQ(textOf(widget("game_time_second")), "14");
    kit.stepSeconds(14);
    EXPECT_EQ(textOf(widget("game_time_second")), "0");
    EXPECT_EQ(textOf(widget("game_time_branch")), "1");
    kit.stepSeconds(62);
    EXPECT_EQ(textOf(widget("game_time_branch")), "0");
    EXPECT_EQ(textOf(widget("game_time_second")), "0");
    ASSERT_TRUE(state(GameModel::kStateBetting, 30));
    ASSERT_TRUE(state(GameModel::kStateDealing));
    EXPECT_EQ(textOf(widget("game_time_second")), "0");
}

// Entering a room that takes bets, the enter reply's number after the round's state is the
// betting's seconds left: the state push that carries them came before the player did.
TEST_F(BaccaratPlayTest, EnteringDuringBettingCountsDownTheSecondsLeft)
{
    struct Case {
        const char* what;
        int state;
        const char* shown; // minutes:seconds once in the room
        const char* later; // ten seconds on
    };
    const Case cases[] = {
        { "betting", GameModel::kStateBetting, "1:9", "0:59" },
        { "dealing", GameModel::kStateDealing, "0:0", "0:0" },
        { "waiting", GameModel::kStateWaiting, "0:0", "0:0" },
    };
    const auto clock
        = [this] { return textOf(widget("game_time_branch")) + ":" + textOf(widget("game_time_second")); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Round round;
        round.state = c.state;
        round.extraValue = 70;
        ASSERT_NE(enterRoom(round), nullptr);
        EXPECT_EQ(clock(), c.shown);
        kit.stepSeconds(10);
        EXPECT_EQ(clock(), c.later);
    }
    // The state push still sets the time.
    ASSERT_TRUE(state(GameModel::kStateBetting, 30));
    EXPECT_EQ(clock(), "0:29");
}

TEST_F(BaccaratPlayTest, TheFunctionLayerOfAPlayer)
{
    writeClip("bjl_bgm.mp3", 60);
    ASSERT_NE(enterRoom(), nullptr);
    EXPECT_EQ(voiceCalls, (std::vector<std::string> { "visible", "mute", "audience 2002" }));
    GameOperationLayer* layer = GameOperationLayer::peekInstance();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->getWidget("Button_change_type")->isVisible());
    EXPECT_TRUE(layer->getWidget("Button_exitroom")->isVisible());
    EXPECT_FALSE(layer->getWidget("Button_closeroom")->isVisible());
    EXPECT_FALSE(layer->getWidget("muen_Panel")->isVisible());
    voiceCalls.clear();
    layer->switchLiveRoom(LIVE_ROOM_CREATOR);
    EXPECT_TRUE(voiceCalls.empty());

    ASSERT_TRUE(kit.tap("Button_change_type"));
    EXPECT_EQ(voiceCalls, (std::vector<std::string> { "visible", "mute", "audience 9090" }));
    EXPECT_EQ(layer->getLiveRoom(), LIVE_ROOM_LIVE);

    // Away and back: muted while away, and a listener, muted before, stays muted on return.
    voiceCalls.clear();
    raise(events::kAppEnterBackground);
    raise(events::kAppEnterForeground);
    EXPECT_EQ(voiceCalls, (std::vector<std::string> { "mute", "mute" }));

    // The sound switch: off stops the music and every sound; on plays the room's music.
    AudioManager* audio = AudioManager::getInstance();
    ASSERT_TRUE(audio->isBackMusicOn());
    auto* sound = dynamic_cast<engine::ui::Button*>(layer->getWidget("Button_closemuise").get());
    ASSERT_TRUE(kit.tap("Button_muen"));
    EXPECT_TRUE(layer->getWidget("muen_Panel")->isVisible());
    engine::AudioRecorder::getInstance()->clear();
    ASSERT_TRUE(kit.tap("Button_closemuise"));
    EXPECT_FALSE(layer->getWidget("muen_Panel")->isVisible());
    EXPECT_FALSE(audio->isBackMusicOn());
    EXPECT_FALSE(audio->isSoundOn());
    EXPECT_GE(engine::AudioRecorder::getInstance()->count("stop"), 1u) << "the music";
    EXPECT_EQ(sound->getRendererNormal()->describeText(), "Baccarat/sound_on.png");
    ASSERT_TRUE(kit.tap("Button_muen"));
    ASSERT_TRUE(kit.tap("Button_closemuise"));
    EXPECT_TRUE(audio->isBackMusicOn());
    EXPECT_EQ(sound->getRendererNormal()->describeText(), "Baccarat/sound_off.png");
    const std::vector<engine::AudioCall> plays = engine::AudioRecorder::getInstance()->callsOf("play2d");
    ASSERT_FALSE(plays.empty());
    EXPECT_EQ(plays.back().path, BJLConfig::getInstance()->getString("game_bgm", ""));

    // Leaving: the request goes out, the room ends, the lobby comes back.
    ASSERT_TRUE(kit.tap("Button_muen"));
    ASSERT_TRUE(kit.tap("Button_exitroom"));
    EXPECT_EQ(sent(gamemsg::kBaccaratLeaveRequest).size(), 1u);
    EXPECT_EQ(GameModel::peekInstance(), nullptr);
    EXPECT_EQ(GameController::peekInstance(), nullptr);
    EXPECT_EQ(switches.back(), SCENE_HOME);

    // Another scene replaces the room's, which goes with its layers and leaves the channel;
    // the next room is built afresh.
    voiceCalls.clear();
    kit.runScene();
    kit.step();
    EXPECT_EQ(GameBJLScene::peekInstance(), nullptr);
    EXPECT_EQ(GameLayer::peekInstance(), nullptr);
    EXPECT_EQ(GameOperationLayer::peekInstance(), nullptr);
    EXPECT_EQ(voiceCalls, (std::vector<std::string> { "close", "hidden" }));
    SceneSwitcher::reset();
    GameLayer* again = enterRoom();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(textOf(child("head_bg", "all_chip")), "0") << "nothing of the last room's table";
    EXPECT_EQ(GameOperationLayer::peekInstance()->getLiveRoom(), LIVE_ROOM_CREATOR);
}

TEST_F(BaccaratPlayTest, TheFunctionLayerOfTheCreator)
{
    Room room;
    room.creatorId = kSelfId;
    room.liveChannelId = 0;
    ASSERT_NE(enterRoom(Round(), JoinTail(), room), nullptr);
    // The creator broadcasts with the microphone on.
    EXPECT_EQ(voiceCalls, (std::vector<std::string> { "visible", "unmute", "broadcast 1001" }));
    GameOperationLayer* layer = GameOperationLayer::peekInstance();
    EXPECT_FALSE(layer->getWidget("Button_change_type")->isVisible());
    EXPECT_TRUE(layer->getWidget("Button_closeroom")->isVisible());
    EXPECT_FALSE(layer->getWidget("Button_exitroom")->isVisible());

    // A room without a live channel stays on the creator's.
    layer->switchLiveRoom(LIVE_ROOM_LIVE);
    EXPECT_EQ(tip(), textOfId("live_switch_fail"));
    EXPECT_EQ(layer->getLiveRoom(), LIVE_ROOM_CREATOR);

    // Away and back: the broadcaster's microphone is given back on return.
    voiceCalls.clear();
    raise(events::kAppEnterBackground);
    raise(events::kAppEnterForeground);
    EXPECT_EQ(voiceCalls, (std::vector<std::string> { "mute", "unmute" }));

    ASSERT_TRUE(kit.tap("Button_muen"));
    ASSERT_TRUE(kit.tap("Button_closeroom"));
    EXPECT_EQ(sent(gamemsg::kEndRoomRequest).size(), 1u);
    EXPECT_EQ(GameModel::peekInstance(), nullptr);
    EXPECT_EQ(switches.back(), SCENE_HOME);
}

TEST_F(BaccaratPlayTest, TheRoadPanelShowsLimitsRoadsAndCounters)
{
    struct Amount {
        int amount;
        const char* text;
    };
    for (const Amount& a : { Amount { 999, "999" }, Amount { 1000, "1k" }, Amount { 1500, "1k" },
             Amount { 25000, "25k" }, Amount { 0, "0" } }) {
        SCOPED_TRACE(a.amount);
        EXPECT_EQ(GameRecordPanel::getLimitString(a.amount), a.text);
    }

    ASSERT_NE(enterRoom(), nullptr);
    ASSERT_TRUE(kit.tap("Button_Baccarat_Record"));
    kit.step();
    GameRecordPanel* first = panel();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(sent(gamemsg::kBaccaratRecordRequest).size(), 1u);
    EXPECT_TRUE(first->getWidget("limit_bg")->isVisible());
    EXPECT_FALSE(first->getWidget("Limit_button")->isVisible());
    // Every bet area's limits, the banker's pair (type 4) among them.
    const char* limits[] = { "10-5k", "10-5k", "10-500", "10-500", "10-500", "10-500", "10-500" };
    for (int type = 1; type <= 7; ++type)
        EXPECT_EQ(textOf(first->getWidget("limit_" + std::to_string(type)).get()), limits[type - 1]) << type;
    EXPECT_EQ(textOf(first->getWidget("All_number").get()), "");

    ASSERT_TRUE(kit.tap("Railway_button"));
    EXPECT_FALSE(first->getWidget("limit_bg")->isVisible());
    EXPECT_TRUE(first->getWidget("Limit_button")->isVisible());

    // A second panel (the first covers the button): both ask and both redraw.
    GameOperationLayer::peekInstance()->onTouchBJLRound(nullptr);
    kit.step();
    GameRecordPanel* second = panel(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(sent(gamemsg::kBaccaratRecordRequest, 2).size(), 2u);
    ASSERT_TRUE(deliver(gamemsg::kBaccaratRecordReply, [](QMessage& m) {
        m << 0 << 5;
        m << 1 << true << true; // both pairs
        m << 2 << false << true;
        m << 3 << false << false;
        m << 1 << true << false;
        m << 2 << false << false;
    }));
    for (GameRecordPanel* shown : { first, second }) {
        SCOPED_TRACE(shown == first ? "first" : "second");
        const char* names[] = { "All_number", "P_number", "B_number", "T_number", "Pp_number", "Bp_number" };
        const char* values[] = { "5", "2", "2", "1", "2", "2" };
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(textOf(shown->getWidget(names[i]).get()), values[i]) << names[i];
        EXPECT_EQ(shown->getRoads()->getBeadPlate()->getContent()->getChildren().size(), 5u);
    }
    EXPECT_TRUE(engine::testkit::screenshot(kit, "BaccaratRoadPanel"));

    // A new round asks again; a closed panel hears nothing more.
    kit.tap(engine::Vec2(360, 100)); // the dimmed background beside the panel
    kit.step();
    EXPECT_EQ(panel(1), nullptr);
    ASSERT_TRUE(state(GameModel::kStateWaiting));
    EXPECT_EQ(sent(gamemsg::kBaccaratRecordRequest, 3).size(), 3u);
    ASSERT_TRUE(deliver(gamemsg::kBaccaratRecordReply, [](QMessage& m) { m << 0 << 0; }));
    EXPECT_EQ(textOf(panel()->getWidget("All_number").get()), "0");
    EXPECT_TRUE(panel()->getRoads()->getBigRoad()->getContent()->getChildren().empty());
}

TEST_F(BaccaratPlayTest, AWholeRound)
{
    UserData::getInstance()->SetChipsNum(20000);
    ASSERT_NE(enterRoom(), nullptr);
    EXPECT_EQ(textOf(child("head_bg", "all_chip")), "20000");
    ASSERT_TRUE(state(GameModel::kStateWaiting));
    EXPECT_TRUE(widget("Tips_wait")->isVisible());
    ASSERT_TRUE(state(GameModel::kStateBetting, 15));
    EXPECT_FALSE(widget("Tips_wait")->isVisible());

    // Bets on two areas by touch.
    ASSERT_TRUE(kit.tap("PageView/chip_4"));
    ASSERT_TRUE(kit.tap("Radio_1/Betarea"));
    ASSERT_TRUE(kit.tap("PageView/chip_3"));
    ASSERT_TRUE(kit.tap("Radio_3/Betarea"));
    ASSERT_TRUE(deliver(gamemsg::kBaccaratBetTotalsNotice,
        [](QMessage& m) { m << 1 << 1 << 2000 << 2 << 1 << 3 << 2500 << 3 << 1 << 100; }));
    kit.step(20);
    EXPECT_TRUE(engine::testkit::screenshot(kit, "BaccaratBetting"));
    ASSERT_TRUE(kit.tap("bac_yes"));
    EXPECT_EQ(ints(sent(gamemsg::kBaccaratBetRequest)[0], 5), (std::vector<int> { 2, 1, 500, 3, 100 }));
    ASSERT_TRUE(deliver(gamemsg::kBaccaratBetReply, [](QMessage& m) { m << 0; }));

    // Dealt and turned: two cards a side, then the player's third.
    ASSERT_TRUE(state(GameModel::kStateDealing));
    const std::pair<int, int> deal[] = { { 1, 9 }, { 2, 14 }, { 1, 30 }, { 2, 47 }, { 1, 22 } };
    for (const auto& card : deal) {
        ASSERT_TRUE(
            deliver(gamemsg::kBaccaratCardNotice, [&](QMessage& m) { m << card.first << card.second; }));
        kit.step(60);
    }
    GameCard* cards = nullptr;
    for (Controller* controller : GameController::peekInstance()->getChildren())
        cards = cards ? cards : dynamic_cast<GameCard*>(controller);
    ASSERT_NE(cards, nullptr);
    for (int slot : { 0, 1, 2, 3, 4 }) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(cards->getCard(slot)->getState(), Card::STATE_FACE_UP);
    }
    EXPECT_FLOAT_EQ(cards->getCard(2)->getWidget()->getRotation(), 90.0f);

    // The result: a banker win; the chips on the banker area are paid, the rest taken.
    Result result;
    result.winner = 2;
    result.playerPoint = 4;
    result.bankerPoint = 7;
    ASSERT_TRUE(deliver(gamemsg::kBaccaratResultNotice, [&](QMessage& m) { writeResult(m, result); }));
    ASSERT_TRUE(state(GameModel::kStateResult));
    EXPECT_TRUE(widget("Settlement_Panel")->isVisible());
    EXPECT_TRUE(widget("Settlement_2")->isVisible());
    EXPECT_FALSE(widget("Settlement_1")->isVisible());
    EXPECT_TRUE(widget("text_bg_3")->isVisible()) << "the banker's two cards";
    EXPECT_EQ(textOf(widget("open_number_b")), "7");
    UserData::getInstance()->SetChipsNum(20400);
    raise(events::kUserScoreChange);
    EXPECT_EQ(textOf(child("head_bg", "all_chip")), "20400");
    kit.step(5);
    EXPECT_TRUE(engine::testkit::screenshot(kit, "BaccaratResult"));

    // The roads grow with the round.
    ASSERT_TRUE(kit.tap("Button_Baccarat_Record"));
    kit.step();
    ASSERT_TRUE(deliver(gamemsg::kBaccaratRecordReply, [](QMessage& m) {
        m << 0 << 8;
        const int winners[] = { 1, 2, 2, 3, 1, 1, 2, 1 };
        for (int i = 0; i < 8; ++i)
            m << winners[i] << (i == 7) << (i == 2 || i == 4 || i == 7);
    }));
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(textOf(panel()->getWidget("B_number").get()), "3");
    EXPECT_EQ(textOf(panel()->getWidget("Bp_number").get()), "3");
    EXPECT_EQ(panel()->getRoads()->getBigRoad()->getContent()->getChildren().size(), 8u);
    ASSERT_TRUE(kit.tap("Railway_button"));
    EXPECT_TRUE(engine::testkit::screenshot(kit, "BaccaratRoadPanelRoads"));
    kit.tap(engine::Vec2(360, 100)); // the dimmed background beside the panel

    // The next round clears the table.
    ASSERT_TRUE(state(GameModel::kStateWaiting));
    EXPECT_FALSE(widget("Settlement_Panel")->isVisible());
    EXPECT_FALSE(widget("open_bg")->isVisible());
    EXPECT_EQ(thrown(), 0u);
    EXPECT_TRUE(widget("Tips_wait")->isVisible());
}

} // namespace
} // namespace bjltest

namespace bjltest {
namespace {

// The lobby model's join link, which the application links to the baccarat model, enters a
// room whose enter reply brings up the baccarat scene; the room creation page's request
// goes straight to the baccarat model.
TEST_F(BaccaratPlayTest, TheLobbysLinksEnterARoom)
{
    AppDelegate::linkTableModels();
    const size_t before = server.countOf(gamemsg::kBaccaratJoinRequest);
    LobbyLinks::JoinBaccaratRoom(77, server.host(), server.port());
    ASSERT_EQ(sent(gamemsg::kBaccaratJoinRequest, before + 1).size(), before + 1);
    ASSERT_NE(GameModel::peekInstance(), nullptr);
    ASSERT_TRUE(deliver(gamemsg::kBaccaratJoinReply, [](QMessage& m) {
        writeEnter(m, 0, Room(), Round(), Result());
        writeJoinTail(m, JoinTail());
    }));
    kit.step();
    EXPECT_EQ(kit.scene(), GameBJLScene::peekInstance());
    EXPECT_EQ(SceneSwitcher::getRunningSceneId(), SCENE_BJL);

    GameModel::getInstance()->RequestCreateMatch("Mine", 5, 3);
    const std::vector<peers::ReceivedFrame> creates = sent(gamemsg::kBaccaratCreateRequest);
    QMessage m = creates[0].message();
    std::string name;
    long long picture = 0;
    int mode = 0;
    m >> name >> picture >> mode;
    EXPECT_EQ(name, "Mine");
    EXPECT_EQ(mode, 3);
}

} // namespace
} // namespace bjltest
