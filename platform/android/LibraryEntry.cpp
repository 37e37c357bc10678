// Anchors the shared library the Java shell loads; the native exports join it from their
// own files, and its load hook starts the application.
#include "android/app/AppInit.h"

extern "C" int quorvane_library_version()
{
    return 1;
}

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*)
{
    return android::onLibraryLoad(vm);
}
