#include "Scenes/Home/lobby/SettlePageLinks.h"

#include "engine/base/Console.h"

std::function<void(engine::Node*, int, int)> SettlePageLinks::showMonthCommissionPage;
std::function<void(engine::Node*, int, int, int)> SettlePageLinks::showDayCommissionPage;
std::function<void(engine::Node*, int)> SettlePageLinks::showMatchCommissionPage;
std::function<void(engine::Node*)> SettlePageLinks::showDeskSettlementPage;
std::function<void(engine::Node*)> SettlePageLinks::showTotalSettlePage;
std::function<void(engine::Node*)> SettlePageLinks::hideTotalSettlePage;
std::function<void(engine::Node*, int)> SettlePageLinks::showSettleHelperPage;
std::function<void(engine::Node*)> SettlePageLinks::showStaticTypePage;
std::function<void(engine::Node*)> SettlePageLinks::showBaiJiaLeStaticPage;
std::function<void(engine::Node*, long long)> SettlePageLinks::showMergedMatchListPage;

void SettlePageLinks::ShowMonthCommissionPage(engine::Node* lobby, int year, int month)
{
    if (showMonthCommissionPage)
        showMonthCommissionPage(lobby, year, month);
    else
        engine::log("SettlePageLinks: no month commission page for %d-%d", year, month);
}

void SettlePageLinks::ShowDayCommissionPage(engine::Node* lobby, int year, int month, int day)
{
    if (showDayCommissionPage)
        showDayCommissionPage(lobby, year, month, day);
    else
        engine::log("SettlePageLinks: no day commission page for %d-%d-%d", year, month, day);
}

void SettlePageLinks::ShowMatchCommissionPage(engine::Node* lobby, int billId)
{
    if (showMatchCommissionPage)
        showMatchCommissionPage(lobby, billId);
    else
        engine::log("SettlePageLinks: no table commission page for bill %d", billId);
}

void SettlePageLinks::ShowDeskSettlementPage(engine::Node* lobby)
{
    if (showDeskSettlementPage)
        showDeskSettlementPage(lobby);
    else
        engine::log("SettlePageLinks: no baccarat settlement page");
}

void SettlePageLinks::ShowTotalSettlePage(engine::Node* lobby)
{
    if (showTotalSettlePage)
        showTotalSettlePage(lobby);
    else
        engine::log("SettlePageLinks: no the settlement tab");
}

void SettlePageLinks::HideTotalSettlePage(engine::Node* lobby)
{
    // Nothing to hide when the tab was never made.
    if (hideTotalSettlePage)
        hideTotalSettlePage(lobby);
}

void SettlePageLinks::ShowStaticTypePage(engine::Node* lobby)
{
    if (showStaticTypePage)
        showStaticTypePage(lobby);
    else
        engine::log("SettlePageLinks: no the statistics chooser");
}

void SettlePageLinks::ShowBaiJiaLeStaticPage(engine::Node* lobby)
{
    if (showBaiJiaLeStaticPage)
        showBaiJiaLeStaticPage(lobby);
    else
        engine::log("SettlePageLinks: no the baccarat statistics page");
}

void SettlePageLinks::ShowSettleHelperPage(engine::Node* lobby, int showType)
{
    if (showSettleHelperPage)
        showSettleHelperPage(lobby, showType);
    else
        engine::log("SettlePageLinks: no settlement help page for panel %d", showType);
}

void SettlePageLinks::ShowMergedMatchListPage(engine::Node* lobby, long long billId)
{
    if (showMergedMatchListPage)
        showMergedMatchListPage(lobby, billId);
    else
        engine::log("SettlePageLinks: no merged tables page for bill %lld", billId);
}

void SettlePageLinks::reset()
{
    showMonthCommissionPage = nullptr;
    showDayCommissionPage = nullptr;
    showMatchCommissionPage = nullptr;
    showDeskSettlementPage = nullptr;
    showTotalSettlePage = nullptr;
    hideTotalSettlePage = nullptr;
    showSettleHelperPage = nullptr;
    showStaticTypePage = nullptr;
    showBaiJiaLeStaticPage = nullptr;
    showMergedMatchListPage = nullptr;
}
