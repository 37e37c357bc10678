// The settlement panel of a round's result: both sides' points, the winning areas' lights,
// the dragon points with their multiples and the light of the winning card group.
#pragma once

#include "Scenes/GameBJL/Controller.h"

class GameResult : public Controller {
public:
    static GameResult* create();
    // Leaves the hub whether or not the controller ended.
    ~GameResult() override;
    void start() override;
    void end() override;
    void onGameState();
    void showResult();
    void showCardBG();
    void clear();

protected:
    GameResult() = default;
};
