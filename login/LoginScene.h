// The login scene (scene 1): the login page from the start, the registration page from the
// first time the player asks for it, a box when the front-end connection cannot be
// opened, and the quit question on the back key. The lobby model switches away from it
// when the front-end server accepts the login. Main thread only.
//
// Names, for finding them: "login_page", "register_page".
#pragma once

#include "base/KeyboardDispatcherDelegate.h"
#include "common/MessageListeners.h"
#include "engine/scene/Scene.h"

class LoginPage;
class RegisterPage;

namespace engine {
class EventCustom;
}

class LoginScene : public engine::Scene, public KeyboardDispatcherDelegate {
public:
    static constexpr int kRegisterPageZOrder = 255;

    ENGINE_CREATE_FUNC(LoginScene)
    // The engine's scene initialisation and the login page; false when either fails.
    bool init() override;
    void onEnter() override;
    void onExit() override;
    // The quit question; always consumed.
    bool onKeyReleased() override;

    void showRegisterPage();
    // "E_ID_CONNECT_FAILED" (its user data is not read).
    void onConnectFailed(engine::EventCustom* event);

    LoginPage* getLoginPage() const { return m_loginPage; }
    RegisterPage* getRegisterPage() const { return m_registerPage; }

protected:
    LoginScene() = default;
    ~LoginScene() override;

private:
    LoginPage* m_loginPage = nullptr;
    RegisterPage* m_registerPage = nullptr;
    MessageListeners m_listeners;
};
