// The lobby scene's club pages: the club tab and the pages of a club or of finding and
// founding one, each created on the first call of its operation and kept. A page whose
// creation fails leaves the lobby as it was and is tried again on the next call.
#include "Scenes/Home/lobby/HomeScene.h"

#include "Scenes/Home/clubs/CitySelectPage.h"
#include "Scenes/Home/clubs/ClubAskPage.h"
#include "Scenes/Home/clubs/ClubCreatePage.h"
#include "Scenes/Home/clubs/ClubGameChoosePage.h"
#include "Scenes/Home/clubs/ClubHomePage.h"
#include "Scenes/Home/clubs/ClubInfoPage.h"
#include "Scenes/Home/clubs/ClubLevelPage.h"
#include "Scenes/Home/clubs/ClubMemberPage.h"
#include "Scenes/Home/clubs/ClubReqInfoPage.h"
#include "Scenes/Home/clubs/ClubSearchResultPage.h"
#include "Scenes/Home/clubs/SearchClubPage.h"
#include "Scenes/Home/clubs/UserCareerRecordPage.h"
#include "Scenes/Home/model/HomeData.h"
#include "base/StringFormat.h"
#include "common/ConfigManager.h"
#include "common/UiLinks.h"

#include "engine/base/Console.h"

namespace {

// Creates the page once (named, a child of the lobby at the z-order); null when it fails.
template <typename Page> Page* ensurePage(HomeScene* lobby, Page*& page, const char* name, int zOrder)
{
    // The page is a reference to the lobby's member, so the assignment below fills the member
    // itself and later calls end here. The name and z-order therefore matter only on the call that
    // creates the page; callers set the z-order again themselves.
    if (page)
        return page;
    page = Page::create();
    if (!page) {
        engine::log("HomeScene: the page \"%s\" could not be built", name);
        return nullptr;
    }
    page->setName(name);
    lobby->addChild(page, zOrder);
    return page;
}

} // namespace

void HomeScene::showClubPage()
{
    // Must be read before ensurePage, which fills the member: read afterwards it would be false on
    // every successful call and the owner would never be set. When creation fails the member stays
    // null, so the next call counts as first again. The other operations with this flag rely on
    // the same order.
    const bool first = !m_clubHomePage;
    if (!ensurePage(this, m_clubHomePage, "club_home_page", kZTabPage))
        return;
    if (first)
        m_clubHomePage->setOwner(this);
    m_clubHomePage->show();
}

ClubAskPage* HomeScene::showClubAskPage()
{
    const bool first = !m_clubAskPage;
    if (!ensurePage(this, m_clubAskPage, "club_ask_page", kZSubPage))
        return nullptr;
    if (first)
        m_clubAskPage->setHomeScene(this);
    m_clubAskPage->setLocalZOrder(kZSubPage);
    m_clubAskPage->show();
    // The caller gets the shown page to work on, and null when it could not be built, so it must
    // test the result.
    return m_clubAskPage;
}

void HomeScene::showclubMatchListPage(int clubId)
{
    const bool first = !m_clubMatchListPage;
    if (!ensurePage(this, m_clubMatchListPage, "club_match_list_page", kZSubPage))
        return;
    if (first)
        m_clubMatchListPage->setClubCreateMatchCallback(
            [this](int kind, int club) { showCreateGamePage(kind, club); });
    // Runs on every call, because the one kept page serves all clubs and would otherwise still
    // show the previous club's matches.
    m_clubMatchListPage->loadData(clubId);
    m_clubMatchListPage->setLocalZOrder(kZSubPage);
    m_clubMatchListPage->show();
}

void HomeScene::showClubCreatePage()
{
    const VipCfg vip = ConfigManager::getInstance()->getCurrentVIPCfg();
    const size_t clubs = HomeData::getInstance()->getClubList().size();
    // The limit is checked on every call, even when the page already exists. With a limit of 3, a
    // player with 2 clubs gets the page and one with 3 gets the box. The count is compared as
    // unsigned, so a limit of -1 would become 4294967295 and in practice never be reached.
    if (clubs < static_cast<size_t>(static_cast<unsigned int>(vip.createClubCount))) {
        if (!ensurePage(this, m_clubCreatePage, "club_create_page", kZSubPage))
            return;
        // Bound on each call, without a first-call flag; the new callback does the same as the one
        // it replaces.
        m_clubCreatePage->setShowCitySelectPageCallback(
            [this](std::function<void(int)> onChosen) { showCitySelectPage(std::move(onChosen)); });
        m_clubCreatePage->setLocalZOrder(kZSubPage);
        // Refreshes the kept page before it is shown again.
        m_clubCreatePage->UpDatePage();
        m_clubCreatePage->show();
        return;
    }
    ui::showBox({ "创建俱乐部数量已达到上限。", "确定" });
}

void HomeScene::showSearchClubPage()
{
    const bool first = !m_searchClubPage;
    if (!ensurePage(this, m_searchClubPage, "search_club_page", kZSubPage))
        return;
    // The search page does not open its results itself; it asks the lobby, which makes the result
    // page as a sibling at the same z-order.
    if (first)
        m_searchClubPage->setShowClubSearchResultPageCallback([this] { showClubSearchResultPage(); });
    m_searchClubPage->setLocalZOrder(kZSubPage);
    m_searchClubPage->show();
}

void HomeScene::showClubSearchResultPage()
{
    const bool first = !m_clubSearchResultPage;
    if (!ensurePage(this, m_clubSearchResultPage, "club_search_result_page", kZSubPage))
        return;
    if (first)
        m_clubSearchResultPage->setHomeScene(this);
    m_clubSearchResultPage->setLocalZOrder(kZSubPage);
    m_clubSearchResultPage->show();
}

ClubReqInfoPage* HomeScene::showClubReqInfoPage()
{
    // No first-call flag here, since this page is given no link back to the lobby.
    if (!ensurePage(this, m_clubReqInfoPage, "club_req_info_page", kZSubPage))
        return nullptr;
    m_clubReqInfoPage->setLocalZOrder(kZSubPage);
    m_clubReqInfoPage->show();
    return m_clubReqInfoPage;
}

void HomeScene::showClubInfoPage(int clubId)
{
    const bool first = !m_clubInfoPage;
    if (!ensurePage(this, m_clubInfoPage, "club_info_page", kZSubPage))
        return;
    if (first) {
        // Both links are needed once only: the lobby pointer, and the way to the city page, whose
        // answer goes to the callback handed over by the info page.
        m_clubInfoPage->setHomeScene(this);
        m_clubInfoPage->setShowCitySelectPageCallback(
            [this](std::function<void(int)> onChosen) { showCitySelectPage(std::move(onChosen)); });
    }
    m_clubInfoPage->setLocalZOrder(kZSubPage);
    // Loads the club before the page is shown, on each call, as the page is reused from club to
    // club.
    m_clubInfoPage->UpdateLayerInfo(static_cast<unsigned int>(clubId));
    m_clubInfoPage->show();
}

void HomeScene::showCitySelectPage(std::function<void(int)> onChosen)
{
    // At 512 the city page lies above the club pages at 256 that open it. They share this one
    // instance, so the choice goes to whichever page asked last.
    if (!ensurePage(this, m_citySelectPage, "city_select_page", kZOverSubPage))
        return;
    // Shown first: showing empties the callback.
    m_citySelectPage->show();
    m_citySelectPage->setCitySelectedcallback(std::move(onChosen));
    m_citySelectPage->setLocalZOrder(kZOverSubPage);
}

void HomeScene::showClubLevelPage(int clubId)
{
    const bool first = !m_clubLevelPage;
    if (!ensurePage(this, m_clubLevelPage, "club_level_page", kZSubPage))
        return;
    // The way to the store is bound once. The store opens at the same z-order as this page, 256.
    if (first)
        m_clubLevelPage->setShowShopViewCallback([this] { showStorePage(); });
    m_clubLevelPage->setLocalZOrder(kZSubPage);
    m_clubLevelPage->updateInfo(clubId);
    m_clubLevelPage->show();
}

ClubMemberPage* HomeScene::showClubMemberPage()
{
    const bool first = !m_clubMemberPage;
    if (!ensurePage(this, m_clubMemberPage, "club_member_page", kZSubPage))
        return nullptr;
    if (first)
        m_clubMemberPage->setHomeScene(this);
    m_clubMemberPage->setLocalZOrder(kZSubPage);
    m_clubMemberPage->show();
    return m_clubMemberPage;
}

UserCareerRecordPage* HomeScene::showUserCareerRecordPage()
{
    const bool first = !m_careerPage;
    if (!ensurePage(this, m_careerPage, "career_page", kZSubPage))
        return nullptr;
    if (first)
        m_careerPage->setHomeScene(this);
    m_careerPage->setLocalZOrder(kZSubPage);
    m_careerPage->show();
    return m_careerPage;
}

UserCareerRecordPage* HomeScene::showFriendUserCareerRecordPage()
{
    // Same class as the page in m_careerPage, but a separate instance under its own node name, so
    // opening one leaves the other's content and visibility alone.
    const bool first = !m_friendCareerPage;
    if (!ensurePage(this, m_friendCareerPage, "friend_career_page", kZSubPage))
        return nullptr;
    if (first)
        m_friendCareerPage->setHomeScene(this);
    m_friendCareerPage->setLocalZOrder(kZSubPage);
    m_friendCareerPage->show();
    return m_friendCareerPage;
}
