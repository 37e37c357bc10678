// The table's buttons and the overlays they open, touched as a player would: each overlay
// made once (the host settings and the gift view each time) at its depth, stand-up and leave
// asked again during a hand, the bill page of this match only, the table's requests read back
// from the stand-in game server, the boxes of the table's named events.
#include "TableSceneFixture.h"

#include "Scenes/Game/controls/InteractiveLayer.h"
#include "Scenes/Game/overlays/BringChipsView.h"
#include "Scenes/Game/overlays/ChatEditView.h"
#include "Scenes/Game/overlays/GameInvPage.h"
#include "Scenes/Game/overlays/GameShareLayer.h"
#include "Scenes/Game/overlays/GiftView.h"
#include "Scenes/Game/overlays/MatchApplyLitstPage.h"
#include "Scenes/Game/overlays/MatchManagerSettingView.h"
#include "Scenes/Game/overlays/ReviewView.h"
#include "Scenes/Game/overlays/StatisticsView.h"
#include "Scenes/Game/overlays/StoreView.h"
#include "Scenes/Game/seats/PlayerView.h"
#include "Scenes/Record/MatchCommissionPage.h"
#include "Scenes/Record/RecordDetailPage.h"
#include "Scenes/Record/RecordRecords.h"
#include "common/EventNames.h"
#include "common/MsgBox.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "kit/Keyboard.h"
#include "kit/Screenshot.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace tabletest;
using engine::testkit::TestKit;

class TableButtonsTest : public TableSceneTest {
protected:
    // The action bar's menu opened, then one of its entries touched.
    bool touchMenu(int id)
    {
        if (!kit.tap("interactive_layer/BUTTON_SETTING"))
            return false;
        return kit.tap(
            "interactive_layer/BACKGROUND/BUTTON_" + std::to_string(id - InteractiveLayer::kBtnMenuStandup));
    }

    // The scene's children of a kind.
    template <class T> std::vector<T*> childrenOf() const
    {
        std::vector<T*> found;
        for (engine::Node* child : kit.scene()->getChildren()) {
            if (auto* view = dynamic_cast<T*>(child))
                found.push_back(view);
        }
        return found;
    }

    // The children of the scene named so, with their depths.
    std::vector<int> depthsOf(const std::string& name) const
    {
        std::vector<int> depths;
        for (engine::Node* child : kit.scene()->getChildren()) {
            if (child->getName() == name)
                depths.push_back(child->getLocalZOrder());
        }
        return depths;
    }
};

TEST_F(TableButtonsTest, EachOverlayOpensThroughItsButton)
{
    Snapshot s = table(6, 0);
    s.match.ownerId = kSelfId; // the owner's menu
    GameScene* scene = openTable(s);
    ASSERT_NE(scene, nullptr);
    // The gift picker, a new one at each press (the first covers the bar: the second press
    // comes from the table's handler).
    ASSERT_TRUE(kit.tap("interactive_layer/BUTTON_GIFT"));
    scene->onBtnGift();
    EXPECT_EQ(depthsOf("GiftView"), (std::vector<int> { 768, 768 }));
    EXPECT_EQ(childrenOf<GiftView>().size(), 2u);
    EXPECT_FALSE(scene->getInteractiveLayer()->isMenuOpen());
    for (GiftView* picker : childrenOf<GiftView>())
        picker->close();
    // The scoreboard, made once and shown at each touch.
    ASSERT_TRUE(kit.tap("interactive_layer/BUTTON_RECORD"));
    ASSERT_EQ(childrenOf<StatisticsView>().size(), 1u);
    StatisticsView* board = childrenOf<StatisticsView>()[0];
    EXPECT_EQ(board->getLocalZOrder(), 256);
    board->hide();
    ASSERT_TRUE(kit.tap("interactive_layer/BUTTON_RECORD"));
    EXPECT_EQ(childrenOf<StatisticsView>(), std::vector<StatisticsView*>({ board }));
    EXPECT_TRUE(board->isVisible());
    board->hide();
    // The hand review and the applications, made once each and shown at each touch; the
    // host settings anew at each press (the open one covers the menu: the handler stands in).
    ASSERT_TRUE(kit.tap("interactive_layer/BUTTON_REVIEW"));
    ASSERT_EQ(childrenOf<ReviewView>().size(), 1u);
    ReviewView* review = childrenOf<ReviewView>()[0];
    EXPECT_EQ(review->getLocalZOrder(), 256);
    review->hide();
    ASSERT_TRUE(kit.tap("interactive_layer/BUTTON_REVIEW"));
    EXPECT_EQ(childrenOf<ReviewView>(), std::vector<ReviewView*>({ review }));
    EXPECT_TRUE(review->isVisible());
    review->hide();
    scene->onBtnRequest();
    scene->onBtnRequest();
    ASSERT_EQ(childrenOf<MatchApplyLitstPage>().size(), 1u);
    EXPECT_EQ(childrenOf<MatchApplyLitstPage>()[0]->getLocalZOrder(), 512);
    EXPECT_TRUE(childrenOf<MatchApplyLitstPage>()[0]->isVisible());
    childrenOf<MatchApplyLitstPage>()[0]->hide();
    kit.stepSeconds(0.5);
    ASSERT_TRUE(touchMenu(InteractiveLayer::kBtnMenuHost));
    scene->onBtnHost();
    ASSERT_EQ(childrenOf<MatchManagerSettingView>().size(), 2u);
    for (MatchManagerSettingView* settings : childrenOf<MatchManagerSettingView>()) {
        EXPECT_EQ(settings->getLocalZOrder(), 512);
        settings->closeLayer();
    }
    EXPECT_FALSE(scene->getInteractiveLayer()->isMenuOpen());
    // The share card and the invitation page, made once each and shown at each touch.
    ASSERT_TRUE(kit.tap("interactive_layer/BUTTON_SHARE"));
    ASSERT_EQ(childrenOf<GameShareLayer>().size(), 1u);
    GameShareLayer* share = childrenOf<GameShareLayer>()[0];
    EXPECT_EQ(share->getLocalZOrder(), 256);
    EXPECT_TRUE(share->isVisible());
    share->hide();
    ASSERT_TRUE(touchMenu(InteractiveLayer::kBtnMenuShare));
    EXPECT_EQ(childrenOf<GameShareLayer>(), std::vector<GameShareLayer*>({ share }));
    EXPECT_TRUE(share->isVisible());
    share->hide();
    ASSERT_TRUE(touchMenu(InteractiveLayer::kBtnMenuInvite));
    ASSERT_EQ(childrenOf<GameInvPage>().size(), 1u);
    EXPECT_EQ(childrenOf<GameInvPage>()[0]->getLocalZOrder(), 256);
    EXPECT_FALSE(scene->getInteractiveLayer()->isMenuOpen());
    // The answer to an invitation takes the page away; the next one is a fresh page.
    kit.dispatcher()->dispatchCustomEvent(events::kInvResp, nullptr);
    EXPECT_TRUE(childrenOf<GameInvPage>().empty());
    scene->onBtnInv();
    EXPECT_EQ(childrenOf<GameInvPage>().size(), 1u);
}

TEST_F(TableButtonsTest, TheChatInputSendsThroughTheTable)
{
    GameScene* scene = openTable(table(6, 0));
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(kit.tap("interactive_layer/BUTTON_CHAT"));
    ChatEditView* input = scene->getChatEditView();
    ASSERT_NE(input, nullptr);
    EXPECT_TRUE(input->isVisible());
    EXPECT_EQ(input->getLocalZOrder(), 256);
    kit.tap(TestKit::centreOf(input->getEditBox()));
    engine::testkit::Keyboard keyboard;
    ASSERT_TRUE(keyboard.type("good luck"));
    ASSERT_TRUE(keyboard.pressReturn());
    const std::vector<peers::ReceivedFrame> chats = sent(gamemsg::kChatRequest);
    ASSERT_EQ(chats.size(), 1u);
    QMessage m = chats[0].message();
    int kind = -1;
    std::string text;
    m >> kind >> text;
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(text, "good luck");
    EXPECT_FALSE(input->isVisible());
    // A second touch shows the same input.
    ASSERT_TRUE(kit.tap("interactive_layer/BUTTON_CHAT"));
    EXPECT_EQ(scene->getChatEditView(), input);
}

TEST_F(TableButtonsTest, StandingUpAndLeavingAreAskedDuringAHand)
{
    struct Case {
        const char* what;
        int status; // the own seat status in the hand
        int menuId;
        unsigned int request;
        size_t buttons; // of the box, 0 for none
    };
    const Case cases[] = {
        { "stand up out of the hand", 0, InteractiveLayer::kBtnMenuStandup, gamemsg::kStandRequest, 0 },
        { "stand up folded", 6, InteractiveLayer::kBtnMenuStandup, gamemsg::kStandRequest, 0 },
        { "stand up while to act", 1, InteractiveLayer::kBtnMenuStandup, gamemsg::kStandRequest, 2 },
        { "stand up having raised", 4, InteractiveLayer::kBtnMenuStandup, gamemsg::kStandRequest, 2 },
        { "stand up all in", 5, InteractiveLayer::kBtnMenuStandup, gamemsg::kStandRequest, 1 },
        { "leave while having called", 3, InteractiveLayer::kBtnMenuQuit, gamemsg::kLeaveRoomRequest, 2 },
        { "leave all in", 5, InteractiveLayer::kBtnMenuQuit, gamemsg::kLeaveRoomRequest, 1 },
        { "leave out of the hand", 0, InteractiveLayer::kBtnMenuQuit, gamemsg::kLeaveRoomRequest, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Snapshot s = midHand(6, 0);
        for (SeatedPlayer& p : s.seated) {
            if (p.id == kSelfId)
                p.status = c.status;
        }
        GameScene* scene = openTable(s);
        ASSERT_NE(scene, nullptr);
        switches.clear();
        const size_t before = server.countOf(c.request);
        ASSERT_TRUE(touchMenu(c.menuId));
        EXPECT_FALSE(scene->getInteractiveLayer()->isMenuOpen());
        const bool leave = c.request == gamemsg::kLeaveRoomRequest;
        if (c.buttons == 0) {
            EXPECT_TRUE(boxes().empty());
        } else {
            ASSERT_EQ(boxes().size(), 1u);
            MsgBox* box = boxes()[0];
            EXPECT_EQ(box->getContentLabel()->getString(),
                texts(c.buttons == 2 ? "GAME_QUIT_WHEN_GAME" : "GAME_CANNOT_QUIT_ALLIN"));
            if (c.buttons == 2) {
                // Cancel keeps everything; a second ask and OK sends.
                kit.tap(TestKit::centreOf(box->getFirstButton()));
                kit.step();
                EXPECT_EQ(server.countOf(c.request), before);
                ASSERT_TRUE(touchMenu(c.menuId));
                ASSERT_EQ(boxes().size(), 1u);
                kit.tap(TestKit::centreOf(boxes()[0]->getSecondButton()));
            } else {
                kit.tap(TestKit::centreOf(box->getFirstButton()));
            }
            kit.step();
        }
        if (c.buttons == 1) {
            kit.step(10);
            EXPECT_EQ(server.countOf(c.request), before) << "all in, nobody leaves";
            EXPECT_TRUE(switches.empty());
            continue;
        }
        EXPECT_EQ(sent(c.request, before + 1).size(), before + 1);
        // Leaving goes to the lobby at once; standing up waits for the server's notice.
        EXPECT_EQ(switches, leave ? std::vector<int>({ SCENE_HOME }) : std::vector<int>());
    }
}

TEST_F(TableButtonsTest, TheOwnerEndsTheTableAndGoesToTheLobby)
{
    Snapshot s = table(6, 0);
    s.match.ownerId = kSelfId;
    ASSERT_NE(openTable(s), nullptr);
    switches.clear();
    ASSERT_TRUE(touchMenu(InteractiveLayer::kBtnMenuEnd));
    EXPECT_EQ(sent(gamemsg::kEndRoomRequest).size(), 1u);
    EXPECT_EQ(switches, std::vector<int>({ SCENE_HOME }));
}

TEST_F(TableButtonsTest, TheHandTypesChartAndTheBuyIn)
{
    GameScene* scene = openTable(table(6, 0));
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(touchMenu(InteractiveLayer::kBtnMenuType));
    EXPECT_TRUE(kit.find("type_prompt")->isVisible());
    EXPECT_FALSE(scene->getInteractiveLayer()->isMenuOpen());
    kit.tap(engine::Vec2(600, 300));
    EXPECT_FALSE(kit.find("type_prompt")->isVisible());
    ASSERT_TRUE(touchMenu(InteractiveLayer::kBtnMenuBring));
    EXPECT_TRUE(scene->getBringChipsView()->isVisible());
    scene->getBringChipsView()->hide();
    kit.dispatcher()->dispatchCustomEvent(events::kSceneOpenbet, nullptr);
    EXPECT_TRUE(scene->getBringChipsView()->isVisible());
}

TEST_F(TableButtonsTest, TheBillPageIsThisMatchesOnly)
{
    Snapshot s = table(6, 0);
    s.match.matchId = 0x100000007LL;
    s.match.ownerId = kSelfId;
    GameScene* scene = openTable(s);
    ASSERT_NE(scene, nullptr);
    // A bill names its table by its bill id.
    tagMatchBillInfo other;
    other.billId = 0x7; // the low word alone is another table
    kit.dispatcher()->dispatchCustomEvent(events::kMatchbillOk, &other);
    EXPECT_TRUE(childrenOf<RecordDetailPage>().empty());

    tagMatchBillInfo bill;
    bill.billId = 0x100000007LL;
    bill.spareId = kSelfId; // the owner's bill: the commission button shows
    bill.totalHands = 42;
    std::snprintf(bill.creatorName, sizeof bill.creatorName, "%s", "Ann");
    kit.dispatcher()->dispatchCustomEvent(events::kMatchbillOk, &bill);
    ASSERT_EQ(childrenOf<RecordDetailPage>().size(), 1u);
    RecordDetailPage* page = childrenOf<RecordDetailPage>()[0];
    EXPECT_EQ(page->getLocalZOrder(), 256);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->getBill().billId, 0x100000007LL);
    EXPECT_EQ(page->getBill().totalHands, 42);
    // A second arrival shows the same page again.
    page->hide();
    kit.stepSeconds(0.5);
    kit.dispatcher()->dispatchCustomEvent(events::kMatchbillOk, &bill);
    EXPECT_EQ(childrenOf<RecordDetailPage>(), std::vector<RecordDetailPage*>({ page }));
    EXPECT_TRUE(page->isVisible());
    kit.stepSeconds(0.5);

    // The bill's back button leaves for the lobby.
    switches.clear();
    ASSERT_TRUE(kit.tap("RecordDetailPage/btn_back"));
    EXPECT_EQ(switches, std::vector<int>({ SCENE_HOME }));
    // The bill's commission button opens the table's commission page, once made.
    ASSERT_TRUE(kit.tap("RecordDetailPage/button_commission"));
    ASSERT_EQ(childrenOf<MatchCommissionPage>().size(), 1u);
    MatchCommissionPage* commission = childrenOf<MatchCommissionPage>()[0];
    EXPECT_EQ(commission->getLocalZOrder(), 256);
    EXPECT_TRUE(commission->isVisible());
    scene->showMatchCommissionPage(7);
    EXPECT_EQ(childrenOf<MatchCommissionPage>(), std::vector<MatchCommissionPage*>({ commission }));
    commission->hide();
    kit.stepSeconds(0.5);
}

TEST_F(TableButtonsTest, TheTablesNamedEvents)
{
    GameScene* scene = openTable(table(6, 0));
    ASSERT_NE(scene, nullptr);
    // Chips short for a buy-in or an emote: the in-table store, and nothing else.
    kit.dispatcher()->dispatchCustomEvent(events::kSceneOpenstore, nullptr);
    ASSERT_EQ(childrenOf<StoreView>().size(), 1u);
    EXPECT_TRUE(childrenOf<StoreView>()[0]->isVisible());
    EXPECT_TRUE(boxes().empty());
    childrenOf<StoreView>()[0]->hide();
    EXPECT_TRUE(switches.empty() || switches.back() == SCENE_GAME);
    // A stand-up asked by a view goes to the server.
    kit.dispatcher()->dispatchCustomEvent(events::kSceneStandup, nullptr);
    EXPECT_EQ(sent(gamemsg::kStandRequest).size(), 1u);
    // The game server's connection closed: a box whose button signs out.
    kit.dispatcher()->dispatchCustomEvent(
        events::kConnectClosed, ConnectManager::getConnect(SERVER_TYPE_FEP));
    EXPECT_TRUE(boxes().empty()) << "the front-end server's is not the table's";
    kit.dispatcher()->dispatchCustomEvent(
        events::kConnectClosed, ConnectManager::getConnect(SERVER_TYPE_GAME));
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0]->getContentLabel()->getString(), texts("SVR_CONNECT_CLOSED"));
    kit.tap(TestKit::centreOf(boxes()[0]->getFirstButton()));
    kit.step();
    EXPECT_EQ(switches.back(), SCENE_LOGIN);
    switches.clear();
    kit.dispatcher()->dispatchCustomEvent(
        events::kConnectFailed, ConnectManager::getConnect(SERVER_TYPE_GAME));
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0]->getContentLabel()->getString(), texts("client_err_connet_server"));
    kit.tap(TestKit::centreOf(boxes()[0]->getFirstButton()));
    kit.step();
    EXPECT_EQ(switches, std::vector<int>({ SCENE_LOGIN }));
    switches.clear();
    kit.dispatcher()->dispatchCustomEvent(events::kSceneOpenlogin, nullptr);
    EXPECT_EQ(switches, std::vector<int>({ SCENE_LOGIN }));
}

TEST_F(TableButtonsTest, TheCreatorsWaitingRoomUntilTheStart)
{
    Snapshot s = table(6, 0);
    s.match.ownerId = kSelfId;
    s.matchStatus = 0;
    GameScene* scene = openTable(s);
    ASSERT_NE(scene, nullptr);
    engine::Node* room = kit.find("UIGameStart");
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->getParent()->getLocalZOrder(), 255);
    // Its start button asks the server; the start takes the room away.
    ASSERT_TRUE(kit.tap("UIGameStart/BACKGROUND/BUTTON_START"));
    EXPECT_EQ(sent(gamemsg::kStartRequest).size(), 1u);
    ASSERT_TRUE(deliver(gamemsg::kStartReply, [](QMessage& m) { m << 0; }));
    EXPECT_EQ(kit.find("UIGameStart"), nullptr);
    // Shown again it is a fresh room.
    scene->showGameWaitPage();
    EXPECT_NE(kit.find("UIGameStart"), nullptr);
    scene->hideGameWaitPage();
    EXPECT_EQ(kit.find("UIGameStart"), nullptr);
}

// Every request the table sends, read back field by field from the stand-in game server.
TEST_F(TableButtonsTest, EveryRequestOfTheTableReachesTheServer)
{
    Snapshot s = midHand(6, 0);
    s.waitOpSeat = 0; // the own turn: the bar's buttons are out
    s.match.ownerId = kSelfId;
    GameScene* scene = openTable(s);
    ASSERT_NE(scene, nullptr);
    GameData* table = model;
    struct Case {
        const char* what;
        std::function<void()> send;
        unsigned int msgId;
        std::vector<int> fields;
    };
    const Case cases[] = {
        { "check, all bets even (the bar's button)", [&] { ASSERT_TRUE(kit.tap("action_layer/btn_call")); },
            gamemsg::kActionRequest, { 0, 0 } },
        { "scoreboard", [&] { table->RequestMatchChipsStatus(); }, gamemsg::kScoreboardRequest, {} },
        { "owner's chips", [&] { table->RequestMatchOwnerChips(); }, gamemsg::kOwnerChipsRequest, {} },
        { "collect a hand", [&] { table->RequestCollected(4); }, gamemsg::kCollectRequest, { 7, 4 } },
        { "start", [&] { table->RequesetGameStart(); }, gamemsg::kStartRequest, {} },
        { "stand up (view's request)",
            [&] { kit.dispatcher()->dispatchCustomEvent(events::kSceneStandup, nullptr); },
            gamemsg::kStandRequest, {} },
        { "end the table (owner's menu)", [&] { ASSERT_TRUE(touchMenu(InteractiveLayer::kBtnMenuEnd)); },
            gamemsg::kEndRoomRequest, {} },
        // Last: the table waits for the answer under the busy overlay.
        { "sit on an empty seat", [&] { ASSERT_TRUE(kit.tap("seat_3/sit_button")); }, gamemsg::kSitRequest,
            { 3 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t before = server.countOf(c.msgId);
        // A seat the table thinks free: the sit button shows on seat 3.
        if (c.msgId == gamemsg::kSitRequest)
            scene->getPlayerView(3)->setSitdownEnabled(true);
        c.send();
        const std::vector<std::vector<int>> got = bodies(c.msgId, before + 1);
        ASSERT_EQ(got.size(), before + 1);
        EXPECT_EQ(got.back(), c.fields);
    }
    // The chat's text and the leave request come through their own pages (tested above).
}

TEST_F(TableButtonsTest, TheTableRendersWithTheMenuOpen)
{
    ASSERT_NE(openTable(midHand(9, 0)), nullptr);
    ASSERT_TRUE(kit.tap("interactive_layer/BUTTON_SETTING"));
    kit.step(5);
    // The check only probes: the menu, which a touch outside it closes, stays open for it.
    EXPECT_TRUE(engine::testkit::screenshot(kit, "GameSceneMenu"));
    EXPECT_TRUE(kit.find("interactive_layer/BACKGROUND")->isVisible());
}

} // namespace
