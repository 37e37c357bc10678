// The baccarat scene (scene 5): the betting table, the room's function layer, and the
// poker table's views it shares (arriving gifts, table chat, the creator's head block);
// on request the share card and a send-a-gift view. One lives while it is the running
// scene; leaving the room releases it, and the next room builds a new one.
#pragma once

#include "engine/scene/Scene.h"

class GameLayer;
class GameOperationLayer;
class PlayerHeadView;
class GiftInfoView;
class ChatView;
class GameShareLayer;

class GameBJLScene : public engine::Scene {
public:
    // The live baccarat scene, or a new one (null when it cannot initialise).
    static GameBJLScene* getInstance();
    static GameBJLScene* peekInstance();

    bool init() override;

    // The share card, made on the first call and shown on every call.
    void onTouchShare();
    // A new send-a-gift view on every call; it closes itself.
    void onTouchGift();

    GameLayer* getTableLayer() const { return m_table; }
    GameOperationLayer* getFunctionLayer() const { return m_function; }
    PlayerHeadView* getHeadView() const { return m_head; }
    GiftInfoView* getGiftInfoView() const { return m_giftInfo; }
    ChatView* getChatView() const { return m_chat; }
    GameShareLayer* getShareLayer() const { return m_share; }

protected:
    GameBJLScene() = default;
    // Clears the record, so that the next getInstance builds a new scene.
    ~GameBJLScene() override;

private:
    static GameBJLScene* s_instance;

    GameLayer* m_table = nullptr;
    GameOperationLayer* m_function = nullptr;
    PlayerHeadView* m_head = nullptr;
    GiftInfoView* m_giftInfo = nullptr;
    ChatView* m_chat = nullptr;
    GameShareLayer* m_share = nullptr;
};
