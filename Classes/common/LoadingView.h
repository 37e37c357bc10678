// The one busy overlay: a dimmed full-screen layer with a spinning picture, shown while a
// request waits for its answer. It swallows touches while visible, the back key too when
// shown with show(), and hides itself at its time-out so that a lost answer never locks
// the screen for good. Never destroyed during the run. Main thread only.
//
//   LoadingView::getInstance()->show();          // 180 s, takes the back key
//   LoadingView::getInstance()->showWithTimeOut(30);
//   ... in the reply handler: LoadingView::getInstance()->hide();
#pragma once

#include "base/KeyboardDispatcherDelegate.h"

#include "engine/scene/LayerColor.h"

namespace engine {
class Action;
class EventListenerTouchOneByOne;
class Sprite;
} // namespace engine

class LoadingView : public engine::LayerColor, public KeyboardDispatcherDelegate {
public:
    static LoadingView* getInstance();
    // Tests: drops the overlay so that the next getInstance builds a new one.
    static void destroyInstance();

    static constexpr float kDefaultTimeOut = 180;
    static constexpr int kLocalZOrder = 65536;

    // showWithTimeOut(180), then pushes the back-key delegate.
    void show();
    // Shows on the running scene and arms the time-out; leaves the back key alone.
    void showWithTimeOut(float seconds);
    // Stops the spinner, hides, and removes the delegate pushed by show().
    void hide();
    void onTimeOut(float dt);

    // The overlay and every ancestor are visible.
    virtual bool hasVisibleParents();
    bool onKeyReleased() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    engine::Sprite* getSpinner() const { return m_spinner; }

protected:
    LoadingView() = default;
    ~LoadingView() override;

private:
    engine::Action* m_animation = nullptr; // not owned: the spinner's action manager holds it
    engine::Sprite* m_spinner = nullptr;
    engine::EventListenerTouchOneByOne* m_touchListener = nullptr;
};
