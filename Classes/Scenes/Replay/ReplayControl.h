// The clock of the hand replay: while playing it counts ticks, one per frame (two at double
// speed), and every 120 ticks takes one step of the recorded hand on its screen: the next
// operation (an action 5 plays together with the one after it), the close of a betting
// round, or the result. It owns no picture; the screen owns it and it points back at the
// screen. Main thread only.
#pragma once

#include "engine/base/Ref.h"

#include <string>

class ReplayView;
struct tagTexasVideo;

class ReplayControl : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(ReplayControl)
    ~ReplayControl() override;

    bool init();
    void setReplayView(ReplayView* view) { m_screen = view; }

    // Loads the record cached by the lobby model under the key and plays it from its start;
    // a key the cache lacks changes nothing.
    void startPlay(const std::string& key);
    void playpause();
    void replay();
    void changeSpeed();
    void userTouch();
    void checkStep();
    void calculatePlayData();

    bool isPaused() const { return m_paused; }
    int getSpeed() const { return m_speed; }
    int getTick() const { return m_tick; }
    int getStepTick() const { return m_stepTick; }
    int getTotalTicks() const { return m_totalTicks; }
    int getStepCount() const { return m_stepCount; }
    int getRoundIndex() const { return m_roundIndex; }
    int getOperationIndex() const { return m_operationIndex; }

protected:
    ReplayControl() = default;

private:
    void frameStep();

    ReplayView* m_screen = nullptr;
    const tagTexasVideo* m_record = nullptr;
    bool m_paused = true;
    int m_speed = 1;
    int m_stepLength = 120;
    int m_stepCount = 0;
    int m_totalTicks = 10000;
    int m_tick = 0;
    int m_stepTick = 0;
    int m_roundIndex = 0;
    int m_operationIndex = 0;
    bool m_scheduled = false;
};
