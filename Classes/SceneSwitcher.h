// The only way from one scene to another: each scene has an id, and a switch replaces the
// running scene by a freshly built scene of that id (the baccarat scene is kept while it
// lives). Main thread only.
//
// The recorded id and scene are readable without linking the switcher (the shared
// overlays below it add themselves to the recorded scene).
#pragma once

namespace engine {
class Scene;
}

enum SceneId : int {
    SCENE_NONE = 0,
    SCENE_LOGIN = 1,
    SCENE_HOME = 2,
    SCENE_GAME = 3,
    SCENE_LAUNCH = 4,
    SCENE_BJL = 5,
    SCENE_DEALER = 6,
};

class SceneSwitcher {
public:
    // The new scene; null when id is the running id (nothing changes then), when the id
    // is not a scene's, or when its scene cannot be built.
    static engine::Scene* switchScene(int id);

    // The last switch's scene and id; null and 0 before the first.
    static engine::Scene* getRunningScene() { return _runningScene; }
    static int getRunningSceneId() { return _runningSceneId; }

    // Tests: forget the last switch once the engine has been reset.
    static void reset()
    {
        _runningSceneId = SCENE_NONE;
        _runningScene = nullptr;
    }

private:
    // NOTE: not a counted reference; the engine owns the running scene.
    static inline engine::Scene* _runningScene = nullptr;
    static inline int _runningSceneId = SCENE_NONE;
};
