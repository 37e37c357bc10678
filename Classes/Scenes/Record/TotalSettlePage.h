// Three small pages around the records: the lobby's settlement tab (its own title bar over
// the monthly game records and the baccarat settlement history of request type 1, with the
// one button that leads to the other tab), the settlement help pop-up with its two text
// panels, and the statistics chooser (poker or baccarat statistics). Main thread only.
//
// Widget names: "TotalSettlePage" with "btnNode"/"pokeBtn", "baccaratBtn" (moved onto the
// title bar "settle_titlebar"); "Greeting_popups" with "history_top_txt",
// "history_top_Settlement_txt", "close"; "StatisticsTypePage" with "Button_dezhou",
// "Button_baijile".
#pragma once

#include "common/TitleWithBackLayer.h"

#include "engine/scene/Layer.h"

#include <functional>

class DeskSettlementPage;
class GameRecordPage;

namespace engine::ui {
class Button;
}

class TotalSettlePage : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(TotalSettlePage)
    void show();
    void hide();
    void selectPoker();
    void selectBaccarat();
    GameRecordPage* getPokerSettlePage() const { return m_pokerPage; }
    DeskSettlementPage* getBaccaratSettlePage() const { return m_baccaratPage; }
    engine::ui::Button* getPokerButton() const { return m_pokeBtn; }
    engine::ui::Button* getBaccaratButton() const { return m_baccaratBtn; }

protected:
    TotalSettlePage() = default;
    bool init() override;

private:
    void initUI();
    void initEvent();

    engine::Node* m_btnNode = nullptr;
    engine::ui::Button* m_pokeBtn = nullptr;
    engine::ui::Button* m_baccaratBtn = nullptr;
    GameRecordPage* m_pokerPage = nullptr;
    DeskSettlementPage* m_baccaratPage = nullptr;
};

class SettleHelperPage : public engine::Layer {
public:
    enum ShowType : int { kFirstPanel = 0, kSecondPanel = 1 };

    ENGINE_CREATE_FUNC(SettleHelperPage)
    // Any other value hides both panels.
    void setShowType(int type);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

protected:
    SettleHelperPage() = default;
    bool init() override;

private:
    engine::Node* m_root = nullptr;
    engine::Node* m_firstPanel = nullptr;
    engine::Node* m_secondPanel = nullptr;
};

class StaticTypePage : public TitleWithBackLayer {
public:
    ENGINE_CREATE_FUNC(StaticTypePage)
    void show() override;
    void setKelvoBtnClick(std::function<void()> callback) { m_pokerCallback = std::move(callback); }
    void setBaijieleBtnClick(std::function<void()> callback) { m_baccaratCallback = std::move(callback); }

protected:
    StaticTypePage() = default;
    using TitleWithBackLayer::init;
    bool init() override;

private:
    engine::Node* m_root = nullptr;
    std::function<void()> m_pokerCallback;
    std::function<void()> m_baccaratCallback;
};
