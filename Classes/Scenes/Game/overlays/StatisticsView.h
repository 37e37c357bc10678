// The table's scoreboard: the match name, the time or hands left, one line per player who
// brought chips in (nickname, total brought in, net result; the model's order, best first)
// and the watchers below. For the match's creator a button opens the host's commission
// records. Each show asks the game server for fresh scores; every answer redraws the lines,
// shown or not. A touch outside the panel or the back key hides it; nothing under it gets
// touches while it is shown. The table keeps one for its life. Main thread only.
//
//   StatisticsView* board = StatisticsView::create();
//   board->setLocalZOrder(256);
//   scene->addChild(board);
//   board->show();
//
// Widget names: the layout's "BACKGROUND" and "BACKGROUND/TEXT_MATCH_NAME", and in the panel
// "detail_button", "time_label", "score_list", "looker_table"; in each score line "name",
// "total", "net".
#pragma once

#include "Scenes/Game/model/GameRecords.h"
#include "base/KeyboardDispatcherDelegate.h"
#include "common/MessageListeners.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/extension/TableView.h"
#include "engine/ui/extension/TableViewCell.h"
#include "engine/ui/extension/TableViewDataSource.h"

#include <string>

class LookerTable;
class RecordDetail;

namespace engine {
class EventListenerTouchOneByOne;
class Label;
namespace ui {
class Button;
class Layout;
class Text;
} // namespace ui
} // namespace engine

class ScoreCell : public engine::extension::TableViewCell {
public:
    ENGINE_CREATE_FUNC(ScoreCell)

    void updateInfo(const ChipsStatus& line);

    engine::Label* getNameLabel() const { return m_name; }
    engine::Label* getTotalLabel() const { return m_total; }
    engine::Label* getNetLabel() const { return m_net; }

protected:
    ScoreCell() = default;
    bool init() override;

private:
    engine::Label* m_name = nullptr;
    engine::Label* m_total = nullptr;
    engine::Label* m_net = nullptr;
};

class StatisticsView : public engine::LayerColor,
                       public engine::extension::TableViewDataSource,
                       public KeyboardDispatcherDelegate {
public:
    static constexpr const char* kLayoutFile = "UIGameRecord.csb";
    static constexpr float kRowWidth = 614;
    static constexpr float kRowHeight = 58;
    static constexpr float kListHeight = 530;

    ENGINE_CREATE_FUNC(StatisticsView)
    ~StatisticsView() override;

    void show();
    void hide();
    bool onKeyReleased() override;
    void setTimeString(const std::string& text);
    // The host's commission records, made on first use and kept as a child.
    void showDetail();

    engine::ui::Layout* getPanel() const { return m_panel; }
    engine::ui::Text* getMatchName() const { return m_matchName; }
    engine::ui::Button* getDetailButton() const { return m_detailButton; }
    engine::Label* getTimeLabel() const { return m_timeLabel; }
    LookerTable* getLookerTable() const { return m_lookerTable; }
    engine::extension::TableView* getScoreList() const { return m_scoreList; }
    RecordDetail* getRecordDetail() const { return m_recordDetail; }
    bool isTouchEnabled() const;

    engine::Size tableCellSizeForIndex(engine::extension::TableView* table, ssize_t idx) override;
    engine::extension::TableViewCell* tableCellAtIndex(
        engine::extension::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::extension::TableView* table) override;

protected:
    StatisticsView() = default;
    bool init() override;

private:
    void initUI();
    void initEvent();

    engine::ui::Layout* m_panel = nullptr;
    engine::ui::Text* m_matchName = nullptr;
    engine::ui::Button* m_detailButton = nullptr;
    RecordDetail* m_recordDetail = nullptr;
    engine::Label* m_timeLabel = nullptr;
    LookerTable* m_lookerTable = nullptr;
    engine::extension::TableView* m_scoreList = nullptr;
    engine::EventListenerTouchOneByOne* m_touchListener = nullptr;
    MessageListeners m_listeners;
};
