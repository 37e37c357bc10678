// The exported native functions, declared for the tests and the library entry that call
// them directly; the Java side finds them by name.
#pragma once

#include <jni.h>

extern "C" {
JNIEXPORT void JNICALL Java_com_zemrafi_common_PlatformAndroid_nativeInit(JNIEnv* env, jobject thiz);
JNIEXPORT void JNICALL Java_com_zemrafi_common_PlatformAndroid_nativeDestory(JNIEnv* env, jobject thiz);
JNIEXPORT void JNICALL Java_com_zemrafi_common_PlatformAndroid_nativeTakePhotoResult(
    JNIEnv* env, jobject thiz, jstring path);
JNIEXPORT void JNICALL Java_com_zemrafi_common_PlatformAndroid_nativeSelectBroastImgResult(
    JNIEnv* env, jobject thiz, jstring path);
JNIEXPORT jstring JNICALL Java_com_zemrafi_common_PlatformAndroid_nativeGetWebServerAddress(
    JNIEnv* env, jobject thiz);
JNIEXPORT jstring JNICALL Java_com_zemrafi_common_PlatformAndroid_nativeGetTextById(
    JNIEnv* env, jobject thiz, jstring id);
JNIEXPORT void JNICALL Java_com_zemrafi_common_AdressbookManager_nativeInit(JNIEnv* env, jobject thiz);
JNIEXPORT void JNICALL Java_com_zemrafi_common_AdressbookManager_nativedestory(JNIEnv* env, jobject thiz);
JNIEXPORT void JNICALL Java_com_zemrafi_common_AgoraPlugin_nativeInit(JNIEnv* env, jobject thiz);
JNIEXPORT void JNICALL Java_com_zemrafi_common_AgoraPlugin_nativeToGame(
    JNIEnv* env, jobject thiz, jstring eventName, jstring value);
JNIEXPORT void JNICALL Java_com_zemrafi_common_FacebookManager_nativeInit(JNIEnv* env, jobject thiz);
JNIEXPORT void JNICALL Java_com_zemrafi_common_FacebookManager_loginResult(
    JNIEnv* env, jobject thiz, jboolean success, jstring token);
JNIEXPORT void JNICALL Java_com_zemrafi_common_WeiChat_nativeInit(JNIEnv* env, jobject thiz);
JNIEXPORT void JNICALL Java_com_zemrafi_common_WeiChat_loginResult(
    JNIEnv* env, jobject thiz, jboolean success, jstring code);
JNIEXPORT void JNICALL Java_com_wq_common_AdressbookManager_nativeInit(JNIEnv* env, jobject thiz);
JNIEXPORT void JNICALL Java_com_wq_common_AdressbookManager_nativedestory(JNIEnv* env, jobject thiz);
JNIEXPORT void JNICALL Java_com_wq_common_PlatformAndroid_nativeInit(JNIEnv* env, jobject thiz);
JNIEXPORT void JNICALL Java_com_wq_common_PlatformAndroid_nativeDestory(JNIEnv* env, jobject thiz);
JNIEXPORT void JNICALL Java_com_wq_common_PlatformAndroid_nativeTakePhotoResult(
    JNIEnv* env, jobject thiz, jstring path);
}
