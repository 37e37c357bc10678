// The lobby scene's page operations: the tab switch, the page-opening operations with the
// z-order bands, the two limit checks, the hand replay and the reopening after a language
// change. A page is created on the first call of its operation and kept; a page whose
// creation fails leaves the lobby as it was and is tried again on the next call.
#include "Scenes/Home/lobby/HomeScene.h"

#include "Scenes/Home/account/LanguageChoosePage.h"
#include "Scenes/Home/account/MemberInfoPage.h"
#include "Scenes/Home/account/ModifyInfoPage.h"
#include "Scenes/Home/account/PhoneAddPage.h"
#include "Scenes/Home/account/SettingPage.h"
#include "Scenes/Home/account/SuggestionsPage.h"
#include "Scenes/Home/account/UIMyPage.h"
#include "Scenes/Home/clubs/ClubHomePage.h"
#include "Scenes/Home/createMatch/BroastImgChoosePage.h"
#include "Scenes/Home/createMatch/CreateBaccaratPage.h"
#include "Scenes/Home/createMatch/CreateMatchPage.h"
#include "Scenes/Home/friends/ClubChatPage.h"
#include "Scenes/Home/friends/FriendChatPage.h"
#include "Scenes/Home/lobby/BottomBar.h"
#include "Scenes/Home/lobby/FoundPage.h"
#include "Scenes/Home/lobby/GamePage.h"
#include "Scenes/Home/model/HomeData.h"
#include "common/ConfigManager.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"
#include "common/UserData.h"

#include "engine/base/Console.h"

// Appends one entry to m_pageCalls: the operation, the z-order band it uses and its arguments as
// text. The show operations that record do so before they build or look up their page, so an entry
// tells what was asked for, not that a page appeared.
void HomeScene::recordPage(const char* operation, int zOrder, std::string arguments)
{
    m_pageCalls.push_back({ operation, zOrder, std::move(arguments) });
}

// Hides the page of the current tab, shows the page of the new one and only then stores the index.
// Asking for the tab that is already current returns at once, so its page is neither hidden nor
// shown again.
void HomeScene::switchPageToIdx(int index)
{
    if (index == m_currentTab)
        return;
    hideCurrentPage();
    switch (index) {
    case kTabFound:
        showFoundPage();
        break;
    case kTabClub:
        showClubPage();
        break;
    case kTabGame:
        showHomePage();
        break;
    case kTabRecord:
        showTotalSettlePage();
        break;
    case kTabMy:
        showMyPage();
        break;
    default:
        engine::log("HomeScene::switchPageToIdx: no tab %d", index);
        return;
    }
    // Stored last because hideCurrentPage reads m_currentTab to find the page to hide. Going from
    // kTabGame to kTabMy, it must still be kTabGame at that moment, or the games page would stay
    // on screen under the new one.
    m_currentTab = index;
}

// Works from m_currentTab, not from what is visible. The index can name a tab whose page could not
// be built, so each page pointer is tested before it is used; the record tab has no pointer here
// and goes through hideTotalSettlePage, which does its own lookup.
void HomeScene::hideCurrentPage()
{
    switch (m_currentTab) {
    case kTabFound:
        if (m_foundPage)
            m_foundPage->hide();
        break;
    case kTabClub:
        if (m_clubHomePage)
            m_clubHomePage->hide();
        break;
    case kTabGame:
        if (m_gamePage)
            m_gamePage->hide();
        break;
    case kTabRecord:
        hideTotalSettlePage();
        break;
    case kTabMy:
        if (m_myPage)
            m_myPage->hide();
        break;
    default:
        // The build step opens the games tab before any tab is current; the first tab
        // shown takes its place.
        if (m_gamePage)
            m_gamePage->hide();
        break;
    }
}

void HomeScene::showHomePage()
{
    showGamePage();
}

void HomeScene::showFoundPage()
{
    if (!m_foundPage) {
        m_foundPage = FoundPage::create();
        if (!m_foundPage) {
            engine::log("HomeScene: the discover page could not be built");
            return;
        }
        m_foundPage->setName("found_page");
        addChild(m_foundPage, kZTabPage);
    }
    m_foundPage->show();
}

// The buttons of the games tab are tied to lobby operations once, while the page is made. Later
// calls only show the kept page, so a new button callback belongs inside the creation block.
void HomeScene::showGamePage()
{
    if (!m_gamePage) {
        m_gamePage = kbz::GamePage::create();
        if (!m_gamePage) {
            engine::log("HomeScene: the games tab could not be built");
            return;
        }
        m_gamePage->setName("game_page");
        // A private match opens the create page at once with kind 1 and the player's own account
        // id as owner. The public button goes through checkPublicMatch first, which passes kind 2
        // if the player's VIP level allows it. The account id is read at the touch, not when the
        // callback is set.
        m_gamePage->setNewPrivateMatchBtnCallback(
            [this] { showCreateGamePage(1, static_cast<int>(UserData::getInstance()->getAccountID())); });
        m_gamePage->setNewPublicMatchBtnCallback([this] { checkPublicMatch(); });
        m_gamePage->setCreateBaccaratPageCallback([this] { showCreateBaccaratPage(); });
        m_gamePage->setshowMyMatchListPageBtnCallback([this] { showMyMatchListPage(); });
        addChild(m_gamePage, kZTabPage);
    }
    m_gamePage->show();
}

void HomeScene::showPhoneAddPage()
{
    if (!m_phoneAddPage) {
        // Made once: it reads the address book when it is made.
        m_phoneAddPage = PhoneAddPage::create();
        if (!m_phoneAddPage) {
            engine::log("HomeScene: the phone contacts page could not be built");
            return;
        }
        m_phoneAddPage->setName("phone_add_page");
        addChild(m_phoneAddPage, kZSubPage);
    }
    m_phoneAddPage->setLocalZOrder(kZSubPage);
    m_phoneAddPage->show();
}

// The page itself is given only the tag; the account id goes into the request sent at the end. One
// page serves all accounts, so both have to be passed again on each opening.
void HomeScene::showMemberInfoPage(int accountId, int tag)
{
    if (!m_memberInfoPage) {
        m_memberInfoPage = MemberInfoPage::create();
        if (!m_memberInfoPage) {
            engine::log("HomeScene: the member information page could not be built");
            return;
        }
        m_memberInfoPage->setName("member_info_page");
        addChild(m_memberInfoPage, kZSubPage);
    }
    m_memberInfoPage->setLocalZOrder(kZSubPage);
    m_memberInfoPage->setTag(tag);
    m_memberInfoPage->show();
    HomeData::getInstance()->RequestGameWinAndLost(accountId);
}

// Returns the shown page for the caller to fill, or null when it could not be built.
FriendChatPage* HomeScene::showFriendChatPage()
{
    if (!m_friendChatPage) {
        m_friendChatPage = FriendChatPage::create();
        if (!m_friendChatPage) {
            engine::log("HomeScene: the friend chat page could not be built");
            return nullptr;
        }
        m_friendChatPage->setName("friend_chat_page");
        addChild(m_friendChatPage, kZSubPage);
    }
    m_friendChatPage->setLocalZOrder(kZSubPage);
    m_friendChatPage->show();
    return m_friendChatPage;
}

// The club tab opens a club's chat through this.
void HomeScene::showClubChatPage(int clubId)
{
    // A new page receives the club through create, a kept one through reloadClubChat. Either way
    // the page is on the right club before it is shown.
    if (!m_clubChatPage) {
        m_clubChatPage = ClubChatPage::create(clubId);
        if (!m_clubChatPage) {
            engine::log("HomeScene: the club chat page could not be built");
            return;
        }
        m_clubChatPage->setName("club_chat_page");
        // This callback and the two below take the club id from the page instead of capturing
        // clubId. The kept page is later reloaded for other clubs, and a captured id would stay
        // that of the first club opened.
        m_clubChatPage->setClubInfoBtnCallback([this](int club) { showClubInfoPage(club); });
        addChild(m_clubChatPage, kZSubPage);
        m_clubChatPage->setClubCreateMatchBtnCallback(
            [this](int kind, int club) { showCreateGamePage(kind, club); });
        m_clubChatPage->setShowClubMatchListCallback([this](int club) { showclubMatchListPage(club); });
    } else {
        m_clubChatPage->reloadClubChat(clubId);
    }
    m_clubChatPage->setLocalZOrder(kZSubPage);
    m_clubChatPage->show();
}

void HomeScene::showModifyInfoPage()
{
    // Both flags and the record are written before the page is built, so they hold the request
    // even if building it fails.
    m_modifyInfoAsked = true;
    m_modifyInfoBackShown = true;
    recordPage("showModifyInfoPage", kZSubPage, "back");
    if (!m_modifyInfoPage) {
        if (!makeModifyInfoPage())
            return;
        m_modifyInfoPage->setShowShopPageCall([this] { showStorePage(); });
    }
    m_modifyInfoPage->setLocalZOrder(kZSubPage);
    // The back button and the z-order are set on each opening because showModifyInfoPageWith
    // shares this page and may have left it without the button and in the kZProfileAfterLogin
    // band.
    m_modifyInfoPage->setBackBtnVisibale(true);
    m_modifyInfoPage->show();
}

// Made by the login's profile question, the page keeps no store callback.
void HomeScene::showModifyInfoPageWith(bool showBack)
{
    m_modifyInfoAsked = true;
    m_modifyInfoBackShown = showBack;
    recordPage("showModifyInfoPageWith", kZProfileAfterLogin, showBack ? "back" : "no back");
    // The second test runs only when no page is kept, so a page made by either opening operation
    // is used by both.
    if (!m_modifyInfoPage && !makeModifyInfoPage())
        return;
    m_modifyInfoPage->setBackBtnVisibale(showBack);
    m_modifyInfoPage->setLocalZOrder(kZProfileAfterLogin);
    m_modifyInfoPage->show();
}

// Builds the profile page for both opening operations and stores it in m_modifyInfoPage. It sets
// neither the back button nor the final z-order; the callers do that after a true result. On false
// the member is null and must not be used.
bool HomeScene::makeModifyInfoPage()
{
    m_modifyInfoPage = ModifyInfoPage::create();
    if (!m_modifyInfoPage) {
        engine::log("HomeScene: the profile page could not be built");
        return false;
    }
    m_modifyInfoPage->setName("modify_info_page");
    addChild(m_modifyInfoPage, kZSubPage);
    return true;
}

void HomeScene::showSettingPage()
{
    recordPage("showSettingPage", kZSubPage);
    if (!m_settingPage) {
        m_settingPage = SettingPage::create();
        if (!m_settingPage) {
            engine::log("HomeScene: the settings page could not be built");
            return;
        }
        m_settingPage->setName("setting_page");
        addChild(m_settingPage, kZSubPage);
        // The suggestions and language pages open in the same band as the settings page and leave
        // it open beneath them, so closing one of them leads back to the settings.
        m_settingPage->setOnShowSuggestionPageClickCall([this] { showSuggestionPage(); });
        m_settingPage->setOnLanguageBtnClickCall([this] { showLanguagePage(); });
    }
    m_settingPage->setLocalZOrder(kZSubPage);
    m_settingPage->show();
}

void HomeScene::showSuggestionPage()
{
    recordPage("showSuggestionPage", kZSubPage);
    if (!m_suggestionsPage) {
        m_suggestionsPage = SuggestionsPage::create();
        if (!m_suggestionsPage) {
            engine::log("HomeScene: the suggestions page could not be built");
            return;
        }
        m_suggestionsPage->setName("suggestions_page");
        addChild(m_suggestionsPage, kZSubPage);
    }
    m_suggestionsPage->setLocalZOrder(kZSubPage);
    m_suggestionsPage->show();
}

void HomeScene::showLanguagePage()
{
    recordPage("showLanguagePage", kZSubPage);
    if (!m_languagePage) {
        m_languagePage = LanguageChoosePage::create();
        if (!m_languagePage) {
            engine::log("HomeScene: the language page could not be built");
            return;
        }
        m_languagePage->setName("language_page");
        addChild(m_languagePage, kZSubPage);
    }
    m_languagePage->setLocalZOrder(kZSubPage);
    m_languagePage->show();
}

// Opens the one hold'em create page for all its callers. The first opening also ties the start
// button to createGame and installs the function that reads the player's choices; each opening
// then sets the kind and the owner.
void HomeScene::showCreateGamePage(int kind, int ownerId)
{
    if (!m_createMatchPage) {
        m_createMatchPage = CreateMatchPage::create();
        if (!m_createMatchPage) {
            engine::log("HomeScene: the create table page could not be built");
            return;
        }
        m_createMatchPage->setName("create_match_page");
        m_createMatchPage->setStartNowClickedCallback([this] { createGame(); });
        // The function captures the page, not its present values. It reads the controls each time
        // it is called, so the settings are those chosen at that moment, not those the page had
        // when it was made.
        CreateMatchPage* page = m_createMatchPage;
        setHoldemCreateSettings([page] {
            const CreateMatchInfo info = page->getCreateMatchInfo();
            HoldemCreateSettings settings;
            settings.matchType = info.matchType;
            settings.ownerId = info.ownerId;
            settings.durationLevel = info.durationLevel;
            settings.blindLevel = info.blindLevel;
            settings.matchName = info.matchName;
            settings.advancedFlag = info.advancedFlag;
            settings.seatCount = info.seatCount;
            settings.bringMinStep = info.bringMinStep;
            settings.bringMaxStep = info.bringMaxStep;
            return settings;
        });
        addChild(m_createMatchPage, kZSubPage);
    }
    // Kept from an earlier opening, it must come above the page that opens it now.
    reorderChild(m_createMatchPage, kZSubPage);
    // Needed on each opening, since the page keeps its last kind and owner. After a private match
    // with kind 1 and the account id, an opening from a club's chat has to replace both with the
    // chat's kind and the club id.
    m_createMatchPage->setGameType(kind, ownerId);
    m_createMatchPage->show();
}

void HomeScene::showCreateBaccaratPage()
{
    if (!m_createBaccaratPage) {
        m_createBaccaratPage = CreateBaccaratPage::create();
        if (!m_createBaccaratPage) {
            engine::log("HomeScene: the create baccarat room page could not be built");
            return;
        }
        m_createBaccaratPage->setName("create_baccarat_page");
        CreateBaccaratPage* page = m_createBaccaratPage;
        // As with the hold'em page, the name and game type are read from the page when the
        // function is called, so later edits by the player are included.
        setBaccaratCreateSettings([page] {
            return BaccaratCreateSettings { page->getRoomName(), page->getGameType() };
        });
        addChild(m_createBaccaratPage, kZSubPage);
    }
    m_createBaccaratPage->setBackBtnVisibale(true);
    m_createBaccaratPage->setLocalZOrder(kZSubPage);
    m_createBaccaratPage->show();
}

void HomeScene::showBroastImgChoosePage(std::function<void()> onClose)
{
    if (!m_broastImgChoosePage) {
        m_broastImgChoosePage = BroastImgChoosePage::create();
        if (!m_broastImgChoosePage) {
            engine::log("HomeScene: the broadcaster picture page could not be built");
            return;
        }
        m_broastImgChoosePage->setName("broast_img_page");
        addChild(m_broastImgChoosePage, kZSubPage);
    }
    // Replaced on each opening: the page is kept, and without this it would go on calling the
    // callback of whoever opened it before.
    m_broastImgChoosePage->setCloseCallback(std::move(onClose));
    m_broastImgChoosePage->setLocalZOrder(kZSubPage);
    m_broastImgChoosePage->show();
}

// Rebuilds what the player saw before the language change: the my tab, the settings over it and
// the language page on top, opened in that order. The bottom bar is used without a test, so it has
// to exist before this is called.
void HomeScene::reshowLanguageChoose()
{
    switchPageToIdx(kTabMy);
    // switchPageToIdx does not touch the bar, so the marked button is set separately to match the
    // tab.
    m_bottomBar->select(kTabMy);
    showSettingPage();
    showLanguagePage();
    recordPage("LanguageChoosePage::hide", kZSubPage, "in place, then slid out");
    // The player sees the language page, in the new language, slide out over the settings.
    if (m_languagePage) {
        // Ends whatever movement show has started, so that the page stands fully open at the
        // origin when hide begins; otherwise two movements could run on it at once.
        m_languagePage->stopAllActions();
        m_languagePage->setPosition(engine::Vec2(0, 0));
        m_languagePage->hide();
    }
}

// Lets the player create a public match only if the current VIP configuration has createVipMatch.
// Otherwise a box explains it, and its confirm button leads to the VIP store; the create page is
// not opened in that case.
void HomeScene::checkPublicMatch()
{
    const VipCfg vip = ConfigManager::getInstance()->getCurrentVIPCfg();
    if (vip.createVipMatch) {
        showCreateGamePage(2, static_cast<int>(UserData::getInstance()->getAccountID()));
        return;
    }
    TextTable* texts = TextTable::getInstance();
    ui::showBox({ texts->getTextByID("home_game_vip_dialog_content"), texts->getTextByID("FRIENDINFO_CANCEL"),
        {}, texts->getTextByID("home_game_vip_dialog_btn_yes"), [this] { showStoreVIPPage(); } });
}
