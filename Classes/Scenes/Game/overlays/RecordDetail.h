// The host's commission records over the scoreboard: every hand's winners with the chips
// each won and the commission the table took, and the sum of the commissions; narrowed to
// one winner through the player filter opened from the search box, widened again by the
// clear button. Each show asks the game server again; the lines shown stay until the answer
// replaces them, under the filter chosen before. The back button or the back key hides it;
// nothing under it gets touches while it is shown. The scoreboard makes it on first use and
// keeps it. Main thread only.
//
// Widget names: "review_bg" and inside it "back_button", "search_box" (with "search_text",
// "search_clear"), "total_label", "record_list"; in each row "stripe", "hand", "winner",
// "won", "cut".
#pragma once

#include "Scenes/Game/overlays/CommissionRules.h"
#include "base/KeyboardDispatcherDelegate.h"
#include "common/MessageListeners.h"
#include "engine/scene/Layer.h"
#include "engine/ui/extension/TableView.h"
#include "engine/ui/extension/TableViewCell.h"
#include "engine/ui/extension/TableViewDataSource.h"

#include <string>
#include <vector>

class RecordFilter;

namespace engine {
class EventListenerTouchOneByOne;
class Label;
class Sprite;
namespace ui {
class Button;
}
} // namespace engine

class GameRecordCell : public engine::extension::TableViewCell {
public:
    ENGINE_CREATE_FUNC(GameRecordCell)

    // displayIndex is commission::kUnfiltered for a row of all lines, else the row's index.
    void updateInfo(const HostCutInfo& line, int displayIndex);

    engine::Sprite* getStripe() const { return m_stripe; }
    engine::Label* getHandLabel() const { return m_hand; }
    engine::Label* getWinnerLabel() const { return m_winner; }
    engine::Label* getWonLabel() const { return m_won; }
    engine::Label* getCutLabel() const { return m_cut; }

protected:
    GameRecordCell() = default;
    bool init() override;

private:
    void initUI();

    engine::Sprite* m_stripe = nullptr;
    engine::Label* m_hand = nullptr;
    engine::Label* m_winner = nullptr;
    engine::Label* m_won = nullptr;
    engine::Label* m_cut = nullptr;
};

class RecordDetail : public engine::Layer,
                     public engine::extension::TableViewDataSource,
                     public KeyboardDispatcherDelegate {
public:
    static constexpr float kRowWidth = 614;
    static constexpr float kRowHeight = 60;
    static constexpr float kListHeight = 894;

    ENGINE_CREATE_FUNC(RecordDetail)
    ~RecordDetail() override;

    void show();
    void hide();
    bool onKeyReleased() override;
    // Opens the player filter, made on first use and kept as a child.
    void showFilter();
    // An empty name shows every line.
    void filterByName(std::string name);

    const std::string& getFilterName() const { return m_filterName; }
    const std::vector<int>& shownLines() const { return m_shownLines; }
    RecordFilter* getFilter() const { return m_filter; }
    engine::Sprite* getBackground() const { return m_background; }
    engine::ui::Button* getSearchBox() const { return m_searchBox; }
    engine::Label* getSearchText() const { return m_searchText; }
    engine::ui::Button* getClearButton() const { return m_clearButton; }
    engine::Label* getTotalLabel() const { return m_totalLabel; }
    engine::extension::TableView* getList() const { return m_list; }

    engine::Size tableCellSizeForIndex(engine::extension::TableView* table, ssize_t idx) override;
    engine::extension::TableViewCell* tableCellAtIndex(
        engine::extension::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::extension::TableView* table) override;

protected:
    RecordDetail() = default;
    bool init() override;

private:
    void initUI();
    void initEvent();

    RecordFilter* m_filter = nullptr;
    std::string m_filterName;
    std::vector<int> m_shownLines;
    engine::Sprite* m_background = nullptr;
    engine::ui::Button* m_backButton = nullptr;
    engine::ui::Button* m_searchBox = nullptr;
    engine::Label* m_searchText = nullptr;
    engine::ui::Button* m_clearButton = nullptr;
    engine::Label* m_totalLabel = nullptr;
    engine::extension::TableView* m_list = nullptr;
    engine::EventListenerTouchOneByOne* m_touchListener = nullptr;
    MessageListeners m_listeners;
};
