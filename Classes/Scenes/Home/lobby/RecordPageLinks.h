// The lobby's way to the pages built above it: the hand replay (and the record pages that
// join it) live in libraries that use the lobby model, so the lobby reaches them through
// these slots, which the application fills at start-up (AppDelegate::linkLobby). An empty
// slot writes a console line and opens nothing.
#pragma once

#include <functional>

namespace engine {
class Node;
}
struct tagAccountStatistic;

struct RecordPageLinks {
    // A new replay screen for the hand, its key set, not yet added anywhere.
    static std::function<engine::Node*(long long matchId, int handNo)> makeReplayView;

    // The bill page on the lobby (made on first use, kept), shown and asking for the bill.
    static std::function<void(engine::Node* lobby, long long billId)> showRecordDetailPage;

    // The own career page (made on first use, kept), asking for the own statistic.
    static std::function<void(engine::Node* lobby)> showCareerPage;
    // The style analysis page (made on first use, kept), filled from the statistic.
    static std::function<void(engine::Node* lobby, const tagAccountStatistic& statistic)> showAnalysisPage;

    static engine::Node* MakeReplayView(long long matchId, int handNo);
    static void ShowRecordDetailPage(engine::Node* lobby, long long billId);
    static void ShowCareerPage(engine::Node* lobby);
    static void ShowAnalysisPage(engine::Node* lobby, const tagAccountStatistic& statistic);

    // Tests: empties every slot.
    static void reset();
};
