// The lobby scene (scene 2): the lobby background, the tab bar and one lazily created
// instance of each lobby page, shown and hidden instead of stacking scenes; it starts the
// table-creation road when the game server's address arrives, reports lost connections and
// asks whether to leave the application on the back key. Built anew on every switch to
// scene 2, so nothing of an earlier lobby survives. Main thread only.
//
// Local z-orders of the scene's children:
//   0     the five tab pages          255   the profile page opened by the login reply
//   238   the tab bar                 256   sub-pages
//   512   pages over a sub-page       4096  the hand replay and the settlement helper page
//
// Pages of other parts of the lobby are opened through the operations below from the start;
// until a page class is built its operation only records the call (getPageCalls), with the
// z-order it will take, and shows nothing.
#pragma once

#include "base/KeyboardDispatcherDelegate.h"
#include "common/MessageListeners.h"

#include "engine/scene/Scene.h"

#include <functional>
#include <string>
#include <vector>

class BottomBar;
class ClubAskPage;
class ClubHomePage;
class ClubLevelPage;
class ClubGameChoosePage;
class ClubCreatePage;
class ClubReqInfoPage;
class ClubSearchResultPage;
class SearchClubPage;
class CitySelectPage;
class ClubInfoPage;
class ClubMemberPage;
class UserCareerRecordPage;
class CashPage;
class MyMatchListPage;
class TitleWithBackLayer;
class UIMyPage;
class MyGamesPage;
class StorePage;
class PhoneAddPage;
class MemberInfoPage;
class SettingPage;
class LanguageChoosePage;
class ModifyInfoPage;
class SuggestionsPage;
class ClubChatPage;
class FriendChatPage;
class ApplyRecordPage;
class FriendAddPage;
class FriendInfoPage;
class FriendListPage;
class BroastImgChoosePage;
class CreateBaccaratPage;
class CreateMatchPage;
class FoundPage;
namespace kbz {
class GamePage;
}
struct tagAccountStatistic;

// The hold'em create request's settings, in the order the table model takes them.
struct HoldemCreateSettings {
    int matchType = 1;
    int ownerId = 0;
    int durationLevel = 1;
    int blindLevel = 1;
    std::string matchName;
    bool advancedFlag = false;
    int seatCount = 6;
    int bringMinStep = 0;
    int bringMaxStep = 0;
};

class HomeScene : public engine::Scene, public KeyboardDispatcherDelegate {
public:
    enum Tab : int { kTabFound = 0, kTabClub = 1, kTabGame = 2, kTabRecord = 3, kTabMy = 4 };
    enum ZOrder : int {
        kZTabPage = 0,
        kZBottomBar = 238,
        kZProfileAfterLogin = 255,
        kZSubPage = 256,
        kZOverSubPage = 512,
        kZTopPage = 4096,
    };
    static constexpr const char* kDayKey = "INGAME-DATE";

    // A page operation whose page class is not built yet.
    struct PageCall {
        std::string operation;
        int zOrder = 0;
        std::string arguments;
    };
    struct BaccaratCreateSettings {
        std::string roomName;
        int mode = 0;
    };

    ENGINE_CREATE_FUNC(HomeScene)
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onKeyReleased() override;

    void initUI();
    void initEvent();
    void onConnectFailed(engine::EventCustom* event);
    void onConnectClosed(engine::EventCustom* event);

    // --- the match road ----------------------------------------------------------------
    // Shows the overlay and asks the front-end server for a game server.
    void createGame();
    // Sends the create request of the page the player set up; nothing without that page.
    void quickStart();
    // Where quickStart reads the create pages' settings; set when the page is created.
    void setHoldemCreateSettings(std::function<HoldemCreateSettings()> source)
    {
        m_holdemSettings = std::move(source);
    }
    void setBaccaratCreateSettings(std::function<BaccaratCreateSettings()> source)
    {
        m_baccaratSettings = std::move(source);
    }

    // --- tabs ----------------------------------------------------------------------------
    void switchPageToIdx(int index);
    void hideCurrentPage();
    int getCurrentTab() const { return m_currentTab; }
    void showHomePage();
    void showFoundPage();
    void showClubPage();
    void showGamePage();
    void showTotalSettlePage();
    void showMyPage();

    // --- the other pages -------------------------------------------------------------------
    void showFriendListPage();
    void showFriendAddPage();
    void showPhoneAddPage();
    void showApplyRecordPage();
    void showMemberInfoPage(int accountId, int tag);
    FriendChatPage* showFriendChatPage();
    FriendInfoPage* showFriendInfoPage();
    void showclubMatchListPage(int clubId);
    void showClubCreatePage();
    void showSearchClubPage();
    void showClubSearchResultPage();
    ClubAskPage* showClubAskPage();
    ClubReqInfoPage* showClubReqInfoPage();
    UserCareerRecordPage* showUserCareerRecordPage();
    // A second member career page, in its friend mode; nothing opens it.
    UserCareerRecordPage* showFriendUserCareerRecordPage();
    void showClubChatPage(int clubId);
    void showClubInfoPage(int clubId);
    void showCitySelectPage(std::function<void(int city)> onChosen);
    void showClubLevelPage(int clubId);
    ClubMemberPage* showClubMemberPage();
    void showStorePage();
    void showStoreVIPPage();
    void showCashPage();
    void showModifyInfoPage();
    void showModifyInfoPageWith(bool showBack);
    void showSettingPage();
    void showSuggestionPage();
    void showLanguagePage();
    void showMyGamePage();
    // The player's own matches by day; the games tab stores the way to it and never calls it.
    void showMyMatchListPage();
    // The pending chip applications of the player's matches (the table's application list).
    void showMatchApplyListPage();
    void showCareerPage();
    void showUserPreferenceAnalysisPage(const tagAccountStatistic& statistic);
    void showRecordDetailPage(long long billId);
    void showMonthCommissionPage(int first, int second);
    void showDayCommissionPage(int first, int second, int third);
    void showMatchCommissionPage(int matchId);
    void showDeskSettlementPage();
    void showSettleHelperPage(int showType);
    // The statistics chooser, which no page opens, and the baccarat statistics behind it.
    // The tables merged into one bill; nothing opens it yet.
    void showMergedMatchListPage(long long billId);
    void showStaticTypePage();
    void showBaiJiaLeStaticPage();
    void showCreateGamePage(int kind, int ownerId);
    void showCreateBaccaratPage();
    void showBroastImgChoosePage(std::function<void()> onClose);
    void showNoticePage() { }
    void showClubListPage() { }
    void rePlayInning(long long matchId, int handNo);
    void reshowLanguageChoose();
    // The games tab's new-public-match button: the create page when the VIP level allows
    // public tables, otherwise the box that offers the VIP store.
    void checkPublicMatch();

    // --- what the tests look at -----------------------------------------------------------
    BottomBar* getBottomBar() const { return m_bottomBar; }
    FoundPage* getFoundPage() const { return m_foundPage; }
    CreateMatchPage* getCreateMatchPage() const { return m_createMatchPage; }
    BroastImgChoosePage* getBroastImgChoosePage() const { return m_broastImgChoosePage; }
    kbz::GamePage* getGamePage() const { return m_gamePage; }
    CreateBaccaratPage* getCreateBaccaratPage() const { return m_createBaccaratPage; }
    ClubChatPage* getClubChatPage() const { return m_clubChatPage; }
    FriendChatPage* getFriendChatPage() const { return m_friendChatPage; }
    FriendListPage* getFriendListPage() const { return m_friendListPage; }
    FriendAddPage* getFriendAddPage() const { return m_friendAddPage; }
    ApplyRecordPage* getApplyRecordPage() const { return m_applyRecordPage; }
    FriendInfoPage* getFriendInfoPage() const { return m_friendInfoPage; }
    ClubHomePage* getClubHomePage() const { return m_clubHomePage; }
    ClubAskPage* getClubAskPage() const { return m_clubAskPage; }
    ClubMemberPage* getClubMemberPage() const { return m_clubMemberPage; }
    ClubInfoPage* getClubInfoPage() const { return m_clubInfoPage; }
    CitySelectPage* getCitySelectPage() const { return m_citySelectPage; }
    SearchClubPage* getSearchClubPage() const { return m_searchClubPage; }
    ClubSearchResultPage* getClubSearchResultPage() const { return m_clubSearchResultPage; }
    ClubReqInfoPage* getClubReqInfoPage() const { return m_clubReqInfoPage; }
    ClubCreatePage* getClubCreatePage() const { return m_clubCreatePage; }
    ClubGameChoosePage* getClubMatchListPage() const { return m_clubMatchListPage; }
    ClubLevelPage* getClubLevelPage() const { return m_clubLevelPage; }
    UserCareerRecordPage* getCareerPage() const { return m_careerPage; }
    UserCareerRecordPage* getFriendCareerPage() const { return m_friendCareerPage; }
    PhoneAddPage* getPhoneAddPage() const { return m_phoneAddPage; }
    MemberInfoPage* getMemberInfoPage() const { return m_memberInfoPage; }
    CashPage* getCashPage() const { return m_cashPage; }
    MyMatchListPage* getMyMatchListPage() const { return m_myMatchListPage; }
    UIMyPage* getMyPage() const { return m_myPage; }
    MyGamesPage* getMyGamesPage() const { return m_myGamesPage; }
    StorePage* getStorePage() const { return m_storePage; }
    SettingPage* getSettingPage() const { return m_settingPage; }
    LanguageChoosePage* getLanguagePage() const { return m_languagePage; }
    ModifyInfoPage* getModifyInfoPage() const { return m_modifyInfoPage; }
    SuggestionsPage* getSuggestionsPage() const { return m_suggestionsPage; }
    const std::vector<PageCall>& getPageCalls() const { return m_pageCalls; }
    size_t getListenerCount() const { return m_listeners.size(); }
    bool isModifyInfoPageAsked() const { return m_modifyInfoAsked; }
    bool isModifyInfoBackShown() const { return m_modifyInfoBackShown; }
    // Tests: the clock in seconds for the day record (null: the system's).
    static void setClock(std::function<long long()> clock);

protected:
    HomeScene() = default;
    ~HomeScene() override;

private:
    void recordDay();
    void recordPage(const char* operation, int zOrder, std::string arguments = {});
    // The settlement tab hidden, when it was made (HomeSceneRecords.cpp).
    void hideTotalSettlePage();
    bool makeModifyInfoPage();

    BottomBar* m_bottomBar = nullptr;
    int m_currentTab = -1;
    FoundPage* m_foundPage = nullptr;
    CreateMatchPage* m_createMatchPage = nullptr;
    BroastImgChoosePage* m_broastImgChoosePage = nullptr;
    kbz::GamePage* m_gamePage = nullptr;
    CreateBaccaratPage* m_createBaccaratPage = nullptr;
    ClubChatPage* m_clubChatPage = nullptr;
    FriendChatPage* m_friendChatPage = nullptr;
    // The friend pages (HomeSceneFriends.cpp).
    FriendListPage* m_friendListPage = nullptr;
    FriendAddPage* m_friendAddPage = nullptr;
    ApplyRecordPage* m_applyRecordPage = nullptr;
    FriendInfoPage* m_friendInfoPage = nullptr;
    // The club pages (HomeSceneClubs.cpp).
    ClubHomePage* m_clubHomePage = nullptr;
    ClubAskPage* m_clubAskPage = nullptr;
    ClubMemberPage* m_clubMemberPage = nullptr;
    ClubInfoPage* m_clubInfoPage = nullptr;
    CitySelectPage* m_citySelectPage = nullptr;
    SearchClubPage* m_searchClubPage = nullptr;
    ClubSearchResultPage* m_clubSearchResultPage = nullptr;
    ClubReqInfoPage* m_clubReqInfoPage = nullptr;
    ClubCreatePage* m_clubCreatePage = nullptr;
    ClubGameChoosePage* m_clubMatchListPage = nullptr;
    ClubLevelPage* m_clubLevelPage = nullptr;
    UserCareerRecordPage* m_careerPage = nullptr;
    UserCareerRecordPage* m_friendCareerPage = nullptr;
    PhoneAddPage* m_phoneAddPage = nullptr;
    MemberInfoPage* m_memberInfoPage = nullptr;
    // The personal tab and its pages (HomeSceneAccount.cpp).
    UIMyPage* m_myPage = nullptr;
    MyGamesPage* m_myGamesPage = nullptr;
    CashPage* m_cashPage = nullptr;
    MyMatchListPage* m_myMatchListPage = nullptr;
    TitleWithBackLayer* m_matchApplyListPage = nullptr;
    StorePage* m_storePage = nullptr;
    SettingPage* m_settingPage = nullptr;
    LanguageChoosePage* m_languagePage = nullptr;
    ModifyInfoPage* m_modifyInfoPage = nullptr;
    SuggestionsPage* m_suggestionsPage = nullptr;
    MessageListeners m_listeners;
    std::vector<PageCall> m_pageCalls;
    std::function<HoldemCreateSettings()> m_holdemSettings;
    std::function<BaccaratCreateSettings()> m_baccaratSettings;
    bool m_modifyInfoAsked = false;
    bool m_modifyInfoBackShown = true;
};
