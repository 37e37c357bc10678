// The voice-chat facade on Android: calls the Java com.zemrafi.common.AgoraPlugin object
// and brings its channel results ("OnOpen", "onOpenFaild"), which may come on any Java
// thread, to the delegate on the main thread.
#pragma once

#include "android/JavaBridge.h"

#include <string>

class AgoraDelegate;

class AgoraPluginAndroid {
public:
    static constexpr const char* kOpenedResult = "OnOpen";
    static constexpr const char* kOpenFailedResult = "onOpenFaild";

    static AgoraPluginAndroid* getInstance();

    // Keeps the Java object and its class; nothing when the object has no class.
    void init(JNIEnv* env, jobject object);

    void audience(const std::string& channel);
    void broadcast(const std::string& channel);
    void close();
    void mute(bool muted);
    void visible(bool shown);
    void swapCamera();
    void setting(int value);
    void setArea(int x, int y, int width, int height);
    void setLogFile(std::string path);
    void setDelegate(AgoraDelegate* delegate) { m_delegate = delegate; }
    AgoraDelegate* getDelegate() const { return m_delegate; }

    // Any thread: the result reaches the delegate in a later frame; the value is unused.
    void onAgoraResult(const std::string& eventName, const std::string& value);

private:
    AgoraPluginAndroid() = default;

    android::JavaBridge m_bridge { "AgoraPluginAndroid" };
    AgoraDelegate* m_delegate = nullptr;
};
