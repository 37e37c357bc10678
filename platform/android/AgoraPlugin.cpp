#include "android/AgoraPlugin.h"

#include "android/AgoraPluginAndroid.h"

AgoraPlugin* AgoraPlugin::getInstance()
{
    static AgoraPlugin instance;
    return &instance;
}

void AgoraPlugin::audience(const std::string& channel)
{
    AgoraPluginAndroid::getInstance()->audience(channel);
}
void AgoraPlugin::broadcast(const std::string& channel)
{
    AgoraPluginAndroid::getInstance()->broadcast(channel);
}
void AgoraPlugin::close()
{
    AgoraPluginAndroid::getInstance()->close();
}
void AgoraPlugin::mute(bool muted)
{
    AgoraPluginAndroid::getInstance()->mute(muted);
}
void AgoraPlugin::visible(bool shown)
{
    AgoraPluginAndroid::getInstance()->visible(shown);
}
void AgoraPlugin::swapCamera()
{
    AgoraPluginAndroid::getInstance()->swapCamera();
}
void AgoraPlugin::setting(int value)
{
    AgoraPluginAndroid::getInstance()->setting(value);
}
void AgoraPlugin::setArea(int x, int y, int width, int height)
{
    AgoraPluginAndroid::getInstance()->setArea(x, y, width, height);
}
void AgoraPlugin::setLogFile(std::string path)
{
    AgoraPluginAndroid::getInstance()->setLogFile(std::move(path));
}
void AgoraPlugin::setDelegate(AgoraDelegate* delegate)
{
    AgoraPluginAndroid::getInstance()->setDelegate(delegate);
}
