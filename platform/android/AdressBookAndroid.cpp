#include "android/AdressBookAndroid.h"

#include "android/JNI_Helper.h"
#include "android/JavaString.h"

#include "engine/base/Console.h"

int64_t phoneNumberOf(const std::string& text)
{
    // 18 digits always fit in an int64_t; no phone number has more.
    constexpr int kMaxDigits = 18;
    int64_t number = 0;
    int digits = 0;
    size_t at = text.find_first_not_of(" \t");
    if (at == std::string::npos)
        return 0;
    if (text[at] == '+')
        ++at;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c >= '0' && c <= '9') {
            if (++digits > kMaxDigits)
                return 0;
            number = number * 10 + (c - '0');
        } else if (c != ' ' && c != '-' && c != '.' && c != '(' && c != ')') {
            break;
        }
    }
    return number;
}

AdressBookAndroid* AdressBookAndroid::s_Instance = nullptr;

namespace {

const android::JavaMethod kQuerryAll { "querryAll", "querryAll", "()Ljava/util/List;" };

// One bean getter's text; "" (and the exception cleared) when it cannot be had.
std::string beanText(JNIEnv* env, jobject bean, jmethodID getter)
{
    if (!getter)
        return std::string();
    jobject text = env->CallObjectMethod(bean, getter);
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return std::string();
    }
    return android::stringResult(env, text);
}

} // namespace

AdressBookAndroid* AdressBookAndroid::getInstance()
{
    if (!s_Instance)
        s_Instance = new AdressBookAndroid();
    return s_Instance;
}

void AdressBookAndroid::destory()
{
    delete s_Instance;
    s_Instance = nullptr;
}

bool AdressBookAndroid::init(JNIEnv* env, jobject object)
{
    engine::log("%s-------------------", "init");
    m_querryAll = nullptr;
    if (!m_bridge.cache(env, object))
        return false;
    m_querryAll = env->GetMethodID(m_bridge.javaClass(), kQuerryAll.name, kQuerryAll.signature);
    if (!m_querryAll) {
        env->ExceptionClear();
        m_bridge.trace("get Method MethodQuerryAll id Failed!");
        return false;
    }
    return true;
}

std::vector<AdressBookInfo> AdressBookAndroid::querryAll()
{
    std::vector<AdressBookInfo> result;
    JNIEnv* env = m_bridge.isReady() && m_querryAll ? JNI_Helper::getJNIEnv() : nullptr;
    if (!env) {
        m_bridge.trace("AdressBookAndroid::querryAll() failed!");
        return result;
    }
    // Local references pile up per entry; a frame keeps a long list within bounds.
    if (env->PushLocalFrame(16) != JNI_OK) {
        env->ExceptionClear();
        return result;
    }
    jobject list = env->CallObjectMethod(m_bridge.object(), m_querryAll);
    if (m_bridge.clearException(env, kQuerryAll))
        list = nullptr;
    jclass listClass = env->FindClass("java/util/List");
    jmethodID size = listClass ? env->GetMethodID(listClass, "size", "()I") : nullptr;
    jmethodID get = listClass ? env->GetMethodID(listClass, "get", "(I)Ljava/lang/Object;") : nullptr;
    if (!size || !get) {
        env->ExceptionClear();
        m_bridge.trace("AdressBookAndroid::querryAll()  getListMethod failed!");
        env->PopLocalFrame(nullptr);
        return result;
    }
    const jint count = list ? env->CallIntMethod(list, size) : 0;
    if (env->ExceptionCheck())
        env->ExceptionClear();
    m_bridge.trace("AdressBookAndroid::querryAll()  ArrayListSize !");
    for (jint i = 0; i < count; ++i) {
        jobject bean = env->CallObjectMethod(list, get, i);
        if (env->ExceptionCheck() || !bean) {
            env->ExceptionClear();
            continue;
        }
        jclass beanClass = env->FindClass("com/wq/common/bean/WqAdressBook");
        if (!beanClass || !env->IsInstanceOf(bean, beanClass)) {
            env->ExceptionClear();
            m_bridge.trace(
                "AdressBookAndroid::querryAll() entry %d is not an address-book bean!", static_cast<int>(i));
            env->DeleteLocalRef(bean);
            if (beanClass)
                env->DeleteLocalRef(beanClass);
            continue;
        }
        AdressBookInfo info;
        info.id = beanText(env, bean, env->GetMethodID(beanClass, "getId", "()Ljava/lang/String;"));
        info.userName
            = beanText(env, bean, env->GetMethodID(beanClass, "getUserName", "()Ljava/lang/String;"));
        info.phoneNum
            = beanText(env, bean, env->GetMethodID(beanClass, "getPhoneNum", "()Ljava/lang/String;"));
        env->ExceptionClear();
        result.push_back(std::move(info));
        env->DeleteLocalRef(bean);
        env->DeleteLocalRef(beanClass);
    }
    env->PopLocalFrame(nullptr);
    return result;
}
