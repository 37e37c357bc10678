#include "android/app/AppInit.h"

#include "AppDelegate.h"
#include "android/AndroidLog.h"
#include "android/EngineJavaVM.h"
#include "android/PlatformLinking.h"
#include "sdk/TalkingData.h"

#include "engine/scene/Application.h"

#include <atomic>

extern "C" void cocos_android_app_init(JNIEnv*)
{
    __android_log_print(ANDROID_LOG_DEBUG, "main", "%s", __func__);
    TDCCTalkingDataGA::setJavaVM(android::getEngineJavaVM());
    android::linkPlatform();
    // The engine takes the one application object as the running application.
    if (!engine::Application::getInstance())
        new AppDelegate();
}

namespace android {

namespace {
std::atomic<bool> s_started { false };
} // namespace

jint onLibraryLoad(JavaVM* vm)
{
    JNIEnv* env = nullptr;
    if (!vm || vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK)
        return JNI_ERR;
    setEngineJavaVM(vm);
    if (!s_started.exchange(true))
        cocos_android_app_init(env);
    return JNI_VERSION_1_6;
}

void resetLibraryLoadForTests()
{
    s_started = false;
}

} // namespace android
