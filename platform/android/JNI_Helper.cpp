#include "android/JNI_Helper.h"

#include "android/AndroidLog.h"

std::atomic<JavaVM*> JNI_Helper::stJavaVM { nullptr };

namespace {

JNI_Helper* g_instance = nullptr;

} // namespace

JNI_Helper* JNI_Helper::getInstance()
{
    if (!g_instance)
        g_instance = new JNI_Helper();
    return g_instance;
}

JNI_Helper::~JNI_Helper()
{
    stJavaVM = nullptr;
}

bool JNI_Helper::init(JNIEnv* env)
{
    JavaVM* vm = nullptr;
    if (!env || env->GetJavaVM(&vm) != JNI_OK || !vm) {
        __android_log_print(ANDROID_LOG_ERROR, "from jni", "get JavaVM Failed!");
        return false;
    }
    stJavaVM = vm;
    return true;
}

void JNI_Helper::finalize()
{
    if (g_instance == this)
        g_instance = nullptr;
    delete this;
}

JNIEnv* JNI_Helper::getJNIEnv()
{
    JavaVM* vm = stJavaVM.load();
    if (!vm)
        return nullptr;
    char threadName[] = "NativeThread";
    JavaVMAttachArgs args;
    args.version = JNI_VERSION_1_6;
    args.name = threadName;
    args.group = nullptr;
    JNIEnv* env = nullptr;
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), &args) != JNI_OK)
        return nullptr;
    return env;
}

jobject JNI_Helper::makeGlobalRef(JNIEnv* env, jobject localRef)
{
    if (!localRef || !env)
        return nullptr;
    jobject globalRef = env->NewGlobalRef(localRef);
    env->DeleteLocalRef(localRef);
    return globalRef;
}

jobject JNI_Helper::makeGlobalRef(jobject localRef)
{
    return makeGlobalRef(getJNIEnv(), localRef);
}

void JNI_Helper::deleteGlobalRef(JNIEnv* env, jobject globalRef)
{
    if (globalRef && env)
        env->DeleteGlobalRef(globalRef);
}

void JNI_Helper::deleteGlobalRef(jobject globalRef)
{
    if (globalRef)
        deleteGlobalRef(getJNIEnv(), globalRef);
}
