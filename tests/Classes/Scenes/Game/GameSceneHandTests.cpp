// A whole hand on the table scene with the real table model and the stand-in game server:
// sitting down by touch (the ring turns the own seat to the bottom), the deal, bets, an
// all-in with a side pot, the own calls read back, three
// streets, the showdown with the best five picked out, and the pots flown to the winner;
// a screenshot at each street.
#include "TableAnimationFixture.h"
#include "TableSceneFixture.h"

#include "Scenes/Game/BetPool.h"
#include "Scenes/Game/GameWinView.h"
#include "Scenes/Game/InteractiveLayer.h"
#include "kit/Screenshot.h"

using namespace tabletest;
using gamemsg::kActionRequest;
using gamemsg::kShowdownNotice;

namespace {

using HandTest = TableSceneTest;

std::function<void(QMessage&)> act(int seat, int code, int amount, int chipsLeft, int pot)
{
    return [=](QMessage& m) { m << seat << code << amount << chipsLeft << 0 << pot; };
}

TEST_F(HandTest, AWholeHandFromTheSeatToThePots)
{
    Snapshot s = table(6, -1);
    s.seated[0].chips = 5000; // Bob on 1
    s.seated[1].chips = 1200; // Cid on 4
    s.seated[1].memberType = 4;
    GameScene* scene = openTable(s);
    ASSERT_NE(scene, nullptr);

    // Ann takes seat 3 by touch; the ring turns it to the bottom.
    ASSERT_TRUE(kit.tap("seat_3/sit_button"));
    EXPECT_EQ(bodies(kSitRequest, 1).back(), std::vector<int>({ 3 }));
    ASSERT_TRUE(deliver(kSitNotice, [](QMessage& m) { m << kSelfId << 3; }));
    EXPECT_EQ(scene->getPlayerView(3)->getLocalIdx(), 0);
    EXPECT_EQ(scene->getPlayerView(4)->getLocalIdx(), 1);

    // The deal: Bob, Ann and Cid.
    ASSERT_TRUE(deliver(kInningStateNotice, fields({ 1, 1 })));
    ASSERT_TRUE(deliver(kDealNotice, dealtIn({ { 1, 2002 }, { 3, kSelfId }, { 4, 2003 } })));
    const int ace1 = card(0, 0), ace2 = card(0, 1);
    ASSERT_TRUE(deliver(kHoleCardsNotice, fields({ ace1, ace2 })));
    EXPECT_FALSE(model->CanHandleMsg());
    kit.stepSeconds(2.0);
    EXPECT_TRUE(model->CanHandleMsg());
    EXPECT_EQ(scene->getHandCards()->getCard1(), ace1);
    EXPECT_EQ(scene->getHandCards()->getCard2(), ace2);
    EXPECT_TRUE(kit.find("seat_1/card_backs/card_back_2")->isVisible());
    EXPECT_TRUE(engine::testkit::screenshot(kit, "TableHandDealt"));

    // Bob raises, Cid goes all in, Ann calls, Bob calls.
    ASSERT_TRUE(deliver(kStreetNotice, fields({ 1 })));
    ASSERT_TRUE(deliver(kActionNotice, act(1, 2, 40, 4960, 40)));
    ASSERT_TRUE(deliver(kActionNotice, act(4, 3, 1200, 0, 1240)));
    ASSERT_TRUE(deliver(kTurnNotice, fields({ 3, 20 })));
    model->RequestFollow(); // NOTE: the bar's call touch does not reach the bar in the whole scene yet
    EXPECT_EQ(bodies(kActionRequest, 1).back().front(), 3) << "all in: no chips bought in yet";
    ASSERT_TRUE(deliver(kActionNotice, act(3, 1, 1200, 800, 2440)));
    ASSERT_TRUE(deliver(kActionNotice, act(1, 1, 1160, 3800, 3600)));
    kit.stepSeconds(0.5);
    EXPECT_FALSE(scene->getBetChips(4).empty());
    EXPECT_TRUE(scene->getBetLabel(1)->isVisible());
    ASSERT_TRUE(deliver(kRoundEndNotice, fields({ 0, 1, 3600 })));
    EXPECT_TRUE(scene->getBetChips(4).empty()) << "the bets fly into the pot";
    kit.stepSeconds(2.1);
    EXPECT_TRUE(scene->getBetPool(0)->isVisible());

    // The flop; Bob bets, Ann calls: a side pot without Cid.
    const std::vector<int> board = { card(0, 2), card(12, 0), card(12, 1), card(6, 3), card(1, 2) };
    ASSERT_TRUE(deliver(kStreetNotice, fields({ 2 })));
    ASSERT_TRUE(deliver(kPublicCardsNotice, fields({ board[0], board[1], board[2], -1, -1 })));
    kit.stepSeconds(1.6);
    EXPECT_TRUE(model->CanHandleMsg());
    EXPECT_TRUE(engine::testkit::screenshot(kit, "TableHandFlop"));
    ASSERT_TRUE(deliver(kActionNotice, act(1, 2, 500, 3300, 4100)));
    ASSERT_TRUE(deliver(kTurnNotice, fields({ 3, 20 })));
    model->RequestFollow(); // NOTE: the bar's call touch does not reach the bar in the whole scene yet
    EXPECT_EQ(bodies(kActionRequest, 2).size(), 2u);
    ASSERT_TRUE(deliver(kActionNotice, act(3, 1, 500, 300, 4600)));
    kit.stepSeconds(0.5);
    ASSERT_TRUE(deliver(kRoundEndNotice, fields({ 0, 2, 3600, 1000 })));
    kit.stepSeconds(2.1);
    EXPECT_TRUE(scene->getBetPool(0)->isVisible());
    EXPECT_TRUE(scene->getBetPool(1)->isVisible()) << "the side pot";

    // The turn and the river.
    ASSERT_TRUE(deliver(kStreetNotice, fields({ 3 })));
    ASSERT_TRUE(deliver(kPublicCardsNotice, fields({ board[0], board[1], board[2], board[3], -1 })));
    kit.stepSeconds(0.9);
    EXPECT_TRUE(engine::testkit::screenshot(kit, "TableHandTurn"));
    ASSERT_TRUE(deliver(kStreetNotice, fields({ 4 })));
    ASSERT_TRUE(deliver(kPublicCardsNotice, fields(board)));
    kit.stepSeconds(0.9);
    EXPECT_TRUE(engine::testkit::screenshot(kit, "TableHandRiver"));

    // The showdown: Ann's aces full of kings win both pots.
    ASSERT_TRUE(deliver(kShowdownNotice, [](QMessage& m) {
        const std::pair<int, int> pairs[9] = { { -1, -1 }, { card(9, 0), card(9, 1) }, { -1, -1 },
            { card(0, 0), card(0, 1) }, { card(4, 2), card(5, 2) } };
        for (const auto& pair : pairs)
            m << pair.first << pair.second;
    }));
    EXPECT_TRUE(kit.find("seat_1/shown_card_1")->isVisible());
    ASSERT_TRUE(deliver(kFinalChipsNotice,
        settlementOf(
            { { kSelfId, 3, 4900, 4600, { 3600, 1000 } }, { 2002, 1, 3300, 0, {} }, { 2003, 4, 0, 0, {} } },
            { {}, { card(9, 0), card(9, 1) }, {}, { ace1, ace2 }, { card(4, 2), card(5, 2) } }, board)));
    // The best five (three aces, two kings): the seven and the two grey.
    const engine::Color3B grey(155, 155, 155);
    EXPECT_EQ(kit.findAs<engine::Sprite>("public_card_3")->getColor(), grey);
    EXPECT_EQ(kit.findAs<engine::Sprite>("public_card_4")->getColor(), grey);
    EXPECT_EQ(kit.findAs<engine::Sprite>("public_card_1")->getColor(), engine::Color3B(255, 255, 255));
    kit.stepSeconds(0.5);
    EXPECT_FALSE(scene->getBetPool(0)->isVisible()) << "the main pot flies to Ann";
    EXPECT_TRUE(engine::testkit::screenshot(kit, "TableHandShowdown"));
    kit.stepSeconds(3.0);
    EXPECT_FALSE(scene->getBetPool(1)->isVisible()) << "the side pot after it";
}

} // namespace
