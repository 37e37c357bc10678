/*
 * Checks the AgoraPlugin bridge in both directions: calls made on the plugin must show up in the
 * Java call log, and result names coming from another thread or from Java must reach the delegate.
 * A result is held back until the next kit.step(), so the tests first find the delegate silent,
 * then step, then look again. The plugin is one object for the whole process, so the fixture takes
 * its delegate off again at the end.
 */
#include "BridgeFixture.h"

#include "android/AgoraPlugin.h"
#include "android/AgoraPluginAndroid.h"

#include <thread>

namespace {

struct RecordingDelegate : AgoraDelegate {
    void onOpenSuccessed() override { heard.push_back("opened"); }
    void onOpenFailed() override { heard.push_back("failed"); }
    std::vector<std::string> heard;
};

class AgoraPluginAndroidTest : public qvtest::BridgeFixture {
protected:
    ~AgoraPluginAndroidTest() override
    {
        // The plugin outlives the fixture while the delegate is one of its members, so leaving it
        // set would keep a pointer to a dead object.
        AgoraPlugin::getInstance()->setDelegate(nullptr);
        // env stays null in a test that never starts the Java side, and then there is no reference
        // to give back.
        if (env && agora)
            env->DeleteLocalRef(agora);
    }

    AgoraPlugin* plugin = AgoraPlugin::getInstance();
    RecordingDelegate delegate;
    jobject agora = nullptr;
};

} // namespace

TEST_F(AgoraPluginAndroidTest, ResultsFromAnyThreadReachTheDelegateOnTheMainThreadLater)
{
    struct Case {
        const char* name;
        bool withDelegate;
        std::vector<std::string> heard;
    };
    // Names match exactly, letter case included: OnOpen and onOpenFaild get through, while
    // onOpenFailed and onopen are dropped without a word to the delegate.
    const Case cases[] = {
        { "OnOpen", true, { "opened" } },
        { "onOpenFaild", true, { "failed" } },
        { "onOpenFailed", true, {} },
        { "onopen", true, {} },
        { "OnOpen", false, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        delegate.heard.clear();
        plugin->setDelegate(c.withDelegate ? &delegate : nullptr);
        std::thread sdk(
            [name = std::string(c.name)] { AgoraPluginAndroid::getInstance()->onAgoraResult(name, "1"); });
        sdk.join();
        EXPECT_TRUE(delegate.heard.empty());
        kit.step();
        EXPECT_EQ(delegate.heard, c.heard);
    }
}

TEST_F(AgoraPluginAndroidTest, EveryOperationBeforeTheJavaSideTracesAndDoesNothing)
{
    plugin->broadcast("1001");
    plugin->close();
    plugin->mute(true);
    for (const char* op : { "broadcast", "close", "mute" }) {
        SCOPED_TRACE(op);
        EXPECT_TRUE(traced(std::string("AgoraPluginAndroid::") + op + "() ------------"));
        EXPECT_TRUE(traced(std::string("AgoraPluginAndroid::") + op + "() failed!"));
    }
}

TEST_F(AgoraPluginAndroidTest, CallsAndResultsThroughTheJavaSide)
{
    QV_START_JAVA_SIDE();
    agora = startJavaObject("com/zemrafi/common/AgoraPlugin");
    ASSERT_NE(agora, nullptr);
    plugin->setDelegate(&delegate);

    plugin->audience("1001");
    plugin->broadcast("1002");
    plugin->mute(true);
    // Java sees this as another mute(true), which is why the expected list holds that entry twice
    // in a row.
    plugin->visible(true);
    plugin->mute(false);
    plugin->swapCamera();
    plugin->setting(3);
    plugin->setArea(1, 2, 300, 400);
    plugin->setLogFile("/tmp/agora.log");
    plugin->close();
    const std::vector<std::string> expected = {
        "AgoraPlugin.audience(1001)",
        "AgoraPlugin.broadcast(1002)",
        "AgoraPlugin.mute(true)",
        "AgoraPlugin.mute(true)",
        "AgoraPlugin.mute(false)",
        "AgoraPlugin.swapCamera()",
        "AgoraPlugin.setting(3)",
        "AgoraPlugin.setArea(1,2,300,400)",
        "AgoraPlugin.setLogFile(/tmp/agora.log)",
        "AgoraPlugin.close()",
    };
    EXPECT_EQ(qvtest::javaCalls(env), expected);

    jstring name = env->NewStringUTF("OnOpen");
    jstring value = env->NewStringUTF("0");
    qvtest::callJava(
        env, agora, "deliverResultFromThread", "(Ljava/lang/String;Ljava/lang/String;)V", name, value);
    env->DeleteLocalRef(name);
    env->DeleteLocalRef(value);
    EXPECT_TRUE(delegate.heard.empty());
    kit.step();
    EXPECT_EQ(delegate.heard, std::vector<std::string> { "opened" });
}
