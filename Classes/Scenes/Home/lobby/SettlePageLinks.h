// The lobby's way to the commission and settlement pages, which live in the records library
// above the lobby: the application fills these slots at start-up (linkSettlePages, called by
// AppDelegate::linkLobby). Each slot makes its page on the lobby on first use, keeps it,
// and opens it; an empty slot writes a console line and opens nothing.
#pragma once

#include <functional>

namespace engine {
class Node;
}

struct SettlePageLinks {
    static std::function<void(engine::Node* lobby, int year, int month)> showMonthCommissionPage;
    static std::function<void(engine::Node* lobby, int year, int month, int day)> showDayCommissionPage;
    static std::function<void(engine::Node* lobby, int billId)> showMatchCommissionPage;
    static std::function<void(engine::Node* lobby)> showDeskSettlementPage;
    static std::function<void(engine::Node* lobby)> showTotalSettlePage;
    static std::function<void(engine::Node* lobby)> hideTotalSettlePage;
    static std::function<void(engine::Node* lobby, int showType)> showSettleHelperPage;
    static std::function<void(engine::Node* lobby)> showStaticTypePage;
    static std::function<void(engine::Node* lobby)> showBaiJiaLeStaticPage;
    static std::function<void(engine::Node* lobby, long long billId)> showMergedMatchListPage;

    static void ShowMonthCommissionPage(engine::Node* lobby, int year, int month);
    static void ShowDayCommissionPage(engine::Node* lobby, int year, int month, int day);
    static void ShowMatchCommissionPage(engine::Node* lobby, int billId);
    static void ShowDeskSettlementPage(engine::Node* lobby);
    static void ShowTotalSettlePage(engine::Node* lobby);
    static void HideTotalSettlePage(engine::Node* lobby);
    static void ShowSettleHelperPage(engine::Node* lobby, int showType);
    static void ShowStaticTypePage(engine::Node* lobby);
    static void ShowBaiJiaLeStaticPage(engine::Node* lobby);
    static void ShowMergedMatchListPage(engine::Node* lobby, long long billId);

    // Tests: empties every slot.
    static void reset();
};
