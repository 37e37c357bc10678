#include "Scenes/GameBJL/GameModelEvent.h"

#include "common/EventNames.h"

GameModelEvent::GameModelEvent()
    : userScoreChange(events::kUserScoreChange)
    , appEnterBackground(events::kAppEnterBackground)
    , appEnterForeground(events::kAppEnterForeground)
{
}

GameModelEvent* GameModelEvent::getInstance()
{
    // NOTE: never destroyed: its dispatchers' listeners die with the event dispatcher.
    static GameModelEvent* hub = new GameModelEvent();
    return hub;
}
