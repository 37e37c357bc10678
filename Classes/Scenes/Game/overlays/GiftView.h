// The gift picker over the poker table (or the baccarat room): the configured gifts on two
// pages of eight buttons with icon, price and currency, the player's diamonds and tickets,
// six fixed counts in a menu, and the send button. A send checks price x count against the
// balance of the gift's currency and asks the game server for that gift and count; the
// answer and the room's notice are the gift notices' (GiftInfoView). A new picker is made
// for each press of a gift button; it removes itself after a send or a touch on its
// background. Main thread only.
//
//   if (GiftView* gifts = GiftView::create())
//       scene->addChild(gifts, 768);
#pragma once

#include "Scenes/Game/overlays/BaseView.h"
#include "base/KeyboardDispatcherDelegate.h"
#include "common/ConfigRecords.h"

#include <vector>

namespace engine::ui {
class Button;
class PageView;
class Widget;
} // namespace engine::ui

class GiftView : public BaseView, public KeyboardDispatcherDelegate {
public:
    static constexpr const char* kLayoutFile = "UIGameGift.csb";

    ENGINE_CREATE_FUNC(GiftView)

    // While it is on the stage the back key closes it, as its background does.
    bool onKeyReleased() override;
    void onEnter() override;
    void onExit() override;

    // Removes the picker from its parent.
    void close();

    void chooseGift(int index);
    void chooseSendX(int index);
    void showSendMenu(bool show);
    void refreshPageView();
    void refreshPageViewIdx();
    void refreshSelfInfo();

    int getChosenGift() const { return m_giftIndex; }
    int getChosenCount() const { return m_countIndex; }
    // The gifts on the buttons, button i showing gift i.
    const std::vector<GiftCfg>& offered() const { return m_gifts; }
    // The button of gift i on its page; null past the offered gifts.
    engine::ui::Button* giftButton(int index) const;

protected:
    GiftView() = default;
    bool init() override;

private:
    void initData();
    void initUI();
    void initEvent() { }
    void onTouchSend();
    void onPageViewEvent();

    int m_countIndex = 0;
    int m_giftIndex = 0;
    std::vector<GiftCfg> m_gifts;
    engine::ui::PageView* m_pageView = nullptr;
    engine::ui::Button* m_sendButton = nullptr;
};
