// The lobby scene's life cycle, its named-event listeners, the back key and the match road;
// the page operations are in HomeSceneNavigation.cpp.
#include "Scenes/Home/lobby/HomeScene.h"
#include "base/PageKit.h"

#include "Scenes/Game/model/GameData.h"
#include "Scenes/GameBJL/GameModel.h"
#include "Scenes/Home/lobby/BottomBar.h"
#include "Scenes/Home/model/AnalyticsReports.h"
#include "Scenes/Home/model/HomeData.h"
#include "base/DateUtils.h"
#include "base/Display.h"
#include "base/KeyboardDispatcher.h"
#include "common/EventNames.h"
#include "common/RunningScene.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"
#include "common/UserData.h"
#include "network/ConnectManager.h"
#include "network/NetConnect.h"

#include "engine/platform/UserDefault.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

namespace {

// One clock for the whole file, not one per scene: a clock set through the static setClock before
// a lobby is built is already in force when init runs recordDay.
pagekit::Clock pageClock;

} // namespace

void HomeScene::setClock(std::function<long long()> clock)
{
    pageClock.set(std::move(clock));
}

HomeScene::~HomeScene()
{
    // The listeners added in initEvent capture this, so none may outlive the scene. They are held
    // from init to destruction, not from onEnter to onExit.
    m_listeners.removeAll();
}

bool HomeScene::init()
{
    if (!engine::Scene::init())
        return false;
    // initUI has to come first: it makes m_bottomBar, which initEvent and the select call below
    // use without a null test.
    initUI();
    initEvent();
    switchPageToIdx(kTabFound);
    m_bottomBar->select(kTabFound);
    recordDay();
    return true;
}

void HomeScene::initUI()
{
    if (engine::Sprite* background = engine::Sprite::create("bg.png")) {
        background->setName("bg");
        background->setPosition(Display::center);
        addChild(background);
    }
    m_bottomBar = BottomBar::create();
    m_bottomBar->setName("bottom_bar");
    addChild(m_bottomBar, kZBottomBar);
    showHomePage();
}

void HomeScene::initEvent()
{
    m_bottomBar->addEventListener([this](int index) { switchPageToIdx(index); });
    // Second half of the road that createGame starts: the create request can go out only once the
    // game server's address is known.
    m_listeners.add(events::kGetGamesvraddr, [this](engine::EventCustom*) { quickStart(); });
    m_listeners.add(events::kConnectFailed, [this](engine::EventCustom* event) { onConnectFailed(event); });
    m_listeners.add(events::kConnectClosed, [this](engine::EventCustom* event) { onConnectClosed(event); });
}

void HomeScene::recordDay()
{
    const long long now = pageClock.now();
    const int today = DateUtils::dayOfYear(now);
    engine::UserDefault* preferences = engine::UserDefault::getInstance();
    // The preference is written only when the day differs, so opening the lobby again on the same
    // day leaves it alone. A missing key reads as 0.
    if (preferences->getIntegerForKey(kDayKey, 0) != today)
        preferences->setIntegerForKey(kDayKey, today);
}

void HomeScene::onEnter()
{
    engine::Scene::onEnter();
    KeyboardDispatcher::getInstance()->addDelegate(this);
    UserData* user = UserData::getInstance();
    // The flag is cleared before the page opens, so one language switch reopens the chooser once
    // and not on each later onEnter.
    if (user->isSwitchLanguage()) {
        user->setSwitchLanguage(false);
        reshowLanguageChoose();
    }
    analytics::onEvent(user->isNewUser() ? "REG进入大厅" : "OLD进入游戏", {});
}

void HomeScene::onExit()
{
    engine::Scene::onExit();
    KeyboardDispatcher::getInstance()->removeDelegate(this);
}

bool HomeScene::onKeyReleased()
{
    TextTable* texts = TextTable::getInstance();
    // The box only asks; the application ends in its last callback. The key counts as handled
    // whatever the player answers later.
    ui::showBox({ texts->getTextByID("android_exit_confire"), texts->getTextByID("ERRORLNFO_BUTTON_A_03"), {},
        texts->getTextByID("ERRORLNFO_BUTTON_A_01"), [] { engine::Director::getInstance()->end(); } });
    return true;
}

void HomeScene::onConnectFailed(engine::EventCustom*)
{
    ui::showTextBox("client_err_connet_server", "MSG_BTN_OK");
    // Takes down the overlay that createGame put up, which would otherwise stay over the lobby
    // after a failed connection.
    ui::hideLoading();
}

void HomeScene::onConnectClosed(engine::EventCustom*)
{
    // Logging out waits for the player's answer, while the overlay below goes at once. The
    // callback captures nothing, so it does not depend on this scene still existing.
    ui::showTextBox("SVR_CONNECT_CLOSED", "MSG_BTN_OK", [] {
        ConnectManager::getConnect(SERVER_TYPE_FEP)->closeConnect();
        ConnectManager::getConnect(SERVER_TYPE_GAME)->closeConnect();
        HomeData::getInstance()->LogOut();
        ui::switchScene(SCENE_LOGIN);
    });
    ui::hideLoading();
}

void HomeScene::createGame()
{
    ui::showLoading();
    // Returns without waiting: the answer comes back as the kGetGamesvraddr event, which runs
    // quickStart.
    HomeData::getInstance()->RequestGameSvrAddrInfo();
}

void HomeScene::quickStart()
{
    GameData* table = GameData::getInstance();
    if (table->GetCurrentGameType() == GAME_TYPE_POKER) {
        // Calling an empty std::function throws, hence the test. Without a settings source nothing
        // is sent, and the return below still keeps a poker table from falling through to the
        // baccarat request.
        if (m_holdemSettings) {
            const HoldemCreateSettings s = m_holdemSettings();
            table->RequestCreateMatch(s.matchType, s.ownerId, s.durationLevel, s.blindLevel, s.matchName,
                s.advancedFlag, s.seatCount, s.bringMinStep, s.bringMaxStep);
        }
        return;
    }
    if (m_baccaratSettings) {
        // The settings are read at this moment, not when createGame was called, so changes made
        // while the address was on its way are included.
        const BaccaratCreateSettings settings = m_baccaratSettings();
        if (GameModel* baccarat = GameModel::getInstance())
            baccarat->RequestCreateMatch(
                settings.roomName, UserData::getInstance()->getBroastImgId(), settings.mode);
    }
}
