/*
 * Keeps a single dimming layer that is attached to the running scene on demand and then shown or
 * hidden rather than rebuilt. Showing it restarts the spinner and the time-out; hide stops the
 * spinner and gives up the back key, and the time-out ends in the same hide. Touches are blocked
 * only while the layer and all its ancestors are visible, with the listener also switched off
 * whenever the layer leaves a scene.
 */
#include "common/LoadingView.h"

#include "base/Display.h"
#include "base/KeyboardDispatcher.h"
#include "base/PageKit.h"

#include "engine/base/Console.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouchOneByOne.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Animate.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <cstdio>
#include <new>

namespace {

LoadingView* s_instance = nullptr;

constexpr const char* kAnimationName = "loading";
constexpr int kAnimationFrames = 6;
// Six frames of 0.3 s make one turn of 1.8 s.
constexpr float kFrameSeconds = 0.3f;
// The spinner's animation is found by tag: the remembered pointer may be gone once the
// scene it was shown on has been cleaned up.
constexpr int kSpinTag = 0x10ad;

// "loading1.png" .. "loading6.png", each taken whole as (0, 0, 209, 230).
engine::Animation* loadingAnimation()
{
    engine::AnimationCache* cache = engine::AnimationCache::getInstance();
    if (engine::Animation* cached = cache->getAnimation(kAnimationName))
        return cached;
    engine::Animation* animation = engine::Animation::create();
    for (int i = 1; i <= kAnimationFrames; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "loading%d.png", i);
        // A picture that cannot be loaded is left out, which shortens the turn instead of failing
        // the overlay.
        if (engine::SpriteFrame* frame = engine::SpriteFrame::create(name, engine::Rect(0, 0, 209, 230)))
            animation->addSpriteFrame(frame);
    }
    animation->setDelayPerUnit(kFrameSeconds);
    // The cast gives the largest unsigned value, so the spinner in practice turns until it is
    // stopped.
    animation->setLoops(static_cast<unsigned int>(-1));
    // NOTE: the cache outlives this overlay's first use, but tests empty it between cases;
    // the animation is then built again at the next showing.
    cache->addAnimation(animation, kAnimationName);
    return animation;
}

} // namespace

// Returns null if the layer cannot be built; nothing is remembered then, so the next call tries
// again.
LoadingView* LoadingView::getInstance()
{
    if (!s_instance) {
        LoadingView* view = new (std::nothrow) LoadingView();
        if (!view || !view->init()) {
            delete view;
            return nullptr;
        }
        // The one extra reference that keeps it through every scene it is shown on.
        s_instance = view;
    }
    return s_instance;
}

void LoadingView::destroyInstance()
{
    if (!s_instance)
        return;
    LoadingView* view = s_instance;
    s_instance = nullptr;
    // Leaving the parent drops only the parent's reference. The creation reference keeps the
    // object alive through its exit until the release below.
    view->removeFromParent();
    view->release();
}

LoadingView::~LoadingView()
{
    KeyboardDispatcher::getInstance()->removeAll(this);
}

bool LoadingView::init()
{
    if (!initWithColor(engine::Color4B(0, 0, 0, 175)))
        return false;
    m_spinner = engine::Sprite::create("loading1.png");
    if (m_spinner) {
        m_spinner->setName("spinner");
        m_spinner->setPosition(Display::center);
        addChild(m_spinner);
    }
    // Builds the animation into the cache now, so the first showing normally finds it ready.
    loadingAnimation();

    m_touchListener
        = pagekit::swallowTouches(this, [this](const engine::Vec2&) { return hasVisibleParents(); });
    setName("LoadingView");
    setVisible(false);
    return true;
}

void LoadingView::onEnter()
{
    engine::LayerColor::onEnter();
    m_touchListener->setEnabled(true);
}

void LoadingView::onExit()
{
    m_touchListener->setEnabled(false);
    engine::LayerColor::onExit();
}

void LoadingView::show()
{
    showWithTimeOut(kDefaultTimeOut);
    KeyboardDispatcher::getInstance()->addDelegate(this);
}

void LoadingView::showWithTimeOut(float seconds)
{
    // An overlay that already has a parent stays where it is; adding a node a second time is not
    // allowed.
    if (!getParent()) {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene) {
            engine::log("LoadingView::showWithTimeOut: no running scene; the overlay is not shown");
            return;
        }
        scene->addChild(this, kLocalZOrder);
    }
    setLocalZOrder(kLocalZOrder);
    setVisible(true);
    m_touchListener->setEnabled(true);

    if (m_spinner) {
        // A repeated showing starts the turn afresh, and no second animation runs on top of the
        // first.
        m_spinner->stopAllActions();
        m_animation = nullptr;
        if (engine::Animate* animate = engine::Animate::create(loadingAnimation())) {
            animate->setTag(kSpinTag);
            m_animation = m_spinner->runAction(animate);
        }
    }
    // Every showing counts its own time-out from now.
    unschedule(ENGINE_SCHEDULE_SELECTOR(LoadingView::onTimeOut));
    // Repeat 0 means a single call after the interval: a value of 30 hides the overlay once, 30 s
    // from this showing.
    schedule(ENGINE_SCHEDULE_SELECTOR(LoadingView::onTimeOut), seconds, 0, 0);
}

void LoadingView::hide()
{
    // The remembered pointer is only compared, never followed, before the spinner confirms that it
    // still runs this very action.
    if (m_spinner && m_animation && m_spinner->getActionByTag(kSpinTag) == m_animation)
        m_spinner->stopAction(m_animation);
    m_animation = nullptr;
    setVisible(false);
    KeyboardDispatcher::getInstance()->removeDelegate(this);
}

void LoadingView::onTimeOut(float dt)
{
    (void)dt;
    hide();
}

// Walks from the overlay up to the root. One hidden ancestor is enough for false, even though the
// overlay's own flag still says visible.
bool LoadingView::hasVisibleParents()
{
    for (engine::Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible())
            return false;
    }
    return true;
}

// Answers true while the overlay can be seen, without hiding it: the key does not cancel the wait.
bool LoadingView::onKeyReleased()
{
    return hasVisibleParents();
}
