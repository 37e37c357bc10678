#include "Scenes/Game/GameScene.h"

#include "Scenes/Game/GameData.h"

bool GameScene::init()
{
    if (!engine::Scene::init())
        return false;
    GameData::getInstance()->RegGameScene(this);
    return true;
}

void GameScene::onEnter()
{
    engine::Scene::onEnter();
    GameData::getInstance()->RegCallBackFun();
}

void GameScene::onExit()
{
    // NOTE: no model is made here: the engine's teardown may take the scene off the stage
    // after the model is gone.
    if (GameData* model = GameData::peekInstance()) {
        model->UnRegCallBackFun();
        if (model->getGameScene() == this)
            model->UnRegGameScene();
    }
    engine::Scene::onExit();
}

GameScene::~GameScene()
{
    // A scene made and never shown must not stay registered once it is gone.
    GameData* model = GameData::peekInstance();
    if (model && model->getGameScene() == this)
        model->UnRegGameScene();
}
