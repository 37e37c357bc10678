/*
 * Drives the engine one frame at a time and owns the references that keep the running scene, the
 * pending scene, the view and the notification node alive. Scene changes are two-step:
 * replaceScene only stores a retained pending scene, and mainLoop swaps it in through
 * setNextScene, so a scene is not torn down in the middle of its own update. Ending works the same
 * way, with end setting a flag that the next mainLoop turns into purge. reset builds on purge and
 * then restores the starting state.
 */
#include "engine/scene/Director.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/base/Console.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/base/Random.h"
#include "engine/base/Scheduler.h"
#include "engine/base/TaskPool.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/Animation.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"

#include <chrono>
#include <cmath>

namespace engine {

namespace {
// Engine objects destroyed by a drain may autorelease others; a few rounds empty the pool.
constexpr int kPoolDrainRounds = 8;
// A test's background tasks must not post into the next test; none takes this long.
constexpr std::chrono::seconds kTaskDrainTimeout { 10 };

// Each clear may put new objects in the pool, so it repeats while any remain, but stops after
// eight rounds rather than loop forever on objects that keep autoreleasing others.
void drainAutoreleasePool()
{
    AutoreleasePool* pool = AutoreleasePool::getInstance();
    for (int i = 0; i < kPoolDrainRounds && pool->size() > 0; ++i)
        pool->clear();
}
} // namespace

Director* Director::getInstance()
{
    // Never destroyed: nodes kept by static holders may outlive every other static.
    static Director* director = new Director();
    return director;
}

Director::Director()
{
    m_scheduler = std::make_unique<Scheduler>();
    m_actionManager = std::make_unique<ActionManager>();
    m_eventDispatcher = new EventDispatcher();
}

Director::~Director()
{
    if (m_eventDispatcher)
        m_eventDispatcher->release();
}

Size Director::getWinSize() const
{
    if (!m_glView)
        return Size::ZERO;
    return m_glView->getDesignResolutionSize();
}

Size Director::getVisibleSize() const
{
    return m_glView ? m_glView->getVisibleSize() : Size::ZERO;
}

Vec2 Director::getVisibleOrigin() const
{
    return m_glView ? m_glView->getVisibleOrigin() : Vec2::ZERO;
}

void Director::setOpenGLView(GLView* view)
{
    if (view == m_glView)
        return;
    // The new view is retained before the old one is released, so nothing the old view's
    // destruction drops can take the new one with it. Null just clears the view.
    if (view)
        view->retain();
    if (m_glView)
        m_glView->release();
    m_glView = view;
}

void Director::setAnimationInterval(double seconds)
{
    // Written as a negated comparison so that NaN is refused along with zero and negatives;
    // isfinite then catches infinity.
    if (!(seconds > 0) || !std::isfinite(seconds)) {
        log("%s:%d: animation interval %f refused", __FILE__, __LINE__, seconds);
        return;
    }
    m_animationInterval = seconds;
}

void Director::startAnimation()
{
    // The time spent stopped is not a frame's time.
    m_lastFrameSeconds = -1;
    m_animating = true;
}

void Director::stopAnimation()
{
    m_animating = false;
}

void Director::runWithScene(Scene* scene)
{
    if (!scene) {
        log("%s:%d: runWithScene with a null scene", __FILE__, __LINE__);
        return;
    }
    if (m_runningScene) {
        replaceScene(scene);
        return;
    }
    scene->retain();
    // Set before the enter hooks, so they see this scene as running, and a replaceScene called
    // from them becomes pending instead of running at once.
    m_runningScene = scene;
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Director::replaceScene(Scene* scene)
{
    if (!scene) {
        log("%s:%d: replaceScene with a null scene", __FILE__, __LINE__);
        return;
    }
    if (!m_runningScene) {
        runWithScene(scene);
        return;
    }
    if (scene == m_nextScene)
        return;
    // The pending scene holds its own reference until setNextScene passes it on as the running
    // one. A second request before the next frame drops the first scene, which then never enters.
    scene->retain();
    if (m_nextScene)
        m_nextScene->release();
    m_nextScene = scene;
}

void Director::setNextScene()
{
    Scene* old = m_runningScene;
    Scene* next = m_nextScene;
    // Cleared before any hook runs, so a replaceScene made from an exit or enter hook is kept as a
    // new request for a later frame instead of being wiped here.
    m_nextScene = nullptr;
    if (old && old != next) {
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
    }
    m_runningScene = next;
    // Released only after m_runningScene has moved on, since this may destroy the old scene.
    if (old && old != next)
        old->release();
    if (next && old == next) {
        next->release(); // asked to replace a scene by itself: keep it running, once counted
        return;
    }
    if (next) {
        next->onEnter();
        next->onEnterTransitionDidFinish();
    }
}

void Director::mainLoop()
{
    // Tested before the animating flag, so an end requested while the loop is stopped still tears
    // the engine down.
    if (m_endRequested) {
        purge();
        return;
    }
    if (m_ended || !m_animating)
        return;

    Clock* clock = Clock::getInstance();
    double dt;
    if (clock->isManual()) {
        clock->advance(m_animationInterval);
        dt = m_animationInterval;
    } else {
        double now = clock->frameSeconds();
        // A negative last time marks the first frame after a start, which advances by 0. After
        // that, a last time of 2.000 and a current time of 2.016 give a dt of 0.016.
        dt = m_lastFrameSeconds < 0 ? 0 : now - m_lastFrameSeconds;
        m_lastFrameSeconds = now;
    }
    m_deltaTime = dt;
    ++m_totalFrames;

    m_scheduler->beginFrame();
    m_actionManager->beginFrame();
    // Posted calls run before the scene check, so a replacement they ask for happens in this same
    // frame, while one asked for by a timer or an action below waits for the next.
    MainThreadQueue::getInstance()->drain();
    if (m_nextScene)
        setNextScene();
    m_scheduler->update(dt);
    m_actionManager->update(dt);
    drawScene();
    // Comes last, so objects autoreleased anywhere in the frame stay alive through its drawing.
    AutoreleasePool::getInstance()->clear();
}

void Director::drawScene()
{
    if (m_sceneDrawer && m_runningScene)
        m_sceneDrawer(*m_runningScene);
}

void Director::setNotificationNode(Node* node)
{
    if (node == m_notificationNode)
        return;
    if (node)
        node->retain();
    if (m_notificationNode)
        m_notificationNode->release();
    m_notificationNode = node;
}

void Director::end()
{
    m_endRequested = true;
}

void Director::purge()
{
    m_endRequested = false;
    Scene* running = m_runningScene;
    m_runningScene = nullptr;
    if (running) {
        running->onExitTransitionDidStart();
        running->onExit();
        running->cleanup();
        running->release();
    }
    if (m_nextScene) {
        m_nextScene->release();
        m_nextScene = nullptr;
    }
    setNotificationNode(nullptr);
    // Follows the scene's exit and cleanup, so it also removes whatever those hooks started.
    m_actionManager->removeAllActions();
    m_scheduler->unscheduleAll();
    if (m_glView) {
        m_glView->end();
        m_glView->release();
        m_glView = nullptr;
    }
    m_animating = false;
    m_ended = true;
    drainAutoreleasePool();
}

void Director::reset()
{
    purge();
    m_eventDispatcher->removeAllEventListeners();
    // The wait comes before the queue is discarded, so calls posted by tasks that finish during it
    // are thrown away too. On a timeout it logs and carries on.
    if (TaskPool::isCreated() && !TaskPool::getInstance()->waitForIdle(kTaskDrainTimeout))
        log("%s:%d: Director::reset: background tasks still running", __FILE__, __LINE__);
    MainThreadQueue::getInstance()->discardAll();
    AnimationCache::destroyInstance();
    drainAutoreleasePool();
    m_animationInterval = 1.0 / 60;
    m_animating = true;
    m_ended = false;
    m_lastFrameSeconds = -1;
    m_deltaTime = 0;
    m_totalFrames = 0;
    Clock::getInstance()->setManual(true);
    Random::seed(5489u);
}

} // namespace engine
