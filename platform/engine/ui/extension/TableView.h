// A list of rows on the extension scroll view, built only where the view shows them:
// rows that scroll out go to a reuse queue (dequeueCell) and the data source is asked
// for each row that scrolls in.
//
// Vertical rows lie bottom-up by default (row 0 at the bottom of the content, the last
// row at its top) or top-down; horizontal rows lie left to right. The content is the
// sum of the row sizes (the view's width or height across).
//
// After reloadData the view shows the top of its content (vertical: the offset is
// minContainerOffset(), whatever the fill order; horizontal: (0, 0), its left end);
// callers that want another place set the offset after the reload.
//
// The reuse queue keeps no more cells than the view shows: after each pass that fills the
// view, the oldest queued cells beyond that are released, so a data source that makes a
// new cell for every row, or a view reloaded again and again, does not pile cells up.
// NOTE: a data source that hands back cells of its own without dequeueing them retains
// them itself; the queue's reference may go at the end of any pass.
//
// A touch that ends without having scrolled (ScrollMotion::kTapSlop) touches the cell
// under it: tableCellTouched.
#pragma once

#include "engine/ui/extension/ScrollView.h"

#include <sys/types.h>
#include <vector>

namespace engine::extension {

class TableViewCell;
class TableViewDataSource;
class TableViewDelegate;

class TableView : public ScrollView {
public:
    enum class VerticalFillOrder { TOP_DOWN, BOTTOM_UP };

    static TableView* create(TableViewDataSource* dataSource, const Size& size, Node* container = nullptr);
    ENGINE_CREATE_FUNC(TableView)
    ~TableView() override;
    bool initWithViewSize(const Size& size, Node* container = nullptr) override;

    void setDataSource(TableViewDataSource* source) { m_dataSource = source; }
    TableViewDataSource* getDataSource() const { return m_dataSource; }
    // Also the scroll view's delegate (it hears the scrolls).
    void setDelegate(TableViewDelegate* delegate);
    TableViewDelegate* getDelegate() const { return m_tableDelegate; }
    void setVerticalFillOrder(VerticalFillOrder order);
    VerticalFillOrder getVerticalFillOrder() const { return m_fillOrder; }

    // Asks the data source again for the count and sizes, recycles every shown cell and
    // shows the top of the content (see the file comment).
    void reloadData();
    // A cell from the reuse queue (autoreleased), or null when the queue is empty.
    TableViewCell* dequeueCell();
    // The shown cell of the row, or null when it is not on screen.
    TableViewCell* cellAtIndex(ssize_t idx) const;
    // Asks the data source for the row's cell again (when shown).
    void updateCellAtIndex(ssize_t idx);
    // The row's origin in the content.
    Vec2 offsetFromIndex(ssize_t idx) const;
    // The row at a point of the content (-1 when none).
    ssize_t indexFromOffset(const Vec2& contentPoint) const;
    size_t getShownCellCount() const { return m_cellsUsed.size(); }
    size_t getQueuedCellCount() const { return m_cellsFreed.size(); }

protected:
    TableView() = default;
    void onScrolled() override;
    void onTapped(const Vec2& worldPoint) override;

private:
    void updateContentSize();
    void updateVisibleCells();
    void recycle(TableViewCell* cell);
    void trimQueue();
    void placeCell(TableViewCell* cell, ssize_t idx);
    Size cellSize(ssize_t idx);
    bool isVertical() const { return getDirection() != Direction::HORIZONTAL; }

    TableViewDataSource* m_dataSource = nullptr;
    TableViewDelegate* m_tableDelegate = nullptr;
    VerticalFillOrder m_fillOrder = VerticalFillOrder::BOTTOM_UP;
    std::vector<float> m_positions; // m_positions[i]: start of row i along the axis; one more at the end
    std::vector<TableViewCell*> m_cellsUsed; // retained
    std::vector<TableViewCell*> m_cellsFreed; // retained
    bool m_updating = false;
};

} // namespace engine::extension
