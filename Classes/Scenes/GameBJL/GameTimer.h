// The betting countdown: from the seconds the round state gives, down by every frame's
// time, shown as minutes and seconds; 0 and 0 outside the betting state.
#pragma once

#include "Scenes/GameBJL/Controller.h"

class GameTimer : public Controller {
public:
    static GameTimer* create();
    // Leaves the hub whether or not the controller ended.
    ~GameTimer() override;
    void start() override;
    void end() override;
    void update(float dt) override;
    void onGameState();
    void refreshTimer(float dt);
    void clear();
    float getRemaining() const { return remaining; }
    bool isRunning() const { return running; }

protected:
    GameTimer() = default;

private:
    void parseTime(int* minutes, int* seconds) const;

    float remaining = 0;
    bool running = false;
};
