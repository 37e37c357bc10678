/*
 * Copies one day's tables out of the records model and serves them to the table view. updateInfo
 * alone writes m_rows; it sets the totals from that copy and reloads the list last. The data
 * source methods then read m_rows and never go back to the model.
 */
#include "Scenes/Record/DayCommissionPage.h"

#include "Scenes/Record/RecordData.h"
#include "base/StringFormat.h"
#include "base/TextFormat.h"
#include "common/StringSplitTool.h"

#include <ctime>
#include <new>

using commissionlist::setText;
using commissionlist::text;
using engine::extension::TableView;

// --- one table ---------------------------------------------------------------------------

bool DayCommissionCell::init()
{
    return initWithLayout("DayCommissionCell.csb");
}

void DayCommissionCell::updateInfo(int index, const tagOwnerChouShuiInfo& table)
{
    setText(m_root, "text_match_index", formatText(text("commsion_day_match_index"), index + 1));
    // Dividing by 60.0 keeps the fraction: 100 minutes show as "1.7H".
    setText(m_root, "text_match_duation", fmtstr("%.1fH", static_cast<double>(table.durationMinutes) / 60.0));
    const std::time_t when = table.startTime;
    // A start time that can't be converted blanks the label, so a reused cell doesn't keep another
    // row's time.
    std::tm local {};
    if (localtime_r(&when, &local))
        setText(m_root, "text_match_time", fmtstr("%d:%02d", local.tm_hour, local.tm_min));
    else
        setText(m_root, "text_match_time", "");
    setText(m_root, "text_match_blinds", fmtstr("%d/%d", table.smallBlind, table.bigBlind));
    setText(m_root, "text_match_cnt_0", fmtstr("%d", table.commission));
}

// --- the page ----------------------------------------------------------------------------

bool DayCommissionPage::init()
{
    return initList(text("commsion_day_title"), "DayCommissionPage", "commission_tables");
}

// Year and month serve only the caption. The lookup goes by day alone, so the model's map must
// already hold the month given here.
void DayCommissionPage::updateInfo(int year, int month, int day)
{
    m_year = year;
    m_month = month;
    m_day = day;
    m_rows.clear();
    setText(m_root, "text_date", formatText(text("commsion_day_date_txt"), year, month, day));
    const std::map<int, std::vector<tagOwnerChouShuiInfo>> byDay
        = RecordData::getInstance()->getCurrentMonthCommissionMap();
    const auto found = byDay.find(day);
    if (found == byDay.end()) {
        setText(m_root, "text_month_total_match", fmtstr("%d", 0));
        setText(m_root, "text_month_total_chips", fmtstr("%d", 0));
    } else {
        m_rows = found->second;
        // Summed in 64 bits: two commissions of 2,000,000,000 already pass the range of int.
        long long sum = 0;
        for (const tagOwnerChouShuiInfo& table : m_rows)
            sum += table.commission;
        setText(m_root, "text_month_total_match",
            formatText(text("commsion_day_total_match"), static_cast<int>(m_rows.size())));
        setText(m_root, "text_month_total_chips",
            formatText(text("commsion_day_total_chips"), StringSplitTool::chipFormatNum(sum)));
    }
    if (m_tableView)
        m_tableView->reloadData();
}

engine::extension::TableViewCell* DayCommissionPage::tableCellAtIndex(TableView* table, ssize_t idx)
{
    auto* cell = rowAt<DayCommissionCell>(table, idx);
    if (!cell)
        return nullptr;
    // An index outside m_rows returns the cell unfilled instead of reading past the end.
    if (idx >= 0 && static_cast<size_t>(idx) < m_rows.size())
        cell->updateInfo(static_cast<int>(idx), m_rows[static_cast<size_t>(idx)]);
    return cell;
}

ssize_t DayCommissionPage::numberOfCellsInTableView(TableView*)
{
    return static_cast<ssize_t>(m_rows.size());
}
