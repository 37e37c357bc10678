/*
 * Drives a recycling table of match cells for the discover lists. The table asks for the row
 * count, takes a recycled or new cell for each row and has the subclass fill it; a touch on an
 * open row goes back to the subclass as an index. No row data is kept here, so each reload reads
 * the subclass afresh.
 */
#include "Scenes/Home/lobby/MatchListView.h"

#include "Scenes/Home/lobby/MatchCell.h"

using engine::extension::TableView;
using engine::extension::TableViewCell;

MatchListView::~MatchListView()
{
    m_listeners.removeAll();
}

bool MatchListView::initList(const char* reloadEvent)
{
    if (!engine::Layer::init())
        return false;
    setContentSize(engine::Size(kWidth, kHeight));
    m_list = TableView::create(this, engine::Size(kWidth, kHeight));
    m_list->setName("match_list");
    m_list->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
    m_list->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    m_list->setDelegate(this);
    addChild(m_list);
    // The reload calls the subclass's pure virtual rowCount(), so initList() may run only once the
    // subclass is constructed, not from a constructor of this class.
    m_list->reloadData();
    m_listeners.add(reloadEvent, [this](engine::EventCustom*) { m_list->reloadData(); });
    return true;
}

void MatchListView::show()
{
    setVisible(true);
    m_list->reloadData();
}

void MatchListView::hide()
{
    setVisible(false);
}

engine::Size MatchListView::tableCellSizeForIndex(TableView*, ssize_t)
{
    return engine::Size(MatchCell::kWidth, MatchCell::kHeight);
}

TableViewCell* MatchListView::tableCellAtIndex(TableView* table, ssize_t idx)
{
    auto* cell = dynamic_cast<MatchCell*>(table->dequeueCell());
    if (!cell)
        cell = MatchCell::create();
    // A cell whose layout is missing cannot be drawn; an empty row keeps the list going.
    if (!cell)
        return TableViewCell::create();
    if (idx >= 0 && static_cast<size_t>(idx) < rowCount())
        fillRow(*cell, static_cast<size_t>(idx));
    return cell;
}

ssize_t MatchListView::numberOfCellsInTableView(TableView*)
{
    return static_cast<ssize_t>(rowCount());
}

void MatchListView::tableCellTouched(TableView*, TableViewCell* cell)
{
    auto* row = dynamic_cast<MatchCell*>(cell);
    if (!row || !row->getGameOpen())
        return;
    const ssize_t idx = row->getIdx();
    // The index dates from the last reload, so it is checked against the present count before the
    // subclass uses it.
    if (idx >= 0 && static_cast<size_t>(idx) < rowCount())
        joinRow(static_cast<size_t>(idx));
}
