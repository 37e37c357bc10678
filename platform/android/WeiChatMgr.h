// The WeChat facade the login and share pages use. A login is started here and its result
// comes back through the Java side's login-result export, which hands it at once (on the
// calling thread, the main thread) to the callback the login page set.
//
//   WeiChatMgr::getInstance()->setLoginCallback([](bool ok, const std::string& code) { ... });
//   WeiChatMgr::getInstance()->login();
#pragma once

#include "android/Platform.h"

#include <functional>
#include <string>

// (success, the WeChat authorisation code or the Facebook access token)
using SocialLoginCallback = std::function<void(bool success, const std::string& codeOrToken)>;

class WeiChatMgr {
public:
    static WeiChatMgr* getInstance();

    void login();
    void shareLink(WX_SHARE_SCENE scene, std::string title, std::string description, std::string picture,
        std::string link);
    // The first two strings never reach Java.
    void shareImg(
        WX_SHARE_SCENE scene, std::string a, std::string b, std::string picture, std::string thumbnail);
    bool isWxInstall();
    // Replaces the callback; an empty function removes it.
    void setLoginCallback(SocialLoginCallback callback) { m_loginCallback = std::move(callback); }
    // Dropped when no callback is set.
    void loginResult(bool success, const std::string& code);

private:
    WeiChatMgr() = default;

    SocialLoginCallback m_loginCallback;
};
