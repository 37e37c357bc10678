// The members of the club whose information page is open, read from the club model at each
// fill (the members of the club last asked for, latest login first with the creator and the
// managers ahead). A touch opens the member's career page, through which the club's creator
// makes or revokes a manager or removes the member. Main thread only.
#pragma once

#include "common/MessageListeners.h"
#include "common/TitleWithBackLayer.h"

#include "engine/ui/extension/TableView.h"
#include "engine/ui/extension/TableViewDataSource.h"
#include "engine/ui/extension/TableViewDelegate.h"

class HomeScene;
class UserCareerRecordPage;
struct stClubMebData;

class ClubMemberPage : public TitleWithBackLayer,
                       public engine::extension::TableViewDataSource,
                       public engine::extension::TableViewDelegate {
public:
    static constexpr float kTableWidth = 720;
    static constexpr float kTableHeight = 1160;
    static constexpr float kRowHeight = 135;

    ENGINE_CREATE_FUNC(ClubMemberPage)
    using TitleWithBackLayer::init;
    bool init() override;

    void show() override;
    void hide() override;
    // Refreshes the career page opened from here and reloads the table.
    void UpdatePage();
    void setClubId(int clubId) { m_clubId = clubId; }
    int getClubId() const { return m_clubId; }
    void setHomeScene(HomeScene* scene) { m_homeScene = scene; }
    engine::extension::TableView* getTable() const { return m_table; }
    UserCareerRecordPage* getCareerPage() const { return m_careerPage; }

    engine::Size tableCellSizeForIndex(engine::extension::TableView* table, ssize_t idx) override;
    engine::Size cellSizeForTable(engine::extension::TableView* table) override;
    engine::extension::TableViewCell* tableCellAtIndex(
        engine::extension::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::extension::TableView* table) override;
    void tableCellTouched(
        engine::extension::TableView* table, engine::extension::TableViewCell* cell) override;

protected:
    ClubMemberPage() = default;
    ~ClubMemberPage() override;

private:
    bool initUI();
    void initEvent();
    void changeRole(UserCareerRecordPage* page, const stClubMebData& member);
    void askToRemove(const stClubMebData& member);

    engine::extension::TableView* m_table = nullptr;
    int m_touchedRow = -1;
    MessageListeners m_listeners;
    int m_shownAccountId = 0;
    HomeScene* m_homeScene = nullptr;
    UserCareerRecordPage* m_careerPage = nullptr;
    int m_clubId = 0;
};
