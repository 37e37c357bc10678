/*
 * Counts the betting time down and writes it to the table. A state event loads the seconds and
 * sets running; update then subtracts each frame's time, and any other state clears both fields.
 */
#include "Scenes/GameBJL/GameTimer.h"

#include "Scenes/GameBJL/GameLayer.h"
#include "Scenes/GameBJL/GameModel.h"
#include "Scenes/GameBJL/GameModelEvent.h"

#include <new>

GameTimer* GameTimer::create()
{
    GameTimer* timer = new (std::nothrow) GameTimer();
    if (timer)
        timer->autorelease();
    return timer;
}

GameTimer::~GameTimer()
{
    GameModelEvent::getInstance()->gameState.disconnect(this);
}

void GameTimer::start()
{
    Controller::start();
    clear();
    GameModelEvent::getInstance()->gameState.connect(
        this, [this] { onGameState(); }, 0, ED_RECV_DELIVER);
}

void GameTimer::end()
{
    Controller::end();
    clear();
    GameModelEvent::getInstance()->gameState.disconnect(this);
}

void GameTimer::update(float dt)
{
    Controller::update(dt);
    refreshTimer(dt);
}

void GameTimer::onGameState()
{
    GameModel* model = GameModel::peekInstance();
    if (model && model->_gameState == GameModel::kStateBetting) {
        // Another event in the betting state restarts the count from the model's value.
        running = true;
        remaining = static_cast<float>(model->_betTimeLeft);
    } else {
        clear();
    }
}

void GameTimer::refreshTimer(float dt)
{
    GameLayer* table = GameLayer::peekInstance();
    // Zeros are written on every frame while stopped, so clear need not touch the table.
    if (!running) {
        remaining = 0;
        if (table)
            table->setTimer(0, 0);
        return;
    }
    if (remaining > 0)
        remaining -= dt;
    // A frame longer than the rest would go below zero. running stays true at 0 until the state
    // changes.
    if (remaining < 0)
        remaining = 0;
    int minutes = 0;
    int seconds = 0;
    parseTime(&minutes, &seconds);
    if (table)
        table->setTimer(minutes, seconds);
}

void GameTimer::parseTime(int* minutes, int* seconds) const
{
    // The fraction is cut off: 75.4 seconds show as 1 and 15, and 0.4 already as 0 and 0.
    const int whole = static_cast<int>(remaining);
    *minutes = whole / 60;
    *seconds = whole % 60;
}

void GameTimer::clear()
{
    remaining = 0;
    running = false;
}
