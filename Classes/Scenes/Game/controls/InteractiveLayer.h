// The local player's control strip at the bottom of the table, with the table's own
// buttons and the in-table menu. During the player's turn it shows fold, one check / call
// / all-in button with the countdown ring, the raise slider, three quick raises and the
// add-time button; while the player waits, the two automatic-action toggles. Betting
// actions go to the table model; every other command goes to the table scene through
// InterfaceDelegate. The table scene creates one bar, sets itself as its delegate and
// drives it (turn opened and closed, countdown, seated or not, club table). Main thread.
//
// Touches while the menu is open: its entries first; anything else only closes the menu
// (the touch is swallowed, so nothing under it reacts). The back key closes an open menu.
#pragma once

#include "base/KeyboardDispatcherDelegate.h"
#include "common/MessageListeners.h"

#include "engine/scene/Layer.h"

#include <map>
#include <vector>

class AddTimeView;
class BetControlSlider;
class InterfaceDelegate;
class MsgBox;

namespace engine {
class EventListenerTouchOneByOne;
class Label;
class Node;
class ParticleBatchNode;
class ProgressTimer;
namespace ui {
class Button;
class Layout;
} // namespace ui
} // namespace engine

class InteractiveLayer : public engine::Layer, public KeyboardDispatcherDelegate {
public:
    // What each button reports at the end of a touch.
    enum BtnID : int {
        kBtnFold = 1,
        kBtnCall = 2,
        kBtnRaise = 3,
        kBtnSetting = 4,
        kBtnChat = 6,
        kBtnReview = 7,
        kBtnShare = 8,
        kBtnGift = 9,
        kBtnRecord = 11,
        kBtnApply = 12,
        kBtnMenuStandup = 100,
        kBtnMenuHost = 101,
        kBtnMenuType = 102,
        kBtnMenuBring = 103,
        kBtnMenuShare = 104,
        kBtnMenuInvite = 105,
        kBtnMenuSound = 106,
        kBtnMenuQuit = 107,
        kBtnMenuEnd = 108,
    };
    static constexpr int kMenuEntryCount = 9;

    ENGINE_CREATE_FUNC(InteractiveLayer)
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onKeyReleased() override;

    void setDelegate(InterfaceDelegate* delegate) { m_delegate = delegate; }

    // --- the turn ------------------------------------------------------------------------
    void showActionBtn();
    // Countdown ring to 0 %, controls and slider hidden; an open fold confirmation is
    // taken away unanswered.
    void HideActionBtn();
    void showAutoOperation();
    void updateAutoOperation();
    void hideAutoOperation();
    void resetGame();
    // percent: the share of the turn's time left, 0..100.
    void updateProgressTimer(float percent);

    // --- the table's state -------------------------------------------------------------
    void setPlayerSitdown(bool seated);
    void setClubMatch();
    void setMute(bool soundOn);
    void showMenu();
    void hideMenu();

    // --- what the table scene and the tests look at --------------------------------------
    bool isMenuOpen() const;
    const std::vector<int>& getRaiseSteps() const { return m_raiseSteps; }
    BetControlSlider* getSlider() const { return m_slider; }
    AddTimeView* getAddTimeView() const { return m_addTimeView; }
    engine::Node* getActionLayer() const { return m_actionLayer; }
    engine::ProgressTimer* getCountdownRing() const { return m_countdownRing; }
    engine::ParticleBatchNode* getRingHeadBatch() const { return m_ringHeadBatch; }
    engine::ParticleBatchNode* getRingTrailBatch() const { return m_ringTrailBatch; }
    engine::ui::Button* getMenuButton(int id) const;
    MsgBox* getFoldConfirmation() const { return m_foldConfirmation; }

protected:
    InteractiveLayer() = default;
    ~InteractiveLayer() override;

private:
    void buildTableButtons();
    void buildActionControls();
    void buildAutoToggles();
    void buildMenu();
    void buildApplicationsButton();
    engine::ui::Button* makeButton(
        const char* picture, const char* name, const engine::Vec2& position, engine::Node* parent, int id);
    void wireButton(engine::ui::Button* button, int id);

    void onButton(int id);
    void onFold();
    void onRaiseButton();
    void onQuickRaise(int index);
    void onAutoToggle(bool fold);
    void onSliderValue(int position);
    void onSliderConfirm();
    // The last step goes all in, the others between 0 and it raise; 0 sends nothing.
    void requestPosition(int position);
    void setCallFace(int call, int chips);
    void setQuickRaises(int call, int unit, int chips);
    void forgetFoldConfirmation(bool takeAway);
    void refreshApplicationsButton();
    bool isOwner() const;

    BetControlSlider* m_slider = nullptr;
    engine::ui::Button* m_settingButton = nullptr;
    engine::ui::Button* m_reviewButton = nullptr;
    engine::ui::Button* m_shareButton = nullptr;
    engine::ui::Button* m_recordButton = nullptr;
    engine::ui::Button* m_voiceButton = nullptr;
    engine::ui::Button* m_chatButton = nullptr;
    engine::ui::Button* m_giftButton = nullptr;
    engine::ui::Button* m_applicationsButton = nullptr;
    engine::ui::Button* m_foldButton = nullptr;
    engine::ui::Button* m_callButton = nullptr;
    engine::ui::Button* m_raiseButton = nullptr;
    engine::ui::Button* m_autoFoldToggle = nullptr;
    engine::ui::Button* m_autoCallToggle = nullptr;
    engine::Label* m_autoCallLabel = nullptr;
    engine::Label* m_callLabel = nullptr;
    engine::Node* m_actionLayer = nullptr;
    engine::ProgressTimer* m_countdownRing = nullptr;
    engine::ParticleBatchNode* m_ringTrailBatch = nullptr;
    engine::ParticleBatchNode* m_ringHeadBatch = nullptr;
    AddTimeView* m_addTimeView = nullptr;
    engine::Node* m_menuRoot = nullptr;
    engine::ui::Layout* m_menuPanel = nullptr;
    std::map<int, engine::ui::Button*> m_menuButtons;
    engine::EventListenerTouchOneByOne* m_menuTouchListener = nullptr; // the dispatcher holds it
    std::vector<int> m_raiseSteps;
    engine::ui::Button* m_quickRaiseButtons[3] = {};
    // NOTE: the box lives in the running scene; it is retained while kept here, so that a
    // box closed by other means (a scene switch) is never touched dead.
    MsgBox* m_foldConfirmation = nullptr;
    MessageListeners m_listeners; // "ApplyChipCountChange", removed with the bar
    InterfaceDelegate* m_delegate = nullptr;
};
