// The signed-in player's baccarat results over a range of days: one row per result, oldest
// first, a day header above the first row of each local day (rows 80 high with it, 38
// without), the overall figure with one decimal, two date pickers for the range and a
// marker while more rows are left on the server; dragging past the list's end loads the
// next rows, once per drag. Opening shows today. The rows live in the records model.
//
// A range whose seconds do not fit the request's 32-bit fields is refused with a toast and
// a line in the error log, and nothing is sent. Main thread only.
//
// Widget names: the base's, "BaijialeTongji" with "start_date_panel", "end_date_panel",
// "progress_text", "tableView_panel", "Button_confire", "Button_guize", "Image_20"; the
// pickers "start_picker", "end_picker"; the list "stat_rows"; in a row
// "BaijialeTongJiCell" with "title", "Text_time_title", "Text_time", "Text_Room_id",
// "Text_table_id", "Text_result", "Text_money", "Text_pay_off", "play_type__1".."7".
#pragma once

#include "common/MessageListeners.h"
#include "common/TitleWithBackLayer.h"

#include "engine/ui/extension/TableView.h"
#include "engine/ui/extension/TableViewCell.h"
#include "engine/ui/extension/TableViewDataSource.h"
#include "engine/ui/extension/TableViewDelegate.h"

#include <ctime>
#include <functional>
#include <string>

class DatePicker;

namespace engine::ui {
class Text;
}

class BJLTongjiCell : public engine::extension::TableViewCell {
public:
    ENGINE_CREATE_FUNC(BJLTongjiCell)
    void setPlayTime(int time);

protected:
    BJLTongjiCell() = default;
    bool init() override;

private:
    engine::Node* m_root = nullptr;
    engine::Node* m_title = nullptr;
};

class BaiJiaLeStaticPage : public TitleWithBackLayer,
                           public engine::extension::TableViewDelegate,
                           public engine::extension::TableViewDataSource {
public:
    static constexpr float kListWidth = 692;
    static constexpr float kListHeight = 456;
    static constexpr float kDayRowHeight = 80;
    static constexpr float kRowHeight = 38;
    // How far past its end the list is dragged before more rows are asked for.
    static constexpr int kLoadDistance = 101;

    ENGINE_CREATE_FUNC(BaiJiaLeStaticPage)
    void show() override;
    void hide() override;
    void requestData(int offset);
    void _refreshData();

    // "1,234,567"; a negative value is written without groups.
    static std::string groupThousands(int value);
    // Whether result mark k (1-7) shows for a result code.
    static bool resultMarkShown(int code, int mark);
    // The local time the page takes as now (tests set a fixed one; null: the system's).
    static void setClock(std::function<std::time_t()> clock);
    // The rules button opens the settlement help, panel 0, through its opener.
    void setHelperCallback(std::function<void(int panel)> callback)
    {
        m_helperCallback = std::move(callback);
    }

    DatePicker* getStartPicker() const { return m_startPicker; }
    DatePicker* getEndPicker() const { return m_endPicker; }
    engine::extension::TableView* getTable() const { return m_tableView; }

    void tableCellTouched(engine::extension::TableView*, engine::extension::TableViewCell*) override;
    engine::Size tableCellSizeForIndex(engine::extension::TableView*, ssize_t idx) override;
    engine::extension::TableViewCell* tableCellAtIndex(
        engine::extension::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::extension::TableView*) override;
    void scrollViewDidScroll(engine::extension::ScrollView* view) override;

protected:
    BaiJiaLeStaticPage() = default;
    ~BaiJiaLeStaticPage() override;
    using TitleWithBackLayer::init;
    bool init() override;

private:
    void _initUI();
    void _initEvent();
    // False (with the toast and the log line) when the range does not fit the wire.
    bool sendRange(long long start, long long end, int offset);

    engine::Node* m_root = nullptr;
    MessageListeners m_listeners;
    DatePicker* m_startPicker = nullptr;
    DatePicker* m_endPicker = nullptr;
    engine::extension::TableView* m_tableView = nullptr;
    engine::ui::Text* m_progressText = nullptr;
    bool m_loading = false;
    engine::Node* m_moreMarker = nullptr;
    engine::Node* m_rulesButton = nullptr;
    std::function<void(int)> m_helperCallback;
};
