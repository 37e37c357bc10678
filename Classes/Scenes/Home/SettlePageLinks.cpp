/*
 * Passes requests for a commission or settlement page on to functions plugged in from elsewhere,
 * so that the callers need not know the pages. Each call hands over the lobby node and its own
 * key, such as year 2024 and month 5, unchanged; an empty slot opens nothing and only logs. The
 * slots are static and so shared by the whole program.
 */
#include "Scenes/Home/SettlePageLinks.h"

#include "engine/base/Console.h"

std::function<void(engine::Node*, int, int)> SettlePageLinks::showMonthCommissionPage;
std::function<void(engine::Node*, int, int, int)> SettlePageLinks::showDayCommissionPage;
std::function<void(engine::Node*, int)> SettlePageLinks::showMatchCommissionPage;
std::function<void(engine::Node*)> SettlePageLinks::showDeskSettlementPage;

void SettlePageLinks::ShowMonthCommissionPage(engine::Node* lobby, int year, int month)
{
    // The test has to come first: calling an empty std::function throws std::bad_function_call.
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

void SettlePageLinks::reset()
{
    showMonthCommissionPage = nullptr;
    showDayCommissionPage = nullptr;
    showMatchCommissionPage = nullptr;
    showDeskSettlementPage = nullptr;
}
