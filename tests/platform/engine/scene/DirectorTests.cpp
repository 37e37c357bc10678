/*
 * Steps the director by hand and checks what one frame may change: the running scene, the clock,
 * scheduled and posted calls, and teardown. LoggedScene writes its enter, exit and destruction
 * into a vector owned by the fixture, so a whole scene change is compared as one ordered list.
 * Replacing a running scene and end() are only requests until step() runs the main loop, hence the
 * assertions before and after a step. TestApplication plays the start-up hooks against the same
 * director singleton that the fixture prepared.
 */
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"

#include "SceneFixture.h"

#include <thread>

using namespace engine;

namespace {

class LoggedScene : public Scene {
public:
    static LoggedScene* create(const std::string& name, std::vector<std::string>* log)
    {
        auto* scene = new (std::nothrow) LoggedScene();
        scene->m_name = name;
        scene->m_log = log;
        return finishCreate(scene, scene->init());
    }
    ~LoggedScene() override { m_log->push_back("~" + m_name); }
    void onEnter() override
    {
        Scene::onEnter();
        m_log->push_back("enter " + m_name);
    }
    void onExit() override
    {
        // Logged before the base call, so a scene reports its exit while it is still running;
        // onEnter logs after the base call for the same reason.
        m_log->push_back("exit " + m_name);
        Scene::onExit();
    }

private:
    std::string m_name;
    // Borrowed from the test and used without a null check in the hooks and the destructor, so
    // create() needs a vector that outlives the scene.
    std::vector<std::string>* m_log = nullptr;
};

class DirectorTest : public scenetest::SceneFixture {
protected:
    // Outlives the scenes torn down after each test, whose destructors write here.
    std::vector<std::string> log;
};

} // namespace

TEST_F(DirectorTest, TheFirstSceneRunsAtOnceLaterOnesReplaceItAtTheNextFrame)
{
    auto* login = LoggedScene::create("login", &log);
    director->runWithScene(login);
    EXPECT_EQ(director->getRunningScene(), login);
    EXPECT_EQ(log, (std::vector<std::string> { "enter login" }));

    auto* lobby = LoggedScene::create("lobby", &log);
    director->replaceScene(lobby);
    EXPECT_EQ(director->getRunningScene(), login); // until the next frame
    lobby->addChild(Node::create()); // a caller may fill it before it shows
    EXPECT_FALSE(lobby->isRunning());
    step();
    EXPECT_EQ(director->getRunningScene(), lobby);
    // The pool still held login's creation reference until the frame's end.
    EXPECT_EQ(log, (std::vector<std::string> { "enter login", "exit login", "enter lobby", "~login" }));
    // The child joined while the lobby was still waiting, so it was entered together with its
    // scene.
    EXPECT_TRUE(lobby->getChildren().front()->isRunning());
}

TEST_F(DirectorTest, TheLastOfTwoReplacementsInOneFrameWins)
{
    director->replaceScene(LoggedScene::create("first", &log)); // nothing runs yet: runs at once
    director->replaceScene(LoggedScene::create("second", &log));
    director->replaceScene(LoggedScene::create("third", &log));
    // The pending slot holds one scene: "third" pushes out "second", which is then kept alive by
    // the pool alone.
    step();
    // "second" never enters; both go when the pool drains at the frame's end.
    EXPECT_EQ(
        log, (std::vector<std::string> { "enter first", "exit first", "enter third", "~first", "~second" }));
}

TEST_F(DirectorTest, WindowSizesFollowTheDesignResolution)
{
    EXPECT_EQ(director->getWinSize(), Size(720, 1280));
    EXPECT_EQ(director->getVisibleSize(), Size(720, 1280));
    EXPECT_EQ(director->getVisibleOrigin(), Vec2::ZERO);
    GLView* view = director->getOpenGLView();
    EXPECT_EQ(view->getFrameSize(), Size(360, 640));
    // Frame width over design width: 360 / 720 = 0.5.
    EXPECT_FLOAT_EQ(view->getScaleX(), 0.5f);

    view->setFrameSize(1080, 1920); // exact fit stretches both axes independently
    EXPECT_FLOAT_EQ(view->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(view->getScaleY(), 1.5f);
    view->setFrameSize(720, 1600);
    // Only the height is out of proportion now: 1600 / 1280 = 1.25, while x is 720 / 720 = 1. The
    // visible size stays the design size, since exact fit crops nothing.
    EXPECT_FLOAT_EQ(view->getScaleY(), 1.25f);
    EXPECT_EQ(director->getVisibleSize(), Size(720, 1280));
}

TEST_F(DirectorTest, AFrameIsOneIntervalOnTheManualClockAndAStoppedLoopDoesNothing)
{
    runScene();
    double start = Clock::getInstance()->frameSeconds();
    int ticks = 0;
    // Only its address matters: it identifies the owner of the scheduled call.
    int target = 0;
    // Interval 0 means one call per frame, whatever the frame's length.
    director->getScheduler()->schedule([&](float) { ++ticks; }, &target, 0, false, "t");
    step(60);
    EXPECT_NEAR(Clock::getInstance()->frameSeconds() - start, 1.0, 1e-9);
    EXPECT_EQ(ticks, 60);

    director->stopAnimation();
    // These ten frames must move neither the clock nor the ticks, so time spent stopped is not
    // caught up later.
    step(10);
    EXPECT_EQ(ticks, 60);
    EXPECT_NEAR(Clock::getInstance()->frameSeconds() - start, 1.0, 1e-9);
    director->startAnimation();
    director->setAnimationInterval(1.0 / 30);
    step();
    EXPECT_DOUBLE_EQ(director->getDeltaTime(), 1.0 / 30);
    // One frame twice as long still gives one tick, 60 + 1.
    EXPECT_EQ(ticks, 61);
}

TEST_F(DirectorTest, MainThreadCallsRunAtTheStartOfTheNextFrame)
{
    runScene();
    std::vector<std::string> order;
    int target = 0;
    director->getScheduler()->scheduleUpdate(&target, 0, false, [&](float) { order.push_back("update"); });
    std::thread worker(
        [&] { director->getScheduler()->runOnMainThread([&] { order.push_back("posted"); }); });
    // Joining first makes sure the call is queued before the step, and that the worker no longer
    // runs when the vector is read. An empty vector here proves that posting did not run the call
    // on the worker thread.
    worker.join();
    EXPECT_TRUE(order.empty());
    step();
    EXPECT_EQ(order, (std::vector<std::string> { "posted", "update" }));
}

TEST_F(DirectorTest, EndTearsTheSceneDownAtTheNextFrame)
{
    director->runWithScene(LoggedScene::create("home", &log));
    // Only a request: the exit, the destruction and the release of the view all happen inside the
    // next main loop.
    director->end();
    EXPECT_FALSE(director->hasEnded());
    step();
    EXPECT_TRUE(director->hasEnded());
    EXPECT_EQ(director->getRunningScene(), nullptr);
    EXPECT_EQ(director->getOpenGLView(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string> { "enter home", "exit home", "~home" }));
}

namespace {
// Follows the start-up steps: a view only when none exists, 1/60 s, 720 x 1280 exact fit.
class TestApplication : public Application {
public:
    void initGLContextAttrs() override
    {
        GLContextAttrs attrs;
        attrs.depthBits = 24;
        attrs.stencilBits = 8;
        GLView::setGLContextAttrs(attrs);
        log.push_back("attrs");
    }
    bool applicationDidFinishLaunching() override
    {
        Director* director = Director::getInstance();
        if (!director->getOpenGLView())
            director->setOpenGLView(GLView::createWithRect("Quorvane", Rect(0, 0, 360, 640), 1));
        director->setAnimationInterval(1.0 / 60);
        director->getOpenGLView()->setDesignResolutionSize(720, 1280, ResolutionPolicy::EXACT_FIT);
        log.push_back("launch");
        // Decides the result of run(): true gives 0, false gives 1 and ends the director at the
        // next frame.
        return launches;
    }
    void applicationDidEnterBackground() override { Director::getInstance()->stopAnimation(); }
    void applicationWillEnterForeground() override { Director::getInstance()->startAnimation(); }

    std::vector<std::string> log;
    bool launches = true;
};
} // namespace

TEST_F(DirectorTest, TheApplicationAsksForAttributesThenLaunches)
{
    // The fixture has already set a view, so the first run must take the path that keeps it.
    GLView* existing = director->getOpenGLView();
    TestApplication app;
    EXPECT_EQ(Application::getInstance(), &app);
    EXPECT_EQ(app.run(), 0);
    EXPECT_EQ(app.log, (std::vector<std::string> { "attrs", "launch" }));
    EXPECT_EQ(director->getOpenGLView(), existing); // one existed: none created
    EXPECT_EQ(GLView::getGLContextAttrs().stencilBits, 8);

    app.applicationDidEnterBackground();
    EXPECT_FALSE(director->isAnimating());
    app.applicationWillEnterForeground();
    EXPECT_TRUE(director->isAnimating());

    // Drops the fixture's view, so the next launch has to create its own.
    director->reset();
    TestApplication fresh;
    EXPECT_EQ(fresh.run(), 0);
    ASSERT_NE(director->getOpenGLView(), nullptr);
    EXPECT_EQ(director->getOpenGLView()->getViewName(), "Quorvane");
    EXPECT_EQ(director->getWinSize(), Size(720, 1280));

    TestApplication failing;
    failing.launches = false;
    EXPECT_EQ(failing.run(), 1);
    step();
    EXPECT_TRUE(director->hasEnded());
}

TEST_F(DirectorTest, ResetDropsQueuedCallsAndPooledObjects)
{
    runScene();
    bool ran = false;
    // Posted straight to the queue, without the scheduler, to show that reset empties the queue
    // itself.
    MainThreadQueue::getInstance()->post([&] { ran = true; });
    // Left without a parent on purpose, so that the pool holds something to drop.
    Node::create();
    director->reset();
    EXPECT_EQ(AutoreleasePool::getInstance()->size(), 0u);
    EXPECT_EQ(director->getRunningScene(), nullptr);
    // A frame after the reset would run the call if it had merely been delayed.
    step();
    EXPECT_FALSE(ran);
    EXPECT_TRUE(Clock::getInstance()->isManual());
}
