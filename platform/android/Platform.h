// Every device service the application needs from the phone, behind one interface with a
// neutral default for each operation; on Android PlatformAndroid answers them through the
// Java side. Main thread.
//
//   Platform::getInstance()->SendSMS(13812345678LL, text);
#pragma once

#include <cstdint>
#include <string>

// Share targets, passed to Java as ints.
enum WX_SHARE_SCENE {
    WX_SHARE_SESSION = 0, // a chat with one WeChat friend
    WX_SHARE_TIMELINE = 1, // the WeChat friends' circle
};
enum FB_SHARE_SCENE {
    FB_SHARE_FACEBOOK = 0,
    FB_SHARE_MESSENGER = 1,
};

// NOTE: no virtual destructor by design; the one object lives until the process exits.
class Platform {
public:
    // The Android platform object, taken on the first call and never changed.
    static Platform* getInstance();

    virtual std::string GetDeviceID() { return "unkown-device-id"; }
    virtual std::string GetDeviceName() { return std::string(); }
    // Announces the phone's contacts in "PhoneListBack" on the main thread.
    virtual void ReadUserAddresses() { }
    virtual void ReadUserAddressesEnd(bool) { }
    virtual void JumpUseSysWeb(std::string) { }
    // The photo is saved under the path; "TakePhotoSuccess" follows.
    virtual void ToTakePhoto(std::string) { }
    virtual void TakePhotoSuccess() { }
    // A picture choice; "selectBorastLogoSuccess" follows.
    virtual void selectBorastLogoImg(int, int) { }
    virtual void selectBorastLogoResult(std::string) { }
    virtual bool ConverToMp3(std::string, std::string) { return false; }
    virtual void StartRecordVoide(std::string) { }
    virtual void EndRecordVoide() { }
    virtual void PlayRecordVoide(std::string) { }
    virtual void SendSMS(int64_t, std::string) { }
    virtual void SendSMSEnd(int64_t) { }
    virtual void UpdateApp() { }
    virtual std::string getVersionName() { return std::string(); }
    virtual int getReleasePlatform() { return 0; }
    virtual bool getAllowPushMatch(bool) { return false; }
    virtual void setAllowPushMatch() { }
    virtual bool isInstallWx() { return true; }
    virtual void LoginWithWeiChat() { }
    virtual void ShareWithWx(WX_SHARE_SCENE, std::string, std::string, std::string, std::string) { }
    virtual void ShareImageToWx(WX_SHARE_SCENE, std::string, std::string) { }
    virtual bool shareLinkToFb(FB_SHARE_SCENE, std::string, std::string, std::string) { return false; }
    virtual bool sharePhotoToFb(FB_SHARE_SCENE, std::string) { return false; }
    virtual bool isFbInstall(FB_SHARE_SCENE) { return false; }
    virtual void onNetWorkChange(bool) { }

protected:
    Platform() = default;
};
