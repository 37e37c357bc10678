// The Java virtual machine as the engine keeps it from the library's load hook, for the
// SDKs that want it at start (the analytics SDK). The bridges keep their own copy in
// JNI_Helper once the Java side initialises them.
#pragma once

#include <jni.h>

namespace android {

void setEngineJavaVM(JavaVM* vm);
JavaVM* getEngineJavaVM();

} // namespace android
