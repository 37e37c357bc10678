// The pending join requests of one of the player's clubs, each with the applicant's avatar
// and name, a fixed request text and an agree and a refuse button. The page never asks for
// the list: it shows the club model's copy (the club's listClubReq), which the model
// replaces after every club list, new-request push and decision, announcing it with
// "CLUB_APPLY_LIST_CHANGED". Main thread only.
//
// Rows are read from the model at each fill, and a row whose index the current list no
// longer holds (the list was replaced between two reloads) shows nothing and sends nothing.
#pragma once

#include "common/MessageListeners.h"
#include "common/TitleWithBackLayer.h"

#include "engine/ui/extension/TableView.h"
#include "engine/ui/extension/TableViewDataSource.h"
#include "engine/ui/extension/TableViewDelegate.h"

class HomeScene;
struct stClubReqData;

class ClubAskPage : public TitleWithBackLayer,
                    public engine::extension::TableViewDataSource,
                    public engine::extension::TableViewDelegate {
public:
    static constexpr float kTableWidth = 720;
    static constexpr float kTableHeight = 1090;
    static constexpr float kTableY = 100;
    static constexpr float kRowHeight = 150;

    ENGINE_CREATE_FUNC(ClubAskPage)
    using TitleWithBackLayer::init;
    bool init() override;

    void SetClubInfo(int clubId);
    void show() override;
    void hide() override;
    void setHomeScene(HomeScene* scene) { m_homeScene = scene; }
    int getClubId() const { return m_clubId; }
    engine::extension::TableView* getTable() const { return m_table; }

    engine::Size tableCellSizeForIndex(engine::extension::TableView* table, ssize_t idx) override;
    engine::extension::TableViewCell* tableCellAtIndex(
        engine::extension::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::extension::TableView* table) override;
    void tableCellTouched(engine::extension::TableView*, engine::extension::TableViewCell*) override { }

protected:
    ClubAskPage() = default;
    ~ClubAskPage() override;

private:
    bool initUI();
    void initEvent();
    // The club's requests, null when the player's list no longer holds the club.
    const std::vector<stClubReqData>* requests() const;

    engine::extension::TableView* m_table = nullptr;
    MessageListeners m_listeners;
    int m_clubId = 0;
    HomeScene* m_homeScene = nullptr;
};
