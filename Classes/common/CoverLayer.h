// The base of the pop-ups that lie over a page: a full-screen layer that claims every
// touch while it is on the stage, so nothing below reacts, and closes itself through
// closeLayer, which tells its owner first.
#pragma once

#include "engine/scene/Layer.h"

#include <functional>

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Touch;
} // namespace engine

class CoverLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(CoverLayer)
    bool init() override;

    // Set by the owner before showing the layer; run by closeLayer.
    std::function<void(CoverLayer*)> closeCallback;

    // The swallowing touch listener, once.
    virtual void registTouchEvent();
    // Tells the owner, then leaves the parent (which releases the layer).
    virtual void closeLayer();
    // Whether the back key was consumed; pop-ups that close on it answer true.
    virtual bool onKeyReleased();

    void onEnter() override;
    void onExit() override;

    bool hasTouchListener() const { return m_touchListener != nullptr; }

protected:
    CoverLayer() = default;

    // What a touch going down does (the layer claims it whatever this does).
    virtual void onTouchBegan(engine::Touch* touch);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event);

private:
    engine::EventListenerTouchOneByOne* m_touchListener = nullptr; // the dispatcher holds it
};
