// The Facebook facade the login and share pages use; the login result comes back as for
// WeChat (see WeiChatMgr.h).
#pragma once

#include "android/WeiChatMgr.h"

class FacebookMgr {
public:
    static FacebookMgr* getInstance();

    void login();
    bool isFbInstall(int target);
    bool shareLinkToFB(int target, std::string title, std::string description, std::string link);
    bool sharePhotoToFb(int target, std::string picture);
    void setLoginCallback(SocialLoginCallback callback) { m_loginCallback = std::move(callback); }
    void fbLoginResult(bool success, std::string token);

private:
    FacebookMgr() = default;

    SocialLoginCallback m_loginCallback;
};
