// The baccarat room's function buttons from "Baccarat_function.csb": a gift, the share
// card, the road panel, the switch between the creator's voice channel and the room's live
// channel, and a settings menu with the sound switch and leaving (players) or closing the
// room (its creator). It joins the creator's channel when it enters the scene, leaves it
// when it leaves, and mutes the microphone while the application is in the background.
#pragma once

#include "base/SmartWidget.h"

#include "engine/scene/Layer.h"

#include <string>

// 1 the creator's own channel (named by the creator's id), 2 the room's live channel.
enum LiveRoomType : int {
    LIVE_ROOM_NONE = 0,
    LIVE_ROOM_CREATOR = 1,
    LIVE_ROOM_LIVE = 2,
};

class GameOperationLayer : public engine::Layer {
public:
    static constexpr const char* kLayout = "Baccarat_function.csb";

    static GameOperationLayer* getInstance();
    static GameOperationLayer* peekInstance();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void switchLiveRoom(LiveRoomType type);
    LiveRoomType getLiveRoom() const { return m_liveRoom; }
    void showSettingMenu(bool show);
    void showSettingExit(bool show);
    void showSettingClose(bool show);
    void showSoundButton(bool musicOn);
    SmartWidget getWidget(const std::string& name);

    void onTouchGift(engine::Ref* sender);
    void onTouchSwitchLiveRoom(engine::Ref* sender);
    void onTouchBJLRound(engine::Ref* sender);
    void onTouchShare(engine::Ref* sender);
    void onTouchSetting(engine::Ref* sender);
    void onTouchSettingMenuBG(engine::Ref* sender);
    void onTouchSettingSound(engine::Ref* sender);
    void onTouchSettingClose(engine::Ref* sender);
    void onTouchSettingExit(engine::Ref* sender);

protected:
    GameOperationLayer() = default;
    ~GameOperationLayer() override;

private:
    void initUI();
    void initTouchEvent();
    // Sends the leave or close request, ends the room and goes back to the lobby.
    void leaveRoom(bool close);

    LiveRoomType m_liveRoom = LIVE_ROOM_NONE;
    // The microphone's state as the channel last set it, given back after the background.
    bool m_muted = true;
    SmartWidget m_root;
};
