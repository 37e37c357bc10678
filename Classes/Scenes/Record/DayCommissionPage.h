// One day of a club owner's commission history: the date, the day's number of tables and
// commission total, and a row per table with its number in the day, duration, time of day,
// blinds and commission (the last table on top). Opened from a day of the month page; the
// rows are copied out of the records model when the page is opened and stay as they were
// until the next opening. Main thread only.
//
// Widget names: the base's, "DayCommissionPage" with "text_date",
// "text_month_total_match", "text_month_total_chips"; the list "commission_tables"; in a
// row "text_match_index", "text_match_duation", "text_match_time", "text_match_blinds",
// "text_match_cnt_0".
#pragma once

#include "Scenes/Record/RecordRecords.h"
#include "common/TitleWithBackLayer.h"

#include "engine/ui/extension/TableView.h"
#include "engine/ui/extension/TableViewCell.h"
#include "engine/ui/extension/TableViewDataSource.h"
#include "engine/ui/extension/TableViewDelegate.h"

#include <vector>

class DayCommissionCell : public engine::extension::TableViewCell {
public:
    static DayCommissionCell* create();
    // index counts from 0; the row shows it counted from 1.
    void updateInfo(int index, const tagOwnerChouShuiInfo& table);

protected:
    DayCommissionCell() = default;
    bool init() override;

private:
    engine::Node* m_root = nullptr;
};

class DayCommissionPage : public TitleWithBackLayer,
                          public engine::extension::TableViewDataSource,
                          public engine::extension::TableViewDelegate {
public:
    static constexpr float kListHeight = 995;
    static constexpr float kRowHeight = 82;

    static DayCommissionPage* create();
    void updateInfo(int year, int month, int day);
    void show() override;
    void hide() override;
    const std::vector<tagOwnerChouShuiInfo>& getRows() const { return m_rows; }
    engine::extension::TableView* getTable() const { return m_tableView; }

    engine::Size tableCellSizeForIndex(engine::extension::TableView*, ssize_t) override;
    engine::extension::TableViewCell* tableCellAtIndex(
        engine::extension::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::extension::TableView*) override;
    void tableCellTouched(engine::extension::TableView*, engine::extension::TableViewCell*) override { }

protected:
    DayCommissionPage() = default;
    ~DayCommissionPage() override;
    using TitleWithBackLayer::init;
    bool init() override;

private:
    void initUI();

    int m_year = 0;
    int m_month = 0;
    int m_day = 0;
    std::vector<tagOwnerChouShuiInfo> m_rows;
    engine::Node* m_root = nullptr;
    engine::extension::TableView* m_tableView = nullptr;
};
