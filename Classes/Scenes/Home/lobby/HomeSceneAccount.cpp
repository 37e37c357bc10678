// The lobby scene's account pages: the personal tab, made once with its ten entries bound
// to the lobby's page operations, the collected hands with their replay, the store, the
// cash-out page and the player's own matches with the chip applications behind them.
#include "Scenes/Home/lobby/HomeScene.h"

#include "Scenes/Game/overlays/MatchApplyLitstPage.h"
#include "Scenes/Home/account/CashPage.h"
#include "Scenes/Home/account/MyGamesPage.h"
#include "Scenes/Home/account/MyMatchListPage.h"
#include "Scenes/Home/account/StorePage.h"
#include "Scenes/Home/account/UIMyPage.h"
#include "common/TitleWithBackLayer.h"

#include "engine/base/Console.h"

void HomeScene::showMyPage()
{
    // The page and its callbacks are made on the first call only; later calls go straight to show.
    // After a failed create the member stays null, so the next call tries again.
    if (!m_myPage) {
        m_myPage = UIMyPage::create();
        if (!m_myPage) {
            engine::log("HomeScene: the personal tab could not be built");
            return;
        }
        m_myPage->setName("my_page");
        // The callbacks capture this. The page is a child of the lobby and they are bound once,
        // before it is added, so no later call needs to bind them again.
        m_myPage->setChangeUserInfoBtnCallback([this] { showModifyInfoPage(); });
        m_myPage->setVipBtnCallback([this] { showStoreVIPPage(); });
        m_myPage->setShopBtnCallback([this] { showStorePage(); });
        m_myPage->setCollectBtnCallback([this] { showMyGamePage(); });
        m_myPage->setDataBtnCallback([this] { showCareerPage(); });
        m_myPage->setFriendBtnCallback([this] { showFriendListPage(); });
        m_myPage->setSettingBtnCallback([this] { showSettingPage(); });
        // showNoticePage has an empty body, so this entry opens nothing.
        m_myPage->setNewsBtnCallback([this] { showNoticePage(); });
        m_myPage->setCashBtnCallback([this] { showCashPage(); });
        m_myPage->setSettleBtnCallback([this] { showDeskSettlementPage(); });
        addChild(m_myPage, kZTabPage);
    }
    m_myPage->show();
}

void HomeScene::showMyGamePage()
{
    if (!m_myGamesPage) {
        m_myGamesPage = MyGamesPage::create();
        if (!m_myGamesPage) {
            engine::log("HomeScene: the collected hands page could not be built");
            return;
        }
        m_myGamesPage->setName("my_games_page");
        // A chosen hand goes back through the lobby, which opens the replay itself; the page needs
        // no knowledge of the replay's class.
        m_myGamesPage->setRecentGameCallback(
            [this](long long matchId, int handNo) { rePlayInning(matchId, handNo); });
        addChild(m_myGamesPage, kZSubPage);
    }
    // Set on every call and not just in addChild, so a kept page is back at 256, above the tab
    // bar's 238, whatever order it was given in between.
    m_myGamesPage->setLocalZOrder(kZSubPage);
    m_myGamesPage->show();
}

void HomeScene::showStorePage()
{
    if (!m_storePage) {
        m_storePage = StorePage::create();
        if (!m_storePage) {
            engine::log("HomeScene: the store could not be built");
            return;
        }
        m_storePage->setName("store_page");
        addChild(m_storePage, kZSubPage);
    }
    m_storePage->setLocalZOrder(kZSubPage);
    m_storePage->show();
}

void HomeScene::showStoreVIPPage()
{
    showStorePage();
    // showStorePage leaves the member null when the store could not be built. The pane is chosen
    // after show, so the VIP pane has the last word on what is visible.
    if (m_storePage)
        m_storePage->showPage(StorePage::kVipPane);
}

// The personal tab's cash-out entry, which that tab keeps hidden.
void HomeScene::showCashPage()
{
    // Recorded before the page is made, so the call is in getPageCalls even when creation fails,
    // and once more for each repeated call.
    recordPage("showCashPage", kZSubPage);
    if (!m_cashPage) {
        m_cashPage = CashPage::create();
        if (!m_cashPage) {
            engine::log("HomeScene: the cash-out page could not be built");
            return;
        }
        m_cashPage->setName("cash_page");
        addChild(m_cashPage, kZSubPage);
    }
    m_cashPage->setLocalZOrder(kZSubPage);
    // Repeated on each opening, so the back button is there even if it was hidden since the last
    // one.
    m_cashPage->setBackBtnVisibale(true);
    m_cashPage->show();
}

// Stored by the games tab, which never calls it.
void HomeScene::showMyMatchListPage()
{
    recordPage("showMyMatchListPage", kZSubPage);
    if (!m_myMatchListPage) {
        m_myMatchListPage = MyMatchListPage::create();
        if (!m_myMatchListPage) {
            engine::log("HomeScene: the my-matches page could not be built");
            return;
        }
        m_myMatchListPage->setName("my_match_list_page");
        // A bill leads to its record detail page, and the second callback below leads to the chip
        // applications. Both are bound once, inside the creation branch.
        m_myMatchListPage->setShowBillDetialCallback(
            [this](long long billId) { showRecordDetailPage(billId); });
        addChild(m_myMatchListPage, kZSubPage);
        m_myMatchListPage->setShowMatchListPageCallback([this] { showMatchApplyListPage(); });
    }
    m_myMatchListPage->setLocalZOrder(kZSubPage);
    m_myMatchListPage->show();
}

void HomeScene::showMatchApplyListPage()
{
    recordPage("showMatchApplyListPage", kZSubPage);
    if (!m_matchApplyListPage) {
        // The member is a TitleWithBackLayer pointer, so later code can use only what that base
        // offers. Failure returns without a log line, unlike the other pages here, and the next
        // call tries again.
        m_matchApplyListPage = MatchApplyLitstPage::create();
        if (!m_matchApplyListPage)
            return;
        m_matchApplyListPage->setName("match_apply_list_page");
        addChild(m_matchApplyListPage, kZSubPage);
    }
    m_matchApplyListPage->setLocalZOrder(kZSubPage);
    m_matchApplyListPage->show();
}
