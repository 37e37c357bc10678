// The application object: the bridge to the engine's life cycle. It fixes the GL surface,
// runs the launch step (window, frame rate, design resolution, log banner, analytics,
// search paths, language, audio, first scene, data models), and turns trips to the
// background and back into named events. Lives for the whole run; main thread only.
#pragma once

#include "common/EventNames.h"
#include "engine/scene/Application.h"

class AppDelegate : public engine::Application {
public:
    static constexpr const char* kEnterBackgroundEvent = events::kAppEnterBackground;
    static constexpr const char* kEnterForegroundEvent = events::kAppEnterForeground;
    static constexpr const char* kAnalyticsChannel = "AppStore";

    AppDelegate() = default;

    // RGBA 8/8/8/8, depth 24, stencil 8.
    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // Links the screen into the libraries below the application: the scene switcher for
    // the configuration manager (shell links) and the models' scene switches, overlay and
    // lobby profile page (ui links). The launch step calls it first.
    static void linkScreen();
    // Links the lobby model to the table and baccarat models above it and creates it, so
    // that its joins (the rejoin at login, the reconnect notice, an invitation code) reach
    // the game server from the first login on.
    static void linkTableModels();
};
