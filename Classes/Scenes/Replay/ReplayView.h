// The full-screen layer on which one collected hold'em hand is replayed step by step: nine
// seats (six at a six-seat table), the running pot, the pot of closed rounds, the board,
// and the fading controls (play/pause, replay, speed, progress) with a back button. The
// lobby creates one for every replay; it waits for the lobby model's "E_ID_REPLAY_DATA"
// with its own "<match id>_<hand number>" key and then runs its clock. Every touch stays
// on the screen while it is shown. Main thread only.
#pragma once

#include "common/MessageListeners.h"
#include "engine/scene/Layer.h"

#include <vector>

class PoolView;
class PublicCardView;
class ReplayControl;
class ReplayPlayer;
struct tagTexasOperInfo;
struct tagTexasVideo;

namespace engine {
class EventListenerTouchOneByOne;
class Label;
class ProgressTimer;
class Sprite;
namespace ui {
class Button;
}
} // namespace engine

class ReplayView : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(ReplayView)
    ~ReplayView() override;

    bool init() override;

    void setInningID(int handNo) { m_handNo = handNo; }
    void setMatchID(long long matchId) { m_matchId = matchId; }

    // What the clock calls.
    void setIsPlaying(bool playing);
    void setSpeed(int speed);
    void updatePlayProgress(float percent);
    void showControl();
    void hideControl();
    void reset(const tagTexasVideo* record);
    void setPlayerNum(int count);
    void playerOperation(const tagTexasOperInfo& operation);
    void updateRound(int round, const tagTexasVideo* record);
    void showResult(const tagTexasVideo* record);

    ReplayControl* getControl() const { return m_control; }
    ReplayPlayer* getSeat(int seat) const;
    long long getPotTotal() const { return m_potTotal; }

protected:
    ReplayView() = default;

private:
    void initUI();
    void initEvent();
    std::string ownKey() const;

    engine::Sprite* m_background = nullptr;
    std::vector<ReplayPlayer*> m_seats;
    PublicCardView* m_board = nullptr;
    PoolView* m_poolView = nullptr;
    engine::Label* m_potLabel = nullptr;
    long long m_potTotal = 0; // a hand's 32-bit bets add up past int
    engine::Layer* m_controlPanel = nullptr;
    engine::ui::Button* m_playButton = nullptr;
    engine::Sprite* m_controlBackground = nullptr;
    engine::ui::Button* m_replayButton = nullptr;
    engine::ui::Button* m_speedButton = nullptr;
    engine::ProgressTimer* m_progress = nullptr;
    engine::ui::Button* m_backButton = nullptr;
    ReplayControl* m_control = nullptr;
    engine::EventListenerTouchOneByOne* m_modalListener = nullptr;
    engine::EventListenerTouchOneByOne* m_controlListener = nullptr;
    MessageListeners m_listeners;
    int m_handNo = 0;
    long long m_matchId = 0;
};
