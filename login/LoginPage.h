// The login scene's page: the phone and password form with its dialling area, the login,
// register and forget-password buttons, the WeChat and Facebook buttons, and, behind a
// swipe from the right quarter to the left quarter, the server chooser of test builds.
// Every login first asks for the version again, the sign-in after a registration or a
// password change too (signInWith); the answer on this scene loads the configuration
// tables (the table presets, the VIP levels with their friend limits), and only a server
// version equal to the local one lets the login go on (else the update box). The web login's reply stores the
// token and the account id, points the front-end connection at the returned address and opens it 1 s later;
// the lobby model's login reply then leads into the lobby. Main thread only.
//
// Stored preferences: "areaid", "phonelenth", "areaname", "accountid" (each phone login),
// "autoLogin" (each reply that parses), "UserID" (a successful reply). The password lives
// in the credential store only.
//
// Names, for finding them: "login_phone", "login_password", "btn_login", "btn_register",
// "btn_forget", "btn_area", "area_code", "area_name", "btn_wechat", "btn_facebook",
// "sign_in_hint", "sign_in_bg", "version", "area_list", "server_list", "forget_page".
#pragma once

#include "common/MessageListeners.h"
#include "engine/scene/Layer.h"
#include "engine/ui/EditBoxDelegate.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <string>

class AreaNode;
class SvrSelectLayer;

namespace engine {
class EventCustom;
class Label;
class Sprite;
namespace ui {
class Button;
class EditBox;
} // namespace ui
} // namespace engine

class LoginPage : public engine::Layer, public engine::ui::EditBoxDelegate {
public:
    enum LoginType { LOGIN_PHONE = 0, LOGIN_WECHAT = 1, LOGIN_FACEBOOK = 2 };
    static constexpr float kConnectDelaySeconds = 1.0f;
    static constexpr float kLoginTimeOutSeconds = 30;
    static constexpr int kPasswordMaxLength = 16;
    static constexpr int kForgetPageZOrder = 512;
    static constexpr int kServerChooserZOrder = 255;

    ENGINE_CREATE_FUNC(LoginPage)
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void initUI();
    void initEvent();
    void setRegisterBtnCallback(std::function<void()> callback) { m_registerCallback = std::move(callback); }

    void RegisterBtnCallBack(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void ForgetBtnCallBack(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void LoginBtnCallBack(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void editBoxTextChanged(engine::ui::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::ui::EditBox*) override { }

    void showSvrSelectLayer();
    // The phone login's web request; the version gate calls it. With an account given by
    // signInWith it signs that one in, else the form's.
    void RequestLogin();
    // The sign-in of a registration or a password change: the phone login of that account
    // (user name with its area digits), through the version gate as the login button's.
    void signInWith(const std::string& userName, const std::string& password);
    void OnReqestLogin();
    void OnLoginEnd();

    // "RequestVersion": user data is the answer body (a std::string*).
    void onGetVersionInfo(engine::EventCustom* event);
    // "RequestUserLogin": user data is the reply body (a std::string*).
    void LoginLoginBack(engine::EventCustom* event);

    int getLoginType() const { return m_loginType; }

protected:
    LoginPage() = default;
    ~LoginPage() override;

private:
    void _loginWithType();
    void forgetGivenAccount();
    void onConfigFresh();
    void startSocialLogin(int type);
    void setSignInVisible(bool visible);
    void applyLoginButton(bool enabled);
    void openAreaList();
    void onWeChatResult(bool success, const std::string& code);
    void onFacebookResult(bool success, const std::string& token);

    engine::ui::EditBox* m_phoneBox = nullptr;
    engine::ui::EditBox* m_passwordBox = nullptr;
    engine::ui::Button* m_loginButton = nullptr;
    engine::ui::Button* m_registerButton = nullptr;
    engine::ui::Button* m_forgetButton = nullptr;
    engine::ui::Button* m_facebookButton = nullptr;
    engine::ui::Button* m_weChatButton = nullptr;
    std::function<void()> m_registerCallback;
    MessageListeners m_listeners;
    engine::Label* m_areaCodeLabel = nullptr;
    engine::Label* m_areaNameLabel = nullptr;
    engine::ui::Button* m_areaButton = nullptr;
    AreaNode* m_areaList = nullptr;
    SvrSelectLayer* m_serverChooser = nullptr;
    std::string m_areaCode;
    int m_phoneLength = 11;
    engine::Label* m_hintLabel = nullptr;
    engine::Sprite* m_signInBackground = nullptr;
    int m_loginType = LOGIN_PHONE;
    // The account signInWith gave, held until its login request goes.
    bool m_hasGivenAccount = false;
    std::string m_givenUserName;
    std::string m_givenPassword;

    bool m_built = false;
    // A login waits for its version answer (a button was pressed).
    bool m_awaitingVersion = false;
    // The gate ran during the version answer being read.
    bool m_gateRan = false;
};
