#include "android/WeiChatAndroid.h"

#include "engine/base/Console.h"

namespace {

using android::JavaMethod;

constexpr const char* kShareSig
    = "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
const JavaMethod kLogin { "login", "login", "()V" };
const JavaMethod kShareLink { "shareLink", "shareLink", kShareSig };
const JavaMethod kShareImg { "shareImg", "shareImg", kShareSig };
const JavaMethod kIsWxInstall { "isWxInstall", "isWxInstall", "()Z" };

} // namespace

WeiChatAndroid WeiChatAndroid::s_instance;

WeiChatAndroid* WeiChatAndroid::getInstance()
{
    return &s_instance;
}

void WeiChatAndroid::init(JNIEnv* env, jobject object)
{
    m_bridge.cache(env, object);
}

void WeiChatAndroid::login()
{
    m_bridge.entryTrace(kLogin.operation);
    m_bridge.callVoid(kLogin);
}

void WeiChatAndroid::shareLink(int scene, std::string a, std::string b, std::string c, std::string d)
{
    m_bridge.entryTrace(kShareLink.operation);
    m_bridge.callVoid(kShareLink, scene, a, b, c, d);
}

void WeiChatAndroid::shareImg(int scene, std::string, std::string, std::string c, std::string d)
{
    m_bridge.entryTrace(kShareImg.operation);
    m_bridge.callVoid(kShareImg, scene, std::string(), std::string(), c, d);
}

bool WeiChatAndroid::isWxInstall()
{
    m_bridge.entryTrace(kIsWxInstall.operation);
    const bool installed = m_bridge.callBool(kIsWxInstall);
    engine::log("isInstallWx--------------%d", installed ? 1 : 0);
    return installed;
}
