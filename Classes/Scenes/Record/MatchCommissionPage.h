// The commission the owner of one finished table took hand by hand: the table's duration,
// blinds, total buy-in and commission in the header, and a row per hand listing its winners
// (the biggest win on top) with what each won and the commission taken from it. The player
// chooser narrows the rows to one winner; the close button brings them all back. Opening
// asks the front-end server for the bill and the commission detail, under the overlay.
//
// The page takes only the bill it asked for: a bill answer of another id (the bill page
// asking for its own) leaves the header as it is; a refused bill answer takes the overlay
// down at once (the error filter shows the code's box). Main thread only.
//
// Widget names: the base's, "MatchCommissionlPage" with "text_match_time_cnt",
// "text_match_blinds", "text_match_total_bring_in", "text_match_time_win",
// "Button_choose_player"; the filter label "filter_label", the close button "filter_close",
// the list "commission_hands"; in a row one "MatchCommissionCell" per winner with "Image_1",
// "text_hand", "text_winer", "text_win_chips", "text_match_connission". The chooser
// "PlayerChoiceLayer" with its list "player_names" and a label "name" in each row.
#pragma once

#include "Scenes/Record/RecordRecords.h"
#include "common/CoverLayer.h"
#include "common/MessageListeners.h"
#include "common/TitleWithBackLayer.h"

#include "engine/ui/extension/TableView.h"
#include "engine/ui/extension/TableViewCell.h"
#include "engine/ui/extension/TableViewDataSource.h"
#include "engine/ui/extension/TableViewDelegate.h"

#include <string>
#include <vector>

namespace engine {
class Label;
namespace ui {
class Button;
}
} // namespace engine

// One hand: a sub-row per winner, the smallest win lowest.
class MonthCommissionCell : public engine::extension::TableViewCell {
public:
    static constexpr float kWinnerHeight = 60;

    ENGINE_CREATE_FUNC(MonthCommissionCell)
    // Sorts the share's winners by win, ascending, in place.
    void updateInfo(tagChouShuiInfo& share, int index);

protected:
    MonthCommissionCell() = default;
};

class PlayerChoiceLayer : public CoverLayer,
                          public engine::extension::TableViewDataSource,
                          public engine::extension::TableViewDelegate {
public:
    static constexpr float kListTop = 994;
    static constexpr float kRowHeight = 58;
    static constexpr int kClosingTag = 101;

    ENGINE_CREATE_FUNC(PlayerChoiceLayer)
    void setPlayerInfo(const std::vector<std::string>& names);
    const std::string& getChosenName() const { return m_chosen; }
    engine::extension::TableView* getTable() const { return m_tableView; }
    bool onKeyReleased() override;

    engine::Size tableCellSizeForIndex(engine::extension::TableView*, ssize_t) override;
    engine::extension::TableViewCell* tableCellAtIndex(
        engine::extension::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::extension::TableView*) override;
    void tableCellTouched(engine::extension::TableView*, engine::extension::TableViewCell* cell) override;

protected:
    PlayerChoiceLayer() = default;
    ~PlayerChoiceLayer() override;
    bool init() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    std::vector<std::string> m_names;
    std::string m_chosen;
    engine::extension::TableView* m_tableView = nullptr;
};

class MatchCommissionPage : public TitleWithBackLayer,
                            public engine::extension::TableViewDataSource,
                            public engine::extension::TableViewDelegate {
public:
    static constexpr float kListHeight = 910;

    ENGINE_CREATE_FUNC(MatchCommissionPage)
    void updateInfo(int billId);
    void updateUIByUser(const std::string& name);
    std::vector<std::string> getPlayers() const;
    void playerSelected(CoverLayer* chooser);
    void show() override;
    void hide() override;

    const tagMatchBillInfo& getBill() const { return m_bill; }
    const std::vector<tagChouShuiInfo>& getShownShares() const { return m_shares; }
    engine::extension::TableView* getTable() const { return m_tableView; }
    engine::Label* getFilterLabel() const { return m_filterLabel; }
    engine::ui::Button* getCloseButton() const { return m_closeButton; }

    engine::Size tableCellSizeForIndex(engine::extension::TableView*, ssize_t idx) override;
    engine::extension::TableViewCell* tableCellAtIndex(
        engine::extension::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::extension::TableView*) override;
    void tableCellTouched(engine::extension::TableView*, engine::extension::TableViewCell*) override { }

protected:
    MatchCommissionPage() = default;
    ~MatchCommissionPage() override;
    using TitleWithBackLayer::init;
    bool init() override;

private:
    void initUI();
    void initEvent();
    void onBill(const tagMatchBillInfo& bill);
    void openChooser();

    tagMatchBillInfo m_bill;
    int m_billId = 0;
    bool m_waitingForBill = false;
    std::vector<tagChouShuiInfo> m_shares;
    engine::Node* m_root = nullptr;
    engine::Label* m_filterLabel = nullptr;
    engine::ui::Button* m_closeButton = nullptr;
    engine::extension::TableView* m_tableView = nullptr;
    MessageListeners m_listeners;
};
