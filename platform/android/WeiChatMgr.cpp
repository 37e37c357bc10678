#include "android/WeiChatMgr.h"

#include "android/WeiChatAndroid.h"

WeiChatMgr* WeiChatMgr::getInstance()
{
    static WeiChatMgr instance;
    return &instance;
}

void WeiChatMgr::login()
{
    WeiChatAndroid::getInstance()->login();
}

void WeiChatMgr::shareLink(
    WX_SHARE_SCENE scene, std::string title, std::string description, std::string picture, std::string link)
{
    WeiChatAndroid::getInstance()->shareLink(static_cast<int>(scene), std::move(title),
        std::move(description), std::move(picture), std::move(link));
}

void WeiChatMgr::shareImg(
    WX_SHARE_SCENE scene, std::string a, std::string b, std::string picture, std::string thumbnail)
{
    WeiChatAndroid::getInstance()->shareImg(
        static_cast<int>(scene), std::move(a), std::move(b), std::move(picture), std::move(thumbnail));
}

bool WeiChatMgr::isWxInstall()
{
    return WeiChatAndroid::getInstance()->isWxInstall();
}

void WeiChatMgr::loginResult(bool success, const std::string& code)
{
    if (!m_loginCallback)
        return;
    // A copy: the callback may replace itself (the page leaves) while it runs.
    SocialLoginCallback callback = m_loginCallback;
    callback(success, std::string(code));
}
