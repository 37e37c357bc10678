// The one JNI wrapper every bridge calls its Java object through: the object and its
// class as global references, method ids looked up once, typed calls with native
// arguments, and the house traces ("<Bridge>::<op>() failed!" when the object is missing
// or no environment can be had, "get Method <name> id Failed!" when the method is
// missing). A Java exception is traced and cleared, and the call gives its fallback.
#pragma once

#include <jni.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace android {

// One Java instance method: the operation that calls it (for the traces), its name and
// its JNI signature.
struct JavaMethod {
    const char* operation;
    const char* name;
    const char* signature;
};

// Arguments as JNI values; the Java strings made for them are deleted with it.
class JavaArgs {
public:
    explicit JavaArgs(JNIEnv* env)
        : m_env(env)
    {
    }
    ~JavaArgs();
    JavaArgs(const JavaArgs&) = delete;
    JavaArgs& operator=(const JavaArgs&) = delete;

    void add(int value);
    // True when non-zero.
    void add(bool value);
    void add(const std::string& text);
    // False when a string could not be made (Java is out of memory).
    bool isValid() const { return m_valid; }
    const jvalue* values() const { return m_values.data(); }

private:
    JNIEnv* m_env;
    std::vector<jvalue> m_values;
    std::vector<jobject> m_locals;
    bool m_valid = true;
};

class JavaBridge {
public:
    explicit JavaBridge(const char* bridgeName)
        : m_bridgeName(bridgeName)
    {
    }
    ~JavaBridge();
    JavaBridge(const JavaBridge&) = delete;
    JavaBridge& operator=(const JavaBridge&) = delete;

    // Keeps the object's class and the object as global references; on a missing class
    // writes "get <bridge> class Failed!" and keeps nothing.
    bool cache(JNIEnv* env, jobject object);
    // Tests: drops the object and its class, as a fresh process has none.
    void forget(JNIEnv* env);
    bool isReady() const { return m_object != nullptr; }
    jclass javaClass() const { return m_class; }
    jobject object() const { return m_object; }
    const char* bridgeName() const { return m_bridgeName; }

    // "<bridge>::<op>() ------------" and the other traces, tag "from jni", priority 6.
    void trace(const char* format, ...) const __attribute__((format(printf, 2, 3)));
    void entryTrace(const char* operation) const;

    template <class... A> void callVoid(const JavaMethod& method, const A&... args)
    {
        call(method, 'V', [&](JavaArgs& a) { (void)a, (a.add(args), ...); });
    }
    // False unless Java answered exactly 1.
    template <class... A> bool callBool(const JavaMethod& method, const A&... args)
    {
        return call(method, 'Z', [&](JavaArgs& a) { (void)a, (a.add(args), ...); }).z == 1;
    }
    // "" when Java answered null or the call could not be made.
    template <class... A> std::string callString(const JavaMethod& method, const A&... args);

    // The environment and method for a call made by hand (lists and beans); null, with
    // the traces written, when the bridge is not ready or the method is missing.
    JNIEnv* prepare(const JavaMethod& method, jmethodID* id);
    // Traces and clears a pending exception; true when there was one.
    bool clearException(JNIEnv* env, const JavaMethod& method) const;

private:
    template <class Fill> jvalue call(const JavaMethod& method, char kind, Fill fill);
    jvalue invoke(JNIEnv* env, jmethodID id, char kind, const jvalue* values);

    const char* m_bridgeName;
    jclass m_class = nullptr;
    jobject m_object = nullptr;
    std::mutex m_idMutex;
    std::map<std::string, jmethodID> m_ids;
};

template <class Fill> jvalue JavaBridge::call(const JavaMethod& method, char kind, Fill fill)
{
    jvalue result;
    result.j = 0;
    jmethodID id = nullptr;
    JNIEnv* env = prepare(method, &id);
    if (!env)
        return result;
    JavaArgs args(env);
    fill(args);
    if (!args.isValid()) {
        clearException(env, method);
        return result;
    }
    result = invoke(env, id, kind, args.values());
    if (clearException(env, method))
        result.j = 0;
    return result;
}

std::string stringResult(JNIEnv* env, jobject text);
// The throwable's toString(), "" when it cannot be had; no exception is left pending.
std::string describeThrowable(JNIEnv* env, jthrowable thrown);

template <class... A> std::string JavaBridge::callString(const JavaMethod& method, const A&... args)
{
    std::string text;
    jmethodID id = nullptr;
    JNIEnv* env = prepare(method, &id);
    if (!env)
        return text;
    JavaArgs a(env);
    (void)0, (a.add(args), ...);
    if (!a.isValid()) {
        clearException(env, method);
        return text;
    }
    const jvalue result = invoke(env, id, 'L', a.values());
    if (clearException(env, method))
        return text;
    return stringResult(env, result.l);
}

} // namespace android
