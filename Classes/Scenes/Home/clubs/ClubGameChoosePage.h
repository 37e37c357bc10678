// A club's hold'em tables, a row each in the order of the server's answer; a touched row
// joins the match, and the create button opens the create-table page for a club table of
// this club. Each opening asks again, with the list empty until the answer. Main thread only.
//
// Widget names (layout "ClubMatchPage.csb"): "button_create_match"; the table is
// "match_table".
#pragma once

#include "common/MessageListeners.h"
#include "common/TitleWithBackLayer.h"

#include "engine/ui/extension/TableView.h"
#include "engine/ui/extension/TableViewDataSource.h"
#include "engine/ui/extension/TableViewDelegate.h"

#include <functional>

class ClubGameChoosePage : public TitleWithBackLayer,
                           public engine::extension::TableViewDataSource,
                           public engine::extension::TableViewDelegate {
public:
    static constexpr const char* kLayout = "ClubMatchPage.csb";
    static constexpr float kTableWidth = 720;
    static constexpr float kTableHeight = 955;
    static constexpr float kRowHeight = 198;
    static constexpr int kClubTable = 3;

    ENGINE_CREATE_FUNC(ClubGameChoosePage)
    using TitleWithBackLayer::init;
    bool init() override;

    void loadData(int clubId);
    void setClubCreateMatchCallback(std::function<void(int kind, int clubId)> callback)
    {
        m_createMatch = std::move(callback);
    }
    void show() override;
    void hide() override;
    int getClubId() const { return m_clubId; }
    engine::extension::TableView* getTable() const { return m_table; }

    engine::Size tableCellSizeForIndex(engine::extension::TableView* table, ssize_t idx) override;
    engine::extension::TableViewCell* tableCellAtIndex(
        engine::extension::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::extension::TableView* table) override;
    void tableCellTouched(
        engine::extension::TableView* table, engine::extension::TableViewCell* cell) override;

protected:
    ClubGameChoosePage() = default;
    ~ClubGameChoosePage() override;

private:
    bool initUI();
    void initEvent();

    engine::extension::TableView* m_table = nullptr;
    MessageListeners m_listeners;
    int m_clubId = 0;
    std::function<void(int, int)> m_createMatch;
    engine::Node* m_root = nullptr;
};
