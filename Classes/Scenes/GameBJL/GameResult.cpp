/*
 * Drives the table's settlement display from the round state. Once started, it listens for state
 * changes: the result state opens the panel and fills it from the model, and the waiting state
 * hides it again. It keeps no data of its own, so the model's result and cards must be in place
 * when the state event arrives.
 */
#include "Scenes/GameBJL/GameResult.h"

#include "Scenes/GameBJL/BJLConfig.h"
#include "Scenes/GameBJL/GameLayer.h"
#include "Scenes/GameBJL/GameModel.h"
#include "Scenes/GameBJL/GameModelEvent.h"
#include "base/StringFormat.h"

#include <new>

GameResult* GameResult::create()
{
    GameResult* result = new (std::nothrow) GameResult();
    if (result)
        result->autorelease();
    return result;
}

GameResult::~GameResult()
{
    GameModelEvent::getInstance()->gameState.disconnect(this);
}

void GameResult::start()
{
    Controller::start();
    // Hides a panel left open by an earlier round before the first state event comes.
    clear();
    GameModelEvent::getInstance()->gameState.connect(
        this, [this] { onGameState(); }, 0, ED_RECV_DELIVER);
}

void GameResult::end()
{
    Controller::end();
    clear();
    GameModelEvent::getInstance()->gameState.disconnect(this);
}

void GameResult::clear()
{
    if (GameLayer* table = GameLayer::peekInstance())
        table->showResultPanel(false);
}

void GameResult::onGameState()
{
    GameModel* model = GameModel::peekInstance();
    GameLayer* table = GameLayer::peekInstance();
    if (!model || !table)
        return;
    // States other than result and waiting leave the panel as it is.
    if (model->_gameState == GameModel::kStateResult) {
        table->showResultPanel(true);
        showResult();
        showCardBG();
    } else if (model->_gameState == GameModel::kStateWaiting) {
        clear();
    }
}

void GameResult::showResult()
{
    GameModel* model = GameModel::peekInstance();
    GameLayer* table = GameLayer::peekInstance();
    if (!model || !table)
        return;
    const tagBaccaratResult& r = model->_result;
    table->setPlayer2BankerValue(r.playerPoint, r.bankerPoint);
    const bool player = r.winner == 1;
    const bool banker = r.winner == 2;
    const bool tie = r.winner == 3;
    struct Light {
        int type;
        bool shown;
    };
    // Every light is set on each call, so those of the last round go out. A dragon win replaces
    // the plain win light: winner 2 with bankerDragon and playerPair lights 4 and 6 only. Pair
    // lights depend on the winner too, so the same pair has a different light for player, banker
    // and tie.
    const Light lights[] = {
        { 0, tie },
        { 1, player && !r.playerDragon },
        { 2, banker && !r.bankerDragon },
        { 3, player && r.playerDragon },
        { 4, banker && r.bankerDragon },
        { 5, player && r.playerPair },
        { 7, player && r.bankerPair },
        { 6, banker && r.playerPair },
        { 8, banker && r.bankerPair },
        { 9, tie && r.playerPair },
        { 10, tie && r.bankerPair },
    };
    for (const Light& light : lights)
        table->showResultWinInfo(light.type, light.shown);
    // The dragon points form the setting's key: 9 points read "dragon_multiple_9", and a missing
    // key gives 0. Areas 3 and 4 are the player's and banker's dragon, as in the lights above.
    BJLConfig* settings = BJLConfig::getInstance();
    table->showResultDragonInfo(
        3, r.playerDragonPoint, settings->getInt(fmtstr("dragon_multiple_%d", r.playerDragonPoint), 0));
    table->showResultDragonInfo(
        4, r.bankerDragonPoint, settings->getInt(fmtstr("dragon_multiple_%d", r.bankerDragonPoint), 0));
}

void GameResult::showCardBG()
{
    GameModel* model = GameModel::peekInstance();
    GameLayer* table = GameLayer::peekInstance();
    if (!model || !table)
        return;
    // All four card lights go out first, so a tie leaves none lit.
    for (int i = 1; i <= 4; ++i)
        table->showCardBG(i, false);
    if (model->_result.winner == 1)
        table->showCardBG(model->_playerCard.size() == 3 ? 1 : 2, true);
    else if (model->_result.winner == 2)
        table->showCardBG(model->_bankerCard.size() == 3 ? 4 : 3, true);
}
