// A club owner's commission for one month: the month, its number of tables and its
// commission total, and a row per day that had commission tables (the last day on top);
// a touched day opens that day through the day callback. The page asks nothing: it reads
// the owner commission history the records model holds from the game records page's last
// refresh, the header when updated, the rows whenever the list draws them. Main thread only.
//
// Widget names: the base's, "MonthCommissionPage" with "date_text",
// "text_month_total_match", "text_month_total_chips"; the list "commission_days"; in a row
// "text_day", "text_match_cnt", "text_match_cnt_0".
#pragma once

#include "Scenes/Record/CommissionListPage.h"

#include <functional>

class MonthCommissionIItemCell : public CommissionListCell {
public:
    ENGINE_CREATE_FUNC(MonthCommissionIItemCell)
    // The year and the month are not shown by the row.
    void updateInfo(int year, int month, int day);
    int getDay() const { return m_day; }

protected:
    MonthCommissionIItemCell() = default;
    bool init() override;

private:
    int m_day = 0;
};

class MonthCommissionPage : public CommissionListPage {
public:
    ENGINE_CREATE_FUNC(MonthCommissionPage)
    void setShowDayCommissionPageCallback(std::function<void(int year, int month, int day)> callback)
    {
        m_dayCallback = std::move(callback);
    }
    // Asks for the month; the node's per-frame update stays as it is.
    using CommissionListPage::update;
    void update(int year, int month);
    int getYear() const { return m_year; }
    int getMonth() const { return m_month; }

    engine::extension::TableViewCell* tableCellAtIndex(
        engine::extension::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::extension::TableView*) override;
    void tableCellTouched(engine::extension::TableView*, engine::extension::TableViewCell* cell) override;

protected:
    MonthCommissionPage() = default;
    using CommissionListPage::init;
    bool init() override;

private:
    std::function<void(int, int, int)> m_dayCallback;
};
