/*
 * Runs the native functions that Java calls, mostly from the Java side itself, and checks what
 * they leave behind: the kept machine, the platform's object, the texts returned to Java and the
 * one-time setup on library load. The kept machine in JNI_Helper is the switch for calls into
 * Java: init sets it and the destroy export clears it. Much of this state belongs to the process,
 * so tests reset what they changed.
 */
#include "BridgeFixture.h"

#include "android/EngineJavaVM.h"
#include "android/JNI_Helper.h"
#include "android/JavaString.h"
#include "android/NativeExports.h"
#include "android/PlatformAndroid.h"
#include "android/WebServerAddress.h"
#include "android/app/AppInit.h"
#include "network/WebRequest.h"
#include "sdk/TalkingData.h"

#include "engine/event/EventCustom.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Application.h"

#include <thread>

namespace {

class NativeExportsTest : public qvtest::BridgeFixture { };

// Takes over the local reference: it is deleted here and must not be used by the caller
// afterwards.
std::string javaText(JNIEnv* env, jobject text)
{
    std::string copy = android::fromJava(env, static_cast<jstring>(text));
    env->DeleteLocalRef(text);
    return copy;
}

} // namespace

TEST(WebServerAddress, TheAddressesOwnPortGivesWayToTheWebPort)
{
    struct Case {
        const char* webSvr;
        int port;
        const char* expected;
    };
    const Case cases[] = {
        { "https://web.qv.example:8080", 9090, "https://web.qv.example:9090/" },
        { "http://web.qv.example", 80, "http://web.qv.example:80/" },
        { "https://web.qv.example", 0, "https://web.qv.example:0/" },
        { "web.qv.example:8080", 9090, "web.qv.example:9090/" },
        { "1.2.3:88", 9090, "1.2.3:88:9090/" },
        { "abcdef:1", 7, "abcdef:1:7/" },
        { "abcdefg:1", 7, "abcdefg:7/" },
        { "", 9090, ":9090/" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.webSvr);
        EXPECT_EQ(android::webServerAddress(c.webSvr, c.port), c.expected);
    }
}

TEST_F(NativeExportsTest, WebAddressAndTextsThroughTheJavaSide)
{
    QV_START_JAVA_SIDE();
    WebRequest::ShareWebRequest()->setPort(8123);
    const std::string address = javaText(
        env, qvtest::callJavaObject(env, platformObject, "webServerAddress", "()Ljava/lang/String;"));
    EXPECT_EQ(address, android::currentWebServerAddress());
    EXPECT_NE(address.find(":8123/"), std::string::npos);
    // Drops the shared request object, and with it the port set above, so that later tests do not
    // see 8123.
    WebRequest::destroyInstance();

    jstring id = env->NewStringUTF("no.such.text");
    // An id without a text comes back between two @ signs instead of as an empty string.
    EXPECT_EQ(javaText(env,
                  qvtest::callJavaObject(
                      env, platformObject, "textById", "(Ljava/lang/String;)Ljava/lang/String;", id)),
        "@no.such.text@");
    env->DeleteLocalRef(id);
}

TEST_F(NativeExportsTest, OlderPackageStartsTheSamePlatform)
{
    QV_START_JAVA_SIDE();
    std::vector<std::string> photos;
    kit.dispatcher()->addCustomEventListener(
        PlatformAndroid::kTakePhotoEvent, [&photos](engine::EventCustom* e) {
            // The user data is a pointer to the path, so the text is copied while the event is
            // being handled.
            photos.push_back(*static_cast<std::string*>(e->getUserData()));
        });
    jobject old = startJavaObject("com/wq/common/PlatformAndroid");
    ASSERT_NE(old, nullptr);
    // This id is the older class's own; the newer one answers a1b2c3d4e5f60718. It shows that the
    // object started last has taken over the calls.
    EXPECT_EQ(PlatformAndroid::getInstance()->GetDeviceID(), "0f1e2d3c4b5a6978");
    PlatformAndroid::getInstance()->ToTakePhoto("/tmp/old.jpg");
    qvtest::callJava(env, old, "finishPhoto", "()V");
    // The event has already arrived when finishPhoto returns; no kit.step() is needed in between.
    EXPECT_EQ(photos, std::vector<std::string> { "/tmp/old.jpg" });
    EXPECT_EQ(qvtest::javaCalls(env),
        (std::vector<std::string> {
            "wq.PlatformAndroid.getDeviceID()", "wq.PlatformAndroid.toTakePhoto(/tmp/old.jpg)" }));
    qvtest::callJava(env, old, "stop", "()V");
    EXPECT_EQ(JNI_Helper::stJavaVM.load(), nullptr);
    env->DeleteLocalRef(old);
}

TEST_F(NativeExportsTest, AfterTheDestroyExportNothingReachesJava)
{
    QV_START_JAVA_SIDE();
    EXPECT_NE(JNI_Helper::stJavaVM.load(), nullptr);
    // Shows that the call does reach Java while the machine is kept, so the empty answer further
    // down means something.
    EXPECT_EQ(PlatformAndroid::getInstance()->GetDeviceID(), "a1b2c3d4e5f60718");
    qvtest::callJava(env, platformObject, "stop", "()V");
    // Removes the traces of the call above and of stop, so that whatever is found below was caused
    // after the destroy.
    qvtest::clearJavaCalls(env);
    android::AndroidLogRecorder::clear();

    EXPECT_EQ(JNI_Helper::stJavaVM.load(), nullptr);
    EXPECT_EQ(JNI_Helper::getJNIEnv(), nullptr);
    EXPECT_EQ(PlatformAndroid::getInstance()->GetDeviceID(), "");
    EXPECT_FALSE(PlatformAndroid::getInstance()->isFbInstall(FB_SHARE_FACEBOOK));
    EXPECT_TRUE(traced("PlatformAndroid::GetDeviceID() failed!"));
    EXPECT_TRUE(qvtest::javaCalls(env).empty());
}

TEST_F(NativeExportsTest, InitKeepsTheMachineAndTheObject)
{
    QV_START_JAVA_SIDE();
    JavaVM* vm = nullptr;
    env->GetJavaVM(&vm);
    EXPECT_EQ(JNI_Helper::stJavaVM.load(), vm);
    EXPECT_TRUE(PlatformAndroid::getInstance()->bridge().isReady());
    // Another thread gets its own environment from the kept machine.
    JNIEnv* other = nullptr;
    // Joined before other is read. The kept machine attaches the new thread, which therefore gets
    // an environment different from env.
    std::thread([&other] { other = JNI_Helper::getJNIEnv(); }).join();
    EXPECT_NE(other, nullptr);
    EXPECT_NE(other, env);

    // startJavaSide emptied the console after the first init, so the export is called once more to
    // see its line.
    Java_com_zemrafi_common_PlatformAndroid_nativeInit(env, platformObject);
    EXPECT_TRUE(kit.console().contains("PlatformAndroid::init-------------------"));
    EXPECT_FALSE(JNI_Helper::getInstance()->init(nullptr));
    EXPECT_TRUE(traced("get JavaVM Failed!"));
}

TEST_F(NativeExportsTest, ApplicationInitOnLoad)
{
    QV_START_JAVA_SIDE();
    JavaVM* vm = nullptr;
    env->GetJavaVM(&vm);
    sdk::TalkingDataRecorder::clear();
    android::resetLibraryLoadForTests(); // the load of a fresh process
    // Remembered because the load creates the application only when there is none, and only one
    // made here may be deleted at the end.
    const bool hadApplication = engine::Application::getInstance() != nullptr;

    EXPECT_EQ(android::onLibraryLoad(vm), JNI_VERSION_1_6);
    engine::Application* application = engine::Application::getInstance();
    EXPECT_NE(application, nullptr);
    EXPECT_EQ(android::getEngineJavaVM(), vm);
    EXPECT_EQ(android::AndroidLogRecorder::count("main", "cocos_android_app_init"), 1u);
    const std::vector<android::AndroidLogLine> lines = android::AndroidLogRecorder::lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().priority, ANDROID_LOG_DEBUG);
    ASSERT_EQ(sdk::TalkingDataRecorder::count("setJavaVM"), 1u);
    EXPECT_EQ(sdk::TalkingDataRecorder::calls().front().object, vm);

    // Once: a second load creates nothing more.
    EXPECT_EQ(android::onLibraryLoad(vm), JNI_VERSION_1_6);
    // The same pointer and a count still at one show that the second load repeated neither the
    // creation nor the hand-over of the machine.
    EXPECT_EQ(engine::Application::getInstance(), application);
    EXPECT_EQ(sdk::TalkingDataRecorder::count("setJavaVM"), 1u);
    // Without a machine the load reports an error, even though an earlier load succeeded.
    EXPECT_EQ(android::onLibraryLoad(nullptr), JNI_ERR);
    if (!hadApplication)
        delete application;
}
