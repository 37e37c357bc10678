// One reel of the slot machine: a window onto a strip of 21 symbol cells (the pictures
// "m_1.png" .. "m_7.png" three times over, from the bottom up) that moves down a whole
// number of design pixels each frame and comes to rest with a fixed deceleration so that
// the asked-for cell ends in the middle of the window. Motion is counted in frames, never
// in seconds. Main thread only.
//
// The stop phase, frame by frame, once a target T is set:
//   frame 1        the strip jumps to T + 300, speed 12
//   frames 2-11    12 px a frame down to T + 180, then speed 8
//   frames 12-26   8 px a frame down to T + 60, then speed 2
//   frames 27-56   2 px a frame down to T: at rest, done callback
//
// NOTE: the engine runs the per-frame steps before the actions of a frame. A delayed stop
// whose delay runs out in a frame in which the reel has already stepped starts its stop
// phase at once, so a target set by an action is taken up in the frame that sets it.
// A delay shorter than a frame (0 included) runs out in the first frame after the call.
#pragma once

#include "engine/scene/Node.h"

#include <cstdint>
#include <functional>

namespace engine {
class EventListenerTouchOneByOne;
class LayerColor;
namespace ui {
class ScrollView;
}
} // namespace engine

class ScrollNode : public engine::Node {
public:
    static constexpr int kCellCount = 21;
    static constexpr int kPictureCount = 7;
    static constexpr float kCellPitch = 130;
    static constexpr float kStripHeight = 2740;
    static constexpr float kStartSpeed = 16;
    static constexpr float kNoTarget = 10000;
    using DoneCallback = std::function<void(int index)>;

    static ScrollNode* create(const engine::Size& size);
    ~ScrollNode() override;
    using engine::Node::init;
    bool init(const engine::Size& size);

    void startScrollWithDelay(float delay, int speed);
    void startScroll(int speed);
    // A stop whose cell would lie past the strip's end (or before its start), and a second
    // stop during the stop phase, are refused with a console line: the reel could never
    // meet such a target exactly and would run on.
    void stopScrollAtIndexWithDelay(int index, float delay);
    void stopScrollAtIndex(int index);
    void stopScroll();
    void resetScroll();
    void resetScrollToOrign();
    bool isScrolling() const { return m_scrolling; }
    void setScrollDoneCall(DoneCallback callback) { m_doneCallback = std::move(callback); }

    void update(float dt) override;

    // The strip's vertical position Y: strip height s shows at Y + s in the reel.
    float getStripPosition() const;
    float getSpeed() const { return m_speed; }
    bool isStopping() const { return m_stopping; }
    // The cell whose centre lies in the middle of the window; -1 when none does.
    int getCentredCell() const;
    engine::ui::ScrollView* getScrollView() const { return m_scrollView; }

protected:
    ScrollNode() = default;

private:
    float restPosition() const;
    float lowestPosition() const;
    void setStripPosition(float y);
    bool acceptsTarget(int index, float target, const char* operation) const;
    void beginStopPhase();
    void runStep();

    engine::ui::ScrollView* m_scrollView = nullptr;
    float m_speed = kStartSpeed;
    bool m_scrolling = false;
    float m_target = kNoTarget;
    bool m_stopping = false;
    int m_stopIndex = -1;
    DoneCallback m_doneCallback;
    engine::EventListenerTouchOneByOne* m_touchListener = nullptr;
    bool m_stepping = false;
    uint64_t m_lastStepFrame = 0;
};
