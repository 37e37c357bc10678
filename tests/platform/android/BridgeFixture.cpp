#include "BridgeFixture.h"

#include "android/NativeExports.h"
#include "android/PlatformAndroid.h"

namespace qvtest {

BridgeFixture::BridgeFixture()
{
    android::AndroidLogRecorder::setEcho(std::getenv("QV_TEST_ECHO") != nullptr);
    android::AndroidLogRecorder::clear();
}

BridgeFixture::~BridgeFixture()
{
    if (env) {
        clearJavaCalls(env);
        Java_com_zemrafi_common_PlatformAndroid_nativeDestory(env, platformObject);
        // The platform keeps its Java object until the process ends, as on the phone: the
        // next test starts from a platform without one.
        PlatformAndroid::getInstance()->forgetJavaSideForTests(env);
        env->DeleteLocalRef(platformObject);
    }
    android::AndroidLogRecorder::clear();
    android::AndroidLogRecorder::setEcho(true);
}

bool BridgeFixture::startJavaSide()
{
    if (!startJvm())
        return false;
    env = jvmEnv();
    clearJavaCalls(env);
    platformObject = startJavaObject("com/zemrafi/common/PlatformAndroid");
    android::AndroidLogRecorder::clear();
    kit.console().clear();
    return platformObject != nullptr;
}

jobject BridgeFixture::startJavaObject(const char* className)
{
    jobject object = newJavaObject(env, className);
    if (object)
        callJava(env, object, "start", "()V");
    return object;
}

} // namespace qvtest
