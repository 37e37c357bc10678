// What the day and month commission pages share: a sub-page over its own layout with a
// bottom-up list of equal rows, each row a cell over its own layout. The pages say what the
// header and the rows show. Main thread only.
#pragma once

#include "common/TitleWithBackLayer.h"

#include "engine/ui/extension/TableView.h"
#include "engine/ui/extension/TableViewCell.h"
#include "engine/ui/extension/TableViewDataSource.h"
#include "engine/ui/extension/TableViewDelegate.h"

#include <string>

namespace commissionlist {
// The text table's text for id.
std::string text(const char* id);
// Sets the named text of root's layout; a layout without it is left as it is.
void setText(engine::Node* root, const char* name, const std::string& value);
// A vertical list of the given height at the page's origin, drawn from source and
// delegate, filled bottom-up so that it opens on the last row; null where it cannot be made.
engine::extension::TableView* addBottomUpList(engine::Node* page,
    engine::extension::TableViewDataSource* source, engine::extension::TableViewDelegate* delegate,
    float height, const std::string& name);
} // namespace commissionlist

class CommissionListCell : public engine::extension::TableViewCell {
protected:
    CommissionListCell() = default;
    // Loads the row's layout centred in the row; a row without it stays empty.
    bool initWithLayout(const std::string& layout);

    engine::Node* m_root = nullptr;
};

class CommissionListPage : public TitleWithBackLayer,
                           public engine::extension::TableViewDataSource,
                           public engine::extension::TableViewDelegate {
public:
    static constexpr float kListHeight = 995;
    static constexpr float kRowHeight = 82;

    engine::extension::TableView* getTable() const { return m_tableView; }

    engine::Size tableCellSizeForIndex(engine::extension::TableView*, ssize_t) override;

protected:
    CommissionListPage() = default;
    ~CommissionListPage() override;
    using TitleWithBackLayer::init;
    // Titles the page, loads "<name>.csb" and lays the list named listName over it. False
    // only where the base page fails; a missing layout or list is logged or left out.
    bool initList(const std::string& title, const std::string& name, const std::string& listName);

    // The row to draw at idx: a reused one of type Cell or a new one, null where none can be
    // made.
    template <class Cell> Cell* rowAt(engine::extension::TableView* table, ssize_t idx)
    {
        auto* cell = dynamic_cast<Cell*>(table->dequeueCell());
        if (!cell)
            cell = Cell::create();
        if (cell)
            cell->setIdx(idx);
        return cell;
    }

    int m_year = 0;
    int m_month = 0;
    engine::Node* m_root = nullptr;
    engine::extension::TableView* m_tableView = nullptr;
};
