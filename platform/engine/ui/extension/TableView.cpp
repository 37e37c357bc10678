// The table view: row geometry, the shown range, reuse and taps.
#include "engine/ui/extension/TableView.h"

#include "engine/ui/extension/TableViewCell.h"
#include "engine/ui/extension/TableViewDataSource.h"
#include "engine/ui/extension/TableViewDelegate.h"

#include <algorithm>

namespace engine::extension {

TableView* TableView::create(TableViewDataSource* dataSource, const Size& size, Node* container)
{
    auto* table = new (std::nothrow) TableView();
    if (!table || !table->initWithViewSize(size, container)) {
        delete table;
        return nullptr;
    }
    // The source has to be in place before updateContentSize, which asks it for the count and the
    // sizes.
    table->m_dataSource = dataSource;
    table->updateContentSize();
    table->autorelease();
    return table;
}

TableView::~TableView()
{
    for (TableViewCell* cell : m_cellsUsed)
        cell->release();
    for (TableViewCell* cell : m_cellsFreed)
        cell->release();
}

bool TableView::initWithViewSize(const Size& size, Node* container)
{
    if (!ScrollView::initWithViewSize(size, container))
        return false;
    setDirection(Direction::VERTICAL);
    return true;
}

void TableView::setDelegate(TableViewDelegate* delegate)
{
    m_tableDelegate = delegate;
    ScrollView::setDelegate(delegate);
}

void TableView::setVerticalFillOrder(VerticalFillOrder order)
{
    if (order == m_fillOrder)
        return;
    m_fillOrder = order;
    // The rows keep their indices; only where they lie changes.
    for (TableViewCell* cell : m_cellsUsed)
        cell->setPosition(offsetFromIndex(cell->getIdx()));
    // The content offset stays, so other rows may now lie in the view: with rows of 10 and 20, row
    // 0 moves from y 0 to y 20 when the order turns to TOP_DOWN.
    updateVisibleCells();
}

Size TableView::cellSize(ssize_t idx)
{
    return m_dataSource ? m_dataSource->tableCellSizeForIndex(this, idx) : Size::ZERO;
}

// Builds the running sums that the row lookups rely on: rows of 10, 20 and 5 give {0, 10, 30, 35},
// one entry more than there are rows. No source, or a negative count, gives {0}.
void TableView::updateContentSize()
{
    ssize_t count = m_dataSource ? std::max<ssize_t>(0, m_dataSource->numberOfCellsInTableView(this)) : 0;
    m_positions.assign(static_cast<size_t>(count) + 1, 0);
    float along = 0;
    for (ssize_t i = 0; i < count; ++i) {
        m_positions[static_cast<size_t>(i)] = along;
        Size size = cellSize(i);
        along += isVertical() ? size.height : size.width;
    }
    m_positions.back() = along;
    const Size& view = getViewSize();
    setContentSize(isVertical() ? Size(view.width, along) : Size(along, view.height));
}

Vec2 TableView::offsetFromIndex(ssize_t idx) const
{
    if (idx < 0 || static_cast<size_t>(idx) + 1 >= m_positions.size())
        return Vec2::ZERO;
    auto i = static_cast<size_t>(idx);
    if (!isVertical())
        return Vec2(m_positions[i], 0);
    if (m_fillOrder == VerticalFillOrder::BOTTOM_UP)
        return Vec2(0, m_positions[i]);
    // A row's origin is its lower edge, so top-down measures to the row's end: with {0, 10, 30,
    // 35}, row 0 lies at 35 − 10 = 25.
    return Vec2(0, m_positions.back() - m_positions[i + 1]);
}

ssize_t TableView::indexFromOffset(const Vec2& contentPoint) const
{
    if (m_positions.size() < 2)
        return -1;
    float total = m_positions.back();
    float along = !isVertical()                       ? contentPoint.x
        : m_fillOrder == VerticalFillOrder::BOTTOM_UP ? contentPoint.y
                                                      : total - contentPoint.y;
    if (along < 0 || along >= total)
        return -1;
    // The end entry is left out of the search, and a row owns its start but not its end: with {0,
    // 10, 30, 35}, 10 finds row 1 and 9.9 finds row 0.
    auto it = std::upper_bound(m_positions.begin(), m_positions.end() - 1, along);
    return static_cast<ssize_t>(it - m_positions.begin()) - 1;
}

TableViewCell* TableView::cellAtIndex(ssize_t idx) const
{
    for (TableViewCell* cell : m_cellsUsed)
        if (cell->getIdx() == idx)
            return cell;
    return nullptr;
}

// Hands out the oldest queued cell. A caller that keeps it past the autorelease pool must retain
// it, as placeCell does.
TableViewCell* TableView::dequeueCell()
{
    if (m_cellsFreed.empty())
        return nullptr;
    TableViewCell* cell = m_cellsFreed.front();
    m_cellsFreed.erase(m_cellsFreed.begin());
    cell->autorelease(); // the queue's reference
    return cell;
}

void TableView::recycle(TableViewCell* cell)
{
    // The delegate hears this while the cell still has its index and parent; the steps below take
    // them away.
    if (m_tableDelegate)
        m_tableDelegate->tableCellWillRecycle(this, cell);
    m_cellsUsed.erase(std::remove(m_cellsUsed.begin(), m_cellsUsed.end(), cell), m_cellsUsed.end());
    m_cellsFreed.push_back(cell); // takes over the shown list's reference
    cell->reset();
    if (cell->getParent())
        cell->removeFromParentAndCleanup(true);
}

void TableView::trimQueue()
{
    // Inside a pass the cells just queued are about to be dequeued again.
    if (m_updating || m_cellsFreed.size() <= m_cellsUsed.size())
        return;
    const auto excess = static_cast<std::ptrdiff_t>(m_cellsFreed.size() - m_cellsUsed.size());
    // The cells leave the queue before the first release, as a release can destroy a cell and run
    // code that looks at the queue. With 5 queued and 3 shown, the 2 at the front go.
    std::vector<TableViewCell*> dropped(m_cellsFreed.begin(), m_cellsFreed.begin() + excess);
    m_cellsFreed.erase(m_cellsFreed.begin(), m_cellsFreed.begin() + excess);
    for (TableViewCell* cell : dropped)
        cell->release();
}

void TableView::placeCell(TableViewCell* cell, ssize_t idx)
{
    auto freed = std::find(m_cellsFreed.begin(), m_cellsFreed.end(), cell);
    if (freed != m_cellsFreed.end()) { // handed back without being dequeued
        m_cellsFreed.erase(freed);
        // Gives up the queue's reference but keeps the cell alive until the retain below. Left in
        // both lists, it could be dequeued while shown.
        cell->autorelease();
    }
    cell->setIdx(idx);
    cell->setAnchorPoint(Vec2::ZERO);
    cell->setPosition(offsetFromIndex(idx));
    if (cell->getParent() != getContainer()) {
        // Leaving the old parent may drop the last reference, so one is held across the move.
        cell->retain();
        if (cell->getParent())
            cell->removeFromParentAndCleanup(false);
        getContainer()->addChild(cell);
        cell->release();
    }
    cell->retain();
    m_cellsUsed.push_back(cell);
}

// Recycles the rows outside the view first, then asks for the missing ones, so a cell that just
// left can be dequeued for a row coming in. m_updating turns away calls that come back here during
// the pass.
void TableView::updateVisibleCells()
{
    if (m_updating || !m_dataSource || !getContainer())
        return;
    m_updating = true;
    retain(); // a data source may drop the table
    ssize_t count = static_cast<ssize_t>(m_positions.size()) - 1;
    ssize_t first = 0, last = -1;
    if (count > 0) {
        Vec2 offset = getContentOffset();
        const Size& view = getViewSize();
        float total = m_positions.back();
        float start, end;
        if (!isVertical()) {
            start = -offset.x;
            end = start + view.width;
        } else if (m_fillOrder == VerticalFillOrder::BOTTOM_UP) {
            start = -offset.y;
            end = start + view.height;
        } else {
            // Turns the offset into a distance from the content's top: total 35, view 15 and
            // offset −20 give start 0 and end 15.
            start = total - (-offset.y + view.height);
            end = total + offset.y;
        }
        auto begin = m_positions.begin(), stop = m_positions.end() - 1;
        // Touching an edge of the span does not show a row: with {0, 10, 30, 35} and a span of 10
        // to 30, both first and last are 1.
        first = std::max<ssize_t>(0, (std::upper_bound(begin, stop, start) - begin) - 1);
        last = std::min<ssize_t>(count - 1, (std::lower_bound(begin, stop, end) - begin) - 1);
    }
    // Collected first, since recycle erases from m_cellsUsed.
    std::vector<TableViewCell*> out;
    for (TableViewCell* cell : m_cellsUsed)
        if (cell->getIdx() < first || cell->getIdx() > last || cell->getIdx() >= count)
            out.push_back(cell);
    for (TableViewCell* cell : out)
        recycle(cell);
    for (ssize_t idx = first; idx <= last; ++idx) {
        if (cellAtIndex(idx))
            continue;
        TableViewCell* cell = m_dataSource->tableCellAtIndex(this, idx);
        // A cell already showing another row is not placed twice; this row then stays empty.
        if (cell && std::find(m_cellsUsed.begin(), m_cellsUsed.end(), cell) == m_cellsUsed.end())
            placeCell(cell, idx);
    }
    m_updating = false;
    trimQueue();
    // This may destroy the table, so no member is touched after it.
    release();
}

void TableView::reloadData()
{
    retain();
    std::vector<TableViewCell*> shown = m_cellsUsed;
    for (TableViewCell* cell : shown)
        recycle(cell);
    updateContentSize();
    Vec2 top = isVertical() ? Vec2(0, minContainerOffset().y) : Vec2::ZERO;
    setContentOffset(top);
    // Fills the view even if setting the offset led to no pass.
    updateVisibleCells();
    trimQueue(); // the pass above trims too, unless it could not run
    release();
}

void TableView::updateCellAtIndex(ssize_t idx)
{
    if (!m_dataSource || idx < 0 || idx + 1 >= static_cast<ssize_t>(m_positions.size()))
        return;
    // Queued before the source is asked, so dequeueCell can offer this cell again.
    if (TableViewCell* old = cellAtIndex(idx))
        recycle(old);
    TableViewCell* cell = m_dataSource->tableCellAtIndex(this, idx);
    // The source may have set off a pass that already filled the row; a second cell would lie on
    // top of it.
    if (cell && !cellAtIndex(idx))
        placeCell(cell, idx);
    trimQueue();
}

void TableView::onScrolled()
{
    // Cells first, so the delegate finds the rows of the new offset in place.
    updateVisibleCells();
    ScrollView::onScrolled();
}

void TableView::onTapped(const Vec2& worldPoint)
{
    if (!m_tableDelegate || !getContainer())
        return;
    ssize_t idx = indexFromOffset(getContainer()->convertToNodeSpace(worldPoint));
    if (TableViewCell* cell = cellAtIndex(idx))
        m_tableDelegate->tableCellTouched(this, cell);
}

} // namespace engine::extension
