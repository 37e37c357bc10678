// The baccarat room's event hub: one signal per kind of change of the baccarat model, and
// the three application events the room listens to. The model raises the game signals
// after it has updated itself; receivers read the model. One hub for the whole run,
// created on first use and never destroyed, so receivers may outlive any one model.
#pragma once

#include "base/CustomEventDispatcher.h"
#include "base/EventDisptcher.h"

class GameModelEvent {
public:
    static GameModelEvent* getInstance();

    // Every frame while a model lives, with the frame's seconds.
    EventDisptcher<void(float)> tick;
    // "UserScoreChange", "E_ID_APP_ENTER_BACKGROUND", "E_ID_APP_ENTER_FOREGROUND".
    CustomEventDispatcher userScoreChange;
    CustomEventDispatcher appEnterBackground;
    CustomEventDispatcher appEnterForeground;
    EventDisptcher<void()> gameEnter; // create or join reply
    EventDisptcher<void()> gameState; // round state, and after gameEnter
    EventDisptcher<void()> sendCard;
    EventDisptcher<void()> roundResult;
    EventDisptcher<void()> betResult;
    EventDisptcher<void()> betInfo;
    EventDisptcher<void()> gameRecord;

private:
    GameModelEvent();
};
