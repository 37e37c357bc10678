// The login scene (scene 1); for now an empty scene until its login page is built.
#pragma once

#include "engine/scene/Scene.h"

class LoginScene : public engine::Scene {
public:
    ENGINE_CREATE_FUNC(LoginScene)
    // The engine's scene initialisation; false only when it fails.
    bool init() override;

protected:
    LoginScene() = default;
};
