// The lobby scene: its building on the discover tab, the tab switch, the z-order bands of
// the pages, the replays, the back key with pages above the lobby, the lost connections, the
// day record, the reopening after a language change and the two limit checks.
#include "LobbySceneFixture.h"

#include "Scenes/Home/clubs/CitySelectPage.h"
#include "Scenes/Home/clubs/ClubCreatePage.h"

#include "Scenes/Home/account/StorePage.h"
#include "Scenes/Home/account/UIMyPage.h"
#include "Scenes/Home/account/VIPPurchasePage.h"
#include "Scenes/Home/createMatch/CreateMatchPage.h"
#include "Scenes/Home/lobby/BottomBar.h"
#include "Scenes/Home/lobby/FoundPage.h"
#include "Scenes/Home/lobby/GamePage.h"
#include "common/MsgBox.h"
#include "common/TitleWithBackLayer.h"

#include "engine/event/EventDispatcher.h"
#include "engine/ui/Button.h"

#include <ctime>

using namespace lobbyscene;

namespace {

// The day counts from 0 and follows the local time zone, so the tests compute the expected day
// here and hold no fixed number that would depend on the machine's zone.
int dayOfYear(long long seconds)
{
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm local {};
    localtime_r(&time, &local);
    return local.tm_yday;
}

// Turns the recorded page calls into texts that can be compared as a list. Arguments follow after
// a space when there are any, so showSettleHelperPage(1) reads "showSettleHelperPage 1".
std::vector<std::string> operations(const HomeScene& lobby)
{
    std::vector<std::string> names;
    for (const HomeScene::PageCall& call : lobby.getPageCalls())
        names.push_back(call.operation + (call.arguments.empty() ? "" : " " + call.arguments));
    return names;
}

} // namespace

TEST_F(LobbySceneTest, BuildsOnTheDiscoverTabAboveTheGamesTab)
{
    HomeScene* lobby = enterLobby();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(lobby->getCurrentTab(), HomeScene::kTabFound);
    ASSERT_NE(lobby->getFoundPage(), nullptr);
    EXPECT_TRUE(lobby->getFoundPage()->isVisible());
    EXPECT_EQ(lobby->getFoundPage()->getLocalZOrder(), HomeScene::kZTabPage);
    EXPECT_EQ(lobby->getBottomBar()->getLocalZOrder(), HomeScene::kZBottomBar);
    EXPECT_EQ(lobby->getBottomBar()->getSelected(), 0);
    // The games tab was opened first by the build step; it lies below the discover page.
    ASSERT_NE(lobby->getGamePage(), nullptr);
    EXPECT_EQ(lobby->getGamePage()->getLocalZOrder(), HomeScene::kZTabPage);
    // Both tab pages have the same z-order, so their order among the children decides which one
    // lies on top; the discover page must come later.
    const auto& children = lobby->getChildren();
    const auto at = [&](engine::Node* node) { return std::find(children.begin(), children.end(), node); };
    EXPECT_LT(at(lobby->getGamePage()), at(lobby->getFoundPage()));
    EXPECT_EQ(lobby->getListenerCount(), 3u);
    // Exactly one request: opening the games tab and then the discover tab must not ask for the
    // hot list twice.
    EXPECT_EQ(received(front, frontmsg::kHotMatchesRequest).size(), 1u);
    // Without this registration the back key would not reach the lobby.
    EXPECT_TRUE(KeyboardDispatcher::getInstance()->hasDelegate(lobby));
    EXPECT_TRUE(engine::testkit::screenshot(kit, "LobbyScene"));
}

TEST_F(LobbySceneTest, TabsSwitchOnceAndTheCurrentTabIsIgnored)
{
    HomeScene* lobby = enterLobby();
    ASSERT_NE(lobby, nullptr);
    // Entering the lobby may already have recorded calls, so the comparisons below start behind
    // this position.
    const size_t before = lobby->getPageCalls().size();
    ASSERT_TRUE(kit.tap("bottom_bar/tab_record"));
    EXPECT_EQ(lobby->getCurrentTab(), HomeScene::kTabRecord);
    EXPECT_FALSE(lobby->getFoundPage()->isVisible());
    EXPECT_EQ(lobby->getBottomBar()->getSelected(), 3);
    std::vector<std::string> calls = operations(*lobby);
    EXPECT_EQ(std::vector<std::string>(calls.begin() + static_cast<long>(before), calls.end()),
        std::vector<std::string>({ "showTotalSettlePage" }));

    // The selected tab's button takes no touches; switching to it by hand does nothing.
    lobby->switchPageToIdx(HomeScene::kTabRecord);
    // The count still stands at one more than before, so the repeated switch neither opened the
    // page again nor hid it.
    EXPECT_EQ(lobby->getPageCalls().size(), before + 1);

    ASSERT_TRUE(kit.tap("bottom_bar/tab_person"));
    ASSERT_TRUE(kit.tap("bottom_bar/tab_found"));
    calls = operations(*lobby);
    // Going to the person tab hides the settlement page and records that. The person and discover
    // pages themselves are built as nodes and leave no entry here, so they are checked through
    // their visibility.
    EXPECT_EQ(std::vector<std::string>(calls.begin() + static_cast<long>(before), calls.end()),
        std::vector<std::string>({ "showTotalSettlePage", "TotalSettlePage::hide" }));
    ASSERT_NE(lobby->getMyPage(), nullptr);
    EXPECT_FALSE(lobby->getMyPage()->isVisible());
    EXPECT_TRUE(lobby->getFoundPage()->isVisible());
    // Every show of the discover tab asks for the hot list again.
    EXPECT_EQ(received(front, frontmsg::kHotMatchesRequest, 2).size(), 2u);
}

TEST_F(LobbySceneTest, PagesKeepTheirZOrderBands)
{
    HomeScene* lobby = enterLobby();
    ASSERT_NE(lobby, nullptr);
    // Each row opens a page and names the band and the arguments expected in the recorded call.
    struct Case {
        const char* operation;
        std::function<void()> open;
        int zOrder;
        const char* arguments;
    };
    // The record id 0x123456789 is 4886718345 in decimal and exceeds 32 bits, so a cut id would
    // show in the arguments. The profile page without a back button sits at 255, one below the
    // pages at 256.
    const Case cases[] = {
        { "showCareerPage", [&] { lobby->showCareerPage(); }, 256, "" },
        { "showUserPreferenceAnalysisPage", [&] { lobby->showUserPreferenceAnalysisPage({}); }, 512, "" },
        { "showDeskSettlementPage", [&] { lobby->showDeskSettlementPage(); }, 512, "" },
        { "showSettleHelperPage", [&] { lobby->showSettleHelperPage(1); }, 4096, "1" },
        { "showDayCommissionPage", [&] { lobby->showDayCommissionPage(2026, 12, 29); }, 512, "2026 12 29" },
        { "showRecordDetailPage", [&] { lobby->showRecordDetailPage(0x123456789LL); }, 256, "4886718345" },
        { "showModifyInfoPageWith", [&] { lobby->showModifyInfoPageWith(false); }, 255, "no back" },
        { "showModifyInfoPage", [&] { lobby->showModifyInfoPage(); }, 256, "back" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        c.open();
        // Fetched anew after each open, since a call added to the list may move the earlier ones
        // and leave an old reference dangling.
        const HomeScene::PageCall& call = lobby->getPageCalls().back();
        EXPECT_EQ(call.operation, c.operation);
        EXPECT_EQ(call.zOrder, c.zOrder);
        EXPECT_EQ(call.arguments, c.arguments);
    }
    // A built page takes its band as a child of the lobby.
    lobby->showCreateGamePage(3, 88);
    ASSERT_NE(lobby->getCreateMatchPage(), nullptr);
    EXPECT_EQ(lobby->getCreateMatchPage()->getLocalZOrder(), HomeScene::kZSubPage);
    // The city page lies over the sub-pages that open it.
    lobby->showCitySelectPage([](int) {});
    ASSERT_NE(lobby->getCitySelectPage(), nullptr);
    EXPECT_EQ(lobby->getCitySelectPage()->getLocalZOrder(), HomeScene::kZOverSubPage);
    // The tab bar lies above the tab pages and below every sub-page.
    EXPECT_GT(HomeScene::kZBottomBar, HomeScene::kZTabPage);
    // Checked against the lowest of the sub-page bands used here, the profile page after the
    // login, so the higher ones follow from it.
    EXPECT_LT(HomeScene::kZBottomBar, HomeScene::kZProfileAfterLogin);
}

TEST_F(LobbySceneTest, TwoReplaysOpenTwoViewsAndAskForEachHand)
{
    HomeScene* lobby = enterLobby();
    ASSERT_NE(lobby, nullptr);
    // Two hands of the same match, so the second replay must not be taken for a repetition of the
    // first.
    lobby->rePlayInning(0x100000005LL, 3);
    lobby->rePlayInning(0x100000005LL, 4);
    size_t replays = 0;
    for (const HomeScene::PageCall& call : lobby->getPageCalls())
        if (call.operation == "rePlayInning") {
            ++replays;
            EXPECT_EQ(call.zOrder, HomeScene::kZTopPage);
        }
    EXPECT_EQ(replays, 2u);
    // Waits for two requests, as each of the replays has to ask the server for its own hand.
    const std::vector<ReceivedFrame> asks = received(front, frontmsg::kHandVideoRequest, 2);
    ASSERT_EQ(asks.size(), 2u);
    for (size_t i = 0; i < asks.size(); ++i) {
        QMessage m = asks[i].message();
        long long matchId = 0;
        int hand = 0;
        m >> matchId >> hand;
        EXPECT_EQ(matchId, 0x100000005LL);
        // The requests must arrive in the order of the calls: the first asks for hand 3, the
        // second for hand 4.
        EXPECT_EQ(hand, static_cast<int>(3 + i));
    }
}

TEST_F(LobbySceneTest, BackKeyAsksToLeaveOnlyWhenNothingAboveTakesIt)
{
    HomeScene* lobby = enterLobby();
    ASSERT_NE(lobby, nullptr);

    // A sub-page shown above the lobby takes the key first and hides itself.
    TitleWithBackLayer* page = TitleWithBackLayer::create("page");
    // The page becomes a child of the running lobby, so both compete for the same key press.
    lobby->addChild(page, HomeScene::kZSubPage);
    page->show();
    // Gives the page time to finish opening before the key is pressed, and the same again for its
    // closing.
    kit.stepSeconds(0.5);
    kit.pressBack();
    kit.stepSeconds(0.5);
    // If the key had passed on to the lobby, the exit box would have been recorded here.
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(page->isVisible());

    // On the bare lobby: the exit box; the back key on the box closes it, the lobby stays.
    kit.pressBack();
    kit.step();
    ASSERT_EQ(boxes.size(), 1u);
    TextTable* texts = TextTable::getInstance();
    EXPECT_EQ(boxes[0].text, texts->getTextByID("android_exit_confire"));
    EXPECT_EQ(boxes[0].firstButton, texts->getTextByID("ERRORLNFO_BUTTON_A_03"));
    EXPECT_EQ(boxes[0].secondButton, texts->getTextByID("ERRORLNFO_BUTTON_A_01"));
    // The box must hang on the lobby itself; the same lookup later shows that it is gone.
    EXPECT_EQ(fixture::boxesOn(lobby).size(), 1u);
    kit.pressBack();
    kit.stepSeconds(0.5);
    // The second press closes the box and must not open another, so the number of boxes ever shown
    // stays 1.
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(fixture::boxesOn(lobby).empty());
    EXPECT_EQ(SceneSwitcher::getRunningScene(), lobby);
}

TEST_F(LobbySceneTest, ProfilePageOfTheLoginReplyLiesBelowTheLobbysBackKey)
{
    // The login reply opens the profile page on the new lobby before it is on the stage:
    // the login scene still runs until the next frame.
    kit.runScene();
    // The switch hands back the new lobby at once, although it becomes the running scene only with
    // the next frame.
    auto* lobby = dynamic_cast<HomeScene*>(SceneSwitcher::switchScene(SCENE_HOME));
    ASSERT_NE(lobby, nullptr);
    // Called in that gap on purpose: the page has to land on the new lobby and not on the scene
    // that is still running. The argument false stands for a page without a back button.
    ui::openProfilePage(false);
    EXPECT_TRUE(lobby->isModifyInfoPageAsked());
    EXPECT_FALSE(lobby->isModifyInfoBackShown());
    EXPECT_EQ(lobby->getPageCalls().back().zOrder, HomeScene::kZProfileAfterLogin);
    kit.step();
    const std::vector<KeyboardDispatcherDelegate*> delegates
        = KeyboardDispatcher::getInstance()->getDelegates();
    ASSERT_FALSE(delegates.empty());
    // The lobby has to be the last entry, which means it registered after the profile page had
    // been asked for and so stands above it for the back key.
    EXPECT_EQ(delegates.back(), lobby);
}

TEST_F(LobbySceneTest, LostConnectionsShowTheirBoxesAndTakeTheOverlayDown)
{
    HomeScene* lobby = enterLobby();
    ASSERT_NE(lobby, nullptr);
    TextTable* texts = TextTable::getInstance();

    // The overlay is put up by hand, so that the handler of the event has something to take down.
    ui::showLoading();
    kit.dispatcher()->dispatchCustomEvent(events::kConnectFailed);
    EXPECT_FALSE(overlayShown());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, texts->getTextByID("client_err_connet_server"));
    // The box may come without an action; if it has one, running it must not leave the lobby
    // either.
    if (boxes[0].onFirst)
        boxes[0].onFirst();
    EXPECT_TRUE(switches.empty());

    ui::showLoading();
    kit.dispatcher()->dispatchCustomEvent(events::kConnectClosed);
    EXPECT_FALSE(overlayShown());
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, texts->getTextByID("SVR_CONNECT_CLOSED"));
    EXPECT_EQ(boxes[1].firstButton, texts->getTextByID("MSG_BTN_OK"));
    // The closed connection alone changes no scene; the switch waits until the player confirms the
    // box.
    EXPECT_TRUE(switches.empty());
    // Confirming it closes both connections, forgets the player and returns to the login.
    ASSERT_TRUE(boxes[1].onFirst);
    boxes[1].onFirst();
    EXPECT_EQ(switches, std::vector<int>({ SCENE_LOGIN }));
    EXPECT_EQ(UserData::getInstance()->GetUserName(), "");
    // The state is a set of flags, so just the connected bit is tested and the others may have any
    // value.
    EXPECT_EQ(ConnectManager::getConnect(SERVER_TYPE_FEP)->getState() & NetConnect::kStateConnected, 0);
}

TEST_F(LobbySceneTest, ANewLobbyHoldsOnlyItsOwnListeners)
{
    HomeScene* first = HomeScene::create();
    ASSERT_NE(first, nullptr);
    // The pair leaves the reference count as it was. The lobby was never put on a stage, so the
    // step that follows drops the last reference and destroys it together with its listeners.
    first->retain();
    first->release();
    kit.step();
    HomeScene* lobby = enterLobby();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(lobby->getListenerCount(), 3u);
    kit.dispatcher()->dispatchCustomEvent(events::kConnectFailed);
    // A listener left behind by the first lobby would answer the same event and bring the count to
    // 2.
    EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(LobbySceneTest, TheDayOfTheYearIsStoredWhenItChanged)
{
    engine::UserDefault* preferences = engine::UserDefault::getInstance();
    // Forty days past the base value, so a further day raises the day of the year by one without
    // running into a new year.
    const long long day = 1767225600LL + 40 * 86400; // some time in February
    struct Case {
        const char* what;
        int stored;
        long long now;
    };
    const Case cases[] = {
        { "first entry", 0, day },
        { "same day", dayOfYear(day), day + 60 },
        { "next day", dayOfYear(day), day + 86400 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The old day has to be stored before the lobby is created, as the comparison takes place
        // while it is being built.
        preferences->setIntegerForKey(HomeScene::kDayKey, c.stored);
        HomeScene::setClock([&c] { return c.now; });
        // Creating the lobby is enough; it is never put on the stage here.
        ASSERT_NE(HomeScene::create(), nullptr);
        // The default -1 cannot be a day of the year, so a key that was never written does not
        // pass for day 0.
        EXPECT_EQ(preferences->getIntegerForKey(HomeScene::kDayKey, -1), dayOfYear(c.now));
    }
}

TEST_F(LobbySceneTest, ALanguageChangeReopensTheLanguagePageOnce)
{
    // Set before the lobby exists, because the flag is read and spent while the lobby opens.
    UserData::getInstance()->setSwitchLanguage(true);
    HomeScene* lobby = enterLobby();
    ASSERT_NE(lobby, nullptr);
    EXPECT_FALSE(UserData::getInstance()->isSwitchLanguage());
    EXPECT_EQ(lobby->getCurrentTab(), HomeScene::kTabMy);
    EXPECT_EQ(lobby->getBottomBar()->getSelected(), HomeScene::kTabMy);
    const std::vector<std::string> calls = operations(*lobby);
    // Guards the step back of three from the end; with fewer calls it would leave the vector.
    ASSERT_GE(calls.size(), 3u);
    // Only the last three calls are compared, and their order matters: the language page opens
    // over the settings page and is then hidden again.
    EXPECT_EQ(std::vector<std::string>(calls.end() - 3, calls.end()),
        std::vector<std::string>(
            { "showSettingPage", "showLanguagePage", "LanguageChoosePage::hide in place, then slid out" }));
    ASSERT_NE(lobby->getMyPage(), nullptr);
    EXPECT_TRUE(lobby->getMyPage()->isVisible());

    // The flag is spent: the next lobby opens on the discover tab.
    HomeScene* next = HomeScene::create();
    ASSERT_NE(next, nullptr);
    kit.runScene(next);
    EXPECT_EQ(next->getCurrentTab(), HomeScene::kTabFound);
    for (const std::string& call : operations(*next))
        EXPECT_NE(call, "showSettingPage");
}

TEST_F(LobbySceneTest, EnteringTheLobbyIsReportedByTheKindOfPlayer)
{
    struct Case {
        bool newUser;
        const char* event;
    };
    // The flag in the first column chooses the event name, one for new players and one for
    // returning ones.
    for (const Case& c : { Case { true, "REG进入大厅" }, Case { false, "OLD进入游戏" } }) {
        SCOPED_TRACE(c.event);
        // The reports are kept globally, so they are emptied per case; otherwise the second one
        // would find the first one's entry at index 0.
        analytics::clearReports();
        // Has to come before the lobby is created, since the report is made on entering it.
        UserData::getInstance()->setNewUser(c.newUser);
        HomeScene* lobby = HomeScene::create();
        ASSERT_NE(lobby, nullptr);
        kit.runScene(lobby);
        ASSERT_EQ(analytics::reports().size(), 1u);
        EXPECT_EQ(analytics::reports()[0].name, c.event);
    }
}

TEST_F(LobbySceneTest, APublicTableNeedsTheVipRight)
{
    HomeScene* lobby = enterLobby();
    ASSERT_NE(lobby, nullptr);
    // The rights of each VIP level are read from this configuration, so it must be loaded before
    // the first check.
    ConfigManager::getInstance()->parseVipCfg();

    UserData::getInstance()->SetVipLevel(1);
    lobby->checkPublicMatch();
    ASSERT_NE(lobby->getCreateMatchPage(), nullptr);
    // Kind 2 is the public table; the private button of the games tab opens the same page with
    // kind 1.
    EXPECT_EQ(lobby->getCreateMatchPage()->getKind(), 2);
    EXPECT_TRUE(lobby->getCreateMatchPage()->isVisible());
    EXPECT_TRUE(boxes.empty());

    UserData::getInstance()->SetVipLevel(0);
    lobby->checkPublicMatch();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, TextTable::getInstance()->getTextByID("home_game_vip_dialog_content"));
    // Calling an empty function object would throw, so its presence is asserted first.
    ASSERT_TRUE(boxes[0].onSecond);
    boxes[0].onSecond();
    ASSERT_NE(lobby->getStorePage(), nullptr);
    EXPECT_TRUE(lobby->getStorePage()->isVisible());
    // It is not enough that the store opens: it has to show its VIP pane, since that is what the
    // player lacks.
    EXPECT_TRUE(lobby->getStorePage()->getVipPane()->isVisible());
}

TEST_F(LobbySceneTest, TheClubLimitRefusesTheCreatePage)
{
    HomeScene* lobby = enterLobby();
    ASSERT_NE(lobby, nullptr);
    ConfigManager::getInstance()->parseVipCfg();
    UserData::getInstance()->SetVipLevel(0); // one club allowed
    // The club list is still empty, so with 0 of 1 clubs the page opens and no box appears.
    lobby->showClubCreatePage();
    ASSERT_NE(lobby->getClubCreatePage(), nullptr);
    EXPECT_TRUE(lobby->getClubCreatePage()->isVisible());
    EXPECT_TRUE(boxes.empty());
    // A blank entry will do, as only the number of clubs counts for the limit. The list now holds
    // 1 of 1, and the next call is refused.
    HomeData::getInstance()->getClubList().emplace_back();
    lobby->showClubCreatePage();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "创建俱乐部数量已达到上限。");
    EXPECT_EQ(boxes[0].firstButton, "确定");
}

TEST_F(LobbySceneTest, ALobbyWhosePageCannotBeBuiltStillRuns)
{
    // A broken layout ahead of the shipped one: the discover page fails to build.
    fixture::writeResource(resources, "UIFoundGamePage.csb", "{ not a layout");
    // A layout that has been loaded before would be taken from the cache, and the broken file
    // would never be read. The purge therefore has to come before the lobby is entered.
    engine::CSLoader::purgeCache();
    HomeScene* lobby = enterLobby();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(lobby->getFoundPage(), nullptr);
    // The tab counts as selected even though its page is null, so code that uses the current tab's
    // page must check the pointer.
    EXPECT_EQ(lobby->getCurrentTab(), HomeScene::kTabFound);
    // The club tab asks for the club list behind the overlay until the answer.
    front.answer(frontmsg::kClubListRequest,
        StandInServer::frame(frontmsg::kClubListReply, [](QMessage& m) { m << 0 << 0 << 0; }));
    ASSERT_TRUE(kit.tap("bottom_bar/tab_club"));
    EXPECT_EQ(lobby->getCurrentTab(), HomeScene::kTabClub);
    // The overlay goes down with the club list's answer; the test waits for that before it taps
    // the next tab.
    ASSERT_TRUE(stepUntil([] { return !overlayShown(); }));
    ASSERT_TRUE(kit.tap("bottom_bar/tab_found"));
    EXPECT_EQ(lobby->getCurrentTab(), HomeScene::kTabFound);
    // Coming back to the tab finds the layout still broken; the page stays null and the switch
    // must get by without it.
    EXPECT_EQ(lobby->getFoundPage(), nullptr);
}
