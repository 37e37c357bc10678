#include "android/PlatformLinking.h"

#include "android/AgoraPlugin.h"
#include "android/FacebookMgr.h"
#include "android/Platform.h"
#include "android/PlatformAndroid.h"
#include "android/WeiChatMgr.h"
#include "common/CredentialStore.h"
#include "common/PlatformLinks.h"
#include "common/VoiceChannelLinks.h"
#include "network/WebRequest.h"

namespace android {

void linkPlatform()
{
    platformlinks::Links links;
    links.deviceId = [] { return Platform::getInstance()->GetDeviceID(); };
    links.versionName = [] { return Platform::getInstance()->getVersionName(); };
    links.updateApp = [] { Platform::getInstance()->UpdateApp(); };
    links.isWeChatInstalled = [] { return WeiChatMgr::getInstance()->isWxInstall(); };
    links.login = [](platformlinks::Social social) {
        if (social == platformlinks::Social::WeChat)
            WeiChatMgr::getInstance()->login();
        else
            FacebookMgr::getInstance()->login();
    };
    links.setLoginCallback = [](platformlinks::Social social, platformlinks::LoginCallback callback) {
        if (social == platformlinks::Social::WeChat)
            WeiChatMgr::getInstance()->setLoginCallback(std::move(callback));
        else
            FacebookMgr::getInstance()->setLoginCallback(std::move(callback));
    };
    links.selectBroadcasterPicture
        = [](int width, int height) { Platform::getInstance()->selectBorastLogoImg(width, height); };
    links.sharePhotoToFacebook = [](int scene, const std::string& path) {
        return Platform::getInstance()->sharePhotoToFb(static_cast<FB_SHARE_SCENE>(scene), path);
    };
    links.shareImageToWeChat = [](int scene, const std::string& path, const std::string& thumbnail) {
        Platform::getInstance()->ShareImageToWx(static_cast<WX_SHARE_SCENE>(scene), path, thumbnail);
    };
    links.takePhoto = [](const std::string& path) { Platform::getInstance()->ToTakePhoto(path); };
    links.readUserAddresses = [] { Platform::getInstance()->ReadUserAddresses(); };
    links.sendSMS
        = [](int64_t number, const std::string& text) { Platform::getInstance()->SendSMS(number, text); };
    platformlinks::setLinks(std::move(links));

    voicechannel::Links voice;
    voice.broadcast = [](const std::string& channel) { AgoraPlugin::getInstance()->broadcast(channel); };
    voice.audience = [](const std::string& channel) { AgoraPlugin::getInstance()->audience(channel); };
    voice.close = [] { AgoraPlugin::getInstance()->close(); };
    voice.visible = [](bool shown) { AgoraPlugin::getInstance()->visible(shown); };
    voice.mute = [](bool muted) { AgoraPlugin::getInstance()->mute(muted); };
    voicechannel::setLinks(std::move(voice));

    WebRequest::setDeviceIdSource([] { return Platform::getInstance()->GetDeviceID(); });

    credentials::Store store;
    store.get = [](const std::string& key) {
        PlatformAndroid* java = PlatformAndroid::getInstance();
        return java->bridge().isReady() ? java->getCredential(key) : credentials::desktopGet(key);
    };
    store.put = [](const std::string& key, const std::string& value) {
        PlatformAndroid* java = PlatformAndroid::getInstance();
        return java->bridge().isReady() ? java->putCredential(key, value)
                                        : credentials::desktopPut(key, value);
    };
    credentials::setStore(std::move(store));
}

} // namespace android
