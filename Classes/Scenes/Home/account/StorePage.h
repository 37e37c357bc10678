// The lobby's store: a bar with the player's four balances, the VIP time left and the VIP
// card, over the VIP pane on which cards are bought. Its listeners live as long as the page,
// so the bar stays current while the page is hidden. Main thread only.
#pragma once

#include "common/MessageListeners.h"
#include "common/TitleWithBackLayer.h"

#include <functional>

class VIPPurchasePage;
class WaitLayer;
namespace engine::ui {
class Text;
}

class StorePage : public TitleWithBackLayer {
public:
    enum SwitchBtnIdx { kDiamondPane = 0, kChipsPane = 1, kVipPane = 2 };

    ENGINE_CREATE_FUNC(StorePage)

    void initUI();
    void initEvent();
    void showPage(SwitchBtnIdx index);
    void updateVipInfo();
    void showLoading();
    void hideLoading();
    void onEnter() override { TitleWithBackLayer::onEnter(); }
    void onExit() override { TitleWithBackLayer::onExit(); }

    VIPPurchasePage* getVipPane() const { return m_vipPane; }
    // Tests: the clock in seconds for the VIP time (null: the system's).
    static void setClock(std::function<long long()> clock);

protected:
    StorePage() = default;
    ~StorePage() override;
    using TitleWithBackLayer::init;
    bool init() override;

private:
    void writeDiamonds();
    void writeChips();

    engine::ui::Text* m_vipTime = nullptr;
    engine::ui::Text* m_diamonds = nullptr;
    engine::ui::Text* m_chips = nullptr;
    engine::ui::Text* m_goldDiamonds = nullptr;
    engine::ui::Text* m_tickets = nullptr;
    engine::Sprite* m_vipCard = nullptr;
    VIPPurchasePage* m_vipPane = nullptr;
    MessageListeners m_listeners;
    WaitLayer* m_waitLayer = nullptr;
};
