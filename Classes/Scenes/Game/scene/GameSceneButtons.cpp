// The table scene's answers to the action bar's buttons and menu, and the pages and views it
// opens over the table: each made on first use and kept (the host settings and the gift view
// anew each time), added at its depth and shown. The player panel opens the style analysis
// page over itself.
#include "Scenes/Game/controls/InteractiveLayer.h"
#include "Scenes/Game/model/GameData.h"
#include "Scenes/Game/overlays/BringChipsView.h"
#include "Scenes/Game/overlays/ChatEditView.h"
#include "Scenes/Game/overlays/GameInvPage.h"
#include "Scenes/Game/overlays/GameShareLayer.h"
#include "Scenes/Game/overlays/GameWaitPage.h"
#include "Scenes/Game/overlays/GiftView.h"
#include "Scenes/Game/overlays/MatchApplyLitstPage.h"
#include "Scenes/Game/overlays/MatchManagerSettingView.h"
#include "Scenes/Game/overlays/PlayerInteractivePanel.h"
#include "Scenes/Game/overlays/ReviewView.h"
#include "Scenes/Game/overlays/StatisticsView.h"
#include "Scenes/Game/overlays/StoreView.h"
#include "Scenes/Game/scene/GameScene.h"
#include "Scenes/Record/MatchCommissionPage.h"
#include "Scenes/Record/RecordDetailPage.h"
#include "Scenes/Record/RecordRecords.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"

#include <functional>
#include <string>

namespace {

// Among the scene's children a higher depth is drawn over a lower one. The waiting page sits one
// below the overlays, so the invitation page it opens (256) covers it (255); the host settings and
// the applications (512) cover both, and the gift view (768) covers them all.
constexpr int kOverlayDepth = 256;
constexpr int kWaitPageDepth = 255;
constexpr int kHostDepth = 512;
constexpr int kGiftDepth = 768;
// The bill page's depth on joining the scene; showBillPage raises it to kOverlayDepth right after
// showing it.
constexpr int kBillFirstDepth = 1;

// The request of a stand-up or a leave: asked again during the hand, refused all in.
void confirmLeaving(const std::function<void()>& request)
{
    TextTable* texts = TextTable::getInstance();
    // Three outcomes by the local player's status: the four statuses of a running hand put the
    // request behind a question, all in drops it with a notice, and any other status runs it at
    // once, before this function returns.
    switch (GameData::getInstance()->GetSelfStatus()) {
    case GameData::kStatusToAct:
    case GameData::kStatusChecked:
    case GameData::kStatusCalled:
    case GameData::kStatusRaised:
        // The request is the OK button's action and the cancel button has an empty one, so nothing
        // is sent unless OK is pressed. Whatever the request captured, such as the scene in
        // onBtnQuit, must still be there at that moment.
        ui::showBox({ texts->getTextByID("GAME_QUIT_WHEN_GAME"), texts->getTextByID("MSG_BTN_CANCEL"), {},
            texts->getTextByID("MSG_BTN_OK"), request });
        break;
    case GameData::kStatusAllIn:
        ui::showTextBox("GAME_CANNOT_QUIT_ALLIN", "MSG_BTN_OK");
        break;
    default:
        request();
        break;
    }
}

} // namespace

// --- the bar's buttons ---------------------------------------------------------------------

void GameScene::onBtnReview()
{
    showReview();
}

void GameScene::onBtnStatistic()
{
    showStatistics();
}

void GameScene::onBtnMenu()
{
}

void GameScene::onBtnStart()
{
}

void GameScene::onBtnChat()
{
    showChatEditView();
}

void GameScene::onBtnBring()
{
    showBringChipsView();
}

void GameScene::onBtnStandup()
{
    // The request captures nothing and does not leave the scene: after standing up the player
    // stays at the table. The menu closes whichever way the question goes.
    confirmLeaving([] { GameData::getInstance()->RequesetStandup(); });
    interactiveLayer->hideMenu();
}

void GameScene::onBtnType()
{
    showTypePrompt();
    interactiveLayer->hideMenu();
}

// Unlike the stand-up and the leave, this one asks nothing first: the request goes out and the
// scene is switched in the same call, without waiting for an answer.
void GameScene::onBtnEnd()
{
    interactiveLayer->hideMenu();
    GameData::getInstance()->RequesetEndRoom();
    backToHome();
}

// The way home is part of the request handed to confirmLeaving, so the table is left only if the
// request runs. With a raise standing, for example, the box appears and the scene changes on OK;
// all in, the player gets the notice and stays.
void GameScene::onBtnQuit()
{
    interactiveLayer->hideMenu();
    // The table goes at once, without waiting for the reply.
    confirmLeaving([this] {
        GameData::getInstance()->RequesetLeaveRoom();
        backToHome();
    });
}

void GameScene::onBtnHost()
{
    interactiveLayer->hideMenu();
    // A new view each time, with the values the table holds now; nobody keeps it.
    if (MatchManagerSettingView* settings = MatchManagerSettingView::create())
        addChild(settings, kHostDepth);
}

void GameScene::onBtnShare()
{
    // The assignment inside the condition runs only while the field is null, and addChild only if
    // create gave something. A failed create leaves the field null, so the next press tries again.
    // The other kept pages use the same form.
    if (!gameShareLayer && (gameShareLayer = GameShareLayer::create()))
        addChild(gameShareLayer, kOverlayDepth);
    if (gameShareLayer)
        gameShareLayer->show();
    interactiveLayer->hideMenu();
}

void GameScene::onBtnInv()
{
    showGameInvPage();
    interactiveLayer->hideMenu();
}

void GameScene::onBtnRequest()
{
    if (!applyListPage && (applyListPage = MatchApplyLitstPage::create()))
        addChild(applyListPage, kHostDepth);
    // The field has a more general type, hence the cast. It yields null for a null field too, so
    // this one test also covers a page that could not be made.
    if (auto* page = dynamic_cast<MatchApplyLitstPage*>(applyListPage))
        page->show();
    interactiveLayer->hideMenu();
}

void GameScene::onBtnGift()
{
    // The field is overwritten at each press and so names the newest view, or null if create
    // failed.
    giftView = GiftView::create();
    if (giftView) {
        giftView->setName("GiftView");
        addChild(giftView, kGiftDepth);
    }
    interactiveLayer->hideMenu();
}

// --- the overlays --------------------------------------------------------------------------

void GameScene::showStatistics()
{
    if (!statisticsView && (statisticsView = StatisticsView::create()))
        addChild(statisticsView, kOverlayDepth);
    if (auto* board = dynamic_cast<StatisticsView*>(statisticsView))
        board->show();
}

void GameScene::showReview()
{
    if (!reviewView && (reviewView = ReviewView::create()))
        addChild(reviewView, kOverlayDepth);
    if (auto* review = dynamic_cast<ReviewView*>(reviewView))
        review->show();
}

void GameScene::showChatEditView()
{
    if (!chatEditView) {
        chatEditView = ChatEditView::create();
        if (chatEditView) {
            chatEditView->setName("chat_edit");
            addChild(chatEditView, kOverlayDepth);
            // Set once, when the view is made, since the view is kept between openings. The text
            // comes back through sendTextChat, which closes the editor.
            chatEditView->setSendCallback([this](const std::string& text) { sendTextChat(text); });
        }
    }
    if (chatEditView)
        chatEditView->show();
    interactiveLayer->hideMenu();
}

void GameScene::sendTextChat(const std::string& text)
{
    // The check lets a text be sent when no editor was ever opened. The text goes to the model as
    // it came, an empty one included.
    if (chatEditView)
        chatEditView->hide();
    GameData::getInstance()->UserSendChat(text);
}

// The chips view is not made on demand: it must exist before this runs, and onSelfStandUp relies
// on the same. Besides the button, updatePlayerState comes here when the own seat waits for chips.
void GameScene::showBringChipsView()
{
    interactiveLayer->hideMenu();
    bringChipsView->show();
}

void GameScene::showPlayerInteractivePanel()
{
    if (!interactivePanel) {
        interactivePanel = PlayerInteractivePanel::create();
        // The field may still be null after this call, which is why onClickedPlayer tests it
        // before setting the player.
        if (!interactivePanel)
            return;
        interactivePanel->setName("player_panel");
        addChild(interactivePanel, kOverlayDepth);
    }
    interactivePanel->show();
}

void GameScene::showGameWaitPage()
{
    if (!gameWaitPage) {
        gameWaitPage = GameWaitPage::create();
        if (!gameWaitPage)
            return;
        addChild(gameWaitPage, kWaitPageDepth);
        // The invitation page becomes a child of the scene, not of this page, so hideGameWaitPage
        // leaves it open.
        gameWaitPage->setInvBtnCallback([this] { showGameInvPage(); });
    }
    gameWaitPage->show();
}

// Hiding here means removing: the page is not kept. updateMatchState calls this on status 2, also
// when no page was ever opened.
void GameScene::hideGameWaitPage()
{
    if (!gameWaitPage)
        return;
    gameWaitPage->removeFromParent();
    // Once removed from its parent the page may be gone. The null keeps later calls off it and
    // makes the next show build a new one.
    gameWaitPage = nullptr;
}

void GameScene::showGameInvPage()
{
    if (!gameInvPage && (gameInvPage = GameInvPage::create()))
        addChild(gameInvPage, kOverlayDepth);
    if (gameInvPage)
        gameInvPage->show();
}

// Removes the page as hideGameWaitPage does, so the next showGameInvPage starts with a new one.
void GameScene::hideGameInvPage()
{
    if (!gameInvPage)
        return;
    gameInvPage->removeFromParent();
    gameInvPage = nullptr;
}

void GameScene::showBillPage(const tagMatchBillInfo& bill)
{
    // The bill names its table by its bill id: a bill of another table opens nothing.
    if (bill.billId != GameData::getInstance()->GetMatchInfo()->matchId)
        return;
    if (!recordDetailPage) {
        recordDetailPage = RecordDetailPage::create();
        if (!recordDetailPage)
            return;
        recordDetailPage->setName("RecordDetailPage");
        addChild(recordDetailPage, kBillFirstDepth);
        // The commission page is opened by the scene and becomes the bill page's sibling, so the
        // scene decides which of the two lies on top.
        recordDetailPage->setShowMatchCommissionPageCallback(
            [this](int billId) { showMatchCommissionPage(billId); });
    }
    // Back from the bill leads to the home scene, not to the table underneath.
    recordDetailPage->setBackCallback([this] { backToHome(); });
    recordDetailPage->show();
    reorderChild(recordDetailPage, kOverlayDepth);
    // Set on each opening and not just on the first, since the page is kept and would otherwise go
    // on showing an earlier bill.
    recordDetailPage->setBillInfo(bill);
}

void GameScene::showMatchCommissionPage(int billId)
{
    if (!commissionPage) {
        commissionPage = MatchCommissionPage::create();
        if (!commissionPage)
            return;
        commissionPage->setName("MatchCommissionPage");
        addChild(commissionPage, kOverlayDepth);
    }
    // Filled before it is shown, and each time, because the kept page may last have shown another
    // bill.
    commissionPage->updateInfo(billId);
    reorderChild(commissionPage, kOverlayDepth);
    commissionPage->show();
}

void GameScene::showStore()
{
    if (!storeView && (storeView = StoreView::create())) {
        storeView->setName("StoreView");
        addChild(storeView, kOverlayDepth);
    }
    if (auto* store = dynamic_cast<StoreView*>(storeView)) {
        // Put back to the overlay depth at each opening, whatever depth the kept view had in the
        // meantime.
        store->setLocalZOrder(kOverlayDepth);
        store->show();
    }
}
