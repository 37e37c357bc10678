/*
 * Runs the C++ platform singleton against a Java object held by the test and checks both
 * directions: what a C++ call sends to Java, and what Java's answers, results and exceptions do on
 * the C++ side. Tests that need Java begin with QV_START_JAVA_SIDE(); without it the same
 * operations are expected to give fallbacks and traces. Outgoing calls are compared as recorded
 * strings in order, failures as traced lines, and results as raised events or written files.
 * Links, static Java settings and parsed version info that a test changes outside its fixture are
 * put back before it ends.
 */
#include "BridgeFixture.h"

#include "android/JavaString.h"
#include "android/NativeExports.h"
#include "android/PlatformAndroid.h"
#include "android/PlatformLinking.h"
#include "common/CredentialStore.h"
#include "common/PlatformLinks.h"
#include "network/ConfigRefresh.h"

#include "engine/event/EventCustom.h"
#include "engine/event/EventDispatcher.h"

#include <clocale>
#include <filesystem>
#include <fstream>
#include <iterator>

using qvtest::BridgeFixture;
using qvtest::javaCalls;

namespace {

class PlatformAndroidTest : public BridgeFixture {
protected:
    // Borrowed from the singleton accessor and not deleted here. The first test checks that
    // Platform::getInstance() hands out this same object.
    PlatformAndroid* platform = PlatformAndroid::getInstance();

    // Each recorded Java call, in order, since the last look.
    std::vector<std::string> takeCalls()
    {
        std::vector<std::string> calls = javaCalls(env);
        // Clearing after the copy makes the next look start empty, so a comparison covers one step
        // only. A call whose result is ignored throws away the records of the set-up before it.
        qvtest::clearJavaCalls(env);
        return calls;
    }
};

// A platform without any device service: the neutral answers.
class BarePlatform : public Platform { };

} // namespace

TEST_F(PlatformAndroidTest, DefaultsOfAPlatformWithoutServices)
{
    // BarePlatform overrides nothing, so the answers below come from Platform itself.
    BarePlatform bare;
    EXPECT_EQ(bare.GetDeviceID(), "unkown-device-id");
    EXPECT_EQ(bare.GetDeviceName(), "");
    EXPECT_EQ(bare.getVersionName(), "");
    // The one yes-or-no question here with a neutral answer of true. PlatformAndroid answers false
    // when it has no Java object, as the next test checks.
    EXPECT_TRUE(bare.isInstallWx());
    EXPECT_FALSE(bare.isFbInstall(FB_SHARE_FACEBOOK));
    EXPECT_FALSE(bare.shareLinkToFb(FB_SHARE_FACEBOOK, "t", "d", "https://x"));
    EXPECT_FALSE(bare.sharePhotoToFb(FB_SHARE_MESSENGER, "p.png"));
    EXPECT_FALSE(bare.ConverToMp3("a.3gp", "a.mp3"));
    // The argument is true and the answer false, so the default does not simply echo what it was
    // given.
    EXPECT_FALSE(bare.getAllowPushMatch(true));
    EXPECT_EQ(bare.getReleasePlatform(), 0);
    EXPECT_EQ(platform->getReleasePlatform(), 1);
    EXPECT_EQ(Platform::getInstance(), static_cast<Platform*>(platform));
    EXPECT_EQ(Platform::getInstance(), Platform::getInstance());
}

TEST_F(PlatformAndroidTest, EveryOperationBeforeTheJavaSideTracesAndFallsBack)
{
    // QV_START_JAVA_SIDE() is deliberately absent from this test, so there is no Java object to
    // call. The fallback is an empty string here, not the text the base class gives.
    EXPECT_EQ(platform->GetDeviceID(), "");
    EXPECT_EQ(platform->getVersionName(), "");
    EXPECT_FALSE(platform->isInstallWx());
    EXPECT_FALSE(platform->isFbInstall(FB_SHARE_FACEBOOK));
    EXPECT_FALSE(platform->shareLinkToFb(FB_SHARE_FACEBOOK, "t", "d", "https://x"));
    EXPECT_FALSE(platform->sharePhotoToFb(FB_SHARE_FACEBOOK, "p.png"));
    platform->SendSMS(13812345678LL, "hi");
    platform->UpdateApp();
    platform->ToTakePhoto("/tmp/p.jpg");
    platform->StartRecordVoide("/tmp/v.3gp");
    platform->EndRecordVoide();
    platform->ReadUserAddressesEnd(true);

    EXPECT_TRUE(traced("PlatformAndroid::GetDeviceID() ------------"));
    EXPECT_TRUE(traced("isInstallWx--------------"));
    EXPECT_TRUE(traced("PlatformAndroid::UpdateApp() ------------"));
    EXPECT_TRUE(traced("PlatformAndroid::startRecordVoide() ------------"));
    // These two operations trace their failure but no entry line. Adding an entry trace to either
    // one breaks this expectation.
    EXPECT_FALSE(traced("PlatformAndroid::SendSMS() ------------"));
    EXPECT_FALSE(traced("PlatformAndroid::isFbInstall() ------------"));
    for (const char* op : { "GetDeviceID", "getVersionName", "isInstallWx", "isFbInstall", "shareLinkToFb",
             "sharePhotoToFb", "SendSMS", "UpdateApp", "ToTakePhoto", "StartRecordVoide", "EndRecordVoide",
             "ReadUserAddressesEnd" }) {
        SCOPED_TRACE(op);
        // Each operation was called once above, so exactly one failure line is due. Two would mean
        // that one failure is traced at two levels.
        EXPECT_EQ(traceCount(std::string("PlatformAndroid::") + op + "() failed!"), 1u);
    }
    // Covers the entry lines as well as the failures: whatever the bridge logged in this test must
    // carry error priority and the same tag.
    for (const android::AndroidLogLine& line : android::AndroidLogRecorder::lines()) {
        EXPECT_EQ(line.priority, ANDROID_LOG_ERROR);
        EXPECT_EQ(line.tag, "from jni");
    }
    // The digit at the end is the answer printed as a number, so 0 stands for false.
    EXPECT_TRUE(kit.console().contains("isInstallWx--------------0"));
    EXPECT_TRUE(kit.console().contains("isFbInstall--------------0"));
}

TEST_F(PlatformAndroidTest, CallsReachTheJavaObjectWithTheirArguments)
{
    QV_START_JAVA_SIDE();
    // The emoji lies above U+FFFF. JNI's modified UTF-8 writes it as two surrogates in six bytes,
    // standard UTF-8 in four (F0 9F 98 80), so text taken from GetStringUTFChars without
    // conversion would fail the comparison below.
    qvtest::setJavaField(env, platformObject, "deviceId", std::string("设备-42 😀"));
    qvtest::setJavaField(env, platformObject, "wxInstalled", false);

    EXPECT_EQ(platform->GetDeviceID(), "设备-42 😀");
    EXPECT_EQ(platform->getVersionName(), "1.0.0");
    EXPECT_FALSE(platform->isInstallWx());
    EXPECT_TRUE(kit.console().contains("isInstallWx--------------0"));
    EXPECT_TRUE(platform->isFbInstall(FB_SHARE_FACEBOOK));
    EXPECT_FALSE(platform->isFbInstall(FB_SHARE_MESSENGER));
    EXPECT_TRUE(platform->shareLinkToFb(FB_SHARE_FACEBOOK, "标题", "desc", "https://qv.example/m/1"));
    EXPECT_FALSE(platform->sharePhotoToFb(FB_SHARE_MESSENGER, "/tmp/card.png"));
    // 13812345678 is larger than a 32-bit integer can hold (2147483647) and would arrive as
    // 927443790 if cut to 32 bits, so the number has to cross as a Java long. The -42 after it
    // checks that the sign survives.
    platform->SendSMS(13812345678LL, "来玩");
    platform->SendSMS(-42, "x");
    platform->ShareWithWx(WX_SHARE_TIMELINE, "t", "d", "/tmp/p.png", "https://qv.example/i");
    platform->ShareImageToWx(WX_SHARE_SESSION, "/tmp/p.png", "/tmp/thumb.png");
    platform->ToTakePhoto("/tmp/photo.jpg");
    platform->selectBorastLogoImg(720, 700);

    // Enum arguments show up as their numbers: Facebook 0 and Messenger 1, session 0 and timeline
    // 1. ShareImageToWx takes no title or description, so the Java call carries two empty strings
    // in their places.
    const std::vector<std::string> expected = {
        "PlatformAndroid.getDeviceID()",
        "PlatformAndroid.getVersionName()",
        "PlatformAndroid.isWxInstall()",
        "PlatformAndroid.isFbInstall(0)",
        "PlatformAndroid.isFbInstall(1)",
        "PlatformAndroid.shareLinkToFB(0,标题,desc,https://qv.example/m/1)",
        "PlatformAndroid.sharePhotoToFb(1,/tmp/card.png)",
        "PlatformAndroid.sendSMS(13812345678,来玩)",
        "PlatformAndroid.sendSMS(-42,x)",
        "PlatformAndroid.shareWithWx(1,t,d,/tmp/p.png,https://qv.example/i)",
        "PlatformAndroid.ShareImageToWx(0,,,/tmp/p.png,/tmp/thumb.png)",
        "PlatformAndroid.toTakePhoto(/tmp/photo.jpg)",
        "PlatformAndroid.selectBorastLogoImg(720,700)",
    };
    // Comparing whole vectors also catches an extra, missing or reordered call.
    EXPECT_EQ(takeCalls(), expected);
    EXPECT_FALSE(traced("failed!"));
}

TEST_F(PlatformAndroidTest, TheLinkedCredentialStoreIsTheJavaSidesOnceItsObjectHasCome)
{
    QV_START_JAVA_SIDE();
    // Routes the credentials and platformlinks functions to the Java object. The links are not
    // tied to the fixture, so the end of this test has to undo them.
    android::linkPlatform();
    engine::testkit::TempFolder privateFolder("qv-private");
    // Without its private folder the Java side keeps nothing, and says so.
    EXPECT_FALSE(credentials::put(credentials::kPassword, "s3cret-value"));
    qvtest::setJavaField(env, platformObject, "privateFolder", privateFolder.path());
    // Drops the records made so far, including those of the refused put, so that the comparison
    // below sees one put and one get.
    takeCalls();
    ASSERT_TRUE(credentials::put(credentials::kPassword, "s3cret-value"));
    EXPECT_EQ(credentials::get(credentials::kPassword), "s3cret-value");
    // Asks the desktop store directly, past the linked one, to show that the value did not go to
    // both.
    EXPECT_EQ(credentials::desktopGet(credentials::kPassword), "") << "nothing in the desktop's store";
    // The Java side records the key, never the value.
    EXPECT_EQ(takeCalls(),
        (std::vector<std::string> {
            "PlatformAndroid.putCredential(password)", "PlatformAndroid.getCredential(password)" }));
    EXPECT_FALSE(kit.console().contains("s3cret-value"));
    // Sealed in the private folder, under the key of the key store beside it.
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(privateFolder.path())) {
        ++files;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(bytes.find("s3cret-value"), std::string::npos) << entry.path();
    }
    // The count also guards the loop above, which would pass without checking anything if the
    // folder were empty.
    EXPECT_EQ(files, 2u);
    // Neither of the desktop's own folders may have gained a file, so nothing was stored there on
    // the side.
    for (const std::string& folder : { kit.writablePath(), kit.keyFolder() })
        EXPECT_TRUE(std::filesystem::is_empty(folder)) << folder;
    EXPECT_EQ(platformlinks::deviceId(), "a1b2c3d4e5f60718");
    EXPECT_EQ(platformlinks::versionName(), "1.0.0");
    // An empty store and reset links end the routing to this test's Java object, which later tests
    // must not reach through these functions.
    credentials::setStore({});
    platformlinks::resetLinks();
}

TEST_F(PlatformAndroidTest, PhotoAndPictureResultsAreRaisedAtOnce)
{
    QV_START_JAVA_SIDE();
    engine::testkit::TempFolder folder;
    std::vector<std::pair<std::string, std::string>> seen;
    for (const char* name : { PlatformAndroid::kTakePhotoEvent, PlatformAndroid::kSelectPictureEvent }) {
        kit.dispatcher()->addCustomEventListener(name, [&seen, name](engine::EventCustom* event) {
            // Both events carry a pointer to a std::string. The text is copied during dispatch, so
            // the check does not depend on how long the sender keeps it.
            seen.emplace_back(name, *static_cast<std::string*>(event->getUserData()));
        });
    }
    const std::string path = folder.file("头像.jpg");
    // The request has to come first: finishPhoto passes only the picture's bytes, so the path in
    // the event and the file's place both come from this call.
    platform->ToTakePhoto(path);
    jbyteArray picture = env->NewByteArray(3);
    const jbyte bytes[] = { 1, 2, 3 };
    env->SetByteArrayRegion(picture, 0, 3, bytes);
    qvtest::callJava(env, platformObject, "finishPhoto", "([B)V", picture);
    // Local references are deleted by hand throughout these tests, because they otherwise last
    // until native code returns to Java or the thread detaches.
    env->DeleteLocalRef(picture);
    jstring chosen = env->NewStringUTF("/sdcard/DCIM/logo.png");
    qvtest::callJava(env, platformObject, "finishPictureChoice", "(Ljava/lang/String;)V", chosen);
    env->DeleteLocalRef(chosen);

    // Raised during the export, without waiting for a frame.
    const std::vector<std::pair<std::string, std::string>> expected = {
        { "TakePhotoSuccess", path },
        { "selectBorastLogoSuccess", "/sdcard/DCIM/logo.png" },
    };
    // No frame is run between the Java calls and this check, so an event queued for the next frame
    // would be missing here.
    EXPECT_EQ(seen, expected);
    std::ifstream saved(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(saved), {}), std::string("\x01\x02\x03"));
}

// The phone's file names are UTF-8 whatever the locale the tests were started in.
TEST_F(PlatformAndroidTest, TheJavaSideNamesFilesInUtf8AndLeavesTheProcessLocaleAlone)
{
    QV_START_JAVA_SIDE();
    jclass names = env->FindClass("com/zemrafi/common/FileNames");
    ASSERT_NE(names, nullptr);
    auto encoding = static_cast<jstring>(env->CallStaticObjectMethod(
        names, env->GetStaticMethodID(names, "encoding", "()Ljava/lang/String;")));
    EXPECT_EQ(android::fromJava(env, encoding), "UTF-8");
    env->DeleteLocalRef(encoding);
    env->DeleteLocalRef(names);
    // A null locale only asks for the current one. A C++ program starts in "C", so any other
    // answer means that something, such as starting the JVM, changed it for the whole process.
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
}

namespace {

// While alive, the Java side names files as a JVM started in the POSIX locale would.
class AsciiFileNames {
public:
    explicit AsciiFileNames(JNIEnv* env)
        : m_env(env)
    {
        use("US-ASCII");
    }
    // The encoding is set through a static Java method and so outlasts this object. Passing null
    // ends the override, also when a failed ASSERT leaves the test early.
    ~AsciiFileNames() { use(nullptr); }

private:
    void use(const char* encoding)
    {
        jclass names = m_env->FindClass("com/zemrafi/common/FileNames");
        // A null encoding becomes a null Java string, which is how the destructor asks for the
        // normal naming again.
        jstring name = encoding ? m_env->NewStringUTF(encoding) : nullptr;
        m_env->CallStaticVoidMethod(
            names, m_env->GetStaticMethodID(names, "useEncoding", "(Ljava/lang/String;)V"), name);
        if (name)
            m_env->DeleteLocalRef(name);
        m_env->DeleteLocalRef(names);
    }
    // Borrowed and used again in the destructor, so it must stay valid for longer than this
    // object.
    JNIEnv* m_env;
};

} // namespace

TEST_F(PlatformAndroidTest, APathTheJavaSideCannotNameIsRefusedAloudAndNothingIsWritten)
{
    QV_START_JAVA_SIDE();
    engine::testkit::TempFolder folder;
    AsciiFileNames ascii(env);
    int photos = 0;
    kit.dispatcher()->addCustomEventListener(
        PlatformAndroid::kTakePhotoEvent, [&photos](engine::EventCustom*) { ++photos; });

    // An earlier request that can be named does not take the refused one's photo.
    platform->ToTakePhoto(folder.file("TakePhoto.jpg"));
    // The two Chinese characters do not exist in US-ASCII, so the Java side throws instead of
    // writing to a file with a replaced name.
    platform->ToTakePhoto(folder.file("头像.jpg"));
    EXPECT_TRUE(traced("PlatformAndroid::ToTakePhoto() java exception in toTakePhoto! java.io.IOException: "
                       "cannot name the file \""
        + folder.file("头像.jpg") + "\""));
    // A picture that arrives after the refusal must go nowhere: not to the refused path and not to
    // TakePhoto.jpg from the request before it.
    jbyteArray picture = env->NewByteArray(1);
    qvtest::callJava(env, platformObject, "finishPhoto", "([B)V", picture);
    env->DeleteLocalRef(picture);

    platform->StartRecordVoide(folder.file("语音.3gp"));
    // Ending a recording whose start was refused must not create a file either; the empty folder
    // below covers both the photo and the sound.
    platform->EndRecordVoide();
    EXPECT_TRUE(traced("PlatformAndroid::StartRecordVoide() java exception in startRecordVoide! "
                       "java.io.IOException: cannot name the file"));

    EXPECT_EQ(photos, 0);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_F(PlatformAndroidTest, RecordingIsCompleteWhenEndReturns)
{
    QV_START_JAVA_SIDE();
    engine::testkit::TempFolder folder;
    jshortArray samples = env->NewShortArray(2);
    // Chosen to show the byte order: 258 is 0x0102 and -2 is 0xFFFE, so with the high byte first
    // the file must end in 01 02 FF FE.
    const jshort values[] = { 258, -2 };
    env->SetShortArrayRegion(samples, 0, 2, values);
    jclass type = env->GetObjectClass(platformObject);
    // The object's field keeps its own reference to the array, so the local one can be deleted
    // straight away.
    env->SetObjectField(platformObject, env->GetFieldID(type, "recordedSamples", "[S"), samples);
    env->DeleteLocalRef(type);
    env->DeleteLocalRef(samples);

    const std::string path = folder.file("1700000000.3gp");
    platform->StartRecordVoide(path);
    platform->EndRecordVoide();

    std::ifstream file(path, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(file), {});
    // Two samples of two bytes follow the first 4096 bytes. This is an ASSERT because substr(4096)
    // throws on a shorter string.
    ASSERT_EQ(bytes.size(), 4096u + 4u);
    EXPECT_EQ(bytes.substr(4096), std::string("\x01\x02\xff\xfe", 4));
    EXPECT_TRUE(traced("PlatformAndroid::EndRecordVoide() ------------"));
}

TEST_F(PlatformAndroidTest, MissingJavaMethodsAndJavaExceptionsGiveTheFallback)
{
    QV_START_JAVA_SIDE();
    // A Java exception is cleared: the next call works.
    qvtest::failJavaCall(env, "PlatformAndroid.getDeviceID");
    EXPECT_EQ(platform->GetDeviceID(), "");
    EXPECT_TRUE(traced("PlatformAndroid::GetDeviceID() java exception in getDeviceID! "
                       "java.lang.IllegalStateException: PlatformAndroid.getDeviceID failed on purpose"));
    qvtest::failJavaCall(env, "PlatformAndroid.isFbInstall");
    EXPECT_FALSE(platform->isFbInstall(FB_SHARE_FACEBOOK));
    qvtest::failJavaCall(env, nullptr);
    // Most JNI functions must not be called while an exception is pending, so the bridge has to
    // clear it before it returns the fallback.
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_EQ(platform->getVersionName(), "1.0.0");

    // An object of a class that has none of the methods.
    jobject plain = qvtest::newJavaObject(env, "java/lang/Object");
    // Calls the export directly to put the plain object in place of the working one. The log and
    // the call record are then cleared, so the checks below see only what follows.
    Java_com_zemrafi_common_PlatformAndroid_nativeInit(env, plain);
    android::AndroidLogRecorder::clear();
    qvtest::clearJavaCalls(env);
    EXPECT_EQ(platform->GetDeviceID(), "");
    EXPECT_FALSE(platform->isFbInstall(FB_SHARE_FACEBOOK));
    platform->SendSMS(1, "x");
    EXPECT_TRUE(traced("get Method getDeviceID id Failed!"));
    EXPECT_TRUE(traced("get Method isFbInstall id Failed!"));
    EXPECT_TRUE(traced("get Method sendSMS id Failed!"));
    // A failed GetMethodID leaves a NoSuchMethodError pending, so a null method id has to be
    // followed by clearing it.
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_TRUE(javaCalls(env).empty());
}

TEST_F(PlatformAndroidTest, UpdateIsHandedOnOnlyOverHttpsAndInstalledOnlyWithItsDigest)
{
    QV_START_JAVA_SIDE();
    const std::string package = "the package";
    jobject updater = nullptr;
    {
        jclass type = env->GetObjectClass(platformObject);
        updater = env->GetObjectField(
            platformObject, env->GetFieldID(type, "updater", "Lcom/zemrafi/common/AppUpdater;"));
        env->DeleteLocalRef(type);
    }
    jclass updaterClass = env->GetObjectClass(updater);
    jmethodID sha = env->GetStaticMethodID(updaterClass, "sha256", "([B)[B");
    jbyteArray content = env->NewByteArray(static_cast<jsize>(package.size()));
    env->SetByteArrayRegion(
        content, 0, static_cast<jsize>(package.size()), reinterpret_cast<const jbyte*>(package.data()));
    auto hash = static_cast<jbyteArray>(env->CallStaticObjectMethod(updaterClass, sha, content));
    // A SHA-256 digest has 32 bytes, which gives 64 hexadecimal digits.
    jbyte raw[32];
    env->GetByteArrayRegion(hash, 0, 32, raw);
    // The digest as the Java side computes it, in hexadecimal.
    std::string realDigest;
    for (jbyte b : raw) {
        char hex[3];
        // jbyte is signed. Without the cast, -2 would print as fffffffe and be cut to "ff" by the
        // three-character buffer; with it the result is "fe".
        std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(b));
        realDigest += hex;
    }
    jstring address = env->NewStringUTF("https://dl.qv.example/app.apk");
    // The package is offered under the address without its #sha256= part, the same form in which
    // the install is recorded.
    qvtest::callJava(env, updater, "offerPackage", "(Ljava/lang/String;[B)V", address, content);

    struct Case {
        const char* what;
        std::string downloadApp;
        std::vector<std::string> calls;
    };
    // The http row carries the right digest, so its scheme alone must stop it, before Java is
    // called. The refused https rows do reach downloadApkFile, because the digest is judged on the
    // Java side. Sixty-four letters "a" have the length of a digest but the wrong value.
    const Case cases[] = {
        { "plain http never reaches Java", "http://dl.qv.example/app.apk#sha256=" + realDigest, {} },
        { "https with the right digest is installed", "https://dl.qv.example/app.apk#sha256=" + realDigest,
            { "PlatformAndroid.downloadApkFile(https://dl.qv.example/app.apk#sha256=" + realDigest + ")",
                "AppUpdater.install(https://dl.qv.example/app.apk)" } },
        { "https with another digest is refused",
            "https://dl.qv.example/app.apk#sha256=" + std::string(64, 'a'),
            { "PlatformAndroid.downloadApkFile(https://dl.qv.example/app.apk#sha256=" + std::string(64, 'a')
                    + ")",
                "AppUpdater.refused(digest mismatch)" } },
        { "https without a digest is refused", "https://dl.qv.example/app.apk",
            { "PlatformAndroid.downloadApkFile(https://dl.qv.example/app.apk)",
                "AppUpdater.refused(no digest)" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string answer = R"({"version":"2","resouceUrl":"https://r.qv.example/","downloadApp":")"
            + c.downloadApp
            + R"(","showVip":true,"sms_content":"s","wechat_share_title":"t","wechat_share_content":"c",)"
              R"("wechat_share_url":"https://w.qv.example/"})";
        // UpdateApp() takes no argument; the address reaches it through the version info parsed
        // here, so parsing has to come first. The next check shows that the part after # survived
        // it.
        ASSERT_NE(ConfigRefresh::getInstance()->parseVersionInfo(answer), nullptr);
        ASSERT_EQ(ConfigRefresh::getInstance()->getVersionInfo()->downloadApp, c.downloadApp);
        android::AndroidLogRecorder::clear();
        platform->UpdateApp();
        EXPECT_EQ(takeCalls(), c.calls);
        // The refusal is traced exactly when no Java call is expected. Clearing the log in each
        // round keeps an earlier refusal from counting.
        EXPECT_EQ(traced("refused: the download address is not https"), c.calls.empty());
    }
    // Drops the version info of the last case so that it does not remain for later tests.
    ConfigRefresh::destroyInstance();
    env->DeleteLocalRef(address);
    env->DeleteLocalRef(hash);
    env->DeleteLocalRef(content);
    env->DeleteLocalRef(updaterClass);
    env->DeleteLocalRef(updater);
}

TEST(SecureDownloadAddress, OnlyHttpsWithAHost)
{
    struct Case {
        const char* address;
        bool secure;
    };
    const Case cases[] = {
        { "https://dl.qv.example/app.apk", true },
        { "HTTPS://dl.qv.example/a.apk", true },
        { "http://dl.qv.example/app.apk", false },
        { "https://", false },
        { "https:///app.apk", false },
        { "ftp://dl.qv.example/a.apk", false },
        { "", false },
        { " https://dl.qv.example/a.apk", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(isSecureDownloadAddress(c.address), c.secure);
    }
}
