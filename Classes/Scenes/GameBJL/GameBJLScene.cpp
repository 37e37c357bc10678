/*
 * Builds the baccarat room's node tree and keeps one live scene on record in a static pointer.
 * getInstance hands out the recorded scene or creates one, init stacks the child layers, and the
 * touch handlers add views on demand. The record does not own the scene: the engine's reference
 * count does, and the destructor takes the record back.
 */
#include "Scenes/GameBJL/GameBJLScene.h"

#include "Scenes/Game/overlays/ChatView.h"
#include "Scenes/Game/overlays/GameShareLayer.h"
#include "Scenes/Game/overlays/GiftInfoView.h"
#include "Scenes/Game/overlays/GiftListView.h"
#include "Scenes/Game/overlays/GiftView.h"
#include "Scenes/Game/overlays/PlayerHeadView.h"
#include "Scenes/GameBJL/GameLayer.h"
#include "Scenes/GameBJL/GameOperationLayer.h"

#include <new>

GameBJLScene* GameBJLScene::s_instance = nullptr;

GameBJLScene* GameBJLScene::getInstance()
{
    if (s_instance)
        return s_instance;
    GameBJLScene* scene = new (std::nothrow) GameBJLScene();
    if (!scene)
        return nullptr;
    // Recorded before init runs, so that a getInstance call made while the children are being
    // built finds this scene instead of starting another.
    s_instance = scene;
    if (!scene->init()) {
        delete scene; // the destructor clears the record
        return nullptr;
    }
    // Nothing here holds a reference after this: a caller that neither runs nor retains the scene
    // loses it when the pool drains.
    scene->autorelease();
    return scene;
}

GameBJLScene* GameBJLScene::peekInstance()
{
    return s_instance;
}

GameBJLScene::~GameBJLScene()
{
    if (s_instance == this)
        s_instance = nullptr;
}

bool GameBJLScene::init()
{
    if (!engine::Scene::init())
        return false;
    // In this order: each later child draws above the earlier ones.
    if ((m_table = GameLayer::getInstance()))
        addChild(m_table);
    if ((m_function = GameOperationLayer::getInstance()))
        addChild(m_function);
    if ((m_giftInfo = GiftInfoView::create()))
        addChild(m_giftInfo);
    if ((m_chat = ChatView::create()))
        addChild(m_chat);
    if ((m_head = PlayerHeadView::create())) {
        addChild(m_head);
        m_head->setGiftRankingMaker([](engine::EventCustom* answer) -> engine::Node* {
            GiftListView* ranking = GiftListView::create();
            if (ranking)
                ranking->refreshListView(answer);
            return ranking;
        });
    }
    return true;
}

void GameBJLScene::onTouchShare()
{
    if (!m_share && (m_share = GameShareLayer::create()))
        addChild(m_share);
    if (m_share)
        m_share->show();
}

void GameBJLScene::onTouchGift()
{
    if (GiftView* gifts = GiftView::create())
        addChild(gifts);
}
