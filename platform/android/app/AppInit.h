// The library's start on the phone: the load hook keeps the Java virtual machine for the
// engine and runs the application-init entry once, which hands the machine to the
// analytics SDK and creates the application object.
#pragma once

#include <jni.h>

// The name the engine's Android start-up calls.
extern "C" void cocos_android_app_init(JNIEnv* env);

namespace android {

// JNI_OnLoad's body: keeps the machine, runs the application-init entry once; the JNI
// version the library needs, or JNI_ERR.
jint onLibraryLoad(JavaVM* vm);
// Tests: the next load runs the application-init entry again, as a fresh process would.
void resetLibraryLoadForTests();

} // namespace android
