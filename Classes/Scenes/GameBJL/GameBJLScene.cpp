#include "Scenes/GameBJL/GameBJLScene.h"

#include <new>

GameBJLScene* GameBJLScene::s_instance = nullptr;

GameBJLScene* GameBJLScene::getInstance()
{
    if (s_instance)
        return s_instance;
    GameBJLScene* scene = new (std::nothrow) GameBJLScene();
    if (!scene)
        return nullptr;
    s_instance = scene;
    if (!scene->init()) {
        delete scene; // the destructor clears the record
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

GameBJLScene::~GameBJLScene()
{
    if (s_instance == this)
        s_instance = nullptr;
}

bool GameBJLScene::init()
{
    return engine::Scene::init();
}
