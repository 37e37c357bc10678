#include "android/AgoraPluginAndroid.h"

#include "android/AgoraPlugin.h"

#include "engine/base/MainThreadQueue.h"

namespace {

using android::JavaMethod;

const JavaMethod kAudience { "audience", "audience", "(Ljava/lang/String;)V" };
const JavaMethod kBroadcast { "broadcast", "broadcast", "(Ljava/lang/String;)V" };
const JavaMethod kClose { "close", "close", "()V" };
const JavaMethod kMute { "mute", "mute", "(Z)V" };
const JavaMethod kVisible { "visible", "mute", "(Z)V" };
const JavaMethod kSwapCamera { "swapCamera", "swapCamera", "()V" };
const JavaMethod kSetting { "setting", "setting", "(I)V" };
const JavaMethod kSetArea { "setArea", "setArea", "(IIII)V" };
const JavaMethod kSetLogFile { "setLogFile", "setLogFile", "(Ljava/lang/String;)V" };

} // namespace

AgoraPluginAndroid* AgoraPluginAndroid::getInstance()
{
    static AgoraPluginAndroid instance;
    return &instance;
}

void AgoraPluginAndroid::init(JNIEnv* env, jobject object)
{
    m_bridge.cache(env, object);
}

void AgoraPluginAndroid::audience(const std::string& channel)
{
    m_bridge.entryTrace(kAudience.operation);
    m_bridge.callVoid(kAudience, channel);
}

void AgoraPluginAndroid::broadcast(const std::string& channel)
{
    m_bridge.entryTrace(kBroadcast.operation);
    m_bridge.callVoid(kBroadcast, channel);
}

void AgoraPluginAndroid::close()
{
    m_bridge.entryTrace(kClose.operation);
    m_bridge.callVoid(kClose);
}

void AgoraPluginAndroid::mute(bool muted)
{
    m_bridge.entryTrace(kMute.operation);
    m_bridge.callVoid(kMute, muted);
}

void AgoraPluginAndroid::visible(bool shown)
{
    m_bridge.entryTrace(kVisible.operation);
    m_bridge.callVoid(kVisible, shown);
}

void AgoraPluginAndroid::swapCamera()
{
    m_bridge.entryTrace(kSwapCamera.operation);
    m_bridge.callVoid(kSwapCamera);
}

void AgoraPluginAndroid::setting(int value)
{
    m_bridge.entryTrace(kSetting.operation);
    m_bridge.callVoid(kSetting, value);
}

void AgoraPluginAndroid::setArea(int x, int y, int width, int height)
{
    m_bridge.entryTrace(kSetArea.operation);
    m_bridge.callVoid(kSetArea, x, y, width, height);
}

void AgoraPluginAndroid::setLogFile(std::string path)
{
    m_bridge.entryTrace(kSetLogFile.operation);
    m_bridge.callVoid(kSetLogFile, path);
}

void AgoraPluginAndroid::onAgoraResult(const std::string& eventName, const std::string&)
{
    // NOTE: a Java thread; only the queue is touched here, the delegate on the main thread.
    engine::MainThreadQueue::getInstance()->post([name = eventName]() {
        AgoraDelegate* delegate = AgoraPluginAndroid::getInstance()->getDelegate();
        if (!delegate)
            return;
        if (name == kOpenedResult)
            delegate->onOpenSuccessed();
        else if (name == kOpenFailedResult)
            delegate->onOpenFailed();
    });
}
