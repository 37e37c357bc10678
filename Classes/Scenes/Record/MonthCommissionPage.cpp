/*
 * Fills a month's commission header and its list of day rows from the copies RecordData hands out.
 * The row count, the row contents and the touch handler each fetch the day list afresh, so a row's
 * index is a position in the list as it stands at that call. The year and month given to update()
 * are kept and passed on to the rows and the day callback; they do not choose the data, which is
 * whatever history the model holds at that moment.
 */
#include "Scenes/Record/MonthCommissionPage.h"

#include "Scenes/Record/RecordData.h"
#include "base/StringFormat.h"
#include "base/TextFormat.h"
#include "common/StringSplitTool.h"

#include "engine/base/Console.h"

#include <new>

using commissionlist::setText;
using commissionlist::text;
using engine::extension::TableView;

// --- one day -----------------------------------------------------------------------------

bool MonthCommissionIItemCell::init()
{
    return initWithLayout("MonthCommissionCell.csb");
}

// Looks the day up in the grouped history and adds up its tables: two tables with commissions of
// 120 and 80 show as 2 and 200. A day without an entry shows 0 and 0.
void MonthCommissionIItemCell::updateInfo(int, int, int day)
{
    m_day = day;
    setText(m_root, "text_day", formatText(text("record_commission_day"), day));
    // The getter returns the map by value; this named copy keeps the iterator from find() and the
    // end() it is compared with in one and the same map.
    const std::map<int, std::vector<tagOwnerChouShuiInfo>> byDay
        = RecordData::getInstance()->getCurrentMonthCommissionMap();
    const auto found = byDay.find(day);
    size_t tables = 0;
    long long sum = 0;
    if (found != byDay.end()) {
        tables = found->second.size();
        for (const tagOwnerChouShuiInfo& table : found->second)
            sum += table.commission;
    }
    setText(m_root, "text_match_cnt", fmtstr("%lu", static_cast<unsigned long>(tables)));
    setText(m_root, "text_match_cnt_0", fmtstr("%lld", sum));
}

// --- the page ----------------------------------------------------------------------------

bool MonthCommissionPage::init()
{
    return initList(text("record_commission_month_title"), "MonthCommissionPage", "commission_days");
}

void MonthCommissionPage::update(int year, int month)
{
    m_year = year;
    m_month = month;
    RecordData* records = RecordData::getInstance();
    setText(m_root, "date_text", formatText(text("record_commission_current_month"), year, month));
    setText(m_root, "text_month_total_match",
        formatText(text("record_commission_total_match"),
            StringSplitTool::chipFormatNum(records->getCurrentMonthMatchCnt())));
    setText(m_root, "text_month_total_chips",
        formatText(text("record_commission_month"),
            StringSplitTool::chipFormatNum(records->getCurrentMonthCommissionCnt())));
    // The list may not exist yet; the header is filled all the same.
    if (m_tableView)
        m_tableView->reloadData();
}

engine::extension::TableViewCell* MonthCommissionPage::tableCellAtIndex(TableView* table, ssize_t idx)
{
    auto* cell = rowAt<MonthCommissionIItemCell>(table, idx);
    if (!cell)
        return nullptr;
    const std::vector<int> days = RecordData::getInstance()->getCurrentMonthCommissionList();
    // A row outside the present list goes back as rowAt gave it, without new contents.
    if (idx >= 0 && static_cast<size_t>(idx) < days.size())
        cell->updateInfo(m_year, m_month, days[static_cast<size_t>(idx)]);
    return cell;
}

ssize_t MonthCommissionPage::numberOfCellsInTableView(TableView*)
{
    return static_cast<ssize_t>(RecordData::getInstance()->getCurrentMonthCommissionList().size());
}

void MonthCommissionPage::tableCellTouched(TableView*, engine::extension::TableViewCell* cell)
{
    if (!m_dayCallback || !cell)
        return;
    // The model's history may have changed since the row was drawn: a row past the
    // present list opens nothing.
    const std::vector<int> days = RecordData::getInstance()->getCurrentMonthCommissionList();
    const ssize_t idx = cell->getIdx();
    if (idx < 0 || static_cast<size_t>(idx) >= days.size()) {
        engine::log("MonthCommissionPage: row %ld is past the %lu days held", static_cast<long>(idx),
            static_cast<unsigned long>(days.size()));
        return;
    }
    m_dayCallback(m_year, m_month, days[static_cast<size_t>(idx)]);
}
