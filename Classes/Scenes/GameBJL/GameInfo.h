// The waiting tip and the player's chips: the tip shows while a round waits to start, the
// chips follow every score change.
#pragma once

#include "Scenes/GameBJL/Controller.h"

class GameInfo : public Controller {
public:
    static GameInfo* create();
    // Leaves the hub whether or not the controller ended.
    ~GameInfo() override;
    void start() override;
    void end() override;
    void onGameState();
    void onGoldChange();
    void refreshGold();
    void clear();

protected:
    GameInfo() = default;
};
