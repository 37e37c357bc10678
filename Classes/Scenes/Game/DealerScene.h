// The dealer scene (scene 6); for now an empty scene until its voice and video channel
// are joined.
#pragma once

#include "engine/scene/Scene.h"

class DealerScene : public engine::Scene {
public:
    ENGINE_CREATE_FUNC(DealerScene)
    // The engine's scene initialisation; false only when it fails.
    bool init() override;

protected:
    DealerScene() = default;
};
