#include "Scenes/Home/lobby/RecordPageLinks.h"

#include "engine/base/Console.h"

std::function<engine::Node*(long long, int)> RecordPageLinks::makeReplayView;
std::function<void(engine::Node*, long long)> RecordPageLinks::showRecordDetailPage;
std::function<void(engine::Node*)> RecordPageLinks::showCareerPage;
std::function<void(engine::Node*, const tagAccountStatistic&)> RecordPageLinks::showAnalysisPage;

engine::Node* RecordPageLinks::MakeReplayView(long long matchId, int handNo)
{
    if (makeReplayView)
        return makeReplayView(matchId, handNo);
    engine::log("RecordPageLinks: no replay screen for hand %lld_%d", matchId, handNo);
    return nullptr;
}

void RecordPageLinks::ShowRecordDetailPage(engine::Node* lobby, long long billId)
{
    if (showRecordDetailPage)
        showRecordDetailPage(lobby, billId);
    else
        engine::log("RecordPageLinks: no bill page for bill %lld", billId);
}

void RecordPageLinks::ShowCareerPage(engine::Node* lobby)
{
    if (showCareerPage)
        showCareerPage(lobby);
    else
        engine::log("RecordPageLinks: no career page");
}

void RecordPageLinks::ShowAnalysisPage(engine::Node* lobby, const tagAccountStatistic& statistic)
{
    if (showAnalysisPage)
        showAnalysisPage(lobby, statistic);
    else
        engine::log("RecordPageLinks: no style analysis page");
}

void RecordPageLinks::reset()
{
    makeReplayView = nullptr;
    showRecordDetailPage = nullptr;
    showCareerPage = nullptr;
    showAnalysisPage = nullptr;
}
