// The only way from one scene to another: each scene has an id, and a switch replaces the
// running scene by a freshly built scene of that id (the baccarat scene is kept while it
// lives). Main thread only.
//
// The libraries below the switcher read the recorded id and scene in common/RunningScene.h.
#pragma once

#include "common/RunningScene.h"

class SceneSwitcher {
public:
    // The new scene; null when id is the running id (nothing changes then), when the id
    // is not a scene's, or when its scene cannot be built.
    static engine::Scene* switchScene(int id);

    // The last switch's scene and id; null and 0 before the first.
    static engine::Scene* getRunningScene() { return RunningScene::getScene(); }
    static int getRunningSceneId() { return RunningScene::getId(); }

    // Tests: forget the last switch once the engine has been reset.
    static void reset() { RunningScene::reset(); }
};
