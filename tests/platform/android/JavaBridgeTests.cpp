// The JNI wrapper against a recording stand-in for the JVM's function tables, so that its
// rules (ids looked up once, only 1 is true, every Java string deleted, exceptions
// cleared) are checked in every build, the sanitizer one included.
#include "android/AndroidLog.h"
#include "android/JNI_Helper.h"
#include "android/JavaBridge.h"
#include "android/JavaString.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

struct FakeJvm {
    std::map<std::string, int> lookups; // GetMethodID calls by name
    std::set<std::string> missing; // methods the class lacks
    std::set<const void*> liveLocals; // strings made and not yet deleted
    std::vector<std::u16string> strings; // every string made, in order
    std::vector<std::u16string> made; // kept alive for the pointers above
    jboolean booleanAnswer = 1;
    // Handed out for whichever Java string is read, be it a method's result or the text of an
    // exception.
    std::u16string stringAnswer;
    bool throwNext = false;
    bool pending = false;
    int cleared = 0;
    int globals = 0;
};

// The JNI functions are plain function pointers with no room for a context, so they find the
// current test's state here. It is set only while a fixture exists.
FakeJvm* g_fake = nullptr;
// Only the addresses of these matter: they serve as distinct, non-null handles and nothing reads
// through them.
char g_classToken;
char g_objectToken;
char g_answerToken;
char g_thrownToken;

jclass JNICALL getObjectClass(JNIEnv*, jobject)
{
    return reinterpret_cast<jclass>(&g_classToken);
}
jobject JNICALL newGlobalRef(JNIEnv*, jobject ref)
{
    // Counts the balance of global references and returns the same handle, so zero at the end
    // means that each one made was deleted.
    ++g_fake->globals;
    return ref;
}
void JNICALL deleteGlobalRef(JNIEnv*, jobject)
{
    --g_fake->globals;
}
void JNICALL deleteLocalRef(JNIEnv*, jobject ref)
{
    // Deleting a handle that is not in the set, such as the class token, changes nothing.
    g_fake->liveLocals.erase(ref);
}
jmethodID JNICALL getMethodID(JNIEnv*, jclass, const char* name, const char*)
{
    // Counted before the check for missing methods, so failed lookups are seen too.
    ++g_fake->lookups[name];
    if (g_fake->missing.count(name)) {
        // As in a real JVM, a failed lookup returns null and leaves an exception pending, which
        // the bridge has to clear.
        g_fake->pending = true;
        return nullptr;
    }
    // The address of the map's entry serves as the method id. Entries of a std::map do not move
    // when others are added, so an id stays valid and differs for each name.
    return reinterpret_cast<jmethodID>(&g_fake->lookups[name]);
}
jboolean JNICALL exceptionCheck(JNIEnv*)
{
    return g_fake->pending ? JNI_TRUE : JNI_FALSE;
}
jthrowable JNICALL exceptionOccurred(JNIEnv*)
{
    return g_fake->pending ? reinterpret_cast<jthrowable>(&g_thrownToken) : nullptr;
}
void JNICALL exceptionClear(JNIEnv*)
{
    g_fake->pending = false;
    ++g_fake->cleared;
}
jstring JNICALL newString(JNIEnv*, const jchar* units, jsize length)
{
    // The units are copied because the caller's buffer need not outlive this call.
    g_fake->made.emplace_back(reinterpret_cast<const char16_t*>(units), static_cast<size_t>(length));
    g_fake->strings.push_back(g_fake->made.back());
    // A distinct token per string: its index, offset from a base.
    jstring token = reinterpret_cast<jstring>(static_cast<uintptr_t>(0x1000 + g_fake->made.size()));
    g_fake->liveLocals.insert(token);
    return token;
}
// Turns a requested throw into a pending exception, once: the call after it succeeds again unless
// the test asks anew.
void answerCall()
{
    if (g_fake->throwNext) {
        g_fake->throwNext = false;
        g_fake->pending = true;
    }
}
void JNICALL callVoidMethodA(JNIEnv*, jobject, jmethodID, const jvalue*)
{
    answerCall();
}
jboolean JNICALL callBooleanMethodA(JNIEnv*, jobject, jmethodID, const jvalue*)
{
    answerCall();
    // Answers even when an exception was just raised, so a bridge that forgot to check for one
    // would pass this value on.
    return g_fake->booleanAnswer;
}
jobject JNICALL callObjectMethodA(JNIEnv*, jobject, jmethodID, const jvalue*)
{
    answerCall();
    // The result counts as a live local reference until the bridge deletes it.
    g_fake->liveLocals.insert(&g_answerToken);
    return reinterpret_cast<jobject>(&g_answerToken);
}
jsize JNICALL getStringLength(JNIEnv*, jstring)
{
    return static_cast<jsize>(g_fake->stringAnswer.size());
}
void JNICALL getStringRegion(JNIEnv*, jstring, jsize start, jsize length, jchar* out)
{
    for (jsize i = 0; i < length; ++i)
        out[i] = g_fake->stringAnswer[static_cast<size_t>(start + i)];
}

JNIEnv* g_env = nullptr;

jint JNICALL attach(JavaVM*, void** env, void*)
{
    *env = g_env;
    return JNI_OK;
}
// Declared ahead because the table needs its address, while its body needs g_vm, which is defined
// after the table.
jint JNICALL getJavaVM(JNIEnv*, JavaVM** vm);

JNINativeInterface_ makeTable()
{
    // Entries not set below stay null. If the bridge begins to use another JNI function, it must
    // be added here, or the call goes through a null pointer.
    JNINativeInterface_ table {};
    table.GetObjectClass = getObjectClass;
    table.NewGlobalRef = newGlobalRef;
    table.DeleteGlobalRef = deleteGlobalRef;
    table.DeleteLocalRef = deleteLocalRef;
    table.GetMethodID = getMethodID;
    table.ExceptionCheck = exceptionCheck;
    table.ExceptionOccurred = exceptionOccurred;
    table.ExceptionClear = exceptionClear;
    table.NewString = newString;
    table.CallVoidMethodA = callVoidMethodA;
    table.CallBooleanMethodA = callBooleanMethodA;
    table.CallObjectMethodA = callObjectMethodA;
    table.GetStringLength = getStringLength;
    table.GetStringRegion = getStringRegion;
    table.GetJavaVM = getJavaVM;
    return table;
}

JNIInvokeInterface_ g_invoke = [] {
    JNIInvokeInterface_ invoke {};
    invoke.AttachCurrentThread = attach;
    return invoke;
}();
JavaVM_ g_vm { &g_invoke };

jint JNICALL getJavaVM(JNIEnv*, JavaVM** vm)
{
    *vm = &g_vm;
    return JNI_OK;
}

// The first name is the one in the traces, the second the Java method that is looked up, then its
// signature: a throw in this one is traced as ask() with an exception in isThere.
const android::JavaMethod kAsk { "ask", "isThere", "(I)Z" };
const android::JavaMethod kTell { "tell", "tell", "(ILjava/lang/String;Ljava/lang/String;)V" };
const android::JavaMethod kName { "name", "getName", "()Ljava/lang/String;" };
const android::JavaMethod kGone { "gone", "notThere", "()V" };

class JavaBridgeTest : public ::testing::Test {
protected:
    JavaBridgeTest()
        : table(makeTable())
    {
        env.functions = &table;
        g_env = &env;
        g_fake = &fake;
        android::AndroidLogRecorder::setEcho(false);
        android::AndroidLogRecorder::clear();
    }
    ~JavaBridgeTest() override
    {
        JNI_Helper::stJavaVM = nullptr;
        g_fake = nullptr;
        g_env = nullptr;
        android::AndroidLogRecorder::clear();
        android::AndroidLogRecorder::setEcho(true);
    }
    // A bridge over the stand-in object, with the stand-in machine kept.
    void ready(android::JavaBridge& bridge)
    {
        // The machine has to be kept before the object. A failed ASSERT leaves only this helper,
        // not the test that called it.
        ASSERT_TRUE(JNI_Helper::getInstance()->init(&env));
        ASSERT_TRUE(bridge.cache(&env, reinterpret_cast<jobject>(&g_objectToken)));
    }
    bool traced(const std::string& piece) { return android::AndroidLogRecorder::contains("from jni", piece); }

    FakeJvm fake;
    JNINativeInterface_ table;
    JNIEnv_ env;
};

} // namespace

TEST_F(JavaBridgeTest, OnlyOneIsTrue)
{
    struct Case {
        jboolean answer;
        bool result;
    };
    // A jboolean is a whole byte, so 2 and 255 are possible answers; plain C++ conversion would
    // make them true, the bridge must not.
    const Case cases[] = { { 0, false }, { 1, true }, { 2, false }, { 255, false } };
    {
        android::JavaBridge bridge("TestBridge");
        ready(bridge);
        for (const Case& c : cases) {
            SCOPED_TRACE(static_cast<int>(c.answer));
            fake.booleanAnswer = c.answer;
            EXPECT_EQ(bridge.callBool(kAsk, 3), c.result);
        }
        // Four calls, one lookup: the id found by the first call is used again. The two global
        // references are the class and the object.
        EXPECT_EQ(fake.lookups["isThere"], 1);
        EXPECT_EQ(fake.globals, 2);
    }
    // The bridge let go of its class and object.
    EXPECT_EQ(fake.globals, 0);
}

TEST_F(JavaBridgeTest, StringsGoOverAsUtf16AndAreAllDeleted)
{
    android::JavaBridge bridge("TestBridge");
    ready(bridge);
    // The byte ff can never occur in UTF-8, so it goes over as U+FFFD and the letter after it
    // survives. The literal is split because the hex escape would otherwise swallow the a.
    bridge.callVoid(kTell, 7, std::string("张三 😀"),
        std::string("\xff"
                    "a"));
    ASSERT_EQ(fake.strings.size(), 2u);
    EXPECT_EQ(fake.strings[0], u"张三 😀");
    EXPECT_EQ(fake.strings[1], u"\uFFFDa");
    EXPECT_TRUE(fake.liveLocals.empty());

    fake.stringAnswer = u"李四 😀";
    EXPECT_EQ(bridge.callString(kName), "李四 😀");
    EXPECT_TRUE(fake.liveLocals.empty());
}

TEST_F(JavaBridgeTest, ExceptionsAreClearedAndMissingMethodsTracedEachCall)
{
    android::JavaBridge bridge("TestBridge");
    ready(bridge);
    fake.throwNext = true;
    // What the exception's toString() answers goes into the trace.
    fake.stringAnswer = u"java.io.IOException: 头像.jpg";
    EXPECT_FALSE(bridge.callBool(kAsk, 1));
    EXPECT_FALSE(fake.pending);
    EXPECT_TRUE(traced("TestBridge::ask() java exception in isThere! java.io.IOException: 头像.jpg"));
    EXPECT_TRUE(fake.liveLocals.empty());
    fake.throwNext = true;
    fake.stringAnswer = u"x";
    // An exception gives the empty string although x was ready to be read; the next call, with
    // nothing thrown, returns x, so the failure does not stick.
    EXPECT_EQ(bridge.callString(kName), "");
    EXPECT_FALSE(fake.pending);
    EXPECT_EQ(bridge.callString(kName), "x");

    fake.missing.insert("notThere");
    bridge.callVoid(kGone);
    bridge.callVoid(kGone);
    // A failed lookup is not remembered: both calls search again and both leave a trace.
    EXPECT_EQ(fake.lookups["notThere"], 2);
    EXPECT_EQ(android::AndroidLogRecorder::count("from jni", "get Method notThere id Failed!"), 2u);
    EXPECT_FALSE(fake.pending);
}

// Goes through three states: a bridge that never had an object, one given a null object, and one
// whose object is kept but whose machine is gone.
TEST_F(JavaBridgeTest, NotReadyWithoutObjectOrMachine)
{
    android::JavaBridge bridge("TestBridge");
    EXPECT_FALSE(bridge.callBool(kAsk, 1));
    EXPECT_TRUE(traced("TestBridge::ask() failed!"));
    EXPECT_FALSE(bridge.cache(&env, nullptr));
    EXPECT_TRUE(traced("get TestBridge class Failed!"));

    ready(bridge);
    JNI_Helper::getInstance()->finalize();
    EXPECT_EQ(JNI_Helper::stJavaVM.load(), nullptr);
    android::AndroidLogRecorder::clear();
    EXPECT_EQ(bridge.callString(kName), "");
    EXPECT_TRUE(traced("TestBridge::name() failed!"));
    // The call stopped before it even looked for the method.
    EXPECT_EQ(fake.lookups.count("getName"), 0u);
}

TEST(JavaString, Utf8AndUtf16)
{
    struct Case {
        const char* what;
        std::string utf8;
        std::u16string utf16;
        std::string back;
    };
    // Each byte of a malformed sequence becomes its own U+FFFD: two for the cut character, three
    // for the encoded surrogate. The way back cannot restore those bytes, so the last column then
    // differs from the first.
    const Case cases[] = {
        { "ascii", "abc", u"abc", "abc" },
        { "chinese", "来玩牌", u"来玩牌", "来玩牌" },
        { "beyond the BMP", "😀", u"😀", "😀" },
        { "empty", "", u"", "" },
        { "lone continuation byte", "\x80", u"\uFFFD", "\xEF\xBF\xBD" },
        { "cut short", "\xE6\x9D", u"\uFFFD\uFFFD", "\xEF\xBF\xBD\xEF\xBF\xBD" },
        { "overlong", "\xC0\xAF", u"\uFFFD\uFFFD", "\xEF\xBF\xBD\xEF\xBF\xBD" },
        { "encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD",
            "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(android::utf8ToUtf16(c.utf8), c.utf16);
        EXPECT_EQ(android::utf16ToUtf8(c.utf16), c.back);
    }
    // Built from a single unit because a string literal may not name a surrogate. Half a pair has
    // no UTF-8 form and becomes U+FFFD, the bytes EF BF BD.
    EXPECT_EQ(android::utf16ToUtf8(std::u16string(1, u'\xD800')), "\xEF\xBF\xBD");
}

TEST(AndroidLog, LinesAreRecordedWithPriorityAndTag)
{
    android::AndroidLogRecorder::setEcho(false);
    android::AndroidLogRecorder::clear();
    __android_log_print(ANDROID_LOG_ERROR, "from jni", "get Method %s id Failed!", "sendSMS");
    __android_log_print(ANDROID_LOG_DEBUG, "main", "%s", "start");
    const std::vector<android::AndroidLogLine> lines = android::AndroidLogRecorder::lines();
    ASSERT_EQ(lines.size(), 2u);
    // Spelled as numbers, 6 for error and 3 for debug, so the constants must keep the values
    // Android gives them.
    EXPECT_EQ(lines[0].priority, 6);
    EXPECT_EQ(lines[0].tag, "from jni");
    EXPECT_EQ(lines[0].text, "get Method sendSMS id Failed!");
    EXPECT_EQ(lines[1].priority, 3);
    EXPECT_EQ(android::AndroidLogRecorder::count("main", "start"), 1u);
    EXPECT_EQ(android::AndroidLogRecorder::count("from jni", "start"), 0u);
    // No fixture tidies up for this test, so it empties the shared recorder and turns the echo on
    // again itself.
    android::AndroidLogRecorder::clear();
    android::AndroidLogRecorder::setEcho(true);
}
