/*
 * Installs the handlers in SettlePageLinks that open the commission, settlement, help and
 * statistics pages over the lobby, plus one that hides the settlement tab. An opening handler
 * casts its node to HomeScene, gets the page from settlePage, passes on the arguments of this
 * call, sets the z-order and shows the page. Pages lead to one another through callbacks that call
 * the lobby's own show methods, so no page needs to know another. The names above settlePage are
 * the lookup keys that make a second opening reuse the first page.
 */
#include "Scenes/Record/SettlePagesLinking.h"

#include "Scenes/Home/lobby/HomeScene.h"
#include "Scenes/Home/lobby/SettlePageLinks.h"
#include "Scenes/Record/BaiJiaLeStaticPage.h"
#include "Scenes/Record/DayCommissionPage.h"
#include "Scenes/Record/DeskSettlementPage.h"
#include "Scenes/Record/GameRecordPage.h"
#include "Scenes/Record/MatchCommissionPage.h"
#include "Scenes/Record/MergedBillPages.h"
#include "Scenes/Record/MonthCommissionPage.h"
#include "Scenes/Record/TotalSettlePage.h"

#include "engine/base/Console.h"

namespace {

constexpr const char* kMonthPageName = "MonthCommissionPage";
constexpr const char* kDayPageName = "DayCommissionPage";
constexpr const char* kTablePageName = "MatchCommissionPage";
constexpr const char* kDeskPageName = "DeskSettlementPage";
constexpr const char* kTabPageName = "TotalSettlePage";
constexpr const char* kHelperPageName = "SettleHelperPage";
constexpr const char* kChooserPageName = "StaticTypePage";
constexpr const char* kStatisticsPageName = "BaiJiaLeStaticPage";
constexpr const char* kMergedPageName = "MergedMatchListPage";

// The lobby's page of that name; made, named and added at the z-order on first use.
template <class Page> Page* settlePage(HomeScene* lobby, const char* name, int zOrder, bool& made)
{
    // Reset first, so a reused page and a failed creation both report false; it turns true only
    // once the new page is in the lobby.
    made = false;
    if (auto* page = dynamic_cast<Page*>(lobby->getChildByName(name)))
        return page;
    Page* page = Page::create();
    if (!page) {
        engine::log("linkSettlePages: the page %s could not be built", name);
        return nullptr;
    }
    page->setName(name);
    lobby->addChild(page, zOrder);
    made = true;
    return page;
}

} // namespace

// The handlers capture nothing: the lobby arrives as the node of each call, so they hold no
// pointer to one particular scene. A node that is null or no HomeScene makes an opening handler
// return without effect.
void linkSettlePages()
{
    SettlePageLinks::showMonthCommissionPage = [](engine::Node* node, int year, int month) {
        auto* lobby = dynamic_cast<HomeScene*>(node);
        if (!lobby)
            return;
        bool made = false;
        auto* page = settlePage<MonthCommissionPage>(lobby, kMonthPageName, HomeScene::kZSubPage, made);
        if (!page)
            return;
        // Wired once, when the page is built. The lambda keeps the plain lobby pointer, which
        // suits a page that is the lobby's own child.
        if (made)
            page->setShowDayCommissionPageCallback(
                [lobby](int y, int m, int d) { lobby->showDayCommissionPage(y, m, d); });
        page->setLocalZOrder(HomeScene::kZSubPage);
        // A reused page may still hold another month, so year and month are passed at each
        // opening, before it is shown.
        page->update(year, month);
        page->show();
    };
    SettlePageLinks::showDayCommissionPage = [](engine::Node* node, int year, int month, int day) {
        auto* lobby = dynamic_cast<HomeScene*>(node);
        if (!lobby)
            return;
        bool made = false;
        // Uses kZOverSubPage, while the month page that opens it sits at kZSubPage, so the two
        // have separate layers.
        auto* page = settlePage<DayCommissionPage>(lobby, kDayPageName, HomeScene::kZOverSubPage, made);
        if (!page)
            return;
        page->updateInfo(year, month, day);
        page->setLocalZOrder(HomeScene::kZOverSubPage);
        page->show();
    };
    SettlePageLinks::showMatchCommissionPage = [](engine::Node* node, int billId) {
        auto* lobby = dynamic_cast<HomeScene*>(node);
        if (!lobby)
            return;
        bool made = false;
        auto* page = settlePage<MatchCommissionPage>(lobby, kTablePageName, HomeScene::kZSubPage, made);
        if (!page)
            return;
        // The bill id is an int here, while showMergedMatchListPage takes a long long.
        page->updateInfo(billId);
        page->setLocalZOrder(HomeScene::kZSubPage);
        page->show();
    };
    SettlePageLinks::showDeskSettlementPage = [](engine::Node* node) {
        auto* lobby = dynamic_cast<HomeScene*>(node);
        if (!lobby)
            return;
        bool made = false;
        auto* page = settlePage<DeskSettlementPage>(lobby, kDeskPageName, HomeScene::kZOverSubPage, made);
        if (!page)
            return;
        page->setBackBtnVisibale(true);
        page->setLocalZOrder(HomeScene::kZOverSubPage);
        // This page is a separate instance from the baccarat page inside the settlement tab, which
        // asks with kPerTable; changing the type here doesn't touch the tab.
        page->setRequestType(DeskSettlementPage::kPerDate);
        // Set at each opening instead of only when made; the callback passes the wanted help panel
        // on to the lobby.
        page->setHelperCallback([lobby](int panel) { lobby->showSettleHelperPage(panel); });
        page->show();
    };
    SettlePageLinks::showTotalSettlePage = [](engine::Node* node) {
        auto* lobby = dynamic_cast<HomeScene*>(node);
        if (!lobby)
            return;
        bool made = false;
        auto* page = settlePage<TotalSettlePage>(lobby, kTabPageName, HomeScene::kZTabPage, made);
        if (!page)
            return;
        // The two inner pages are built in TotalSettlePage::init, so they can be wired as soon as
        // the tab is made. Either getter returns null when its page or the layout could not be
        // built, hence the checks.
        if (made) {
            if (GameRecordPage* poker = page->getPokerSettlePage()) {
                poker->setCellCallback([lobby](long long billId) { lobby->showRecordDetailPage(billId); });
                poker->setShowMonthCommissionPageCallback(
                    [lobby](int year, int month) { lobby->showMonthCommissionPage(year, month); });
            }
            if (DeskSettlementPage* baccarat = page->getBaccaratSettlePage())
                baccarat->setHelperCallback([lobby](int panel) { lobby->showSettleHelperPage(panel); });
        }
        page->setLocalZOrder(HomeScene::kZTabPage);
        // Opening the tab also selects poker, whichever side was open before.
        page->show();
    };
    SettlePageLinks::hideTotalSettlePage = [](engine::Node* node) {
        // Looks the tab up without creating it, so hiding a tab that was never opened does
        // nothing. The node needn't be a HomeScene here, but it may be null, which is why it is
        // tested before getChildByName.
        if (auto* page = node ? dynamic_cast<TotalSettlePage*>(node->getChildByName(kTabPageName)) : nullptr)
            page->hide();
    };
    SettlePageLinks::showSettleHelperPage = [](engine::Node* node, int showType) {
        auto* lobby = dynamic_cast<HomeScene*>(node);
        if (!lobby)
            return;
        bool made = false;
        auto* page = settlePage<SettleHelperPage>(lobby, kHelperPageName, HomeScene::kZTopPage, made);
        if (!page)
            return;
        // The pop-up is shared by its callers, so the panel is chosen anew each time: 0 shows the
        // first text, 1 the second, and a value such as 2 leaves both hidden.
        page->setShowType(showType);
        page->setLocalZOrder(HomeScene::kZTopPage);
        page->show();
    };
    SettlePageLinks::showStaticTypePage = [](engine::Node* node) {
        auto* lobby = dynamic_cast<HomeScene*>(node);
        if (!lobby)
            return;
        bool made = false;
        auto* page = settlePage<StaticTypePage>(lobby, kChooserPageName, HomeScene::kZSubPage, made);
        if (!page)
            return;
        page->setLocalZOrder(HomeScene::kZSubPage);
        // Both choices go back through the lobby, which opens the career page or the baccarat
        // statistics. The chooser isn't hidden by these callbacks.
        page->setKelvoBtnClick([lobby] { lobby->showCareerPage(); });
        page->setBaijieleBtnClick([lobby] { lobby->showBaiJiaLeStaticPage(); });
        page->show();
    };
    SettlePageLinks::showBaiJiaLeStaticPage = [](engine::Node* node) {
        auto* lobby = dynamic_cast<HomeScene*>(node);
        if (!lobby)
            return;
        bool made = false;
        auto* page = settlePage<BaiJiaLeStaticPage>(lobby, kStatisticsPageName, HomeScene::kZSubPage, made);
        if (!page)
            return;
        page->setLocalZOrder(HomeScene::kZSubPage);
        page->show();
    };
    SettlePageLinks::showMergedMatchListPage = [](engine::Node* node, long long billId) {
        auto* lobby = dynamic_cast<HomeScene*>(node);
        if (!lobby)
            return;
        bool made = false;
        auto* page = settlePage<MergedMatchListPage>(lobby, kMergedPageName, HomeScene::kZSubPage, made);
        if (!page)
            return;
        page->setLocalZOrder(HomeScene::kZSubPage);
        page->show();
        // The id is handed over last, after the page is shown, as showRecordDetailPage does with
        // its own page.
        page->setBillID(billId);
    };
}
