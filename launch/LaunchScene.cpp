#include "launch/LaunchScene.h"
#include "common/EventNames.h"

#include "common/ConfigManager.h"
#include "common/MsgBox.h"
#include "common/RunningScene.h"
#include "common/ShellLinks.h"
#include "common/TextTable.h"
#include "engine/event/EventCustom.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "network/WebRequest.h"

#include <cstdlib>
#include <string>

namespace {

constexpr float kDesignWidth = 720;
constexpr float kDesignHeight = 1280;

std::string userText(engine::EventCustom* event)
{
    const auto* text = static_cast<const std::string*>(event ? event->getUserData() : nullptr);
    return text ? *text : std::string();
}

void showRetryBox(void (WebRequest::*retry)())
{
    TextTable* texts = TextTable::getInstance();
    MsgBox* box = MsgBox::create(texts->getTextByID("client_err_connet_server"),
        texts->getTextByID("APPLYRECORD_SURE"), [retry] { (WebRequest::ShareWebRequest()->*retry)(); });
    if (box)
        box->show();
}

} // namespace

bool LaunchScene::init()
{
    if (!engine::Scene::init())
        return false;
    initUI();
    return true;
}

void LaunchScene::initUI()
{
    engine::Sprite* splash = engine::Sprite::create("launch/launch.png");
    if (!splash)
        return; // the scene runs on without its picture
    splash->setPosition(kDesignWidth / 2, kDesignHeight / 2);
    const engine::Size& size = splash->getContentSize();
    // Stretched to cover the design area exactly, whatever the picture's own shape.
    if (size.width > 0 && size.height > 0) {
        splash->setScaleX(kDesignWidth / size.width);
        splash->setScaleY(kDesignHeight / size.height);
    }
    addChild(splash);
}

void LaunchScene::onEnter()
{
    engine::Scene::onEnter();
    m_listeners.clear();
    engine::EventDispatcher* events = getEventDispatcher();
    m_listeners.push_back(events->addCustomEventListener(
        events::kHttpNetworkError, [this](engine::EventCustom* event) { onNetworkError(event); }));
    m_listeners.push_back(events->addCustomEventListener(
        events::kRequestVersion, [this](engine::EventCustom* event) { onGetVersionInfo(event); }));
    // The web requests ask for the version by themselves once the port has come.
    WebRequest::ShareWebRequest()->requestWebPort();
}

void LaunchScene::onExit()
{
    engine::Scene::onExit();
    engine::EventDispatcher* events = getEventDispatcher();
    for (engine::EventListenerCustom* listener : m_listeners)
        events->removeEventListener(listener);
    m_listeners.clear();
}

void LaunchScene::onGetVersionInfo(engine::EventCustom* event)
{
    if (ConfigManager::getInstance()->parseVersionInfo(userText(event))) {
        shell::switchScene(SCENE_LOGIN);
        return;
    }
    MsgBox* box = MsgBox::create("解析服务器配置错误", "确定", [] {
        engine::Director::getInstance()->end();
        std::exit(0);
    });
    if (box)
        box->show();
}

void LaunchScene::onNetworkError(engine::EventCustom* event)
{
    const std::string tag = userText(event);
    if (tag == events::kRequestWebPort)
        showRetryBox(&WebRequest::requestWebPort);
    else if (tag == events::kRequestVersion)
        showRetryBox(&WebRequest::RequestVersionInfo);
}
