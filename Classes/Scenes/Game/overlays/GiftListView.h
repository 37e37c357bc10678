// The table's gift ranking as the game server sends it: one row per player (rank, nickname,
// the number the server gives) and the total below, the first three ranks in colours of
// their own. Touching a row asks for that player's gifts, which open over the ranking
// (GiftTableView). The host's head block makes one for each ranking answer and adds it as
// its child; a touch on the background or the close image removes it. Main thread only.
//
//   GiftListView* ranking = GiftListView::create();
//   ranking->refreshListView(event);   // the answer's event, read from its first field
//   headView->addChild(ranking);
#pragma once

#include "Scenes/Game/overlays/BaseView.h"
#include "base/KeyboardDispatcherDelegate.h"
#include "engine/math/Color.h"

#include <string>

class GiftListView : public BaseView, public KeyboardDispatcherDelegate {
public:
    static constexpr const char* kLayoutFile = "UIGameGiftList.csb";
    // The name of the one player's gifts over the ranking: one at a time.
    static constexpr const char* kDetailName = "gift_detail";

    ENGINE_CREATE_FUNC(GiftListView)

    // While it is on the stage the back key closes it, as its background does.
    bool onKeyReleased() override;
    void onEnter() override;
    void onExit() override;

    // The rank colours of rows 1, 2, 3 and of every row below.
    static engine::Color3B rankColour(int rank);

    // Fills the rows from a ranking answer; the message is read from its first body field
    // and left there for the listeners after this one.
    void refreshListView(engine::EventCustom* event);
    void onTouchBack();
    // Asks for one player's gifts; the name is not sent.
    void onTouchItem(unsigned int playerId, const std::string& nickname);
    void onGiftDetailEvent(engine::EventCustom* event);

protected:
    GiftListView() = default;
    bool init() override;

private:
    void initData() { }
    void initUI();
    void initEvent();
};
