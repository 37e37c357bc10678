/*
 * Turns a scene id into the running scene: the id is checked, the keyboard delegates are cleared,
 * the scene is built, recorded and handed to the director. Both id checks return before anything
 * has changed. The build comes before the record, so a scene under construction still reads the
 * previous id and scene from RunningScene.
 */
#include "SceneSwitcher.h"

#include "Scenes/Game/scene/DealerScene.h"
#include "Scenes/Game/scene/GameScene.h"
#include "Scenes/GameBJL/GameBJLScene.h"
#include "Scenes/Home/lobby/HomeScene.h"
#include "base/KeyboardDispatcher.h"
#include "launch/LaunchScene.h"
#include "login/LoginScene.h"

#include "engine/base/Console.h"
#include "engine/base/Diagnostics.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

engine::Scene* buildScene(int id)
{
    switch (id) {
    case SCENE_LOGIN:
        return LoginScene::create();
    case SCENE_HOME:
        return HomeScene::create();
    case SCENE_GAME:
        return GameScene::create();
    case SCENE_LAUNCH:
        return LaunchScene::create();
    case SCENE_BJL:
        return GameBJLScene::getInstance();
    case SCENE_DEALER:
        return DealerScene::create();
    default:
        return nullptr;
    }
}

} // namespace

engine::Scene* SceneSwitcher::switchScene(int id)
{
    if (id == RunningScene::getId())
        return nullptr;
    // The bounds rely on SCENE_LOGIN being the lowest id and SCENE_DEALER the highest; an id
    // outside them is refused here even if buildScene has a case for it.
    if (id < SCENE_LOGIN || id > SCENE_DEALER) {
        ENGINE_ASSERT(false, "SceneSwitcher::switchScene: no scene has this id");
        return nullptr;
    }
    // The old scene's delegates go before the new scene registers its own.
    KeyboardDispatcher::getInstance()->clear();

    engine::Scene* scene = buildScene(id);
    if (!scene) {
        // The engine is never handed a null scene; the old one keeps running.
        engine::log("SceneSwitcher::switchScene: scene %d could not be built", id);
        return nullptr;
    }
    RunningScene::record(id, scene);

    engine::Director* director = engine::Director::getInstance();
    // With no scene running there is nothing to replace, so the director is started with this one.
    if (director->getRunningScene())
        director->replaceScene(scene);
    else
        director->runWithScene(scene);
    return scene;
}
