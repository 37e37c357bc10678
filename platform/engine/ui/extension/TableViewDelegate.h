// What a table view tells its owner: a tapped cell (touched without scrolling), every
// scroll (from ScrollViewDelegate), and a cell about to go to the reuse queue.
#pragma once

#include "engine/ui/extension/ScrollViewDelegate.h"

namespace engine::extension {

class TableView;
class TableViewCell;

class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) = 0;
    virtual void tableCellWillRecycle(TableView* table, TableViewCell* cell)
    {
        (void)table;
        (void)cell;
    }
};

} // namespace engine::extension
