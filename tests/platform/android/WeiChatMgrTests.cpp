/*
 * Checks the WeiChatMgr and FacebookMgr singletons in both directions: logins, queries and shares
 * going out to their Java objects, and login results coming back. The fixture installs one
 * callback in both managers, which appends to a shared list, so a test can compare the results of
 * both in order of arrival. Results enter through the exported loginResult functions, through the
 * managers themselves or from a Java object. The first two tests run without Java objects, the
 * last one starts both.
 */
#include "BridgeFixture.h"

#include "android/FacebookMgr.h"
#include "android/NativeExports.h"
#include "android/WeiChatMgr.h"

namespace {

class SocialLoginTest : public qvtest::BridgeFixture {
protected:
    SocialLoginTest()
    {
        // Captures the fixture by pointer while the managers live on after it, so the destructor
        // has to take the callback out again.
        const auto keep = [this](bool ok, const std::string& text) { results.emplace_back(ok, text); };
        WeiChatMgr::getInstance()->setLoginCallback(keep);
        FacebookMgr::getInstance()->setLoginCallback(keep);
    }
    ~SocialLoginTest() override
    {
        // Must happen before the results list is destroyed; a login result that came later would
        // otherwise write into a dead fixture.
        WeiChatMgr::getInstance()->setLoginCallback(nullptr);
        FacebookMgr::getInstance()->setLoginCallback(nullptr);
        for (jobject object : { weiChat, facebook }) {
            // Tests that never start the Java objects leave both members null, and there may be no
            // JNI environment to delete with.
            if (env && object)
                env->DeleteLocalRef(object);
        }
    }
    // Lets the Java object report a login as its SDK would, so the result takes the whole way from
    // Java through the export to the callback.
    void finishLogin(jobject sdk, bool ok, const char* text)
    {
        jstring value = env->NewStringUTF(text);
        qvtest::callJava(env, sdk, "finishLogin", "(ZLjava/lang/String;)V", ok ? JNI_TRUE : JNI_FALSE, value);
        env->DeleteLocalRef(value);
    }

    std::vector<std::pair<bool, std::string>> results;
    jobject weiChat = nullptr;
    jobject facebook = nullptr;
};

} // namespace

TEST_F(SocialLoginTest, LoginResultsReachTheCallbackAtOnceAndOnlyOneMeansTrue)
{
    struct Case {
        const char* what;
        jboolean value;
        bool success;
    };
    // jboolean is an unsigned byte and can hold more than 0 and 1. The export has to compare with
    // 1: a test for non-zero would wrongly take 2 and 255 as success.
    const Case cases[]
        = { { "one", 1, true }, { "zero", 0, false }, { "two", 2, false }, { "255", 255, false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        results.clear();
        // Called as a plain function with a null environment and class, so this path must not
        // touch JNI when the text is null. The callback then gets an empty string.
        Java_com_zemrafi_common_WeiChat_loginResult(nullptr, nullptr, c.value, nullptr);
        Java_com_zemrafi_common_FacebookManager_loginResult(nullptr, nullptr, c.value, nullptr);
        const std::vector<std::pair<bool, std::string>> expected = { { c.success, "" }, { c.success, "" } };
        EXPECT_EQ(results, expected);
    }

    // Dropped once the login page has left.
    results.clear();
    WeiChatMgr::getInstance()->setLoginCallback(nullptr);
    WeiChatMgr::getInstance()->loginResult(true, "code");
    // A default-constructed callback must count as none, just like the nullptr given to the other
    // manager.
    FacebookMgr::getInstance()->setLoginCallback(SocialLoginCallback());
    FacebookMgr::getInstance()->fbLoginResult(true, "token");
    EXPECT_TRUE(results.empty());
}

TEST_F(SocialLoginTest, EveryOperationBeforeTheJavaSideTracesAndFallsBack)
{
    // No Java object has been started, so each call has to return its fallback and trace the
    // failure by itself.
    WeiChatMgr::getInstance()->login();
    EXPECT_FALSE(WeiChatMgr::getInstance()->isWxInstall());
    FacebookMgr::getInstance()->login();
    EXPECT_FALSE(FacebookMgr::getInstance()->isFbInstall(0));
    EXPECT_FALSE(FacebookMgr::getInstance()->shareLinkToFB(0, "t", "d", "https://x"));
    EXPECT_FALSE(FacebookMgr::getInstance()->sharePhotoToFb(0, "p.png"));
    EXPECT_TRUE(traced("WeiChatAndroid::login() ------------"));
    EXPECT_TRUE(traced("WeiChatAndroid::login() failed!"));
    EXPECT_TRUE(traced("WeiChatAndroid::isWxInstall() failed!"));
    EXPECT_TRUE(traced("FacebookAndroid::login() failed!"));
    EXPECT_TRUE(traced("FacebookAndroid::isFbInstall() failed!"));
    EXPECT_TRUE(traced("FacebookAndroid::shareLinkToFB() failed!"));
    EXPECT_TRUE(traced("FacebookAndroid::sharePhotoToFb() failed!"));
    // The console uses the name isInstallWx although the method is isWxInstall; the 0 is the
    // answer false.
    EXPECT_TRUE(kit.console().contains("isInstallWx--------------0"));
    EXPECT_TRUE(kit.console().contains("isFbInstall--------------0"));
}

TEST_F(SocialLoginTest, LoginsAndSharesThroughTheJavaSide)
{
    QV_START_JAVA_SIDE();
    // Kept in the fixture's members so that the destructor deletes the references even if an
    // ASSERT ends the test early.
    weiChat = startJavaObject("com/zemrafi/common/WeiChat");
    facebook = startJavaObject("com/zemrafi/common/FacebookManager");
    ASSERT_TRUE(weiChat && facebook);
    // Makes target 1 unavailable while target 0 stays installed, which is why the query and the
    // photo share for 1 are expected to be false below.
    qvtest::setJavaField(env, facebook, "messengerInstalled", false);

    WeiChatMgr::getInstance()->login();
    WeiChatMgr::getInstance()->shareLink(
        WX_SHARE_TIMELINE, "title", "desc", "/tmp/p.png", "https://qv.example/");
    // The title and description do not reach Java: the recorded call has two empty fields in their
    // places.
    WeiChatMgr::getInstance()->shareImg(
        WX_SHARE_SESSION, "dropped", "also dropped", "/tmp/p.png", "/tmp/t.png");
    EXPECT_TRUE(WeiChatMgr::getInstance()->isWxInstall());
    FacebookMgr::getInstance()->login();
    EXPECT_TRUE(FacebookMgr::getInstance()->isFbInstall(0));
    EXPECT_FALSE(FacebookMgr::getInstance()->isFbInstall(1));
    EXPECT_TRUE(FacebookMgr::getInstance()->shareLinkToFB(0, "t", "d", "https://qv.example/"));
    EXPECT_FALSE(FacebookMgr::getInstance()->sharePhotoToFb(1, "/tmp/p.png"));
    const std::vector<std::string> expected = {
        "WeiChat.login()",
        "WeiChat.shareLink(1,title,desc,/tmp/p.png,https://qv.example/)",
        "WeiChat.shareImg(0,,,/tmp/p.png,/tmp/t.png)",
        "WeiChat.isWxInstall()",
        "FacebookManager.login()",
        "FacebookManager.isFbInstall(0)",
        "FacebookManager.isFbInstall(1)",
        "FacebookManager.shareLinkToFB(0,t,d,https://qv.example/)",
        "FacebookManager.sharePhotoToFb(1,/tmp/p.png)",
    };
    EXPECT_EQ(qvtest::javaCalls(env), expected);

    finishLogin(weiChat, true, "wx-code-1");
    finishLogin(facebook, false, "");
    // One success and one failure, in the order in which they were reported, checked without
    // running a frame in between.
    const std::vector<std::pair<bool, std::string>> logins = { { true, "wx-code-1" }, { false, "" } };
    EXPECT_EQ(results, logins);
    // Neither the code nor the token is written to a log.
    for (const android::AndroidLogLine& line : android::AndroidLogRecorder::lines())
        EXPECT_EQ(line.text.find("wx-code-1"), std::string::npos);
    EXPECT_FALSE(kit.console().contains("wx-code-1"));
}
