// The application's bridge to the engine's life cycle: the host creates the one
// application object, calls run() once, then pumps the Director's frames and forwards
// trips to the background and back.
#pragma once

namespace engine {

class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The one live application object, or null.
    static Application* getInstance();

    // Asked before the view exists; the default keeps GLView's attributes.
    virtual void initGLContextAttrs() { }
    // The launch step; false ends the engine.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // Context attributes, then the launch step; 0 when it succeeded, 1 otherwise.
    int run();
};

} // namespace engine
