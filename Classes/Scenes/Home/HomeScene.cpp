/*
 * Starts the plain engine scene and remembers the last ask for the profile page.
 */
#include "Scenes/Home/HomeScene.h"

bool HomeScene::init()
{
    return engine::Scene::init();
}

void HomeScene::showModifyInfoPageWith(bool showBack)
{
    m_modifyInfoAsked = true;
    m_modifyInfoBackShown = showBack;
}
