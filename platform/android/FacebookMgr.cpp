#include "android/FacebookMgr.h"

#include "android/FacebookAndroid.h"

FacebookMgr* FacebookMgr::getInstance()
{
    static FacebookMgr instance;
    return &instance;
}

void FacebookMgr::login()
{
    FacebookAndroid::getInstance()->login();
}

bool FacebookMgr::isFbInstall(int target)
{
    return FacebookAndroid::getInstance()->isFbInstall(target);
}

bool FacebookMgr::shareLinkToFB(int target, std::string title, std::string description, std::string link)
{
    return FacebookAndroid::getInstance()->shareLinkToFB(
        target, std::move(title), std::move(description), std::move(link));
}

bool FacebookMgr::sharePhotoToFb(int target, std::string picture)
{
    return FacebookAndroid::getInstance()->sharePhotoToFb(target, std::move(picture));
}

void FacebookMgr::fbLoginResult(bool success, std::string token)
{
    if (!m_loginCallback)
        return;
    SocialLoginCallback callback = m_loginCallback;
    callback(success, token);
}
