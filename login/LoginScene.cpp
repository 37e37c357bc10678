#include "login/LoginScene.h"

bool LoginScene::init()
{
    return engine::Scene::init();
}
