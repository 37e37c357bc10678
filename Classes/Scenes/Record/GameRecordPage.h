// The signed-in player's hold'em tables of one month, newest first, with the month's hands
// and result above them: months stepped with two arrows (no later than the current one),
// the list narrowed to the player's own tables, from which the month's commission page
// opens, and a touched row opening that table's bill. The page asks the records model for
// the month and its owner commission history and redraws when the model announces the
// history ("USER_MONTH_RECORD_BACK"). Main thread only.
#pragma once

#include "Scenes/Record/RecordRecords.h"
#include "common/MessageListeners.h"

#include "engine/scene/Layer.h"
#include "engine/ui/extension/TableView.h"
#include "engine/ui/extension/TableViewCell.h"
#include "engine/ui/extension/TableViewDataSource.h"
#include "engine/ui/extension/TableViewDelegate.h"

#include <ctime>
#include <functional>
#include <vector>

class AvartarView;

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

class RecordCell : public engine::extension::TableViewCell {
public:
    static constexpr const char* kLayout = "BillListItem.csb";

    ENGINE_CREATE_FUNC(RecordCell)
    void upateInfo(const tagPlayerBillInfo& bill, int index, bool dayMarker);

    engine::Node* rootNode = nullptr;
    AvartarView* avatar = nullptr;

protected:
    RecordCell() = default;
    bool init() override;
};

class GameRecordPage : public engine::Layer,
                       public engine::extension::TableViewDataSource,
                       public engine::extension::TableViewDelegate {
public:
    static constexpr const char* kLayout = "myscore.csb";
    static constexpr float kListWidth = 720;
    static constexpr float kListHeight = 895;
    static constexpr float kRowHeight = 156;

    ENGINE_CREATE_FUNC(GameRecordPage)
    bool init() override;

    void show();
    void hide();
    void refresh();
    void setCellCallback(std::function<void(long long billId)> callback)
    {
        m_cellCallback = std::move(callback);
    }
    void setShowMonthCommissionPageCallback(std::function<void(int year, int month)> callback)
    {
        m_monthCommissionCallback = std::move(callback);
    }
    // Kept for its callers; nothing is merged from this page.
    void setMergeBtnCallback(std::function<void()>) { }
    void updateUI();

    int getYear() const { return m_year; }
    int getMonth() const { return m_month; }
    const std::vector<tagPlayerBillInfo>& getRows() const { return m_rows; }
    engine::extension::TableView* getList() const { return m_list; }

    // The local time the page takes as now (tests set a fixed one; null: the system's).
    static void setClock(std::function<std::time_t()> clock);

    engine::Size tableCellSizeForIndex(engine::extension::TableView* table, ssize_t idx) override;
    engine::Size cellSizeForTable(engine::extension::TableView* table) override;
    engine::extension::TableViewCell* tableCellAtIndex(
        engine::extension::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::extension::TableView* table) override;
    void tableCellTouched(
        engine::extension::TableView* table, engine::extension::TableViewCell* cell) override;

protected:
    GameRecordPage() = default;
    ~GameRecordPage() override;

private:
    bool initUI();
    void initEvent();
    void _previousMonth();
    void _nextMonth();
    void _monthChanged();
    void writeCaption();

    engine::extension::TableView* m_list = nullptr;
    MessageListeners m_listeners;
    std::function<void(long long)> m_cellCallback;
    engine::Node* m_root = nullptr;
    engine::ui::Text* m_caption = nullptr;
    engine::ui::Text* m_handTotal = nullptr;
    engine::ui::Text* m_resultTotal = nullptr;
    engine::ui::Button* m_nextButton = nullptr;
    engine::ui::Button* m_previousButton = nullptr;
    engine::ui::Button* m_commissionButton = nullptr;
    int m_year = 0;
    int m_month = 0;
    std::vector<tagPlayerBillInfo> m_rows;
    bool m_onlyMine = false;
    std::function<void(int, int)> m_monthCommissionCallback;
};

// The month before and after (year, month 1-12), and whether a row shows its day marker: the
// last row does, and a row whose next row lies on another local calendar day (month or day
// of month; the year is not compared).
struct YearMonth {
    int year;
    int month;
    bool operator==(const YearMonth& o) const { return year == o.year && month == o.month; }
};
YearMonth previousMonth(YearMonth shown);
YearMonth nextMonth(YearMonth shown);
bool showsDayMarker(const std::vector<tagPlayerBillInfo>& rows, size_t index);
