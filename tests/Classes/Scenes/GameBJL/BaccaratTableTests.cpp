// The baccarat scene and its betting table on the shipped layouts: the scene's layers, the
// table's operations, the cards' flights and turns and the chips' flights on the frame
// clock, at the frames of "Baccarat_Animation.ExportJson".
#include "BaccaratSceneFixture.h"

#include "Scenes/Game/overlays/ChatView.h"
#include "Scenes/Game/overlays/GameShareLayer.h"
#include "Scenes/Game/overlays/GiftInfoView.h"
#include "Scenes/Game/overlays/GiftView.h"
#include "Scenes/Game/overlays/PlayerHeadView.h"

#include "engine/audio/AudioRecorder.h"
#include "engine/layout/ActionObject.h"
#include "engine/ui/PageView.h"

#include <cmath>

namespace bjltest {
namespace {

// Counts only exact path matches among the recorded play2d calls. The recorder goes on collecting
// until clear() is called, so a test that wants the sounds of one step clears it just before that
// step.
size_t played(const std::string& file)
{
    size_t count = 0;
    for (const engine::AudioCall& call : engine::AudioRecorder::getInstance()->callsOf("play2d"))
        count += call.path == file ? 1 : 0;
    return count;
}

// Where an animation of the shipped file leaves its node: the last move, rotate and scale
// key frames.
struct End {
    // The members start at zero, so an End for an animation that cannot be found compares as a
    // node at the origin with no turn and no scale.
    engine::Vec2 position;
    float rotation = 0;
    engine::Vec2 scale;
};

// Looks the animation up by name on each call and reads the first action node only. A missing
// action or node gives the default End instead of a crash, and the comparison in the calling test
// then fails on its numbers.
End endOf(const std::string& name)
{
    End end;
    engine::ActionObject* action
        = engine::ActionManagerEx::getInstance()->getActionByName(GameLayer::kAnimationFile, name);
    engine::ActionNode* node = action ? action->getActionNode(0) : nullptr;
    if (!node)
        return end;
    // The index of the last move key frame is used for the rotation and the scale too, so the
    // three tracks of an animation read here need the same number of key frames.
    const int last = node->getMoveFrameCount() - 1;
    node->getMovePosition(last, &end.position);
    node->getRotation(last, &end.rotation);
    node->getScale(last, &end.scale);
    return end;
}

// The order of the children is the stacking order, the table lowest, so the test pins each index
// and not just the presence of a view.
TEST_F(BaccaratSceneTest, TheSceneStacksItsLayersAndSharedViews)
{
    GameLayer* table = enterRoom();
    ASSERT_NE(table, nullptr);
    GameBJLScene* scene = GameBJLScene::peekInstance();
    const std::vector<engine::Node*>& children = scene->getChildren();
    // A fatal check, because the indexes 0 to 4 below would read past the end of a shorter list.
    ASSERT_GE(children.size(), 5u);
    EXPECT_EQ(children[0], table);
    EXPECT_EQ(children[1], GameOperationLayer::peekInstance());
    EXPECT_EQ(children[2], scene->getGiftInfoView());
    EXPECT_EQ(children[3], scene->getChatView());
    EXPECT_EQ(children[4], scene->getHeadView());
    EXPECT_NE(scene->getHeadView(), nullptr);

    // The share card is made once; every gift request stacks a new view.
    scene->onTouchShare();
    GameShareLayer* share = scene->getShareLayer();
    ASSERT_NE(share, nullptr);
    scene->onTouchShare();
    EXPECT_EQ(scene->getShareLayer(), share);
    share->hide();
    kit.step(20);
    // Counted only after the share card has had 20 frames to hide, so that nothing hiding does to
    // the child list can mix with the two gift views added next.
    const size_t before = scene->getChildren().size();
    scene->onTouchGift();
    scene->onTouchGift();
    size_t gifts = 0;
    for (engine::Node* node : scene->getChildren())
        gifts += dynamic_cast<GiftView*>(node) ? 1 : 0;
    EXPECT_EQ(gifts, 2u);
    // The total rises by exactly two, so a gift request adds its own view and no other node.
    EXPECT_EQ(scene->getChildren().size(), before + 2);
}

// Calls the table's setters directly, with no message from the server, and reads the result back
// from the named widgets of the layout.
TEST_F(BaccaratSceneTest, TableOperationsWriteTheirWidgets)
{
    GameLayer* table = enterRoom();
    ASSERT_NE(table, nullptr);

    // A bet of zero hides the background, yet the number is still written as "0", so no older
    // amount stays behind in the label.
    table->setCreatorBetInfo(3, 0);
    EXPECT_FALSE(child("other_bet_3", "anchorbg")->isVisible());
    EXPECT_EQ(textOf(child("other_bet_3", "anchor_number")), "0");
    table->setSelfBetInfo(3, 250);
    EXPECT_TRUE(child("other_bet_3", "palyebg")->isVisible());
    EXPECT_EQ(textOf(child("other_bet_3", "my_number")), "250");
    // Zero after 250 checks the way back: the background that was just shown must go again and the
    // old text must be overwritten.
    table->setSelfBetInfo(3, 0);
    EXPECT_FALSE(child("other_bet_3", "palyebg")->isVisible());
    EXPECT_EQ(textOf(child("other_bet_3", "my_number")), "0");
    // The arguments are the area, the number of players and their chips: 4 goes to all_number and
    // 1200 to all_chip of Radio_5.
    table->setPlayerBetInfo(5, 4, 1200);
    EXPECT_EQ(textOf(child("Radio_5", "all_number")), "4");
    EXPECT_EQ(textOf(child("Radio_5", "all_chip")), "1200");
    // Both parts are written as plain numbers without a leading zero, so 5 reads "5" and not "05".
    table->setTimer(1, 5);
    EXPECT_EQ(textOf(widget("game_time_branch")), "1");
    EXPECT_EQ(textOf(widget("game_time_second")), "5");
    table->setGold(98765);
    EXPECT_EQ(textOf(child("head_bg", "all_chip")), "98765");
    table->setPlayer2BankerValue(7, 9);
    EXPECT_EQ(textOf(widget("open_number_p")), "7");
    // The first argument picks the Settlement_ panel, the second is the points and the third the
    // multiple: panel 4 shows 9 and 30.
    table->showResultDragonInfo(4, 9, 30);
    EXPECT_EQ(textOf(child("Settlement_4", "number_dian")), "9");
    EXPECT_EQ(textOf(child("Settlement_4", "number_bei")), "30");

    // The rectangle is in world coordinates: its origin is the fly_area's own (0, 0) converted to
    // world space, while its size is the unscaled content size of that widget.
    const engine::Rect area = table->getBetButtonRect(1);
    engine::ui::Widget* fly = child("Radio_1", "fly_area");
    const engine::Vec2 origin = fly->convertToWorldSpace(engine::Vec2(0, 0));
    EXPECT_FLOAT_EQ(area.origin.x, origin.x);
    EXPECT_FLOAT_EQ(area.size.width, fly->getContentSize().width);

    // Two pages of five chips; the arrows stop at either end.
    auto* pages = dynamic_cast<engine::ui::PageView*>(widget("PageView"));
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->getPageCount(), 2u);
    // pageToLast goes one page back, not to the final page, and both calls return the page index
    // they end on. From page 0 the four calls give 0, 1, 1, 0.
    EXPECT_EQ(table->pageToLast(), 0);
    EXPECT_EQ(table->pageToNext(), 1);
    EXPECT_EQ(table->pageToNext(), 1);
    EXPECT_EQ(table->pageToLast(), 0);
    // The index counts from zero over all pages while the widget names count from one: index 6
    // with five chips a page is page 6 / 5 = 1, position 6 % 5 = 1, which is chip_7.
    SmartWidget seventh = table->getPageChip(6);
    ASSERT_TRUE(static_cast<bool>(seventh));
    EXPECT_EQ(seventh->getName(), "chip_7");
    EXPECT_EQ(seventh->getParent(), pages->getPage(1));

    // The transient tip fades by the "tips" animation (90 frames) and is hidden after it.
    table->softText("你好");
    engine::ui::Widget* tip = widget("Tips_SoftTxt");
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(textOf(tip), "你好");
    // Stopping one frame short and then stepping the last one pins the hiding to frame 90 exactly;
    // a single step of 90 would also pass if the tip went too early.
    kit.step(89);
    EXPECT_TRUE(tip->isVisible());
    kit.step(1);
    EXPECT_FALSE(tip->isVisible());
}

// Takes away two things the table relies on, the registered animations and a usable chips per page
// setting, and expects a log line and a harmless result for each.
TEST_F(BaccaratSceneTest, MissingChipsPerPageAndAMissingTipAnimationAreGuarded)
{
    GameLayer* table = enterRoom();
    ASSERT_NE(table, nullptr);

    // No "tips" animation: the tip still goes after as long as the fade would take.
    engine::ActionManagerEx::getInstance()->releaseActions();
    // Emptied first, so the message found below can only come from this softText call.
    kit.console().clear();
    table->softText("tip");
    engine::ui::Widget* tip = widget("Tips_SoftTxt");
    EXPECT_TRUE(tip->isVisible());
    EXPECT_TRUE(kit.console().contains("function:softText"));
    // The same 89 and 1 frames as with the animation present, so the time the tip stays up does
    // not depend on the file being loaded.
    kit.step(89);
    EXPECT_TRUE(tip->isVisible());
    kit.step(1);
    EXPECT_FALSE(tip->isVisible());

    // Settings without chips per page: no chip, no division by zero.
    writeResource("BJLConfig.json", R"({"chip_page_per_chip_count": 0})");
    ASSERT_TRUE(BJLConfig::getInstance()->loadFromFile("BJLConfig.json"));
    kit.console().clear();
    // The count of chips a page is the divisor that turns an index into a page, so a zero has to
    // be caught before the division; the caller gets an empty SmartWidget, which tests as false.
    EXPECT_FALSE(static_cast<bool>(table->getPageChip(3)));
    EXPECT_TRUE(kit.console().contains("no chip 3 with 0 chips a page"));
}

// A player who enters in the middle of dealing gets the cards already on the table without
// flights, turns or sounds, each in the pose its flight would have left it in.
TEST_F(BaccaratSceneTest, EnteringWhileDealingShowsTheCardsAtTheirPlaces)
{
    // The player's cards take slots 0 to 2 and the banker's slots 3 to 5, so bankerCards[2] lands
    // in slot 5. The player's third card is not set, which leaves slot 2 empty.
    Round dealing;
    dealing.state = GameModel::kStateDealing;
    dealing.playerCards[0] = 5;
    dealing.playerCards[1] = 9;
    dealing.bankerCards[0] = 12;
    dealing.bankerCards[1] = 30;
    dealing.bankerCards[2] = 41;
    // Cleared before entering, since the check for silence at the end has to cover the whole
    // entry.
    engine::AudioRecorder::getInstance()->clear();
    ASSERT_NE(enterRoom(dealing), nullptr);
    GameCard* cards = nullptr;
    // The card controller is found by its type among the children of the GameController; once a
    // match is held the loop keeps it.
    for (Controller* controller : GameController::peekInstance()->getChildren())
        cards = cards ? cards : dynamic_cast<GameCard*>(controller);
    ASSERT_NE(cards, nullptr);
    EXPECT_TRUE(widget("open_bg")->isVisible());

    struct Slot {
        int slot;
        int value;
        const char* flight;
    };
    // Slot 5 is compared with the end of "poker_fly_rota_5" and not of a plain flight, because a
    // third card also turns sideways after it has landed.
    const Slot shown[] = {
        { 0, 5, "poker_fly_0" },
        { 1, 9, "poker_fly_1" },
        { 3, 12, "poker_fly_3" },
        { 4, 30, "poker_fly_4" },
        { 5, 41, "poker_fly_rota_5" },
    };
    for (const Slot& s : shown) {
        SCOPED_TRACE(s.slot);
        Card* card = cards->getCard(s.slot);
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(card->getWidget()->isVisible());
        EXPECT_EQ(card->getState(), Card::STATE_FACE_UP);
        // The expected pose is read from the animation file at run time, so the numbers follow the
        // layout if its key frames are moved.
        const End end = endOf(s.flight);
        EXPECT_FLOAT_EQ(card->getWidget()->getPositionX(), end.position.x);
        EXPECT_FLOAT_EQ(card->getWidget()->getPositionY(), end.position.y);
        EXPECT_FLOAT_EQ(card->getWidget()->getRotation(), end.rotation);
        EXPECT_FLOAT_EQ(card->getWidget()->getScaleX(), end.scale.x);
    }
    EXPECT_FLOAT_EQ(cards->getCard(5)->getWidget()->getRotation(), 90.0f);
    EXPECT_FALSE(cards->getCard(2)->getWidget()->isVisible());
    // A change of state only marks the card for a redraw; the picture follows at the next update,
    // so one frame has to pass before the face is read.
    kit.step();
    EXPECT_EQ(cards->getCard(4)->getFace()->describeText().find("poker_30.png") != std::string::npos, true)
        << cards->getCard(4)->getFace()->describeText();
    EXPECT_EQ(played("bjl_send_card.mp3") + played("bjl_turn_card.mp3"), 0u) << "no sound";
}

// Follows the player's third card frame by frame through its flight, its turn and its sideways
// rotation, then checks what the result and waiting states do to the cards.
TEST_F(BaccaratSceneTest, ACardFliesTurnsAndLiesSidewaysOnTheFrameClock)
{
    ASSERT_NE(enterRoom(), nullptr);
    GameCard* cards = nullptr;
    for (Controller* controller : GameController::peekInstance()->getChildren())
        cards = cards ? cards : dynamic_cast<GameCard*>(controller);
    ASSERT_NE(cards, nullptr);
    ASSERT_TRUE(state(GameModel::kStateDealing));
    // The body of a card notice is the side and then the value. Side 1 is the player, so these two
    // cards fill slots 0 and 1.
    ASSERT_TRUE(deliver(gamemsg::kBaccaratCardNotice, [](QMessage& m) { m << 1 << 7; }));
    ASSERT_TRUE(deliver(gamemsg::kBaccaratCardNotice, [](QMessage& m) { m << 1 << 8; }));
    kit.step(60); // both dealt and turned
    // The first two cards have made their sounds by now; clearing them lets the counts below speak
    // for the third card alone.
    engine::AudioRecorder::getInstance()->clear();
    // The player's third card: slot 2, face down, flying 18 frames.
    ASSERT_TRUE(deliver(gamemsg::kBaccaratCardNotice, [](QMessage& m) { m << 1 << 22; }));
    Card* third = cards->getCard(2);
    EXPECT_EQ(third->getState(), Card::STATE_FACE_DOWN);
    EXPECT_EQ(third->getValue(), 22);
    EXPECT_EQ(played("bjl_send_card.mp3"), 1u);
    const End landing = endOf("poker_fly_2");
    // One frame before the end of the 18 frame flight the card must still be on its way and the
    // turn must not have begun.
    kit.step(17);
    EXPECT_EQ(played("bjl_turn_card.mp3"), 0u);
    EXPECT_NE(third->getWidget()->getPositionX(), landing.position.x);
    kit.step(1);
    EXPECT_FLOAT_EQ(third->getWidget()->getPositionX(), landing.position.x);
    EXPECT_EQ(played("bjl_turn_card.mp3"), 1u) << "the turn starts as the card lands";

    // turn_card_time 0.5 s: face down for the first 15 frames, then face up.
    kit.step(14);
    // At 60 frames a second 0.5 s is 30 frames, so each half of the turn takes 15; after 14 of
    // them the back still shows.
    EXPECT_EQ(third->getState(), Card::STATE_FACE_DOWN);
    kit.step(1);
    EXPECT_EQ(third->getState(), Card::STATE_FACE_UP);
    // The state changes on frame 15 but the picture is redrawn by a later update, hence one more
    // frame before the face is read.
    kit.step(1);
    EXPECT_NE(third->getFace()->describeText().find("poker_22.png"), std::string::npos);
    // The second half ends at frame 30, then the card turns sideways in 10 frames.
    kit.step(14);
    // 14 + 1 + 1 + 14 makes the 30 frames of the turn. The rotation is still 0 here, so the
    // sideways turn starts only after the flip is complete.
    EXPECT_FLOAT_EQ(third->getWidget()->getRotation(), 0.0f);
    kit.step(10);
    EXPECT_FLOAT_EQ(third->getWidget()->getRotation(), 90.0f);

    // A card outside the dealing state is kept by the model only.
    ASSERT_TRUE(state(GameModel::kStateResult));
    // Side 2 is the banker, whose first card would go to slot 3; in the result state that slot has
    // to stay hidden.
    ASSERT_TRUE(deliver(gamemsg::kBaccaratCardNotice, [](QMessage& m) { m << 2 << 3; }));
    EXPECT_FALSE(cards->getCard(3)->getWidget()->isVisible());

    // Waiting clears every card.
    ASSERT_TRUE(state(GameModel::kStateWaiting));
    for (int slot = 0; slot < GameCard::kSlots; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_FALSE(cards->getCard(slot)->getWidget()->isVisible());
        EXPECT_EQ(cards->getCard(slot)->getState(), Card::STATE_BLANK);
    }
    EXPECT_FALSE(widget("open_bg")->isVisible());
}

TEST_F(BaccaratSceneTest, ATurnWithoutATurnTimeFlipsWithinAFrame)
{
    ASSERT_NE(enterRoom(), nullptr);
    writeResource("BJLConfig.json", R"({"other": 1})");
    // The instance is dropped before loading, so a turn time read earlier from the shipped
    // settings cannot remain in force. The new file has no turn_card_time at all.
    BJLConfig::destroyInstance();
    ASSERT_TRUE(BJLConfig::getInstance()->loadFromFile("BJLConfig.json"));
    Card* card = Card::create("poker_Panel");
    ASSERT_NE(card, nullptr);
    card->retain(); // past the frame's end
    bool done = false;
    card->turnAction([&] { done = true; }, true);
    // Even with no time to take, the flip waits for the frame clock: right after the call the card
    // is still face down, and one frame both turns it and runs the callback.
    EXPECT_EQ(card->getState(), Card::STATE_FACE_DOWN);
    kit.step(1);
    EXPECT_EQ(card->getState(), Card::STATE_FACE_UP);
    EXPECT_TRUE(done);

    // The same state twice redraws once, at the next update.
    card->update(0);
    // The update just before has used up the redraw left over from the turn, so the flag checked
    // below can only come from these two calls.
    card->setState(Card::STATE_FACE_DOWN);
    card->setState(Card::STATE_FACE_DOWN);
    EXPECT_TRUE(card->needsRedraw());
    card->update(0);
    EXPECT_FALSE(card->needsRedraw());
    EXPECT_NE(card->getFace()->describeText().find("poker_back.png"), std::string::npos);
    // Destroy comes before release because release gives up the reference taken above, after which
    // the pointer may no longer be used.
    card->destroy();
    card->release();

    // A template the layout lacks leaves the card without widgets.
    Card* missing = Card::create("no_such_card");
    // create still returns a card when the template is missing, so setVisible and update have to
    // cope with a null widget; the last two calls pass if they do not crash.
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->getWidget(), nullptr);
    missing->setVisible(true);
    missing->update(0);
}

// Each animated throw registers its own copy of "chip_fly", fitted to its start and landing
// points, and the copy is removed with the chip.
TEST_F(BaccaratSceneTest, ChipsFlyAlongARefittedCopyOfTheirFlight)
{
    ASSERT_NE(enterRoom(), nullptr);
    engine::ActionManagerEx* animations = engine::ActionManagerEx::getInstance();
    // A snapshot taken before any throw; the registry must equal it again once the chips are
    // destroyed.
    const std::vector<std::string> registered = animations->getActionNames(GameLayer::kAnimationFile);
    // Asking for the next name does not use it up: the throw below registers its copy under this
    // very name.
    const std::string first = Chip::nextCloneName();
    Chip* chip = Chip::create(2);
    ASSERT_NE(chip, nullptr);
    chip->retain(); // past the frames' ends
    ASSERT_NE(chip->getWidget(), nullptr);
    EXPECT_FALSE(chip->getWidget()->isTouchEnabled());
    EXPECT_EQ(chip->getWidget()->getParent(), widget("chip_Panel_area"));
    bool landed = false;
    // The callback writes to a local variable by reference, so the flight must end, or the chip be
    // destroyed, before the test returns.
    chip->throwAction(
        engine::Vec2(100, 200), engine::Vec2(400, 600), [&] { landed = true; }, true);
    const std::vector<std::string> names
        = engine::ActionManagerEx::getInstance()->getActionNames(GameLayer::kAnimationFile);
    EXPECT_EQ(names.back(), first);
    EXPECT_NE(Chip::nextCloneName(), first) << "clone names never repeat";
    // The chip stands at its starting point as soon as throwAction returns, before any frame has
    // been stepped.
    EXPECT_FLOAT_EQ(chip->getWidget()->getPositionX(), 100.0f);
    // The copy's path runs from the start to the landing point, its arc turned and
    // stretched with it; the original keeps its own.
    engine::ActionNode* path = engine::ActionManagerEx::getInstance()
                                   ->getActionByName(GameLayer::kAnimationFile, first)
                                   ->getActionNode(0);
    engine::Vec2 start, middle, end;
    ASSERT_TRUE(path->getMovePosition(0, &start) && path->getMovePosition(1, &middle)
        && path->getMovePosition(2, &end));
    EXPECT_NEAR(start.x, 100.0f, 1e-3);
    EXPECT_NEAR(end.y, 600.0f, 1e-3);
    // From (100, 200) to (400, 600) the way is (300, 400), 500 long, with its middle at (250,
    // 400). The shipped flight is 120 long with an arc of 80, so the arc grows to 80 * 500 / 120 =
    // 333.3. Along the perpendicular (-0.8, 0.6) this gives about (-16.7, 600).
    EXPECT_NEAR(middle.x, 250.0f - 0.8f * 80.0f * 500.0f / 120.0f, 1e-2);
    EXPECT_NEAR(middle.y, 400.0f + 0.6f * 80.0f * 500.0f / 120.0f, 1e-2);
    // The shipped flight still ends at x = 120, so later throws start from unchanged key frames.
    EXPECT_NEAR(endOf("chip_fly").position.x, 120.0f, 1e-3);
    kit.step(10);
    EXPECT_FALSE(landed);
    EXPECT_NEAR(chip->getWidget()->getPositionX(), middle.x, 1e-2) << "the key frame of frame 10";
    EXPECT_NEAR(chip->getWidget()->getPositionY(), middle.y, 1e-2);
    kit.step(10);
    EXPECT_TRUE(landed);
    EXPECT_NEAR(chip->getWidget()->getPositionX(), 400.0f, 1e-3);
    EXPECT_NEAR(chip->getWidget()->getPositionY(), 600.0f, 1e-3);

    // Not animated: at once.
    Chip* still = Chip::create(0);
    bool placed = false;
    still->throwAction(
        engine::Vec2(0, 0), engine::Vec2(50, 60), [&] { placed = true; }, false);
    // No frame is stepped between the throw and this check, so an unanimated throw places the chip
    // and calls back before it returns.
    EXPECT_TRUE(placed);
    EXPECT_FLOAT_EQ(still->getWidget()->getPositionY(), 60.0f);
    chip->destroy();
    still->destroy();
    // The object can still be asked after destroy because the test holds a reference; the widget
    // is gone at once.
    EXPECT_EQ(chip->getWidget(), nullptr);
    chip->release();

    // A chip's copy of the flight goes with the chip: a long session of throws leaves the
    // registry as it was, whether the chips landed or were cleared in flight.
    EXPECT_EQ(animations->getActionNames(GameLayer::kAnimationFile), registered);
    // Odd rounds step 30 frames, past the 20 of the flight, so the chip has landed; even rounds
    // step one, so it is destroyed in the air. round % 4 runs through chips 0 to 3, and the null
    // callback must be accepted.
    for (int round = 0; round < 200; ++round) {
        Chip* thrown = Chip::create(round % 4);
        ASSERT_NE(thrown, nullptr);
        thrown->retain();
        thrown->throwAction(engine::Vec2(100, 200), engine::Vec2(400, 600), nullptr, true);
        kit.step(round % 2 ? 30 : 1);
        thrown->destroy();
        thrown->release();
    }
    kit.step();
    EXPECT_EQ(animations->getActionNames(GameLayer::kAnimationFile), registered);
}

} // namespace
} // namespace bjltest

namespace bjltest {
namespace {

// Plays a whole round for each case and compares every light and card group of the panel, so one
// lit too many fails as well as one missing.
TEST_F(BaccaratSceneTest, TheResultPanelLightsTheWinningAreasAndCardGroup)
{
    ASSERT_NE(enterRoom(), nullptr);
    struct Case {
        const char* what;
        Result result;
        std::vector<std::pair<int, int>> cards; // side, value
        std::vector<int> lights; // of 0 to 10
        int cardGroup; // text_bg_1..4, 0 for none
    };
    // Winner 1 is the player, 2 the banker and 3 a tie, the same numbers the server sends.
    Result tiePair;
    tiePair.winner = 3;
    tiePair.playerPair = true;
    Result playerDragon;
    playerDragon.winner = 1;
    playerDragon.playerDragon = true;
    playerDragon.playerDragonPoint = 9;
    Result bankerPairs;
    bankerPairs.winner = 2;
    bankerPairs.playerPair = true;
    bankerPairs.bankerPair = true;
    Result playerThree;
    playerThree.winner = 1;
    const std::vector<std::pair<int, int>> four = { { 1, 5 }, { 2, 6 }, { 1, 7 }, { 2, 8 } };
    std::vector<std::pair<int, int>> playerThird = four;
    playerThird.push_back({ 1, 9 });
    // The light of a pair depends on the winner: a player pair under a tie expects 9, while both
    // pairs under a banker win expect 6 and 8. The dragon win expects light 3 in place of the
    // plain player light 1. The player's win on two cards uses group 2 and on three cards group 1.
    const Case cases[] = {
        { "a tie with a player pair", tiePair, four, { 0, 9 }, 0 },
        { "a player win with the dragon flag", playerDragon, four, { 3 }, 2 },
        { "a banker win with both pairs", bankerPairs, four, { 2, 6, 8 }, 3 },
        { "a player win on three cards", playerThree, playerThird, { 1 }, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Going back to waiting hides the panel and clears the cards of the case before, so each
        // case starts from an empty table.
        ASSERT_TRUE(state(GameModel::kStateWaiting));
        EXPECT_FALSE(widget("Settlement_Panel")->isVisible());
        ASSERT_TRUE(state(GameModel::kStateDealing));
        for (const auto& card : c.cards)
            ASSERT_TRUE(
                deliver(gamemsg::kBaccaratCardNotice, [&](QMessage& m) { m << card.first << card.second; }));
        // The result is delivered before the state changes, because the panel is shown on entering
        // the result state and reads what the model holds by then.
        ASSERT_TRUE(deliver(gamemsg::kBaccaratResultNotice, [&](QMessage& m) { writeResult(m, c.result); }));
        ASSERT_TRUE(state(GameModel::kStateResult));
        EXPECT_TRUE(widget("Settlement_Panel")->isVisible());
        for (int light = 0; light <= 10; ++light) {
            const bool expected = std::find(c.lights.begin(), c.lights.end(), light) != c.lights.end();
            EXPECT_EQ(widget("Settlement_" + std::to_string(light))->isVisible(), expected) << light;
        }
        for (int group = 1; group <= 4; ++group)
            EXPECT_EQ(widget("text_bg_" + std::to_string(group))->isVisible(), group == c.cardGroup) << group;
        // The side's name stays readable beside its lit cards.
        if (c.cardGroup) {
            EXPECT_TRUE(
                engine::testkit::screenshot(kit, "BaccaratResultCardGroup" + std::to_string(c.cardGroup)));
        }
    }
    // The dragon's points with the multiple the settings give them.
    EXPECT_EQ(textOf(child("Settlement_3", "number_dian")), "0");
    // The last case had no dragon points and left 0 in the label. This round sends the dragon
    // result again without dealing a card, so 9 points and the multiple 30 do not depend on the
    // cards.
    ASSERT_TRUE(state(GameModel::kStateWaiting));
    ASSERT_TRUE(state(GameModel::kStateDealing));
    ASSERT_TRUE(deliver(gamemsg::kBaccaratResultNotice, [&](QMessage& m) { writeResult(m, playerDragon); }));
    ASSERT_TRUE(state(GameModel::kStateResult));
    EXPECT_EQ(textOf(child("Settlement_3", "number_dian")), "9");
    EXPECT_EQ(textOf(child("Settlement_3", "number_bei")), "30");
}

} // namespace
} // namespace bjltest
