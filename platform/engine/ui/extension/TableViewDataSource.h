// What a table view asks its owner: how many rows, how large each is, and the cell that
// shows a row (dequeued for reuse or new).
#pragma once

#include "engine/math/Size.h"

#include <cstddef>
#include <sys/types.h>

namespace engine::extension {

class TableView;
class TableViewCell;

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    // Defaults to cellSizeForTable, which defaults to (0, 0).
    virtual Size tableCellSizeForIndex(TableView* table, ssize_t idx)
    {
        (void)idx;
        return cellSizeForTable(table);
    }
    virtual Size cellSizeForTable(TableView* table)
    {
        (void)table;
        return Size::ZERO;
    }
    virtual TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) = 0;
    virtual ssize_t numberOfCellsInTableView(TableView* table) = 0;
};

} // namespace engine::extension
