#include "common/PlatformLinks.h"

#include "engine/base/Console.h"

namespace platformlinks {

namespace {

Links& linked()
{
    static Links links;
    return links;
}

} // namespace

void setLinks(Links links)
{
    linked() = std::move(links);
}

void resetLinks()
{
    linked() = Links();
}

std::string deviceId()
{
    return linked().deviceId ? linked().deviceId() : std::string();
}

std::string versionName()
{
    return linked().versionName ? linked().versionName() : std::string();
}

void updateApp()
{
    if (linked().updateApp)
        linked().updateApp();
    else
        engine::log("platform: the application update is not linked");
}

bool isWeChatInstalled()
{
    return linked().isWeChatInstalled ? linked().isWeChatInstalled() : false;
}

void login(Social social)
{
    if (linked().login)
        linked().login(social);
    else
        engine::log("platform: the %s login is not linked", social == Social::WeChat ? "WeChat" : "Facebook");
}

void setLoginCallback(Social social, LoginCallback callback)
{
    if (linked().setLoginCallback)
        linked().setLoginCallback(social, std::move(callback));
}

void selectBroadcasterPicture(int width, int height)
{
    if (linked().selectBroadcasterPicture)
        linked().selectBroadcasterPicture(width, height);
    else
        engine::log("platform: the picture picker is not linked");
}

bool sharePhotoToFacebook(int scene, const std::string& path)
{
    if (linked().sharePhotoToFacebook)
        return linked().sharePhotoToFacebook(scene, path);
    engine::log("platform: the Facebook share is not linked");
    return false;
}

void shareImageToWeChat(int scene, const std::string& path, const std::string& thumbnail)
{
    if (linked().shareImageToWeChat)
        linked().shareImageToWeChat(scene, path, thumbnail);
    else
        engine::log("platform: the WeChat share is not linked");
}

void takePhoto(const std::string& path)
{
    if (linked().takePhoto)
        linked().takePhoto(path);
    else
        engine::log("platform: the photo taker is not linked");
}

void readUserAddresses()
{
    if (linked().readUserAddresses)
        linked().readUserAddresses();
    else
        engine::log("platform: the address book is not linked");
}

void sendSMS(int64_t number, const std::string& text)
{
    if (linked().sendSMS)
        linked().sendSMS(number, text);
    else
        engine::log("platform: the SMS sender is not linked");
}

} // namespace platformlinks
