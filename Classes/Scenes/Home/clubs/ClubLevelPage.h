// Raising a club's level with diamonds: the head shows the club's stars, the time its level
// has left and the player's diamonds; below, one row per purchasable level of
// "clubshop.json" (the first row is never offered). A touched row asks for confirmation and
// buys, or offers the store when the diamonds are short. The page hides when its club is no
// longer the player's. Main thread only.
//
// Widget names (layout "ClubLeavelPage.csb"): "text_diamod", "img_star_1".."img_star_9",
// "text_remain_time"; the table is "level_table".
#pragma once

#include "common/MessageListeners.h"
#include "common/TitleWithBackLayer.h"

#include "engine/ui/extension/TableView.h"
#include "engine/ui/extension/TableViewDataSource.h"
#include "engine/ui/extension/TableViewDelegate.h"

#include <functional>

class ClubLevelPage : public TitleWithBackLayer,
                      public engine::extension::TableViewDataSource,
                      public engine::extension::TableViewDelegate {
public:
    static constexpr const char* kLayout = "ClubLeavelPage.csb";
    static constexpr float kTableWidth = 720;
    static constexpr float kTableHeight = 860;
    static constexpr float kRowHeight = 150;

    ENGINE_CREATE_FUNC(ClubLevelPage)
    using TitleWithBackLayer::init;
    bool init() override;

    void updateInfo(int clubId);
    void clubInfoChanged();
    void setShowShopViewCallback(std::function<void()> callback) { m_showShop = std::move(callback); }
    void show() override;
    void hide() override;
    int getClubId() const { return m_clubId; }
    engine::extension::TableView* getTable() const { return m_table; }
    engine::Node* findWidget(const char* name) const;

    engine::Size tableCellSizeForIndex(engine::extension::TableView* table, ssize_t idx) override;
    engine::extension::TableViewCell* tableCellAtIndex(
        engine::extension::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::extension::TableView* table) override;
    void tableCellTouched(
        engine::extension::TableView* table, engine::extension::TableViewCell* cell) override;

protected:
    ClubLevelPage() = default;
    ~ClubLevelPage() override;

private:
    bool initUI();
    void initEvent();

    engine::extension::TableView* m_table = nullptr;
    MessageListeners m_listeners;
    engine::Node* m_root = nullptr;
    int m_clubId = 0;
    std::function<void()> m_showShop;
};
