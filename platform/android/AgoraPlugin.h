// Live voice at the tables and in the dealer's room, through the Agora SDK that the Java
// side drives: join a channel as listener or speaker, leave it, mute the microphone, and
// hear on the main thread whether a channel opened. Main thread.
//
//   AgoraPlugin::getInstance()->setDelegate(this);
//   AgoraPlugin::getInstance()->broadcast(fmtstr("%d", userId));
#pragma once

#include <string>

// NOTE: no virtual destructor; the delegate is owned elsewhere and must be removed
// (setDelegate(nullptr)) before it goes.
class AgoraDelegate {
public:
    virtual void onOpenSuccessed() = 0;
    virtual void onOpenFailed() = 0;
};

class AgoraPlugin {
public:
    static AgoraPlugin* getInstance();
    virtual ~AgoraPlugin() = default;

    void audience(const std::string& channel);
    void broadcast(const std::string& channel);
    void close();
    void mute(bool muted);
    // The same Java call as mute.
    void visible(bool shown);
    void swapCamera();
    void setting(int value);
    void setArea(int x, int y, int width, int height);
    void setLogFile(std::string path);
    // Replaces the delegate; null removes it.
    void setDelegate(AgoraDelegate* delegate);

private:
    AgoraPlugin() = default;
};
