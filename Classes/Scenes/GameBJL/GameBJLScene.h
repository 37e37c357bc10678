// The baccarat scene (scene 5): one lives at a time; switching to it again while it lives
// gives the same scene. For now an empty scene until its table and controls are built.
#pragma once

#include "engine/scene/Scene.h"

class GameBJLScene : public engine::Scene {
public:
    // The live baccarat scene, or a new one (null when it cannot initialise).
    static GameBJLScene* getInstance();

    bool init() override;

protected:
    GameBJLScene() = default;
    // Clears the record, so that the next getInstance builds a new scene.
    ~GameBJLScene() override;

private:
    static GameBJLScene* s_instance;
};
