/*
 * Runs the room's function buttons and the voice channel that goes with them. init attaches the
 * layout, decides which buttons show by comparing the creator's id with the own account, then
 * wires the touches. Entering the scene joins the creator's channel through switchLiveRoom, the
 * switch button moves between the two channels, and onExit closes the voice link. The scene,
 * table, model and controller are reached through peekInstance and tested for null before use.
 */
#include "Scenes/GameBJL/GameOperationLayer.h"

#include "ClientCom/AudioManager.h"
#include "Scenes/GameBJL/BJLConfig.h"
#include "Scenes/GameBJL/GameBJLScene.h"
#include "Scenes/GameBJL/GameController.h"
#include "Scenes/GameBJL/GameLayer.h"
#include "Scenes/GameBJL/GameModel.h"
#include "Scenes/GameBJL/GameModelEvent.h"
#include "Scenes/GameBJL/GameRecordPanel.h"
#include "Scenes/GameBJL/RoomLayout.h"
#include "common/ConfigManager.h"
#include "common/RunningScene.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"
#include "common/UserData.h"
#include "common/VoiceChannelLinks.h"

#include "engine/audio/AudioEngine.h"
#include "engine/ui/Button.h"

#include <new>

namespace {

// Holds the layer between getInstance calls. The destructor sets it back to null, so peekInstance
// does not hand out a destroyed layer.
GameOperationLayer* s_layer = nullptr;

// Gives 0 without a model; an account id other than 0 then counts as a player, not as the creator.
unsigned int creatorOfRoom()
{
    GameModel* model = GameModel::peekInstance();
    return model ? model->_roomInfo.creatorId : 0;
}

// Gives 0 without a model as well as for a room with no live channel; switchLiveRoom refuses the
// switch in both cases.
unsigned int liveChannelOfRoom()
{
    GameModel* model = GameModel::peekInstance();
    return model ? model->_roomInfo.liveChannelId : 0;
}

} // namespace

GameOperationLayer* GameOperationLayer::getInstance()
{
    // The constructor and destructor are protected, so the helper gets both as lambdas written
    // inside a member. The nothrow form gives null instead of an exception when memory runs out.
    return bjlroom::recordedInstance(
        s_layer, [] { return new (std::nothrow) GameOperationLayer(); },
        [](GameOperationLayer* layer) { delete layer; });
}

GameOperationLayer* GameOperationLayer::peekInstance()
{
    return s_layer;
}

GameOperationLayer::~GameOperationLayer()
{
    // Only the recorded layer clears the pointer; another instance going away must not erase it.
    if (s_layer == this)
        s_layer = nullptr;
}

bool GameOperationLayer::init()
{
    if (!engine::Layer::init())
        return false;
    // m_root has to be attached before the next two calls, because both look up their widgets
    // under it.
    bjlroom::attachLayout(this, m_root, kLayout);
    initUI();
    initTouchEvent();
    return true;
}

SmartWidget GameOperationLayer::getWidget(const std::string& name)
{
    return bjlroom::findWidget(m_root, kLayout, name);
}

void GameOperationLayer::initUI()
{
    // Exactly one of the close and exit buttons is asked to show. With creator 7, account 7 gets
    // the close button, while account 9 gets the exit button and the channel switch.
    const unsigned int creator = creatorOfRoom();
    const unsigned int self = UserData::getInstance()->getAccountID();
    if (SmartWidget button = getWidget("Button_change_type"))
        button->setVisible(creator != self);
    showSettingMenu(false);
    showSettingClose(creator == self);
    showSettingExit(creator != self);
    showSoundButton(AudioManager::getInstance()->isBackMusicOn());
}

void GameOperationLayer::initTouchEvent()
{
    // Pairs widget names of the layout with their handlers; the spelling has to match the layout.
    // "muen_Panel" is the settings menu itself, so a touch on it closes the menu.
    const bjlroom::ButtonWire<GameOperationLayer> wires[] = {
        { "Button_gift", &GameOperationLayer::onTouchGift },
        { "Button_change_type", &GameOperationLayer::onTouchSwitchLiveRoom },
        { "Button_Baccarat_Record", &GameOperationLayer::onTouchBJLRound },
        { "Button_share", &GameOperationLayer::onTouchShare },
        { "Button_muen", &GameOperationLayer::onTouchSetting },
        { "muen_Panel", &GameOperationLayer::onTouchSettingMenuBG },
        { "Button_closemuise", &GameOperationLayer::onTouchSettingSound },
        { "Button_closeroom", &GameOperationLayer::onTouchSettingClose },
        { "Button_exitroom", &GameOperationLayer::onTouchSettingExit },
    };
    bjlroom::wireButtons(this, m_root, kLayout, wires);
}

void GameOperationLayer::onEnter()
{
    engine::Layer::onEnter();
    // m_liveRoom starts as LIVE_ROOM_NONE, so the first entry is not stopped by the same-type
    // test.
    switchLiveRoom(LIVE_ROOM_CREATOR);
    GameModelEvent* hub = GameModelEvent::getInstance();
    // The microphone is muted while the application is away and goes back on return to the
    // state the channel gave it: a listener stays muted.
    hub->appEnterBackground.connect(this, [](engine::EventCustom*) { voicechannel::mute(true); });
    // m_muted is read when the event fires, not when it is connected, so a channel switch made
    // since then counts.
    hub->appEnterForeground.connect(this, [this](engine::EventCustom*) { voicechannel::mute(m_muted); });
}

void GameOperationLayer::onExit()
{
    // The handlers are registered under this, and the second one reads a member through it, so
    // they must not outlive the layer's time in the scene.
    GameModelEvent* hub = GameModelEvent::getInstance();
    hub->appEnterBackground.disconnect(this);
    hub->appEnterForeground.disconnect(this);
    voicechannel::close();
    voicechannel::visible(false);
    engine::Layer::onExit();
}

// Joins the channel of the given type, or does nothing if it is already the current one or
// isUnReviewedVersion() is false.
void GameOperationLayer::switchLiveRoom(LiveRoomType type)
{
    if (!ConfigManager::isUnReviewedVersion() || type == m_liveRoom)
        return;
    const unsigned int creator = creatorOfRoom();
    const unsigned int self = UserData::getInstance()->getAccountID();
    if (type == LIVE_ROOM_CREATOR) {
        voicechannel::visible(true);
        // The creator speaks: a broadcaster joins with the microphone on.
        m_muted = self != creator;
        // The microphone is set before joining, so a listener does not enter with it on. With
        // creator 7, account 7 broadcasts in channel "7" and account 9 listens there muted.
        voicechannel::mute(m_muted);
        if (self == creator)
            voicechannel::broadcast(std::to_string(creator));
        else
            voicechannel::audience(std::to_string(creator));
    } else {
        const unsigned int live = liveChannelOfRoom();
        if (live == 0) {
            // The return below leaves m_liveRoom and the joined channel as they were, so the next
            // touch tries the live channel again.
            if (GameLayer* table = GameLayer::peekInstance())
                table->softText(TextTable::getInstance()->getTextByID("live_switch_fail"));
            return;
        }
        voicechannel::visible(true);
        // Everyone is a listener in the live channel, whoever created the room.
        m_muted = true;
        voicechannel::mute(m_muted);
        voicechannel::audience(std::to_string(live));
    }
    m_liveRoom = type;
}

void GameOperationLayer::showSettingMenu(bool show)
{
    if (SmartWidget menu = getWidget("muen_Panel"))
        menu->setVisible(show);
}

void GameOperationLayer::showSettingExit(bool show)
{
    if (SmartWidget button = getWidget("Button_exitroom"))
        button->setVisible(show);
}

void GameOperationLayer::showSettingClose(bool show)
{
    if (SmartWidget button = getWidget("Button_closeroom"))
        button->setVisible(show);
}

// While music is on the button takes the "sound_off_png" picture, and the other way round. An
// empty setting keeps the present picture.
void GameOperationLayer::showSoundButton(bool musicOn)
{
    auto* button = dynamic_cast<engine::ui::Button*>(getWidget("Button_closemuise").get());
    if (!button)
        return;
    const std::string picture
        = BJLConfig::getInstance()->getString(musicOn ? "sound_off_png" : "sound_on_png", "");
    if (!picture.empty())
        button->loadTextureNormal(picture);
}

void GameOperationLayer::onTouchGift(engine::Ref*)
{
    if (GameBJLScene* scene = GameBJLScene::peekInstance())
        scene->onTouchGift();
}

void GameOperationLayer::onTouchSwitchLiveRoom(engine::Ref*)
{
    // Any state other than the creator's channel, LIVE_ROOM_NONE included, leads to the creator's
    // channel.
    switchLiveRoom(m_liveRoom == LIVE_ROOM_CREATOR ? LIVE_ROOM_LIVE : LIVE_ROOM_CREATOR);
}

void GameOperationLayer::onTouchBJLRound(engine::Ref*)
{
    GameBJLScene* scene = GameBJLScene::peekInstance();
    // The panel is created only when there is a scene to take it as a child.
    GameRecordPanel* panel = scene ? GameRecordPanel::create() : nullptr;
    if (panel)
        scene->addChild(panel);
}

void GameOperationLayer::onTouchShare(engine::Ref*)
{
    if (GameBJLScene* scene = GameBJLScene::peekInstance())
        scene->onTouchShare();
}

void GameOperationLayer::onTouchSetting(engine::Ref*)
{
    showSettingMenu(true);
}

void GameOperationLayer::onTouchSettingMenuBG(engine::Ref*)
{
    showSettingMenu(false);
}

void GameOperationLayer::onTouchSettingSound(engine::Ref*)
{
    showSettingMenu(false);
    AudioManager* audio = AudioManager::getInstance();
    // Read before anything changes, since it decides both what to stop and the new state. Music
    // and effects share one switch: the music's state sets both flags.
    const bool wasOn = audio->isBackMusicOn();
    const bool on = !wasOn;
    if (wasOn) {
        audio->stopBackMusic();
        audio->stopAllSounds();
    }
    audio->turnOnBackMusic(on);
    audio->turnOnSound(on);
    showSoundButton(on);
    if (on)
        audio->playBackMusic("game_bgm");
}

void GameOperationLayer::onTouchSettingClose(engine::Ref*)
{
    showSettingMenu(false);
    leaveRoom(true);
}

void GameOperationLayer::onTouchSettingExit(engine::Ref*)
{
    showSettingMenu(false);
    leaveRoom(false);
}

void GameOperationLayer::leaveRoom(bool close)
{
    // The request goes out first, while the model still exists: without a controller, the branch
    // below destroys the model itself.
    if (GameModel* model = GameModel::peekInstance()) {
        if (close)
            model->RequestCloseRoom();
        else
            model->RequestLeave();
    }
    if (GameController* root = GameController::peekInstance())
        root->endGame();
    else
        GameModel::destroyInstance();
    ui::switchScene(SCENE_HOME);
}
