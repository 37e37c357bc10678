/*
 * Both stage hooks run the engine's own step first and then open or close the voice channel, so
 * broadcasting follows the stage.
 */
#include "Scenes/Game/scene/DealerScene.h"

#include "base/StringFormat.h"
#include "common/UserData.h"
#include "common/VoiceChannelLinks.h"

bool DealerScene::init()
{
    return engine::Scene::init();
}

void DealerScene::onEnter()
{
    engine::Scene::onEnter();
    voicechannel::broadcast(fmtstr("%d", static_cast<int>(UserData::getInstance()->getAccountID())));
}

void DealerScene::onExit()
{
    engine::Scene::onExit();
    voicechannel::close();
}
