#include "android/FacebookAndroid.h"

#include "engine/base/Console.h"

namespace {

using android::JavaMethod;

const JavaMethod kLogin { "login", "login", "()V" };
const JavaMethod kIsFbInstall { "isFbInstall", "isFbInstall", "(I)Z" };
const JavaMethod kShareLink { "shareLinkToFB", "shareLinkToFB",
    "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;)Z" };
const JavaMethod kSharePhoto { "sharePhotoToFb", "sharePhotoToFb", "(ILjava/lang/String;)Z" };

} // namespace

FacebookAndroid FacebookAndroid::s_instance;

FacebookAndroid* FacebookAndroid::getInstance()
{
    return &s_instance;
}

void FacebookAndroid::init(JNIEnv* env, jobject object)
{
    m_bridge.cache(env, object);
}

void FacebookAndroid::login()
{
    m_bridge.entryTrace(kLogin.operation);
    m_bridge.callVoid(kLogin);
}

bool FacebookAndroid::isFbInstall(int target)
{
    m_bridge.entryTrace(kIsFbInstall.operation);
    const bool installed = m_bridge.callBool(kIsFbInstall, target);
    engine::log("isFbInstall--------------%d", installed ? 1 : 0);
    return installed;
}

bool FacebookAndroid::shareLinkToFB(int target, std::string title, std::string description, std::string link)
{
    m_bridge.entryTrace(kShareLink.operation);
    return m_bridge.callBool(kShareLink, target, title, description, link);
}

bool FacebookAndroid::sharePhotoToFb(int target, std::string picture)
{
    m_bridge.entryTrace(kSharePhoto.operation);
    return m_bridge.callBool(kSharePhoto, target, picture);
}
