#include "android/JavaBridge.h"

#include "android/AndroidLog.h"
#include "android/JNI_Helper.h"
#include "android/JavaString.h"

#include <cstdarg>
#include <cstdio>

namespace android {

JavaArgs::~JavaArgs()
{
    for (jobject local : m_locals)
        m_env->DeleteLocalRef(local);
}

void JavaArgs::add(int value)
{
    jvalue v;
    v.i = value;
    m_values.push_back(v);
}

void JavaArgs::add(bool value)
{
    jvalue v;
    v.z = value ? JNI_TRUE : JNI_FALSE;
    m_values.push_back(v);
}

void JavaArgs::add(const std::string& text)
{
    jvalue v;
    v.l = m_valid ? toJava(m_env, text) : nullptr;
    if (v.l)
        m_locals.push_back(v.l);
    else
        m_valid = false;
    m_values.push_back(v);
}

JavaBridge::~JavaBridge()
{
    // NOTE: at process exit the virtual machine may already be gone; then the references
    // go with it.
    JNIEnv* env = JNI_Helper::getJNIEnv();
    JNI_Helper::deleteGlobalRef(env, m_object);
    JNI_Helper::deleteGlobalRef(env, m_class);
}

void JavaBridge::trace(const char* format, ...) const
{
    char buffer[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    __android_log_print(ANDROID_LOG_ERROR, "from jni", "%s", buffer);
}

void JavaBridge::entryTrace(const char* operation) const
{
    trace("%s::%s() ------------", m_bridgeName, operation);
}

void JavaBridge::forget(JNIEnv* env)
{
    JNI_Helper::deleteGlobalRef(env, m_object);
    JNI_Helper::deleteGlobalRef(env, m_class);
    m_object = nullptr;
    m_class = nullptr;
    std::lock_guard<std::mutex> lock(m_idMutex);
    m_ids.clear();
}

bool JavaBridge::cache(JNIEnv* env, jobject object)
{
    jclass objectClass = env && object ? env->GetObjectClass(object) : nullptr;
    if (!objectClass) {
        trace("get %s class Failed!", m_bridgeName);
        return false;
    }
    jobject globalClass = JNI_Helper::makeGlobalRef(env, objectClass);
    jobject globalObject = JNI_Helper::makeGlobalRef(env, object);
    if (!globalObject) {
        trace("Cache jobjectJava Failed!");
        JNI_Helper::deleteGlobalRef(env, globalClass);
        return false;
    }
    JNI_Helper::deleteGlobalRef(env, m_object);
    JNI_Helper::deleteGlobalRef(env, m_class);
    m_class = static_cast<jclass>(globalClass);
    m_object = globalObject;
    std::lock_guard<std::mutex> lock(m_idMutex);
    m_ids.clear();
    return true;
}

JNIEnv* JavaBridge::prepare(const JavaMethod& method, jmethodID* id)
{
    JNIEnv* env = m_object ? JNI_Helper::getJNIEnv() : nullptr;
    if (!env) {
        trace("%s::%s() failed!", m_bridgeName, method.operation);
        return nullptr;
    }
    const std::string key = std::string(method.name) + method.signature;
    {
        std::lock_guard<std::mutex> lock(m_idMutex);
        auto found = m_ids.find(key);
        if (found != m_ids.end()) {
            *id = found->second;
            return env;
        }
    }
    *id = env->GetMethodID(m_class, method.name, method.signature);
    if (!*id) {
        env->ExceptionClear();
        trace("get Method %s id Failed!", method.name);
        return nullptr;
    }
    std::lock_guard<std::mutex> lock(m_idMutex);
    m_ids[key] = *id;
    return env;
}

bool JavaBridge::clearException(JNIEnv* env, const JavaMethod& method) const
{
    jthrowable thrown = env->ExceptionOccurred();
    if (!thrown)
        return false;
    env->ExceptionClear();
    // The exception's own words ("java.io.IOException: cannot name the file ..."), so
    // that a refusal says why.
    const std::string what = describeThrowable(env, thrown);
    env->DeleteLocalRef(thrown);
    trace("%s::%s() java exception in %s! %s", m_bridgeName, method.operation, method.name, what.c_str());
    return true;
}

jvalue JavaBridge::invoke(JNIEnv* env, jmethodID id, char kind, const jvalue* values)
{
    jvalue result;
    result.j = 0;
    switch (kind) {
    case 'V':
        env->CallVoidMethodA(m_object, id, values);
        break;
    case 'Z':
        result.z = env->CallBooleanMethodA(m_object, id, values);
        break;
    default:
        result.l = env->CallObjectMethodA(m_object, id, values);
        break;
    }
    return result;
}

std::string describeThrowable(JNIEnv* env, jthrowable thrown)
{
    jclass type = env->GetObjectClass(thrown);
    jmethodID toString = type ? env->GetMethodID(type, "toString", "()Ljava/lang/String;") : nullptr;
    if (type)
        env->DeleteLocalRef(type);
    const jvalue none[1] = {};
    jobject text = toString ? env->CallObjectMethodA(thrown, toString, none) : nullptr;
    // Describing must never leave an exception of its own behind (out of memory, say).
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        if (text)
            env->DeleteLocalRef(text);
        return std::string();
    }
    return stringResult(env, text);
}

std::string stringResult(JNIEnv* env, jobject text)
{
    std::string copy = fromJava(env, static_cast<jstring>(text));
    if (text)
        env->DeleteLocalRef(text);
    return copy;
}

} // namespace android
