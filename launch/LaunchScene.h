// The launch scene (scene 4), the first one the application shows: the splash picture
// while it asks the web server for its port and then for the version answer, and the
// login scene as soon as that answer has been read. A failed request shows a box whose
// button sends the same request again. It takes no input of its own.
#pragma once

#include "engine/scene/Scene.h"

#include <vector>

namespace engine {
class EventCustom;
class EventListenerCustom;
} // namespace engine

class LaunchScene : public engine::Scene {
public:
    ENGINE_CREATE_FUNC(LaunchScene)
    // The engine's scene initialisation, then the splash; false only when the engine's
    // initialisation fails.
    bool init() override;
    // Registers the two answer listeners and asks for the web port.
    void onEnter() override;
    // Removes exactly the listeners onEnter registered.
    void onExit() override;

    void initUI();
    // "RequestVersion": user data is the answer body (a std::string*).
    void onGetVersionInfo(engine::EventCustom* event);

protected:
    LaunchScene() = default;

private:
    // "HttpNetworkError": user data is the failed request's tag (a std::string*).
    void onNetworkError(engine::EventCustom* event);

    std::vector<engine::EventListenerCustom*> m_listeners;
};
