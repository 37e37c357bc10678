// The table host's settings pop-up over the running table: the buy-in approval switch and
// the bring-in range slider, shown with the values the table model holds. The confirm
// button sends both to the game server; its answer closes the pop-up with a toast telling
// the outcome. A touch beginning outside the panel closes it without sending anything; no
// touch reaches the table below, and the back key is left to the views under it. Made anew
// at each press of the menu entry; nobody keeps it. Main thread only.
//
//   scene->addChild(MatchManagerSettingView::create(), 512);
//
// Widget names: the layout's "BACKGROUND" and "BUTTON_OK", and "range_slider" and
// "approval_switch" (in the panel).
#pragma once

#include "common/CoverLayer.h"
#include "common/MessageListeners.h"

class MutilValueSelector;
class Switcher;

namespace engine {
class Node;
namespace ui {
class Button;
}
} // namespace engine

class MatchManagerSettingView : public CoverLayer {
public:
    static constexpr const char* kLayoutFile = "UIGameHost.csb";
    static constexpr float kToastSeconds = 2;

    ENGINE_CREATE_FUNC(MatchManagerSettingView)
    ~MatchManagerSettingView() override;

    MutilValueSelector* getRangeSlider() const { return m_rangeSlider; }
    Switcher* getSwitch() const { return m_switch; }
    engine::Node* getPanel() const { return m_panel; }

protected:
    MatchManagerSettingView() = default;
    bool init() override;
    void onTouchBegan(engine::Touch* touch) override;

private:
    void initUI();
    void initEvent();
    void confirm();
    // Closes, then tells the outcome (the text is taken first: closing may free the view).
    void finish(const char* textId);

    MutilValueSelector* m_rangeSlider = nullptr;
    Switcher* m_switch = nullptr;
    engine::ui::Button* m_okButton = nullptr;
    MessageListeners m_listeners;
    engine::Node* m_panel = nullptr;
};
