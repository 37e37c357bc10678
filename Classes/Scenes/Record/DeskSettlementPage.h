// The player's baccarat settlement for one period chosen in the fold-out time selector: a
// row per entry with its date or time, its count and its chips, and the sum of the chips
// above the list. Request type 0 is the stand-alone page (dates, rounds, chips won; help
// panel 1), type 1 the baccarat tab of the settlement tabs (times, hands, chip gain; help
// panel 0, shown in place). Each showing asks for the current period.
//
// A page takes only the settlement answers of its own request type: the other page's answer
// (both may be open) leaves its rows, sum and periods as they were. Main thread only.
//
// Widget names: the base's, "Baccarat_history" with "questionIcon", "time_txt",
// "hands_txt", "day_winnings_txt", "chipsShow"/"winnings_Number",
// "ticketsShow"/"match_chips_number", "generalize_txt", "settling_txt"; the list
// "settle_rows"; the selector "time_node"; in a row "timeText", "roundText", "valueText".
#pragma once

#include "Scenes/Home/model/BaccaratSettleRecords.h"
#include "common/MessageListeners.h"
#include "common/TitleWithBackLayer.h"

#include "engine/ui/extension/TableView.h"
#include "engine/ui/extension/TableViewCell.h"
#include "engine/ui/extension/TableViewDataSource.h"
#include "engine/ui/extension/TableViewDelegate.h"

#include <functional>
#include <vector>

class UnfoldedTimeNode;

namespace engine::ui {
class Text;
class Widget;
} // namespace engine::ui

class DeskSettlementCell : public engine::extension::TableViewCell {
public:
    ENGINE_CREATE_FUNC(DeskSettlementCell)
    void setInfo(const BaccaratSettleInfo& row);

protected:
    DeskSettlementCell() = default;
    bool init() override;

private:
    engine::ui::Text* m_time = nullptr;
    engine::ui::Text* m_round = nullptr;
    engine::ui::Text* m_value = nullptr;
};

class DeskSettlementPage : public TitleWithBackLayer,
                           public engine::extension::TableViewDataSource,
                           public engine::extension::TableViewDelegate {
public:
    enum RequestType : int { kPerDate = 0, kPerTable = 1 };
    static constexpr float kRowHeight = 75;

    ENGINE_CREATE_FUNC(DeskSettlementPage)
    void setRequestType(RequestType type);
    RequestType getRequestType() const { return m_requestType; }
    void setHelperCallback(std::function<void(int panel)> callback)
    {
        m_helperCallback = std::move(callback);
    }
    void show() override;
    void hide() override;

    const std::vector<BaccaratSettleInfo>& getRows() const { return m_rows; }
    engine::extension::TableView* getTable() const { return m_tableView; }
    UnfoldedTimeNode* getTimeNode() const { return m_timeNode; }

    engine::Size tableCellSizeForIndex(engine::extension::TableView*, ssize_t) override;
    engine::extension::TableViewCell* tableCellAtIndex(
        engine::extension::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::extension::TableView*) override;
    void tableCellTouched(engine::extension::TableView*, engine::extension::TableViewCell*) override { }

protected:
    DeskSettlementPage() = default;
    ~DeskSettlementPage() override;
    using TitleWithBackLayer::init;
    bool init() override;

private:
    void initUI();
    void initEvent();
    void onSettlement();

    engine::extension::TableView* m_tableView = nullptr;
    MessageListeners m_listeners;
    engine::Node* m_root = nullptr;
    engine::ui::Widget* m_questionIcon = nullptr;
    engine::ui::Text* m_timeTitle = nullptr;
    engine::ui::Text* m_handsTitle = nullptr;
    engine::ui::Text* m_winningsTitle = nullptr;
    engine::Node* m_chipsShow = nullptr;
    engine::ui::Text* m_winningsNumber = nullptr;
    engine::ui::Text* m_generalize = nullptr;
    engine::ui::Text* m_settling = nullptr;
    engine::Node* m_ticketsShow = nullptr;
    engine::ui::Text* m_matchChipsNumber = nullptr;
    RequestType m_requestType = kPerDate;
    UnfoldedTimeNode* m_timeNode = nullptr;
    std::function<void(int)> m_helperCallback;
    std::vector<BaccaratSettleInfo> m_rows;
};
