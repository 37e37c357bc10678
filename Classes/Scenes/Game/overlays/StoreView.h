// The store over the poker table: the products of the diamond store configuration in a
// list; touching one asks for confirmation and then asks the front-end server for it, so a
// player short of chips buys them without leaving the table. The table makes one on the
// first "E_S_ID_OPENSTORE" and shows it again later. While shown it takes every touch
// beside its own widgets and the back key; the close button and the back key hide it.
// Main thread only.
//
//   StoreView* store = StoreView::create();
//   scene->addChild(store, 256);
//   store->show();
#pragma once

#include "base/KeyboardDispatcherDelegate.h"
#include "common/ConfigRecords.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/extension/TableView.h"
#include "engine/ui/extension/TableViewCell.h"
#include "engine/ui/extension/TableViewDataSource.h"
#include "engine/ui/extension/TableViewDelegate.h"

#include <optional>
#include <string>

namespace engine {
class EventListenerTouchOneByOne;
class Label;
class Sprite;
namespace ui {
class Button;
}
} // namespace engine

// One product row.
class ProductCell : public engine::extension::TableViewCell {
public:
    ENGINE_CREATE_FUNC(ProductCell)
    void updateInfo(const ProductCfg& product);

protected:
    ProductCell() = default;
    bool init() override;

private:
    void initUI();
    void initEvent() { }

    engine::Sprite* m_background = nullptr;
    engine::Sprite* m_icon = nullptr;
    engine::Sprite* m_diamond = nullptr;
    engine::Label* m_name = nullptr;
    engine::Label* m_description = nullptr;
    engine::Label* m_price = nullptr;
};

class StoreView : public engine::LayerColor,
                  public engine::extension::TableViewDataSource,
                  public engine::extension::TableViewDelegate,
                  public KeyboardDispatcherDelegate {
public:
    static constexpr float kRowWidth = 620;
    static constexpr float kRowHeight = 170;

    ENGINE_CREATE_FUNC(StoreView)
    ~StoreView() override;

    void show();
    void hide();
    // Hides the store; the key is consumed.
    bool onKeyReleased() override;

    // The whole diamonds a product costs, as the request carries them; none for a price no
    // int holds (a broken configuration row).
    static std::optional<int> priceInDiamonds(const ProductCfg& product);
    // The confirmation's text for a product.
    static std::string confirmText(const ProductCfg& product);

    engine::extension::TableView* getList() const { return m_list; }

    engine::Size tableCellSizeForIndex(engine::extension::TableView* table, ssize_t idx) override;
    engine::extension::TableViewCell* tableCellAtIndex(
        engine::extension::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::extension::TableView* table) override;
    void tableCellTouched(
        engine::extension::TableView* table, engine::extension::TableViewCell* cell) override;

protected:
    StoreView() = default;
    bool init() override;

private:
    void initUI();
    void initEvent();

    engine::extension::TableView* m_list = nullptr;
    engine::Sprite* m_panel = nullptr;
    engine::ui::Button* m_closeButton = nullptr;
    engine::EventListenerTouchOneByOne* m_touchListener = nullptr;
};
