// One player's gifts from the table's gift ranking: the player's nickname and one row per
// gift kind (icon, name, count), sorted by gift id. Made by the ranking for each detail
// answer and added over it; a touch on the background or the close button removes it.
// Main thread only.
#pragma once

#include "Scenes/Game/overlays/BaseView.h"
#include "base/KeyboardDispatcherDelegate.h"

// One gift line of a player's detail.
struct GiftInfo {
    int nGiftID = 0; // the "ID" of a gift configuration row
    int count = 0;
};

class GiftTableView : public BaseView, public KeyboardDispatcherDelegate {
public:
    static constexpr const char* kLayoutFile = "UIGameGiftTable.csb";

    ENGINE_CREATE_FUNC(GiftTableView)

    // While it is on the stage the back key closes it, as its background does.
    bool onKeyReleased() override;
    void onEnter() override;
    void onExit() override;

    // Fills the rows from a detail answer; the message is read from its first body field
    // and left there for the listeners after this one.
    void refreshListView(engine::EventCustom* event);
    void onTouchBack();

protected:
    GiftTableView() = default;
    bool init() override;

private:
    void initData() { }
    void initUI();
    void initEvent() { }
};
