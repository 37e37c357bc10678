// The Facebook SDK on the Java side: calls the Java com.zemrafi.common.FacebookManager
// object.
#pragma once

#include "android/JavaBridge.h"

#include <string>

class FacebookAndroid {
public:
    static FacebookAndroid* getInstance();

    // Keeps the Java object and its class; nothing when the object has no class.
    void init(JNIEnv* env, jobject object);

    void login();
    bool isFbInstall(int target);
    bool shareLinkToFB(int target, std::string title, std::string description, std::string link);
    bool sharePhotoToFb(int target, std::string picture);

private:
    FacebookAndroid() = default;

    static FacebookAndroid s_instance;

    android::JavaBridge m_bridge { "FacebookAndroid" };
};
