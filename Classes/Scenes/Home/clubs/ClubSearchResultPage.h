// The clubs a club search found, a row each, from the last "SearchClubBakc" answer (kept
// across hiding and showing until the next one); a notice when nothing was found. A touched
// row opens the club's application page and asks for the club's members, whose answer
// refreshes that page. Main thread only.
#pragma once

#include "Scenes/Home/model/ClubRecords.h"
#include "common/MessageListeners.h"
#include "common/TitleWithBackLayer.h"

#include "engine/ui/extension/TableView.h"
#include "engine/ui/extension/TableViewDataSource.h"
#include "engine/ui/extension/TableViewDelegate.h"

#include <vector>

class ClubReqInfoPage;
class HomeScene;

class ClubSearchResultPage : public TitleWithBackLayer,
                             public engine::extension::TableViewDataSource,
                             public engine::extension::TableViewDelegate {
public:
    static constexpr float kTableWidth = 720;
    static constexpr float kTableHeight = 1170;
    static constexpr float kRowHeight = 160;

    ENGINE_CREATE_FUNC(ClubSearchResultPage)
    using TitleWithBackLayer::init;
    bool init() override;

    void searchFriendEnd(const std::vector<ClubInfo>* found);
    void setSearchResultVisible(bool visible);
    void setHomeScene(HomeScene* scene) { m_homeScene = scene; }

    const std::vector<ClubInfo>& getResults() const { return m_results; }
    engine::Node* getNoResultNode() const { return m_noResult; }
    engine::extension::TableView* getTable() const { return m_table; }

    engine::Size tableCellSizeForIndex(engine::extension::TableView* table, ssize_t idx) override;
    engine::extension::TableViewCell* tableCellAtIndex(
        engine::extension::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::extension::TableView* table) override;
    void tableCellTouched(
        engine::extension::TableView* table, engine::extension::TableViewCell* cell) override;

protected:
    ClubSearchResultPage() = default;
    ~ClubSearchResultPage() override;

private:
    bool initUI();
    void initEvent();

    engine::Node* m_noResult = nullptr;
    engine::extension::TableView* m_table = nullptr;
    std::vector<ClubInfo> m_results;
    MessageListeners m_listeners;
    int m_selected = -1;
    ClubReqInfoPage* m_reqInfoPage = nullptr;
    HomeScene* m_homeScene = nullptr;
};
