// Which scene runs: its id and the scene, as the scene switcher (in the application's top
// library, above every scene) last recorded them. The models, the connections and the shared
// overlays below the switcher read them here; an overlay adds itself to the recorded scene.
// Main thread only.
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

class RunningScene {
public:
    // The last switch's scene and id; null and SCENE_NONE before the first.
    static engine::Scene* getScene() { return s_scene; }
    static int getId() { return s_id; }

    // The switcher's record of a switch; tests record a scene they built themselves.
    static void record(int id, engine::Scene* scene)
    {
        s_id = id;
        s_scene = scene;
    }
    // Tests: forget the last switch once the engine has been reset.
    static void reset() { record(SCENE_NONE, nullptr); }

private:
    // NOTE: not a counted reference; the engine owns the running scene.
    static inline engine::Scene* s_scene = nullptr;
    static inline int s_id = SCENE_NONE;
};
