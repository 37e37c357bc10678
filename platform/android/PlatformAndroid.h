// The Platform interface on Android: each operation calls the matching instance method of
// the Java object com.zemrafi.common.PlatformAndroid that the Java side hands over in its
// initialisation export. Until then (or after the destroy export) every operation writes
// its trace and gives its fallback. The photo and picture results come back through the
// exports and are raised as custom events at once. Main thread.
#pragma once

#include "android/JavaBridge.h"
#include "android/Platform.h"
#include "common/EventNames.h"

#include <functional>

class PlatformAndroid : public Platform {
public:
    static constexpr const char* kTakePhotoEvent = "TakePhotoSuccess";
    static constexpr const char* kSelectPictureEvent = "selectBorastLogoSuccess";
    static constexpr const char* kPhoneListEvent = events::kPhoneListBack;

    // A function-local static, destroyed at exit.
    static PlatformAndroid* getInstance();

    // Keeps the Java object and its class; false when either is missing.
    bool init(JNIEnv* env, jobject object);
    // The references stay until the object is destroyed at exit.
    void destory() { }
    // Tests: forgets the Java object, as before the initialisation export, so that a test
    // of the process after one that started the Java side sees the platform as it starts.
    void forgetJavaSideForTests(JNIEnv* env) { m_bridge.forget(env); }

    std::string GetDeviceID() override;
    void ReadUserAddresses() override;
    void ReadUserAddressesEnd(bool) override;
    void ToTakePhoto(std::string path) override;
    void selectBorastLogoImg(int width, int height) override;
    void selectBorastLogoResult(std::string path) override;
    bool ConverToMp3(std::string source, std::string target) override;
    void StartRecordVoide(std::string path) override;
    void EndRecordVoide() override;
    void SendSMS(int64_t number, std::string text) override;
    // Only an https address reaches the Java side, which checks the package before it
    // installs it.
    void UpdateApp() override;
    std::string getVersionName() override;
    // The Java side's protected credential store; "" / false while the bridge is not ready.
    std::string getCredential(const std::string& key);
    bool putCredential(const std::string& key, const std::string& value);
    int getReleasePlatform() override { return 1; }
    bool isInstallWx() override;
    void ShareWithWx(WX_SHARE_SCENE scene, std::string title, std::string description, std::string picture,
        std::string link) override;
    void ShareImageToWx(WX_SHARE_SCENE scene, std::string picture, std::string thumbnail) override;
    bool shareLinkToFb(
        FB_SHARE_SCENE target, std::string title, std::string description, std::string link) override;
    bool sharePhotoToFb(FB_SHARE_SCENE target, std::string picture) override;
    bool isFbInstall(FB_SHARE_SCENE target) override;

    // The photo-result export: dispatches "TakePhotoSuccess" with the path (a std::string*
    // valid during the dispatch).
    void taketoTakePhotoSucess(JNIEnv* env, jstring path);
    // The text of the id in the current language, as a new Java string.
    jstring javagetTextById(JNIEnv* env, jstring id);

    // The MP3 encoder of the voice messages lives with the voice upload; it links itself
    // in here. Without one, ConverToMp3 answers false.
    using Mp3Converter = std::function<bool(const std::string& source, const std::string& target)>;
    static void setMp3Converter(Mp3Converter converter);

    virtual ~PlatformAndroid() = default;

    const android::JavaBridge& bridge() const { return m_bridge; }

private:
    PlatformAndroid() = default;

    android::JavaBridge m_bridge { "PlatformAndroid" };
};

// Whether an application download address may be handed on: https only.
bool isSecureDownloadAddress(const std::string& address);
