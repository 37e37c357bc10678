// The store's VIP pane: four cards (VIP levels 1 to 4) with price and days, the chosen
// card's price beside the buy button, and a table of six privileges per level 0 to 4 read
// from the VIP configuration, whose entry i is level i. Buying asks for confirmation and
// sends the card's id; a second confirmation is not sent while the first awaits its answer.
// A card or level the configuration lacks shows nothing and cannot be bought. Main thread.
#pragma once

#include "Scenes/Home/account/AnswerLock.h"
#include "common/ConfigRecords.h"
#include "common/MessageListeners.h"

#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"
#include "engine/ui/extension/TableView.h"
#include "engine/ui/extension/TableViewCell.h"
#include "engine/ui/extension/TableViewDataSource.h"
#include "engine/ui/extension/TableViewDelegate.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Sprite;
namespace ui {
class Button;
class RadioButtonGroup;
class Text;
class Widget;
} // namespace ui
} // namespace engine

struct VipCellData {
    static constexpr int kLevels = 5;
    VipCellData() = default;
    std::string title;
    bool shownAsMarks = false;
    std::array<int, kLevels> values {};
};

class VipInfoCell : public engine::extension::TableViewCell {
public:
    ENGINE_CREATE_FUNC(VipInfoCell)
    void upateInfo(const VipCellData& row, unsigned index);

protected:
    VipInfoCell() = default;
    bool init() override;

private:
    void initUI();
    void initEvent() { }

    engine::ui::Widget* m_light = nullptr;
    engine::ui::Text* m_title = nullptr;
    std::array<engine::ui::Text*, VipCellData::kLevels> m_numbers {};
    std::array<engine::Sprite*, VipCellData::kLevels> m_marks {};
};

class VIPPurchasePage : public engine::Layer,
                        public engine::extension::TableViewDataSource,
                        public engine::extension::TableViewDelegate {
public:
    static constexpr int kCards = 4;
    static constexpr int kRows = 6;
    static constexpr float kRowHeight = 76;
    enum class GoodsType { DIAMOND, CHIPS, VIP };

    ENGINE_CREATE_FUNC(VIPPurchasePage)
    ~VIPPurchasePage() override;
    bool init() override;

    void initUI();
    void initEvent();
    void onTouchPurchase(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void setGoodsType(GoodsType type);
    void showLoading() { }
    void hideLoading() { }

    engine::ui::RadioButtonGroup* getCardGroup() const { return m_cardGroup; }
    engine::extension::TableView* getPrivileges() const { return m_privileges; }
    const std::array<VipCellData, kRows>& getRows() const { return m_rows; }
    bool isPurchaseAwaited() const { return m_purchase.isHeld(); }

    engine::Size tableCellSizeForIndex(engine::extension::TableView*, ssize_t) override;
    engine::Size cellSizeForTable(engine::extension::TableView*) override;
    engine::extension::TableViewCell* tableCellAtIndex(
        engine::extension::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::extension::TableView*) override { return kRows; }
    void tableCellTouched(engine::extension::TableView*, engine::extension::TableViewCell*) override { }

protected:
    VIPPurchasePage() = default;

private:
    // The configuration entry of a card (index 0 to 3 is level 1 to 4); null when missing.
    const VipCfg* cardEntry(int card) const;
    void showCardPrice(int card);

    engine::extension::TableView* m_privileges = nullptr;
    engine::ui::RadioButtonGroup* m_cardGroup = nullptr;
    engine::ui::Text* m_price = nullptr;
    engine::ui::Button* m_buy = nullptr;
    GoodsType m_goodsType = GoodsType::VIP;
    std::array<VipCellData, kRows> m_rows;
    std::vector<VipCfg> m_levels;
    MessageListeners m_listeners;
    AnswerLock m_purchase; // one purchase at a time
};
