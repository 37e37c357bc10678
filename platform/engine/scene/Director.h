// The engine's centre: the running scene, the frame loop and the services every node
// reaches (scheduler, action manager, event dispatcher). Main thread only.
//
// One frame (mainLoop), in order:
//   1. the main-thread queue runs what other threads posted;
//   2. a pending scene replacement happens: the old scene exits and is released, the
//      new one enters;
//   3. the scheduler advances (per-frame updates, then timers);
//   4. actions advance;
//   5. the scene drawer (set by the renderer) walks the running scene, then the
//      notification node;
//   6. the autorelease pool is drained.
// In manual-clock mode a frame advances the clock by exactly the animation interval;
// otherwise dt is the real time since the last frame. A stopped frame loop does nothing.
#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Forward.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class EventDispatcher;
class Scheduler;

class Director {
public:
    static Director* getInstance();

    void mainLoop();

    Scheduler* getScheduler() const { return m_scheduler.get(); }
    ActionManager* getActionManager() const { return m_actionManager.get(); }
    EventDispatcher* getEventDispatcher() const { return m_eventDispatcher; }

    // The scene shown now. A replacement asked for is still pending until the next frame,
    // and until then the old scene is reported here.
    Scene* getRunningScene() const { return m_runningScene; }
    // Runs the first scene at once (it enters now). With a scene already running it
    // replaces it at the next frame, as replaceScene.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getNextScene() const { return m_nextScene; }

    // The design resolution once set, else the frame size.
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    GLView* getOpenGLView() const { return m_glView; }
    void setOpenGLView(GLView* view);

    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return m_animationInterval; }
    void startAnimation();
    void stopAnimation();
    bool isAnimating() const { return m_animating; }
    // Seconds the last frame advanced, and frames run so far.
    double getDeltaTime() const { return m_deltaTime; }
    uint64_t getTotalFrames() const { return m_totalFrames; }

    // Ends the engine at the next frame: the scene exits and goes, the view closes and
    // the frame loop stops for good.
    void end();
    bool hasEnded() const { return m_ended; }

    // The renderer's walk over the running scene, once per frame.
    using SceneDrawer = std::function<void(Scene& scene)>;
    void setSceneDrawer(SceneDrawer drawer) { m_sceneDrawer = std::move(drawer); }
    // Runs the scene drawer now, outside the frame loop.
    void drawScene();

    // A node drawn over the running scene every frame, whatever the scene (a host's own
    // dialog): retained while set, never entered, so its listeners and actions do not run;
    // null for none.
    void setNotificationNode(Node* node);
    Node* getNotificationNode() const { return m_notificationNode; }

    // Tests: tears everything down (scenes, schedules, actions, listeners, the view, the
    // pool, and main-thread calls queued, after waiting for the task pool's running tasks)
    // and starts again with the manual clock. The scene drawer stays.
    void reset();

private:
    Director();
    ~Director();
    void setNextScene();
    void purge();

    std::unique_ptr<Scheduler> m_scheduler;
    std::unique_ptr<ActionManager> m_actionManager;
    EventDispatcher* m_eventDispatcher = nullptr;
    Scene* m_runningScene = nullptr;
    Scene* m_nextScene = nullptr;
    GLView* m_glView = nullptr;
    double m_animationInterval = 1.0 / 60;
    bool m_animating = true;
    bool m_endRequested = false;
    bool m_ended = false;
    double m_lastFrameSeconds = -1;
    double m_deltaTime = 0;
    uint64_t m_totalFrames = 0;
    SceneDrawer m_sceneDrawer;
    Node* m_notificationNode = nullptr;
};

} // namespace engine
