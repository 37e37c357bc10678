// A whole hand on the table scene with the real table model and the stand-in game server,
// played as a person would: sitting down by touch (the server's reply takes the busy
// overlay away, the ring turns the own seat to the bottom), the buy-in through its dialog,
// the deal, bets, an all-in with a side pot, the own call, check and quick raise touched on
// the action bar and read back, three streets, the showdown with the best five picked out
// and the celebration of a full house, the pots flown to the winner, the next hand's wait;
// a screenshot at each street. And a hand won on the flop, its undealt cards bought by touch.
#include "TableAnimationFixture.h"
#include "TableSceneFixture.h"

#include "Scenes/Game/controls/InteractiveLayer.h"
#include "Scenes/Game/overlays/BringChipsView.h"
#include "Scenes/Game/overlays/GameWinView.h"
#include "Scenes/Game/scene/BetPool.h"
#include "Scenes/Game/scene/ShowdownBoard.h"
#include "Scenes/Game/seats/PokerFunctions.h"
#include "Scenes/Home/model/AnalyticsReports.h"
#include "common/MsgBox.h"
#include "engine/ui/Button.h"
#include "kit/Screenshot.h"

#include <algorithm>
#include <map>
#include <string>

using namespace tabletest;
using gamemsg::kActionRequest;
using gamemsg::kBringReply;
using gamemsg::kBringRequest;
using gamemsg::kPlayerStateNotice;
using gamemsg::kSeeCardReply;
using gamemsg::kSeeCardRequest;
using gamemsg::kShowdownNotice;

namespace {

using HandTest = TableSceneTest;

std::function<void(QMessage&)> act(int seat, int code, int amount, int chipsLeft, int pot)
{
    return [=](QMessage& m) { m << seat << code << amount << chipsLeft << 0 << pot; };
}

GameWinView* celebrationOn(GameScene* scene)
{
    for (engine::Node* child : scene->getChildren()) {
        if (auto* view = dynamic_cast<GameWinView*>(child))
            return view;
    }
    return nullptr;
}

TEST_F(HandTest, AWholeHandFromTheSeatToThePots)
{
    Snapshot s = table(6, -1);
    s.seated[0].chips = 5000; // Bob on 1
    s.seated[1].chips = 1200; // Cid on 4
    s.seated[1].memberType = 4;
    s.match.bringUnit = 1000; // buy-ins of 5000 to 10000
    s.match.bringMin = 5;
    s.match.bringMax = 10;
    UserData::getInstance()->SetChipsNum(20000);
    answerSits();
    GameScene* scene = openTable(s);
    ASSERT_NE(scene, nullptr);
    GamePlayerManager* players = model->GetPlayerManager();

    // Ann takes seat 3 by touch; the server's reply takes the busy overlay away and its
    // notice turns the ring, her seat at the bottom.
    ASSERT_TRUE(kit.tap("seat_3/sit_button"));
    EXPECT_EQ(bodies(kSitRequest, 1).back(), std::vector<int>({ 3 }));
    ASSERT_TRUE(stepUntil([&] { return kit.eventCount(nameOf(kSitNotice)) > 0; }));
    EXPECT_EQ(kit.eventCount(nameOf(gamemsg::kSitReply)), 1u);
    EXPECT_FALSE(LoadingView::getInstance()->isVisible());
    EXPECT_EQ(model->GetUserPost(), 3);
    EXPECT_EQ(scene->getPlayerView(3)->getLocalIdx(), 0);
    EXPECT_EQ(scene->getPlayerView(4)->getLocalIdx(), 1);
    EXPECT_EQ(scene->getPlayerView(1)->getLocalIdx(), 4);

    // Seated without chips: the buy-in dialog opens, its OK buys the first step.
    ASSERT_TRUE(deliver(kPlayerStateNotice, fields({ kSelfId, kMemberWaitBring, 0, 3, 0 })));
    BringChipsView* bring = scene->getBringChipsView();
    ASSERT_TRUE(bring->isVisible());
    kit.tap(engine::testkit::TestKit::centreOf(bring->getOkButton()));
    EXPECT_FALSE(bring->isVisible());
    EXPECT_EQ(bodies(kBringRequest, 1).back(), std::vector<int>({ 5000, 3 })) << "the amount, then the seat";
    ASSERT_TRUE(deliver(kBringReply, fields({ 0, 0 })));
    ASSERT_TRUE(deliver(kPlayerStateNotice, fields({ kSelfId, kMemberPlaying, 0, 3, 5000 })));
    EXPECT_EQ(players->getPlayerByID(kSelfId)->chips, 5000);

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

    // Bob raises, Cid goes all in; Ann's call button calls the all-in; Bob calls.
    ASSERT_TRUE(deliver(kStreetNotice, fields({ 1 })));
    ASSERT_TRUE(deliver(kActionNotice, act(1, 2, 40, 4960, 40)));
    ASSERT_TRUE(deliver(kActionNotice, act(4, 3, 1200, 0, 1240)));
    ASSERT_TRUE(deliver(kTurnNotice, fields({ 3, 20 })));
    ASSERT_TRUE(kit.tap("action_layer/btn_call"));
    EXPECT_EQ(bodies(kActionRequest, 1).back(), std::vector<int>({ 1, 1200 })) << "a call of 1200";
    ASSERT_TRUE(deliver(kActionNotice, act(3, 1, 1200, 3800, 2440)));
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
    ASSERT_TRUE(kit.tap("action_layer/btn_call"));
    EXPECT_EQ(bodies(kActionRequest, 2).back(), std::vector<int>({ 1, 500 }));
    ASSERT_TRUE(deliver(kActionNotice, act(3, 1, 500, 3300, 4600)));
    kit.stepSeconds(0.5);
    ASSERT_TRUE(deliver(kRoundEndNotice, fields({ 0, 2, 3600, 1000 })));
    kit.stepSeconds(2.1);
    EXPECT_TRUE(scene->getBetPool(0)->isVisible());
    EXPECT_TRUE(scene->getBetPool(1)->isVisible()) << "the side pot";

    // The turn: Bob checks, and so does Ann's call button with the bets even.
    ASSERT_TRUE(deliver(kStreetNotice, fields({ 3 })));
    ASSERT_TRUE(deliver(kPublicCardsNotice, fields({ board[0], board[1], board[2], board[3], -1 })));
    kit.stepSeconds(0.9);
    EXPECT_TRUE(engine::testkit::screenshot(kit, "TableHandTurn"));
    ASSERT_TRUE(deliver(kActionNotice, act(1, 0, 0, 3300, 4600)));
    ASSERT_TRUE(deliver(kTurnNotice, fields({ 3, 20 })));
    ASSERT_TRUE(kit.tap("action_layer/btn_call"));
    EXPECT_EQ(bodies(kActionRequest, 3).back(), std::vector<int>({ 0, 0 }));
    ASSERT_TRUE(deliver(kActionNotice, act(3, 0, 0, 3300, 4600)));
    ASSERT_TRUE(deliver(kRoundEndNotice, fields({ 0, 2, 3600, 1000 })));
    kit.stepSeconds(2.1);

    // The river: Bob checks; Ann's first quick raise bets half the pot; Bob calls.
    ASSERT_TRUE(deliver(kStreetNotice, fields({ 4 })));
    ASSERT_TRUE(deliver(kPublicCardsNotice, fields(board)));
    kit.stepSeconds(0.9);
    ASSERT_TRUE(deliver(kActionNotice, act(1, 0, 0, 3300, 4600)));
    ASSERT_TRUE(deliver(kTurnNotice, fields({ 3, 20 })));
    EXPECT_TRUE(engine::testkit::screenshot(kit, "TableHandRiver"));
    ASSERT_TRUE(kit.tap("action_layer/btn_quick_raise_0"));
    EXPECT_EQ(bodies(kActionRequest, 4).back(), std::vector<int>({ 2, 2300 })) << "half of 4600";
    ASSERT_TRUE(deliver(kActionNotice, act(3, 2, 2300, 1000, 6900)));
    ASSERT_TRUE(deliver(kActionNotice, act(1, 1, 2300, 1000, 9200)));
    kit.stepSeconds(0.5);
    ASSERT_TRUE(deliver(kRoundEndNotice, fields({ 0, 2, 3600, 5600 })));
    kit.stepSeconds(2.1);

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
            { { kSelfId, 3, 10200, 9200, { 3600, 5600 } }, { 2002, 1, 1000, 0, {} }, { 2003, 4, 0, 0, {} } },
            { {}, { card(9, 0), card(9, 1) }, {}, { ace1, ace2 }, { card(4, 2), card(5, 2) } }, board)));
    // The best five (three aces, two kings): the seven and the two grey.
    const engine::Color3B grey(155, 155, 155);
    EXPECT_EQ(kit.findAs<engine::Sprite>("public_card_3")->getColor(), grey);
    EXPECT_EQ(kit.findAs<engine::Sprite>("public_card_4")->getColor(), grey);
    EXPECT_EQ(kit.findAs<engine::Sprite>("public_card_1")->getColor(), engine::Color3B(255, 255, 255));
    // A full house won: the celebration over the table with those five.
    GameWinView* celebration = celebrationOn(scene);
    ASSERT_NE(celebration, nullptr);
    EXPECT_TRUE(celebration->isVisible());
    EXPECT_EQ(celebration->getLocalZOrder(), 256);
    EXPECT_EQ(celebration->getTitle()->getPictureName(), GameWinView::titlePictureFor(6));
    std::vector<std::string> shown, best;
    for (int i = 0; i < GameWinView::kCardCount; ++i)
        shown.push_back(celebration->getCard(i)->getPictureName());
    for (int c : { ace1, ace2, board[0], board[1], board[2] })
        best.push_back(getPokerImageName(c));
    std::sort(shown.begin(), shown.end());
    std::sort(best.begin(), best.end());
    EXPECT_EQ(shown, best);
    EXPECT_EQ(players->getPlayerByID(kSelfId)->chips, 10200);
    kit.stepSeconds(0.5);
    EXPECT_FALSE(scene->getBetPool(0)->isVisible()) << "the main pot flies to Ann";
    EXPECT_TRUE(engine::testkit::screenshot(kit, "TableHandShowdown"));
    kit.stepSeconds(3.0);
    EXPECT_FALSE(scene->getBetPool(1)->isVisible()) << "the side pot after it";

    // The next hand's wait takes the celebration away and shows the banner.
    ASSERT_TRUE(deliver(kInningStateNotice, fields({ 0, 1 })));
    EXPECT_FALSE(celebration->isVisible());
    EXPECT_TRUE(kit.find("wait_banner")->isVisible());
    EXPECT_EQ(celebrationOn(scene), celebration) << "made once, kept";
}

// A hand won on the flop: the two cards never dealt are offered for a look, bought by touch
// one after the other (the river only once the turn is seen), each request read back and
// each answer shown; a look the diamonds do not cover gets the box and shows nothing.
// Notices are handled as they come, also while the board turns its cards: a hand whose
// streets came faster than the flips, and the next hand right after it, leave no card of
// the old board on the new hand once the flips would have ended.
TEST_F(HandTest, ABoardStillTurningWhenTheNextHandBeginsShowsNothingOverIt)
{
    for (int nextState : { 0, 1 }) {
        SCOPED_TRACE(nextState == 0 ? "the wait for the next hand" : "the next hand's start");
        GameScene* scene = openTable(midHand(6, 0));
        ASSERT_NE(scene, nullptr);
        const std::vector<int> board = { card(0, 2), card(12, 0), card(12, 1), card(6, 3), card(1, 2) };
        ASSERT_TRUE(deliver(kStreetNotice, fields({ 2 })));
        ASSERT_TRUE(deliver(kPublicCardsNotice, fields({ board[0], board[1], board[2], -1, -1 })));
        ASSERT_TRUE(deliver(kStreetNotice, fields({ 3 })));
        ASSERT_TRUE(deliver(kPublicCardsNotice, fields({ board[0], board[1], board[2], board[3], -1 })));
        ASSERT_TRUE(deliver(kStreetNotice, fields({ 4 })));
        ASSERT_TRUE(deliver(kPublicCardsNotice, fields(board)));
        ASSERT_TRUE(deliver(gamemsg::kInningStateNotice, fields({ nextState, 0 })));
        kit.stepSeconds(3);
        for (int i = 0; i < 5; ++i)
            EXPECT_FALSE(kit.find("public_card_" + std::to_string(i))->isVisible()) << i;
        EXPECT_EQ(kit.find(ShowdownBoard::kTurningCardName), nullptr);
        EXPECT_EQ(kit.find("public_card_2")->getPosition(), engine::Vec2(360, 621)) << "at its place";
    }
}

TEST_F(HandTest, TheCardsAHandEndedWithoutAreBoughtByTouch)
{
    GameScene* scene = openTable(midHand(6, 0));
    ASSERT_NE(scene, nullptr);
    const std::vector<int> board = { card(0, 0), card(9, 1), card(12, 2), -1, -1 };
    ASSERT_TRUE(deliver(kFinalChipsNotice,
        settlementOf(
            { { kSelfId, 0, 900, 100, { 100 } }, { 2002, 1, 4980, 0, {} }, { 2003, 4, 1180, 0, {} } },
            { { card(0, 1), card(0, 2) } }, board)));
    auto* turn = kit.findAs<engine::ui::Button>("table_top/btn_see_turn");
    auto* river = kit.findAs<engine::ui::Button>("table_top/btn_see_river");
    ASSERT_NE(turn, nullptr);
    ASSERT_NE(river, nullptr);
    EXPECT_TRUE(turn->isVisible());
    EXPECT_TRUE(river->isVisible());
    EXPECT_FALSE(river->isEnabled()) << "the river waits for the turn";

    analytics::clearReports();
    kit.tap(engine::testkit::TestKit::centreOf(river));
    kit.step(3);
    EXPECT_EQ(server.countOf(kSeeCardRequest), 0u);
    ASSERT_TRUE(kit.tap("table_top/btn_see_turn"));
    EXPECT_EQ(bodies(kSeeCardRequest, 1).back(), std::vector<int>({ 3 }));
    ASSERT_TRUE(deliver(kSeeCardReply, fields({ 0, 3, card(4, 0) })));
    EXPECT_FALSE(turn->isVisible());
    EXPECT_TRUE(kit.find("public_card_3")->isVisible());
    EXPECT_EQ(kit.findAs<engine::Sprite>("public_card_3")->getPictureName(), getPokerImageName(card(4, 0)));
    EXPECT_TRUE(river->isEnabled());

    // Not enough diamonds: the box, and the river stays on offer.
    ASSERT_TRUE(kit.tap("table_top/btn_see_river"));
    EXPECT_EQ(bodies(kSeeCardRequest, 2).back(), std::vector<int>({ 4 }));
    ASSERT_TRUE(deliver(kSeeCardReply, fields({ 1001 })));
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0]->getContentLabel()->getString(), texts("GAME_ERROR_NOMONEY"));
    kit.tap(engine::testkit::TestKit::centreOf(boxes()[0]->getFirstButton()));
    kit.step();
    EXPECT_FALSE(kit.find("public_card_4")->isVisible());
    EXPECT_TRUE(river->isVisible());

    ASSERT_TRUE(kit.tap("table_top/btn_see_river"));
    EXPECT_EQ(bodies(kSeeCardRequest, 3).back(), std::vector<int>({ 4 }));
    ASSERT_TRUE(deliver(kSeeCardReply, fields({ 0, 4, card(7, 3) })));
    EXPECT_FALSE(river->isVisible());
    EXPECT_TRUE(kit.find("public_card_4")->isVisible());
    EXPECT_EQ(kit.findAs<engine::Sprite>("public_card_4")->getPictureName(), getPokerImageName(card(7, 3)));
    // Each look bought is reported with its price; the refused one is not.
    size_t looks = 0;
    for (const analytics::Report& report : analytics::reports()) {
        if (report.name == "See Public Card") {
            ++looks;
            EXPECT_EQ(report.parameters, (std::map<std::string, std::string> { { "Cost Chips", "50" } }));
        }
    }
    EXPECT_EQ(looks, 2u);
    analytics::clearReports();
}

} // namespace
