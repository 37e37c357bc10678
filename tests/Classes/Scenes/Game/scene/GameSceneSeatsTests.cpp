// The table scene follows the match and the seats: the rebuild after joining (between
// hands, in the middle of a hand, on the own turn), the ring turned when the local player
// sits down, standing up, bets beside the seats, the hand's states, the dealer button.
#include "TableSceneFixture.h"

#include "Scenes/Game/controls/InteractiveLayer.h"
#include "Scenes/Game/overlays/BringChipsView.h"
#include "Scenes/Game/overlays/PlayerInteractivePanel.h"
#include "Scenes/Game/scene/TableLayout.h"
#include "Scenes/Game/seats/HandCards.h"
#include "Scenes/Game/seats/PlayerView.h"
#include "Scenes/Game/seats/PokerFunctions.h"
#include "common/EventNames.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "kit/Screenshot.h"
#include "network/AvartarView.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace tabletest;
using engine::Vec2;
using engine::testkit::TestKit;

class SeatingTest : public TableSceneTest {
protected:
    engine::Sprite* dealerButton() const { return kit.findAs<engine::Sprite>("dealer_button"); }
    // The button by a dealer spot: on its line, moved sideways off a chips plate at most by its width.
    ::testing::AssertionResult dealerBeside(const Vec2& spot) const
    {
        const Vec2 at = dealerButton()->getPosition();
        if (at.y == spot.y && std::fabs(at.x - spot.x) <= dealerButton()->getBoundingBox().size.width)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the button at (" << at.x << ", " << at.y << "), the spot ("
                                             << spot.x << ", " << spot.y << ")";
    }
    engine::Label* betLabelOf(GameScene* scene, int seat) const
    {
        return scene->getBetLabel(scene->getPlayerView(seat)->getLocalIdx());
    }
};

TEST_F(SeatingTest, SittingDownAwayFromTheBottomTurnsTheRingAndBringsTheBetsBack)
{
    GameScene* scene = openTable(midHand(9, -1));
    ASSERT_NE(scene, nullptr);
    // Watching: seat s at local position s, the bets and the button by them.
    EXPECT_EQ(scene->getPlayerView(6)->getLocalIdx(), 6);
    EXPECT_TRUE(dealerButton()->isVisible());
    EXPECT_TRUE(dealerBeside(DEALER_POS_9[4]));

    ASSERT_TRUE(kit.tap("seat_6/sit_button"));
    const std::vector<std::vector<int>> asked = bodies(kSitRequest, 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], std::vector<int>({ 6 }));

    kit.clearEvents();
    ASSERT_TRUE(deliver(kSitNotice, [](QMessage& m) { m << kSelfId << 6; }));
    // Seat 6 at the bottom, the others after it clockwise.
    for (int seat = 0; seat < 9; ++seat) {
        SCOPED_TRACE(seat);
        const int local = (seat - 6 + 9) % 9;
        EXPECT_EQ(scene->getPlayerView(seat)->getLocalIdx(), local);
        EXPECT_FALSE(scene->getPlayerView(seat)->getSitdownButton()->isEnabled());
    }
    EXPECT_EQ(scene->getPlayerView(6)->getPosition(), SEAT_POS_9[0]);
    EXPECT_EQ(scene->getPlayerView(1)->getPosition(), SEAT_POS_9[4]);
    EXPECT_EQ(kit.eventCount(events::kPlayermoveBegan), 1u);
    EXPECT_EQ(kit.eventCount(events::kPlayermoveEnded), 1u);
    // The movement is over: the button and the bets stand by the seats' new places.
    EXPECT_TRUE(dealerButton()->isVisible());
    EXPECT_TRUE(dealerBeside(DEALER_POS_9[(4 - 6 + 9) % 9]));
    for (int seat : { 1, 4 }) {
        SCOPED_TRACE(seat);
        ASSERT_NE(betLabelOf(scene, seat), nullptr);
        EXPECT_TRUE(betLabelOf(scene, seat)->isVisible());
        EXPECT_EQ(betLabelOf(scene, seat)->getString(), "20");
    }
    EXPECT_EQ(scene->getSelfSeat(), 6);
    EXPECT_TRUE(scene->getInteractiveLayer()->getMenuButton(InteractiveLayer::kBtnMenuStandup)->isEnabled());
}

// Nothing over the table keeps a free seat from its touch: every empty seat of both table
// sizes sends its sit request when its button is touched.
TEST_F(SeatingTest, EveryFreeSeatTakesItsTouch)
{
    for (int seats : { 6, 9 }) {
        GameScene* scene = openTable(table(seats, -1));
        ASSERT_NE(scene, nullptr);
        for (int seat = 0; seat < seats; ++seat) {
            if (seat == 1 || seat == 4)
                continue; // Bob's and Cid's
            SCOPED_TRACE(std::to_string(seats) + " seats, seat " + std::to_string(seat));
            const size_t before = server.countOf(kSitRequest);
            kit.tap(TestKit::centreOf(scene->getPlayerView(seat)->getSitdownButton()));
            const std::vector<std::vector<int>> asked = bodies(kSitRequest, before + 1);
            ASSERT_EQ(asked.size(), before + 1);
            EXPECT_EQ(asked.back(), std::vector<int>({ seat }));
            ui::hideLoading();
        }
    }
}

TEST_F(SeatingTest, TakingTheBottomSeatMovesNoSeat)
{
    GameScene* scene = openTable(table(6, -1));
    ASSERT_NE(scene, nullptr);
    kit.clearEvents();
    ASSERT_TRUE(deliver(kSitNotice, [](QMessage& m) { m << kSelfId << 0; }));
    for (int seat = 0; seat < 6; ++seat) {
        SCOPED_TRACE(seat);
        EXPECT_EQ(scene->getPlayerView(seat)->getLocalIdx(), seat);
        EXPECT_EQ(scene->getPlayerView(seat)->getPosition(), SEAT_POS_6[seat]);
    }
    EXPECT_EQ(kit.eventCount(events::kPlayermoveEnded), 1u);
}

TEST_F(SeatingTest, StandingUpForgetsTheOwnSeatAndKeepsTheRing)
{
    GameScene* scene = openTable(table(9, 2));
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getSelfSeat(), 2);
    EXPECT_EQ(scene->getPlayerView(2)->getLocalIdx(), 0);
    ASSERT_TRUE(deliver(kStandNotice, [](QMessage& m) { m << kSelfId << 2; }));
    EXPECT_EQ(scene->getSelfSeat(), -1);
    EXPECT_EQ(model->GetUserPost(), -1);
    // The ring stays turned; the empty seats offer their sit buttons again.
    EXPECT_EQ(scene->getPlayerView(2)->getLocalIdx(), 0);
    EXPECT_EQ(scene->getPlayerView(2)->getPosition(), STANDING_SEAT_POS);
    EXPECT_TRUE(scene->getPlayerView(2)->getSitdownButton()->isVisible());
    EXPECT_TRUE(scene->getPlayerView(5)->getSitdownButton()->isEnabled());
    EXPECT_FALSE(scene->getInteractiveLayer()->getMenuButton(InteractiveLayer::kBtnMenuStandup)->isEnabled());
    EXPECT_FALSE(scene->getHandCards()->isVisible());
    // Another player standing up leaves the own state alone.
    ASSERT_TRUE(deliver(kSitNotice, [](QMessage& m) { m << kSelfId << 5; }));
    ASSERT_TRUE(deliver(kStandNotice, [](QMessage& m) { m << 2003 << 4; }));
    EXPECT_EQ(scene->getSelfSeat(), 5);
}

TEST_F(SeatingTest, JoiningMidHandRebuildsTheTable)
{
    GameScene* scene = openTable(midHand(9, 3));
    ASSERT_NE(scene, nullptr);
    // The flop, and nothing after it.
    const int flop[3] = { card(0, 0), card(9, 1), card(12, 2) };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        auto* shown = kit.findAs<engine::Sprite>("public_card_" + std::to_string(i));
        EXPECT_EQ(shown->isVisible(), i < 3);
        if (i < 3) {
            EXPECT_EQ(shown->getPictureName(), getPokerImageName(flop[i]));
        }
    }
    // The own cards at the bottom, the own seat beside them, its bet above them.
    HandCards* cards = scene->getHandCards();
    EXPECT_TRUE(cards->isVisible());
    EXPECT_EQ(cards->getCard1(), card(0, 1));
    EXPECT_EQ(cards->getCard2(), card(0, 2));
    EXPECT_EQ(scene->getPlayerView(3)->getLocalIdx(), 0);
    EXPECT_EQ(scene->getPlayerView(3)->getPosition(), HOLDING_SEAT_POS);
    EXPECT_EQ(scene->getBetChipPosition(0), HOLDING_BET_POS);
    ASSERT_NE(scene->getBetLabel(0), nullptr);
    EXPECT_EQ(scene->getBetLabel(0)->getPosition(), HOLDING_BET_POS + BET_LABEL_OFFSET);
    EXPECT_TRUE(scene->getBetLabel(0)->isVisible());
    EXPECT_EQ(scene->getBetLabel(0)->getString(), "20");
    // The dealer by Cid (seat 4, now local 1), and Bob's turn with a part of it used.
    EXPECT_TRUE(dealerBeside(DEALER_POS_9[1]));
    EXPECT_EQ(scene->getCountdownSeat(), 1);
    kit.step();
    EXPECT_NEAR(scene->getPlayerView(1)->getCountdownRing()->getPercentage(), 60.0f, 1.0f);
    EXPECT_FALSE(TestKit::isShown(scene->getInteractiveLayer()->getActionLayer()));
}

TEST_F(SeatingTest, JoiningBetweenHandsShowsNoCardsPotsOrCountdown)
{
    Snapshot s = table(6, 0);
    s.waitOpSeat = 1; // no hand runs: the turn is not the table's
    GameScene* scene = openTable(s);
    ASSERT_NE(scene, nullptr);
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(kit.find("public_card_" + std::to_string(i))->isVisible());
    EXPECT_EQ(scene->getCountdownSeat(), -1);
    EXPECT_FALSE(scene->getHandCards()->isVisible());
    EXPECT_TRUE(kit.find("wait_banner")->isVisible()) << "waiting for the next hand";
}

TEST_F(SeatingTest, TheDealerButtonWaitsForTheFirstHandToPlaceIt)
{
    // The waiting room of a new table, watched and then sat at: no hand has placed the
    // button, so it is nowhere to be seen (not at the screen's corner).
    Snapshot s = table(9, -1);
    s.bankerSeat = -1;
    GameScene* scene = openTable(s);
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(TestKit::isShown(dealerButton()));
    ASSERT_TRUE(deliver(kSitNotice, [](QMessage& m) { m << kSelfId << 0; }));
    EXPECT_FALSE(TestKit::isShown(dealerButton())) << "sitting down places no button";
    EXPECT_TRUE(engine::testkit::screenshot(kit, "TableWaitingRoomNoDealer"));
    // The first hand puts it beside its dealer.
    ASSERT_TRUE(deliver(gamemsg::kInningStateNotice, [](QMessage& m) { m << 1 << 4; }));
    EXPECT_TRUE(TestKit::isShown(dealerButton()));
    EXPECT_TRUE(dealerBeside(DEALER_POS_9[4]));
}

// Someone comes in while a hand goes on at a full nine-seat table: the arrival banner keeps
// every seat's avatar, name and chips in sight, the top seats' under the host's head among them.
TEST_F(SeatingTest, TheArrivalBannerLeavesTheSeatsInSight)
{
    Snapshot s = midHand(9, 0);
    for (int seat = 0; seat < 9; ++seat) {
        if (std::none_of(
                s.seated.begin(), s.seated.end(), [seat](const SeatedPlayer& p) { return p.seat == seat; }))
            s.seated.push_back({ 3000 + seat, "Guest " + std::to_string(seat), seat, 4, 1000, 1 });
    }
    GameScene* scene = openTable(s);
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(deliver(gamemsg::kMemberInRoom, [](QMessage& m) { writeMember(m, 3101, "Dan"); }));
    kit.step();
    engine::Node* banner = kit.find("head_view/Image_come");
    ASSERT_TRUE(TestKit::isShown(banner));
    const auto worldBox = [](const engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        const Vec2 low = node->convertToWorldSpace(Vec2::ZERO);
        const Vec2 high = node->convertToWorldSpace(Vec2(size.width, size.height));
        return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
    };
    const engine::Rect shown = worldBox(banner);
    for (int seat = 0; seat < 9; ++seat) {
        SCOPED_TRACE(seat);
        for (const char* part : { "avatar", "chips_bg" }) {
            const engine::Rect box = worldBox(scene->getPlayerView(seat)->getChildByName(part));
            EXPECT_FALSE(shown.getMinX() < box.getMaxX() && box.getMinX() < shown.getMaxX()
                && shown.getMinY() < box.getMaxY() && box.getMinY() < shown.getMaxY())
                << part;
        }
    }
    EXPECT_TRUE(engine::testkit::screenshot(kit, "TableArrivalBanner"));
}

// The seat layer draws the chips plates and avatars over the dealer button: at every place
// of both table sizes, and at the own seat holding its cards, the button lies clear of its
// seat's plate and avatar, on the spot's line, moved sideways from the spot only where one of
// them would cover it, then just off that one's end.
TEST_F(SeatingTest, TheDealerButtonLiesClearOfItsSeatsChipsPlate)
{
    const auto boxOf = [](GameScene* scene, int seat, const char* part) {
        PlayerView* view = scene->getPlayerView(seat);
        const engine::Rect box = view->getChildByName(part)->getBoundingBox();
        const Vec2 low = view->convertToWorldSpace(box.origin);
        const Vec2 high = view->convertToWorldSpace(Vec2(box.getMaxX(), box.getMaxY()));
        return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
    };
    const auto overlaps = [](const engine::Rect& a, const engine::Rect& b) {
        return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY()
            && b.getMinY() < a.getMaxY();
    };
    const auto check = [&](GameScene* scene, int seat, const Vec2& spot) {
        const engine::Rect button = dealerButton()->getBoundingBox();
        const engine::Rect atSpot(spot.x - button.size.width / 2, spot.y - button.size.height / 2,
            button.size.width, button.size.height);
        EXPECT_TRUE(TestKit::isShown(dealerButton()));
        EXPECT_EQ(dealerButton()->getPosition().y, spot.y);
        bool covering = false;
        bool atAnEnd = false;
        for (const char* part : { "chips_bg", "avatar" }) {
            const engine::Rect box = boxOf(scene, seat, part);
            EXPECT_FALSE(overlaps(button, box)) << part;
            covering = covering || overlaps(atSpot, box);
            atAnEnd = atAnEnd || std::fabs(button.getMaxX() - box.getMinX()) < 0.01f
                || std::fabs(button.getMinX() - box.getMaxX()) < 0.01f;
        }
        if (covering)
            EXPECT_TRUE(atAnEnd) << "just off the end of what covered it";
        else
            EXPECT_EQ(dealerButton()->getPosition(), spot) << "already clear";
    };
    const auto plateOf = [&](GameScene* scene, int seat) { return boxOf(scene, seat, "chips_bg"); };
    int covered = 0;
    for (const int seats : { 9, 6 }) {
        // Watched: seat s at local position s.
        GameScene* scene = openTable(table(seats, -1));
        ASSERT_NE(scene, nullptr);
        const SeatLayout* layout = getSeatLayout(seats);
        for (int seat = 0; seat < seats; ++seat) {
            SCOPED_TRACE(std::to_string(seats) + " seats, place " + std::to_string(seat));
            scene->setBankerIndex(seat);
            const engine::Rect plate = plateOf(scene, seat);
            const Vec2 spot = layout->dealers[seat];
            const engine::Size size = dealerButton()->getBoundingBox().size;
            covered += overlaps(
                engine::Rect(spot.x - size.width / 2, spot.y - size.height / 2, size.width, size.height),
                plate);
            check(scene, seat, spot);
        }
        // The own seat holding its cards moves left of them, its avatar and plate with it.
        Snapshot s = midHand(seats, 0);
        s.bankerSeat = 0;
        scene = openTable(s);
        ASSERT_NE(scene, nullptr);
        ASSERT_EQ(scene->getPlayerView(0)->getPosition(), HOLDING_SEAT_POS);
        SCOPED_TRACE(std::to_string(seats) + " seats, the own seat holding its cards");
        check(scene, 0, layout->dealers[0]);
    }
    EXPECT_GT(covered, 0) << "the spots the check is about";
}

TEST_F(SeatingTest, JoiningOnTheOwnTurnOpensTheBarWithItsRingPartlyUsed)
{
    Snapshot s = midHand(6, 0);
    s.waitOpSeat = 0;
    s.waitOpTime = 6;
    GameScene* scene = openTable(s);
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(TestKit::isShown(scene->getInteractiveLayer()->getActionLayer()));
    EXPECT_EQ(soundCount("WaitOperation.mp3"), 1u);
    kit.step();
    EXPECT_NEAR(scene->getInteractiveLayer()->getCountdownRing()->getPercentage(), 40.0f, 1.0f);
    EXPECT_TRUE(engine::testkit::screenshot(kit, "GameSceneOwnTurn"));
}

TEST_F(SeatingTest, BetsShowBesideTheirSeats)
{
    GameScene* scene = openTable(midHand(6, 0));
    ASSERT_NE(scene, nullptr);
    // Bob raises by 40 to 60 on the street.
    ASSERT_TRUE(deliver(gamemsg::kActionNotice, [](QMessage& m) { m << 1 << 2 << 40 << 4960 << 0 << 100; }));
    EXPECT_EQ(betLabelOf(scene, 1)->getString(), "60");
    EXPECT_TRUE(betLabelOf(scene, 1)->isVisible());
    // A check moves no chips and leaves the label.
    ASSERT_TRUE(deliver(gamemsg::kActionNotice, [](QMessage& m) { m << 4 << 0 << 0 << 1200 << 0 << 100; }));
    EXPECT_EQ(betLabelOf(scene, 4)->getString(), "20");
    // A bet of 0 chips changes nothing, not even the label.
    scene->showPlayerBetAction(4, 0, 999);
    EXPECT_EQ(betLabelOf(scene, 4)->getString(), "20");
}

TEST_F(SeatingTest, TheHandsStatesOnTheTable)
{
    GameScene* scene = openTable(midHand(6, 0));
    ASSERT_NE(scene, nullptr);
    // Settling: nobody's turn runs, the pot total goes.
    ASSERT_TRUE(deliver(gamemsg::kInningStateNotice, [](QMessage& m) { m << 2 << 4; }));
    EXPECT_EQ(scene->getCountdownSeat(), -1);
    EXPECT_FALSE(kit.find("pot_total")->isVisible());
    // Between hands: the board and the own cards go, the banner waits for the next hand.
    ASSERT_TRUE(deliver(gamemsg::kInningStateNotice, [](QMessage& m) { m << 0 << 4; }));
    EXPECT_FALSE(kit.find("public_card_0")->isVisible());
    EXPECT_FALSE(scene->getHandCards()->isVisible());
    EXPECT_EQ(kit.findAs<engine::Sprite>("wait_banner")->getPictureName(), "wait_next_hand.png");
    EXPECT_TRUE(kit.find("wait_banner")->isVisible());
    // A hand begins: the banner goes, the dealer button moves to the new dealer.
    ASSERT_TRUE(deliver(gamemsg::kInningStateNotice, [](QMessage& m) { m << 1 << 1; }));
    EXPECT_FALSE(kit.find("wait_banner")->isVisible());
    EXPECT_TRUE(dealerBeside(DEALER_POS_6[1]));
    ASSERT_TRUE(deliver(gamemsg::kInningStateNotice, [](QMessage& m) { m << 1 << -1; }));
    EXPECT_FALSE(dealerButton()->isVisible()) << "no dealer";
}

TEST_F(SeatingTest, TheOwnBuyInWaitOpensTheDialogEachTime)
{
    GameScene* scene = openTable(table(6, 0));
    ASSERT_NE(scene, nullptr);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        scene->getBringChipsView()->hide();
        ASSERT_TRUE(deliver(
            gamemsg::kPlayerStateNotice, [](QMessage& m) { m << kSelfId << 2 << 1700000100 << 0 << 0; }));
        EXPECT_TRUE(scene->getBringChipsView()->isVisible());
    }
    // Another player's wait opens nothing.
    scene->getBringChipsView()->hide();
    ASSERT_TRUE(
        deliver(gamemsg::kPlayerStateNotice, [](QMessage& m) { m << 2002 << 2 << 1700000100 << 1 << 0; }));
    EXPECT_FALSE(scene->getBringChipsView()->isVisible());
}

TEST_F(SeatingTest, ASeatsAvatarOpensThePlayersPanel)
{
    GameScene* scene = openTable(table(6, 0));
    ASSERT_NE(scene, nullptr);
    kit.tap(TestKit::centreOf(scene->getPlayerView(1)->getAvatar()));
    ASSERT_NE(scene->getInteractivePanel(), nullptr);
    EXPECT_TRUE(scene->getInteractivePanel()->isVisible());
    EXPECT_EQ(scene->getInteractivePanel()->getPlayer().playerId, 2002);
    EXPECT_EQ(scene->getInteractivePanel()->getSeat(), 1);
    EXPECT_EQ(scene->getInteractivePanel()->getLocalZOrder(), 256);
}

TEST_F(SeatingTest, FoldsAndEmotes)
{
    GameScene* scene = openTable(midHand(6, 0));
    ASSERT_NE(scene, nullptr);
    // Bob folds: his seat shows it; the own fold greys the own cards.
    ASSERT_TRUE(deliver(gamemsg::kActionNotice, [](QMessage& m) { m << 1 << 4 << 0 << 4980 << 0 << 60; }));
    kit.stepSeconds(0.5);
    EXPECT_FALSE(TestKit::isShown(scene->getPlayerView(1)->getCardGroup())) << "his cards flew to the muck";
    ASSERT_TRUE(deliver(gamemsg::kActionNotice, [](QMessage& m) { m << 0 << 4 << 0 << 780 << 0 << 60; }));
    EXPECT_NE(scene->getHandCards()->getCardButton(0)->getColor(), engine::Color3B::WHITE);
    // A self emote on a seat, and a magic one thrown between seats.
    scene->performanceEmote(1, 4, 1, 0);
    kit.step();
    scene->performanceEmote(4, 1, 1, 1);
    kit.step(5);
    EXPECT_TRUE(engine::testkit::screenshot(kit, "GameSceneFoldsAndEmotes"));
}

} // namespace
