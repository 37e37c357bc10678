// What the discover page's two lists share: a 720 x 1080 layer holding one list of match
// cells, filled from the top down and reloaded on its model event. The subclasses say how
// many rows there are, how a row is filled and what a touch on an open row joins; neither
// copies the lobby's data. Main thread only.
#pragma once

#include "common/MessageListeners.h"

#include "engine/scene/Layer.h"
#include "engine/ui/extension/TableView.h"
#include "engine/ui/extension/TableViewDataSource.h"
#include "engine/ui/extension/TableViewDelegate.h"

class MatchCell;

class MatchListView : public engine::Layer,
                      public engine::extension::TableViewDataSource,
                      public engine::extension::TableViewDelegate {
public:
    static constexpr float kWidth = 720;
    static constexpr float kHeight = 1080;

    void show();
    void hide();
    engine::extension::TableView* getList() const { return m_list; }

    engine::Size tableCellSizeForIndex(engine::extension::TableView* table, ssize_t idx) override;
    engine::extension::TableViewCell* tableCellAtIndex(
        engine::extension::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::extension::TableView* table) override;
    void tableCellTouched(
        engine::extension::TableView* table, engine::extension::TableViewCell* cell) override;

protected:
    MatchListView() = default;
    ~MatchListView() override;
    // Builds the list and listens for the event that reloads it.
    bool initList(const char* reloadEvent);

    virtual size_t rowCount() const = 0;
    virtual void fillRow(MatchCell& cell, size_t index) = 0;
    virtual void joinRow(size_t index) = 0;

private:
    engine::extension::TableView* m_list = nullptr;
    MessageListeners m_listeners;
};
