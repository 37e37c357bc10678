/*
 * Owns the life of the room's controllers and passes the model's tick down to them. startGame
 * makes the model, starts the children and connects the tick; endGame stops the children, drops
 * the root and finally the model. Since that can happen within a running call, a counter of active
 * calls delays the root's release until the outermost one returns.
 */
#include "Scenes/GameBJL/GameController.h"

#include "ClientCom/AudioManager.h"
#include "Scenes/GameBJL/GameCard.h"
#include "Scenes/GameBJL/GameInfo.h"
#include "Scenes/GameBJL/GameModel.h"
#include "Scenes/GameBJL/GameModelEvent.h"
#include "Scenes/GameBJL/GameOperation.h"
#include "Scenes/GameBJL/GameResult.h"
#include "Scenes/GameBJL/GameTimer.h"

#include "engine/base/Console.h"

#include <new>

namespace {

GameController* s_root = nullptr;

} // namespace

GameController::Busy::Busy(GameController* root)
    : m_root(root)
{
    ++m_root->m_busy;
}

GameController::Busy::~Busy()
{
    // With end called from endGame the count is 2: the inner guard takes it to 1, and the outer
    // one reaches 0 and releases the root.
    if (--m_root->m_busy == 0 && m_root->m_destroyPending)
        m_root->release();
}

GameController* GameController::getInstance()
{
    if (s_root)
        return s_root;
    GameController* root = new (std::nothrow) GameController();
    if (!root)
        return nullptr;
    if (!root->init()) {
        engine::log("ERROR: Could not init %s", "GameController");
        root->release();
        return nullptr;
    }
    s_root = root;
    return root;
}

GameController* GameController::peekInstance()
{
    return s_root;
}

void GameController::destroyInstance()
{
    GameController* root = s_root;
    if (!root)
        return;
    // The record goes first, so the next getInstance builds a fresh root even while this one waits
    // for its calls to return.
    s_root = nullptr;
    GameModelEvent::getInstance()->tick.disconnect(root);
    if (root->m_busy > 0) {
        root->m_destroyPending = true;
        return;
    }
    root->release();
}

bool GameController::init()
{
    addController(GameInfo::create());
    addController(GameOperation::create());
    addController(GameTimer::create());
    addController(GameCard::create());
    addController(GameResult::create());
    return true;
}

void GameController::clear()
{
}

void GameController::start()
{
    Busy busy(this);
    Controller::start();
    clear();
    GameModelEvent::getInstance()->tick.connect(
        this, [this](float dt) { update(dt); }, 0, ED_RECV_DELIVER);
}

void GameController::end()
{
    Busy busy(this);
    Controller::end();
    clear();
    GameModelEvent::getInstance()->tick.disconnect(this);
    destroyInstance();
}

void GameController::update(float dt)
{
    Busy busy(this);
    Controller::update(dt);
}

void GameController::startGame()
{
    Busy busy(this);
    GameModel::getInstance();
    start();
    AudioManager::getInstance()->playBackMusic("game_bgm");
}

void GameController::endGame()
{
    Busy busy(this);
    AudioManager::getInstance()->stopBackMusic();
    end();
    // The root has left the record by now, but the guard above keeps this object alive until the
    // function returns.
    GameModel::destroyInstance();
}
