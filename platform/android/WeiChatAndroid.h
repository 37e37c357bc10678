// The WeChat SDK on the Java side: calls the Java com.zemrafi.common.WeiChat object.
#pragma once

#include "android/JavaBridge.h"

#include <string>

class WeiChatAndroid {
public:
    static WeiChatAndroid* getInstance();

    // Keeps the Java object and its class; nothing when the object has no class.
    void init(JNIEnv* env, jobject object);

    void login();
    void shareLink(int scene, std::string a, std::string b, std::string c, std::string d);
    void shareImg(int scene, std::string a, std::string b, std::string c, std::string d);
    bool isWxInstall();

private:
    WeiChatAndroid() = default;

    static WeiChatAndroid s_instance;

    android::JavaBridge m_bridge { "WeiChatAndroid" };
};
