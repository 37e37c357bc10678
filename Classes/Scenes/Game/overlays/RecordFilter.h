// The player filter of the host's commission records: a drop-down list under the search
// box with each winner of the current commission lines once, the largest commission total
// at the top. A touched row hides the filter and hands its name to the callback; a touch
// that ends outside the list only hides it. The rows are taken when it is shown. The
// commission records make it on first use and keep it. It does not take the back key.
// Main thread only.
//
// Widget names: "filter_list", and in each row "stripe", "name".
#pragma once

#include "Scenes/Game/overlays/CommissionRules.h"
#include "engine/scene/Layer.h"
#include "engine/ui/extension/TableView.h"
#include "engine/ui/extension/TableViewCell.h"
#include "engine/ui/extension/TableViewDataSource.h"
#include "engine/ui/extension/TableViewDelegate.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class EventListenerTouchOneByOne;
class Label;
class Sprite;
} // namespace engine

class GameFilterCell : public engine::extension::TableViewCell {
public:
    ENGINE_CREATE_FUNC(GameFilterCell)

    void updateInfo(int row, const FilterPlayer& player);

    engine::Sprite* getStripe() const { return m_stripe; }
    engine::Label* getNameLabel() const { return m_name; }

protected:
    GameFilterCell() = default;
    bool init() override;

private:
    void initUI();

    engine::Sprite* m_stripe = nullptr;
    engine::Label* m_name = nullptr;
};

class RecordFilter : public engine::Layer,
                     public engine::extension::TableViewDataSource,
                     public engine::extension::TableViewDelegate {
public:
    using FilterCallback = std::function<void(std::string name)>;

    static constexpr float kRowWidth = 564;
    static constexpr float kRowHeight = 58;
    static constexpr float kListHeight = 977;

    ENGINE_CREATE_FUNC(RecordFilter)
    ~RecordFilter() override;

    void setFilterCallback(FilterCallback callback) { m_filterCallback = std::move(callback); }
    void show();
    void hide();
    // Takes the current commission lines again and reloads the list.
    void updateData();

    const std::vector<FilterPlayer>& rows() const { return m_rows; }
    // Where the list shows, in this layer's space.
    engine::Rect listArea() const;
    engine::extension::TableView* getList() const { return m_list; }

    engine::Size tableCellSizeForIndex(engine::extension::TableView* table, ssize_t idx) override;
    engine::extension::TableViewCell* tableCellAtIndex(
        engine::extension::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::extension::TableView* table) override;
    void tableCellTouched(
        engine::extension::TableView* table, engine::extension::TableViewCell* cell) override;

protected:
    RecordFilter() = default;
    bool init() override;

private:
    void initUI();
    void initEvent();

    engine::extension::TableView* m_list = nullptr;
    std::vector<FilterPlayer> m_rows;
    FilterCallback m_filterCallback;
    engine::EventListenerTouchOneByOne* m_touchListener = nullptr;
};
