/*
 * Keeps the login page for the scene's whole life and adds the register page over it on first use,
 * handing a finished registration to the login page's signInWith. Between onEnter and onExit it
 * also answers failed connections and key releases.
 */
#include "login/LoginScene.h"

#include "base/KeyboardDispatcher.h"
#include "common/EventNames.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"
#include "login/LoginPage.h"
#include "login/RegisterPage.h"

#include "engine/scene/Director.h"

bool LoginScene::init()
{
    if (!engine::Scene::init())
        return false;
    m_loginPage = LoginPage::create();
    if (!m_loginPage)
        return false;
    m_loginPage->setName("login_page");
    addChild(m_loginPage);
    m_loginPage->setRegisterBtnCallback([this] { showRegisterPage(); });
    return true;
}

LoginScene::~LoginScene()
{
    m_listeners.removeAll();
}

void LoginScene::onEnter()
{
    engine::Scene::onEnter();
    m_listeners.add(events::kConnectFailed, [this](engine::EventCustom* event) { onConnectFailed(event); });
    KeyboardDispatcher::getInstance()->addDelegate(this);
}

void LoginScene::onExit()
{
    m_listeners.removeAll();
    // The dispatcher was given this scene itself, so the entry must go when the scene leaves.
    KeyboardDispatcher::getInstance()->removeDelegate(this);
    engine::Scene::onExit();
}

void LoginScene::showRegisterPage()
{
    // Kept after the first opening; a failed creation is tried again at the next press.
    if (!m_registerPage) {
        m_registerPage = RegisterPage::create();
        if (!m_registerPage)
            return;
        m_registerPage->setName("register_page");
        // Both pages are children of this scene, which is what lets one hold a plain pointer to
        // the other.
        LoginPage* login = m_loginPage;
        m_registerPage->setSignInCallback([login](const std::string& userName, const std::string& password) {
            login->signInWith(userName, password);
        });
        addChild(m_registerPage);
    }
    m_registerPage->setLocalZOrder(kRegisterPageZOrder);
    m_registerPage->show();
}

void LoginScene::onConnectFailed(engine::EventCustom*)
{
    ui::showTextBox("client_err_connet_server", "MSG_BTN_OK");
    // Ends the overlay that an accepted login leaves up while connecting.
    ui::hideLoading();
}

bool LoginScene::onKeyReleased()
{
    TextTable* texts = TextTable::getInstance();
    // The first button has an empty action, so it just declines; the second ends the director.
    ui::showBox({ texts->getTextByID("android_exit_confire"), texts->getTextByID("ERRORLNFO_BUTTON_A_03"), {},
        texts->getTextByID("ERRORLNFO_BUTTON_A_01"), [] { engine::Director::getInstance()->end(); } });
    return true;
}
