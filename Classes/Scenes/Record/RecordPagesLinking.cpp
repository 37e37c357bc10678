/*
 * Installs three handlers in RecordPageLinks, through which the lobby opens a bill, the career
 * record and the preference analysis. Each handler casts the node it gets to HomeScene, lets
 * lobbyPage find or build the page as a named child, then loads and shows it. Since the page stays
 * in the lobby under its name, later calls reuse it, and the made flag limits callback wiring to
 * the call that built it.
 */
#include "Scenes/Record/RecordPagesLinking.h"

#include "Scenes/Home/lobby/HomeScene.h"
#include "Scenes/Home/lobby/RecordPageLinks.h"
#include "Scenes/Record/CareerRecordPage.h"
#include "Scenes/Record/RecordDetailPage.h"
#include "Scenes/Record/UserPreferencePage.h"

#include "engine/base/Console.h"

namespace {

constexpr const char* kBillPageName = "RecordDetailPage";
constexpr const char* kCareerPageName = "CareerRecordPage";
constexpr const char* kAnalysisPageName = "UserPreferencePage";

// The lobby's page of that name, made, named and added at the z-order on first use.
template <class Page> Page* lobbyPage(HomeScene* lobby, const char* name, int zOrder, bool& made)
{
    made = false;
    // A name without a child gives null, and dynamic_cast keeps null as null, so the first request
    // falls through to the creation below.
    if (auto* page = dynamic_cast<Page*>(lobby->getChildByName(name)))
        return page;
    Page* page = Page::create();
    if (!page) {
        engine::log("linkRecordPages: the page %s could not be built", name);
        return nullptr;
    }
    page->setName(name);
    lobby->addChild(page, zOrder);
    made = true;
    return page;
}

} // namespace

void linkRecordPages()
{
    RecordPageLinks::showRecordDetailPage = [](engine::Node* node, long long billId) {
        auto* lobby = dynamic_cast<HomeScene*>(node);
        if (!lobby)
            return;
        bool made = false;
        RecordDetailPage* page
            = lobbyPage<RecordDetailPage>(lobby, kBillPageName, HomeScene::kZSubPage, made);
        if (!page)
            return;
        if (made)
            page->setShowMatchCommissionPageCallback([lobby](int id) { lobby->showMatchCommissionPage(id); });
        // lobbyPage sets the z-order only when it adds a page, so a reused one gets it again here.
        page->setLocalZOrder(HomeScene::kZSubPage);
        page->show();
        // Runs on each opening, so a reused page drops its last bill and asks for this one.
        page->setBillID(billId, false);
    };
    RecordPageLinks::showCareerPage = [](engine::Node* node) {
        auto* lobby = dynamic_cast<HomeScene*>(node);
        if (!lobby)
            return;
        bool made = false;
        CareerRecordPage* page
            = lobbyPage<CareerRecordPage>(lobby, kCareerPageName, HomeScene::kZSubPage, made);
        if (!page)
            return;
        if (made) {
            page->setShowUserPreferenceAnalytisFunction([lobby](tagAccountStatistic& statistic) {
                lobby->showUserPreferenceAnalysisPage(statistic);
            });
        }
        page->refreshData();
        page->show();
        page->setLocalZOrder(HomeScene::kZSubPage);
    };
    RecordPageLinks::showAnalysisPage = [](engine::Node* node, const tagAccountStatistic& statistic) {
        auto* lobby = dynamic_cast<HomeScene*>(node);
        if (!lobby)
            return;
        bool made = false;
        UserPreferencePage* page
            = lobbyPage<UserPreferencePage>(lobby, kAnalysisPageName, HomeScene::kZOverSubPage, made);
        if (!page)
            return;
        // The statistic arrives const; updateInfo works on this local copy, and the caller's
        // record stays unchanged.
        tagAccountStatistic shown = statistic;
        page->updateInfo(shown);
        page->setLocalZOrder(HomeScene::kZOverSubPage);
        page->show();
    };
}
