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

#include "Scenes/Record/CommissionListPage.h"
#include "Scenes/Record/RecordRecords.h"

#include <vector>

class DayCommissionCell : public CommissionListCell {
public:
    ENGINE_CREATE_FUNC(DayCommissionCell)
    // index counts from 0; the row shows it counted from 1.
    void updateInfo(int index, const tagOwnerChouShuiInfo& table);

protected:
    DayCommissionCell() = default;
    bool init() override;
};

class DayCommissionPage : public CommissionListPage {
public:
    ENGINE_CREATE_FUNC(DayCommissionPage)
    void updateInfo(int year, int month, int day);
    const std::vector<tagOwnerChouShuiInfo>& getRows() const { return m_rows; }

    engine::extension::TableViewCell* tableCellAtIndex(
        engine::extension::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::extension::TableView*) override;
    void tableCellTouched(engine::extension::TableView*, engine::extension::TableViewCell*) override { }

protected:
    DayCommissionPage() = default;
    using CommissionListPage::init;
    bool init() override;

private:
    int m_day = 0;
    std::vector<tagOwnerChouShuiInfo> m_rows;
};
