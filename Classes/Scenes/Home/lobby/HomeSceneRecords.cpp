// The lobby scene's record pages: the settlement tab with the commission, settlement and
// statistics pages behind it, the bill and career pages, and the hand replay. Each page is
// made on the lobby on first use, named and kept; the pages call back into the lobby through
// the callbacks set when they are made.
#include "Scenes/Home/lobby/HomeScene.h"

#include "Scenes/Home/model/HomeData.h"
#include "Scenes/Record/BaiJiaLeStaticPage.h"
#include "Scenes/Record/CareerRecordPage.h"
#include "Scenes/Record/DayCommissionPage.h"
#include "Scenes/Record/DeskSettlementPage.h"
#include "Scenes/Record/GameRecordPage.h"
#include "Scenes/Record/MatchCommissionPage.h"
#include "Scenes/Record/MergedBillPages.h"
#include "Scenes/Record/MonthCommissionPage.h"
#include "Scenes/Record/RecordDetailPage.h"
#include "Scenes/Record/TotalSettlePage.h"
#include "Scenes/Record/UserPreferencePage.h"
#include "Scenes/Replay/ReplayView.h"
#include "base/StringFormat.h"

#include "engine/base/Console.h"

namespace {

// The lobby holds no pointers to these pages. The names are the keys by which lobbyPage and
// hideTotalSettlePage find them among its children, so no two pages may share a name.
constexpr const char* kBillPageName = "RecordDetailPage";
constexpr const char* kCareerPageName = "CareerRecordPage";
constexpr const char* kAnalysisPageName = "UserPreferencePage";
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
template <class Page> Page* lobbyPage(HomeScene* lobby, const char* name, int zOrder, bool& made)
{
    // Cleared first and set only after a page was built and added, so a found page and a failed
    // build both report false. Callers use it to set callbacks just once.
    made = false;
    // The cast gives null both for a missing child and for one of another type, so the result can
    // be used as a Page without a further check.
    if (auto* page = dynamic_cast<Page*>(lobby->getChildByName(name)))
        return page;
    Page* page = Page::create();
    if (!page) {
        engine::log("HomeScene: the page %s could not be built", name);
        return nullptr;
    }
    page->setName(name);
    lobby->addChild(page, zOrder);
    made = true;
    return page;
}

} // namespace

void HomeScene::showTotalSettlePage()
{
    recordPage("showTotalSettlePage", kZTabPage);
    bool made = false;
    auto* page = lobbyPage<TotalSettlePage>(this, kTabPageName, kZTabPage, made);
    if (!page)
        return;
    // The poker and baccarat parts live inside the tab page and come with it, so their callbacks
    // are set once. Either getter may return null, and that part is then left unconnected.
    if (made) {
        if (GameRecordPage* poker = page->getPokerSettlePage()) {
            poker->setCellCallback([this](long long billId) { showRecordDetailPage(billId); });
            poker->setShowMonthCommissionPageCallback(
                [this](int year, int month) { showMonthCommissionPage(year, month); });
        }
        if (DeskSettlementPage* baccarat = page->getBaccaratSettlePage())
            baccarat->setHelperCallback([this](int panel) { showSettleHelperPage(panel); });
    }
    page->setLocalZOrder(kZTabPage);
    page->show();
}

// Looks the tab up directly, because lobbyPage would build it just to hide it.
void HomeScene::hideTotalSettlePage()
{
    recordPage("TotalSettlePage::hide", kZTabPage);
    // Nothing to hide when the tab was never made.
    if (auto* page = dynamic_cast<TotalSettlePage*>(getChildByName(kTabPageName)))
        page->hide();
}

void HomeScene::showCareerPage()
{
    recordPage("showCareerPage", kZSubPage);
    bool made = false;
    auto* page = lobbyPage<CareerRecordPage>(this, kCareerPageName, kZSubPage, made);
    if (!page)
        return;
    if (made) {
        page->setShowUserPreferenceAnalytisFunction(
            [this](tagAccountStatistic& statistic) { showUserPreferenceAnalysisPage(statistic); });
    }
    // Asked for on each opening, since a kept page would otherwise show the figures of its last
    // visit.
    page->refreshData();
    page->show();
    page->setLocalZOrder(kZSubPage);
}

// Opened from the career page, which stays open at kZSubPage, so this page goes into a band of its
// own.
void HomeScene::showUserPreferenceAnalysisPage(const tagAccountStatistic& statistic)
{
    recordPage("showUserPreferenceAnalysisPage", kZOverSubPage);
    bool made = false;
    auto* page = lobbyPage<UserPreferencePage>(this, kAnalysisPageName, kZOverSubPage, made);
    if (!page)
        return;
    // updateInfo gets a local copy, so the caller's statistic itself is not changed by it.
    tagAccountStatistic shown = statistic;
    page->updateInfo(shown);
    page->setLocalZOrder(kZOverSubPage);
    page->show();
}

void HomeScene::showRecordDetailPage(long long billId)
{
    recordPage("showRecordDetailPage", kZSubPage, fmtstr("%lld", billId));
    bool made = false;
    auto* page = lobbyPage<RecordDetailPage>(this, kBillPageName, kZSubPage, made);
    if (!page)
        return;
    // The callback takes the match id from the page at the touch, so it stays right when the kept
    // page is given another bill.
    if (made)
        page->setShowMatchCommissionPageCallback([this](int id) { showMatchCommissionPage(id); });
    page->setLocalZOrder(kZSubPage);
    page->show();
    // The bill is set after show, as in showMergedMatchListPage; the commission pages get their
    // data before they are shown. Keep the order when changing either.
    page->setBillID(billId, false);
}

// The settlement tab's poker part passes year and month here, so 2024 and 5 are recorded as "2024
// 5" and given to the page in that order.
void HomeScene::showMonthCommissionPage(int first, int second)
{
    recordPage("showMonthCommissionPage", kZSubPage, fmtstr("%d %d", first, second));
    bool made = false;
    auto* page = lobbyPage<MonthCommissionPage>(this, kMonthPageName, kZSubPage, made);
    if (!page)
        return;
    if (made)
        page->setShowDayCommissionPageCallback(
            [this](int y, int m, int d) { showDayCommissionPage(y, m, d); });
    page->setLocalZOrder(kZSubPage);
    page->update(first, second);
    page->show();
}

// Reached from the month page with year, month and day. The month page stays open at kZSubPage,
// hence the other band here.
void HomeScene::showDayCommissionPage(int first, int second, int third)
{
    recordPage("showDayCommissionPage", kZOverSubPage, fmtstr("%d %d %d", first, second, third));
    bool made = false;
    auto* page = lobbyPage<DayCommissionPage>(this, kDayPageName, kZOverSubPage, made);
    if (!page)
        return;
    page->updateInfo(first, second, third);
    page->setLocalZOrder(kZOverSubPage);
    page->show();
}

// Reached from a bill's detail page. The kept page is given the new match id before it is shown,
// so it does not open on the previous match.
void HomeScene::showMatchCommissionPage(int matchId)
{
    recordPage("showMatchCommissionPage", kZSubPage, fmtstr("%d", matchId));
    bool made = false;
    auto* page = lobbyPage<MatchCommissionPage>(this, kTablePageName, kZSubPage, made);
    if (!page)
        return;
    page->updateInfo(matchId);
    page->setLocalZOrder(kZSubPage);
    page->show();
}

// Opens a DeskSettlementPage of the lobby's own, separate from the one inside the settlement tab.
// Standing alone, it needs its own back button, and the request type is chosen before show.
void HomeScene::showDeskSettlementPage()
{
    recordPage("showDeskSettlementPage", kZOverSubPage);
    bool made = false;
    auto* page = lobbyPage<DeskSettlementPage>(this, kDeskPageName, kZOverSubPage, made);
    if (!page)
        return;
    page->setBackBtnVisibale(true);
    page->setLocalZOrder(kZOverSubPage);
    page->setRequestType(DeskSettlementPage::kPerDate);
    page->setHelperCallback([this](int panel) { showSettleHelperPage(panel); });
    page->show();
}

// The helper can be opened from the settlement tab, the desk settlement page and the baccarat
// statistics, which sit in different bands, so it uses kZTopPage. The panel number is set on each
// opening because the page is shared by all three.
void HomeScene::showSettleHelperPage(int showType)
{
    recordPage("showSettleHelperPage", kZTopPage, fmtstr("%d", showType));
    bool made = false;
    auto* page = lobbyPage<SettleHelperPage>(this, kHelperPageName, kZTopPage, made);
    if (!page)
        return;
    page->setShowType(showType);
    page->setLocalZOrder(kZTopPage);
    page->show();
}

void HomeScene::showMergedMatchListPage(long long billId)
{
    recordPage("showMergedMatchListPage", kZSubPage, fmtstr("%lld", billId));
    bool made = false;
    auto* page = lobbyPage<MergedMatchListPage>(this, kMergedPageName, kZSubPage, made);
    if (!page)
        return;
    page->setLocalZOrder(kZSubPage);
    page->show();
    page->setBillID(billId);
}

// Offers two ways on: the career page and the baccarat statistics. Both callbacks are set again on
// each opening, which merely replaces them with equal ones.
void HomeScene::showStaticTypePage()
{
    recordPage("showStaticTypePage", kZSubPage);
    bool made = false;
    auto* page = lobbyPage<StaticTypePage>(this, kChooserPageName, kZSubPage, made);
    if (!page)
        return;
    page->setLocalZOrder(kZSubPage);
    page->setKelvoBtnClick([this] { showCareerPage(); });
    page->setBaijieleBtnClick([this] { showBaiJiaLeStaticPage(); });
    page->show();
}

void HomeScene::showBaiJiaLeStaticPage()
{
    recordPage("showBaiJiaLeStaticPage", kZSubPage);
    bool made = false;
    auto* page = lobbyPage<BaiJiaLeStaticPage>(this, kStatisticsPageName, kZSubPage, made);
    if (!page)
        return;
    if (made)
        page->setHelperCallback([this](int panel) { showSettleHelperPage(panel); });
    page->setLocalZOrder(kZSubPage);
    page->show();
}

// Shows a hand again: the view is given its hand and match and added to the lobby before the
// request for the hand's data goes out, so it is in place when the answer comes.
void HomeScene::rePlayInning(long long matchId, int handNo)
{
    // A new replay view on every call; the lobby keeps no pointer to it.
    recordPage("rePlayInning", kZTopPage, fmtstr("%lld %d", matchId, handNo));
    if (ReplayView* view = ReplayView::create()) {
        view->setInningID(handNo);
        view->setMatchID(matchId);
        addChild(view, kZTopPage);
    }
    HomeData::getInstance()->RequestMatchTexasVideo(matchId, handNo);
}
