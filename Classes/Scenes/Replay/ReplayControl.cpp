/*
 * Turns frames into steps through a recorded hand. The scheduler calls frameStep, which advances
 * the overall tick, reports progress and lets checkStep move the round and operation indices.
 * startPlay sets the record, then the total length, then rewinds, in that order, since the end of
 * play is judged by that total. The record is borrowed from the lobby model, and the screen may be
 * absent.
 */
#include "Scenes/Replay/ReplayControl.h"

#include "Scenes/Home/model/HandRecords.h"
#include "Scenes/Home/model/HomeData.h"
#include "Scenes/Replay/ReplayView.h"

#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"

namespace {

constexpr int kStepTicks = 120;
constexpr int kChainedAction = 5;

} // namespace

ReplayControl::~ReplayControl()
{
    // The scheduled callback captures this object and must not outlive it.
    if (m_scheduled)
        engine::Director::getInstance()->getScheduler()->unscheduleUpdate(this);
}

bool ReplayControl::init()
{
    m_stepLength = kStepTicks;
    engine::Director::getInstance()->getScheduler()->scheduleUpdate(
        this, 0, false, [this](float) { frameStep(); });
    m_scheduled = true;
    return true;
}

void ReplayControl::startPlay(const std::string& key)
{
    const tagTexasVideo* record = HomeData::getInstance()->GetReplayDataByID(key);
    if (!record)
        return;
    m_record = record;
    calculatePlayData();
    replay();
}

void ReplayControl::calculatePlayData()
{
    m_stepCount = 0;
    if (m_record) {
        // Each round adds one step for its close: 4 rounds with 10 actions make 14 steps, or 1680
        // ticks. Chained actions are counted singly, so such a hand finishes before its total.
        m_stepCount = m_record->roundCount;
        for (int r = 0; r < m_record->roundCount; ++r)
            m_stepCount += static_cast<int>(m_record->rounds[r].actions.size());
    }
    m_totalTicks = m_stepCount * m_stepLength;
}

void ReplayControl::replay()
{
    if (!m_record)
        return;
    m_paused = false;
    m_roundIndex = 0;
    m_operationIndex = 0;
    m_tick = 0;
    m_stepTick = 0;
    if (!m_screen)
        return;
    m_screen->setIsPlaying(true);
    m_screen->reset(m_record);
    m_screen->showControl();
    m_screen->hideControl();
}

void ReplayControl::playpause()
{
    if (!m_record)
        return;
    m_paused = !m_paused;
    if (m_screen)
        m_screen->setIsPlaying(!m_paused);
    // Resuming after the end starts over.
    if (!m_paused && m_tick >= m_totalTicks)
        replay();
    if (!m_screen)
        return;
    m_screen->showControl();
    if (!m_paused)
        m_screen->hideControl();
}

void ReplayControl::changeSpeed()
{
    m_speed = m_speed == 1 ? 2 : 1;
    if (m_screen)
        m_screen->setSpeed(m_speed);
}

void ReplayControl::userTouch()
{
    if (!m_paused && m_screen)
        m_screen->hideControl();
}

void ReplayControl::frameStep()
{
    if (m_paused)
        return;
    m_tick += m_speed;
    // An empty total counts as finished and avoids a division by zero.
    const float percent
        = m_totalTicks == 0 ? 100.0f : static_cast<float>(m_tick) / static_cast<float>(m_totalTicks) * 100.0f;
    if (m_screen)
        m_screen->updatePlayProgress(percent);
    checkStep();
    if (m_tick >= m_totalTicks) {
        // Play is running here, so this call pauses it.
        playpause();
        if (m_screen)
            m_screen->showControl();
    }
}

void ReplayControl::checkStep()
{
    m_stepTick += m_speed;
    if (!m_record || m_stepTick < m_stepLength || m_roundIndex >= m_record->roundCount)
        return;
    const tagTexasRoundInfo& round = m_record->rounds[m_roundIndex];
    // A round whose actions are used up spends this step on its close; after the last round that
    // shows the result.
    if (m_operationIndex >= static_cast<int>(round.actions.size())) {
        ++m_roundIndex;
        m_operationIndex = 0;
        if (m_screen) {
            if (m_roundIndex == m_record->roundCount)
                m_screen->showResult(m_record);
            else
                m_screen->updateRound(m_roundIndex, m_record);
        }
    } else {
        const int count = static_cast<int>(round.actions.size());
        bool chained = true;
        while (chained && m_operationIndex < count) {
            const tagTexasOperInfo operation = round.actions[m_operationIndex];
            if (m_screen)
                m_screen->playerOperation(operation);
            ++m_operationIndex;
            // Actions 5, 5, 1 all play in one step; the round's end also stops the chain.
            chained = operation.action == kChainedAction;
        }
    }
    // Keeps the surplus at double speed: 119 + 2 = 121 leaves 1 for the next step.
    m_stepTick %= m_stepLength;
}
