// The dealer scene (scene 6): a dealer account's room without widgets of its own; while it
// is on the stage it broadcasts on the voice channel named by the dealer's account id.
#pragma once

#include "engine/scene/Scene.h"

class DealerScene : public engine::Scene {
public:
    ENGINE_CREATE_FUNC(DealerScene)
    // The engine's scene initialisation; false only when it fails.
    bool init() override;
    void onEnter() override;
    // Closes the channel, also when the broadcast never opened.
    void onExit() override;

protected:
    DealerScene() = default;
    ~DealerScene() override = default;
};
