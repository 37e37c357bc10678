/*
 * Keeps two pieces of the table's display in step with the hub: the waiting tip follows the
 * model's state, and the chip number is read from the user data on a score change. The table is
 * looked up at the moment of use, so nothing happens while no table exists. start and end frame
 * the connections.
 */
#include "Scenes/GameBJL/GameInfo.h"

#include "Scenes/GameBJL/GameLayer.h"
#include "Scenes/GameBJL/GameModel.h"
#include "Scenes/GameBJL/GameModelEvent.h"
#include "common/UserData.h"

#include <new>

GameInfo* GameInfo::create()
{
    GameInfo* info = new (std::nothrow) GameInfo();
    if (info)
        info->autorelease();
    return info;
}

GameInfo::~GameInfo()
{
    GameModelEvent* hub = GameModelEvent::getInstance();
    hub->gameState.disconnect(this);
    hub->userScoreChange.disconnect(this);
}

void GameInfo::start()
{
    Controller::start();
    clear();
    GameModelEvent* hub = GameModelEvent::getInstance();
    hub->gameState.connect(
        this, [this] { onGameState(); }, 0, ED_RECV_DELIVER);
    hub->userScoreChange.connect(this, [this](engine::EventCustom*) { onGoldChange(); });
    // clear has just put 0 on the table, and a score event may not come for a while, so the real
    // number is fetched now.
    refreshGold();
}

void GameInfo::end()
{
    Controller::end();
    clear();
    GameModelEvent* hub = GameModelEvent::getInstance();
    hub->gameState.disconnect(this);
    hub->userScoreChange.disconnect(this);
}

void GameInfo::onGameState()
{
    GameModel* model = GameModel::peekInstance();
    if (GameLayer* table = GameLayer::peekInstance())
        table->showWattingInfo(model && model->_gameState == GameModel::kStateWaiting);
}

void GameInfo::onGoldChange()
{
    refreshGold();
}

void GameInfo::refreshGold()
{
    if (GameLayer* table = GameLayer::peekInstance())
        table->setGold(UserData::getInstance()->GetChipsNum());
}

void GameInfo::clear()
{
    if (GameLayer* table = GameLayer::peekInstance()) {
        table->setGold(0);
        table->showWattingInfo(true);
    }
}
