#include "common/PlatformLinks.h"

#include "common/LinkStore.h"
#include "engine/base/Console.h"

namespace platformlinks {

using Store = LinkStore<Links>;

void setLinks(Links links)
{
    Store::set(std::move(links));
}

void resetLinks()
{
    Store::reset();
}

std::string deviceId()
{
    return Store::get().deviceId ? Store::get().deviceId() : std::string();
}

std::string versionName()
{
    return Store::get().versionName ? Store::get().versionName() : std::string();
}

void updateApp()
{
    if (Store::get().updateApp)
        Store::get().updateApp();
    else
        engine::log("platform: the application update is not linked");
}

bool isWeChatInstalled()
{
    return Store::get().isWeChatInstalled ? Store::get().isWeChatInstalled() : false;
}

void login(Social social)
{
    if (Store::get().login)
        Store::get().login(social);
    else
        engine::log("platform: the %s login is not linked", social == Social::WeChat ? "WeChat" : "Facebook");
}

void setLoginCallback(Social social, LoginCallback callback)
{
    if (Store::get().setLoginCallback)
        Store::get().setLoginCallback(social, std::move(callback));
}

void selectBroadcasterPicture(int width, int height)
{
    if (Store::get().selectBroadcasterPicture)
        Store::get().selectBroadcasterPicture(width, height);
    else
        engine::log("platform: the picture picker is not linked");
}

bool sharePhotoToFacebook(int scene, const std::string& path)
{
    if (Store::get().sharePhotoToFacebook)
        return Store::get().sharePhotoToFacebook(scene, path);
    engine::log("platform: the Facebook share is not linked");
    return false;
}

void shareImageToWeChat(int scene, const std::string& path, const std::string& thumbnail)
{
    if (Store::get().shareImageToWeChat)
        Store::get().shareImageToWeChat(scene, path, thumbnail);
    else
        engine::log("platform: the WeChat share is not linked");
}

void takePhoto(const std::string& path)
{
    if (Store::get().takePhoto)
        Store::get().takePhoto(path);
    else
        engine::log("platform: the photo taker is not linked");
}

void readUserAddresses()
{
    if (Store::get().readUserAddresses)
        Store::get().readUserAddresses();
    else
        engine::log("platform: the address book is not linked");
}

void sendSMS(int64_t number, const std::string& text)
{
    if (Store::get().sendSMS)
        Store::get().sendSMS(number, text);
    else
        engine::log("platform: the SMS sender is not linked");
}

} // namespace platformlinks
