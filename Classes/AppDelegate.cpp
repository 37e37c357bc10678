#include "AppDelegate.h"

#include "ClientCom/PlayMusic.h"
#include "Net/Net/QMessage.h"
#include "SceneSwitcher.h"
#include "Scenes/Game/model/GameData.h"
#include "Scenes/GameBJL/GameModel.h"
#include "Scenes/Home/lobby/HomeScene.h"
#include "Scenes/Home/model/ClubData.h"
#include "Scenes/Home/model/HomeData.h"
#include "Scenes/Home/model/LobbyLinks.h"
#include "Scenes/Record/RecordData.h"
#include "base/Display.h"
#include "base/Log.h"
#include "common/ConfigManager.h"
#include "common/LoadingView.h"
#include "common/ShellLinks.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"
#include "common/VoiceLinks.h"
#include "network/ConnectManager.h"
#include "network/GameMsgIds.h"
#include "network/NetConnect.h"
#include "network/WebRequest.h"
#include "sdk/TalkingData.h"

#include "engine/audio/AudioEngine.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"

namespace {

// The window's metrics are taken when the library is loaded, as on the phone.
const bool g_windowFilled = [] {
    Window::fill(engine::Director::getInstance()->getWinSize());
    return true;
}();

} // namespace

void AppDelegate::initGLContextAttrs()
{
    engine::GLContextAttrs attrs;
    attrs.redBits = 8;
    attrs.greenBits = 8;
    attrs.blueBits = 8;
    attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    engine::GLView::setGLContextAttrs(attrs);
}

bool AppDelegate::applicationDidFinishLaunching()
{
    (void)g_windowFilled;
    linkScreen();
    // Voice transfers live below the web requests and the music player; they read the web
    // port and the volume through these links.
    voice::setWebPortSource([] { return WebRequest::ShareWebRequest()->getPort(); });
    voice::setVolumeSource([] { return PlayMusic::getInstance()->getVolume(); });

    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = director->getOpenGLView();
    if (!view) {
        view = engine::GLView::createWithRect("Quorvane", engine::Rect(0, 0, 360, 640), 1);
        director->setOpenGLView(view);
    }
    director->setAnimationInterval(1.0 / 60);
    view->setDesignResolutionSize(Display::width, Display::height, engine::ResolutionPolicy::EXACT_FIT);

    writeLog("\n\n");
    writeLog("//------------------------------------------------------------------------------");
    writeLog("//Launch");
    writeLog("//------------------------------------------------------------------------------");

    TDCCTalkingDataGA::onStart(sdk::talkingDataAppKey(), kAnalyticsChannel);

    ConfigManager* config = ConfigManager::getInstance();
    config->resetSearchPaths();
    TextTable::getInstance()->setLanguage(config->getLanguage());

    engine::AudioEngine::lazyInit();

    SceneSwitcher::switchScene(SCENE_LAUNCH);

    ClubData::getInstance();
    RecordData::getInstance();
    linkTableModels();
    return true;
}

void AppDelegate::linkTableModels()
{
    LobbyLinks::joinMatchById = [](long long matchId) { GameData::getInstance()->RequestJoinMatch(matchId); };
    LobbyLinks::joinBaccaratRoom = [](long long roomId, const std::string& host, int port) {
        if (GameModel* model = GameModel::getInstance())
            model->RequestJoinMatch(roomId, host, port);
    };
    HomeData::getInstance();
}

void AppDelegate::linkScreen()
{
    // The configuration manager rebuilds the lobby through the switcher on a language
    // switch; it reaches it through this link.
    shell::setSwitchScene([](int id) { SceneSwitcher::switchScene(id); });

    ui::Links links = ui::widgetLinks();
    links.switchScene = [](int id) { SceneSwitcher::switchScene(id); };
    // NOTE: after a switch the old scene runs until the next frame and takes its children
    // with it; the overlay goes onto the scene the switcher reports, so that it stays shown.
    links.showLoading = [] {
        LoadingView* overlay = LoadingView::getInstance();
        engine::Scene* scene = SceneSwitcher::getRunningScene();
        if (scene && overlay->getParent() != scene) {
            overlay->removeFromParent();
            scene->addChild(overlay, LoadingView::kLocalZOrder);
        }
        overlay->show();
    };
    links.openProfilePage = [](bool showBack) {
        if (auto* lobby = dynamic_cast<HomeScene*>(SceneSwitcher::getRunningScene()))
            lobby->showModifyInfoPageWith(showBack);
    };
    ui::setLinks(std::move(links));
}

void AppDelegate::applicationDidEnterBackground()
{
    engine::Director* director = engine::Director::getInstance();
    director->stopAnimation();
    director->getEventDispatcher()->dispatchCustomEvent(kEnterBackgroundEvent);
}

void AppDelegate::applicationWillEnterForeground()
{
    engine::Director* director = engine::Director::getInstance();
    director->startAnimation();
    director->getEventDispatcher()->dispatchCustomEvent(kEnterForegroundEvent);
}
