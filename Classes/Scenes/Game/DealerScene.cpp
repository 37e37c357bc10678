/*
 * Hands initialisation straight to the engine's scene and adds nothing to it.
 */
#include "Scenes/Game/DealerScene.h"

bool DealerScene::init()
{
    return engine::Scene::init();
}
