// The native functions the Java side calls, under the JNI naming rule; the older package
// com.wq.common keeps five of them with the same bodies. Each runs on the thread the Java
// side calls it on: the main thread, except the voice-chat result.
#include "android/NativeExports.h"

#include "android/AdressBookAndroid.h"
#include "android/AgoraPluginAndroid.h"
#include "android/FacebookAndroid.h"
#include "android/FacebookMgr.h"
#include "android/JNI_Helper.h"
#include "android/JavaString.h"
#include "android/PlatformAndroid.h"
#include "android/WebServerAddress.h"
#include "android/WeiChatAndroid.h"
#include "android/WeiChatMgr.h"

namespace {

void platformInit(JNIEnv* env, jobject object)
{
    JNI_Helper::getInstance()->init(env);
    PlatformAndroid::getInstance()->init(env, object);
}

void platformDestroy()
{
    JNI_Helper::getInstance()->finalize();
    PlatformAndroid::getInstance()->destory();
}

// Copies the Java string and drops its local reference.
std::string takeString(JNIEnv* env, jstring text)
{
    std::string copy = android::fromJava(env, text);
    if (text)
        env->DeleteLocalRef(text);
    return copy;
}

} // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_zemrafi_common_PlatformAndroid_nativeInit(JNIEnv* env, jobject thiz)
{
    platformInit(env, thiz);
}

JNIEXPORT void JNICALL Java_com_zemrafi_common_PlatformAndroid_nativeDestory(JNIEnv*, jobject)
{
    platformDestroy();
}

JNIEXPORT void JNICALL Java_com_zemrafi_common_PlatformAndroid_nativeTakePhotoResult(
    JNIEnv* env, jobject, jstring path)
{
    PlatformAndroid::getInstance()->taketoTakePhotoSucess(env, path);
}

JNIEXPORT void JNICALL Java_com_zemrafi_common_PlatformAndroid_nativeSelectBroastImgResult(
    JNIEnv* env, jobject, jstring path)
{
    Platform* platform = PlatformAndroid::getInstance();
    platform->selectBorastLogoResult(takeString(env, path));
}

JNIEXPORT jstring JNICALL Java_com_zemrafi_common_PlatformAndroid_nativeGetWebServerAddress(
    JNIEnv* env, jobject)
{
    return android::toJava(env, android::currentWebServerAddress());
}

JNIEXPORT jstring JNICALL Java_com_zemrafi_common_PlatformAndroid_nativeGetTextById(
    JNIEnv* env, jobject, jstring id)
{
    return PlatformAndroid::getInstance()->javagetTextById(env, id);
}

JNIEXPORT void JNICALL Java_com_zemrafi_common_AdressbookManager_nativeInit(JNIEnv* env, jobject thiz)
{
    AdressBookAndroid::getInstance()->init(env, thiz);
}

JNIEXPORT void JNICALL Java_com_zemrafi_common_AdressbookManager_nativedestory(JNIEnv*, jobject)
{
    AdressBookAndroid::destory();
}

JNIEXPORT void JNICALL Java_com_zemrafi_common_AgoraPlugin_nativeInit(JNIEnv* env, jobject thiz)
{
    AgoraPluginAndroid::getInstance()->init(env, thiz);
}

JNIEXPORT void JNICALL Java_com_zemrafi_common_AgoraPlugin_nativeToGame(
    JNIEnv* env, jobject, jstring eventName, jstring value)
{
    const std::string name = takeString(env, eventName);
    const std::string text = takeString(env, value);
    AgoraPluginAndroid::getInstance()->onAgoraResult(name, text);
}

JNIEXPORT void JNICALL Java_com_zemrafi_common_FacebookManager_nativeInit(JNIEnv* env, jobject thiz)
{
    FacebookAndroid::getInstance()->init(env, thiz);
}

JNIEXPORT void JNICALL Java_com_zemrafi_common_FacebookManager_loginResult(
    JNIEnv* env, jobject, jboolean success, jstring token)
{
    FacebookMgr::getInstance()->fbLoginResult(success == 1, takeString(env, token));
}

JNIEXPORT void JNICALL Java_com_zemrafi_common_WeiChat_nativeInit(JNIEnv* env, jobject thiz)
{
    WeiChatAndroid::getInstance()->init(env, thiz);
}

JNIEXPORT void JNICALL Java_com_zemrafi_common_WeiChat_loginResult(
    JNIEnv* env, jobject, jboolean success, jstring code)
{
    WeiChatMgr::getInstance()->loginResult(success == 1, takeString(env, code));
}

// --- the older package ---------------------------------------------------------------

JNIEXPORT void JNICALL Java_com_wq_common_AdressbookManager_nativeInit(JNIEnv* env, jobject thiz)
{
    AdressBookAndroid::getInstance()->init(env, thiz);
}

JNIEXPORT void JNICALL Java_com_wq_common_AdressbookManager_nativedestory(JNIEnv*, jobject)
{
    AdressBookAndroid::destory();
}

JNIEXPORT void JNICALL Java_com_wq_common_PlatformAndroid_nativeInit(JNIEnv* env, jobject thiz)
{
    platformInit(env, thiz);
}

JNIEXPORT void JNICALL Java_com_wq_common_PlatformAndroid_nativeDestory(JNIEnv*, jobject)
{
    platformDestroy();
}

JNIEXPORT void JNICALL Java_com_wq_common_PlatformAndroid_nativeTakePhotoResult(
    JNIEnv* env, jobject, jstring path)
{
    PlatformAndroid::getInstance()->taketoTakePhotoSucess(env, path);
}

} // extern "C"
