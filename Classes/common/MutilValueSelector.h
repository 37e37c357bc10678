// A horizontal slider with two thumbs choosing a range of whole values from 1 to 8, low
// never above high; the track picture shows between the thumbs. The table creation page
// and the host's settings view use it. Main thread only.
//
// Geometry, with W the background's width: step = int(W - 20) / 7, half step =
// int(W - 20) / 14 (integer divisions), value v sits at x = step (v - 1) + 10, and an x
// reads as int((x + half step) / step + 1).
//
//   drag state                  | what a move does
//   no drag (mode 2)            | a touch that hits a thumb picks it
//   picked, not moving          | decides the drag, moves nothing; thumbs lying on each
//                               | other wait for more than 10 points of horizontal travel
//                               | (right: the upper thumb, left: the lower one)
//   moving (mode 1 low, 0 high) | the thumb follows the finger within its bounds
//   ended / cancelled           | back to mode 2; each thumb snaps to its value in 0.1 s
// Every move and the end report the range to the change callback.
#pragma once

#include "engine/math/Vec2.h"
#include "engine/scene/Node.h"

#include <functional>
#include <string>

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Sprite;
class Touch;
} // namespace engine

class MutilValueSelector : public engine::Node {
public:
    static constexpr int kDragUpper = 0;
    static constexpr int kDragLower = 1;
    static constexpr int kNoDrag = 2;
    static constexpr float kSnapSeconds = 0.1f;

    // The thumb name is not used: both thumbs are "createMatch/circle.png".
    static MutilValueSelector* create(
        const std::string& background, const std::string& track, const std::string& thumb);
    using engine::Node::init;
    virtual bool init(const std::string& background, const std::string& track, const std::string& thumb);

    // x low, y high.
    const engine::Vec2& getValueRange() const { return m_valueRange; }
    // Places both thumbs at mid-height on their values and tells the change callback.
    void setValueRange(const engine::Vec2& range);
    void setValueChangeCallback(const std::function<void(engine::Vec2)>& callback)
    {
        m_changeCallback = callback;
    }

    // The whole value an x of the slider's space reads as.
    int pointToValue(float x) const;

    void update(float dt) override;

    ~MutilValueSelector() override;

protected:
    MutilValueSelector() = default;

    bool initUI(const std::string& background, const std::string& track);
    bool initEvent();
    bool hitTest(engine::Sprite* thumb, const engine::Vec2& worldLocation) const;
    bool hasVisibleParents() const;

    // Shown and the point on a thumb (the listener's claim test).
    bool claimsTouchAt(const engine::Vec2& worldLocation) const;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onToucheEnded(engine::Touch* touch, engine::Event* event);

private:
    float getStep() const;
    float getHalfStep() const;
    float positionOfValue(float value) const;
    void readValues();
    void reportRange();

    int m_dragMode = kNoDrag;
    engine::Vec2 m_valueRange { 1, 4 };
    engine::Sprite* m_background = nullptr;
    engine::Sprite* m_track = nullptr;
    float m_trackHeight = 0;
    engine::Sprite* m_lowerThumb = nullptr;
    engine::Sprite* m_upperThumb = nullptr;
    engine::Sprite* m_pickedThumb = nullptr;
    bool m_moving = false;
    std::function<void(engine::Vec2)> m_changeCallback;
    engine::EventListenerTouchOneByOne* m_touchListener = nullptr;
};
