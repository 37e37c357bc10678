/*
 * Starts a real Java virtual machine inside the test process and wraps the JNI calls that the
 * tests need to create objects, call methods, set fields and read the Java call log. startJvm must
 * come first, since jvmEnv gives null until a machine exists; the environment from jvmEnv is then
 * passed to the other helpers. Java exceptions checked by the helpers become test failures and are
 * cleared, so that later JNI calls can still be made. Object references handed out are local ones,
 * and the caller deletes them.
 */
#include "JvmHarness.h"

#include "android/EngineJavaVM.h"
#include "android/JavaString.h"

#include <clocale>
#include <cstdarg>
#include <cstdlib>
#include <mutex>
#include <optional>

// The library counts as built into the executable: System.loadLibrary("quorvane") finds
// this, and the exports are looked up in the executable's own symbols.
extern "C" JNIEXPORT jint JNI_OnLoad_quorvane(JavaVM* vm, void*)
{
    android::setEngineJavaVM(vm);
    // A library built into the executable has to answer 1.8 or later; the JVM refuses an older
    // version for it.
    return JNI_VERSION_1_8;
}

namespace qvtest {

namespace {

JavaVM* g_vm = nullptr;

// Prints the exception before clearing it, since the stack trace is lost afterwards. The failure
// is recorded but does not stop the test, so callers still check their results for null.
void failOnException(JNIEnv* env, const char* what)
{
    if (env->ExceptionCheck()) {
        env->ExceptionDescribe();
        env->ExceptionClear();
        ADD_FAILURE() << "Java exception in " << what;
    }
}

jclass callLogClass(JNIEnv* env)
{
    jclass found = env->FindClass("com/zemrafi/common/CallLog");
    failOnException(env, "FindClass CallLog");
    return found;
}

} // namespace

JavaVM* startJvm()
{
    static std::once_flag once;
    // A failed start is not tried again: g_vm stays null and each later call reports the failure
    // anew.
    std::call_once(once, [] {
        // The options only point into these strings, so they must stay alive and unchanged until
        // the machine is created.
        std::string classPath = std::string("-Djava.class.path=") + QV_ANDROID_TEST_CLASSPATH;
        std::string reduceSignals = "-Xrs";
        std::string stack = "-Xss2m";
        JavaVMOption options[3];
        options[0].optionString = classPath.data();
        options[1].optionString = reduceSignals.data();
        options[2].optionString = stack.data();
        JavaVMInitArgs args;
        args.version = JNI_VERSION_1_8;
        args.nOptions = 3;
        args.options = options;
        // With this, a misspelt option makes the start fail instead of being skipped in silence.
        args.ignoreUnrecognized = JNI_FALSE;
        JNIEnv* env = nullptr;
        // The JVM takes its file-name encoding from the locale once, as it starts, and no
        // option changes it; the phone's names are UTF-8 whatever the locale, so the JVM
        // starts in a UTF-8 one. The process's own locale and environment are put back.
        const std::string processLocale = std::setlocale(LC_ALL, nullptr);
        const char* givenLocale = std::getenv("LC_ALL");
        // Copied, because the setenv below may invalidate the pointer that getenv returned. Having
        // no value is kept apart from an empty one, so that the variable can be removed again
        // afterwards.
        const std::optional<std::string> savedLocale
            = givenLocale ? std::optional<std::string>(givenLocale) : std::nullopt;
        setenv("LC_ALL", "C.UTF-8", 1);
        if (JNI_CreateJavaVM(&g_vm, reinterpret_cast<void**>(&env), &args) != JNI_OK)
            g_vm = nullptr;
        if (savedLocale)
            setenv("LC_ALL", savedLocale->c_str(), 1);
        else
            unsetenv("LC_ALL");
        std::setlocale(LC_ALL, processLocale.c_str());
    });
    if (!g_vm)
        ADD_FAILURE() << "the Java virtual machine did not start";
    return g_vm;
}

// Does not attach the calling thread. The result is null before the start and on threads the JVM
// does not know; the thread that started it is attached already.
JNIEnv* jvmEnv()
{
    JNIEnv* env = nullptr;
    if (g_vm)
        g_vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    return env;
}

jobject newJavaObject(JNIEnv* env, const char* className)
{
    jclass type = env->FindClass(className);
    failOnException(env, className);
    if (!type)
        return nullptr;
    jmethodID constructor = env->GetMethodID(type, "<init>", "()V");
    failOnException(env, className);
    jobject object = constructor ? env->NewObject(type, constructor) : nullptr;
    failOnException(env, className);
    env->DeleteLocalRef(type);
    return object;
}

namespace {

jmethodID methodOf(JNIEnv* env, jobject object, const char* name, const char* signature)
{
    jclass type = env->GetObjectClass(object);
    jmethodID id = env->GetMethodID(type, name, signature);
    // The method id stays valid without this reference, because the object keeps its class loaded.
    env->DeleteLocalRef(type);
    failOnException(env, name);
    return id;
}

} // namespace

void callJava(JNIEnv* env, jobject object, const char* name, const char* signature, ...)
{
    jmethodID id = methodOf(env, object, name, signature);
    if (!id)
        return;
    va_list args;
    va_start(args, signature);
    // The arguments travel untyped, so their number and types must agree with the signature;
    // neither the compiler nor JNI checks them here.
    env->CallVoidMethodV(object, id, args);
    va_end(args);
    failOnException(env, name);
}

jobject callJavaObject(JNIEnv* env, jobject object, const char* name, const char* signature, ...)
{
    jmethodID id = methodOf(env, object, name, signature);
    if (!id)
        return nullptr;
    va_list args;
    va_start(args, signature);
    jobject result = env->CallObjectMethodV(object, id, args);
    va_end(args);
    failOnException(env, name);
    return result;
}

void setJavaField(JNIEnv* env, jobject object, const char* name, const std::string& value)
{
    jclass type = env->GetObjectClass(object);
    jfieldID field = env->GetFieldID(type, name, "Ljava/lang/String;");
    env->DeleteLocalRef(type);
    failOnException(env, name);
    jstring text = android::toJava(env, value);
    env->SetObjectField(object, field, text);
    env->DeleteLocalRef(text);
}

// A bare string literal would choose this overload, because a pointer turns into bool more readily
// than into std::string. Pass a std::string to set a text field.
void setJavaField(JNIEnv* env, jobject object, const char* name, bool value)
{
    jclass type = env->GetObjectClass(object);
    jfieldID field = env->GetFieldID(type, name, "Z");
    env->DeleteLocalRef(type);
    failOnException(env, name);
    env->SetBooleanField(object, field, value ? JNI_TRUE : JNI_FALSE);
}

std::vector<std::string> javaCalls(JNIEnv* env)
{
    std::vector<std::string> calls;
    jclass log = callLogClass(env);
    jmethodID all = env->GetStaticMethodID(log, "all", "()[Ljava/lang/String;");
    auto array = static_cast<jobjectArray>(env->CallStaticObjectMethod(log, all));
    failOnException(env, "CallLog.all");
    const jsize count = array ? env->GetArrayLength(array) : 0;
    for (jsize i = 0; i < count; ++i) {
        auto entry = static_cast<jstring>(env->GetObjectArrayElement(array, i));
        calls.push_back(android::fromJava(env, entry));
        // Released on each pass, as this code was not entered from Java and no returning native
        // frame would free them; a long log would pile them up.
        env->DeleteLocalRef(entry);
    }
    env->DeleteLocalRef(array);
    env->DeleteLocalRef(log);
    return calls;
}

void clearJavaCalls(JNIEnv* env)
{
    jclass log = callLogClass(env);
    env->CallStaticVoidMethod(log, env->GetStaticMethodID(log, "clear", "()V"));
    failOnException(env, "CallLog.clear");
    env->DeleteLocalRef(log);
}

void failJavaCall(JNIEnv* env, const char* qualifiedMethod)
{
    jclass log = callLogClass(env);
    jstring name = env->NewStringUTF(qualifiedMethod);
    env->CallStaticVoidMethod(log, env->GetStaticMethodID(log, "failOn", "(Ljava/lang/String;)V"), name);
    failOnException(env, "CallLog.failOn");
    env->DeleteLocalRef(name);
    env->DeleteLocalRef(log);
}

} // namespace qvtest
